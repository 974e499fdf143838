// The trade-document window's print buttons and the prints of the document shown.
#include "sales/cmobile.h"
#include "sales/documentlinesmodel.h"

#include "sales/cfsuit.h"

#include "core/clock.h"
#include "core/documentkind.h"
#include "core/documentnumbering.h"
#include "core/lang.h"
#include "core/pagedsqlmodel.h"
#include "core/prompt.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "core/stockbalance.h"
#include "core/tovifunc.h"
#include "coreui/formregistry.h"
#include "coreui/widgetfactory.h"
#include "documentui/documentheaderpanel.h"
#include "documentui/documentsearchpage.h"
#include "documentui/documenttoolbar.h"
#include "documentui/partypickpage.h"
#include "documentui/supervisorpanel.h"
#include "masterdata/earlierprices.h"
#include "masterdata/lotlistmodel.h"
#include "masterdata/productpick.h"
#include "platform/db/query.h"
#include "platform/db/row.h"
#include "printforms/printformtext.h"
#include "printforms/tradedocumentprint.h"
#include "sales/headersave.h"
#include "sales/printdispatch.h"
#include "sales/quotationtransfer.h"
#include "sales/saleformreads.h"
#include "sales/salelinepanel.h"
#include "sales/salesmessages.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

void Tmobile::SpeedButton10Click()
{
    printDocument(PrintPurpose::Receipt);
}

void Tmobile::SpeedButton9Click()
{
    printDocument(PrintPurpose::Document);
}

void Tmobile::SpeedButton7Click()
{
    printDocument(PrintPurpose::DocumentSet);
}

bool Tmobile::reloadPrintSettings()
{
    // Print settings take effect at the next print, so the layout code and the preview switch
    // are read at each print rather than kept from the window's opening.
    SettingsRow settings;
    QString error;
    if (!settings.load(db(), &error)) {
        Prompt::current().warn(error);
        return false;
    }
    m_line5 = settings.value(QStringLiteral("LINE5")).trimmed();
    m_view1 = settings.value(QStringLiteral("VIEW1")).trimmed();
    return true;
}

void Tmobile::printDocument(PrintPurpose purpose)
{
    const QString number = m_header->numberBox()->text().trimmed();
    // A document that was never saved has nothing stored to print.
    if (number.isEmpty() || number.startsWith(QLatin1String("TEMP")))
        return;
    if (!reloadPrintSettings())
        return;
    const TradePrintChoice choice = chooseTradePrint(m_kind, purpose, m_line5, CustomerLayouts);

    // The print form reads the figures exactly as this window shows them.
    PrintRequest r = shownDocumentRequest(choice.documentKind, choice.purpose);
    r.itemCodeFlag = choice.itemCodeFlag;
    r.applyToPrintVariables();

    if (choice.outcome == TradePrintChoice::Outcome::Message) {
        Prompt::current().warn(tradePrintNotSupportedMessage());
        return;
    }
    if (choice.outcome == TradePrintChoice::Outcome::Nothing)
        return;
    const QString layout = choice.printClass();
    if (layout.isEmpty())
        return;
    // The counting pass runs whatever VIEW1 says; the paged layouts read PrintPageCount.
    if (const QString counting = choice.countingPrintClass(); !counting.isEmpty())
        CountPrintPages([&counting] { return CreatePrintForm(counting); });
    // The preview is a window of its own: the print form outlives this window if need be and
    // releases itself when the preview closes.
    m_lastPrint = PrintTradeDocument(r, choice.alwaysPreview ? QStringLiteral("0") : m_view1, layout, nullptr);
}

// Deposit receipt, or the loan slip under the option loan-slip; always previewed.
void Tmobile::SpeedButton8Click()
{
    const QString number = m_header->numberBox()->text().trimmed();
    if (!showsSavedDocument() || !docKindInfo(m_kind).isStockSale())
        return;
    const QString layout = depositPrintClass(CustomerLayouts);
    if (layout == QLatin1String("TfPrnEARN8")) {
        // The receipt prints the stored deposit and balance: a deposit on screen that is not
        // saved would print beside figures it does not match.
        QString error;
        const std::optional<Money> stored = SaleFormReads::storedDeposit(db(), number, &error);
        if (!stored) {
            Prompt::current().warn(error);
            return;
        }
        if (*stored != m_deposit) {
            Prompt::current().warn(depositNotSavedMessage());
            return;
        }
    }
    // Kind 1 prints as delivery order, kind 2 as tax-invoice receipt.
    const PrintPurpose purpose = docKindInfo(m_kind).vat ? PrintPurpose::Receipt : PrintPurpose::Document;
    m_lastPrint = PrintTradeDocument(shownDocumentRequest(m_kind, purpose), QStringLiteral("0"), layout, nullptr);
}

// The box labels act on the document shown, by its number in the request (not on what another
// window left in CurrentDocumentNo), and always preview; the label releases itself when its
// preview closes.
void Tmobile::BitBtn5Click()
{
    const int rows = m_linesModel->rowCount();
    if (rows == 0 || !showsSavedDocument())
        return;
    int row = m_linesGrid->currentIndex().row();
    if (row < 0 || row >= rows)
        row = 0;
    PrintSelectedLine = m_linesModel->index(row, 8).data().toInt();
    m_lastPrint = PrintTradeDocument(shownDocumentRequest(1, PrintPurpose::Document), QStringLiteral("0"),
                                     QStringLiteral("Tfprncover4s"));
}

void Tmobile::BitBtn6Click()
{
    if (m_linesModel->rowCount() == 0 || !showsSavedDocument())
        return;
    m_lastPrint = PrintTradeDocument(shownDocumentRequest(1, PrintPurpose::Document), QStringLiteral("0"),
                                     QStringLiteral("Tfprncover8"));
}

// Return note of the delivery order shown: the letter layout with purpose 3, by VIEW1 as the
// settings hold it now.
void Tmobile::Button29Click()
{
    if (!showsSavedDocument() || !docKindInfo(m_kind).isStockSale())
        return;
    if (!reloadPrintSettings())
        return;
    m_lastPrint =
        PrintTradeDocument(shownDocumentRequest(1, PrintPurpose::ReturnNote), m_view1, QStringLiteral("TfPrnDO8"));
}

// Billing notice: a counting pass for "Page n/N", then by VIEW1. The form reads this document's
// figures from the request, as shown here at the click.
void Tmobile::Button31Click()
{
    const QString number = m_header->numberBox()->text().trimmed();
    if (number.isEmpty() || number.startsWith(QLatin1String("TEMP")) || !docKindInfo(m_kind).isStockSale())
        return;
    if (!reloadPrintSettings())
        return;
    PrintRequest r = shownDocumentRequest(m_kind, PrintPurpose::BillingNotice);
    r.applyToPrintVariables();
    const QString layout = QStringLiteral("TfPrnDO8_Rukka");
    CountPrintPages([&layout] { return CreatePrintForm(layout); });
    m_lastPrint = PrintTradeDocument(r, m_view1, layout, nullptr);
}
