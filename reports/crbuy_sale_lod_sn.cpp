/*
 * Builds and runs the line listing that shows both serial numbers of every line, for purchases or
 * sales. The constructor creates the widgets and the grid model, FormActivate loads the VAT flag
 * and the office codes, and RunClick turns the inputs into LineListingParams and has
 * LineListing::run fill m_result and m_totals. The grid, the printed layouts and the CSV export
 * then all read that one result. The grid must be detached from its model while the result is
 * being refilled, and activation must come before a run because the parameters depend on it.
 */
#include "reports/crbuy_sale_lod_sn.h"

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/thaidateedit.h"
#include "coreui/widgetfactory.h"
#include "platform/report/reportform.h"
#include "reports/linelistinglayouts.h"
#include "reports/reportsql.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
// Zero-based position in the setColumns list of the constructor. Adding or moving a column before
// PRO_UNIT there means changing this number too.
const int kUnitColumn = 15; // the hidden PRO_UNIT column
}

Trbuy_sale_lod_sn::Trbuy_sale_lod_sn(QWidget *parent) : ReportWindow(parent)
{
    setFrame(1, 1, 785, 547);
    // The mode is read once, here. ReportBuyOrSale must therefore be set before the window is
    // created, and a later change to it does not affect a window that is already open.
    m_sales = ReportBuyOrSale == QLatin1String("1");

    auto *top = new QWidget(this);
    auto *grid = new QGridLayout(top);
    m_beginLabel = Widgets::label(top, QStringLiteral("BeginLabel"), QStringLiteral("ตั้งแต่วันที่"));
    m_begin = Widgets::dateEdit(top, QStringLiteral("BeginPicker"), Clock::today());
    m_endLabel = Widgets::label(top, QStringLiteral("EndLabel"), QStringLiteral("ถึงวันที่"));
    m_end = Widgets::dateEdit(top, QStringLiteral("EndPicker"), Clock::today());
    m_officeLabel = Widgets::label(top, QStringLiteral("OfficeLabel"), QStringLiteral("ต้องการดู สนง / สาขา"));
    m_office = new QComboBox(top);
    m_office->setObjectName(QStringLiteral("OfficeBox"));
    m_office->setEditable(true);
    m_run = Widgets::button(top, QStringLiteral("RunButton"), QStringLiteral("&ประมวลผล"));
    m_exit = Widgets::button(top, QStringLiteral("ExitButton"), QStringLiteral("เ&ลิก"));
    grid->addWidget(m_beginLabel, 0, 0);
    grid->addWidget(m_begin, 0, 1);
    grid->addWidget(m_endLabel, 0, 2);
    grid->addWidget(m_end, 0, 3);
    grid->addWidget(m_officeLabel, 0, 4);
    grid->addWidget(m_office, 0, 5);
    grid->addWidget(m_run, 0, 6);
    grid->addWidget(m_exit, 0, 7);

    auto *serialGroup = new QGroupBox(QStringLiteral("  กำหนดโดย  "), top);
    serialGroup->setObjectName(QStringLiteral("RadioGroup1"));
    auto *serialRow = new QHBoxLayout(serialGroup);
    m_all = new QRadioButton(QStringLiteral("ทั้งหมด"), serialGroup);
    m_all->setObjectName(QStringLiteral("RadioAll"));
    m_only = new QRadioButton(QStringLiteral("เฉพาะ S/N2"), serialGroup);
    m_only->setObjectName(QStringLiteral("RadioSerial2"));
    m_all->setChecked(true);
    // A QButtonGroup has no appearance of its own; it is here for the single idClicked signal that
    // covers both radio buttons.
    auto *choice = new QButtonGroup(this);
    choice->addButton(m_all, 0);
    choice->addButton(m_only, 1);
    serialRow->addWidget(m_all);
    serialRow->addWidget(m_only);
    m_serial = Widgets::lineEdit(top, QStringLiteral("Edit1"), 40);
    grid->addWidget(serialGroup, 1, 0, 1, 4);
    grid->addWidget(m_serial, 1, 4, 1, 2);

    auto *buttons = new QHBoxLayout;
    for (int i = 1; i <= 2; ++i) {
        QPushButton *b =
            Widgets::button(top, QStringLiteral("ReportButton%1").arg(i), QStringLiteral("รายงาน %1").arg(i));
        m_reports << b;
        buttons->addWidget(b);
        // i is captured by value, so each button keeps its own number. A capture by reference
        // would refer to a loop variable that no longer exists when the click arrives.
        connect(b, &QPushButton::clicked, this, [this, i] { ReportClick(i); });
    }
    m_csv = Widgets::button(top, QStringLiteral("CsvButton"), QStringLiteral("Export CSV"));
    buttons->addWidget(m_csv);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 0, 1, 8);

    m_grid = Widgets::grid(this, QStringLiteral("ResultGrid"));
    // The model keeps the address of m_result, so a run refills the same object and reload() is
    // enough to pick up the new rows.
    m_gridModel = new ResultModel(&m_result, this);
    const QString money = QStringLiteral("###,###,##0.00");
    m_gridModel->setColumns({
        {QStringLiteral("of_no"), QStringLiteral("สนง"), {}},
        {QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ"), {}},
        {QStringLiteral("inv_date"), QStringLiteral("วันที่"), {}},
        {QStringLiteral("CUST_NO"), m_sales ? QStringLiteral("ลูกค้า") : QStringLiteral("ผู้ขาย"), {}},
        {QStringLiteral("PRO_NAME"), QStringLiteral("รายการสินค้า"), {}},
        {QStringLiteral("ATTRIB"), QStringLiteral("S/N 1"), {}},
        {QStringLiteral("ATTRIB2"), QStringLiteral("S/N2"), {}},
        {QStringLiteral("PRO_QTY"), QStringLiteral("จำนวน"), money},
        // Its design title is the bare field name; the selling price is what it holds.
        {QStringLiteral("S_PRICE"), QStringLiteral("ราคาขาย"), money},
        {QStringLiteral("tt_price"), QStringLiteral("เป็นเงิน"), money},
        {QStringLiteral("DISCOUNT"), QStringLiteral("ลด%"), money},
        {QStringLiteral("Total_price"), QStringLiteral("รวม"), money},
        {QStringLiteral("Total_rate_vat"), QStringLiteral("มูลค่าภาษี"), money},
        {QStringLiteral("total"), QStringLiteral("รวมสุทธิ"), money},
        {QStringLiteral("REF_ORDER"), QStringLiteral("อ้างถึง"), {}},
        {QStringLiteral("PRO_UNIT"), QStringLiteral("หน่วยนับ"), {}, true},
    });
    m_gridModel->reload();
    m_grid->setModel(m_gridModel);
    m_grid->setColumnHidden(kUnitColumn, true);

    m_totalsRow = new TotalsRow({QStringLiteral("รวม"), QStringLiteral("ส่วนลดรวมบาท"),
                                 QStringLiteral("หลังหักส่วนลดรวมบาท"), QStringLiteral("ภาษี"), QStringLiteral("รวมสุทธิ")},
                                this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_totalsRow);

    connect(m_run, &QPushButton::clicked, this, &Trbuy_sale_lod_sn::RunClick);
    connect(m_csv, &QPushButton::clicked, this, &Trbuy_sale_lod_sn::ExportCsvClick);
    connect(m_exit, &QPushButton::clicked, this, &Trbuy_sale_lod_sn::ExitClick);
    // idClicked comes from a user's click and not from setChecked, so checking a button in code
    // does not clear the serial box.
    connect(choice, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex &i) { DBGrid1CellClick(i.row()); });
    setWindowTitle(m_sales ? QStringLiteral("รายการขาย-จำหน่าย - S/N") : QStringLiteral("รายการซื้อ-นำเข้า - S/N"));
}

// The views go before the result they show: the table is a member, the models and views children.
Trbuy_sale_lod_sn::~Trbuy_sale_lod_sn()
{
    // m_result is destroyed right after this body, but m_gridModel and the grid are children and
    // live until the QWidget base destructor deletes them. Without the detach the grid could still
    // reach rows that are gone.
    m_grid->setModel(nullptr);
}

// Sets up what depends on the language and the database. The Thai captions come from the
// constructor, so only English needs texts replaced here.
void Trbuy_sale_lod_sn::FormActivate()
{
    const bool english = UiIsEnglish();
    if (english) {
        setWindowTitle(m_sales ? QStringLiteral("Out stock - S/N") : QStringLiteral("In stock - S/N"));
        m_beginLabel->setText(QStringLiteral("Begin Date"));
        m_endLabel->setText(QStringLiteral("End Date"));
        m_officeLabel->setText(QStringLiteral("Office/Branch"));
        m_run->setText(QStringLiteral("&Process"));
        m_exit->setText(QStringLiteral("E&xit"));
        for (int i = 0; i < m_reports.size(); ++i)
            m_reports[i]->setText(QStringLiteral("Report &%1").arg(i + 1));
        // Titles are matched by field name, so their order is free. ATTRIB and ATTRIB2 are left
        // out because their S/N titles already suit both languages, and PRO_UNIT because its
        // column is hidden.
        const QList<std::pair<const char *, const char *>> titles = {{"of_no", "Off."},
                                                                     {"inv_no", "Bill No"},
                                                                     {"inv_date", "Date"},
                                                                     {"CUST_NO", m_sales ? "Cust." : "Supp."},
                                                                     {"PRO_NAME", "Descript"},
                                                                     {"PRO_QTY", "Qty"},
                                                                     {"tt_price", "Price"},
                                                                     {"DISCOUNT", "disc%"},
                                                                     {"Total_price", "Sub Total"},
                                                                     {"Total_rate_vat", "Tax"},
                                                                     {"total", "Total"},
                                                                     {"REF_ORDER", "Reference"}};
        m_gridModel->setTitle(QStringLiteral("S_PRICE"), QStringLiteral("Sale Price"));
        for (const auto &[field, title] : titles)
            m_gridModel->setTitle(QLatin1String(field), QLatin1String(title));
        const QStringList captions = {QStringLiteral("Sum"), QStringLiteral("Disc Bath"), QStringLiteral("After Disc"),
                                      QStringLiteral("Tax"), QStringLiteral("Grand Total")};
        m_totalsRow->setCaptions(captions);
    }
    // The constructor does not set the enabled state, so this call is what ties the report and CSV
    // buttons to the row count before the first run.
    updateButtons();
    QString error;
    m_vatFlag = LineListing::readVatFlag(db(), &error);
    // Clearing first keeps a repeated activation from listing the codes twice. It also puts the
    // choice back to the first entry, the one for all offices.
    m_office->clear();
    m_office->addItem(english ? QStringLiteral("All") : QStringLiteral("ทั้งหมด"));
    m_office->addItems(LineListing::officeCodes(db(), m_sales, &error));
    m_office->setCurrentIndex(0);
    // One error string serves both database reads, so at most one message appears, and the window
    // stays usable afterwards.
    if (!error.isEmpty())
        showDbError(error);
    ShowVatOrDiscountTotals();
}

// Collects the inputs afresh on each call, so edits made since the last run count. The VAT flag is
// the exception: it is the value FormActivate last read.
LineListingParams Trbuy_sale_lod_sn::params() const
{
    LineListingParams p;
    p.sales = m_sales;
    p.from = m_begin->date();
    p.to = m_end->date();
    p.office = ::BranchFilterValue(m_office->currentText());
    p.vatFlag = m_vatFlag;
    p.haveVat = HaveVat;
    // Marks the request as the serial listing whichever radio button is chosen; serialOnly below
    // carries that choice, and serial2 is passed along in both cases.
    p.serialListing = true;
    p.serialOnly = m_only->isChecked();
    p.serial2 = m_serial->text();
    return p;
}

void Trbuy_sale_lod_sn::RunClick()
{
    // Has to come before params(), which reads m_vatFlag and the office box, both filled in
    // FormActivate.
    ensureActivated();
    const LineListingParams p = params();
    QString error;
    bool cancelled = false;
    bool ok = false;
    // The run rewrites m_result while progress is being shown. With the model still attached, a
    // repaint in that time could read rows that are only partly filled.
    m_grid->setModel(nullptr);
    {
        // The inner block ends the life of the Busy object before the grid is attached again and
        // before an error message can open.
        Busy busy(this, tr2(QStringLiteral("กำลังประมวลผล..."), QStringLiteral("Processing...")));
        ok = LineListing::run(db(), p, m_result, m_totals, busy.progress(), &error, &cancelled);
    }
    // From here the window is refreshed even after a failed or cancelled run, so grid, totals and
    // buttons all match whatever m_result and m_totals now hold.
    m_gridModel->reload();
    m_grid->setModel(m_gridModel);
    // Detaching the model makes the header drop its sections and their hidden state, so the column
    // must be hidden again after every run.
    m_grid->setColumnHidden(kUnitColumn, true);
    // The order must match the captions given to TotalsRow: sum, discount, after discount, tax,
    // grand total.
    const QList<Money> values = {m_totals.sum, m_totals.discount, m_totals.afterDiscount, m_totals.vat,
                                 m_totals.grandTotal};
    m_totalsRow->setValues(values);
    updateButtons();
    ShowVatOrDiscountTotals();
    // A cancelled run also comes back without ok, but the user asked for it, so no error is shown.
    if (!ok && !cancelled)
        showDbError(error);
}

// Runs for either choice, so a serial number typed for an earlier search never carries over when
// the user clicks a radio button.
void Trbuy_sale_lod_sn::RadioGroup1Click()
{
    m_serial->clear();
    m_serial->setFocus();
}

void Trbuy_sale_lod_sn::DBGrid1CellClick(int row)
{
    // Clicks matter only while the serial search is chosen. The row is checked against the result
    // because this is a public slot and can be called with any number.
    if (!m_only->isChecked() || row < 0 || row >= m_result.rowCount())
        return;
    // Only fills the search box; the listing does not change until the next run.
    m_serial->setText(m_result.text(row, m_result.fieldIndex(QStringLiteral("ATTRIB2"))));
}

void Trbuy_sale_lod_sn::ShowVatOrDiscountTotals()
{
    m_totalsRow->showVatOrDiscount(m_vatFlag);
}

void Trbuy_sale_lod_sn::updateButtons()
{
    const bool rows = m_result.rowCount() > 0;
    for (QPushButton *b : m_reports)
        b->setEnabled(rows);
    m_csv->setEnabled(rows);
}

// Gives the layout builder a pointer to m_result, not a copy, so the table must stay unchanged
// while the layout is built.
void Trbuy_sale_lod_sn::buildLayout(ReportForm &report, int button) const
{
    LineListingLayoutInput in;
    in.rows = &m_result;
    in.totals = m_totals;
    in.sales = m_sales;
    in.vatFlag = m_vatFlag;
    in.printedAt = Clock::now();
    // Tells the layout builder, through the same input type, that this listing carries serial
    // numbers.
    in.serialNumbers = true;
    buildLineListingLayout(report, button, in);
}

void Trbuy_sale_lod_sn::ReportClick(int button)
{
    // The buttons are disabled without rows, but the slot is public and can be reached without
    // them.
    if (m_result.rowCount() == 0)
        return;
    ReportForm report(QStringLiteral("QuickRep%1").arg(button));
    buildLayout(report, button);
    previewReport(report);
}

QString Trbuy_sale_lod_sn::csvFileName() const
{
    // Named after this listing, so it never writes over the plain line listing's file.
    if (UiIsEnglish())
        return m_sales ? QStringLiteral("Report_Sale_SN.csv") : QStringLiteral("Report_Buy_SN.csv");
    return m_sales ? QStringLiteral("รายการขาย โดย SN.csv") : QStringLiteral("รายการซื้อ โดย SN.csv");
}

void Trbuy_sale_lod_sn::ExportCsvClick()
{
    const QString name = csvFileName();
    if (!exportCsv(name, m_result))
        return;
    // The Thai interface confirms the export with the full path; the English one finishes without
    // a message.
    if (!UiIsEnglish())
        Prompt::current().inform(QStringLiteral("ดำเนินการสร้างแฟ้ม ") + CsvExportPath(name) +
                                 QStringLiteral(" เรียบร้อยแล้ว..."));
}

void Trbuy_sale_lod_sn::ExitClick()
{
    close();
}
