#include "platform/report/pdfdocument.h"

#include "platform/report/pagelist.h"
#include "platform/report/pdffile.h"
#include "platform/report/truetypeface.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace pdfdocument
{

namespace
{

using namespace pdffile;

// Texts are shaped at the resolution Qt's own PDF output uses, so hinting plays no part.
constexpr double Dpi = 1200;
constexpr double PxToMm = 25.4 / Dpi;
constexpr double MmToPt = 72 / 25.4;

void color(QByteArray &out, const QColor &c, const char *op)
{
    nums(out, {c.redF(), c.greenF(), c.blueF()});
    out += op;
    out += '\n';
}

// Plain ASCII reads back right from the glyphs through the fonts' character maps.
bool needsActualText(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return true;
    return false;
}

// The map from the glyphs a document uses back to their characters, for copy and search.
QByteArray toUnicodeMap(const TrueTypeFace &face, const QSet<quint32> &used)
{
    QList<quint32> glyphs(used.begin(), used.end());
    std::sort(glyphs.begin(), glyphs.end());
    QByteArray cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    QList<std::pair<quint32, char32_t>> mapped;
    for (quint32 g : glyphs)
        if (const char32_t u = face.unicodeOf(g))
            mapped.append({g, u});
    for (qsizetype i = 0; i < mapped.size(); i += 100) {
        const qsizetype n = qMin<qsizetype>(100, mapped.size() - i);
        cmap += QByteArray::number(n) + " beginbfchar\n";
        for (qsizetype k = i; k < i + n; ++k) {
            cmap += '<';
            hex4(cmap, mapped[k].first);
            cmap += "> <";
            const QString s = QString::fromUcs4(&mapped[k].second, 1);
            for (const QChar ch : s)
                hex4(cmap, ch.unicode());
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return cmap;
}

// ---- shaping -----------------------------------------------------------------------------

// A stretch of glyphs on one baseline as the page's text operators: the array that shows them
// with the adjustments that keep every glyph where it was shaped, from a start point.
struct Stretch {
    QPointF at;
    QByteArray show; // "[<...> n <...>] TJ\n"
};

struct Run {
    int font = -1; // index into PageWriter::m_fonts
    double sizeMm = 0;
    QRawFont raw; // kept for faces that cannot be embedded: drawn as outlines
    QList<quint32> glyphs;
    QList<QPointF> at; // mm from the layout's origin, on the baseline
    // Made when the run is first drawn (its glyphs are then in the font's subset), and used
    // wherever the same text is drawn again.
    mutable QList<Stretch> stretches;
    mutable bool encoded = false;
};

struct ShapedLine {
    double advanceMm = 0;
    double naturalMm = 0;
    double yMm = 0; // top of the line from the layout's origin
    double ascentMm = 0;
    QList<Run> runs;
};

struct Shaped {
    QList<ShapedLine> lines;
    mutable QByteArray actualText; // the text as a span's /ActualText, once asked
    double heightMm = 0;
    double underlineMm = 0; // below the baseline
    double lineWidthMm = 0;
};

// A device that only tells Qt's text layout the resolution to shape for.
QImage &shapingDevice()
{
    static QImage dev = [] {
        QImage img(1, 1, QImage::Format_ARGB32_Premultiplied);
        img.setDotsPerMeterX(qRound(Dpi / 0.0254));
        img.setDotsPerMeterY(qRound(Dpi / 0.0254));
        return img;
    }();
    return dev;
}

// Qt's shaping of a text on one line of no width limit.
struct OneLine {
    QList<QGlyphRun> runs;
    double advance = 0;
    double ascent = 0;
};

OneLine shapeOneLine(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font, &shapingDevice());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(double(0x01000000));
    layout.endLayout();
    return {line.glyphRuns(), line.horizontalAdvance(), line.ascent()};
}

// Qt's shaping of one piece in a font: the same every time, so it is kept for the life of the
// program.
struct PieceShape {
    bool ok = false;
    QList<quint32> glyphs;
    QList<QPointF> at;  // px from the piece's origin, on the baseline
    double advance = 0; // px
};

// What a document's shaping keeps of each font it meets.
struct FontInfo {
    QFont font;   // the writer's own, for its thread's engines
    QFont asked;  // the items' own, which is the same object for most items of one font
    QString key;  // QFont::key() and a separator
    QRawFont raw; // the face itself at the shaping resolution, for plain texts
    int embedded = -1;
    double sizeMm = 0;
    double ascentPx = 0;
    double descentPx = 0;
    double underlineMm = 0;
    double lineWidthMm = 0;
    QHash<QString, std::shared_ptr<const Shaped>> shaped;  // one-line texts
    QHash<QString, std::shared_ptr<const Shaped>> wrapped; // text + width
    struct PieceCache *pieces = nullptr;
};

// What the shaping of all documents keeps, as one thread asks it again, without the lock of the
// shapes all threads keep: pieces of one character (ASCII and the Thai block) by character,
// longer ones by their characters, and the pair kerning between ASCII characters (px). Kept for
// the life of the thread, per font.
struct PieceCache {
    const PieceShape *single[0x100] = {};
    QHash<quint64, const PieceShape *> pieces;
    QHash<quint32, double> kerning;
};

PieceCache *pieceCacheOf(const QString &fontKey)
{
    thread_local QHash<QString, std::shared_ptr<PieceCache>> caches;
    std::shared_ptr<PieceCache> &c = caches[fontKey];
    if (!c)
        c = std::make_shared<PieceCache>();
    return c.get();
}

struct FontStreams {
    QByteArray program; // compressed
    qsizetype programSize = 0;
    QByteArray toUnicode; // compressed
};

// A face as the pages of one writer name it, and the glyphs they draw of it.
struct PageFont {
    std::shared_ptr<const TrueTypeFace> face;
    QByteArray resource; // /F0 ...
    QSet<quint32> used;
};

// Images are made into objects before the pages are written: their names for the pages.
using ImageNames = QHash<qint64, QByteArray>; // cacheKey -> resource name

// Writes pages' content streams. Each writer keeps its own shapes and fonts, so several write
// runs of a document's pages at once; it names the faces it meets in the order it meets them.
class PageWriter
{
public:
    explicit PageWriter(const ImageNames &images) : m_images(images) {}
    void page(const Page &p, QByteArray &c);
    PlacedText place(const QFont &font, const QString &text, bool wholeText);
    const QList<PageFont> &fonts() const { return m_fonts; }

private:
    FontInfo &fontInfo(const QFont &font);
    const Shaped &shaped(const QFont &font, const QString &text, double wrapPx);
    Shaped shape(const FontInfo &f, const QString &text, double wrapPx);
    bool shapePlain(FontInfo &f, const QString &text, Shaped &out);
    double pairKern(FontInfo &f, QChar a, QChar b, quint32 ga, quint32 gb, double advance);
    double learntKern(const FontInfo &f, QChar a, QChar b, quint32 ga, quint32 gb, double advance);
    int fontFor(const QRawFont &raw);

    void text(const PageItem &it, QByteArray &c);
    void textLines(const PageItem &it, const Shaped &s, const QRectF &r, int flags, QByteArray &c);
    void run(const Run &run, double x, double y, QByteArray &c, QByteArray &outlines);
    void stroke(const PageItem &it, QByteArray &c);
    void image(const PageItem &it, QByteArray &c);
    void barcodeItem(const PageItem &it, QByteArray &c);
    void path(const QPainterPath &p, QByteArray &c);

    const ImageNames &m_images;
    QList<PageFont> m_fonts;
    QHash<QRawFont, int> m_fontOfRaw;
    QHash<const TrueTypeFace *, int> m_fontOfFace;
    // What the page's graphics state holds: the text font and the fill colour.
    int m_tfFont = -1;
    double m_tfSize = 0;
    QRgb m_fill = 0;
    bool m_fillSet = false;
    QHash<QFont, int> m_fontInfoOf;
    FontInfo *m_lastInfo = nullptr;
    std::vector<std::unique_ptr<FontInfo>> m_fontInfo;
};

// A face embedded in the file: the glyphs all pages draw of it.
struct EmbeddedFont {
    std::shared_ptr<const TrueTypeFace> face;
    QSet<quint32> used;
    int type0 = 0;
};

class Writer
{
public:
    explicit Writer(const PageList &pages) : m_pages(pages) {}
    QByteArray write(QString *error);

private:
    void makeImages();
    int imageObject(const QImage &img);
    void writeFont(EmbeddedFont &f, const FontStreams &z);

    const PageList &m_pages;
    pdffile::File m_file;
    ImageNames m_images;
    QByteArray m_imageResources;
    int m_imageCount = 0;
};

int PageWriter::fontFor(const QRawFont &raw)
{
    auto it = m_fontOfRaw.constFind(raw);
    if (it != m_fontOfRaw.constEnd())
        return *it;
    const std::shared_ptr<const TrueTypeFace> face = TrueTypeFace::of(raw);
    int index = -1;
    if (face) {
        index = m_fontOfFace.value(face.get(), -1);
        if (index < 0) {
            index = int(m_fonts.size());
            m_fonts.append({face, "/F" + QByteArray::number(index), {}});
            m_fontOfFace.insert(face.get(), index);
        }
    }
    m_fontOfRaw.insert(raw, index);
    return index;
}

// As QPainter::drawText lays a text out in a rectangle: lines stacked by the font's leading,
// each line as high as ascent and descent.
Shaped PageWriter::shape(const FontInfo &f, const QString &text, double wrapPx)
{
    const QFont &font = f.font;
    QString t = text;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QImage &dev = shapingDevice();
    QTextLayout layout(t, font, &dev);
    QTextOption option;
    option.setWrapMode(wrapPx >= 0 ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const QFontMetricsF fm(font, &dev);
    const double leading = fm.leading();
    double height = -leading;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(wrapPx >= 0 ? qMax(0.0, wrapPx) : double(0x01000000));
        height += leading;
        height = std::ceil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent(); // as drawText stacks lines: unrounded
    }
    layout.endLayout();

    Shaped s;
    s.heightMm = height * PxToMm;
    s.underlineMm = fm.underlinePos() * PxToMm;
    s.lineWidthMm = fm.lineWidth() * PxToMm;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        ShapedLine l;
        l.advanceMm = line.horizontalAdvance() * PxToMm;
        l.naturalMm = line.naturalTextWidth() * PxToMm;
        l.yMm = line.y() * PxToMm;
        l.ascentMm = line.ascent() * PxToMm;
        for (const QGlyphRun &g : line.glyphRuns()) {
            Run r;
            r.raw = g.rawFont();
            r.font = fontFor(r.raw);
            r.sizeMm = r.raw.pixelSize() * PxToMm;
            r.glyphs = g.glyphIndexes();
            const QList<QPointF> at = g.positions();
            r.at.reserve(at.size());
            for (const QPointF &p : at)
                r.at.append(p * PxToMm);
            l.runs.append(std::move(r));
        }
        s.lines.append(std::move(l));
    }
    return s;
}

FontInfo &PageWriter::fontInfo(const QFont &font)
{
    // Items in a row mostly share their font: the last one is asked again first.
    if (m_lastInfo && font == m_lastInfo->asked)
        return *m_lastInfo;
    int &index = m_fontInfoOf[font];
    if (index == 0) {
        auto f = std::make_unique<FontInfo>();
        // A font of this writer's own: Qt keeps the font's engines in the font itself, for the
        // thread that asked, and page items share theirs with other writers.
        f->asked = font;
        f->font = font;
        f->font.setUnderline(!font.underline());
        f->font.setUnderline(font.underline());
        f->key = font.key() + QLatin1Char('|');
        f->pieces = pieceCacheOf(f->key);
        const QFont at(f->font, &shapingDevice());
        const QFontMetricsF fm(at);
        f->ascentPx = fm.ascent();
        f->descentPx = fm.descent();
        f->underlineMm = fm.underlinePos() * PxToMm;
        f->lineWidthMm = fm.lineWidth() * PxToMm;
        f->raw = QRawFont::fromFont(at);
        if (f->raw.isValid()) {
            f->embedded = fontFor(f->raw);
            f->sizeMm = f->raw.pixelSize() * PxToMm;
        }
        m_fontInfo.push_back(std::move(f));
        index = int(m_fontInfo.size());
    }
    m_lastInfo = m_fontInfo[index - 1].get();
    return *m_fontInfo[index - 1];
}

bool isThaiMark(char16_t c)
{
    return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
}

// Where a text splits into pieces that shape on their own: a Thai base with the marks above and
// below it (and a sara am, which lends it its ring), or one ASCII character. False for anything
// else (other scripts, controls, a mark with no base).
bool splitPieces(const QString &text, QList<QStringView> &pieces)
{
    const QStringView v(text);
    qsizetype i = 0;
    while (i < v.size()) {
        const char16_t c = v[i].unicode();
        if (c >= 0x20 && c <= 0x7e) {
            pieces.append(v.mid(i, 1));
            ++i;
            continue;
        }
        if (c < 0x0E01 || c > 0x0E5B || isThaiMark(c) || c == 0x0E33)
            return false;
        qsizetype j = i + 1;
        while (j < v.size() && isThaiMark(v[j].unicode()))
            ++j;
        if (j < v.size() && v[j].unicode() == 0x0E33) {
            ++j;
            while (j < v.size() && isThaiMark(v[j].unicode()))
                ++j;
        }
        pieces.append(v.mid(i, j - i));
        i = j;
    }
    return true;
}

const PieceShape &pieceShapeOf(const FontInfo &f, QStringView piece)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const PieceShape>> kept;
    QString key = f.key;
    key += piece;
    {
        QMutexLocker lock(&mutex);
        auto it = kept.constFind(key);
        if (it != kept.constEnd())
            return **it;
    }
    auto p = std::make_shared<PieceShape>();
    const OneLine line = shapeOneLine(f.font, piece.toString());
    const QList<QGlyphRun> &runs = line.runs;
    if (runs.size() == 1 && runs[0].rawFont() == f.raw) {
        p->glyphs = runs[0].glyphIndexes();
        p->at = runs[0].positions();
        p->advance = line.advance;
        const double base = line.ascent;
        for (QPointF &pt : p->at)
            pt.ry() -= base;
        p->ok = !p->glyphs.isEmpty() && !p->glyphs.contains(0) && p->at.size() == p->glyphs.size();
    }
    QMutexLocker lock(&mutex);
    auto &slot = kept[key];
    if (!slot)
        slot = p;
    return *slot;
}

const PieceShape &pieceShape(FontInfo &f, QStringView piece)
{
    if (piece.size() == 1) {
        const char16_t c = piece[0].unicode();
        const int slot = c < 0x80 ? c : c >= 0x0E00 && c < 0x0E80 ? c - 0x0E00 + 0x80 : -1;
        if (slot >= 0) {
            const PieceShape *&p = f.pieces->single[slot];
            if (!p)
                p = &pieceShapeOf(f, piece);
            return *p;
        }
    }
    if (piece.size() > 4)
        return pieceShapeOf(f, piece);
    quint64 key = 0;
    for (const QChar c : piece)
        key = (key << 16) | c.unicode();
    const PieceShape *&p = f.pieces->pieces[key];
    if (!p)
        p = &pieceShapeOf(f, piece);
    return *p;
}

// A one-line text of ASCII and Thai in a face that has all its characters is its pieces' shapes
// side by side, with the face's pair kerning between ASCII characters: most texts of a document
// are figures, dates, codes and words that recur, and each piece is shaped once.
bool PageWriter::shapePlain(FontInfo &f, const QString &text, Shaped &out)
{
    if (f.embedded < 0 || text.isEmpty())
        return false;
    QList<QStringView> pieces;
    if (!splitPieces(text, pieces))
        return false;
    Run r;
    r.font = f.embedded;
    r.sizeMm = f.sizeMm;
    r.glyphs.reserve(text.size());
    r.at.reserve(text.size());
    double x = 0;
    double trailing = 0;
    // Qt shapes figures, blanks and signs with the script before them (at the start, with the
    // first letter's): with Thai they are shaped as Thai, which has no pair kerning.
    bool thai = false;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= 0x0E00 || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z')) {
            thai = c >= 0x0E00;
            break;
        }
    }
    const PieceShape *p = &pieceShape(f, pieces.first());
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (!p->ok)
            return false;
        for (qsizetype k = 0; k < p->glyphs.size(); ++k) {
            r.glyphs.append(p->glyphs[k]);
            r.at.append(QPointF((x + p->at[k].x()) * PxToMm, (f.ascentPx + p->at[k].y()) * PxToMm));
        }
        x += p->advance;
        trailing = pieces[i] == u" " ? trailing + p->advance : 0;
        const char16_t c = pieces[i][0].unicode();
        if (c >= 0x0E00)
            thai = true;
        else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z')
            thai = false;
        if (i + 1 == pieces.size())
            break;
        const PieceShape *next = &pieceShape(f, pieces[i + 1]);
        const char16_t n = pieces[i + 1][0].unicode();
        const bool nextThai = n >= 0x0E00 || (thai && !((n | 0x20) >= 'a' && (n | 0x20) <= 'z'));
        if (next->ok && !thai && !nextThai && pieces[i].size() == 1 && pieces[i + 1].size() == 1 &&
            pieces[i][0].unicode() < 0x80 && pieces[i + 1][0].unicode() < 0x80) {
            const double kern =
                pairKern(f, pieces[i][0], pieces[i + 1][0], p->glyphs.first(), next->glyphs.first(), p->advance);
            if (std::isnan(kern))
                return false;
            x += kern;
        }
        p = next;
    }
    ShapedLine l;
    l.advanceMm = x * PxToMm;
    // trailing blanks are part of the advance, not of the text's width
    l.naturalMm = (x - trailing) * PxToMm;
    l.ascentMm = f.ascentPx * PxToMm;
    l.runs.append(std::move(r));
    out.lines.append(std::move(l));
    out.heightMm = (f.ascentPx + f.descentPx) * PxToMm;
    out.underlineMm = f.underlineMm;
    out.lineWidthMm = f.lineWidthMm;
    return true;
}

// How far Qt's shaping moves the second of two characters from where the first one's advance
// ends (the face's pair kerning), learnt once per face and pair by shaping the pair: NaN where
// the pair is not two glyphs side by side (a ligature, a mark).
double PageWriter::pairKern(FontInfo &f, QChar a, QChar b, quint32 ga, quint32 gb, double advance)
{
    const quint32 pair = (quint32(a.unicode()) << 16) | b.unicode();
    auto known = f.pieces->kerning.constFind(pair);
    if (known != f.pieces->kerning.constEnd())
        return *known;
    const double kern = learntKern(f, a, b, ga, gb, advance) * f.raw.pixelSize();
    f.pieces->kerning.insert(pair, kern);
    return kern;
}

double PageWriter::learntKern(const FontInfo &f, QChar a, QChar b, quint32 ga, quint32 gb, double advance)
{
    static QMutex mutex;
    static QHash<std::pair<const TrueTypeFace *, quint32>, double> learnt; // per pixel of size
    const TrueTypeFace *face = m_fonts[f.embedded].face.get();
    const std::pair<const TrueTypeFace *, quint32> key{face, (quint32(a.unicode()) << 16) | b.unicode()};
    {
        QMutexLocker lock(&mutex);
        auto it = learnt.constFind(key);
        if (it != learnt.constEnd())
            return *it;
    }
    double kern = std::numeric_limits<double>::quiet_NaN();
    const QList<QGlyphRun> runs = shapeOneLine(f.font, QString(a) + b).runs;
    if (runs.size() == 1 && runs[0].rawFont() == f.raw) {
        const QList<quint32> g = runs[0].glyphIndexes();
        const QList<QPointF> at = runs[0].positions();
        if (g.size() == 2 && g[0] == ga && g[1] == gb && at.size() == 2 && at[0].y() == at[1].y())
            kern = (at[1].x() - at[0].x() - advance) / f.raw.pixelSize();
    }
    QMutexLocker lock(&mutex);
    learnt.insert(key, kern);
    return kern;
}

const Shaped &PageWriter::shaped(const QFont &font, const QString &text, double wrapPx)
{
    FontInfo &f = fontInfo(font);
    // A wrapped text's lines depend on the width it wraps in.
    auto &slot = wrapPx >= 0 ? f.wrapped[text + QLatin1Char('|') + QString::number(wrapPx)] : f.shaped[text];
    if (!slot) {
        auto s = std::make_shared<Shaped>();
        if (wrapPx >= 0 || !shapePlain(f, text, *s))
            *s = shape(f, text, wrapPx);
        slot = s;
    }
    return *slot;
}

void PageWriter::run(const Run &r, double x, double y, QByteArray &c, QByteArray &outlines)
{
    if (r.glyphs.isEmpty())
        return;
    if (r.font < 0) {
        // A face that cannot be embedded: its glyphs as filled outlines.
        for (qsizetype i = 0; i < r.glyphs.size(); ++i) {
            QTransform tr;
            tr.translate(x + r.at[i].x(), y + r.at[i].y());
            tr.scale(PxToMm, PxToMm);
            path(tr.map(r.raw.pathForGlyph(r.glyphs[i])), outlines);
        }
        return;
    }
    PageFont &f = m_fonts[r.font];
    if (!r.encoded) {
        const double k = 1000.0 / r.sizeMm;
        qsizetype i = 0;
        while (i < r.glyphs.size()) {
            const double by = r.at[i].y();
            Stretch st{r.at[i], QByteArrayLiteral("[<")};
            double next = 0;
            for (qsizetype j = i; j < r.glyphs.size(); ++j) {
                if (j > i) {
                    if (std::abs(r.at[j].y() - by) > 1e-4)
                        break;
                    const double adjust = (next - r.at[j].x()) * k;
                    if (std::abs(adjust) >= 0.05) {
                        st.show += "> ";
                        num(st.show, adjust);
                        st.show += " <";
                    }
                }
                const quint32 g = r.glyphs[j];
                f.used.insert(g);
                hex4(st.show, g);
                next = r.at[j].x() + f.face->advance(g) / k;
                i = j + 1;
            }
            st.show += ">] TJ\n";
            r.stretches.append(std::move(st));
        }
        r.encoded = true;
    }
    if (m_tfFont != r.font || m_tfSize != r.sizeMm) {
        c += f.resource;
        c += ' ';
        num(c, r.sizeMm);
        c += " Tf\n";
        m_tfFont = r.font;
        m_tfSize = r.sizeMm;
    }
    for (const Stretch &st : r.stretches) {
        c += "1 0 0 -1 ";
        nums(c, {x + st.at.x(), y + st.at.y()});
        c += "Tm ";
        c += st.show;
    }
}

void PageWriter::textLines(const PageItem &it, const Shaped &s, const QRectF &r, int flags, QByteArray &c)
{
    double yoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = r.height() - s.heightMm;
    else if (flags & Qt::AlignVCenter)
        yoff = (r.height() - s.heightMm) / 2;
    // each line placed in the field by its own advance
    auto xoff = [&](const ShapedLine &l) {
        if (flags & Qt::AlignRight)
            return r.width() - l.advanceMm;
        if (flags & Qt::AlignHCenter)
            return (r.width() - l.advanceMm) / 2;
        return 0.0;
    };
    QByteArray outlines;
    c += "BT\n";
    for (const ShapedLine &l : s.lines)
        for (const Run &run : l.runs)
            this->run(run, r.x() + xoff(l), r.y() + yoff, c, outlines);
    c += "ET\n";
    if (it.qfont.underline()) {
        for (const ShapedLine &l : s.lines) {
            const double base = r.y() + yoff + l.yMm + l.ascentMm;
            nums(outlines, {r.x() + xoff(l), base + s.underlineMm, l.naturalMm, s.lineWidthMm});
            outlines += "re\n";
        }
    }
    if (!outlines.isEmpty()) {
        c += outlines;
        c += "f\n";
    }
}

void PageWriter::text(const PageItem &it, QByteArray &c)
{
    if (it.text.isEmpty() || it.color.alpha() == 0)
        return;
    int flags = int(it.alignment);
    if (!(flags & Qt::AlignVertical_Mask))
        flags |= Qt::AlignTop;
    if (it.wordWrap)
        flags |= Qt::TextWordWrap;
    const bool mark = needsActualText(it.text);
    // one look-up of the whole text's shape for its span, its cut and its drawing
    const Shaped *whole =
        it.lines.isEmpty() ? &shaped(it.qfont, it.text, it.wordWrap ? it.rect.width() / PxToMm : -1) : nullptr;
    if (mark) {
        c += "/Span <</ActualText ";
        if (whole) {
            if (whole->actualText.isEmpty())
                whole->actualText = utf16Hex(it.text);
            c += whole->actualText;
        } else {
            c += utf16Hex(it.text);
        }
        c += ">> BDC\n";
    }
    if (!m_fillSet || m_fill != it.color.rgba()) {
        color(c, it.color, "rg");
        m_fill = it.color.rgba();
        m_fillSet = true;
    }
    if (it.lines.isEmpty()) {
        // A one-line text wider than its field is cut at the field's sides, as the layouts were
        // designed: it never prints over its neighbour. Marks above and below stay.
        bool cut = false;
        if (!it.wordWrap)
            for (const ShapedLine &l : whole->lines)
                cut = cut || l.advanceMm > it.rect.width();
        const int tfFont = m_tfFont;
        const double tfSize = m_tfSize;
        if (cut) {
            c += "q ";
            nums(c, {it.rect.left(), it.rect.top() - 1000, it.rect.width(), it.rect.height() + 2000});
            c += "re W n\n";
        }
        textLines(it, *whole, it.rect, flags, c);
        if (cut) {
            // the font set inside is gone with the state
            c += "Q\n";
            m_tfFont = tfFont;
            m_tfSize = tfSize;
        }
    } else {
        // A wrapped text draws the lines the layout broke it into, each where the layout put it.
        const int lineFlags = (flags & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
        const QList<QRectF> at = it.lineRects();
        for (qsizetype i = 0; i < it.lines.size() && i < at.size(); ++i)
            textLines(it, shaped(it.qfont, it.lines[i], -1), at[i], lineFlags, c);
    }
    if (mark)
        c += "EMC\n";
}

void PageWriter::stroke(const PageItem &it, QByteArray &c)
{
    color(c, it.color, "RG");
    const double w = qMax(25.4 / Dpi, it.penWidthMm);
    num(c, w);
    c += " w 0 J ";
    switch (it.penStyle) {
    case Qt::DashLine:
        c += "[" + QByteArray::number(4 * w) + " " + QByteArray::number(2 * w) + "] 0 d\n";
        break;
    case Qt::DotLine:
        c += "[" + QByteArray::number(w) + " " + QByteArray::number(2 * w) + "] 0 d\n";
        break;
    case Qt::DashDotLine:
        c += "[" + QByteArray::number(4 * w) + " " + QByteArray::number(2 * w) + " " + QByteArray::number(w) + " " +
             QByteArray::number(2 * w) + "] 0 d\n";
        break;
    case Qt::DashDotDotLine:
        c += "[" + QByteArray::number(4 * w) + " " + QByteArray::number(2 * w) + " " + QByteArray::number(w) + " " +
             QByteArray::number(2 * w) + " " + QByteArray::number(w) + " " + QByteArray::number(2 * w) + "] 0 d\n";
        break;
    default:
        c += "[] 0 d\n";
        break;
    }
}

void PageWriter::path(const QPainterPath &p, QByteArray &c)
{
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            nums(c, {e.x, e.y});
            c += "m\n";
            break;
        case QPainterPath::LineToElement:
            nums(c, {e.x, e.y});
            c += "l\n";
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 < p.elementCount()) {
                const QPainterPath::Element b = p.elementAt(i + 1);
                const QPainterPath::Element d = p.elementAt(i + 2);
                nums(c, {e.x, e.y, b.x, b.y, d.x, d.y});
                c += "c\n";
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
}

int Writer::imageObject(const QImage &source)
{
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    QByteArray pixels;
    pixels.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
    for (int y = 0; y < rgb.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
    QByteArray dict = " /Type /XObject /Subtype /Image /Width " + QByteArray::number(rgb.width()) + " /Height " +
                      QByteArray::number(rgb.height()) +
                      " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode";
    if (source.hasAlphaChannel()) {
        const QImage alpha = source.convertToFormat(QImage::Format_Alpha8);
        QByteArray a;
        a.reserve(qsizetype(alpha.width()) * alpha.height());
        for (int y = 0; y < alpha.height(); ++y)
            a.append(reinterpret_cast<const char *>(alpha.constScanLine(y)), alpha.width());
        const int mask = m_file.reserve();
        m_file.stream(mask,
                      " /Type /XObject /Subtype /Image /Width " + QByteArray::number(alpha.width()) + " /Height " +
                          QByteArray::number(alpha.height()) +
                          " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode",
                      deflate(a));
        dict += " /SMask " + ref(mask);
    }
    const int id = m_file.reserve();
    m_file.stream(id, dict, deflate(pixels));
    return id;
}

void PageWriter::image(const PageItem &it, QByteArray &c)
{
    if (it.image.isNull())
        return;
    QRectF target = it.rect;
    if (it.keepAspect) {
        QSizeF s = it.image.size();
        s.scale(it.rect.size(), Qt::KeepAspectRatio);
        target = QRectF(it.rect.topLeft(), s);
    }
    const QByteArray name = m_images.value(it.image.cacheKey());
    if (name.isEmpty())
        return;
    c += "q ";
    nums(c, {target.width(), 0, 0, -target.height(), target.x(), target.y() + target.height()});
    c += "cm " + name + " Do Q\n";
}

void PageWriter::barcodeItem(const PageItem &it, QByteArray &c)
{
    barcode::Symbol symbol;
    if (!barcode::encode(it.barcode, &symbol).ok())
        return;
    const QPainterPath p = barcode::outline(it.rect, symbol);
    if (p.isEmpty())
        return;
    c += "0 0 0 rg\n";
    m_fillSet = false;
    path(p, c);
    c += p.fillRule() == Qt::WindingFill ? "f\n" : "f*\n";
}

// The paper in whole points, as print dialogs and drivers match paper sizes by them.
QSizeF paperPt(const Page &p)
{
    return QSizeF(qRound(p.sizeMm.width() * MmToPt), qRound(p.sizeMm.height() * MmToPt));
}

void PageWriter::page(const Page &p, QByteArray &c)
{
    // A content stream starts with the default state.
    m_tfFont = -1;
    m_fillSet = false;
    // Millimetres from the page's top-left corner, as the items are placed.
    nums(c, {MmToPt, 0, 0, -MmToPt, 0, paperPt(p).height()});
    c += "cm\n";
    for (const PageItem &it : p.items) {
        switch (it.kind) {
        case PageItem::Text:
            text(it, c);
            break;
        case PageItem::Line:
            stroke(it, c);
            nums(c, {it.rect.left(), it.rect.top()});
            c += "m ";
            nums(c, {it.rect.right(), it.rect.bottom()});
            c += "l S\n";
            break;
        case PageItem::Box:
        case PageItem::Ellipse: {
            const bool pen = it.penWidthMm > 0 && it.penStyle != Qt::NoPen;
            const bool fill = it.fill.alpha() > 0;
            if (!pen && !fill)
                break;
            if (pen)
                stroke(it, c);
            if (fill) {
                color(c, it.fill, "rg");
                m_fillSet = false;
            }
            if (it.kind == PageItem::Box) {
                nums(c, {it.rect.x(), it.rect.y(), it.rect.width(), it.rect.height()});
                c += "re\n";
            } else {
                QPainterPath e;
                e.addEllipse(it.rect);
                path(e, c);
            }
            c += pen && fill ? "B\n" : pen ? "S\n" : "f\n";
            break;
        }
        case PageItem::Image:
            image(it, c);
            break;
        case PageItem::Barcode:
            barcodeItem(it, c);
            break;
        }
    }
}

void Writer::writeFont(EmbeddedFont &f, const FontStreams &z)
{
    const TrueTypeFace &face = *f.face;
    QList<quint32> glyphs(f.used.begin(), f.used.end());
    std::sort(glyphs.begin(), glyphs.end());
    // A subset is named by a tag of its own glyphs.
    QByteArray ids;
    for (quint32 g : glyphs)
        ids += QByteArray::number(g) + ',';
    const QByteArray digest = QCryptographicHash::hash(ids, QCryptographicHash::Md5);
    QByteArray tag;
    for (int i = 0; i < 6; ++i)
        tag += char('A' + uchar(digest[i]) % 26);
    const QByteArray name = "/" + tag + "+" + face.postScriptName.toLatin1();

    const int file = m_file.reserve();
    m_file.stream(file, " /Length1 " + QByteArray::number(z.programSize) + " /Filter /FlateDecode", z.program);

    const int descriptor = m_file.reserve();
    QByteArray d = "<< /Type /FontDescriptor /FontName " + name + " /Flags " +
                   QByteArray::number(4 | (face.fixedPitch ? 1 : 0) | (face.italicAngle != 0 ? 64 : 0)) +
                   " /FontBBox [";
    nums(d, {face.bbox.left(), face.bbox.top(), face.bbox.right(), face.bbox.bottom()});
    d += "] /ItalicAngle ";
    num(d, face.italicAngle);
    d += " /Ascent ";
    num(d, face.ascent);
    d += " /Descent ";
    num(d, face.descent);
    d += " /CapHeight ";
    num(d, face.capHeight);
    d += " /StemV 80 /FontFile2 " + ref(file) + " >>";
    m_file.object(descriptor, d);

    QByteArray widths = "[";
    for (qsizetype i = 0; i < glyphs.size();) {
        qsizetype j = i;
        widths += QByteArray::number(glyphs[i]) + " [";
        while (j < glyphs.size() && glyphs[j] == glyphs[i] + quint32(j - i)) {
            num(widths, face.advance(glyphs[j]));
            widths += ' ';
            ++j;
        }
        widths += "] ";
        i = j;
    }
    widths += "]";
    const int cid = m_file.reserve();
    m_file.object(cid, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name +
                           " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                           " /FontDescriptor " +
                           ref(descriptor) + " /CIDToGIDMap /Identity /DW 0 /W " + widths + " >>");

    const int toUnicode = m_file.reserve();
    m_file.stream(toUnicode, " /Filter /FlateDecode", z.toUnicode);

    f.type0 = m_file.reserve();
    m_file.object(f.type0, "<< /Type /Font /Subtype /Type0 /BaseFont " + name +
                               " /Encoding /Identity-H /DescendantFonts [" + ref(cid) + "] /ToUnicode " +
                               ref(toUnicode) + " >>");
}

void Writer::makeImages()
{
    for (const Page &p : m_pages.pages)
        for (const PageItem &it : p.items) {
            if (it.kind != PageItem::Image || it.image.isNull())
                continue;
            QByteArray &name = m_images[it.image.cacheKey()];
            if (name.isEmpty()) {
                name = "/Im" + QByteArray::number(m_imageCount++);
                m_imageResources += name + ' ' + ref(imageObject(it.image)) + ' ';
            }
        }
}

QByteArray Writer::write(QString *error)
{
    if (m_pages.isEmpty()) {
        if (error)
            *error = QStringLiteral("Nothing to print");
        return {};
    }
    const int catalog = m_file.reserve();
    const int pagesId = m_file.reserve();
    const int info = m_file.reserve();
    makeImages();

    // The pages in runs, each run by a writer of its own on a thread of its own, compressed as
    // they are done. A writer's shapes and fonts hold Qt's font engines of the thread that made
    // them, so the writer stays on that thread; what leaves it is the streams and the glyphs.
    const int pageCount = m_pages.pageCount();
    const int perRun = (pageCount + threadCount() - 1) / threadCount();
    const int runs = (pageCount + perRun - 1) / perRun;
    struct Written {
        QList<QByteArray> streams;
        QList<PageFont> fonts;
    };
    std::vector<Written> written(runs);
    inParallel(runs, [&](int k) {
        PageWriter w(m_images);
        Written &out = written[k];
        for (int i = k * perRun; i < qMin(pageCount, (k + 1) * perRun); ++i) {
            QByteArray stream;
            stream.reserve(64 * 1024);
            w.page(m_pages.pages[i], stream);
            out.streams.append(deflate(stream));
        }
        out.fonts = w.fonts();
    });

    // Each face once in the file, with the glyphs of every run.
    QList<EmbeddedFont> fonts;
    QHash<const TrueTypeFace *, int> fontOfFace;
    for (const Written &w : written)
        for (const PageFont &f : w.fonts) {
            if (f.used.isEmpty())
                continue;
            int &index = fontOfFace[f.face.get()];
            if (index == 0) {
                fonts.append({f.face, {}, 0});
                index = int(fonts.size());
            }
            fonts[index - 1].used.unite(f.used);
        }
    std::vector<FontStreams> programs(fonts.size());
    inParallel(int(fonts.size()), [&](int k) {
        const QByteArray program = fonts[k].face->subset(fonts[k].used);
        programs[k] = {deflate(program), program.size(), deflate(toUnicodeMap(*fonts[k].face, fonts[k].used))};
    });
    for (qsizetype k = 0; k < fonts.size(); ++k)
        writeFont(fonts[k], programs[k]);

    QByteArray kids;
    for (int k = 0; k < runs; ++k) {
        // a run's pages name the faces as its writer met them
        QByteArray names;
        for (const PageFont &f : written[k].fonts)
            if (const int index = fontOfFace.value(f.face.get()))
                names += f.resource + ' ' + ref(fonts[index - 1].type0) + ' ';
        const int resources = m_file.reserve();
        m_file.object(resources, "<< /ProcSet [/PDF /Text /ImageB /ImageC] /Font << " + names + ">> /XObject << " +
                                     m_imageResources + ">> >>");
        for (qsizetype n = 0; n < written[k].streams.size(); ++n) {
            const Page &p = m_pages.pages[k * perRun + int(n)];
            const int contents = m_file.reserve();
            m_file.stream(contents, " /Filter /FlateDecode", written[k].streams[n]);
            const int pageId = m_file.reserve();
            QByteArray body = "<< /Type /Page /Parent " + ref(pagesId) + " /MediaBox [0 0 ";
            nums(body, {paperPt(p).width(), paperPt(p).height()});
            body += "] /Resources " + ref(resources) + " /Contents " + ref(contents) + " >>";
            m_file.object(pageId, body);
            kids += ref(pageId) + ' ';
        }
    }
    m_file.object(pagesId, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pageCount) + " >>");
    m_file.object(catalog, "<< /Type /Catalog /Pages " + ref(pagesId) + " >>");
    const QString title = m_pages.title.isEmpty() ? m_pages.setup.name : m_pages.title;
    m_file.object(info, "<< /Title " + utf16Hex(title) + " /Creator (Tandoro) /Producer (Tandoro) /CreationDate (D:" +
                            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
                            "Z) >>");
    return m_file.finish(catalog, info);
}

} // namespace

QByteArray write(const PageList &pages, QString *error)
{
    return Writer(pages).write(error);
}

PlacedText PageWriter::place(const QFont &font, const QString &text, bool wholeText)
{
    const Shaped s = wholeText ? shape(fontInfo(font), text, -1) : shaped(font, text, -1);
    PlacedText out;
    for (const ShapedLine &l : s.lines) {
        out.advanceMm += l.advanceMm;
        for (const Run &r : l.runs) {
            out.glyphs += r.glyphs;
            out.atMm += r.at;
        }
    }
    out.heightMm = s.heightMm;
    return out;
}

PlacedText place(const QFont &font, const QString &text, bool wholeText)
{
    const ImageNames none;
    return PageWriter(none).place(font, text, wholeText);
}

} // namespace pdfdocument
