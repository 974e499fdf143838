#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

class PageList;
class QFont;

// Laid-out pages as a PDF file, written directly from the page items. Texts are shaped by Qt
// exactly as QPainter::drawText places them (alignment, wrapping, line breaks, cutting at the
// field's sides), each distinct text of a document once; the fonts are embedded as composite
// TrueType fonts holding only the glyphs used.
//
// Thai shaping draws marks with glyphs that have no character of their own (the tlwg faces reach
// them through private-use codes) and splits sara am in two, so a reader guessing from the glyphs
// gives wrong text. Every text that is not plain ASCII is therefore a marked-content span whose
// /ActualText is the text itself; plain texts read back from the fonts' character maps.
namespace pdfdocument
{

// The file, or an empty array (and `error`) when there is nothing to write.
QByteArray write(const PageList &pages, QString *error = nullptr);

// Where the file places the glyphs of a one-line text (mm from its left end and top, on the
// baseline); `wholeText` shapes the text in one go as QPainter::drawText does, for comparison
// with the file's own way, which puts recurring pieces together.
struct PlacedText {
    QList<quint32> glyphs;
    QList<QPointF> atMm;
    double advanceMm = 0;
    double heightMm = 0;
};
PlacedText place(const QFont &font, const QString &text, bool wholeText = false);

} // namespace pdfdocument
