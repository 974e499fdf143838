/*
 * Reads the tables of a TrueType font through QRawFont and writes a smaller font file with
 * outlines for just the glyphs used. A face is parsed once per family, style, weight and slant and
 * kept in a process-wide map; the later calls for widths, outlines and subsets work from what
 * read() stored. Metrics are scaled to 1000 units per em. Glyph numbers stay the same from source
 * to subset, so widths and references between glyphs need no renumbering. The reading helpers
 * yield zero past the end of a table, and the parsing loops lean on that.
 */
#include "platform/report/truetypeface.h"

#include <QMutex>
#include <QRawFont>

#include <algorithm>

namespace
{

quint16 u16(const QByteArray &b, qsizetype at)
{
    if (at < 0 || at + 2 > b.size())
        return 0;
    // Font tables are big-endian: bytes 01 02 give 258. Without the uchar casts a byte of 0x80 or
    // more could widen to a negative number and spoil the high half.
    return quint16((uchar(b[at]) << 8) | uchar(b[at + 1]));
}

qint16 s16(const QByteArray &b, qsizetype at)
{
    return qint16(u16(b, at));
}

quint32 u32(const QByteArray &b, qsizetype at)
{
    // Each half is checked by itself, so a value cut by the table's end keeps its high half and
    // gets a zero low half.
    return (quint32(u16(b, at)) << 16) | u16(b, at + 2);
}

void put16(QByteArray &b, quint16 v)
{
    b += char(v >> 8);
    b += char(v & 0xff);
}

void put32(QByteArray &b, quint32 v)
{
    put16(b, quint16(v >> 16));
    put16(b, quint16(v & 0xffff));
}

// Adds the table up as big-endian 32-bit words, wrapping on overflow. A short tail counts as if
// padded with zeros, so the sum equals that of the padded table in the file: 00 00 00 01 02 gives
// 0x02000001.
quint32 checksum(const QByteArray &table)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < table.size(); i += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < table.size() ? uchar(table[i + k]) : 0);
        sum += word;
    }
    return sum;
}

// The tables a reader of an embedded TrueType font needs to draw its glyphs.
const char *const EmbeddedTables[] = {"head", "hhea", "maxp", "hmtx", "cvt ", "fpgm", "prep", "OS/2", "post"};

// The PostScript name (name id 6) as Windows or Macintosh records it.
QString postScriptNameOf(const QByteArray &name)
{
    const quint16 count = u16(name, 2);
    const quint16 strings = u16(name, 4);
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype rec = 6 + qsizetype(i) * 12;
        const quint16 platform = u16(name, rec);
        const quint16 id = u16(name, rec + 6);
        const quint16 len = u16(name, rec + 8);
        const quint16 off = u16(name, rec + 10);
        // Offsets are relative to the string storage; a record reaching past the table is skipped,
        // which keeps the raw fromLatin1 read below in bounds.
        if (id != 6 || strings + off + len > name.size())
            continue;
        QString s;
        // These platforms store UTF-16BE, platform 1 single bytes. Any other leaves the string
        // empty and the search goes on.
        if (platform == 3 || platform == 0) {
            for (int k = 0; k + 1 < len; k += 2)
                s += QChar(u16(name, strings + off + k));
        } else if (platform == 1) {
            s = QString::fromLatin1(name.constData() + strings + off, len);
        }
        s.remove(QLatin1Char(' '));
        if (!s.isEmpty())
            return s;
    }
    return {};
}

// glyph -> the lowest character mapped to it, from a Unicode subtable of the character map
// (format 12 where there is one, else format 4).
QHash<quint32, char32_t> reverseCharacterMap(const QByteArray &cmap)
{
    QHash<quint32, char32_t> out;
    const quint16 count = u16(cmap, 2);
    qsizetype fmt4 = -1;
    qsizetype fmt12 = -1;
    for (quint16 i = 0; i < count; ++i) {
        const quint16 platform = u16(cmap, 4 + i * 8);
        const quint16 encoding = u16(cmap, 6 + i * 8);
        const qsizetype off = u32(cmap, 8 + i * 8);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (!unicode || off >= cmap.size())
            continue;
        const quint16 format = u16(cmap, off);
        // The first subtable of each format wins.
        if (format == 12 && fmt12 < 0)
            fmt12 = off;
        else if (format == 4 && fmt4 < 0)
            fmt4 = off;
    }
    auto add = [&out](quint32 glyph, char32_t c) {
        // Glyph 0 stands for a missing character, so it has no character to map back to.
        if (glyph == 0)
            return;
        auto it = out.find(glyph);
        if (it == out.end())
            out.insert(glyph, c);
        else if (c < *it)
            *it = c;
    };
    if (fmt12 >= 0) {
        const quint32 groups = u32(cmap, fmt12 + 12);
        for (quint32 g = 0; g < groups; ++g) {
            const qsizetype at = fmt12 + 16 + qsizetype(g) * 12;
            // The group count comes from the font and may exceed the data.
            if (at + 12 > cmap.size())
                break;
            const quint32 first = u32(cmap, at);
            const quint32 last = u32(cmap, at + 4);
            const quint32 glyph = u32(cmap, at + 8);
            // The second condition bounds a damaged group and ends the loop when last is
            // 0xFFFFFFFF, where c <= last is always true.
            for (quint32 c = first; c <= last && c - first < 0x10000; ++c)
                add(glyph + (c - first), c);
        }
        return out;
    }
    if (fmt4 < 0)
        return out;
    const int segments = u16(cmap, fmt4 + 6) / 2;
    // A 14-byte header, four arrays of two bytes per segment and two bytes of padding after the
    // first array make 16 + 8 * segments.
    if (fmt4 + 16 + qsizetype(segments) * 8 > cmap.size())
        return out; // not a whole subtable
    const qsizetype ends = fmt4 + 14;
    const qsizetype starts = ends + 2 * segments + 2;
    const qsizetype deltas = starts + 2 * segments;
    const qsizetype offsets = deltas + 2 * segments;
    for (int s = 0; s < segments; ++s) {
        const quint16 end = u16(cmap, ends + 2 * s);
        const quint16 start = u16(cmap, starts + 2 * s);
        const quint16 delta = u16(cmap, deltas + 2 * s);
        const quint16 rangeOffset = u16(cmap, offsets + 2 * s);
        if (start == 0xffff)
            continue;
        // c is wider than 16 bits so that a segment ending at 0xFFFF still ends the loop.
        for (quint32 c = start; c <= end; ++c) {
            quint32 glyph = 0;
            if (rangeOffset == 0) {
                // The sum wraps at 65536, which is how a delta lowers a number: 0x41 + 0xFFE3
                // gives glyph 0x24.
                glyph = quint16(c + delta);
            } else {
                // The range offset counts bytes from its own place in the offsets array. For
                // segment 1, range offset 4 and the third character, that is offsets + 2 + 4 + 4.
                const qsizetype at = offsets + 2 * s + rangeOffset + 2 * (c - start);
                glyph = u16(cmap, at);
                if (glyph != 0)
                    glyph = quint16(glyph + delta);
            }
            add(glyph, c);
        }
    }
    return out;
}

} // namespace

std::shared_ptr<const TrueTypeFace> TrueTypeFace::of(const QRawFont &raw)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const TrueTypeFace>> faces;
    const QString key = raw.familyName() + QLatin1Char('|') + raw.styleName() + QLatin1Char('|') +
                        QString::number(raw.weight()) + QLatin1Char('|') + QString::number(int(raw.style()));
    // Held through the parsing too, so a second thread asking for the same face waits for the
    // result instead of reading it again. The key has no size, as all sizes share one face.
    QMutexLocker lock(&mutex);
    auto it = faces.constFind(key);
    if (it != faces.constEnd())
        return *it;
    auto face = std::make_shared<TrueTypeFace>();
    std::shared_ptr<const TrueTypeFace> kept;
    if (face->read(raw)) {
        if (face->postScriptName.isEmpty())
            face->postScriptName = raw.familyName() + QLatin1Char('-') + raw.styleName();
        // A PDF name holds no blanks or delimiters: anything but letters, digits and - _ . + goes.
        QString clean;
        for (const QChar c : std::as_const(face->postScriptName))
            if (c.unicode() < 0x80 && (c.isLetterOrNumber() || QStringLiteral("-_.+").contains(c)))
                clean += c;
        face->postScriptName = clean.isEmpty() ? QStringLiteral("Font") : clean;
        kept = face;
    }
    // A failed read is stored as null, so an unusable font is not parsed again on each request.
    faces.insert(key, kept);
    return kept;
}

bool TrueTypeFace::read(const QRawFont &raw)
{
    const QByteArray head = raw.fontTable("head");
    const QByteArray hhea = raw.fontTable("hhea");
    const QByteArray maxp = raw.fontTable("maxp");
    const QByteArray loca = raw.fontTable("loca");
    const QByteArray glyf = raw.fontTable("glyf");
    const QByteArray hmtx = raw.fontTable("hmtx");
    // Fonts without glyf outlines, such as those with CFF outlines, are refused here. subset()
    // relies on the head size checked here when it writes to fixed positions in that table.
    if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 || loca.isEmpty() || glyf.isEmpty() || hmtx.isEmpty())
        return false;
    for (const char *tag : EmbeddedTables) {
        const QByteArray t = raw.fontTable(tag);
        if (!t.isEmpty())
            m_tables.insert(QByteArray(tag), t);
    }
    // loca is not kept, because subset() builds its own.
    m_tables.insert("glyf", glyf);
    // The lower bound also keeps the divisions by unitsPerEm from dividing by zero.
    unitsPerEm = qMax<int>(16, u16(head, 18));
    m_glyphCount = u16(maxp, 4);
    const bool longOffsets = s16(head, 50) != 0;
    m_loca.reserve(m_glyphCount + 1);
    // One entry more than there are glyphs: the extra one marks the end of the last glyph. Short
    // offsets are stored halved, so 100 means byte 200.
    for (int g = 0; g <= m_glyphCount; ++g) {
        const quint32 off = longOffsets ? u32(loca, qsizetype(g) * 4) : quint32(u16(loca, qsizetype(g) * 2)) * 2;
        m_loca.append(qMin<quint32>(off, quint32(glyf.size())));
    }
    const int metrics = qMax<int>(1, u16(hhea, 34));
    m_advances.reserve(metrics);
    for (int i = 0; i < metrics; ++i)
        m_advances.append(u16(hmtx, qsizetype(i) * 4));
    const double k = 1000.0 / unitsPerEm;
    // The font's y axis points up, so the rectangle's top() holds the lowest y and bottom() the
    // highest.
    bbox = QRectF(QPointF(s16(head, 36) * k, s16(head, 38) * k), QPointF(s16(head, 40) * k, s16(head, 42) * k));
    ascent = s16(hhea, 4) * k;
    descent = s16(hhea, 6) * k;
    const QByteArray os2 = m_tables.value("OS/2");
    // OS/2 has a cap height from version 2 on; otherwise the ascent stands in for it.
    capHeight = os2.size() >= 90 && u16(os2, 0) >= 2 ? s16(os2, 88) * k : ascent;
    const QByteArray post = m_tables.value("post");
    if (post.size() >= 16) {
        // Signed 16.16 fixed point: 0xFFF40000 is -12 degrees.
        italicAngle = qint32(u32(post, 4)) / 65536.0;
        fixedPitch = u32(post, 12) != 0;
    }
    m_unicode = reverseCharacterMap(raw.fontTable("cmap"));
    postScriptName = postScriptNameOf(raw.fontTable("name"));
    return m_glyphCount > 0;
}

double TrueTypeFace::advance(quint32 glyph) const
{
    if (m_advances.isEmpty())
        return 0;
    // Glyphs past the last stored advance share it, as monospaced fonts use to shorten hmtx.
    const quint16 a = glyph < quint32(m_advances.size()) ? m_advances[glyph] : m_advances.last();
    return a * 1000.0 / unitsPerEm;
}

QByteArray TrueTypeFace::glyphData(quint32 glyph) const
{
    if (glyph >= quint32(m_glyphCount))
        return {};
    const quint32 from = m_loca[glyph];
    const quint32 to = m_loca[glyph + 1];
    // Equal offsets mean a glyph without an outline, such as a space.
    if (to <= from)
        return {};
    return m_tables.value("glyf").mid(from, to - from);
}

QByteArray TrueTypeFace::subset(const QSet<quint32> &glyphs) const
{
    // The glyphs drawn, and the parts of the composite ones among them.
    QSet<quint32> keep = glyphs;
    keep.insert(0);
    QList<quint32> todo(keep.begin(), keep.end());
    while (!todo.isEmpty()) {
        const QByteArray g = glyphData(todo.takeLast());
        // A negative contour count marks a composite glyph; its part records follow the 10-byte
        // header.
        if (g.size() < 10 || s16(g, 0) >= 0)
            continue;
        qsizetype at = 10;
        for (;;) {
            const quint16 flags = u16(g, at);
            const quint16 part = u16(g, at + 2);
            if (at + 4 > g.size())
                break;
            // Queuing a part just once also ends the walk when composites refer to each other in a
            // circle.
            if (!keep.contains(part)) {
                keep.insert(part);
                todo.append(part);
            }
            // Steps over flags, part number and two arguments of a word or a byte each, then over
            // the optional scale of 2, 4 or 8 bytes. With flags 0x0021 the next record starts 8
            // bytes on.
            at += 4 + ((flags & 0x0001) ? 4 : 2);
            if (flags & 0x0008)
                at += 2;
            else if (flags & 0x0040)
                at += 4;
            else if (flags & 0x0080)
                at += 8;
            if (!(flags & 0x0020))
                break;
        }
    }
    QByteArray glyf;
    QByteArray loca;
    // Every glyph gets a loca entry; a dropped one has zero length. That keeps the copied maxp and
    // hmtx valid.
    for (int id = 0; id < m_glyphCount; ++id) {
        put32(loca, quint32(glyf.size()));
        if (keep.contains(quint32(id))) {
            glyf += glyphData(quint32(id));
            while (glyf.size() % 4)
                glyf += '\0';
        }
    }
    put32(loca, quint32(glyf.size()));

    QHash<QByteArray, QByteArray> tables = m_tables;
    tables.insert("glyf", glyf);
    tables.insert("loca", loca);
    QByteArray head = tables.value("head");
    // Writing detaches this copy, so the shared face keeps its own head. The field must be zero
    // while the checksums are taken.
    head[8] = head[9] = head[10] = head[11] = 0; // the whole-file checksum, set below
    head[50] = 0;
    head[51] = 1; // long offsets in loca
    tables.insert("head", head);

    QList<QByteArray> tags = tables.keys();
    // Readers may search the directory by halving, so tags must be in ascending order.
    std::sort(tags.begin(), tags.end());
    const quint16 n = quint16(tags.size());
    quint16 pow2 = 1;
    quint16 log2 = 0;
    // Finds the largest power of two not above n for the directory's search fields: 11 tables give
    // 8 and 3, hence 128, 3 and 48.
    while (pow2 * 2 <= n) {
        pow2 *= 2;
        ++log2;
    }
    QByteArray out;
    put32(out, 0x00010000);
    put16(out, n);
    put16(out, quint16(pow2 * 16));
    put16(out, log2);
    put16(out, quint16(n * 16 - pow2 * 16));
    quint32 offset = 12 + 16 * quint32(n);
    qsizetype headAt = 0;
    for (const QByteArray &tag : tags) {
        const QByteArray &t = tables[tag];
        out += tag.leftJustified(4, ' ', true);
        put32(out, checksum(t));
        put32(out, offset);
        put32(out, quint32(t.size()));
        if (tag == "head")
            headAt = offset;
        // Rounds up to a multiple of four, 54 to 56, and must match the padding and the tag order
        // of the loop below, or the directory points to the wrong bytes.
        offset += quint32((t.size() + 3) & ~3);
    }
    for (const QByteArray &tag : tags) {
        out += tables[tag];
        while (out.size() % 4)
            out += '\0';
    }
    // Must come after all tables are written: it makes the finished file's 32-bit words add up to
    // 0xB1B0AFBA.
    const quint32 adjust = 0xB1B0AFBA - checksum(out);
    if (headAt + 12 <= out.size()) {
        out[headAt + 8] = char(adjust >> 24);
        out[headAt + 9] = char(adjust >> 16);
        out[headAt + 10] = char(adjust >> 8);
        out[headAt + 11] = char(adjust);
    }
    return out;
}
