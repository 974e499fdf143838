#pragma once

#include <QStringList>

class PageList;

// Where printed text may go besides its own field and the paper.
struct PrintCheck {
    // The printed column of a roll, mm from the paper's left edge; both 0: the whole paper.
    double columnLeft = 0;
    double columnRight = 0;
    // Items that may stand closer than a word's gap to each other, as "A|B", meant to read as
    // one (a per-cent sign always may, after its rate). They still must not print over each other.
    QStringList mayTouch;
};

// What a person would find wrong on printed pages, judged on the text as the output draws it
// (reportoutput::drawnTexts: the glyphs' outlines after alignment, wrapping and cutting, not the
// items' boxes): two texts over each other, or side by side with less than a word's gap so they
// read as one; a text crossed by a drawn line, a frame's side or a picture; a text beyond the
// paper, out of its own field's width (a wrapped one also below its field) or out of the printed
// column. One line per fault: page, what, the items and their texts; a fault of a detail line is
// told once, with how often it occurs.
QStringList printedTextProblems(const PageList &pages, const PrintCheck &check = {});
