// What a program with windows puts behind the interfaces of core and platform: its questions
// and messages are message boxes (QtPrompt) and Shell hands files and web pages to the desktop.
// The build links this file into every program that links coreui (see CMakeLists.txt), so no
// program or test has to remember a call of its own; a scripted prompt still goes first.
#include "coreui/qtprompt.h"
#include "platform/shell/shell.h"

#include <QDesktopServices>

namespace
{
[[maybe_unused]] const bool g_installed = [] {
    static QtPrompt qtPrompt;
    Prompt::setProgramDefault(&qtPrompt);
    Shell::setUrlOpener([](const QUrl &url) { return QDesktopServices::openUrl(url); });
    return true;
}();
} // namespace
