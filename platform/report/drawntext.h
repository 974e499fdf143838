#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include "platform/report/pagelist.h"

// What a laid-out page really draws as text: every run of glyphs the output paints for a text
// item, taken from the painter as it draws (alignment, wrapping, clipping and font substitution
// included) and measured on the glyph outlines at the PDF's resolution.
struct DrawnText {
    int item = -1; // index into Page::items
    QString text;  // the run as drawn (one line of a wrapped text may be several runs)
    QRectF inkMm;  // the outlines of its glyphs, page millimetres
    QRectF lineMm; // its line box: advance width by ascent + descent
};

namespace reportoutput
{

QList<DrawnText> drawnTexts(const Page &page);

} // namespace reportoutput
