#include "platform/report/pdftextlayer.h"

#include <QFont>
#include <QHash>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>

namespace pdftextlayer
{

namespace
{

// In device pixels: at the writer's 1200 dpi this is 0.06 pt, which no layout asks for.
constexpr int MarkPixelSize = 1;

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = QStringLiteral("PDF text layer: ") + why;
    return false;
}

struct Object {
    qsizetype offset = 0;
    qsizetype end = 0; // next object's offset, or the xref table's
};

QByteArray utf16Hex(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(6 + text.size() * 4);
    out += "<FEFF";
    for (const QChar c : text) {
        const ushort u = c.unicode();
        for (int shift = 12; shift >= 0; shift -= 4)
            out += hex[(u >> shift) & 0xF];
    }
    out += '>';
    return out;
}

// Flate through Qt's zlib: qCompress/qUncompress frame the zlib stream with a 4-byte length.
QByteArray inflate(const QByteArray &z)
{
    QByteArray framed(4, '\0');
    const quint32 guess = quint32(qMin<qsizetype>(z.size() * 8, 64 * 1024 * 1024));
    framed[0] = char(guess >> 24);
    framed[1] = char(guess >> 16);
    framed[2] = char(guess >> 8);
    framed[3] = char(guess);
    framed += z;
    return qUncompress(framed);
}

// A fast level: the streams are rewritten once per page of every printed document, and the
// size gained by a slower level is a few per cent of a page's text.
QByteArray deflate(const QByteArray &plain)
{
    return qCompress(plain, 1).mid(4);
}

// Wraps the glyphs of one text in a span. Readers place the actual text with the text state
// they have at the span's end, so the span lies inside a text object (before its ET), where the
// font and text matrix are still the ones the glyphs were drawn with. A text drawn as several
// text objects (lines, script runs) carries its whole text on the first and nothing on the rest.
void appendSpanned(QByteArray &out, const QByteArray &c, qsizetype from, qsizetype to, const QString &text)
{
    qsizetype pos = from;
    bool first = true;
    for (;;) {
        const qsizetype bt = c.indexOf("BT\n", pos);
        if (bt < 0 || bt >= to)
            break;
        const qsizetype lineEnd = c.indexOf('\n', bt + 3); // "/Fn size Tf ... Tm"
        const qsizetype et = lineEnd < 0 ? -1 : c.indexOf("ET\n", lineEnd);
        if (et < 0 || et >= to)
            break;
        out.append(c.constData() + pos, lineEnd + 1 - pos);
        out += "/Span <</ActualText " + utf16Hex(first ? text : QString()) + ">> BDC\n";
        out.append(c.constData() + lineEnd + 1, et - lineEnd - 1);
        out += "EMC\nET\n";
        pos = et + 3;
        first = false;
    }
    out.append(c.constData() + pos, to - pos);
}

// A mark: "BT\n/Fn <MarkPixelSize> Tf ..." up to its "ET\n". Returns its end, or -1.
qsizetype markEnd(const QByteArray &c, qsizetype bt)
{
    static const QByteArray size = ' ' + QByteArray::number(MarkPixelSize) + " Tf ";
    qsizetype i = bt + 5; // after "BT\n/F"
    while (i < c.size() && c[i] >= '0' && c[i] <= '9')
        ++i;
    if (i == bt + 5 || c.mid(i, size.size()) != size)
        return -1;
    const qsizetype et = c.indexOf("ET\n", i);
    return et < 0 ? -1 : et + 3;
}

// The marks are the text objects at MarkPixelSize; each pair brackets one text.
bool rewriteContent(QByteArray &content, const QStringList &texts, QString *error)
{
    const QByteArray &c = content;
    QByteArray out;
    out.reserve(c.size() + texts.size() * 96);
    qsizetype pos = 0;   // copied up to here
    qsizetype open = -1; // end of the pending opening mark
    int n = 0;
    for (qsizetype bt = c.indexOf("BT\n/F"); bt >= 0; bt = c.indexOf("BT\n/F", bt + 1)) {
        const qsizetype end = markEnd(c, bt);
        if (end < 0)
            continue;
        if (n / 2 >= texts.size())
            return fail(error, QStringLiteral("more marks than texts"));
        if (n % 2 == 0) {
            out.append(c.constData() + pos, bt - pos);
            open = end;
        } else {
            appendSpanned(out, c, open, bt, texts[n / 2]);
        }
        pos = end;
        bt = end - 1;
        ++n;
    }
    if (n != texts.size() * 2)
        return fail(error, QStringLiteral("%1 marks for %2 texts").arg(n).arg(texts.size()));
    out.append(c.constData() + pos, c.size() - pos);
    content = out;
    return true;
}

qsizetype intAfter(const QByteArray &d, const QByteArray &key, qsizetype from = 0)
{
    const qsizetype k = d.indexOf(key, from);
    if (k < 0)
        return -1;
    qsizetype i = k + key.size();
    while (i < d.size() && (d[i] == ' ' || d[i] == '\n' || d[i] == '\r'))
        ++i;
    qsizetype j = i;
    while (j < d.size() && d[j] >= '0' && d[j] <= '9')
        ++j;
    bool ok = false;
    const qsizetype v = d.mid(i, j - i).toLongLong(&ok);
    return ok ? v : -1;
}

} // namespace

void drawMark(QPainter &painter, const QFont &font)
{
    QFont f = font;
    f.setPixelSize(MarkPixelSize);
    f.setUnderline(false);
    painter.save();
    painter.setFont(f);
    painter.drawText(QPointF(0, 0), QStringLiteral("."));
    painter.restore();
}

bool needsActualText(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return true;
    return false;
}

QByteArray addActualText(const QByteArray &pdf, const QList<QStringList> &texts, QString *error)
{
    auto bad = [error](const QString &why) {
        fail(error, why);
        return QByteArray();
    };
    // The file as Qt writes it: one body, a classic xref table, every object "n 0 obj".
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype xrefAt = startxref < 0 ? -1 : intAfter(pdf, "startxref", startxref);
    if (xrefAt <= 0 || xrefAt >= pdf.size() || !pdf.mid(xrefAt).startsWith("xref"))
        return bad(QStringLiteral("no cross-reference table"));
    const qsizetype count = intAfter(pdf, "xref\n0", xrefAt);
    const qsizetype trailerAt = pdf.indexOf("trailer", xrefAt);
    if (count <= 1 || trailerAt < 0)
        return bad(QStringLiteral("bad cross-reference table"));
    QMap<qsizetype, int> byOffset;
    {
        const QList<QByteArray> lines = pdf.mid(xrefAt, trailerAt - xrefAt).split('\n');
        // lines: "xref", "0 N", N entries
        for (int i = 1; i < count && i + 2 < lines.size(); ++i) {
            const QByteArray &l = lines[i + 2];
            if (l.size() >= 18 && l[17] == 'n')
                byOffset.insert(l.left(10).toLongLong(), i);
        }
    }
    QHash<int, Object> objects;
    for (auto it = byOffset.cbegin(); it != byOffset.cend(); ++it) {
        auto next = std::next(it);
        objects.insert(it.value(), {it.key(), next == byOffset.cend() ? xrefAt : next.key()});
    }
    auto body = [&](int id) {
        const Object o = objects.value(id);
        return pdf.mid(o.offset, o.end - o.offset);
    };

    // Pages in order: the catalog's page tree is flat (one /Pages with /Kids).
    const qsizetype rootRef = intAfter(pdf, "/Root", trailerAt);
    const QByteArray catalog = body(int(rootRef));
    const QByteArray pagesObj = body(int(intAfter(catalog, "/Pages")));
    const qsizetype kidsAt = pagesObj.indexOf("/Kids");
    const qsizetype open = pagesObj.indexOf('[', kidsAt), close = pagesObj.indexOf(']', kidsAt);
    if (kidsAt < 0 || open < 0 || close < open)
        return bad(QStringLiteral("no page list"));
    QList<int> pageIds;
    static const QRegularExpression ref(QStringLiteral("(\\d+) 0 R"));
    for (auto it = ref.globalMatch(QString::fromLatin1(pagesObj.mid(open, close - open))); it.hasNext();)
        pageIds << it.next().captured(1).toInt();
    if (pageIds.size() != texts.size())
        return bad(QStringLiteral("%1 pages for %2 text lists").arg(pageIds.size()).arg(texts.size()));

    QHash<int, QByteArray> replaced;
    for (int p = 0; p < pageIds.size(); ++p) {
        if (texts[p].isEmpty())
            continue;
        const int contentId = int(intAfter(body(pageIds[p]), "/Contents"));
        const QByteArray obj = body(contentId);
        const qsizetype streamAt = obj.indexOf("stream\n");
        if (contentId <= 0 || streamAt < 0)
            return bad(QStringLiteral("page %1 has no content stream").arg(p + 1));
        const QByteArray dict = obj.left(streamAt);
        qsizetype length = intAfter(dict, "/Length");
        const qsizetype lengthEnd = dict.indexOf('\n', dict.indexOf("/Length"));
        if (dict.mid(dict.indexOf("/Length"), lengthEnd - dict.indexOf("/Length")).endsWith(" R"))
            length = intAfter(body(int(length)), "obj");
        if (length < 0 || streamAt + 7 + length > obj.size())
            return bad(QStringLiteral("page %1: bad stream length").arg(p + 1));
        const bool flate = dict.contains("/FlateDecode");
        QByteArray content = obj.mid(streamAt + 7, length);
        if (flate)
            content = inflate(content);
        if (content.isEmpty() && length > 0)
            return bad(QStringLiteral("page %1: cannot inflate").arg(p + 1));
        QString why;
        if (!rewriteContent(content, texts[p], &why))
            return bad(QStringLiteral("page %1: %2").arg(p + 1).arg(why));
        if (flate)
            content = deflate(content);
        QByteArray out = QByteArray::number(contentId) + " 0 obj\n<<\n/Length " + QByteArray::number(content.size());
        if (flate)
            out += "\n/Filter /FlateDecode";
        out += "\n>>\nstream\n" + content + "\nendstream\nendobj\n";
        replaced.insert(contentId, out);
    }

    QByteArray out = pdf.left(byOffset.firstKey());
    QList<qsizetype> offsets(count, -1);
    for (auto it = byOffset.cbegin(); it != byOffset.cend(); ++it) {
        offsets[it.value()] = out.size();
        out += replaced.contains(it.value()) ? replaced.value(it.value()) : body(it.value());
    }
    const qsizetype newXref = out.size();
    out += "xref\n0 " + QByteArray::number(count) + "\n0000000000 65535 f \n";
    for (int i = 1; i < count; ++i) {
        if (offsets[i] < 0)
            out += "0000000000 65535 f \n";
        else
            out += QByteArray::number(offsets[i]).rightJustified(10, '0') + " 00000 n \n";
    }
    out += pdf.mid(trailerAt, startxref - trailerAt);
    out += "startxref\n" + QByteArray::number(newXref) + "\n%%EOF\n";
    return out;
}

} // namespace pdftextlayer
