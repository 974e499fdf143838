#include "pos/poshelp.h"

#include "core/lang.h"
#include "core/messages.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "platform/shell/shell.h"

#include <QDir>
#include <QFileInfo>

namespace PosHelp
{

QString missingFile(const QString &relative)
{
    return Msg::fileNotFound() + QStringLiteral(" : ") + relative;
}

bool open(const QString &relative)
{
    const QString folder = AppFolder.isEmpty() ? QDir::currentPath() : AppFolder;
    // The name only, never the folder of the machine: the cashier reports it, the shop fixes it.
    if (!QFileInfo(QDir(folder).filePath(relative)).isFile()) {
        Prompt::current().warn(missingFile(relative));
        return false;
    }
    if (Shell::openFileOrUrl(folder, relative))
        return true;
    Prompt::current().warn(
        tr2(QStringLiteral("ไม่มีโปรแกรมที่เปิดแฟ้มนี้ได้ : "), QStringLiteral("No program opens the file : ")) + relative);
    return false;
}

} // namespace PosHelp
