// The trade-document window's quotation list and transfer, and the slots of its supervisor sign-in.
#include "sales/cmobile.h"

#include "documentui/documentsearchpage.h"
#include "documentui/documenttoolbar.h"
#include "documentui/supervisorpanel.h"

#include "core/pagedsqlmodel.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/supervisorapproval.h"
#include "core/widgetfactory.h"
#include "platform/db/dialect.h"
#include "sales/quotationtransfer.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>

namespace
{

// Places in QuotationTransfer::listColumns() of what the grid shows.
constexpr int NumberColumn = 0, NameColumn = 2, DateColumn = 3, TimeColumn = 4, AmountColumn = 9;

} // namespace

// ---------------------------------------------------------------- quotation list and transfer

void Tmobile::buildQuotationList(QBoxLayout *page)
{
    // The grid gets no model here; the first Button30Click creates it, so m_quotationModel stays
    // null until the list has been asked for, and Button28Click has to test it.
    auto *row = new QHBoxLayout;
    m_quotationListButton = Widgets::button(m_searchPage, QStringLiteral("Button30"), QStringLiteral("ดูใบเสนอราคา"));
    m_quotationTransferButton =
        Widgets::button(m_searchPage, QStringLiteral("Button28"), QStringLiteral("สร้างใบขายจากใบเสนอราคา"));
    connect(m_quotationListButton, &QPushButton::clicked, this, &Tmobile::Button30Click);
    connect(m_quotationTransferButton, &QPushButton::clicked, this, &Tmobile::Button28Click);
    row->addWidget(m_quotationListButton);
    row->addWidget(m_quotationTransferButton);
    row->addStretch();
    page->addLayout(row);
    m_quotationGrid = new QTableView(m_searchPage);
    m_quotationGrid->setObjectName(QStringLiteral("DBGrid7"));
    m_quotationGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_quotationGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_quotationGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Arrows choose the quotation; Tab leaves the grid for the buttons.
    m_quotationGrid->setTabKeyNavigation(false);
    // The view keeps delegates by column number, so this one can be set before a model exists and
    // stays when releaseQuotationList takes the model away.
    m_quotationGrid->setItemDelegateForColumn(AmountColumn, Widgets::amountDelegate(m_quotationGrid));
    page->addWidget(m_quotationGrid, 1);
}

// Can be called when no list was ever shown: deleting a null pointer does nothing. Clearing the
// pointer makes a later Button30Click build the model anew.
void Tmobile::releaseQuotationList()
{
    // The model holds the window's connection; it goes before the connection closes.
    if (m_quotationGrid)
        m_quotationGrid->setModel(nullptr);
    delete m_quotationModel;
    m_quotationModel = nullptr;
}

// The quotations this form copies from, read page by page as the grid shows them.
void Tmobile::Button30Click()
{
    if (!m_quotationModel) {
        m_quotationModel = new PagedSqlModel(db(), Dialect::of(db()), QuotationTransfer::listTable(db(), m_kind),
                                             QStringLiteral("inv_no"), QuotationTransfer::listColumns(), this);
        // The titles start as the column names, so the list keeps one entry for each column; only
        // the five shown ones get a caption, the rest are hidden below.
        QStringList titles = QuotationTransfer::listColumns();
        titles[NumberColumn] = QStringLiteral("เลขใบเสนอราคา");
        titles[NameColumn] = QStringLiteral("ชื่อลูกค้า");
        titles[DateColumn] = QStringLiteral("วันที่");
        titles[TimeColumn] = QStringLiteral("เวลา");
        titles[AmountColumn] = QStringLiteral("จำนวนเงิน");
        m_quotationModel->setHeaders(titles);
        m_quotationGrid->setModel(m_quotationModel);
        // Hiding and stretching must follow setModel: the header has no sections to act on before
        // the model brings its columns.
        for (int c = 0; c < int(titles.size()); ++c)
            m_quotationGrid->setColumnHidden(c, c != NumberColumn && c != NameColumn && c != DateColumn &&
                                                    c != TimeColumn && c != AmountColumn);
        m_quotationGrid->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    }
    m_quotationModel->reload();
    // The first quotation becomes current, so Button28Click has one to take without a click in the
    // grid.
    if (m_quotationModel->rowCount() > 0)
        m_quotationGrid->setCurrentIndex(m_quotationModel->index(0, NumberColumn));
    m_quotationGrid->setFocus();
}

void Tmobile::Button28Click()
{
    Prompt &p = Prompt::current();
    p.inform(QuotationTransfer::checkStockMessage());
    const int row = m_quotationGrid->currentIndex().row();
    // An empty number covers a list never opened, an empty list and no row chosen; all end in the
    // same warning.
    const QString number = m_quotationModel && row >= 0 ? m_quotationModel->keyAt(row) : QString();
    if (number.isEmpty()) {
        p.warn(QuotationTransfer::noQuotationMessage());
        return;
    }
    // Read again: the list may be older than the quotation.
    QString error;
    const auto quotation = QuotationTransfer::quotation(db(), m_kind, number, &error);
    if (!quotation) {
        // No error text means that the quotation is no longer found; an error text means that the
        // read itself failed.
        p.warn(error.isEmpty() ? QuotationTransfer::noQuotationMessage() : QuotationTransfer::notDoneMessage());
        return;
    }
    // Both members must be set before CopyQuotationToSale, which returns false without them. The
    // totals are zeroed so that amounts of the document shown before do not carry into the new
    // one.
    m_quotationTransfer = true;
    m_transferQuotation = *quotation;
    m_totals = DocumentTotals();
    m_amountDue = Money();
    m_typedBillDiscount = Money();
    m_toolbar->show();
    showMainPage();
    SpeedButton1Click();
    // Customer or salesperson unreadable: the form stays in the copy; Save tries again, Don't-save ends it.
    if (!CopyQuotationToSale())
        return;
    Button88Click();
}

// Returns false silently when no transfer is under way, and with a message when the read fails.
// The read comes before clearCustomer, so a failure leaves the customer on the form as it was.
bool Tmobile::CopyQuotationToSale()
{
    if (!m_quotationTransfer || !m_transferQuotation)
        return false;
    QString error;
    const auto party = QuotationTransfer::party(db(), *m_transferQuotation, &error);
    if (!party) {
        Prompt::current().warn(QuotationTransfer::notDoneMessage());
        return false;
    }
    // Cleared first, because a quotation without a customer record skips loadCustomer and would
    // otherwise keep the previous customer.
    clearCustomer();
    if (party->customer)
        loadCustomer(*party->customer, false);
    CurrentCustomerNo = m_custNo;
    showChosenCustomer();
    m_staffNo = m_transferQuotation->sale_no;
    m_staffName = party->staffName;
    m_salespersonBox->setText(m_staffName);
    return true;
}

void Tmobile::finishQuotationTransfer(const QString &number)
{
    // With the quotation reset, CopyQuotationToSale refuses from here on, whatever
    // m_quotationTransfer says.
    m_transferQuotation.reset();
    Prompt &p = Prompt::current();
    p.inform(QuotationTransfer::numberMessage() + number);
    p.inform(QuotationTransfer::doneMessage());
    close();
}

// ---------------------------------------------------------------- supervisor sign-in

void Tmobile::showSupervisorPanel()
{
    // mapTo turns the point 4,4 of the main page into this window's coordinates: with the page at
    // 0,60 the panel opens at 4,64.
    m_supervisorPanel->open(m_mainPage->mapTo(this, QPoint(4, 4)));
}

void Tmobile::Edit18KeyPress()
{
    m_supervisorPanel->userEntered();
}

void Tmobile::Edit19KeyPress()
{
    m_supervisorPanel->passwordEntered();
}

void Tmobile::Button16Click()
{
    m_supervisorPanel->signIn();
}

void Tmobile::Button15Click()
{
    m_supervisorPanel->withdraw();
}

void Tmobile::Button17Click()
{
    m_supervisorPanel->cancel();
}
