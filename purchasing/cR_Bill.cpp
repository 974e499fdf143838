/*
 * Runs the window that lists the supplier bills of a due month, shows the goods receipts of the
 * current bill, saves a money status for them and previews the bill report. Processing loads the
 * bills, which makes the first one current, which in turn loads its receipts and sets the status
 * buttons. The selection handlers of both tables do the same steps when the user moves the cursor,
 * and m_attached silences them while code fills or moves the tables. Edit mode has no flag of its
 * own: it lasts as long as the Save button is enabled. The database connection is opened during
 * construction and closed with the window.
 */
#include "purchasing/cR_Bill.h"

#include "core/clock.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/cMAIN.h"
#include "coreui/formregistry.h"
#include "coreui/widgetfactory.h"
#include "purchasing/cPbill1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

// ---- TR_Bill ----

namespace
{
// Builds a titled box of radio buttons and returns the button group through the last parameter.
// Each button's id is its position in items, and these ids serve as the status numbers, so the
// order of the texts must not change. The group is a child of the box and is deleted with it.
QGroupBox *radioGroup(QWidget *parent, const QString &title, const QStringList &items, int columns,
                      QButtonGroup **group)
{
    auto *box = new QGroupBox(title, parent);
    auto *layout = new QGridLayout(box);
    *group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items[i], box);
        (*group)->addButton(b, i);
        // Fills row by row: with 3 columns item 2 lands in row 0, column 2; with 1 column it lands
        // in row 2, column 0.
        layout->addWidget(b, i / columns, i % columns);
    }
    return box;
}
} // namespace

TR_Bill::TR_Bill(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const bool en = UiIsEnglish();
    setWindowTitle(en ? QStringLiteral("Planning Bill") : QStringLiteral("  การรับวางบิล / จ่ายเงิน"));

    auto *monthLabel = new QLabel(en ? QStringLiteral("Month") : QStringLiteral("ครบชำระเดือน"), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // Two-digit texts, "01" to "12", the same form that FormCreate cuts out of today's date.
    for (int m = 1; m <= 12; ++m)
        ComboBox1->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    auto *yearLabel = new QLabel(en ? QStringLiteral("Year") : QStringLiteral("พ.ศ."), this);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Must be editable: setCurrentText can then show a year that is not in the list, and the user
    // can type one.
    ComboBox2->setEditable(true);
    for (int y = 2539; y <= 2555; ++y)
        ComboBox2->addItem(QString::number(y));
    SpeedButton2 = Widgets::button(this, QStringLiteral("SpeedButton2"),
                                   en ? QStringLiteral("&Process") : QStringLiteral("ประมวลผล"));
    BitBtn4 =
        Widgets::button(this, QStringLiteral("BitBtn4"), en ? QStringLiteral("&Report") : QStringLiteral("รายงาน"));
    SpeedButton1 =
        Widgets::button(this, QStringLiteral("SpeedButton1"), en ? QStringLiteral("E&xit") : QStringLiteral("เลิก"));
    Image3 = Widgets::label(this, QStringLiteral("Image3"), QStringLiteral("?"));
    Image3->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal, so eventFilter watches for the mouse release instead.
    Image3->installEventFilter(this);

    const QStringList statusItems =
        en ? QStringList{QStringLiteral("No Receive "), QStringLiteral("Received"), QStringLiteral("Wait")}
           : QStringList{QStringLiteral("ยังไม่ดำเนินการ"), QStringLiteral("ได้รับเงินแล้ว"), QStringLiteral("รอเรียกเก็บ")};
    RadioGroup2 = radioGroup(this, en ? QStringLiteral(" Status ") : QStringLiteral(" กรองข้อมูลเฉพาะที่ "), statusItems, 3,
                             &m_filter);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    const QStringList moneyItems =
        en ? statusItems
           : QStringList{QStringLiteral("&0 : ยังไม่ดำเนินการ"), QStringLiteral("&1 : ได้รับเงินแล้ว"),
                         QStringLiteral("&2 : รอเรียกเก็บ")};
    RadioGroup3 =
        radioGroup(this, en ? QStringLiteral(" Status ") : QStringLiteral(" สถานะเงิน "), moneyItems, 1, &m_status);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));

    DBGrid2 = new QTableView(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    m_billModel = new QStandardItemModel(0, 3, this);
    m_billModel->setHorizontalHeaderLabels(
        en ? QStringList{QStringLiteral("The bill No"), QStringLiteral("Supply Name"), QStringLiteral("Total")}
           : QStringList{QStringLiteral("เลขที่ใบรับวางบิล"), QStringLiteral("ชื่อผู้ขาย"), QStringLiteral("รวมเงิน")});
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    m_receiptModel = new QStandardItemModel(0, 5, this);
    m_receiptModel->setHorizontalHeaderLabels(
        en ? QStringList{QStringLiteral("Invoice No"), QStringLiteral("Date"), QStringLiteral("Due Date"),
                         QStringLiteral("Total"), QStringLiteral("Status")}
           : QStringList{QStringLiteral("เลขที่บิล"), QStringLiteral("วันที่บิล"), QStringLiteral("วันครบชำระ"),
                         QStringLiteral("รวม"), QStringLiteral("สถานะ")});
    for (QTableView *v : {DBGrid2, DBGrid1}) {
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->verticalHeader()->hide();
    }
    // The models must be set before the connections further down, because setModel gives a view a
    // new selection model. Setting another model later would leave those handlers connected to the
    // old one.
    DBGrid2->setModel(m_billModel);
    DBGrid1->setModel(m_receiptModel);
    // Room for a few rows of each list; the window grows from there with its frame.
    DBGrid2->setMinimumHeight(120);
    DBGrid1->setMinimumHeight(120);
    DBGrid1->setMinimumWidth(540);
    auto *grandCaption = new QLabel(en ? QStringLiteral("Sum Total") : QStringLiteral("ยอดรวมทั้งหมด"), this);
    m_grandLabel = new QLabel(QStringLiteral("0.00"), this);
    BitBtn1 = Widgets::button(this, QStringLiteral("BitBtn1"), en ? QStringLiteral("&Edit") : QStringLiteral("แก้ไข"));
    BitBtn3 =
        Widgets::button(this, QStringLiteral("BitBtn3"), en ? QStringLiteral("&Cancel") : QStringLiteral("ยกเลิก"));
    BitBtn2 = Widgets::button(this, QStringLiteral("BitBtn2"), en ? QStringLiteral("&Save") : QStringLiteral("บันทึก"));

    auto *top = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{monthLabel, ComboBox1, yearLabel, ComboBox2, SpeedButton2,
                                                       BitBtn4, SpeedButton1, Image3})
        top->addWidget(w);
    auto *billBox = new QGroupBox(en ? QStringLiteral("Master") : QStringLiteral("รายละเอียดการรับวางบิล"), this);
    (new QVBoxLayout(billBox))->addWidget(DBGrid2);
    auto *grand = new QHBoxLayout;
    grand->addStretch();
    grand->addWidget(grandCaption);
    grand->addWidget(m_grandLabel);
    auto *receiptBox = new QGroupBox(en ? QStringLiteral("Detail") : QStringLiteral("รายละเอียดใบส่งของ"), this);
    (new QVBoxLayout(receiptBox))->addWidget(DBGrid1);
    auto *side = new QVBoxLayout;
    side->addWidget(RadioGroup3);
    side->addWidget(BitBtn1);
    side->addWidget(BitBtn3);
    side->addWidget(BitBtn2);
    side->addStretch();
    auto *lower = new QHBoxLayout;
    lower->addWidget(receiptBox, 1);
    lower->addLayout(side);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(RadioGroup2);
    layout->addWidget(billBox, 1);
    layout->addLayout(grand);
    layout->addLayout(lower, 1);

    connect(SpeedButton2, &QPushButton::clicked, this, &TR_Bill::SpeedButton2Click);
    // activated is sent only for a choice by the user, so the month set in FormCreate starts no
    // loading.
    connect(ComboBox1, &QComboBox::activated, this, &TR_Bill::ComboBox1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TR_Bill::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TR_Bill::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TR_Bill::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TR_Bill::BitBtn4Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TR_Bill::SpeedButton1Click);
    // The current bill follows the cursor of the bill table; an invalid index, as when the table
    // is emptied, stands for no bill (-1).
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &cur) {
        if (m_attached)
            setCurrentBill(cur.isValid() ? cur.row() : -1);
    });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_attached)
            DataSource2DataChange();
    });
    // Comes last because it sets the texts and states of widgets created above.
    FormCreate();
}

TR_Bill::~TR_Bill() = default;

void TR_Bill::FormCreate()
{
    m_processed = false;
    // A failed connection is reported, but the window still opens.
    if (!m_conn.open(DatabaseKind, ConnectionString))
        Prompt::current().warn(m_conn.errorText());
    // The month is read from positions 3-4 and the year from 6-9 of the date text: "05/12/2555"
    // gives "12" and "2555".
    const QString today = FormatThaiDate(Clock::today());
    ComboBox1->setCurrentText(today.mid(3, 2));
    ComboBox2->setCurrentText(today.mid(6, 4));
    // Nothing is loaded yet, so there is nothing to edit, save or report. LoadSupplierBillGroups
    // enables the report, and a bill with receipts enables Edit.
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    BitBtn4->setEnabled(false);
    RadioGroup3->setEnabled(false);
    m_grandLabel->setText(QStringLiteral("0.00"));
}

int TR_Bill::filterStatus() const
{
    return m_filter->checkedId(); // -1 while no item is chosen
}

int TR_Bill::chosenStatus() const
{
    // With no button checked the id is -1, which becomes 0, so a save always has a real status
    // number.
    return qMax(0, m_status->checkedId());
}

void TR_Bill::SpeedButton2Click()
{
    // From now on a change of month reloads the bills by itself, see ComboBox1Click.
    m_processed = true;
    LoadSupplierBillGroups();
}

// Loads the bills for the month and year in the boxes, then shows the first bill, its receipts and
// the grand total.
void TR_Bill::LoadSupplierBillGroups()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Removing and adding rows can move the table's cursor, and its handler would load receipts in
    // the middle of the refill. The first bill is chosen explicitly below instead.
    m_attached = false;
    // Kept in a member because BitBtn4Click needs it for the heading when there is no bill.
    m_yearMonth = SupplierBills::dueYearMonth(ComboBox2->currentText(), ComboBox1->currentText());
    QString error;
    const bool ok = SupplierBills::loadBills(m_conn.db(), m_yearMonth, SupplierBills::seriesDigit(HaveVat),
                                             filterStatus(), m_bills, m_supplierBillGrandTotal, &error);
    fillBills();
    m_attached = true;
    // Every override cursor needs its own restore, and it is done before the messages so that they
    // do not appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    // An error is checked first, so an empty list after a failed load is not reported as "no
    // data".
    if (!ok)
        Prompt::current().warn(error);
    else if (m_bills.isEmpty())
        Prompt::current().inform(tr2(QStringLiteral("ไม่พบข้อมูลการรับวางบิลนี้.."), QStringLiteral("No Data Found..")));
    // With no bills, -1 clears the receipts left from the previous processing.
    setCurrentBill(m_bills.isEmpty() ? -1 : 0);
    m_grandLabel->setText(m_supplierBillGrandTotal.toDisplay());
    BitBtn4->setEnabled(true);
}

// Rows go in in the order of m_bills, so a row number of the table is also an index into m_bills;
// setCurrentBill and DataSource1DataChange depend on this. removeRows keeps the headings.
void TR_Bill::fillBills()
{
    m_billModel->removeRows(0, m_billModel->rowCount());
    for (const SupplierBillRow &b : m_bills) {
        auto *total = new QStandardItem(b.mmsum_total.toDisplay());
        total->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_billModel->appendRow({new QStandardItem(b.p_bill), new QStandardItem(b.cust_name), total});
    }
}

// Makes a bill current, whether called by code or by the table's own handler, and reloads its
// receipts even if the row is unchanged.
void TR_Bill::setCurrentBill(int row)
{
    m_currentBill = row;
    if (row >= 0 && DBGrid2->currentIndex().row() != row) {
        // Moving the cursor would call this method again through the handler and load the receipts
        // twice. The old value is put back, not simply true, since a caller may have switched the
        // handlers off itself.
        const bool was = m_attached;
        m_attached = false;
        DBGrid2->setCurrentIndex(m_billModel->index(row, 0));
        m_attached = was;
    }
    DataSource1DataChange();
}

void TR_Bill::DataSource1DataChange()
{
    QString error;
    // setCurrentBill accepts any number, so the row is checked here; outside the list the receipts
    // are emptied.
    if (m_currentBill >= 0 && m_currentBill < m_bills.size()) {
        // The status filter is read at this moment, so only receipts that match the current choice
        // are asked for.
        if (!SupplierBills::loadReceipts(m_conn.db(), m_bills.at(m_currentBill).p_bill, filterStatus(), m_receipts,
                                         &error))
            Prompt::current().warn(error);
    } else {
        m_receipts.clear();
    }
    fillReceipts();
}

void TR_Bill::fillReceipts()
{
    // The handlers are off while the rows are exchanged and the first one is made current, so the
    // status buttons are set once, by the call at the end. That call is also needed for an empty
    // list, where no cursor moves.
    const bool was = m_attached;
    m_attached = false;
    m_receiptModel->removeRows(0, m_receiptModel->rowCount());
    for (const BillReceiptRow &r : m_receipts) {
        auto *total = new QStandardItem(r.sum_total.toDisplay());
        total->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_receiptModel->appendRow({new QStandardItem(r.inv_no), new QStandardItem(r.inv_date),
                                   new QStandardItem(r.due_date), total, new QStandardItem(QString::number(r.fg_ok))});
    }
    if (!m_receipts.isEmpty())
        DBGrid1->setCurrentIndex(m_receiptModel->index(0, 0));
    m_attached = was;
    DataSource2DataChange();
}

// Brings the Edit button and the status buttons into line with the current receipt, during editing
// too.
void TR_Bill::DataSource2DataChange()
{
    // An enabled Save button means that editing is under way, and Edit must then stay disabled.
    const bool editing = BitBtn2->isEnabled();
    if (!editing)
        BitBtn1->setEnabled(!m_receipts.isEmpty());
    const int row = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
    // Without receipts the buttons show status 0.
    const int status = m_receipts.isEmpty() ? 0 : m_receipts.value(row).fg_ok;
    // A status that has no button, such as 5, gives a null pointer and leaves the earlier choice
    // checked.
    if (QAbstractButton *b = m_status->button(status))
        b->setChecked(true);
}

void TR_Bill::ComboBox1Click()
{
    setWindowTitle(QStringLiteral("การรับวางบิล / จ่ายเงิน  ") + QStringLiteral("ประเภทใบส่งของ"));
    // Before the first processing a new month loads nothing; the user has to press Process once.
    if (m_processed)
        LoadSupplierBillGroups();
}

void TR_Bill::BitBtn1Click()
{
    RadioGroup3->setEnabled(true);
    // Must run before the buttons change: while Save is still disabled this call enables Edit
    // again, and the next line then switches it off.
    DataSource2DataChange();
    BitBtn1->setEnabled(false);
    BitBtn3->setEnabled(true);
    BitBtn2->setEnabled(true);
}

// Ends editing without touching the database or m_receipts. A changed status button stays as it is
// until the next DataSource2DataChange, which BitBtn1Click also calls, so a new edit starts from
// the receipt's own status.
void TR_Bill::BitBtn3Click()
{
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    RadioGroup3->setEnabled(false);
    BitBtn1->setEnabled(!m_receipts.isEmpty());
}

// Saves one status for all receipts in the list, not only the selected one: with three receipts
// shown and button 1 checked, all three get status 1.
void TR_Bill::BitBtn2Click()
{
    QStringList numbers;
    for (const BillReceiptRow &r : m_receipts)
        numbers << r.inv_no;
    const int status = chosenStatus();
    QString error;
    if (!SupplierBills::saveStatus(m_conn.db(), numbers, status, &error)) {
        // Rolled back: no receipt of the bill changed; the buttons stay so the user may save again.
        Prompt::current().warn(tr2(QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "), QStringLiteral("Cannot save data... ")));
        return;
    }
    // The same receipts again, now with their new status (they may no longer match the filter).
    for (BillReceiptRow &r : m_receipts)
        r.fg_ok = status;
    // Refills the table from memory and puts the cursor back on the first receipt. Save is still
    // enabled here, so Edit is left alone until the last line sets it.
    fillReceipts();
    RadioGroup3->setEnabled(false);
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    BitBtn1->setEnabled(!m_receipts.isEmpty());
}

void TR_Bill::BitBtn4Click()
{
    // Without a current bill the key is built from the processed month: "0" and "5512" give
    // "05512", enough for the report to find year 55 and month 12.
    const QString key = m_currentBill >= 0 && m_currentBill < m_bills.size() ? m_bills.at(m_currentBill).p_bill
                                                                             : QStringLiteral("0") + m_yearMonth;
    // The report is a local object and ends with this method, so preview must not return before
    // its window is closed.
    TrPbill1 report(m_bills, m_supplierBillGrandTotal, key);
    report.preview(this);
}

void TR_Bill::Image3Click()
{
    // Without a main window the click does nothing.
    if (MAIN)
        MAIN->ShowHelpVideo(QStringLiteral("r_bill"));
}

bool TR_Bill::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image3 && event->type() == QEvent::MouseButtonRelease)
        Image3Click();
    // The event is passed on even after the help was opened, so the label still gets its own mouse
    // handling.
    return QWidget::eventFilter(watched, event);
}

void TR_Bill::SpeedButton1Click()
{
    close();
}

// FormCreate, which runs only from the constructor, is where this class opens the connection, so a
// window that has been closed cannot simply be shown again to load data; a new one must be
// created.
void TR_Bill::closeEvent(QCloseEvent *event)
{
    m_conn.close();
    QWidget::closeEvent(event);
}

// Has to run before the registry is asked for "TR_Bill". Each request makes a new window that
// belongs to the parent passed in.
void registerSupplierBillForms()
{
    FormRegistry::instance().add(QStringLiteral("TR_Bill"), [](QWidget *parent) { return new TR_Bill(parent); });
}
