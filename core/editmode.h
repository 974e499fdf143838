#pragma once

#include <QString>

// What a form is doing with its record: browsing, adding a new one or changing the shown one.
// Where a state is kept as text ("normal", "add", "edit": shared variables, window state read
// by other windows) it is converted at that edge.
enum class EditMode { Normal, Add, Edit };

QString editModeText(EditMode mode);
// "add" -> Add, "edit" -> Edit, anything else -> Normal.
EditMode editModeOf(const QString &text);
