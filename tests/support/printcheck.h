#pragma once

#include <QStringList>

class PageList;

// What a person would find wrong on printed pages, judged on the text as the output draws it
// (glyph outlines, not the items' boxes): two texts drawn over each other or run together, a
// text struck through by a drawn line or frame, text beyond the paper's edge. One line per
// fault: page, what, the items and their texts, and how far each text runs out of its own field.
QStringList printedTextProblems(const PageList &pages);
