#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

// The bytes of a PDF file: numbered objects and streams, the cross-reference table, and the forms
// of numbers and strings the page operators are written in.
namespace pdffile
{

// Up to three decimals: a micrometre on the page, a thousandth of a unit elsewhere.
void num(QByteArray &out, double v);
// each followed by a blank
void nums(QByteArray &out, std::initializer_list<double> values);
void hex4(QByteArray &out, quint32 v);
// <FEFF...>: a text string in UTF-16
QByteArray utf16Hex(const QString &text);
// A FlateDecode stream's data.
QByteArray deflate(const QByteArray &plain);

// job(0) .. job(count - 1) on a few threads kept for the purpose, the caller's among them;
// returns when all are done. Jobs must not share what they change.
void inParallel(int count, const std::function<void(int)> &job);
// how many jobs inParallel runs at once
int threadCount();
// "id 0 R"
QByteArray ref(int id);

class File
{
public:
    File()
    {
        m_out.reserve(256 * 1024);
        m_out += "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    }
    int reserve()
    {
        m_offsets.append(-1);
        return int(m_offsets.size());
    }
    void object(int id, const QByteArray &body)
    {
        begin(id);
        m_out += body;
        m_out += "\nendobj\n";
    }
    // `dict` without its brackets and /Length
    void stream(int id, const QByteArray &dict, const QByteArray &data)
    {
        begin(id);
        m_out += "<<";
        m_out += dict;
        m_out += " /Length ";
        m_out += QByteArray::number(data.size());
        m_out += ">>\nstream\n";
        m_out += data;
        m_out += "\nendstream\nendobj\n";
    }
    QByteArray finish(int root, int info)
    {
        const qsizetype xref = m_out.size();
        m_out += "xref\n0 " + QByteArray::number(m_offsets.size() + 1) + "\n0000000000 65535 f \n";
        for (qsizetype off : m_offsets)
            m_out += QByteArray::number(qMax<qsizetype>(off, 0)).rightJustified(10, '0') +
                     (off < 0 ? " 00000 f \n" : " 00000 n \n");
        m_out += "trailer\n<< /Size " + QByteArray::number(m_offsets.size() + 1) + " /Root " +
                 QByteArray::number(root) + " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n" +
                 QByteArray::number(xref) + "\n%%EOF\n";
        return std::move(m_out);
    }

private:
    void begin(int id)
    {
        m_offsets[id - 1] = m_out.size();
        m_out += QByteArray::number(id);
        m_out += " 0 obj\n";
    }
    QByteArray m_out;
    QList<qsizetype> m_offsets;
};

} // namespace pdffile
