#pragma once

#include <QStringList>

class QWidget;

// What a person would find wrong in a shown window: a visible control cut off by the window or
// by viewport (the top of what clips it: a work area's viewport, or the window itself), a button
// or caption squeezed below what its text needs, a grid column titled with a raw column name.
// One line per fault.
QStringList controlProblems(QWidget *window, QWidget *viewport);
// Parts of a compound control (a combo box's editor, a list's scroll bars, what a scroll area
// scrolls): they are judged with the control that holds them.
bool insideCompound(const QWidget *w, const QWidget *window);
