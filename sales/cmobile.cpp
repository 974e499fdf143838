/*
 * Shows, enters, saves and deletes sales and quotations in one window. The first show runs
 * FormActivate, which settles the document kind and its number series; after that a move in the
 * list goes through Data_MasterDataChange, which loads the header, then the customer, then the
 * lines and totals. The session's edit mode governs the rest: NewDocument and SpeedButton4Click
 * start entry, Button88Click saves, SpeedButton6Click gives entry up, and both of the last two
 * return to Normal and reload. Boxes are filled from m_record, the session's party and m_totals,
 * so these must be set before ShowDocumentHeader draws them. The window holds its own database
 * connection, which is closed after the models reading through it have let go.
 */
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

// The toolbar and the page stay hidden from here until the last lines of FormActivate, so the user
// does not see the form before its kind, captions and first document are in place.
Tmobile::Tmobile(QWidget *parent) : QWidget(parent)
{
    // A closed window deletes itself. Code that lets other windows run in between must therefore
    // check that this one still exists, as SpeedButton1Click does.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("mobile"));
    m_conn.open(DatabaseKind, ConnectionString);
    buildUi();
    m_toolbar->hide();
    m_pageScroll->hide();
    // Search and browsing need the right to change sales.
    m_searchButton->setVisible(CanEditSale);
    m_toolbar->setBrowsingAllowed(CanEditSale);
    const bool loan = CustomerLayoutCode(QStringLiteral("loan"));
    m_depositPrintButton->setText(loan ? QStringLiteral("ใบยืมของ") : QStringLiteral("ใบ&รับมัดจำ"));
}

Tmobile::~Tmobile()
{
    // Freed without being closed (the program ends with the form open): the models still go
    // before the connection.
    PickListTarget::clearIf(this);
    releaseConnection();
}

// A window can get several show events in its life, for instance after being hidden; the flag lets
// the set-up run for the first one.
void Tmobile::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstActivation)
        FormActivate();
}

// Deletion after a close is deferred by Qt, so the connection is given up here and not left to the
// destructor, whose own call of releaseConnection then returns at once.
void Tmobile::closeEvent(QCloseEvent *event)
{
    DocumentFormIsOpen = false;
    PickListTarget::clearIf(this);
    releaseConnection();
    QWidget::closeEvent(event);
}

// Every model and list that reads through the form's connection lets go of it first: closing a
// connection still held makes its queries cease to work.
void Tmobile::releaseConnection()
{
    if (m_conn.name().isEmpty())
        return; // released already, or never opened
    m_linesModel->clear();
    m_searchPage->model()->clear();
    m_custPage->model()->clear();
    m_linePanel->release();
    // The pointer is set to null after the delete so that later code can tell the model is gone.
    delete m_productModel;
    m_productModel = nullptr;
    releaseQuotationList();
    // Assigning an empty list drops the one built on this connection; it has to happen before the
    // close below.
    m_list = DocumentList();
    m_conn.close();
}

QString Tmobile::headTextOfKind() const
{
    return m_head;
}

void Tmobile::FormActivate()
{
    if (!m_firstActivation)
        return;
    // Cleared before the work starts, so that a second show event arriving during the set-up does
    // not run it again.
    m_firstActivation = false;
    m_supervisorPanel->hide();
    m_linePanel->hide();
    LockHeaderFields();
    m_kind = DocumentKind;
    SettingsRow settings;
    settings.load(db());
    m_haveVat = settings.value(QStringLiteral("HAVE_VAT"));
    // A VAT-registered shop sells and quotes in the VAT kinds.
    if (const auto k = docKindOf(m_kind); k && m_haveVat == QLatin1String("1") && docKindInfo(*k).isSaleOrQuotation())
        m_kind = int(docKindInfo(*k).withVat());
    // The kind may just have changed to its VAT counterpart, so it is written back to the shared
    // variable; otherwise code reading DocumentKind would work on a different kind from this
    // window.
    DocumentKind = m_kind;
    m_linePanel->setLineTable(docKindInfo(m_kind).lineTable);
    m_session.setKind(m_kind);
    OpenDocumentKind = m_kind;
    m_line5 = settings.value(QStringLiteral("LINE5"));
    m_view1 = settings.value(QStringLiteral("VIEW1"));
    m_typeVat = settings.value(QStringLiteral("TYPE_VAT"));
    m_autoMix = settings.value(QStringLiteral("AUTO_MIX"));
    // Read after the VAT switch above, because the head belongs to the final kind. The document
    // list is built from the same kind and head.
    m_head = DocumentNumbering::seriesHead(db(), m_kind);
    m_session.setEditMode(EditMode::Normal);
    m_branch = BranchCode;
    // A StockSource of "0" is kept as it is; with another value the branch's own code is used, so
    // branch "02" gives "02".
    m_stockSource = StockSource == QLatin1String("0") ? QStringLiteral("0") : BranchCode;
    // Thresholds that cannot be read leave m_thresholds at the values it already had.
    if (const auto t = PriceLevels::readThresholds(db()))
        m_thresholds = *t;
    DocumentFormIsOpen = true;
    m_list = DocumentList(db(), m_kind, m_head);
    showMainPage();
    ApplyEnglishCaptions();

    const bool en = UiIsEnglish();
    const bool thai = UiIsThai();
    // The two sale kinds get their captions here for Thai and English; in another language they
    // keep those set earlier, and an empty window title is filled further down. The last branch
    // treats what is neither sale kind as a quotation and sets its texts in either case.
    if (docKindOf(m_kind) == DocKind::SaleDeliveryOrder) {
        if (thai || en) {
            setWindowTitle(en ? QStringLiteral("Temp  DELIVERY  ORDER")
                              : QStringLiteral("ขายสินค้าโดย ใบส่งของ ชั่วคราว  DELIVERY  ORDER"));
            m_deliveryPrintButton->setText(en ? QStringLiteral("Delivery") : QStringLiteral("ใบส่งของ"));
            m_receiptPrintButton->setText(en ? QStringLiteral("Receive") : QStringLiteral("ใบเสร็จ"));
            m_documentSetButton->setText(QStringLiteral("------"));
        }
    } else if (docKindOf(m_kind) == DocKind::SaleTaxInvoice) {
        if (thai || en) {
            setWindowTitle(en ? QStringLiteral("TAX INVOICE ") : QStringLiteral("ขายสินค้าโดย ใบกำกับภาษี  TAX INVOICE "));
            m_deliveryPrintButton->setText(en ? QStringLiteral("Tax Invoice") : QStringLiteral("ใบส่งสินค้า/กำกับ"));
            m_receiptPrintButton->setText(en ? QStringLiteral("Receipt Tax") : QStringLiteral("ใบเสร็จ/กำกับ"));
            m_documentSetButton->setText(en ? QStringLiteral("Suite") : QStringLiteral("เอกสารชุด"));
        }
        // The return note is enabled for delivery orders alone (see enableDocumentActions), so a
        // tax invoice does not show its button.
        m_returnReceiptButton->hide();
    } else {
        setWindowTitle(en ? QStringLiteral("Quotation") : QStringLiteral("ใบเสนอราคา"));
        m_deliveryPrintButton->setText(en ? QStringLiteral("Quotation") : QStringLiteral("ใบเสนอราคา"));
        for (QPushButton *n : {m_receiptPrintButton, m_documentSetButton, m_depositPrintButton, m_returnReceiptButton})
            n->hide();
    }
    if (docKindInfo(m_kind).isQuotation()) {
        // The quotation becomes a sale from the sale form's search page, not from here: say where.
        const QString road = tr2(QStringLiteral("เปลี่ยนใบเสนอราคาเป็นใบขาย: ที่หน้าขายสินค้า กด ค้นหา → ดูใบเสนอราคา → "
                                                "สร้างใบขายจากใบเสนอราคา"),
                                 QStringLiteral("To turn a quotation into a sale: on the sale form press ค้นหา → "
                                                "ดูใบเสนอราคา → สร้างใบขายจากใบเสนอราคา"));
        setToolTip(road);
        m_searchButton->setToolTip(road);
    }
    if (windowTitle().isEmpty())
        setWindowTitle(docKindInfo(m_kind).isQuotation() ? QStringLiteral("ใบเสนอราคา") : QStringLiteral("ขายสินค้า"));
    const bool vat = docKindInfo(m_kind).vat && docKindOf(m_kind) != DocKind::CreditNote;
    m_labelVat->setVisible(vat);
    m_labelVatCaption->setVisible(vat);
    m_labelVatBaht->setVisible(vat);

    // No document is loaded yet at this point. The buttons that depend on one are set again by
    // showLines, which ends in enableDocumentActions.
    SetToolbarState(4);
    m_customerFindButton->setEnabled(false);
    m_staffFindButton->setEnabled(false);
    m_bigTotal->show();
    m_billDiscountBox->setReadOnly(true);
    m_depositBox->setReadOnly(true);
    m_header->termBox()->setEditText(QStringLiteral("    "));
    if (en) {
        m_header->termBox()->clear();
        m_header->termBox()->addItems(termChoices(true));
        m_header->termBox()->setCurrentIndex(0);
    }
    // User types up to and including 3 see Delete and Edit: type 3 has both buttons, type 4 has
    // neither.
    const bool staff = UserType.toInt() <= 3;
    m_deleteButton->setVisible(staff);
    m_editButton->setVisible(staff);
    // Without the right to change sales no stored document is put on screen, and the form opens
    // empty for a new one. With it, the form opens on the last document of the series.
    if (CanEditSale) {
        OpenDocumentList();
        if (m_list.last())
            Data_MasterDataChange();
    }
    m_editButton->setEnabled(m_list.hasRow());
    m_deleteButton->setEnabled(m_list.hasRow());
    m_toolbar->show();
    m_pageScroll->show();
}

// The numbers used by this form are 1 for entry, 4 for browsing and 5 for just saved. Entering
// state 1 hides the line buttons, but leaving it brings back just the two label buttons here; the
// save and the cancel show the four line buttons themselves, and a new way out of entry must do
// the same.
void Tmobile::SetToolbarState(int state)
{
    // The session is told first because enableDocumentActions, at the end, asks it whether the
    // form is browsing. For the same reason the save and the cancel set the edit mode to Normal
    // before they call this method.
    m_session.setToolbarState(TradeDocumentSession::toolbarStateOf(state));
    m_toolbar->setBrowsingAllowed(CanEditSale);
    m_toolbar->setState(TradeDocumentSession::toolbarStateOf(state));
    if (state == 1) {
        m_customerFindButton->setEnabled(true);
        m_staffFindButton->setEnabled(true);
        for (QPushButton *n : {m_lineAddButton, m_lineDeleteButton, m_lineEditButton, m_productSetButton,
                               m_shortLabelButton, m_longLabelButton})
            n->hide();
    } else {
        for (QPushButton *n : {m_shortLabelButton, m_longLabelButton})
            n->show();
    }
    // Entry (Add, Edit) disables every print button: an unsaved document has no stored rows to
    // print. Browsing and saved: delivery and receipt on, the document set on tax invoices only.
    // Quotations print their own layout from the delivery button only; the debit-notice and
    // return prints are not written yet: those stay off. The deposit receipt (or loan slip) and the
    // billing notice serve both sales kinds.
    for (QPushButton *b : m_toolbar->printButtons())
        b->setEnabled(false);
    if (state == 4 || state == 5) {
        const bool sale = docKindInfo(m_kind).isStockSale();
        m_deliveryPrintButton->setEnabled(sale || docKindInfo(m_kind).isQuotation());
        m_receiptPrintButton->setEnabled(sale);
        m_documentSetButton->setEnabled(docKindOf(m_kind) == DocKind::SaleTaxInvoice);
        m_debitNoticeButton->setEnabled(sale); // a quotation has no sale to bill
    }
    enableDocumentActions();
}

// Three things must hold: no entry is under way, the session is browsing, and the number box has a
// number that does not begin with TEMP. An empty box or a TEMP number counts as not stored, so the
// actions that read stored rows stay off.
bool Tmobile::showsSavedDocument() const
{
    const QString number = m_header->numberBox()->text().trimmed();
    return m_session.editMode() == EditMode::Normal && m_session.browsing() && !number.isEmpty() &&
           !number.startsWith(QLatin1String("TEMP"));
}

// The deposit receipt, the return note, the product set and the box labels need a stored
// document on screen; the labels also a line of it.
void Tmobile::enableDocumentActions()
{
    const bool saved = showsSavedDocument();
    m_depositPrintButton->setEnabled(saved && docKindInfo(m_kind).isStockSale());
    m_returnReceiptButton->setEnabled(saved && docKindOf(m_kind) == DocKind::SaleDeliveryOrder);
    m_productSetButton->setEnabled(saved);
    // The lines model must be filled before this test, which is why showLines calls this method
    // after setting the rows.
    for (QPushButton *n : {m_shortLabelButton, m_longLabelButton})
        n->setEnabled(saved && m_linesModel->rowCount() > 0);
}

// The amounts are the ones on screen, taken from m_totals and the labels without reading the
// database, so the document must have been through showTotals first. The kind is a parameter and
// not m_kind, which lets a caller ask for a print under another kind. The amount due travels
// twice, as label text and as a value.
PrintRequest Tmobile::shownDocumentRequest(int documentKind, PrintPurpose purpose) const
{
    PrintRequest r;
    r.documentNo = m_header->numberBox()->text().trimmed();
    r.documentKind = documentKind;
    r.purpose = purpose;
    r.totalBeforeVat = m_totals.net;
    r.totalVat = m_totals.vat;
    r.totalBillDiscount = m_totals.billDiscount;
    r.totalAfterDiscount = m_totals.afterDiscount;
    r.grandTotal = m_totals.grand;
    r.vatText = m_labelVat->text();
    r.amountDueText = m_labelDue->text();
    r.amountDue = m_amountDue;
    return r;
}

void Tmobile::LockHeaderFields()
{
    m_header->lock();
    for (QLineEdit *n :
         {m_remarkBox, m_orderRefBox, m_customerDiscountBox, m_gradeBox, m_attentionBox, m_cardBox, m_salespersonBox})
        n->setReadOnly(true);
}

// The grade, attention and card boxes, which LockHeaderFields locks as well, stay read-only here:
// ShowDocumentHeader fills them from the customer and the save does not read them.
void Tmobile::UnlockHeaderFields()
{
    m_header->unlock();
    for (QLineEdit *n : {m_remarkBox, m_orderRefBox, m_customerDiscountBox, m_salespersonBox})
        n->setReadOnly(false);
}

// Rebuilds the list so that it takes in added or removed documents, then looks for a position in
// this order: the number just saved, the number asked for, the number shown before. If none fits,
// the caller has to choose a row, as SpeedButton3Click does with last().
void Tmobile::OpenDocumentList(const QString &at)
{
    // Taken before the next line replaces the list and its position with it.
    const QString keep = m_list.current();
    m_list = DocumentList(db(), m_kind, m_head);
    // The first five characters of a number are compared with the series head, so a just saved
    // number becomes current without a search only if it belongs to this list. One from another
    // series goes through locate below.
    if (m_justStored && !at.isEmpty() && at == m_justStored->inv_no && at.left(5) == m_head) {
        m_list.setCurrent(at); // stored by this window's save just now, in the list's series
        return;
    }
    // The shown document stays current only when the one asked for is not stored.
    if (!at.isEmpty() && m_list.locate(at))
        return;
    if (!keep.isEmpty())
        m_list.locate(keep);
}

void Tmobile::showMainPage()
{
    m_pages->setCurrentWidget(m_mainPage);
}

// Steps 0, 1 and 2 mean first, prior and next, and another value means last. When the list reports
// no move, nothing is reloaded and the screen stays as it is.
void Tmobile::navigate(int step)
{
    bool moved = false;
    switch (step) {
    case 0:
        moved = m_list.first();
        break;
    case 1:
        moved = m_list.prior();
        break;
    case 2:
        moved = m_list.next();
        break;
    default:
        moved = m_list.last();
        break;
    }
    if (moved)
        Data_MasterDataChange();
}

void Tmobile::clearCustomer()
{
    m_session.clearParty();
}

// Choosing a customer also replaces the line discount and the shared customer number, so these
// three change together; callers that want other values must set them afterwards.
void Tmobile::loadCustomer(const QSqlRecord &row)
{
    m_session.setParty(DocumentParty::fromRecord(PartyKind::Customer, row));
    m_lineDiscount = m_session.party().discount;
    CurrentCustomerNo = m_session.party().code;
}

// When no row matches, the party already in the session is left untouched; a caller that wants it
// gone must clear it first, as Data_MasterDataChange does.
bool Tmobile::lookupCustomer(const QString &column, const QString &value)
{
    const std::optional<QSqlRecord> row = SaleFormReads::customerRow(db(), column, value);
    if (!row)
        return false;
    loadCustomer(*row);
    return true;
}

// Works from the text in the date and term boxes, so those must hold their new values before the
// call. The date is copied to m_docDate too, otherwise a later ShowDocumentHeader would put the
// old date back over the typed one.
void Tmobile::RefreshDueDate()
{
    m_docDate = m_header->dateBox()->text();
    try {
        m_docDueDate = DueDateForTerm(m_docDate.trimmed(), m_header->termBox()->currentText().trimmed());
    } catch (const ConversionError &) {
        // A date or term that cannot be converted gives a blank due date, so the one worked out
        // from earlier text does not linger in the record.
        m_docDueDate.clear();
    }
    m_record.due_date = m_docDueDate;
    m_header->dueDateBox()->setText(m_docDueDate);
}

void Tmobile::showEmptyDocument()
{
    m_record = DocumentHeaderRecord();
    clearCustomer();
    m_docNumber.clear();
    m_docDate.clear();
    m_docDueDate.clear();
    ShowDocumentHeader();
}

void Tmobile::showChosenCustomer()
{
    // The term goes into its box before the due date is refreshed, because RefreshDueDate reads it
    // from there.
    m_header->termBox()->setEditText(m_session.party().term);
    RefreshDueDate();
    // For a new document the order reference is emptied when a customer is chosen; while a stored
    // one is edited, the reference stays.
    if (m_session.editMode() == EditMode::Add)
        m_orderRefBox->clear();
    ShowDocumentHeader();
}

void Tmobile::showLineCodeBoxes()
{
    m_linePanel->freeNameBox()->hide();
    m_linePanel->freeNameLabel()->hide();
    for (QLineEdit *n : {m_linePanel->productCodeBox(), m_linePanel->lotBox(), m_linePanel->purchasePriceBox(),
                         m_linePanel->remainingBox()})
        n->setEnabled(true);
}

// Copies the state in memory to the boxes and ends with the lines and totals. While a document is
// being entered, the salesperson and order reference are left alone, so choosing a customer midway
// does not wipe what was typed there.
void Tmobile::ShowDocumentHeader()
{
    m_bigTotal->setText(QStringLiteral("0.00"));
    m_header->codeBox()->setText(m_session.party().code);
    m_header->nameBox()->setText(m_session.party().name);
    m_gradeBox->setText(m_session.party().group);
    m_attentionBox->setText(m_session.party().attention);
    m_cardBox->setText(m_session.party().card);
    m_header->address1Box()->setText(m_session.party().address1);
    m_header->address2Box()->setText(m_session.party().address2);
    m_header->provinceBox()->setText(m_session.party().province);
    m_header->zipBox()->setText(m_session.party().zip);
    m_header->telBox()->setText(m_session.party().tel);
    m_header->faxBox()->setText(m_session.party().fax);
    m_remarkBox->setText(m_record.remark);
    // Must be set before the recalculation at the end: showDocumentLines takes the number from
    // this box and falls back on its argument only when the box is empty.
    m_header->numberBox()->setText(m_docNumber);
    m_header->dateBox()->setText(m_docDate);
    m_customerDiscountBox->setText(m_lineDiscount.toString(2));
    // A stored document shows the term saved with it. During entry the customer's own term is
    // used, and a customer without one leaves the box as it was.
    if (m_session.editMode() == EditMode::Normal)
        m_header->termBox()->setEditText(m_record.cust_cre);
    else if (!m_session.party().term.isEmpty())
        m_header->termBox()->setEditText(m_session.party().term);
    if (m_session.editMode() == EditMode::Normal)
        m_salespersonBox->setText(m_staffName);
    m_header->dueDateBox()->setText(m_docDueDate);
    if (m_session.editMode() == EditMode::Normal)
        m_orderRefBox->setText(m_record.ref_order);
    m_billDiscountBox->setText(m_typedBillDiscount.toString(2));
    m_depositBox->setText(m_deposit.toString(2));
    RecalculateDocumentTotals(m_docNumber);
}

void Tmobile::RecalculateDocumentTotals(const QString &number)
{
    showDocumentLines(number, std::nullopt);
}

// Totals come from the first source that applies: those handed in by the caller, an empty
// computation for a document just saved, or the database. Passing them in spares a read but makes
// the caller answerable for their matching the number. The number box takes precedence over the
// argument.
void Tmobile::showDocumentLines(const QString &number, const std::optional<DocumentTotals> &known,
                                std::optional<DocumentLineRows> lines)
{
    m_docNumber = m_header->numberBox()->text();
    if (m_docNumber.isEmpty())
        m_docNumber = number;
    showLines(std::move(lines));
    // A document the save just stored without lines totals no lines.
    const auto t =
        known ? known
        : justStored(m_docNumber)
            ? std::optional(DocumentTotals::compute(m_kind, m_typeVat, {}, m_typedBillDiscount, m_deposit))
            : DocumentTotalsStore::compute(db(), m_kind, m_docNumber, m_typeVat, m_typedBillDiscount, m_deposit);
    // If the totals cannot be computed, the earlier ones stay in m_totals and are shown again.
    if (t) {
        const Money keepDue = m_amountDue;
        m_totals = *t;
        // The computed amount due is taken only when the result says it set one. If 500.00 was due
        // before and amountDueSet is false, 500.00 stays.
        m_amountDue = t->amountDueSet ? t->amountDue : keepDue;
    }
    showTotals();
}

void Tmobile::showTotals()
{
    // The discount box is written along with the labels, so the user's text is replaced by the
    // computed discount with two decimals. The deposit box is not touched here, which matters in
    // Edit16Exit.
    m_labelNet->setText(m_totals.net.toDisplay());
    m_billDiscountBox->setText(m_totals.billDiscount.toString(2));
    m_labelVat->setText(m_totals.vat.toDisplay());
    m_labelDue->setText(m_amountDue.toDisplay());
    m_bigTotal->setText(m_labelDue->text());
    setDocumentTotals(m_totals.net, m_totals.vat, m_totals.billDiscount, m_totals.afterDiscount, m_totals.grand);
}

void Tmobile::ReloadDocumentLines()
{
    showLines(std::nullopt);
}

// Rows given by the caller are shown as they are; without them the lines of the number in the box
// are read. An empty optional after the read means failure and clears the grid, whereas a document
// without lines still gives rows, just none of them.
void Tmobile::showLines(std::optional<DocumentLineRows> lines)
{
    // The grid of a document the save just stored without lines already shows none, in the columns
    // of the lines statement: reading them would give the same.
    const bool noneToRead = !lines && justStored(m_header->numberBox()->text()) && m_linesModel->rowCount() == 0 &&
                            m_linesModel->columnCount() == 9;
    if (!lines && !noneToRead)
        lines = LineSave::lineRows(db(), m_kind, m_header->numberBox()->text());
    if (lines)
        m_linesModel->setRows(std::move(*lines));
    else if (!noneToRead)
        m_linesModel->clear(); // the lines could not be read
    const bool en = UiIsEnglish();
    const QStringList th = {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"),  QStringLiteral("Lot/S/N"),
                            QStringLiteral("จำนวน"),   QStringLiteral("หน่วย"),    QStringLiteral("ราคา/หน่วย"),
                            QStringLiteral("ส่วนลด %"), QStringLiteral("จำนวนเงิน")};
    const QStringList eng = {QStringLiteral("Product No"),   QStringLiteral("Product Name"),
                             QStringLiteral("Lot No - S/N"), QStringLiteral("Qty"),
                             QStringLiteral("Unit"),         QStringLiteral("Unit Price"),
                             QStringLiteral("Disc %"),       QStringLiteral("Amount")};
    // The captions are set on each call because the rows may just have been replaced or cleared,
    // and the language decides which list applies.
    for (int i = 0; i < 8; ++i)
        m_linesModel->setHeaderData(i, Qt::Horizontal, en ? eng[i] : th[i]);
    // Column 8 holds the line's id, which DataSource4DataChange uses to read the full line. It is
    // hidden but must stay in the model, after the eight captioned columns 0 to 7.
    m_linesGrid->setColumnHidden(8, true);
    enableDocumentActions();
}

// m_justStored is filled by the save and emptied as soon as its reload is done, so this is true
// only during that reload. An empty number does not match, even if the stored one were empty.
bool Tmobile::justStored(const QString &number) const
{
    return m_justStored && !number.isEmpty() && number == m_justStored->inv_no;
}

// m_line is emptied first, so with no current row, with m_skipLineRead set or after a failed read
// it holds a blank line and not the one selected before.
void Tmobile::DataSource4DataChange()
{
    m_line = DocumentLine();
    const int row = m_linesGrid->currentIndex().row();
    if (row < 0 || row >= m_linesModel->rowCount() || m_skipLineRead)
        return;
    const qint64 id = m_linesModel->index(row, 8).data().toLongLong();
    if (auto line = SaleFormReads::lineById(db(), m_kind, id))
        m_line = std::move(*line);
}

// Loads the list's current document into the form, in Normal mode only. During entry it returns
// early, so a move in the list cannot overwrite what the user is typing.
void Tmobile::Data_MasterDataChange()
{
    m_bigTotal->setText(QStringLiteral("0.00"));
    if (m_session.editMode() != EditMode::Normal) {
        if (m_session.editMode() == EditMode::Add)
            m_record.inv_no = m_docTempNumber;
        return;
    }
    const QString number = m_list.current();
    // The box is set before the drawing below, because lines and totals are looked up by the
    // number it shows.
    m_header->numberBox()->setText(number);
    const QString keepOffice = m_record.of_no;
    const auto rec = justStored(number) ? m_justStored : DocumentHeaderStore::load(db(), m_kind, number);
    // A header that cannot be loaded leaves an empty record, which then gets the number alone; the
    // values of the document shown before do not carry over.
    m_record = rec ? *rec : DocumentHeaderRecord();
    if (!rec)
        m_record.inv_no = number;
    m_docNumber = number;
    m_docDate = m_record.inv_date;
    m_docTime = m_record.inv_time;
    m_docDueDate = m_record.due_date;
    m_docVatRate = m_record.tax_rate;
    m_lineDiscount = m_record.cust_disc;
    m_deposit = m_record.earn;
    // These two fields are inputs to the totals computation, so they have to be in place before
    // ShowDocumentHeader runs it.
    m_typedBillDiscount = m_record.discount;
    m_staffNo = m_record.sale_no;
    m_staffName = m_record.sale_name;
    Q_UNUSED(keepOffice);
    // The previous customer is cleared before the lookup; if the document names no customer, or
    // one that is no longer found, the boxes are blank and do not show someone else's details.
    clearCustomer();
    if (!m_record.cust_no.isEmpty())
        lookupCustomer(QStringLiteral("cust_no"), m_record.cust_no);
    // The lookup brought the customer's present term and discount. Those stored with the document
    // replace them in the party, and since the save sends party().discount, editing an old
    // document does not pass on a discount changed later in the customer's record.
    if (!m_session.party().code.isEmpty()) {
        m_session.party().term = m_record.cust_cre;
        m_session.party().discount = m_record.cust_disc;
    }
    CurrentCustomerNo = m_session.party().code;
    ShowDocumentHeader();
    // ShowDocumentHeader has just put the amount due here; the stored sum of the document replaces
    // it, so this line has to come after that call.
    m_bigTotal->setText(m_record.sum_total.toDisplay());
    const bool vat = docKindInfo(m_kind).vat && docKindOf(m_kind) != DocKind::CreditNote;
    m_labelVat->setVisible(vat);
    m_labelVatCaption->setVisible(vat);
    m_labelVatBaht->setVisible(vat);
    CurrentDocumentNo = m_record.inv_no;
}

void Tmobile::setLinesEditable(bool on)
{
    // In a VAT kind the bill discount stays read-only even during entry, while the deposit depends
    // on the argument alone. Read-only boxes are also skipped by typedAmount and by the number
    // check of the save.
    m_billDiscountBox->setReadOnly(!on || docKindInfo(m_kind).vat);
    m_depositBox->setReadOnly(!on);
}

// Starts a document that exists in memory only, under a temporary number; nothing is written here.
// The number box gets that number before the recalculation, so the lines and totals belong to it
// and not to the document shown before.
void Tmobile::NewDocument()
{
    m_session.setEditMode(EditMode::Add);
    m_session.party().discount = Money();
    m_staffName.clear();
    m_staffNo.clear();
    UnlockHeaderFields();
    SetToolbarState(1);
    for (QLineEdit *n :
         {m_header->numberBox(), m_header->dateBox(), m_orderRefBox, m_header->dueDateBox(), m_remarkBox,
          m_header->codeBox(), m_header->nameBox(), m_gradeBox, m_attentionBox, m_cardBox, m_header->address1Box(),
          m_header->address2Box(), m_header->provinceBox(), m_header->zipBox(), m_header->telBox(), m_header->faxBox()})
        n->clear();
    clearCustomer();
    m_customerDiscountBox->setText(QStringLiteral("0"));
    m_billDiscountBox->setText(QStringLiteral("0"));
    m_depositBox->setText(QStringLiteral("0"));
    m_header->termBox()->setEditText(QString());
    m_salespersonBox->setText(LoginStaffName);
    m_docTempNumber = DocumentNumbering::tempNumber();
    // A fresh record drops what was left of the document on screen. The tax rate, number and kind
    // are filled in further down, after this line, or they would be lost.
    m_record = DocumentHeaderRecord();
    m_totals = DocumentTotals();
    m_amountDue = Money();
    m_deposit = Money();
    m_typedBillDiscount = Money();
    m_lineDiscount = Money();
    m_docDate = FormatThaiDate(Clock::today());
    m_header->numberBox()->setText(m_docTempNumber);
    m_header->dateBox()->setText(m_docDate);
    RecalculateDocumentTotals(m_docTempNumber);
    // Kinds without VAT get a zero rate; the others take the rate in force now, while
    // Data_MasterDataChange takes the rate stored with the document.
    m_docVatRate = docKindInfo(m_kind).vat ? Money::fromString(VatRateText) : Money();
    m_record.tax_rate = m_docVatRate;
    // Emptied after the recalculation, which writes these same labels. Done earlier, a new
    // document would open showing zeros and not blanks.
    m_labelNet->clear();
    m_labelVat->clear();
    m_labelDue->clear();
    m_bigTotal->clear();
    setLinesEditable(true);
    m_docNumber = m_docTempNumber;
    m_record.inv_no = m_docTempNumber;
    m_record.inv_type = QString::number(m_kind);
    m_header->codeBox()->setFocus();
}

void Tmobile::SpeedButton1Click()
{
    NewDocument();
    if (SkinRent == QLatin1String("1") && !m_quotationTransfer) {
        // Other windows run while a register is open, and this form can be closed and deleted
        // meanwhile. After each register the guard is checked before a member is used again.
        QPointer<Tmobile> self(this);
        CustomerRegisterMode = QStringLiteral("1");
        openRegister(QStringLiteral("TRef_Cust_Sql"));
        if (!self)
            return;
        StaffRegisterMode = QStringLiteral("2");
        openRegister(QStringLiteral("TRef_Sale_Sql"));
        if (!self)
            return;
        // The registers have taken the focus, so it is put back where NewDocument had left it.
        m_header->codeBox()->setFocus();
    }
}

// Edits the document already on screen: m_record keeps the header loaded for it and is the base
// the save starts from. With no current row there is nothing to edit and the click does nothing.
void Tmobile::SpeedButton4Click()
{
    if (!m_list.hasRow())
        return;
    SetToolbarState(1);
    m_session.setEditMode(EditMode::Edit);
    UnlockHeaderFields();
    setLinesEditable(true);
    m_salespersonBox->setFocus();
}

// Gives up an entry without asking. The form then goes to the last document of the list, not back
// to the one that was being edited.
void Tmobile::SpeedButton6Click()
{
    m_quotationTransfer = false;
    m_transferQuotation.reset();
    // Has to come before Data_MasterDataChange, which would otherwise return early and leave the
    // abandoned entry in the boxes.
    m_session.setEditMode(EditMode::Normal);
    LockHeaderFields();
    showMainPage();
    m_customerFindButton->setEnabled(false);
    m_staffFindButton->setEnabled(false);
    for (QPushButton *n : {m_lineAddButton, m_lineDeleteButton, m_lineEditButton, m_productSetButton})
        n->show();
    setLinesEditable(false);
    SetToolbarState(4);
    if (m_list.last()) {
        Data_MasterDataChange();
    } else {
        showEmptyDocument();
    }
    m_editButton->setEnabled(m_list.hasRow());
}

void Tmobile::SpeedButton2Click()
{
    close();
}

// Reads the list again while keeping its position where possible, so documents added elsewhere can
// be reached.
void Tmobile::Button22Click()
{
    OpenDocumentList();
    if (m_list.hasRow())
        Data_MasterDataChange();
}

void Tmobile::Panel5Click()
{
    close();
}

void Tmobile::ComboBox3Enter()
{
    // While browsing, the box passes the focus on to the order reference; it is marked yellow only
    // when it can be filled in.
    if (m_session.editMode() == EditMode::Normal) {
        m_orderRefBox->setFocus();
        return;
    }
    QPalette p = m_salespersonBox->palette();
    p.setColor(QPalette::Base, Qt::yellow);
    m_salespersonBox->setPalette(p);
}

void Tmobile::ComboBox3Exit()
{
    // An empty palette gives the box its inherited colours back, which removes the yellow set on
    // entry.
    m_salespersonBox->setPalette(QPalette());
    resolveSalespersonEntry();
}

void Tmobile::resolveSalespersonEntry()
{
    if (m_session.editMode() == EditMode::Normal)
        return;
    // The box holds the name; a staff code typed into it is turned into that person's name.
    const QString typed = m_salespersonBox->text().trimmed();
    if (typed.isEmpty())
        return;
    // Text that matches nobody is left as typed; here it is neither refused nor cleared. A name
    // that is already right is not written again.
    if (const auto name = SaleFormReads::staffNameForEntry(db(), typed); name && *name != typed)
        m_salespersonBox->setText(*name);
}

// Collects the boxes into one input, checks it, saves, and on success reloads the form from the
// result. On a refusal or failure it returns with the edit mode unchanged, so the typed values
// stay on screen and can be corrected.
void Tmobile::Button88Click()
{
    // A save reached without leaving these boxes still refuses text that is no number rather
    // than storing 0 for it.
    for (QLineEdit *box : {m_billDiscountBox, m_depositBox})
        if (!box->isReadOnly() && !Money::parse(box->text())) {
            // Warns, resets the box to 0.00 and puts the cursor in it. The save stops here, so the
            // user sees the zero before it could be stored.
            typedAmount(box);
            return;
        }
    HeaderSaveInput in;
    in.kind = m_kind;
    in.mode = m_session.editMode();
    in.record = m_record;
    in.shownNumber = m_header->numberBox()->text();
    in.dateText = m_header->dateBox()->text();
    in.termText = m_header->termBox()->currentText();
    resolveSalespersonEntry(); // saved by its shortcut, the box may not have been left
    in.salesName = m_salespersonBox->text();
    in.customerNo = m_session.party().code;
    in.customerName = m_session.party().name;
    in.customerCard = m_session.party().card;
    in.customerDiscount = m_session.party().discount;
    in.orderRef = m_orderRefBox->text();
    in.remark = m_remarkBox->text();
    in.deposit = Money::fromString(m_depositBox->text());
    in.billDiscount = Money::fromString(m_billDiscountBox->text());
    in.typeVat = m_typeVat;
    in.officeCode = OfficeCode;
    in.vatRateText = VatRateText;

    Prompt &p = Prompt::current();
    // A quotation being copied saves header, number and lines in one transaction.
    const bool transferring = m_quotationTransfer && m_transferQuotation && m_session.editMode() == EditMode::Add;
    bool focusTerm = false;
    QString staffNo;
    // A new sale's salesperson is looked up by the save, in the statement that takes its number; a
    // copied quotation's before its lines are read, and an edited document's as ever.
    const bool staffBySave = !transferring && in.mode == EditMode::Add;
    const QStringList refusals =
        staffBySave ? HeaderSave::check(in, &focusTerm) : HeaderSave::validate(db(), in, &focusTerm, &staffNo);
    if (!refusals.isEmpty()) {
        // A bad date or an empty term, when it is the first refusal, leaves the page as it is;
        // another first refusal brings the main page forward before the warnings.
        if (refusals.first() != SalesMsg::badDate() && refusals.first() != SalesMsg::emptyTerm())
            showMainPage();
        for (const QString &m : refusals)
            p.warn(m);
        if (transferring)
            p.warn(QuotationTransfer::notDoneMessage());
        if (focusTerm)
            m_header->termBox()->setFocus();
        return;
    }
    showMainPage();
    if (!staffBySave)
        in.staffNo = staffNo;
    HeaderSave::Result r;
    // The series is read once, under its lock inside the save; a series without a number of its
    // head comes back for the first counter, asked once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        r = transferring ? QuotationTransfer::save(db(), in, *m_transferQuotation, m_branch)
                         : HeaderSave::save(db(), in);
        if (attempt == 0 && staffBySave && r.status == HeaderSave::Status::Refused) {
            // The salesperson the save could not find: refused as by the checks above.
            for (const QString &m : r.messages)
                p.warn(m);
            return;
        }
        if (in.mode == EditMode::Add && r.seriesUnreadable) {
            m_session.setNextNumber(m_session.nextNumber(), false);
            if (!SalesMsg::numberingFailed().isEmpty())
                p.warn(SalesMsg::numberingFailed());
            p.warn(SalesMsg::numberUnusable());
            return;
        }
        // Leaves the loop unless a first counter is still needed. In a new series the first pass
        // comes back with NeedsFirstNumber and the user is asked; the second pass has firstCounter
        // set, so it ends here whatever its outcome and the question does not repeat.
        if (r.status != HeaderSave::Status::NeedsFirstNumber || in.firstCounter)
            break;
        const auto answer =
            p.askText(SalesMsg::firstNumberText(), QStringLiteral("000001"), false, SalesMsg::firstNumberTitle());
        // Closing the question without an answer counts as 000001.
        in.firstCounter = answer.value_or(QStringLiteral("000001"));
        for (const QString &m : HeaderSave::checkFirstNumber(*in.firstCounter))
            p.warn(m);
    }
    if (in.mode == EditMode::Add) {
        m_session.setNextNumber(r.nextNumber, r.numberValid);
    }
    for (const QString &m : r.messages)
        p.warn(m);
    // The edit mode and the boxes are left as they are after a failed save, so a second try starts
    // from the same entry.
    if (r.status != HeaderSave::Status::Ok) {
        m_bigTotal->setText(m_labelDue->text());
        return;
    }
    m_record = r.saved;
    // The flag can go already: `transferring` was worked out before the save and still tells the
    // lines below what kind of save this was.
    m_quotationTransfer = false;
    // Must come before the toolbar state and the reload, since showsSavedDocument and
    // Data_MasterDataChange both depend on Normal mode.
    m_session.setEditMode(EditMode::Normal);
    SetToolbarState(5);
    m_customerFindButton->setEnabled(false);
    m_staffFindButton->setEnabled(false);
    for (QPushButton *n : {m_lineAddButton, m_lineDeleteButton, m_lineEditButton, m_productSetButton})
        n->show();
    LockHeaderFields();
    setLinesEditable(false);
    // The header as stored, handed back by the save, stands in for reading the new document again:
    // its place in the list, its header, and (none yet) its lines and totals.
    if (!transferring)
        m_justStored = r.stored;
    // The list is rebuilt to take in the new number and placed on it, which is what
    // Data_MasterDataChange reads next.
    OpenDocumentList(r.saved.inv_no);
    CurrentDocumentNo = r.saved.inv_no;
    Data_MasterDataChange();
    // Dropped right after the reload. Lines may be added to the document from now on, and a copy
    // kept longer would make it look empty.
    m_justStored.reset();
    // The reload left the stored sum in the large figure; after a save it shows the amount due.
    m_bigTotal->setText(m_labelDue->text());
    if (transferring)
        finishQuotationTransfer(r.saved.inv_no);
}

// Deletes a document that has no lines. The first question can stop the deletion; the answer to
// the second is not acted on here but passed to DocumentDelete::remove, whose status decides what
// follows.
void Tmobile::SpeedButton3Click()
{
    if (!m_list.hasRow())
        return;
    Prompt &p = Prompt::current();
    if (!p.askYesNo(SalesMsg::deleteAsk()))
        return;
    const QString number = m_header->numberBox()->text();
    if (DocumentDelete::lineCount(db(), m_kind, number) > 0) {
        p.warn(SalesMsg::deleteHasLines());
        SetToolbarState(4);
        return;
    }
    const bool confirm = p.askYesNo(SalesMsg::deleteConfirm());
    QString err;
    const DocumentDelete::Status s = DocumentDelete::remove(db(), m_kind, number, confirm, &err);
    // The lines were counted above, but remove can still report some, for instance if another user
    // added one while the questions were open.
    if (s == DocumentDelete::Status::HasLines)
        p.warn(SalesMsg::deleteHasLines());
    else if (s == DocumentDelete::Status::ResetFailed || s == DocumentDelete::Status::Failed)
        p.warn(SalesMsg::resetFailed());
    if (s == DocumentDelete::Status::Deleted) {
        OpenDocumentList();
        // The deleted number can no longer be found in the rebuilt list, so the form moves to the
        // last document, or to an empty header if none is left.
        if (m_list.last()) {
            Data_MasterDataChange();
        } else {
            m_list.clear();
            showEmptyDocument();
        }
    }
    SetToolbarState(4);
    m_editButton->setEnabled(m_list.hasRow());
}

// Enter in the customer code box has three outcomes: a blank box opens the customer page, an
// unknown code is warned about and cleared with the focus kept, and a known one fills the header
// and moves on to the salesperson.
void Tmobile::Edit2KeyPress()
{
    if (m_session.editMode() == EditMode::Normal)
        return;
    auto *box = m_header->codeBox();
    const QString code = box->text().trimmed();
    if (code.isEmpty()) {
        m_toolbar->hide();
        m_pages->setCurrentWidget(m_custPage);
        m_custPage->choices()->button(1)->setChecked(true);
        m_custPage->model()->setQuery(SaleFormReads::customersByName(db()));
        m_custPage->textBox()->setFocus();
        return;
    }
    if (!lookupCustomer(QStringLiteral("cust_no"), code)) {
        Prompt::current().warn(SalesMsg::customerNotFound());
        box->clear();
        box->setFocus();
        return;
    }
    showChosenCustomer();
    m_salespersonBox->setFocus();
}

// Finds the customer by telephone number. An empty box does nothing and keeps the focus; otherwise
// the cursor moves to the fax box whether or not a customer was found.
void Tmobile::Edit13KeyPress()
{
    if (m_session.editMode() == EditMode::Normal)
        return;
    auto *box = m_header->telBox();
    const QString tel = box->text().trimmed();
    if (tel.isEmpty())
        return;
    if (!lookupCustomer(QStringLiteral("cust_tel"), tel)) {
        Prompt::current().warn(SalesMsg::telNotFound());
        box->clear();
    } else {
        showChosenCustomer();
    }
    m_header->faxBox()->setFocus();
}

void Tmobile::ComboBox1Click()
{
    if (m_session.editMode() == EditMode::Normal)
        return;
    resolveSalespersonEntry();
    m_staffName = m_salespersonBox->text();
    // A name that matches no staff member gives an empty staff number, so the number of an earlier
    // choice does not stay with the new name.
    m_staffNo = HeaderSave::StaffNoByName(db(), m_staffName).value_or(QString());
    RefreshDueDate();
    m_header->dueDateBox()->setFocus();
}

void Tmobile::DBEdit1Exit()
{
    if (m_session.editMode() == EditMode::Normal)
        return;
    m_record.inv_date = m_header->dateBox()->text();
    RefreshDueDate();
}

// An empty result means either a read-only box, which is passed over in silence, or text that is
// no number: "abc" brings a warning, 0.00 in the box and the focus back on it. Callers stop in
// both cases. Negative amounts are returned as they are, and the callers turn them into zero.
std::optional<Money> Tmobile::typedAmount(QLineEdit *box)
{
    if (box->isReadOnly())
        return std::nullopt;
    const auto v = Money::parse(box->text());
    if (!v) {
        Prompt::current().warn(SalesMsg::dataError());
        box->setText(QStringLiteral("0.00"));
        box->setFocus();
    }
    return v;
}

void Tmobile::Edit8Exit()
{
    const auto v = typedAmount(m_billDiscountBox);
    if (!v)
        return;
    // A negative discount counts as zero: -5 is stored as 0. The box needs no correction here,
    // because showTotals rewrites it during the recalculation.
    m_typedBillDiscount = v->isNegative() ? Money() : *v;
    RecalculateDocumentTotals(m_header->numberBox()->text());
}

void Tmobile::Edit16Exit()
{
    auto *box = m_depositBox;
    const auto v = typedAmount(box);
    if (!v)
        return;
    m_deposit = v->isNegative() ? Money() : *v;
    // The recalculation does not write the deposit box, so a negative entry has to be replaced by
    // hand or it would stay visible beside a deposit of zero.
    if (v->isNegative())
        box->setText(QStringLiteral("0.00"));
    RecalculateDocumentTotals(m_header->numberBox()->text());
}

// Makes Enter move through the boxes in the order of work and runs a box's own step on the way.
// Focus events are acted on but still passed to the box; handled Enter keys are consumed.
bool Tmobile::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched == m_linePanel->productCodeBox())
        MaskEdit1Enter();
    if (watched == m_salespersonBox && event->type() == QEvent::FocusIn)
        ComboBox3Enter();
    if (watched == m_salespersonBox && event->type() == QEvent::FocusOut)
        ComboBox3Exit();
    if (watched == m_closeStrip && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Panel5Click();
        // The form has just been closed, so the click ends here and is not passed on.
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Key_Return is the main Enter key and Key_Enter the one on the number pad; both must be
        // tested.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (watched == m_linePanel->secondBox() || watched == m_linePanel->freeNameBox())
                m_linePanel->quantityBox()->setFocus();
            else if (watched == m_linePanel->unitBox())
                m_linePanel->unitPriceBox()->setFocus();
            else if (watched == m_linePanel->unitPriceBox())
                m_linePanel->discountBox()->setFocus();
            else if (watched == m_header->codeBox())
                Edit2KeyPress();
            else if (watched == m_header->telBox() || watched == m_attentionBox)
                Edit13KeyPress();
            else if (watched == m_header->termBox()) {
                ComboBox1Click();
                return true;
            } else if (watched == m_custPage->textBox())
                Edit26KeyPress();
            else if (watched == m_searchPage->textBox())
                m_searchPage->showFoundButton()->setFocus();
            else if (watched == m_linePanel->productCodeBox())
                MaskEdit1KeyPress();
            else if (watched == m_linePanel->lotBox()) {
                // The product is located from the lot before the cursor goes on to the quantity.
                LocateProductForLine();
                m_linePanel->quantityBox()->setFocus();
            } else if (watched == m_linePanel->quantityBox()) {
                // Runs before the next box is chosen. With m_lineStockFlag at "1" the unit box is
                // skipped and the cursor goes to the price.
                Edit5Exit();
                (m_lineStockFlag == QLatin1String("1") ? m_linePanel->unitPriceBox() : m_linePanel->unitBox())
                    ->setFocus();
            } else if (watched == m_linePanel->discountBox())
                m_linePanel->okButton()->setFocus();
            else if (watched == m_header->nameBox() || watched == m_gradeBox)
                m_header->address1Box()->setFocus();
            else if (watched == m_header->address1Box())
                m_header->address2Box()->setFocus();
            else if (watched == m_header->address2Box())
                m_header->provinceBox()->setFocus();
            else if (watched == m_header->provinceBox())
                m_header->zipBox()->setFocus();
            else if (watched == m_header->zipBox())
                m_header->telBox()->setFocus();
            else if (watched == m_header->numberBox())
                m_header->dateBox()->setFocus();
            else if (watched == m_header->dateBox()) {
                // The date is taken over and the due date worked out again before the term box
                // gets the focus, so the term is chosen against the new date.
                DBEdit1Exit();
                m_header->termBox()->setFocus();
            } else if (watched == m_header->dueDateBox())
                m_salespersonBox->setFocus();
            else if (watched == m_salespersonBox)
                m_orderRefBox->setFocus();
            else if ((watched == m_depositBox || watched == m_customerDiscountBox) &&
                     m_session.editMode() != EditMode::Normal)
                m_saveButton->setFocus();
            else if (watched == m_billDiscountBox && m_session.editMode() != EditMode::Normal)
                m_saveButton->setFocus();
            else
                return QWidget::eventFilter(watched, event);
            // Reached when one of the branches above handled the key. In other boxes, and in the
            // amount boxes while browsing, Enter keeps its usual effect through the base class.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
