/*
 * Lists sales lines between two dates and times, optionally for one member of staff, and offers
 * three printed reports, each in a full and a summary form. The constructor builds the widgets,
 * FormActivate resets the inputs and loads the office codes, and RunSalesByTimeAndStaff checks the
 * times, fills SalesByTimeParams and lets SalesByTime::run refill m_result and m_totals. Grid,
 * layouts and CSV export read that shared result. Staff choices and report buttons are identified
 * by their position, counted from 0, so the order of the lists in the constructor matters
 * throughout.
 */
#include "reports/crbuy_sale_name.h"

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/thaidateedit.h"
#include "coreui/widgetfactory.h"
#include "platform/report/reportform.h"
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

Trbuy_sale_name::Trbuy_sale_name(QWidget *parent) : ReportWindow(parent)
{
    setFrame(2, 5, 785, 497);
    auto *top = new QWidget(this);
    auto *grid = new QGridLayout(top);
    const QStringList labels = {QStringLiteral("ตั้งแต่วันที่"), QStringLiteral("เวลา"), QStringLiteral("ถึงวันที่"),
                                QStringLiteral("เวลา"), QStringLiteral("ต้องการดู สนง / สาขา")};
    const QStringList names = {QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3"),
                               QStringLiteral("Label4"), QStringLiteral("Label5")};
    // labels and names run in parallel, and the positions are used again below and in
    // FormActivate: 0 to 3 are the dates and times, 4 is the office.
    for (int i = 0; i < labels.size(); ++i)
        m_labels << Widgets::label(top, names[i], labels[i]);
    m_picker1 = Widgets::dateEdit(top, QStringLiteral("Picker1"), Clock::today());
    m_edit2 = Widgets::lineEdit(top, QStringLiteral("Edit2"), 11);
    // With the 23:59:59 set below, the default range covers the whole of both days.
    m_edit2->setText(QStringLiteral("00:00:00"));
    m_picker2 = Widgets::dateEdit(top, QStringLiteral("Picker2"), Clock::today());
    m_edit3 = Widgets::lineEdit(top, QStringLiteral("Edit3"), 11);
    m_edit3->setText(QStringLiteral("23:59:59"));
    grid->addWidget(m_labels[0], 0, 0);
    grid->addWidget(m_picker1, 0, 1);
    grid->addWidget(m_labels[1], 0, 2);
    grid->addWidget(m_edit2, 0, 3);
    grid->addWidget(m_labels[2], 1, 0);
    grid->addWidget(m_picker2, 1, 1);
    grid->addWidget(m_labels[3], 1, 2);
    grid->addWidget(m_edit3, 1, 3);

    m_staffGroup = new QGroupBox(QStringLiteral("  กำหนดพนักงานโดย   "), top);
    m_staffGroup->setObjectName(QStringLiteral("RadioGroup1"));
    auto *staffRow = new QHBoxLayout(m_staffGroup);
    auto *choice = new QButtonGroup(this);
    // These positions are fixed: 0 searches by staff code, 1 by name and 2 takes all staff. The
    // other methods test m_staff by these numbers.
    const QStringList staffItems = {QStringLiteral("รหัส"), QStringLiteral("ชื่อ"), QStringLiteral("ทั้งหมด")};
    for (int i = 0; i < staffItems.size(); ++i) {
        auto *r = new QRadioButton(staffItems[i], m_staffGroup);
        r->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        choice->addButton(r, i);
        staffRow->addWidget(r);
        m_staff << r;
    }
    m_staff[2]->setChecked(true);
    m_searchLabel = Widgets::label(top, QStringLiteral("Label6"), QString());
    m_edit1 = Widgets::lineEdit(top, QStringLiteral("Edit1"), 80);
    grid->addWidget(m_staffGroup, 0, 4, 2, 1);
    grid->addWidget(m_searchLabel, 0, 5);
    grid->addWidget(m_edit1, 1, 5);
    m_office = new QComboBox(top);
    m_office->setObjectName(QStringLiteral("ComboBox2"));
    m_office->setEditable(true);
    grid->addWidget(m_labels[4], 0, 6);
    grid->addWidget(m_office, 1, 6);
    m_run = Widgets::button(top, QStringLiteral("RunButton"), QStringLiteral("&ประมวลผล"));
    m_exit = Widgets::button(top, QStringLiteral("ExitButton"), QStringLiteral("เ&ลิก"));
    grid->addWidget(m_run, 0, 7);
    grid->addWidget(m_exit, 1, 7);

    auto *buttons = new QHBoxLayout;
    // Full and summary reports alternate, so an even index is a full report and the odd one after
    // it is its summary. LayoutClick and buildLayout rely on this pattern.
    const QStringList captions = {QStringLiteral("รายงาน 1"), QStringLiteral("รายงานสรุป 1"),
                                  QStringLiteral("รายงาน 2"), QStringLiteral("รายงานสรุป 2"),
                                  QStringLiteral("รายงาน 3"), QStringLiteral("รายงานสรุป 3")};
    for (int i = 0; i < captions.size(); ++i) {
        QPushButton *b = Widgets::button(top, QStringLiteral("ReportButton%1").arg(i + 1), captions[i]);
        m_layouts << b;
        buttons->addWidget(b);
        // Passes the index from 0, while the object name of the same button counts from 1:
        // ReportButton4 calls LayoutClick(3).
        connect(b, &QPushButton::clicked, this, [this, i] { LayoutClick(i); });
    }
    m_csv = Widgets::button(top, QStringLiteral("CsvButton"), QStringLiteral("Export  CSV"));
    buttons->addWidget(m_csv);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 0, 1, 8);

    m_grid = Widgets::grid(this, QStringLiteral("DBGrid1"));
    // The model reads m_result through this pointer and holds no rows for the window to keep in
    // step; reload() follows each refill.
    m_gridModel = new ResultModel(&m_result, this);
    const QString money = QStringLiteral("###,###,##0.00");
    m_gridModel->setColumns({
        {QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ"), {}},
        {QStringLiteral("inv_date"), QStringLiteral("วันที่"), {}},
        {QStringLiteral("inv_time"), QStringLiteral("เวลา"), {}},
        {QStringLiteral("cust_name"), QStringLiteral("ชื่อลูกค้า"), {}},
        {QStringLiteral("sale_name"), QStringLiteral("ชื่อพนักงาน"), {}},
        {QStringLiteral("PRO_NAME"), QStringLiteral("รายการสินค้า"), {}},
        {QStringLiteral("PRO_QTY"), QStringLiteral("จำนวน"), money},
        {QStringLiteral("Tt_price"), QStringLiteral("เป็นเงิน"), money},
        {QStringLiteral("DISCOUNT"), QStringLiteral("ลด%"), money},
        {QStringLiteral("Total_price"), QStringLiteral("รวม"), money},
        {QStringLiteral("Total_rate_vat"), QStringLiteral("ภาษี"), money},
        {QStringLiteral("total_all"), QStringLiteral("รวมสุทธิ"), money},
        {QStringLiteral("cust_no"), QStringLiteral("รหัสลูกค้า"), {}, true},
        {QStringLiteral("sale_no"), QStringLiteral("รหัสพนักงาน"), {}, true},
        {QStringLiteral("PRO_UNIT"), QStringLiteral("หน่วยนับ"), {}, true},
    });
    m_gridModel->reload();
    m_grid->setModel(m_gridModel);
    // Columns 12 to 14 are cust_no, sale_no and PRO_UNIT, the last three in the list above. A
    // column inserted before them shifts this range, here and after a run.
    for (int c = 12; c <= 14; ++c)
        m_grid->setColumnHidden(c, true);

    m_totalsRow = new TotalsRow(
        {QStringLiteral("รวม"), QStringLiteral("ส่วนลดรวม/บาท"), QStringLiteral("ภาษี"), QStringLiteral("รวมสุทธิ")}, this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_totalsRow);

    connect(m_run, &QPushButton::clicked, this, &Trbuy_sale_name::RunSalesByTimeAndStaff);
    // Enter in the search box or in either time box starts the run, just like the button.
    for (QLineEdit *e : {m_edit1, m_edit2, m_edit3})
        connect(e, &QLineEdit::returnPressed, this, &Trbuy_sale_name::RunSalesByTimeAndStaff);
    connect(choice, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex &i) { DBGrid1CellClick(i.row()); });
    connect(m_csv, &QPushButton::clicked, this, &Trbuy_sale_name::ExportCsvClick);
    connect(m_exit, &QPushButton::clicked, this, &Trbuy_sale_name::ExitClick);
    setWindowTitle(QStringLiteral("รายงานการขายตามวันที่ - เวลา และพนักงาน"));
}

// The views go before the result they show: the table is a member, the models and views children.
Trbuy_sale_name::~Trbuy_sale_name()
{
    // Members are destroyed before the base class deletes the child widgets, so the grid must let
    // go of the model while m_result still exists.
    m_grid->setModel(nullptr);
}

// Puts the window in its starting state: today's dates, all staff, first office entry. The two
// times are left as they are.
void Trbuy_sale_name::FormActivate()
{
    m_mode = ReportByTimeMode;
    const bool english = UiIsEnglish();
    if (english) {
        setWindowTitle(QStringLiteral("Product out stock by Date/Time and Sale"));
        const QStringList labels = {QStringLiteral("Begin Date"), QStringLiteral("Time"), QStringLiteral("End Date"),
                                    QStringLiteral("Time"), QStringLiteral("Office/Branch")};
        for (int i = 0; i < labels.size(); ++i)
            m_labels[i]->setText(labels[i]);
        m_staffGroup->setTitle(QStringLiteral(" Search sales by "));
        m_staff[0]->setText(QStringLiteral("Code"));
        m_staff[1]->setText(QStringLiteral("Name"));
        m_staff[2]->setText(QStringLiteral("All"));
        m_searchLabel->setText(QStringLiteral("Search..."));
        m_run->setText(QStringLiteral("&Process"));
        m_exit->setText(QStringLiteral("E&xit"));
        // English captions number the six buttons straight through, so "Report 4" is index 3, the
        // summary of report 2.
        for (int i = 0; i < m_layouts.size(); ++i)
            m_layouts[i]->setText(QStringLiteral("Report &%1").arg(i + 1));
        m_csv->setText(QStringLiteral("Export CSV"));
        const QStringList titles = {
            QStringLiteral("Bill No"),     QStringLiteral("Date"),      QStringLiteral("Time"),
            QStringLiteral("Cust Name"),   QStringLiteral("Sale Name"), QStringLiteral("Product name"),
            QStringLiteral("Qty"),         QStringLiteral("Price"),     QStringLiteral("disc%"),
            QStringLiteral("After Disc%"), QStringLiteral("Tax"),       QStringLiteral("Total")};
        // Titles go by position here: the twelve texts belong to columns 0 to 11, and the three
        // hidden columns keep their Thai titles.
        for (int i = 0; i < titles.size(); ++i)
            m_gridModel->setTitle(m_gridModel->columns().at(i).field, titles[i]);
        const QStringList captions = {QStringLiteral("Sum"), QStringLiteral("Disc Bath"), QStringLiteral("Tax"),
                                      QStringLiteral("Grand Total")};
        m_totalsRow->setCaptions(captions);
    }
    m_picker1->setDate(Clock::today());
    m_picker2->setDate(Clock::today());
    updateButtons();
    // Checking the button in code does not emit idClicked, so RadioGroup1Click does not run and
    // the search label and box have to be hidden by hand below.
    m_staff[2]->setChecked(true);
    m_searchLabel->hide();
    m_edit1->hide();
    // Sum, Disc Bath and Grand Total for a flat-rate shop; Sum, Tax and Grand Total otherwise.
    const bool flat = HaveVat == QLatin1String("0");
    // Pair 1 is the discount and pair 2 the tax, counted as in the captions. Exactly one of them
    // is visible; the sum and the grand total are not touched.
    m_totalsRow->setPairVisible(1, flat);
    m_totalsRow->setPairVisible(2, !flat);
    QString error;
    // Emptied before filling, so the office codes do not pile up when the window is activated
    // again.
    m_office->clear();
    m_office->addItem(english ? QStringLiteral("All") : QStringLiteral("ทั้งหมด"));
    m_office->addItems(SalesByTime::officeCodes(db(), &error));
    m_office->setCurrentIndex(0);
    if (!error.isEmpty())
        showDbError(error);
}

// Shows the search box only for a search by code or name. Each click on one of those two also
// empties it, since a code is no use as a name.
void Trbuy_sale_name::RadioGroup1Click()
{
    const bool search = !m_staff[2]->isChecked();
    m_searchLabel->setVisible(search);
    m_edit1->setVisible(search);
    if (search) {
        m_edit1->clear();
        m_edit1->setFocus();
    }
}

// Copies the code or the name from the clicked row, whichever is being searched for, and does
// nothing when all staff are chosen. The code comes from m_result, so it is available although its
// column is hidden.
void Trbuy_sale_name::DBGrid1CellClick(int row)
{
    if (row < 0 || row >= m_result.rowCount())
        return;
    if (m_staff[0]->isChecked())
        m_edit1->setText(m_result.text(row, m_result.fieldIndex(QStringLiteral("sale_no"))));
    else if (m_staff[1]->isChecked())
        m_edit1->setText(m_result.text(row, m_result.fieldIndex(QStringLiteral("sale_name"))));
}

// Checks the times first and returns before the result or the grid is touched, so a typing mistake
// leaves the previous listing on screen.
void Trbuy_sale_name::RunSalesByTimeAndStaff()
{
    ensureActivated();
    // A time as typed is compared as text: "8:00:00" would sort after every stored time of the
    // start day. It is read as a time of day and written back in the stored form.
    SalesByTimeParams p;
    // Text is compared character by character: the "8" of "8:00:00" is greater than the "2" of
    // "23:59:59", whereas "08:00:00" sorts correctly.
    for (QLineEdit *e : {m_edit2, m_edit3}) {
        // An empty string is how normaliseTime reports a text it cannot read as a time.
        const QString t = SalesByTime::normaliseTime(e->text());
        if (t.isEmpty()) {
            Prompt::current().warn(
                tr2(QStringLiteral("เวลาไม่ถูกต้อง กรุณาพิมพ์เป็น ชั่วโมง:นาที:วินาที เช่น 08:00:00"),
                    QStringLiteral("The time is not valid: type hours:minutes:seconds, e.g. 08:00:00")));
            e->setFocus();
            e->selectAll();
            return;
        }
        // Written back into the box because fromTime and toTime are taken from there below. If the
        // start is valid and the end is not, the start has already been rewritten.
        e->setText(t);
    }
    p.from = m_picker1->date();
    p.fromTime = m_edit2->text();
    p.to = m_picker2->date();
    p.toTime = m_edit3->text();
    p.office = ::BranchFilterValue(m_office->currentText());
    p.haveVat = HaveVat;
    p.vatType = VatType;
    // 1 stands for the code, 2 for the name and 0 for all staff. The search text is sent along in
    // every case, even when the box is hidden.
    p.staffBy = m_staff[0]->isChecked() ? 1 : m_staff[1]->isChecked() ? 2 : 0;
    p.staffText = m_edit1->text();

    QString error;
    bool cancelled = false;
    bool ok = false;
    // The view must not read m_result while the run is replacing its rows, so it gets no model
    // until the run has ended.
    m_grid->setModel(nullptr);
    {
        Busy busy(this, tr2(QStringLiteral("กำลังประมวลผล..."), QStringLiteral("Processing...")));
        ok = SalesByTime::run(db(), p, m_result, m_totals, busy.progress(), &error, &cancelled);
    }
    // Done whether or not the run succeeded, so that the screen shows what the result now holds.
    m_gridModel->reload();
    m_grid->setModel(m_gridModel);
    // The hidden state went with the detached model and has to be set again.
    for (int c = 12; c <= 14; ++c)
        m_grid->setColumnHidden(c, true);
    showTotals();
    updateButtons();
    // Comes last, so the window is already up to date when the message opens; a cancelled run gets
    // none.
    if (!ok && !cancelled)
        showDbError(error);
}

// Passes all four values in caption order, including the one whose pair FormActivate has hidden,
// so the positions stay aligned.
void Trbuy_sale_name::showTotals()
{
    const QList<Money> values = {m_totals.totalPrice, m_totals.totalDiscount, m_totals.totalRateVat,
                                 m_totals.grandTotal};
    m_totalsRow->setValues(values);
}

// Called on activation and after each run, so reports and export are offered only when there are
// rows.
void Trbuy_sale_name::updateButtons()
{
    const bool rows = m_result.rowCount() > 0;
    for (QPushButton *b : m_layouts)
        b->setEnabled(rows);
    m_csv->setEnabled(rows);
}

void Trbuy_sale_name::buildLayout(ReportForm &report, int button) const
{
    SalesByTimeLayoutInput in;
    in.rows = &m_result;
    in.totals = m_totals;
    in.haveVat = HaveVat;
    in.printedAt = Clock::now();
    // Splits the index into report number and form. Button 3 gives 3 / 2 + 1 = 2 and 3 % 2 = 1,
    // the summary of report 2; button 4 gives 3 and 0, the full report 3.
    buildSalesByTimeLayout(report, button / 2 + 1, button % 2 == 1, in);
}

void Trbuy_sale_name::LayoutClick(int button)
{
    // Repeats the check behind the disabled buttons for callers that reach the method directly.
    if (m_result.rowCount() == 0)
        return;
    // "1" stands for a full report and "2" for a summary, by the same even and odd rule as in
    // buildLayout.
    m_layoutMode = button % 2 == 1 ? QStringLiteral("2") : QStringLiteral("1");
    // The form is named after the report number, so a full report and its summary share a name:
    // buttons 2 and 3 both give QuickRep2.
    ReportForm report(QStringLiteral("QuickRep%1").arg(button / 2 + 1));
    buildLayout(report, button);
    previewReport(report);
}

QString Trbuy_sale_name::csvFileName() const
{
    return UiIsEnglish() ? QStringLiteral("Product_out_stock_by_Date_Time_Sale.csv")
                         : QStringLiteral("สรุปการขายตามวันที่-เวลา และพนักงาน.csv");
}

void Trbuy_sale_name::ExportCsvClick()
{
    // Hands over the result table itself and not the grid model.
    exportCsv(csvFileName(), m_result);
}

void Trbuy_sale_name::ExitClick()
{
    close();
}
