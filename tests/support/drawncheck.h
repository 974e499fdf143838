#pragma once

#include "platform/report/pagelist.h"

#include <QStringList>

// What a reader would find wrong on a laid-out page, measured on the strings as they are drawn
// (PageItem::drawnTextRects): a string beyond its field, the printed column (mm from the
// paper's left edge) or the paper, two strings over each other, a string crossed by a rule or
// a picture. A tenth of a millimetre is taken for rounding. One line per fault.
QStringList drawnTextProblems(const Page &page, double columnLeft, double columnRight);
