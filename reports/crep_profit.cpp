/*
 * Shows, previews and exports sale lines with their purchase cost, sale amount and difference for
 * a date range. The constructor builds the window in Thai, and activation swaps in English texts
 * and fills the office list. A run gathers the filter widgets into a ProfitParams, lets
 * ProfitReport fill m_rows and m_difference, then refreshes the grid, the total and the buttons.
 * Grid, printout and CSV all draw on that same m_rows, so they show the last run, not filters
 * changed since then.
 */
#include "reports/crep_profit.h"

#include "core/clock.h"
#include "core/lang.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/thaidateedit.h"
#include "coreui/widgetfactory.h"
#include "platform/report/reportform.h"
#include "reports/analysiswidgets.h"
#include "reports/profitreport.h"
#include "reports/reportsql.h"

#include "coreui/windowkit.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
// Amount mask of the grid. The printout uses the mask below, which has one digit place less.
const QString kMoney = QStringLiteral("###,###,##0.00");
const QString kPrintMask = QStringLiteral("##,###,##0.00");
// Asked again at each call, so the printout, the CSV name and the busy text follow the language in
// force at that moment.
bool english()
{
    return UiIsEnglish();
}
} // namespace

// Creates the widgets first, then the layouts, the model and last the connections, since each step
// uses pointers set by the one before. The widgets and the model take this window as parent, so Qt
// deletes them with it.
Trep_profit::Trep_profit(QWidget *parent) : ReportWindow(parent)
{
    setFrame(10, 5, 780, 540);
    Label1 = Widgets::label(this, QStringLiteral("Label1"), QStringLiteral("ขายสินค้าตั้งแต่วันที่"));
    Picker1 = Widgets::dateEdit(this, QStringLiteral("Picker1"), Clock::today());
    Label2 = Widgets::label(this, QStringLiteral("Label2"), QStringLiteral("ถึงวันที่"));
    Picker2 = Widgets::dateEdit(this, QStringLiteral("Picker2"), Clock::today());
    Label31 = Widgets::label(this, QStringLiteral("Label31"), QStringLiteral("สนง / สาขา"));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Text typed by hand counts as well as a listed office: a run reads currentText(), not the
    // selected index.
    ComboBox2->setEditable(true);
    SpeedButton3 = Widgets::button(this, QStringLiteral("SpeedButton3"), QStringLiteral("&ประมวลผล"));
    SpeedButton4 = Widgets::button(this, QStringLiteral("SpeedButton4"), QStringLiteral("รายงาน"));
    Button2 = Widgets::button(this, QStringLiteral("Button2"), QStringLiteral("Export CSV"));
    SpeedButton2 = Widgets::button(this, QStringLiteral("SpeedButton2"), QStringLiteral("เ&ลิก"));
    RadioGroup1 = AnalysisWidgets::radioGroup(this, QStringLiteral("RadioGroup1"), QStringLiteral("  สินค้า  "),
                                              {QStringLiteral("สินค้าทั้งหมด"), QStringLiteral("ที่กำหนด")});
    Label13 = Widgets::label(this, QStringLiteral("Label13"), QStringLiteral("ชื่อสินค้าที่ต้องการ"));
    Edit1 = Widgets::lineEdit(this, QStringLiteral("Edit1"), 50);
    RadioGroup2 = AnalysisWidgets::radioGroup(this, QStringLiteral("RadioGroup2"), QStringLiteral("  Lot No.-S/N  "),
                                              {QStringLiteral("ทั้งหมด"), QStringLiteral("ที่กำหนด")});
    Label14 = Widgets::label(this, QStringLiteral("Label14"), QStringLiteral("Lot No.-S/N  ที่ต้องการ"));
    Edit2 = Widgets::lineEdit(this, QStringLiteral("Edit2"), 40);
    RadioGroup3 = AnalysisWidgets::radioGroup(this, QStringLiteral("RadioGroup3"), QStringLiteral("  จัดเรียงโดย  "),
                                              {QStringLiteral("ใบสำคัญ"), QStringLiteral("สินค้า")});
    Label5 = Widgets::label(this, QStringLiteral("Label5"), QStringLiteral("รวมส่วนต่าง"));
    Label8 = Widgets::label(this, QStringLiteral("Label8"), QStringLiteral("0.00"));
    Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label8->setMinimumWidth(120);
    DBGrid1 = Widgets::grid(this, QStringLiteral("DBGrid1"));

    auto *top = new QGridLayout;
    top->addWidget(Label1, 0, 0);
    top->addWidget(Picker1, 0, 1);
    top->addWidget(Label2, 0, 2);
    top->addWidget(Picker2, 0, 3);
    top->addWidget(Label31, 0, 4);
    top->addWidget(ComboBox2, 0, 5);
    auto *filters = new QHBoxLayout;
    auto *nameBox = new QVBoxLayout;
    nameBox->addWidget((RadioGroup1));
    nameBox->addWidget(Label13);
    nameBox->addWidget(Edit1);
    auto *lotBox = new QVBoxLayout;
    lotBox->addWidget((RadioGroup2));
    lotBox->addWidget(Label14);
    lotBox->addWidget(Edit2);
    filters->addLayout(nameBox, 1);
    filters->addLayout(lotBox, 1);
    filters->addWidget((RadioGroup3), 0, Qt::AlignTop);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {SpeedButton3, SpeedButton4, Button2, SpeedButton2})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(Label5);
    foot->addWidget(Label8);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(filters);
    layout->addLayout(buttons);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(foot);

    // The fields are set before the model is built, so its columns have names to refer to and the
    // headings can show before the first run.
    m_rows.setFields(ProfitReport::fields());
    m_model = new ResultModel(&m_rows, this);
    // The order matters. Columns 11 and 12, counted from 0, are cust_no and sale_no, which are
    // hidden by position here and after each run. FormActivate matches its English titles to the
    // first eleven columns by position too. A column inserted earlier in the list means changing
    // those places.
    m_model->setColumns({
        {QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), {}},
        {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), {}},
        {QStringLiteral("attrib"), QStringLiteral("Lot - S/N"), {}},
        {QStringLiteral("pro_qty"), QStringLiteral("จำนวนขาย"), {}},
        {QStringLiteral("min_price"), QStringLiteral("ราคาซื้อ/หน่วย"), kMoney},
        {QStringLiteral("munit_price"), QStringLiteral(" ราคาขาย/หน่วย"), kMoney},
        {QStringLiteral("msum_aver_price_in"), QStringLiteral("รวมเงินซื้อ"), kMoney},
        {QStringLiteral("msum_total"), QStringLiteral("รวมเงินขาย"), kMoney},
        {QStringLiteral("mbalance"), QStringLiteral("ส่วนต่าง"), kMoney},
        {QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ"), {}},
        {QStringLiteral("inv_date"), QStringLiteral("วันที่"), {}},
        {QStringLiteral("cust_no"), QStringLiteral("ลูกค้า"), {}, true},
        {QStringLiteral("sale_no"), QStringLiteral("พนักงาน"), {}, true},
    });
    m_model->reload();
    DBGrid1->setModel(m_model);
    DBGrid1->setColumnHidden(11, true);
    DBGrid1->setColumnHidden(12, true);

    setWindowTitle(QStringLiteral(" รายงานกำไร-ขาดทุนเบื้องต้น ( ยอดก่อน Vat )"));
    connect(SpeedButton3, &QPushButton::clicked, this, &Trep_profit::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Trep_profit::SpeedButton4Click);
    connect(Button2, &QPushButton::clicked, this, &Trep_profit::Button2Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Trep_profit::SpeedButton2Click);
    connect(RadioGroup1, &RadioGroup::clicked, this, &Trep_profit::RadioGroup1Click);
    connect(RadioGroup2, &RadioGroup::clicked, this, &Trep_profit::RadioGroup2Click);
    connect(RadioGroup3, &RadioGroup::clicked, this, &Trep_profit::RadioGroup2Click);
    // Enter in either box goes to the same slot and starts a run.
    connect(Edit1, &QLineEdit::returnPressed, this, &Trep_profit::Edit1KeyPress);
    connect(Edit2, &QLineEdit::returnPressed, this, &Trep_profit::Edit1KeyPress);
    connect(DBGrid1, &QTableView::clicked, this, &Trep_profit::DBGrid1CellClick);
}

QString Trep_profit::BranchFilterValue(const QString &officeText) const
{
    // The leading :: picks the free function. Without it the name would resolve to this member,
    // which would call itself without end.
    return ::BranchFilterValue(officeText);
}

// Puts the window in its starting state: texts, disabled buttons and filter boxes, and a fresh
// office list. The Thai texts need no branch because the constructor has already set them.
void Trep_profit::FormActivate()
{
    const bool en = english();
    if (en) {
        setWindowTitle(QStringLiteral("Report Profit <Before Vat>"));
        Label1->setText(QStringLiteral("Begin Date"));
        Label2->setText(QStringLiteral("End Date"));
        Label31->setText(QStringLiteral("Office/Branch"));
        SpeedButton3->setText(QStringLiteral("&Process"));
        SpeedButton4->setText(QStringLiteral("&Report"));
        Button2->setText(QStringLiteral("&Export CSV"));
        SpeedButton2->setText(QStringLiteral("E&xit"));
        AnalysisWidgets::setRadioTexts(RadioGroup1, QStringLiteral(" Product "),
                                       {QStringLiteral("All"), QStringLiteral("List")});
        AnalysisWidgets::setRadioTexts(RadioGroup2, QStringLiteral(" Choose Lot No.-S/N "),
                                       {QStringLiteral("All"), QStringLiteral("List")});
        AnalysisWidgets::setRadioTexts(RadioGroup3, QStringLiteral(" Order by "),
                                       {QStringLiteral("Bill"), QStringLiteral("Product")});
        Label13->setText(QStringLiteral("Search..."));
        Label14->setText(QStringLiteral("Lot No.-S/N "));
        Label5->setText(QStringLiteral("Grand Total"));
        const QStringList titles = {
            QStringLiteral("Product No"), QStringLiteral("Product Name"), QStringLiteral("Lot No.-S/N"),
            QStringLiteral("Qty"),        QStringLiteral("Buy Per Unit"), QStringLiteral("Sale Per Unit"),
            QStringLiteral("Price Buy"),  QStringLiteral("Price Sale"),   QStringLiteral("Balance"),
            QStringLiteral("Bill No"),    QStringLiteral("Bill Date")};
        // Eleven titles cover columns 0 to 10, so the loop stops before the two hidden columns.
        // Titles are set by field name, taken from the column at the same position: title 3,
        // "Qty", goes to pro_qty.
        for (int i = 0; i < titles.size(); ++i)
            m_model->setTitle(m_model->columns().at(i).field, titles.at(i));
    }
    // Export and report stay off until a run brings rows; DataSource1DataChange turns them on. The
    // two text boxes wait for their radio group to be set to its second choice.
    Button2->setEnabled(false);
    SpeedButton4->setEnabled(false);
    Edit1->setEnabled(false);
    Edit2->setEnabled(false);
    QString error;
    // Cleared first, so that a repeated activation doesn't list the offices twice.
    ComboBox2->clear();
    ComboBox2->addItem(en ? QStringLiteral("All") : QStringLiteral("ทั้งหมด"));
    ComboBox2->addItems(AnalysisWidgets::officeCodes(db(), QStringLiteral("invoice"), &error));
    ComboBox2->setCurrentIndex(0);
    // Shown only after the list is filled and the first entry selected, so the "All" entry is
    // there even when reading the offices fails.
    if (!error.isEmpty())
        showDbError(error);
}

// Either choice empties the box, so a prefix from an earlier search doesn't linger. The box takes
// input and focus only for the second choice, index 1.
void Trep_profit::RadioGroup1Click()
{
    const bool list = RadioGroup1->itemIndex() == 1;
    Edit1->setEnabled(list);
    Edit1->clear();
    if (list)
        Edit1->setFocus();
}

void Trep_profit::RadioGroup2Click()
{
    const bool list = RadioGroup2->itemIndex() == 1;
    Edit2->setEnabled(list);
    Edit2->clear();
    if (list)
        Edit2->setFocus();
}

void Trep_profit::Edit1KeyPress()
{
    SpeedButton3Click();
}

void Trep_profit::SpeedButton3Click()
{
    // Activation must come before the query: FormActivate resets the office choice and disables
    // the export and report buttons, which would undo the state a run leaves behind.
    ensureActivated();
    RunProfitQuery();
}

// Reads the filters, runs the query and refreshes the screen whether or not it succeeded. The
// total and the buttons thus always match what m_rows and m_difference hold afterwards.
void Trep_profit::RunProfitQuery()
{
    ProfitParams p;
    p.from = Picker1->date();
    p.to = Picker2->date();
    p.office = BranchFilterValue(ComboBox2->currentText());
    // The radio group decides whether a prefix applies, not whether the box has text. The text is
    // passed along in both cases, and a click in the grid can fill the box while "all" is chosen.
    p.byName = RadioGroup1->itemIndex() == 1;
    p.namePrefix = Edit1->text();
    p.byLot = RadioGroup2->itemIndex() == 1;
    p.lotPrefix = Edit2->text();
    p.orderByProduct = RadioGroup3->itemIndex() == 1;
    QString error;
    bool cancelled = false, ok = false;
    // The grid is detached while the query rewrites m_rows, because its model reads that table
    // directly and could otherwise be asked for rows that are being replaced.
    DBGrid1->setModel(nullptr);
    {
        // The inner block ends the busy state before the grid is attached again and before an
        // error is shown.
        Busy busy(this, tr2(QStringLiteral("กำลังประมวลผล..."), QStringLiteral("Processing...")));
        ok = ProfitReport(db()).RunProfitQuery(p, m_rows, m_difference, busy.progress(), &error, &cancelled);
    }
    m_model->reload();
    DBGrid1->setModel(m_model);
    // Taking the model away made the view forget its hidden columns, so they're hidden again after
    // each run.
    DBGrid1->setColumnHidden(11, true);
    DBGrid1->setColumnHidden(12, true);
    Label8->setText(m_difference.toDisplay());
    DataSource1DataChange();
    // A cancelled run also returns without success, but the user asked for it, so no error
    // appears.
    if (!ok && !cancelled)
        showDbError(error);
}

void Trep_profit::DataSource1DataChange()
{
    const bool rows = m_rows.rowCount() > 0;
    Button2->setEnabled(rows);
    SpeedButton4->setEnabled(rows);
}

// Copies the clicked row's product name and lot into the filter boxes. setText() doesn't emit
// returnPressed, so no query starts; the texts count at the next run, and only where the radio
// group is on its second choice.
void Trep_profit::DBGrid1CellClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    Edit1->setText(m_rows.text(index.row(), m_rows.fieldIndex(QStringLiteral("pro_name"))));
    Edit2->setText(m_rows.text(index.row(), m_rows.fieldIndex(QStringLiteral("attrib"))));
}

void Trep_profit::SpeedButton4Click()
{
    if (m_rows.rowCount() == 0)
        return;
    // The report is a local object, so the preview must be finished with it before this slot
    // returns.
    ReportForm report(QStringLiteral("QuickRep1"));
    buildPrintout(report);
    previewReport(report);
}

QString Trep_profit::csvFileName() const
{
    return english() ? QStringLiteral("Report Profit.csv") : QStringLiteral("รายการกำไร-ขาดทุน.csv");
}

void Trep_profit::Button2Click()
{
    // Exports the result table itself rather than the grid's model, so columns hidden in the grid
    // and its amount masks play no part here.
    exportCsv(csvFileName(), m_rows);
}

void Trep_profit::SpeedButton2Click()
{
    close();
}

// Lays out the bands over m_rows. The report receives the table's address, so it has to be used
// while this window exists and before another run changes the rows.
void Trep_profit::buildPrintout(ReportForm &report) const
{
    const bool en = english();
    report.page = PageSetup::letter().margins(10, 10, 10, 10);
    report.printDateTime = Clock::now();
    report.setDataSet(&m_rows);
    const double w = report.page.contentRectMm().width();
    const QString cordia = QStringLiteral("CordiaUPC");
    const ReportFont head(cordia, 14, true), row(cordia, 12);
    // Nine edges in millimetres bound eight columns. Column i runs from x[i] to x[i + 1] less a 1
    // mm gap: Qty, i = 4, starts at 108 and is 128 - 108 - 1 = 19 wide. Balance gets whatever the
    // page leaves after 175. The captions and the field names below must keep this same order.
    const double x[] = {0, 20, 42, 84, 108, 128, 152, 175, w};
    ReportBand &ph = report.addBand(BandType::PageHeader, QStringLiteral("QRBand1"), 24);
    ReportFont title(cordia, 18);
    title.underline = true;
    ph.addLabel(QStringLiteral("QRLabelTitle"), {0, 0, w, 9},
                en ? QStringLiteral("Report Profit <Before Vat>")
                   : QStringLiteral("รายงานกำไร-ขาดทุนเบื้องต้น ( ยอดก่อน Vat )"),
                title, Qt::AlignHCenter);
    // A function instead of fixed text: date and time are read when the report evaluates it, not
    // when the band is built.
    ph.addExpression(
        QStringLiteral("QRSysDataDate"), {w - 45, 9, 45, 6},
        [] { return FormatThaiDate(Clock::today()) + u' ' + Clock::now().time().toString(QStringLiteral("HH:mm")); },
        row, Qt::AlignRight);
    ph.addHorLine(QStringLiteral("QRShapeTop"), {0, 15.5, w, 0.4});
    const QStringList captions =
        en ? QStringList{QStringLiteral("Date"),          QStringLiteral("Product No"), QStringLiteral("Product Name"),
                         QStringLiteral("Lot No. / S/N"), QStringLiteral("Qty"),        QStringLiteral("Buy Price"),
                         QStringLiteral("Sale Price"),    QStringLiteral("Balance")}
           : QStringList{QStringLiteral("วันที่"),           QStringLiteral("รหัสสินค้า"),  QStringLiteral("ชื่อสินค้า"),
                         QStringLiteral("Lot No. / S/N"), QStringLiteral("จำนวนขาย"), QStringLiteral("รวมราคาซื้อ"),
                         QStringLiteral("รวมราคาขาย"),    QStringLiteral("ส่วนต่าง")};
    for (int i = 0; i < 8; ++i)
        ph.addLabel(QStringLiteral("QRLabelH%1").arg(i), {x[i], 16, x[i + 1] - x[i] - 1, 7}, captions.at(i), head,
                    i >= 4 ? Qt::AlignRight : Qt::AlignLeft);
    ph.addHorLine(QStringLiteral("QRShapeBottom"), {0, 23.5, w, 0.4});

    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("QRBand3"), 5.5);
    const char *fields[] = {"inv_date",           "pro_no",     "pro_name", "attrib", "pro_qty",
                            "msum_aver_price_in", "msum_total", "mbalance"};
    // Columns from index 4 on are numbers, right-aligned and masked like their headings'
    // alignment. The quantity therefore prints with two decimals, though the grid shows it without
    // a mask.
    for (int i = 0; i < 8; ++i)
        d.addField(QStringLiteral("QRDBText%1").arg(i), {x[i], 0, x[i + 1] - x[i] - 1, 5.5},
                   QString::fromLatin1(fields[i]), i >= 4 ? kPrintMask : QString(), row,
                   i >= 4 ? Qt::AlignRight : Qt::AlignLeft);

    ReportBand &s = report.addBand(BandType::Summary, QStringLiteral("QRBand2"), 10);
    s.addHorLine(QStringLiteral("QRShapeSum1"), {0, 0, w, 0.3}).setPen(0.3, Qt::DotLine);
    // The caption spans columns 5 and 6, 175 - 128 - 1 = 46 mm, and so ends just left of the sum,
    // which stands under the Balance column.
    s.addLabel(QStringLiteral("QRLabelGrand"), {x[5], 2, x[7] - x[5] - 1, 6},
               en ? QStringLiteral("Grand Total") : QStringLiteral("รวมส่วนต่าง"), head, Qt::AlignRight);
    // Added up by the report from the mbalance field of the rows, separately from m_difference,
    // which feeds the total on screen.
    s.addSum(QStringLiteral("QRExprBalance"), {x[7], 2, x[8] - x[7] - 1, 6}, QStringLiteral("mbalance"), kPrintMask, {},
             head);
    s.addHorLine(QStringLiteral("QRShapeSum2"), {0, 9, w, 0.3}).setPen(0.3, Qt::DotLine);

    ReportBand &pf = report.addBand(BandType::PageFooter, QStringLiteral("QRBand4"), 8);
    // Placed from the right edge: the word ends at w - 12 and the number starts at w - 11, leaving
    // 1 mm between them.
    pf.addLabel(QStringLiteral("QRLabelPage"), {w - 30, 1, 18, 6}, en ? QStringLiteral("Page") : QStringLiteral("หน้า"),
                row, Qt::AlignRight);
    pf.addPageNumber(QStringLiteral("QRSysDataPage"), {w - 11, 1, 11, 6}, QStringLiteral("%1"), row, Qt::AlignRight);
}
