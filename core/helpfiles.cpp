#include "core/helpfiles.h"

#include "core/lang.h"
#include "core/prompt.h"
#include "platform/shell/shell.h"

#include <QFileInfo>

namespace HelpFiles
{

QString missingMessage(const QString &relative)
{
    return tr2(QStringLiteral("ไม่พบแฟ้มช่วยเหลือ "), QStringLiteral("Help file not found: ")) + relative;
}

bool open(const QString &folder, const QString &relative)
{
    QString name = relative;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QUrl url = Shell::urlFor(folder, name);
    if (url.isEmpty())
        return false;
    // Without this check a missing file does nothing visible: the desktop only complains on the
    // terminal. The name shown is the one inside the program folder, not the machine's path.
    if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile()) {
        Prompt::current().inform(missingMessage(name));
        return false;
    }
    if (!Shell::openUrl(url)) {
        Prompt::current().inform(
            tr2(QStringLiteral("ไม่มีโปรแกรมที่เปิดแฟ้มนี้ได้ "), QStringLiteral("No program here opens ")) + name);
        return false;
    }
    return true;
}

} // namespace HelpFiles
