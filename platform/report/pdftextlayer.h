#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QPainter;
class QFont;

// Qt's PDF writer tells a reader which characters a glyph stands for through the font's reverse
// character map. Thai shaping draws marks with glyphs that have no code of their own (the tlwg
// faces reach them only through private-use codes) and splits sara am in two, so pdftotext,
// search and copy gave private-use characters and misplaced marks. Each text a page prints is
// therefore wrapped in a marked-content span whose /ActualText is the text itself: readers take
// that instead of guessing from the glyphs.
//
// While painting, drawMark() is called before and after each text; it leaves a one-glyph text
// object at a size no layout uses, which addActualText() finds, removes and replaces by the span.
namespace pdftextlayer
{

void drawMark(QPainter &painter, const QFont &font);

// Whether a text needs its span. Plain ASCII reads back right from the glyphs alone, and most
// texts on a page are figures and codes: marking only the rest keeps large documents quick.
bool needsActualText(const QString &text);

// `texts` holds, for each page in order, the texts that were marked on it, in painting order. A
// page with none keeps its content stream as Qt wrote it.
// Returns the rewritten file, or an empty array (and `error`) when the file is not as expected.
QByteArray addActualText(const QByteArray &pdf, const QList<QStringList> &texts, QString *error = nullptr);

} // namespace pdftextlayer
