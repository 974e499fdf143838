/*
 * Builds a window that works out salesperson commission for a date range and shows the rows in a
 * grid with two totals. The filter widgets are read when a run starts; the run fills m_result and
 * m_totals, and the grid, the name list, the printout and the CSV file draw on what it left there.
 * The parameters of the last run are kept apart from the widgets, so a printout is given the dates
 * its rows came from even if the pickers have moved since. Picking one salesperson is allowed once
 * a run has found rows.
 */
#include "reports/cSaleR.h"

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/thaidateedit.h"
#include "coreui/widgetfactory.h"
#include "platform/report/displaymask.h"
#include "platform/report/reportform.h"
#include "reports/reportdates.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

// Captions are set in Thai here and FormActivate replaces them when the UI is English. The signals
// are connected last, so the starting dates and checked buttons set further up call no slot.
TfSaleR::TfSaleR(QWidget *parent) : ReportWindow(parent)
{
    setFrame(0, 0, 785, 497);
    auto *top = new QWidget(this);
    auto *grid = new QGridLayout(top);

    m_basisGroup = new QGroupBox(QStringLiteral(" เลือกตาม "), top);
    m_basisGroup->setObjectName(QStringLiteral("RadioGroup2"));
    auto *basisRow = new QVBoxLayout(m_basisGroup);
    m_billBasis = new QRadioButton(QStringLiteral("ว.ด.ป.ที่ส่งของ"), m_basisGroup);
    m_billBasis->setObjectName(QStringLiteral("RadioGroup2Item0"));
    m_dueBasis = new QRadioButton(QStringLiteral("ว.ด.ป.ที่ครบชำระ"), m_basisGroup);
    m_dueBasis->setObjectName(QStringLiteral("RadioGroup2Item1"));
    m_billBasis->setChecked(true);
    basisRow->addWidget(m_billBasis);
    basisRow->addWidget(m_dueBasis);
    // The group gives the two radio buttons one shared idClicked signal. It fires on a user's
    // click and not on setChecked(), so code that switches a button must call the matching slot
    // itself if it wants the effects.
    auto *basis = new QButtonGroup(this);
    basis->addButton(m_billBasis, 0);
    basis->addButton(m_dueBasis, 1);

    const QDate today = Clock::today();
    m_startLabel = Widgets::label(top, QStringLiteral("Label1"), QStringLiteral("วันที่ส่งของตั้งแต่"));
    m_picker1 = Widgets::dateEdit(top, QStringLiteral("Picker1"), ReportDates::monthStart(today));
    m_endLabel = Widgets::label(top, QStringLiteral("Label2"), QStringLiteral("ถึงวันที่"));
    m_picker2 = Widgets::dateEdit(top, QStringLiteral("Picker2"), ReportDates::monthEnd(today));

    m_viewGroup = new QGroupBox(QStringLiteral(" แสดง "), top);
    m_viewGroup->setObjectName(QStringLiteral("RadioGroup1"));
    auto *viewRow = new QVBoxLayout(m_viewGroup);
    m_viewAll = new QRadioButton(QStringLiteral("0. ทั้งหมด"), m_viewGroup);
    m_viewAll->setObjectName(QStringLiteral("RadioGroup1Item0"));
    m_viewOne = new QRadioButton(QStringLiteral("1. เฉพาะราย"), m_viewGroup);
    m_viewOne->setObjectName(QStringLiteral("RadioGroup1Item1"));
    m_viewAll->setChecked(true);
    viewRow->addWidget(m_viewAll);
    viewRow->addWidget(m_viewOne);
    auto *view = new QButtonGroup(this);
    view->addButton(m_viewAll, 0);
    view->addButton(m_viewOne, 1);

    m_nameGroup = new QGroupBox(QStringLiteral(" ชื่อพนักงานต้องการให้แสดง "), top);
    m_nameGroup->setObjectName(QStringLiteral("GroupBox1"));
    auto *nameRow = new QVBoxLayout(m_nameGroup);
    m_names = new QComboBox(m_nameGroup);
    m_names->setObjectName(QStringLiteral("ComboBox1"));
    m_names->setEditable(true);
    m_names->setMinimumWidth(180);
    // The names to choose from come out of a finished run, so the box starts disabled and
    // RadioGroup1Click enables it.
    m_names->setEnabled(false);
    nameRow->addWidget(m_names);

    m_run = Widgets::button(top, QStringLiteral("RunButton"), QStringLiteral("&ประมวลผล"));
    m_report = Widgets::button(top, QStringLiteral("ReportButton"), QStringLiteral("&รายงาน"));
    m_csv = Widgets::button(top, QStringLiteral("CsvButton"), QStringLiteral("Export CSV"));
    m_exit = Widgets::button(top, QStringLiteral("ExitButton"), QStringLiteral("เ&ลิก"));

    grid->addWidget(m_basisGroup, 0, 0, 2, 1);
    grid->addWidget(m_startLabel, 0, 1);
    grid->addWidget(m_picker1, 0, 2);
    grid->addWidget(m_endLabel, 1, 1);
    grid->addWidget(m_picker2, 1, 2);
    grid->addWidget(m_viewGroup, 0, 3, 2, 1);
    grid->addWidget(m_nameGroup, 0, 4, 2, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_run, m_report, m_csv, m_exit})
        buttons->addWidget(b);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 0, 1, 5);

    m_grid = Widgets::grid(this, QStringLiteral("DBGrid1"));
    // The model reads m_result through a pointer. After the table changes, reload() is needed
    // before the grid shows it again.
    m_gridModel = new ResultModel(&m_result, this);
    const QString money = QStringLiteral("###,###,##0.00");
    // FormActivate pairs its English titles with these columns by position, so adding, dropping or
    // moving a column here needs the same change there.
    m_gridModel->setColumns({
        {QStringLiteral("INV_NO"), QStringLiteral("เลขใบสำคัญ"), {}},
        {QStringLiteral("INV_DATE"), QStringLiteral("วันที่ส่งของ"), {}},
        {QStringLiteral("DUE_DATE"), QStringLiteral("วันครบชำระ"), {}},
        {QStringLiteral("SALE_NAME"), QStringLiteral(" ชื่อพนักงานขาย"), {}},
        {QStringLiteral("TOTAL"), QStringLiteral("จำนวนเงิน"), money},
        {QStringLiteral("SALE_COM"), QStringLiteral("อัตราคอมฯ"), money},
        {QStringLiteral("Value_Com"), QStringLiteral("เงินค่าคอมฯ"), money},
        {QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า"), {}},
        {QStringLiteral("SALE_NO"), QStringLiteral("รหัสพนักงานขาย"), {}},
    });
    m_gridModel->reload();
    m_grid->setModel(m_gridModel);

    auto *panel = new QWidget(this);
    auto *totals = new QHBoxLayout(panel);
    m_totalSalesCaption = Widgets::label(panel, QStringLiteral("Label3"), QStringLiteral("รวมเงินที่ขายสินค้า"));
    m_totalSales = Widgets::label(panel, QStringLiteral("TotalSales"), QStringLiteral("0.00"));
    m_totalComCaption = Widgets::label(panel, QStringLiteral("Label4"), QStringLiteral("รวมเงินค่าคอมมิสชั่น"));
    m_totalCom = Widgets::label(panel, QStringLiteral("TotalCommission"), QStringLiteral("0.00"));
    for (QLabel *v : {m_totalSales, m_totalCom}) {
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setMinimumWidth(100);
    }
    totals->addStretch();
    totals->addWidget(m_totalSalesCaption);
    totals->addWidget(m_totalSales);
    totals->addWidget(m_totalComCaption);
    totals->addWidget(m_totalCom);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(m_grid, 1);
    layout->addWidget(panel);

    // The id is dropped because both slots read the state of the radio buttons themselves.
    connect(basis, &QButtonGroup::idClicked, this, [this](int) { RadioGroup2Click(); });
    connect(view, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    connect(m_picker1, &ThaiDateEdit::dateChanged, this, &TfSaleR::Picker1Change);
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex &i) { DBGrid1CellClick(i.row()); });
    connect(m_run, &QPushButton::clicked, this, &TfSaleR::RunCommissionReport);
    connect(m_report, &QPushButton::clicked, this, &TfSaleR::ReportClick);
    connect(m_csv, &QPushButton::clicked, this, &TfSaleR::ExportCsvClick);
    connect(m_exit, &QPushButton::clicked, this, &TfSaleR::ExitClick);
    setWindowTitle(QStringLiteral("ผลงานพนักงานขาย"));
}

// The views go before the result they show: the table is a member, the models and views children.
TfSaleR::~TfSaleR()
{
    // Members are destroyed before QObject deletes the children, so without this the grid would
    // stay attached to a model whose table is already gone.
    m_grid->setModel(nullptr);
}

// Each call puts the date basis back to the bill date and the view back to all salespeople. Rows
// from an earlier run stay in m_result, and updateButtons() sets the buttons by them.
void TfSaleR::FormActivate()
{
    if (UiIsEnglish()) {
        setWindowTitle(QStringLiteral("Report Commission"));
        m_basisGroup->setTitle(QStringLiteral(" Choose Date by "));
        m_billBasis->setText(QStringLiteral("Bill Date"));
        m_dueBasis->setText(QStringLiteral("Due Date"));
        m_viewGroup->setTitle(QStringLiteral(" View "));
        m_viewAll->setText(QStringLiteral("All"));
        m_viewOne->setText(QStringLiteral("List"));
        m_nameGroup->setTitle(QStringLiteral("Search by..."));
        m_run->setText(QStringLiteral("&Process"));
        m_report->setText(QStringLiteral("&Report"));
        m_csv->setText(QStringLiteral("&Export CSV"));
        m_exit->setText(QStringLiteral("E&xit"));
        const QStringList titles = {
            QStringLiteral("Bill No"),    QStringLiteral("Date"),          QStringLiteral("Due Date"),
            QStringLiteral("Sales"),      QStringLiteral("Price"),         QStringLiteral("% Com"),
            QStringLiteral("Commission"), QStringLiteral("Customer Name"), QStringLiteral("Sale ID.")};
        // Position i picks the column and its field name is the key for the new title. A tenth
        // title without a tenth column would run past the end of columns().
        for (int i = 0; i < titles.size(); ++i)
            m_gridModel->setTitle(m_gridModel->columns().at(i).field, titles[i]);
        m_totalSalesCaption->setText(QStringLiteral("Total Price"));
        m_totalComCaption->setText(QStringLiteral("Total Commission"));
    }
    m_billBasis->setChecked(true);
    // Called by hand because setChecked() raises no idClicked. It brings the date caption and the
    // view in line with the button just checked.
    RadioGroup2Click();
    updateButtons();
}

// Common way back to the view of all salespeople. It empties and disables the name box but leaves
// m_result and m_rowsFound alone, so the grid keeps its rows.
void TfSaleR::setViewAll()
{
    m_viewAll->setChecked(true);
    m_names->clear();
    m_names->setEnabled(false);
}

// Changing the basis starts no new run: the rows on screen keep the basis they were made with
// until the next run reads m_dueBasis.
void TfSaleR::RadioGroup2Click()
{
    setViewAll();
    const bool due = m_dueBasis->isChecked();
    if (UiIsEnglish()) {
        m_startLabel->setText(due ? QStringLiteral("Due Date") : QStringLiteral("Bill Date"));
        m_endLabel->setText(due ? QStringLiteral("End Due Date") : QStringLiteral("End Bill Date"));
    } else {
        // The Thai end caption just says "to date" and fits both bases, so the start caption alone
        // changes.
        m_startLabel->setText(due ? QStringLiteral("วันที่ครบชำระตั้งแต่") : QStringLiteral("วันที่ส่งของตั้งแต่"));
    }
}

void TfSaleR::RadioGroup1Click()
{
    if (m_viewAll->isChecked()) {
        setViewAll();
        return;
    }
    // m_rowsFound comes from the last run. Without rows there is no name to offer, so the choice
    // is refused with a message and undone below.
    if (m_rowsFound) {
        m_names->setEnabled(true);
        return;
    }
    m_names->clear();
    m_names->setEnabled(false);
    Prompt::current().inform(
        tr2(QStringLiteral("ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้."), QStringLiteral("Process first...")));
    // setChecked() does not raise idClicked, so this does not enter the slot again.
    m_viewAll->setChecked(true);
}

// Moving the start date replaces the end date, including one the user has already picked, so a
// custom end must be chosen after the start.
void TfSaleR::Picker1Change()
{
    m_picker2->setDate(ReportDates::monthEnd(m_picker1->date()));
}

void TfSaleR::DBGrid1CellClick(int row)
{
    // The grid row is used directly as an index into m_result, so both must keep the same order; a
    // row outside the table is ignored.
    if (row < 0 || row >= m_result.rowCount())
        return;
    const QString no = m_result.text(row, m_result.fieldIndex(QStringLiteral("INV_NO")));
    if (!no.isEmpty())
        Prompt::current().inform(QStringLiteral("หมายเลขใบส่งของ = ") + no);
}

// Runs the calculation with the current filters and then refreshes whatever depends on the result.
// The refresh also happens after a failed or cancelled run, so the window shows what m_result
// holds in that case too.
void TfSaleR::RunCommissionReport()
{
    ensureActivated();
    CommissionParams p;
    p.dueDate = m_dueBasis->isChecked();
    p.from = m_picker1->date();
    p.to = m_picker2->date();
    p.oneSalesperson = m_viewOne->isChecked();
    p.salesperson = m_names->currentText();
    QString error;
    bool cancelled = false;
    bool ok = false;
    // The grid is detached while the run refills m_result, so it cannot paint from a table that is
    // being changed.
    m_grid->setModel(nullptr);
    {
        // The inner block ends the busy state before the grid is attached again and before an
        // error message can open.
        Busy busy(this, tr2(QStringLiteral("กำลังประมวลผล..."), QStringLiteral("Processing...")));
        ok = Commission::run(db(), p, m_result, m_totals, busy.progress(), &error, &cancelled);
    }
    // Kept for qMak(), which must describe these rows and not the filters as they stand later.
    m_ran = p;
    m_gridModel->reload();
    m_grid->setModel(m_gridModel);
    m_rowsFound = m_result.rowCount() > 0;
    // A run for one salesperson leaves the name list as it was. Rebuilding it from that result
    // would drop the other names.
    if (!p.oneSalesperson) {
        m_names->clear();
        m_names->addItems(Commission::salespersonNames(m_result));
        if (m_names->count() > 0)
            m_names->setCurrentIndex(0);
    }
    const QString mask = QStringLiteral("##,###,##0.00");
    m_totalSales->setText(displaymask::formatNumber(m_totals.sales.toString(4), mask));
    m_totalCom->setText(displaymask::formatNumber(m_totals.commission.toString(4), mask));
    updateButtons();
    // Cancelling is the user's own choice and is not reported as an error.
    if (!ok && !cancelled)
        showDbError(error);
}

// Both outputs need rows. Call this after anything that changes m_result, or the buttons will not
// match the table.
void TfSaleR::updateButtons()
{
    const bool rows = m_result.rowCount() > 0;
    m_report->setEnabled(rows);
    m_csv->setEnabled(rows);
}

// Hands the layout a pointer to the window's own table, together with the totals and parameters of
// the last run. The filter widgets are not read here.
void TfSaleR::qMak(ReportForm &report) const
{
    CommissionLayoutInput in;
    in.rows = &m_result;
    in.totals = m_totals;
    in.dueDate = m_ran.dueDate;
    in.from = m_ran.from;
    in.to = m_ran.to;
    buildCommissionLayout(report, in);
}

void TfSaleR::ReportClick()
{
    // The button is disabled without rows, but this is a public slot and can be called directly,
    // so the check is repeated.
    if (m_result.rowCount() == 0)
        return;
    ReportForm report(QStringLiteral("qMak"));
    qMak(report);
    previewReport(report);
}

QString TfSaleR::csvFileName() const
{
    return UiIsEnglish() ? QStringLiteral("Report_Commision.csv") : QStringLiteral("รายการผลงานพนักงาน.csv");
}

void TfSaleR::ExportCsvClick()
{
    // The name depends on the UI language. It is fetched once so that the file written and the
    // path in the message agree.
    const QString name = csvFileName();
    // A false result ends the slot without the completion message.
    if (!exportCsv(name, m_result))
        return;
    if (UiIsEnglish())
        Prompt::current().inform(QStringLiteral("Create file ") + CsvExportPath(name) + QStringLiteral(" Complete..."));
    else
        Prompt::current().inform(QStringLiteral("ดำเนินการสร้างแฟ้ม ") + CsvExportPath(name) +
                                 QStringLiteral(" เรียบร้อยแล้ว..."));
}

void TfSaleR::ExitClick()
{
    close();
}
