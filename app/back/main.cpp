#include "coreui/cMAIN.h"
#include "coreui/cPoke.h"
#include "coreui/enterkey.h"
#include "masterdata/registerforms.h"
#include "platform/shell/shell.h"
#include "printforms/labels/labelsheetforms.h"
#include "printforms/tradedocumentprint.h"
#include "purchasing/cR_Bill.h"
#include "purchasing/registerforms.h"
#include "reports/registerforms.h"
#include "sales/registerforms.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

int main(int argc, char **argv)
{
    Shell::keepFreedMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Serento  Tandoro 7.88"));
    QApplication::setApplicationDisplayName(QStringLiteral("Serento  Tandoro 7.88"));
    EnterPressesButton::install();

    // Each library registers its windows with FormRegistry::instance() here, before the main
    // window builds its menu: items whose window is not registered stay disabled.
    registerCoreForms();
    registerMasterdataForms();
    registerSalesForms();
    registerPurchasingForms();
    registerSupplierBillForms();
    registerReportForms();
    registerLabelSheets();

    TMAIN window(QDir::currentPath());
    if (window.startupOutcome() == StartUp::Outcome::EndProgram)
        return 1;
    // The two idle print forms of program begin; each only takes the connection settings.
    CreateStartupPrintForms(&app);
    // Without a window manager (a bare X server, a kiosk session) showMaximized() leaves the
    // designed size: fill the screen's work area first.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
