/*
 * Shows billing groups, the invoices of the selected group and their money status, and hands that
 * data to the three prints. Processing passes the date range and chosen status to CustomerBilling,
 * fills the upper grid, then selects the first group, which loads the lower grid, whose current
 * row sets the status panel. Edit, Save and Cancel switch that panel in and out of a changing
 * state, and an enabled Save button is what marks that state. m_attached is off while code refills
 * or moves a grid, so selection signals do not start a second load. The constructor builds and
 * connects the widgets first, then calls FormCreate, which opens the connection, and FormActivate;
 * closeEvent closes the connection.
 */
#include "sales/cP_Bill2.h"

#include "core/billingkeys.h"
#include "core/clock.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/formregistry.h"
#include "coreui/thaidateedit.h"
#include "coreui/widgetfactory.h"
#include "coreui/windowkit.h"
#include "platform/report/displaymask.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
// A radio group with no item chosen until the user picks one (the filter opens that way).
QGroupBox *radioGroup(QWidget *parent, const QString &name, const QString &title, const QStringList &items, int columns,
                      QButtonGroup **group)
{
    // The box is parent of the layout, the buttons and the button group, so deleting the box frees
    // them; the caller gets the group through the out parameter and must not delete it.
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    auto *layout = new QGridLayout(box);
    *group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        // The position in items becomes the button id, and that id is used directly as the status
        // number in filtering, display and saving. Reordering the texts would therefore change
        // what gets stored.
        auto *b = new QRadioButton(items[i], box);
        (*group)->addButton(b, i);
        // Fills row by row: with 3 columns items 0, 1 and 2 share row 0; with 1 column they land
        // in rows 0, 1 and 2.
        layout->addWidget(b, i / columns, i % columns);
    }
    return box;
}

// Builds a right-aligned cell holding masked text, not a number. Sums are taken from the Money
// members, so the mask can change without touching a total. The model owns the item once the row
// is appended.
QStandardItem *moneyItem(Money m, const QString &mask)
{
    auto *item = new QStandardItem(displaymask::formatNumber(m.toString(4), mask));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The order is the status number: index 0, 1 and 2 correspond to fg_ok 0, 1 and 2, the same order
// as the items of RadioGroup3 and the English texts in FormActivate.
const QStringList kStatusThai = {QStringLiteral("ยังไม่ดำเนินการ"), QStringLiteral("ได้รับเงินแล้ว"),
                                 QStringLiteral("รอเรียกเก็บ")};
} // namespace

TP_Bill2::TP_Bill2(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("  การวางบิล / เก็บเงิน"));
    auto *fromLabel = Widgets::label(this, QStringLiteral("Label2"), QStringLiteral("ครบชำระวันที่"));
    Picker1 = Widgets::dateEdit(this, QStringLiteral("Picker1"), Clock::today());
    auto *toLabel = Widgets::label(this, QStringLiteral("Label3"), QStringLiteral("ถึงวันที่"));
    Picker2 = Widgets::dateEdit(this, QStringLiteral("Picker2"), Clock::today());
    SpeedButton2 = Widgets::button(this, QStringLiteral("SpeedButton2"), QStringLiteral("ประมวลผล"));
    SpeedButton6 = Widgets::button(this, QStringLiteral("SpeedButton6"), QStringLiteral("ใบวางบิล"));
    SpeedButton5 = Widgets::button(this, QStringLiteral("SpeedButton5"), QStringLiteral("ใบเสร็จ"));
    BitBtn4 = Widgets::button(this, QStringLiteral("BitBtn4"), QStringLiteral("รายงาน"));
    SpeedButton1 = Widgets::button(this, QStringLiteral("SpeedButton1"), QStringLiteral("เลิก"));
    Image3 = new ClickablePicture(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->load(QString(), QStringLiteral("?"));
    Image3->setCursor(Qt::PointingHandCursor);

    RadioGroup2 =
        radioGroup(this, QStringLiteral("RadioGroup2"), QStringLiteral(" กรองข้อมูลเฉพาะที่ "), kStatusThai, 3, &m_filter);
    RadioGroup3 = radioGroup(
        this, QStringLiteral("RadioGroup3"), QStringLiteral("สถานะเงิน"),
        {QStringLiteral("&0 : ยังไม่ดำเนินการ"), QStringLiteral("&1 : ได้รับเงินแล้ว"), QStringLiteral("&2 : รอเรียกเก็บ")}, 1,
        &m_status);

    DBGrid2 = Widgets::grid(this, QStringLiteral("DBGrid2"));
    // The three columns must stay in the order in which fillGroups appends its items: bill number,
    // customer name, total.
    m_groupModel = new QStandardItemModel(0, 3, this);
    m_groupModel->setHorizontalHeaderLabels(
        {QStringLiteral("เลขใบวางบิล"), QStringLiteral("ชื่อลูกค้า"), QStringLiteral("รวมเงิน")});
    DBGrid1 = Widgets::grid(this, QStringLiteral("DBGrid1"));
    // Five columns, in the order of the items in fillInvoices; the last one shows the bare status
    // number.
    m_invoiceModel = new QStandardItemModel(0, 5, this);
    m_invoiceModel->setHorizontalHeaderLabels({QStringLiteral("เลขที่ใบสำคัญ"), QStringLiteral("วันที่"),
                                               QStringLiteral("วันครบชำระ"), QStringLiteral("รวมเงิน"),
                                               QStringLiteral("สถานะ")});
    for (QTableView *v : {DBGrid2, DBGrid1}) {
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->verticalHeader()->hide();
        v->setMinimumHeight(110);
    }
    // The models are set before the connects below, because setModel gives a view a new selection
    // model; a connection made earlier would listen to the old one.
    DBGrid2->setModel(m_groupModel);
    DBGrid1->setModel(m_invoiceModel);
    DBGrid2->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    auto *totalCaption = Widgets::label(this, QStringLiteral("Label5"), QStringLiteral("ยอดรวมทั้งหมด"));
    Label6 = Widgets::label(this, QStringLiteral("Label6"), QStringLiteral("0.00"));
    Label1 = Widgets::label(this, QStringLiteral("Label1"), QStringLiteral("0.00"));
    // The detail total stays hidden, yet LoadBillingGroupDetail keeps its text up to date.
    Label1->hide();
    BitBtn1 = Widgets::button(this, QStringLiteral("BitBtn1"), QStringLiteral("แก้ไข"));
    BitBtn3 = Widgets::button(this, QStringLiteral("BitBtn3"), QStringLiteral("ยกเลิก"));
    BitBtn2 = Widgets::button(this, QStringLiteral("BitBtn2"), QStringLiteral("บันทึก"));

    auto *top = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{fromLabel, Picker1, toLabel, Picker2, SpeedButton2, SpeedButton6,
                                                       SpeedButton5, BitBtn4, SpeedButton1, Image3})
        top->addWidget(w);
    top->addStretch();
    auto *groupBox = new QGroupBox(QStringLiteral("บันทึกการรับเงิน"), this);
    groupBox->setObjectName(QStringLiteral("GroupBox1"));
    (new QVBoxLayout(groupBox))->addWidget(DBGrid2);
    auto *total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(totalCaption);
    total->addWidget(Label6);
    total->addWidget(Label1);
    auto *detailBox = new QGroupBox(QStringLiteral("ใบส่งของ"), this);
    detailBox->setObjectName(QStringLiteral("GroupBox2"));
    (new QVBoxLayout(detailBox))->addWidget(DBGrid1);
    auto *side = new QVBoxLayout;
    side->addWidget(RadioGroup3);
    side->addWidget(BitBtn1);
    side->addWidget(BitBtn3);
    side->addWidget(BitBtn2);
    side->addStretch();
    auto *lower = new QHBoxLayout;
    lower->addWidget(detailBox, 1);
    lower->addLayout(side);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(RadioGroup2);
    layout->addWidget(groupBox, 1);
    layout->addLayout(total);
    layout->addLayout(lower, 1);
    // FormActivate addresses these labels and the boxes below by index, so the order in both lists
    // matters.
    m_captionWidgets = {fromLabel, toLabel, totalCaption};
    m_boxes = {groupBox, detailBox};

    connect(Picker1, &ThaiDateEdit::dateChanged, this, &TP_Bill2::Picker1CloseUp);
    connect(SpeedButton2, &QPushButton::clicked, this, &TP_Bill2::SpeedButton2Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TP_Bill2::SpeedButton6Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TP_Bill2::SpeedButton5Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TP_Bill2::BitBtn4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TP_Bill2::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TP_Bill2::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TP_Bill2::BitBtn3Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TP_Bill2::SpeedButton1Click);
    connect(Image3, &ClickablePicture::clicked, this, &TP_Bill2::Image3Click);
    // Runs when the user moves through the groups. An invalid index, as after the last row is
    // gone, becomes -1 and empties the detail. While m_attached is off the signal is ignored.
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &cur) {
        if (m_attached)
            setCurrentGroup(cur.isValid() ? cur.row() : -1);
    });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_attached)
            DataSource2DataChange();
    });
    FormCreate();
    FormActivate();
}

TP_Bill2::~TP_Bill2() = default;

// Sets the opening state: the range covers the current month and the print and edit buttons are
// off until data has been loaded. A failed open is reported, but the window still comes up.
void TP_Bill2::FormCreate()
{
    if (!m_conn.open(DatabaseKind, ConnectionString))
        Prompt::current().warn(m_conn.errorText());
    const QString today = FormatThaiDate(Clock::today());
    // The date text is cut by position: characters 3 and 4 are the month, 6 to 9 the year. A text
    // like 15/03/2567 gives 3 and 2567, and the year stays in the calendar that FormatThaiDate
    // writes.
    const int month = today.mid(3, 2).toInt(), year = today.mid(6, 4).toInt();
    Picker1->setDate(ParseThaiDate(MonthStartDate(month, year)));
    Picker2->setDate(ParseThaiDate(MonthEndDate(month, year)));
    setPrintButtons(false);
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    SpeedButton1->setEnabled(true);
    Label6->setText(QStringLiteral("0.00"));
}

// Runs its body once, guarded by m_activated. The status panel is locked in both languages; the
// rest replaces the Thai design captions and is skipped unless the interface is English.
void TP_Bill2::FormActivate()
{
    if (m_activated)
        return;
    m_activated = true;
    RadioGroup3->setEnabled(false);
    if (!UiIsEnglish())
        return;
    setWindowTitle(QStringLiteral("Billing Note"));
    SpeedButton2->setText(QStringLiteral("&Process"));
    BitBtn4->setText(QStringLiteral("&Report"));
    SpeedButton6->setText(QStringLiteral("&Billing Note"));
    SpeedButton5->setText(QStringLiteral("R&eceipt"));
    SpeedButton1->setText(QStringLiteral("E&xit"));
    BitBtn1->setText(QStringLiteral("&Edit"));
    BitBtn3->setText(QStringLiteral("&Cancel"));
    BitBtn2->setText(QStringLiteral("&Save"));
    m_captionWidgets[0]->setText(QStringLiteral("Month"));
    m_captionWidgets[1]->setText(QStringLiteral("Year"));
    m_captionWidgets[2]->setText(QStringLiteral("Sum Total"));
    RadioGroup2->setTitle(QStringLiteral(" Status "));
    RadioGroup3->setTitle(QStringLiteral(" Status "));
    const QStringList items = {QStringLiteral("No Receive "), QStringLiteral("Received"), QStringLiteral("Wait")};
    // Both radio groups use ids 0 to 2, so one loop relabels the filter and the money status
    // alike.
    for (int i = 0; i < 3; ++i) {
        m_filter->button(i)->setText(items[i]);
        m_status->button(i)->setText(items[i]);
    }
    m_boxes[0]->setTitle(QStringLiteral("Master"));
    m_boxes[1]->setTitle(QStringLiteral("Detail"));
    m_groupModel->setHorizontalHeaderLabels(
        {QStringLiteral("The bill No"), QStringLiteral("Supply Name"), QStringLiteral("Total")});
    m_invoiceModel->setHorizontalHeaderLabels({QStringLiteral("Invoice No"), QStringLiteral("Date"),
                                               QStringLiteral("Due Date"), QStringLiteral("Total"),
                                               QStringLiteral("Status")});
}

void TP_Bill2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    WindowKit::fitIntoMdi(this, nullptr);
}

int TP_Bill2::filterStatus() const
{
    return m_filter->checkedId(); // -1 while no item is chosen: finds nothing
}

// Switches the three print buttons together. Callers pass whether there are groups, so a group
// without loaded invoices still leaves them enabled.
void TP_Bill2::setPrintButtons(bool on)
{
    SpeedButton6->setEnabled(on);
    SpeedButton5->setEnabled(on);
    BitBtn4->setEnabled(on);
}

// Choosing a start date moves the end date to the end of that start date's month, replacing an end
// date picked before. For a range over several months the end date has to be chosen after the
// start date.
void TP_Bill2::Picker1CloseUp()
{
    const QString from = FormatThaiDate(Picker1->date());
    Picker2->setDate(ParseThaiDate(MonthEndDate(from.mid(3, 2).toInt(), from.mid(6, 4).toInt())));
}

void TP_Bill2::SpeedButton2Click()
{
    if (filterStatus() < 0) {
        // The window opens with no status chosen; processing then could only find nothing.
        Prompt::current().inform(tr2(QStringLiteral("กรุณาเลือกสถานะใน \" กรองข้อมูลเฉพาะที่ \" ก่อนประมวลผล"),
                                     QStringLiteral("Choose a status to filter by before Process")));
        m_filter->button(0)->setFocus();
        return;
    }
    // Qt stacks override cursors, so this call needs the matching restore below; an early return
    // between the two would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProcessBillingGroups();
    QApplication::restoreOverrideCursor();
}

// Reads the groups for the chosen range and status, refills the upper grid and selects the first
// group. The total is reset before the query, so an earlier sum is not carried into this run.
void TP_Bill2::ProcessBillingGroups()
{
    m_dateFrom = FormatThaiDate(Picker1->date());
    m_dateTo = FormatThaiDate(Picker2->date());
    m_groupsTotal = Money();
    Label6->setText(QStringLiteral("0.00"));
    QString error;
    const bool ok =
        CustomerBilling::processGroups(m_conn.db(), m_dateFrom, m_dateTo, BillingKeys::salesSeriesDigit(HaveVat),
                                       filterStatus(), m_groups, m_groupsTotal, &error);
    // Refilling changes the current row, which would otherwise load details for half-built
    // contents. The signal is cut off here and the selection is made once, explicitly, below.
    m_attached = false;
    fillGroups();
    m_attached = true;
    if (!ok)
        Prompt::current().warn(error);
    Label6->setText(displaymask::formatNumber(m_groupsTotal.toString(4), QStringLiteral("###,###,##0.00")));
    // Row 0 loads the first group's invoices; -1 runs the same path and empties the detail grid.
    setCurrentGroup(m_groups.isEmpty() ? -1 : 0);
    setPrintButtons(!m_groups.isEmpty());
}

void TP_Bill2::fillGroups()
{
    m_groupModel->removeRows(0, m_groupModel->rowCount());
    for (const BillingGroupRow &g : m_groups)
        m_groupModel->appendRow({new QStandardItem(g.p_bill), new QStandardItem(g.cust_name),
                                 moneyItem(g.msum_sum_total, QStringLiteral("###,###,#00.00"))});
}

// Reached both from the grid's signal and from code. When the grid is not yet on the row it is
// moved there with m_attached off, since the signal would call back into this method and load the
// detail twice. The old flag value is restored instead of true, because a caller may have switched
// it off already.
void TP_Bill2::setCurrentGroup(int row)
{
    m_currentGroup = row;
    if (row >= 0 && DBGrid2->currentIndex().row() != row) {
        const bool was = m_attached;
        m_attached = false;
        DBGrid2->setCurrentIndex(m_groupModel->index(row, 0));
        m_attached = was;
    }
    LoadBillingGroupDetail();
}

void TP_Bill2::LoadBillingGroupDetail()
{
    QString error;
    // Reset first, so that without a valid group the hidden total reads 0.00 and not the previous
    // group's sum.
    m_detailTotal = Money();
    if (m_currentGroup >= 0 && m_currentGroup < m_groups.size()) {
        // The pickers as they are now, and the filter as chosen now: not those of the last processing.
        if (!CustomerBilling::loadDetail(m_conn.db(), m_groups.at(m_currentGroup).p_bill,
                                         FormatThaiDate(Picker1->date()), FormatThaiDate(Picker2->date()),
                                         filterStatus(), m_invoices, m_detailTotal, &error))
            Prompt::current().warn(error);
    } else {
        m_invoices.clear();
    }
    Label1->setText(displaymask::formatNumber(m_detailTotal.toString(4), QStringLiteral("###,###,##0.00")));
    fillInvoices();
    setPrintButtons(!m_groups.isEmpty());
}

// Rebuilds the lower grid from m_invoices with the selection signal off, puts the cursor on the
// first invoice and then updates the status panel once itself. The cursor therefore returns to the
// first row after a save as well.
void TP_Bill2::fillInvoices()
{
    const bool was = m_attached;
    m_attached = false;
    m_invoiceModel->removeRows(0, m_invoiceModel->rowCount());
    for (const BillingInvoiceRow &r : m_invoices)
        m_invoiceModel->appendRow(
            {new QStandardItem(r.inv_no), new QStandardItem(r.inv_date), new QStandardItem(r.due_date),
             moneyItem(r.sum_total, QStringLiteral("###,###,##0.00")), new QStandardItem(QString::number(r.fg_ok))});
    if (!m_invoices.isEmpty())
        DBGrid1->setCurrentIndex(m_invoiceModel->index(0, 0));
    m_attached = was;
    DataSource2DataChange();
}

// Moves the grid cursor and leaves the rest to the selection signal, which updates the status
// panel. A row outside the list is ignored.
void TP_Bill2::setCurrentInvoice(int row)
{
    if (row >= 0 && row < m_invoices.size())
        DBGrid1->setCurrentIndex(m_invoiceModel->index(row, 0));
}

// Brings the status panel in line with the current invoice. During changing, when Save is enabled,
// the Edit button is left alone so that it stays off.
void TP_Bill2::DataSource2DataChange()
{
    if (!BitBtn2->isEnabled())
        BitBtn1->setEnabled(!m_invoices.isEmpty());
    // Without a current row the first invoice counts; with no invoices the status shown is 0. A
    // status without a button, for instance 5, gives a null button and leaves the choice as it
    // was.
    const int row = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
    if (QAbstractButton *b = m_status->button(m_invoices.isEmpty() ? 0 : m_invoices.value(row).fg_ok))
        b->setChecked(true);
}

void TP_Bill2::BitBtn1Click()
{
    RadioGroup3->setEnabled(true);
    // Has to run before Edit is disabled and Save enabled: with Save still off it enables Edit
    // again, which would undo the line below if the order were reversed.
    DataSource2DataChange();
    BitBtn1->setEnabled(false);
    BitBtn3->setEnabled(true);
    BitBtn2->setEnabled(true);
}

// Writes one status to the whole group: the numbers come from all loaded invoices, not from the
// selected row alone. Returns false after a failed save so that the caller keeps the changing
// state.
bool TP_Bill2::SaveMoneyStatus()
{
    QStringList numbers;
    for (const BillingInvoiceRow &r : m_invoices)
        numbers << r.inv_no;
    // checkedId is -1 when nothing is chosen; that is saved as 0.
    const int status = qMax(0, m_status->checkedId());
    QString error;
    if (!CustomerBilling::saveStatus(m_conn.db(), numbers, status, &error)) {
        // Rolled back whole: no invoice of the group changed; the panel stays in the changing state.
        Prompt::current().warn(tr2(QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "), QStringLiteral("Cannot save data... ")));
        return false;
    }
    // After a successful save the loaded rows are updated in memory and not read again, so they
    // stay listed even if the new status no longer matches the filter. The next load of the group
    // applies the filter.
    for (BillingInvoiceRow &r : m_invoices)
        r.fg_ok = status;
    fillInvoices();
    return true;
}

void TP_Bill2::BitBtn2Click()
{
    if (!SaveMoneyStatus())
        return;
    RadioGroup3->setEnabled(false);
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    // Edit is enabled here because the refill inside SaveMoneyStatus ran while Save was still on
    // and so left it untouched.
    BitBtn1->setEnabled(!m_invoices.isEmpty());
}

// Leaves the changing state without a database call. The radio choice is read at save time, so
// dropping it here changes no invoice row.
void TP_Bill2::BitBtn3Click()
{
    RadioGroup3->setEnabled(false);
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    BitBtn1->setEnabled(!m_invoices.isEmpty());
}

// Copies what the window holds into one value, so a print works on its own data. Without a
// selected group the group part keeps its defaults, and the customer is looked up by that default
// number.
BillingPrintData TP_Bill2::printData(bool withReceiptCustomer) const
{
    BillingPrintData d;
    if (m_currentGroup >= 0 && m_currentGroup < m_groups.size())
        d.group = m_groups.at(m_currentGroup);
    d.invoices = m_invoices;
    d.groups = m_groups;
    d.groupsTotal = m_groupsTotal;
    d.customer = CustomerBilling::customer(m_conn.db(), d.group.cust_no);
    if (withReceiptCustomer) {
        // The receipt's tax number and branch are those of the customer of the invoice under the cursor.
        const int row = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
        // Falls back to the group's customer when no invoice is loaded. Name and address still
        // come from the group's customer; just the tax number and attn are replaced.
        const QString custNo = m_invoices.isEmpty() ? d.group.cust_no : m_invoices.value(row).cust_no;
        d.customer.taxId = CustomerBilling::CustomerCardByNo(m_conn.db(), custNo);
        d.customer.attn = CustomerBilling::CustomerAttnByNo(m_conn.db(), custNo);
    }
    return d;
}

void TP_Bill2::SpeedButton6Click()
{
    TprnBill1 note(printData(false));
    note.preview(this);
}

void TP_Bill2::SpeedButton5Click()
{
    // true selects the tax number and attn by the current invoice, so the row under the cursor
    // affects the receipt; the other two prints pass false.
    TReceipt receipt(printData(true));
    receipt.preview(this);
}

void TP_Bill2::BitBtn4Click()
{
    TrBillRE report(printData(false));
    report.preview(this);
}

void TP_Bill2::Image3Click()
{
    WindowKit::showHelpVideo(this, QStringLiteral("p_bill"));
}

void TP_Bill2::SpeedButton1Click()
{
    WindowKit::closeOwnWindow(this);
}

void TP_Bill2::closeEvent(QCloseEvent *event)
{
    // Closed here and not left to the destructor, so a window that is closed but still allocated
    // does not hold the connection.
    m_conn.close();
    QWidget::closeEvent(event);
}

void registerBillingForms()
{
    // Stores a factory, so the window is built, and its connection opened, when the registry calls
    // it and not at registration.
    FormRegistry::instance().add(QStringLiteral("TP_Bill2"),
                                 [](QWidget *parent) -> QWidget * { return new TP_Bill2(parent); });
}
