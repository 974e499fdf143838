/*
 * Builds a window that searches goods by expiry date and sends the rows found to a grid, a
 * printout or a CSV file. The handlers meet in one result table: RunExpiryQuery turns the controls
 * into ExpiryParams and refills it, the grid shows it through a model, and the print and export
 * handlers read it without a new query. The constructor sets up the controls in Thai; FormActivate
 * resets the dates, puts in English captions if needed and turns both outputs off until a query
 * finds rows.
 */
#include "reports/cexpire_product.h"

#include "core/clock.h"
#include "core/lang.h"
#include "core/sharedvars.h"
#include "coreui/thaidateedit.h"
#include "coreui/widgetfactory.h"
#include "platform/report/reportform.h"
#include "reports/analysiswidgets.h"
#include "reports/expiryreport.h"

#include "coreui/windowkit.h"
#include <QAbstractButton>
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
// Asks for the language at each call and keeps no copy, so file name and printout follow the
// setting in force when they are made.
bool english()
{
    return UiIsEnglish();
}
} // namespace

// Controls come first, then the layouts, then table, model and grid, and the signals last, so no
// handler is connected to a half-built window.
Texpire_product::Texpire_product(QWidget *parent) : ReportWindow(parent)
{
    setFrame(15, 5, 760, 500);
    // The code works with the indexes 0, 1 and 2; the figures 1, 3 and 5 in these captions are
    // only text. RadioGroup1Click relies on the order: 0 is the name, 1 the code, 2 all goods.
    RadioGroup1 =
        AnalysisWidgets::radioGroup(this, QStringLiteral("RadioGroup1"), QStringLiteral(" ค้นหาโดย "),
                                    {QStringLiteral("1. ชื่อ"), QStringLiteral("3. รหัส"), QStringLiteral("5. ทั้งหมด")});
    RadioGroup2 =
        AnalysisWidgets::radioGroup(this, QStringLiteral("RadioGroup2"), QStringLiteral(" จัด เรียงโดย  "),
                                    {QStringLiteral("1.ชื่อ"), QStringLiteral("2.รหัส"), QStringLiteral("3.วันหมดอายุ")});
    Label1 = Widgets::label(this, QStringLiteral("Label1"), QStringLiteral("ชื่อ ที่ต้องการค้นหา"));
    Edit1 = Widgets::lineEdit(this, QStringLiteral("Edit1"), 50);
    Label2 = Widgets::label(this, QStringLiteral("Label2"), QStringLiteral("วันที่หมดอายุ (เริ่มต้น)"));
    Picker1 = Widgets::dateEdit(this, QStringLiteral("Picker1"), Clock::today());
    Label3 = Widgets::label(this, QStringLiteral("Label3"), QStringLiteral("วันที่หมดอายุ (เสิ้นสุด)"));
    Picker2 = Widgets::dateEdit(this, QStringLiteral("Picker2"), Clock::today());
    SpeedButton3 = Widgets::button(this, QStringLiteral("SpeedButton3"), QStringLiteral("ประมวลผล"));
    SpeedButton1 = Widgets::button(this, QStringLiteral("SpeedButton1"), QStringLiteral("รายงาน"));
    Button1 = Widgets::button(this, QStringLiteral("Button1"), QStringLiteral("Export CSV"));
    SpeedButton2 = Widgets::button(this, QStringLiteral("SpeedButton2"), QStringLiteral("เลิก"));
    DBGrid1 = Widgets::grid(this, QStringLiteral("DBGrid1"));

    auto *top = new QGridLayout;
    top->addWidget((RadioGroup1), 0, 0, 2, 1);
    top->addWidget(Label1, 0, 1);
    top->addWidget(Edit1, 1, 1);
    top->addWidget((RadioGroup2), 0, 2, 2, 1);
    top->addWidget(Label2, 2, 0);
    top->addWidget(Picker1, 2, 1);
    top->addWidget(Label3, 3, 0);
    top->addWidget(Picker2, 3, 1);
    top->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {SpeedButton3, SpeedButton1, Button1, SpeedButton2})
        buttons->addWidget(b);
    buttons->addStretch();
    // The outer layout takes over the two inner ones, which had no parent until now. Stretch 1
    // gives the grid the spare height.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(DBGrid1, 1);

    m_rows.setFields(ExpiryReport::fields());
    m_model = new ResultModel(&m_rows, this);
    // FormActivate assigns the English titles by position in this list, so moving or adding a
    // column here needs the same change there.
    m_model->setColumns({
        {QStringLiteral("INV_NO"), QStringLiteral("ใบสำคัญ"), {}},
        {QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), {}},
        {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), {}},
        {QStringLiteral("ATTRIB"), QStringLiteral("Lot No - S/N"), {}},
        {QStringLiteral("mtotal"), QStringLiteral("จำนวนคงเหลือ"), {}},
        {QStringLiteral("pro_unit"), QStringLiteral("หน่วยนับ"), {}},
        {QStringLiteral("EXP_DATE"), QStringLiteral("วันหมดอายุ"), {}},
    });
    m_model->reload();
    DBGrid1->setModel(m_model);
    setWindowTitle(QStringLiteral(" สินค้าหมดอายุ"));
    connect(SpeedButton3, &QPushButton::clicked, this, &Texpire_product::SpeedButton3Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &Texpire_product::SpeedButton1Click);
    connect(Button1, &QPushButton::clicked, this, &Texpire_product::Button1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Texpire_product::SpeedButton2Click);
    connect(RadioGroup1, &RadioGroup::clicked, this, &Texpire_product::RadioGroup1Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &Texpire_product::Edit1KeyPress);
}

// m_rows is destroyed right after this body, while the grid and the model are child objects that
// go later, with the base class. Taking the model off the grid first keeps the grid from reading a
// table that is gone.
Texpire_product::~Texpire_product()
{
    DBGrid1->setModel(nullptr);
}

void Texpire_product::FormActivate()
{
    Picker1->setDate(Clock::today());
    Picker2->setDate(Clock::today());
    if (english()) {
        setWindowTitle(QStringLiteral(" Report Product Expire"));
        SpeedButton3->setText(QStringLiteral("Process"));
        SpeedButton1->setText(QStringLiteral("Report"));
        Button1->setText(QStringLiteral("Export to CSV"));
        SpeedButton2->setText(QStringLiteral("Exit"));
        AnalysisWidgets::setRadioTexts(
            RadioGroup2, QStringLiteral(" Order by "),
            {QStringLiteral("Product Name"), QStringLiteral("Product No."), QStringLiteral("Expire Date")});
        AnalysisWidgets::setRadioTexts(
            RadioGroup1, QStringLiteral(" Search by "),
            {QStringLiteral("Product Name"), QStringLiteral("Product No"), QStringLiteral("All")});
        RadioGroup1->setItemIndex(2);
        Label1->setText(QStringLiteral("Search Data..."));
        Label2->setText(QStringLiteral("Expire Begin"));
        Label3->setText(QStringLiteral("Expire End"));
        const QStringList titles = {QStringLiteral("Bill No."),     QStringLiteral("Product No"),
                                    QStringLiteral("Product Name"), QStringLiteral("Lot No.-S/N"),
                                    QStringLiteral("Balance"),      QStringLiteral("Unit"),
                                    QStringLiteral("Expire Date")};
        // Position i picks the column, and its field name then addresses the title: i = 4 finds
        // mtotal and names it Balance.
        for (int i = 0; i < titles.size(); ++i)
            m_model->setTitle(m_model->columns().at(i).field, titles.at(i));
    }
    Edit1->setFocus();
    SpeedButton1->setEnabled(false);
    Button1->setEnabled(false);
}

// In Thai the caption tells what to type. Choosing the code also empties the box, choosing the
// name keeps its text, and choosing all goods locks the box, as no text is needed.
void Texpire_product::RadioGroup1Click()
{
    const int id = RadioGroup1->itemIndex();
    if (english()) {
        Label1->setText(QStringLiteral("Search data..."));
        return;
    }
    if (id == 0) {
        Label1->setText(QStringLiteral("ชื่อสินค้า"));
        Edit1->setEnabled(true);
        Edit1->setFocus();
    } else if (id == 1) {
        Label1->setText(QStringLiteral("รหัสสินค้า"));
        Edit1->clear();
        Edit1->setEnabled(true);
        Edit1->setFocus();
    } else {
        Label1->setText(QStringLiteral("สินค้าทั้งหมด"));
        Edit1->setEnabled(false);
    }
}

void Texpire_product::Edit1KeyPress()
{
    SpeedButton3->setFocus();
}

// Activation has to come before the query: FormActivate resets the dates and turns the outputs
// off, which would undo a finished run.
void Texpire_product::SpeedButton3Click()
{
    ensureActivated();
    RunExpiryQuery();
}

// Success, cancelling and failure share one path through the refresh of grid and buttons; only a
// failure that was not a cancellation brings up a message.
void Texpire_product::RunExpiryQuery()
{
    ExpiryParams p;
    p.searchOption = RadioGroup1->itemIndex();
    p.text = Edit1->text();
    p.from = Picker1->date();
    p.to = Picker2->date();
    p.sortOption = RadioGroup2->itemIndex();
    QString error;
    bool cancelled = false, ok = false;
    // The grid lets go of the model while the table is refilled, so it cannot draw half-replaced
    // rows.
    DBGrid1->setModel(nullptr);
    {
        // Busy exists only in this block, so it has ended before the grid is refreshed or an error
        // is shown.
        Busy busy(this, tr2(QStringLiteral("กำลังประมวลผล..."), QStringLiteral("Processing...")));
        ok = ExpiryReport(db()).RunExpiryQuery(p, m_rows, busy.progress(), &error, &cancelled);
    }
    m_model->reload();
    DBGrid1->setModel(m_model);
    DataSourceDataChange();
    // A failing query says why instead of showing an empty list as if nothing expired.
    if (!ok && !cancelled)
        showDbError(error);
}

// Goes by the rows now in the table and not by the outcome of the query, so an empty list turns
// both outputs off.
void Texpire_product::DataSourceDataChange()
{
    const bool rows = m_rows.rowCount() > 0;
    SpeedButton1->setEnabled(rows);
    Button1->setEnabled(rows);
}

QString Texpire_product::csvFileName() const
{
    return english() ? QStringLiteral("Report Product Expire.csv") : QStringLiteral("รายงานสินค้าที่หมดอายุ.csv");
}

void Texpire_product::Button1Click()
{
    exportCsv(csvFileName(), m_rows);
}

void Texpire_product::SpeedButton1Click()
{
    if (m_rows.rowCount() == 0)
        return;
    ReportForm report(QStringLiteral("QuickRep1"));
    buildPrintout(report);
    previewReport(report);
}

void Texpire_product::SpeedButton2Click()
{
    close();
}

// The report is given the address of m_rows, so this window must outlive the use of the report,
// and the table must not be refilled meanwhile.
void Texpire_product::buildPrintout(ReportForm &report) const
{
    const bool en = english();
    report.page = PageSetup::letter().margins(10, 10, 10, 10);
    report.printDateTime = Clock::now();
    report.setDataSet(&m_rows);
    const double w = report.page.contentRectMm().width();
    const QString eucrosia = QStringLiteral("EucrosiaUPC"), cordia = QStringLiteral("CordiaUPC");
    const ReportFont cap(eucrosia, 14, true), data(cordia, 13);
    // Eight edges in millimetres bound seven columns. Portrait letter paper is 215.9 wide; less
    // two margins of 10 that leaves w = 195.9, so the last column runs from 170 to 195.9.
    const double x[] = {0, 26, 48, 96, 124, 148, 170, w};
    ReportBand &ph = report.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 11);
    ph.addLabel(QStringLiteral("QRLabelTitle"), {0, 0, w, 9},
                en ? QStringLiteral("Report Product Expire") : QStringLiteral(" สินค้าหมดอายุ"),
                ReportFont(eucrosia, 18, true), Qt::AlignHCenter);
    ReportBand &ch = report.addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 9);
    ch.addHorLine(QStringLiteral("QRShape1"), {0, 0, w, 0.4});
    const QStringList captions =
        en ? QStringList{QStringLiteral("Item"),        QStringLiteral("Product No."), QStringLiteral("Product Name"),
                         QStringLiteral("Lot No.-S/N"), QStringLiteral("Balance"),     QStringLiteral("Unit"),
                         QStringLiteral("Expire Date")}
           : QStringList{QStringLiteral("เลขที่ใบสำคัญ"), QStringLiteral("รหัสสินค้า"),     QStringLiteral("ชื่อสินค้า"),
                         QStringLiteral("Lot No-S/N"), QStringLiteral("จำนวนคงเหลือ"), QStringLiteral("หน่วยนับ"),
                         QStringLiteral("วันหมดอายุ")};
    const char *fields[] = {"INV_NO", "pro_no", "pro_name", "ATTRIB", "mtotal", "pro_unit", "EXP_DATE"};
    const ResultTable *rows = &m_rows;
    ReportForm *form = &report;
    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 6);
    for (int i = 0; i < 7; ++i) {
        const Qt::Alignment a = (i == 4 || i == 6) ? Qt::AlignRight : Qt::AlignLeft;
        // Each cell stops 1 mm short of the next edge. Column 5 also starts 3 mm late, because the
        // right-aligned balance before it ends at 147: its text begins at 151 and is 170 - 148 - 1
        // - 3 = 18 wide.
        const QRectF r(x[i] + (i == 5 ? 3 : 0), 1, x[i + 1] - x[i] - 1 - (i == 5 ? 3 : 0), 6);
        ch.addLabel(QStringLiteral("QRLabelH%1").arg(i), r, captions.at(i), cap, a);
        // The balance is fetched while printing, since currentRow() is read inside the lambda. The
        // lambda holds bare pointers, so form and table must still exist then. Its 5 does not
        // index the fields array, where 5 is pro_unit.
        if (i == 4)
            d.addExpression(
                QStringLiteral("QRDBText%1").arg(i), r.translated(0, -1),
                [rows, form] { return rows->money(form->currentRow(), 5).toPlainText(); }, data, a);
        else
            d.addField(QStringLiteral("QRDBText%1").arg(i), r.translated(0, -1), QString::fromLatin1(fields[i]), {},
                       data, a);
    }
    ch.addHorLine(QStringLiteral("QRShape2"), {0, 8, w, 0.4});
    ReportBand &pf = report.addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 8);
    pf.addHorLine(QStringLiteral("QRShape3"), {0, 0, w, 0.3});
    // With w = 195.9 the word ends at 183.9 and the number starts at 184.9, so the two do not
    // overlap.
    pf.addLabel(QStringLiteral("QRLabelPage"), {w - 30, 1, 18, 6}, en ? QStringLiteral("Page") : QStringLiteral("หน้า"),
                data, Qt::AlignRight);
    pf.addPageNumber(QStringLiteral("QRSysDataPage"), {w - 11, 1, 11, 6}, QStringLiteral("%1"), data, Qt::AlignRight);
}
