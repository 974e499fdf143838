#include "platform/report/pdffile.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <atomic>

namespace pdffile
{

void num(QByteArray &out, double v)
{
    qint64 m = qRound64(v * 1000);
    if (m == 0) {
        out += '0';
        return;
    }
    char buf[32];
    int n = 0;
    if (m < 0) {
        buf[n++] = '-';
        m = -m;
    }
    qint64 whole = m / 1000;
    int frac = int(m % 1000);
    char digits[24];
    int d = 0;
    do {
        digits[d++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole);
    while (d)
        buf[n++] = digits[--d];
    if (frac) {
        buf[n++] = '.';
        for (int unit = 100; frac; unit /= 10) {
            buf[n++] = char('0' + frac / unit);
            frac %= unit;
        }
    }
    out.append(buf, n);
}

void nums(QByteArray &out, std::initializer_list<double> values)
{
    for (double v : values) {
        num(out, v);
        out += ' ';
    }
}

namespace
{
const char Hex[] = "0123456789ABCDEF";
} // namespace

void hex4(QByteArray &out, quint32 v)
{
    out += Hex[(v >> 12) & 0xF];
    out += Hex[(v >> 8) & 0xF];
    out += Hex[(v >> 4) & 0xF];
    out += Hex[v & 0xF];
}

QByteArray utf16Hex(const QString &text)
{
    QByteArray out;
    out.reserve(6 + text.size() * 4);
    out += "<FEFF";
    for (const QChar c : text)
        hex4(out, c.unicode());
    out += '>';
    return out;
}

// Flate through Qt's zlib; qCompress frames the zlib stream with a 4-byte length. A fast level:
// the pages' text is most of a document, and a slower level gains a few per cent of it.
QByteArray deflate(const QByteArray &plain)
{
    return qCompress(plain, 1).mid(4);
}

// Compressed on as many cores as there are streams, up to eight: the pages' text and the font
// copies are most of the time a file takes.
void deflateAll(QList<QByteArray> &streams)
{
    // Threads of their own, kept between files: starting threads for every file costs more than
    // a small file's compression.
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(qBound(1, QThread::idealThreadCount() - 1, 7));
        return true;
    }();
    Q_UNUSED(sized);
    if (streams.size() < 2 || pool.maxThreadCount() < 1) {
        for (QByteArray &s : streams)
            s = deflate(s);
        return;
    }
    std::atomic<qsizetype> next{0};
    auto work = [&streams, &next] {
        for (qsizetype i = next++; i < streams.size(); i = next++)
            streams[i] = deflate(streams[i]);
    };
    const int helpers = int(qMin<qsizetype>(pool.maxThreadCount(), streams.size() - 1));
    QSemaphore done;
    for (int t = 0; t < helpers; ++t)
        pool.start([&work, &done] {
            work();
            done.release();
        });
    work();
    done.acquire(helpers);
}

QByteArray ref(int id)
{
    return QByteArray::number(id) + " 0 R";
}

} // namespace pdffile
