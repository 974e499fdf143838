#include "coreui/enterkey.h"
#include "platform/shell/shell.h"
#include "pos/corbel_pos.h"
#include "pos/lockwaitnotice.h"
#include "pos/registerforms.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    Shell::keepFreedMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tandoro POS"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tandoro POS"));
    EnterPressesButton::install();
    // A save waiting behind another workstation's write lock says so.
    LockWaitNotice::install();
    // Sale screens are separate windows; the program ends with the start form.
    QApplication::setQuitOnLastWindowClosed(false);

    // The start form opens the print settings through FormRegistry.
    registerPosForms();

    TOrbelPOS window(QDir::currentPath());
    window.show();
    return app.exec();
}
