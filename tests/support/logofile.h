#pragma once

#include <QString>

namespace Build
{
// The shop's logo as the print forms read it beside the program: `folder`/logo.bmp, a green disc
// on white, 64 pixels square. (Apart from builders.h: drawing needs Qt Gui, which the rule tests do
// not link.)
bool saveLogo(const QString &folder);
} // namespace Build
