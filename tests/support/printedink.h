#pragma once

#include "platform/report/pagelist.h"

#include <QList>
#include <QRectF>
#include <QStringList>

// What a laid-out page really puts on paper: the ink of each text as its font draws it (not the
// item's box), so a value that runs past its field is seen where it lands.
namespace printedink
{

// The ink of a text item in mm on its page: one rectangle per drawn line.
QList<QRectF> inkOf(const PageItem &item);

// Faults a person would see on the pages: two texts that overlap or touch (less than a hair's
// gap between them), a text crossed by a line or a frame, ink beyond the paper. Items named in
// `allowed` as "A|B" may touch each other (a figure and its own sign). One line per fault.
QStringList problems(const PageList &pages, const QStringList &allowed = {});

} // namespace printedink
