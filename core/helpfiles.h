#pragma once

#include <QString>

// The help videos and pages beside the program (help_tandoro/, tandoro_book/, paper/ ...).
namespace HelpFiles
{

// Hands `relative` (a file of `folder`, "\" or "/" between its parts, or a web address) to the
// desktop. A missing file is said by its name in the program folder, and so is a file nothing
// on this machine opens; false then.
bool open(const QString &folder, const QString &relative);

// "ไม่พบแฟ้มช่วยเหลือ help_tandoro/over_all.mp4" (English when the program speaks English).
QString missingMessage(const QString &relative);

} // namespace HelpFiles
