/*
 * Builds a window that lists the VAT documents of one month for one side, sales or purchases, with
 * totals, a printout and a CSV export. The side is fixed when the window is constructed and
 * decides the captions, the file name and the data asked for. A run reads the month, year and
 * office boxes, fills m_rows and m_totals, and shows them in the grid and footer. The printout and
 * the export reuse those two members and do not query again. Office details for the page header
 * are loaded when the window is activated, so that has to happen before printing.
 */
#include "reports/c_sTax.h"

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/widgetfactory.h"
#include "platform/report/reportform.h"
#include "reports/analysiswidgets.h"
#include "reports/reportsql.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
// Applied to the amount columns of the printed detail lines. The grid has its own mask, set with
// its columns.
const QString kMask = QStringLiteral("##,###,##0.00");
bool english()
{
    return UiIsEnglish();
}
QString shown(const Money &m)
{
    return m.toDisplay();
}
// Formats the printed totals exactly as shown() formats those on screen, so the two agree. A
// change to one belongs in the other as well.
QString displaymaskGrand(const Money &m)
{
    return m.toDisplay();
}
} // namespace

// VatReportSide is read once, here, so it must be set before the window is created and later
// changes do not affect an open window. A value of 1 means sales and anything else is stored as 0,
// purchases; a value of 2, for example, gives 0.
TsTax::TsTax(QWidget *parent) : ReportWindow(parent), m_side(VatReportSide == 1 ? 1 : 0)
{
    setFrame(0, 0, 913, 553);
    Label1 = Widgets::label(this, QStringLiteral("Label1"), QStringLiteral("ภาษีเดือน"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // Months are padded to two digits, so 3 becomes "03", the same form as the month cut out of
    // today's date further down.
    for (int m = 1; m <= 12; ++m)
        ComboBox1->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    Label2 = Widgets::label(this, QStringLiteral("Label2"), QStringLiteral("ภาษีปี"));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    // The years are in the Thai Buddhist era, 543 ahead of the common era: 2539 is 1996 and 2555
    // is 2012. The box is editable, so a year outside the list can be typed or set as text.
    for (int y = 2539; y <= 2555; ++y)
        ComboBox2->addItem(QString::number(y));
    Label3 = Widgets::label(this, QStringLiteral("Label3"), QStringLiteral("สนง./สาขา"));
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->setEditable(true);
    SpeedButton2 = Widgets::button(this, QStringLiteral("SpeedButton2"), QStringLiteral("ประมวลผล"));
    BitBtn4 = Widgets::button(this, QStringLiteral("BitBtn4"), QStringLiteral("รายงาน"));
    btnexport = Widgets::button(this, QStringLiteral("btnexport"), QStringLiteral("EXPORT to CSV"));
    SpeedButton1 = Widgets::button(this, QStringLiteral("SpeedButton1"), QStringLiteral("เลิก"));
    DBGrid1 = Widgets::grid(this, QStringLiteral("DBGrid1"));
    Label4 = Widgets::label(this, QStringLiteral("Label4"), QStringLiteral("รวมสุทธิ"));
    Label5 = Widgets::label(this, QStringLiteral("Label5"), QStringLiteral("0.00"));
    Label6 = Widgets::label(this, QStringLiteral("Label6"), QStringLiteral("รวม"));
    Label7 = Widgets::label(this, QStringLiteral("Label7"), QStringLiteral("0.00"));
    Label8 = Widgets::label(this, QStringLiteral("Label8"), QStringLiteral("0.00"));
    // Right alignment and a shared minimum width keep the amounts in place when their length
    // changes.
    for (QLabel *l : {Label5, Label7, Label8}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(110);
    }

    auto *top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addWidget(ComboBox1);
    top->addWidget(Label2);
    top->addWidget(ComboBox2);
    top->addWidget(Label3);
    top->addWidget(ComboBox3);
    for (QPushButton *b : {SpeedButton2, BitBtn4, btnexport, SpeedButton1})
        top->addWidget(b);
    top->addStretch();
    auto *foot = new QHBoxLayout;
    foot->addWidget(Label4);
    foot->addWidget(Label5);
    foot->addStretch();
    foot->addWidget(Label6);
    foot->addWidget(Label7);
    foot->addWidget(Label8);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(foot);

    // The table gets its field names before the model is attached, so the columns exist although
    // no run has filled any rows.
    m_rows.setFields(VatReport::fields());
    m_model = new ResultModel(&m_rows, this);
    // FormActivate matches its English titles to these columns by position, so both lists must
    // keep the same order and length.
    m_model->setColumns({
        {QStringLiteral("inv_date"), QStringLiteral("วันที่"), {}},
        {QStringLiteral("inv_no"), QStringLiteral("เลขบิล"), {}},
        {QStringLiteral("REF_ORDER"), QStringLiteral("รายละเอียด"), {}},
        {QStringLiteral("cust_name"), m_side == 1 ? QStringLiteral("ชื่อผู้ซื้อ") : QStringLiteral("ชื่อผู้ขาย"), {}},
        {QStringLiteral("mcust_attn"), QStringLiteral("สนง./สาขา"), {}},
        {QStringLiteral("mcust_card"), QStringLiteral("เลขภาษี"), {}},
        {QStringLiteral("total"), QStringLiteral("มูลค่าสินค้า"), QStringLiteral("###,###,##0.00")},
        {QStringLiteral("mtax"), QStringLiteral("Vat"), QStringLiteral("###,###,##0.00")},
    });
    m_model->reload();
    DBGrid1->setModel(m_model);

    // FormCreate: this month and year, nothing to report yet.
    const QString today = FormatThaiDate(Clock::today());
    // The text has the day, month and year at fixed places: from 25/03/2555, mid(3, 2) takes "03"
    // and mid(6, 4) takes "2555". A change to the date format would break both lines.
    ComboBox1->setCurrentText(today.mid(3, 2));
    ComboBox2->setCurrentText(today.mid(6, 4));
    // Nothing has been run yet, so there is nothing to print or export.
    BitBtn4->setEnabled(false);
    btnexport->setEnabled(false);
    setWindowTitle(m_side == 1 ? QStringLiteral("รายงานภาษีขาย") : QStringLiteral("ภาษีซื้อ"));
    connect(SpeedButton2, &QPushButton::clicked, this, &TsTax::SpeedButton2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TsTax::BitBtn4Click);
    connect(btnexport, &QPushButton::clicked, this, &TsTax::btnexportClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TsTax::SpeedButton1Click);
}

TsTax::~TsTax()
{
    // The grid lets go of the model first, because m_rows is destroyed before the child widgets
    // and the model reads from it.
    DBGrid1->setModel(nullptr);
}

// Sets the captions for language and side, loads the office details and rebuilds the office list.
// Each call puts the office choice back to the first entry, so a selection made earlier is lost.
void TsTax::FormActivate()
{
    const bool en = english();
    if (en) {
        setWindowTitle(m_side == 1 ? QStringLiteral("Output Tax") : QStringLiteral("Input Tax"));
        Label1->setText(QStringLiteral("Tax Month"));
        Label2->setText(QStringLiteral("Tax Year"));
        Label3->setText(QStringLiteral("Office/Branch"));
        SpeedButton2->setText(QStringLiteral("&Process"));
        BitBtn4->setText(QStringLiteral("&Report"));
        SpeedButton1->setText(QStringLiteral("E&xit"));
        Label4->setText(QStringLiteral("Grand Total"));
        Label6->setText(QStringLiteral("Total"));
        const QStringList titles = {
            QStringLiteral("Date"),      QStringLiteral("Bill No"),
            QStringLiteral("Reference"), m_side == 1 ? QStringLiteral("Customer") : QStringLiteral("Supply"),
            QStringLiteral("Branch"),    QStringLiteral("Tax id."),
            QStringLiteral("Value"),     QStringLiteral("Vat")};
        // The column's field name is the key for the new title; the loop relies on there being a
        // column for each of the eight titles.
        for (int i = 0; i < titles.size(); ++i)
            m_model->setTitle(m_model->columns().at(i).field, titles.at(i));
    } else {
        // The constructor has already set the Thai captions. These two are set again because their
        // wording differs between sales and purchases.
        Label1->setText(m_side == 1 ? QStringLiteral("ภาษีเดือน") : QStringLiteral("ภาษีซื้อเดือน"));
        Label3->setText(m_side == 1 ? QStringLiteral("สนง./สาขา") : QStringLiteral("ต้องการดูสนง./สาขา"));
    }
    SettingsRow s;
    // If the settings row cannot be loaded, the name and tax number keep their earlier values,
    // which are printed as they stand.
    if (s.load(db())) {
        m_ofName = s.value(QStringLiteral("OF_NAME"));
        m_ofTaxId = s.value(QStringLiteral("OF_TAXID"));
    }
    QString error;
    ComboBox3->clear();
    // The first entry stands for all offices and its text depends on the language. RunVatReport
    // passes the chosen text through BranchFilterValue instead of using it as an office code.
    ComboBox3->addItem(en ? QStringLiteral("All") : QStringLiteral("ทั้งหมด"));
    ComboBox3->addItems(AnalysisWidgets::officeCodes(db(), QStringLiteral("invoice"), &error));
    ComboBox3->setCurrentIndex(0);
    // Shown last, so the window already has a usable list with its first entry selected when the
    // message opens.
    if (!error.isEmpty())
        showDbError(error);
}

void TsTax::SpeedButton2Click()
{
    ensureActivated();
    // Printing is enabled by asking for a run and not by its outcome, so a month without rows can
    // be printed as well.
    BitBtn4->setEnabled(true);
    RunVatReport();
}

// Gathers the filters, has VatReport fill m_rows and m_totals, and then refreshes the grid and
// footer. The refresh is done after a failure or a cancel too, so the screen matches what the
// members hold.
void TsTax::RunVatReport()
{
    VatReportParams p;
    p.side = m_side;
    // Month and year are passed on as text exactly as they stand in the editable boxes; this
    // method does not check them.
    p.month = ComboBox1->currentText();
    p.year = ComboBox2->currentText();
    p.office = BranchFilterValue(ComboBox3->currentText());
    QString error;
    bool cancelled = false, ok = false;
    // The grid must not read m_rows while the run is refilling it. It gets its model back after
    // reload().
    DBGrid1->setModel(nullptr);
    {
        // The braces end the busy state before the grid is refreshed or an error is shown.
        Busy busy(this, tr2(QStringLiteral("กำลังประมวลผล..."), QStringLiteral("Processing...")));
        ok = VatReport::RunVatReport(db(), p, m_rows, m_totals, busy.progress(), &error, &cancelled);
    }
    m_model->reload();
    DBGrid1->setModel(m_model);
    if (m_rows.rowCount() > 0)
        btnexport->setEnabled(true);
    Label7->setText(shown(m_totals.value));
    Label8->setText(shown(m_totals.vat));
    Label5->setText(shown(m_totals.grand));
    // A cancelled run also comes back without success, but it is no error and gets no message.
    if (!ok && !cancelled)
        showDbError(error);
}

QString TsTax::csvFileName() const
{
    // The report has its Thai file name only; it is written in every language.
    return m_side == 1 ? QStringLiteral("ภาษีขาย.csv") : QStringLiteral("ภาษีซื้อ.csv");
}

void TsTax::btnexportClick()
{
    // The order of the two tests matters: the export has to be on the left, because || skips its
    // right side once the left is true. With the language test first, an English UI would write no
    // file. As it stands, the file is written in both languages and the message below appears in
    // Thai only.
    if (!exportCsv(csvFileName(), m_rows) || english())
        return;
    Prompt::current().inform(QStringLiteral("ดำเนินการสร้างแฟ้ม ") + AppFolder + QStringLiteral("CSV\\") + csvFileName() +
                             QStringLiteral(" เรียบร้อยแล้ว..."));
}

// The report is built afresh at each click, so it shows the rows and totals of the latest run.
void TsTax::BitBtn4Click()
{
    ReportForm report(QStringLiteral("qsTAX"));
    buildPrintout(report);
    previewReport(report);
}

void TsTax::SpeedButton1Click()
{
    close();
}

// Lays out the printed page from m_rows, m_totals and the office details, without reading the
// filter boxes. Each rectangle is x, y, width and height within its band, in millimetres, so a
// wider column must take its space from a neighbour.
void TsTax::buildPrintout(ReportForm &report) const
{
    const bool en = english();
    report.page = PageSetup::letter().margins(10, 10, 10, 10);
    report.printDateTime = Clock::now();
    // The report gets a pointer to the window's own table, so m_rows must stay alive and unchanged
    // for as long as the report is in use.
    report.setDataSet(&m_rows);
    // Letter paper is 215.9 mm wide, so margins of 10 mm on both sides leave 195.9. The VAT column
    // ends at 171.5 + 23.5 = 195.0 and just fits; larger margins or wider paper columns would need
    // new positions.
    const double w = report.page.contentRectMm().width();
    const QString eucrosia = QStringLiteral("EucrosiaUPC"), cordia = QStringLiteral("CordiaUPC");
    const ReportFont base(eucrosia, 14), bold(eucrosia, 14, true), head(eucrosia, 16, true), row(cordia, 12);
    ReportBand &ph = report.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 31.2);
    ph.addLabel(
        QStringLiteral("QRLabelTitle"), {0, 0, w, 9},
        en ? (m_side == 1 ? QStringLiteral("Report Output Tax") : QStringLiteral("Report Input Tax"))
           : (m_side == 1 ? QStringLiteral("เอกสารอ้างอิงบัญชีรายงานภาษีขาย") : QStringLiteral("เอกสารอ้างอิงบัญชีรายงานภาษีซื้อ")),
        ReportFont(eucrosia, 20, true), Qt::AlignHCenter);
    ph.addLabel(QStringLiteral("QRLabelRef"), {0, 9, w, 6},
                en ? QStringLiteral("For reference only")
                   : QStringLiteral("(ใช้อ้างอิงเท่านั้น ไม่สามารถยื่นหน่วยราชการโดยตรงได้)"),
                ReportFont(eucrosia, 12), Qt::AlignHCenter);
    ph.addLabel(QStringLiteral("QRLabelOfCaption"), {1.9, 17, 36, 6},
                en ? QStringLiteral("Office Name") : QStringLiteral("ชื่อสถานประกอบการ"), bold);
    ph.addLabel(QStringLiteral("QRLabelOfName"), {37.8, 17, 110, 6}, m_ofName, base);
    ph.addLabel(QStringLiteral("QRLabelTaxCaption"), {1.9, 23.5, 36, 6},
                en ? QStringLiteral("Tax ID") : QStringLiteral("เลขประจำตัวผู้เสียภาษี"), bold);
    ph.addLabel(QStringLiteral("QRLabelTaxId"), {37.8, 23.5, 80, 6}, m_ofTaxId, base);
    // Placed from the right edge: with w at 195.9 the caption ends at 183.9 and the number starts
    // at 184.9, which leaves a gap of 1 mm.
    ph.addLabel(QStringLiteral("QRLabelPage"), {w - 30, 17, 18, 6}, en ? QStringLiteral("Page") : QStringLiteral("หน้า"),
                base, Qt::AlignRight);
    ph.addPageNumber(QStringLiteral("QRSysDataPage"), {w - 11, 17, 11, 6}, QStringLiteral("%1"), base, Qt::AlignRight);

    // The closing line starts at 13.6 and is 0.4 thick, so it ends exactly at the band height of
    // 14. Change the height and the line together.
    ReportBand &ch = report.addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 14);
    ch.addHorLine(QStringLiteral("QRShapeTop"), {0, 0, w, 0.4});
    ch.addLabel(QStringLiteral("QRLabelHDate"), {0.5, 3.5, 17, 7},
                en ? QStringLiteral("Date") : QStringLiteral("วัน/เดือน/ปี"), head);
    ch.addLabel(QStringLiteral("QRLabelHNo"), {17.5, 3.5, 27, 7},
                en ? QStringLiteral("Bill No") : QStringLiteral("เลขที่"), head, Qt::AlignHCenter);
    ch.addLabel(QStringLiteral("QRLabelHRef"), {41, 3.5, 24, 7}, en ? QStringLiteral("Ref.") : QStringLiteral("อ้างถึง"),
                head, Qt::AlignHCenter);
    // The Thai heading says buyer or seller according to the side, while the English one is the
    // same for both.
    ch.addLabel(
        QStringLiteral("QRLabelHName"), {66.7, 3.5, 40, 7},
        en ? QStringLiteral("Name") : (m_side == 1 ? QStringLiteral("ชื่อผู้ซื้อสินค้า") : QStringLiteral("ชื่อผู้ขายสินค้า")), head);
    ch.addLabel(QStringLiteral("QRLabelHTaxId"), {108, 3.5, 21.6, 7},
                en ? QStringLiteral("Tax ID.") : QStringLiteral("เลขภาษี"), head, Qt::AlignRight);
    ch.addLabel(QStringLiteral("QRLabelHBranch"), {130.7, 3.5, 18.5, 7},
                en ? QStringLiteral("Branch") : QStringLiteral("สนง./สาขา"), head, Qt::AlignHCenter);
    ch.addLabel(QStringLiteral("QRLabelHValue"), {149.5, 3.5, 21.5, 7},
                en ? QStringLiteral("Value") : QStringLiteral("มูลค่าสินค้า"), head, Qt::AlignRight);
    ch.addLabel(QStringLiteral("QRLabelHVat"), {171.5, 3.5, 23.5, 7},
                en ? QStringLiteral("Vat") : QStringLiteral("ภาษีมูลค่าเพิ่ม"), head, Qt::AlignRight);
    ch.addHorLine(QStringLiteral("QRShapeBottom"), {0, 13.6, w, 0.4});

    // The fields are found by name in m_rows, so these names must match those VatReport::fields()
    // supplies.
    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 6.6);
    d.addField(QStringLiteral("QRDBTextDate"), {0.3, 0.3, 17, 6}, QStringLiteral("inv_date"), {}, row);
    d.addField(QStringLiteral("QRDBTextNo"), {17.5, 0.3, 21.4, 6}, QStringLiteral("inv_no"), {}, row, Qt::AlignHCenter);
    d.addField(QStringLiteral("QRDBTextRef"), {38.9, 0.3, 28.3, 6}, QStringLiteral("REF_ORDER"), {}, row,
               Qt::AlignHCenter);
    // the 13 digits of a tax number need 21 mm: the name gives way
    d.addField(QStringLiteral("QRDBTextName"), {67.2, 0.3, 40.3, 6}, QStringLiteral("cust_name"), {}, row);
    // The name ends at 107.5, the tax number runs from 108.5 to 129.6 and the branch starts at
    // 130.7, so there is about 1 mm on either side to spare.
    d.addField(QStringLiteral("QRDBTextCard"), {108.5, 0.3, 21.1, 6}, QStringLiteral("mcust_card"), {}, row,
               Qt::AlignRight);
    d.addField(QStringLiteral("QRDBTextAttn"), {130.7, 0.3, 18.5, 6}, QStringLiteral("mcust_attn"), {}, row,
               Qt::AlignHCenter);
    d.addField(QStringLiteral("QRDBTextTotal"), {149.5, 0.3, 22, 6}, QStringLiteral("total"), kMask, row,
               Qt::AlignRight);
    d.addField(QStringLiteral("QRDBTextTax"), {173.3, 0.3, 21.4, 6}, QStringLiteral("mtax"), kMask, row,
               Qt::AlignRight);

    // The month's totals on every page.
    ReportBand &pf = report.addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 10.6);
    pf.addHorLine(QStringLiteral("QRShapeFootTop"), {0, 0, w, 0.4});
    // The footer prints the totals worked out by the run and does not add up the rows of the page,
    // which is why each page can show the same amounts.
    const QString grand = displaymaskGrand(m_totals.grand);
    pf.addLabel(QStringLiteral("QRLabelGrand"), {0, 2, 90, 6},
                en ? QStringLiteral(" : ") + grand + QStringLiteral(" Baht")
                   : QStringLiteral("ยอดรวมทั้งหมด : ") + grand + QStringLiteral(" บาท"),
                ReportFont(cordia, 14));
    pf.addLabel(QStringLiteral("QRLabelTotal"), {110, 2, 27, 6},
                en ? QStringLiteral("Grand Total") : QStringLiteral("รวม"), ReportFont(cordia, 14, true),
                Qt::AlignRight);
    // The box starts at 141, which is 8.5 mm left of the value column at 149.5, to give a total
    // room for more digits than a single row needs.
    pf.addLabel(QStringLiteral("QRLabelValueTotal"), {141, 2, 29.6, 6}, displaymaskGrand(m_totals.value),
                ReportFont(cordia, 14), Qt::AlignRight);
    pf.addLabel(QStringLiteral("QRLabelVatTotal"), {170.9, 2, 24.1, 6}, displaymaskGrand(m_totals.vat),
                ReportFont(cordia, 14), Qt::AlignRight);
    // Ends at 10.2 + 0.4 = 10.6, the full height of the footer band.
    pf.addHorLine(QStringLiteral("QRShapeFootBottom"), {0, 10.2, w, 0.4});
}
