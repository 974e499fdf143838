#pragma once

#include <QString>

// The counter's help videos and pictures, files of the program folder.
namespace PosHelp
{

// The file `relative` to the program folder (AppFolder, else the working directory), handed to
// the desktop to open. A missing file, or a desktop that opens nothing, is said in the user's
// language, naming the file by its place in the program folder; false then.
bool open(const QString &relative);

// The message for a help file that is not there.
QString missingFile(const QString &relative);

} // namespace PosHelp
