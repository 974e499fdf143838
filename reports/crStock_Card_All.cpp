/*
 * Runs the stock card with value for one product over a date range, then shows, prints or exports
 * the result. The window fills its dates and product list when it is made; Process then has the
 * StockCard engine fill m_run and m_rows. These two members feed what comes after: the balance
 * labels, the enabling of the buttons, the printout and the CSV file. View, Print and Export CSV
 * apply the read-back step to m_rows first, so they need a run before them. The printout is built
 * from three bands over m_rows: page header, detail and summary.
 */
#include "reports/crStock_Card_All.h"

#include "core/clock.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/thaidateedit.h"
#include "coreui/widgetfactory.h"
#include "platform/report/displaymask.h"
#include "platform/report/reportform.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace
{
const QString kBalanceMask = QStringLiteral("##,###,##0.00");
const QString kRowMask = QStringLiteral("###,###,##0.00");
const QString kEucrosia = QStringLiteral("EucrosiaUPC");
const QString kCordia = QStringLiteral("CordiaUPC");

QString balanceText(const Money &m)
{
    return displaymask::formatNumber(m.toString(4), kBalanceMask);
}

// Printout columns (mm from the left margin): date, number, value, VAT, in, out, balance, remark.
const double kColX[] = {0, 20, 46, 70, 90, 110, 130, 154, 196.1};
} // namespace

// The base class is initialised before m_engine, so db() can already be called in the initialiser
// list. FormCreate comes last because it sets dates, texts and enabled states on widgets made
// here.
TrStock_Card_All::TrStock_Card_All(QWidget *parent) : ReportWindow(parent), m_engine(db())
{
    setFrame(2, 2, 786, 559);
    auto *grid = new QGridLayout(this);
    const QStringList thai = {QStringLiteral("เริ่มต้น"), QStringLiteral("สิ้นสุด"), QStringLiteral("เลือกรหัสสินค้าที่ต้องการ"),
                              QStringLiteral("ยอดยกมา"), QStringLiteral("ยอดคงเหลือ")};
    const QStringList english = {QStringLiteral("Begin Date"), QStringLiteral("End Date"),
                                 QStringLiteral("Choose Product..."), QStringLiteral("Incoming Balance"),
                                 QStringLiteral("Balance")};
    const bool en = UiIsEnglish();
    // Runs in step with the two caption lists: entry 4 is Label3, the caption beside the closing
    // balance Label4. The grid below places the captions by the same index.
    const char *names[] = {"Label1", "Label2", "Label5", "Label6", "Label3"};
    for (int i = 0; i < 5; ++i)
        m_captions[i] = Widgets::label(this, QLatin1String(names[i]), en ? english[i] : thai[i]);
    Picker1 = Widgets::dateEdit(this, QStringLiteral("Picker1"), Clock::today());
    Picker2 = Widgets::dateEdit(this, QStringLiteral("Picker2"), Clock::today());
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setMinimumWidth(200);
    SpeedButton1 = Widgets::button(this, QStringLiteral("SpeedButton1"),
                                   en ? QStringLiteral("Pr&ocess") : QStringLiteral("ประมวลผล"));
    SpeedButton4 =
        Widgets::button(this, QStringLiteral("SpeedButton4"), en ? QStringLiteral("&View") : QStringLiteral("ดู"));
    SpeedButton3 =
        Widgets::button(this, QStringLiteral("SpeedButton3"), en ? QStringLiteral("&Print") : QStringLiteral("พิมพ์"));
    Button_CSV = Widgets::button(this, QStringLiteral("Button_CSV"),
                                 en ? QStringLiteral("&Export CSV") : QStringLiteral("Export CSV"));
    SpeedButton2 =
        Widgets::button(this, QStringLiteral("SpeedButton2"), en ? QStringLiteral("E&xit") : QStringLiteral("เลิก"));
    Label7 = Widgets::label(this, QStringLiteral("Label7"), QStringLiteral("0.00"));
    Label4 = Widgets::label(this, QStringLiteral("Label4"), QStringLiteral("0.00"));
    for (QLabel *l : {Label7, Label4})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    grid->addWidget(m_captions[0], 0, 0);
    grid->addWidget(Picker1, 0, 1);
    grid->addWidget(m_captions[1], 0, 2);
    grid->addWidget(Picker2, 0, 3);
    grid->addWidget(m_captions[2], 1, 0);
    grid->addWidget(ComboBox1, 1, 1, 1, 3);
    grid->addWidget(SpeedButton1, 2, 0);
    grid->addWidget(SpeedButton4, 2, 1);
    grid->addWidget(SpeedButton3, 2, 2);
    grid->addWidget(Button_CSV, 2, 3);
    grid->addWidget(SpeedButton2, 2, 4);
    grid->setRowStretch(3, 1);
    grid->addWidget(m_captions[3], 4, 0);
    grid->addWidget(Label7, 4, 1);
    grid->addWidget(m_captions[4], 4, 2);
    grid->addWidget(Label4, 4, 3);

    connect(SpeedButton1, &QPushButton::clicked, this, &TrStock_Card_All::SpeedButton1Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TrStock_Card_All::SpeedButton4Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TrStock_Card_All::SpeedButton3Click);
    connect(Button_CSV, &QPushButton::clicked, this, &TrStock_Card_All::Button_CSVClick);
    connect(SpeedButton2, &QPushButton::clicked, this, &TrStock_Card_All::SpeedButton2Click);
    // Both signals are needed: clicked comes from the mouse, activated from Enter or a double
    // click. A date typed into the field gives neither, so Picker2 then keeps its date.
    connect(Picker1->calendarWidget(), &QCalendarWidget::clicked, this, &TrStock_Card_All::Picker1CloseUp);
    connect(Picker1->calendarWidget(), &QCalendarWidget::activated, this, &TrStock_Card_All::Picker1CloseUp);
    setWindowTitle(en ? QStringLiteral("Report Stock Card") : QStringLiteral(" รายงานสินค้า และ วัตถุดิบ All"));
    FormCreate();
}

// Puts an engine on an empty connection in place of the old one, so that m_engine no longer holds
// a copy of the database handle. Qt wants all copies gone before a connection is removed.
void TrStock_Card_All::releaseDatabase()
{
    m_engine = StockCard(QSqlDatabase());
}

// Sets the start state: the whole current month, zero balances and the output buttons off. This is
// done before the connection test, so a window without a database still opens in a defined state,
// with an empty product list and no pack mode.
void TrStock_Card_All::FormCreate()
{
    // Month and year are cut from the text by position, day first: 15/03/2567 gives 3 and 2567.
    // The year goes back to MonthStartDate and MonthEndDate in the form FormatThaiDate wrote it,
    // so no calendar conversion is done here.
    const QString today = FormatThaiDate(Clock::today());
    const int month = today.mid(3, 2).toInt();
    const int year = today.mid(6, 4).toInt();
    Picker1->setDate(ParseThaiDate(MonthStartDate(month, year)));
    Picker2->setDate(ParseThaiDate(MonthEndDate(month, year)));
    SpeedButton4->setEnabled(false);
    SpeedButton3->setEnabled(false);
    Button_CSV->setEnabled(false);
    Label7->setText(QStringLiteral("0.00"));
    Label4->setText(QStringLiteral("0.00"));
    if (!connectionOpen())
        return;
    FillProductCodeList();
    SettingsRow settings;
    if (settings.load(db()))
        m_pack = settings.value(QStringLiteral("PACK"));
}

// The empty first entry keeps a product from being preselected. The box is editable and the run
// takes its current text, so a code that is not in the list can be entered too.
void TrStock_Card_All::FillProductCodeList()
{
    ComboBox1->clear();
    ComboBox1->addItem(QString());
    ComboBox1->addItems(StockCard(db()).soldProductCodes());
    ComboBox1->setCurrentIndex(0);
}

// Moves the end date to the end of the month just picked: a start of 10 April gives an end of 30
// April. The start date is left as picked, and a range over several months needs Picker2 set
// afterwards.
void TrStock_Card_All::Picker1CloseUp()
{
    const QString start = FormatThaiDate(Picker1->date());
    Picker2->setDate(ParseThaiDate(MonthEndDate(start.mid(3, 2).toInt(), start.mid(6, 4).toInt())));
}

void TrStock_Card_All::SpeedButton1Click()
{
    BuildStockCardWithValue();
}

// Runs the engine with the choices on the window and puts the outcome in m_run and m_rows,
// replacing the last run. The labels go to 0.00 first so that old balances are not on screen while
// the new ones are worked out.
void TrStock_Card_All::BuildStockCardWithValue()
{
    Label7->setText(QStringLiteral("0.00"));
    Label4->setText(QStringLiteral("0.00"));
    // Hidden during the run so that it can't be pressed a second time. There is no return between
    // here and the matching show(), and an added one would leave the window without its Process
    // button.
    SpeedButton1->hide();
    StockCardInput in;
    in.from = Picker1->date();
    in.to = Picker2->date();
    in.proNo = ComboBox1->currentText();
    in.haveVat = HaveVat;
    in.vatType = VatType;
    QString error, warning;
    bool cancelled = false;
    bool ok = false;
    {
        // The inner block ends the busy state before a warning or error dialog opens.
        Busy busy(this, tr2(QStringLiteral("กำลังประมวลผล..."), QStringLiteral("Processing...")));
        ok = m_engine.build(in, m_run, m_rows, busy.progress(), &error, &warning, &cancelled);
    }
    if (!warning.isEmpty())
        Prompt::current().warn(warning);
    if (!ok) {
        // A failed or cancelled run leaves nothing half shown.
        m_rows.clearRows();
        // DataSource1DataChange and the View and Print slots go by this count, not by the size of
        // m_rows, so it has to be cleared together with the rows. A cancelled run gets no error
        // message, as the user asked for it.
        m_run.rangeRows = 0;
        if (!cancelled)
            showDbError(error);
    }
    Label7->setText(balanceText(m_run.opening));
    Label4->setText(ok ? balanceText(m_run.closing) : QStringLiteral("0.00"));
    SpeedButton1->show();
    DataSource1DataChange();
}

void TrStock_Card_All::DataSource1DataChange()
{
    const bool rows = m_run.rangeRows > 0;
    SpeedButton4->setEnabled(rows);
    SpeedButton3->setEnabled(rows);
    Button_CSV->setEnabled(rows);
}

// The row check repeats what the disabled button already ensures, because the slot is public and
// can be called directly. The report is a local object and is gone when the slot returns.
void TrStock_Card_All::SpeedButton4Click()
{
    StockCard::applyReadBack(m_rows, m_pack, m_run.opening);
    if (m_run.rangeRows == 0)
        return;
    ReportForm report(QStringLiteral("QuickRep1"));
    buildPrintout(report);
    previewReport(report);
}

void TrStock_Card_All::SpeedButton3Click()
{
    StockCard::applyReadBack(m_rows, m_pack, m_run.opening);
    if (m_run.rangeRows == 0)
        return;
    ReportForm report(QStringLiteral("QuickRep1"));
    buildPrintout(report);
    printReport(report);
}

QString TrStock_Card_All::csvFileName() const
{
    return UiIsEnglish() ? QStringLiteral("Report_Stock_Card.csv")
                         : QStringLiteral("รายงานสินค้าและวัตถุดิบคงเหลือ แสดงมูลค่า.csv");
}

// Applies the same read-back as View and Print, so the file is made from the same rows as the
// paper.
void TrStock_Card_All::Button_CSVClick()
{
    StockCard::applyReadBack(m_rows, m_pack, m_run.opening);
    exportCsv(csvFileName(), m_rows);
}

void TrStock_Card_All::SpeedButton2Click()
{
    close();
}

// Labels take their text now, while expressions are evaluated when the report prints. The
// read-back is applied here too, so a direct call does not depend on the button slots.
void TrStock_Card_All::buildPrintout(ReportForm &report)
{
    StockCard::applyReadBack(m_rows, m_pack, m_run.opening);
    const bool en = UiIsEnglish();
    // Letter paper is 215.9 mm wide; less two margins of 9.9 this leaves 196.1, which is the last
    // entry of kColX. A change of paper or margins needs kColX changed with it.
    report.page = PageSetup::letter().margins(9.9, 9.9, 9.9, 9.9);
    report.printDateTime = Clock::now();
    // The report works on the window's own rows by pointer, so m_rows must not be changed or go
    // away until the report is done.
    report.setDataSet(&m_rows);
    const double width = report.page.contentRectMm().width();
    const ReportFont caption(kEucrosia, 14);
    const ReportFont heading(kEucrosia, 14, true);
    const ReportFont rowFont(kCordia, 13);

    // Settings-row texts of the page header, read just before the printout is built.
    auto office = std::make_shared<QPair<QString, QString>>();
    // The lambda holds the shared pair too, so the texts outlive this method. If the settings
    // can't be loaded, both stay empty and the header shows the captions alone.
    report.beforePrint = [this, office](ReportForm &, bool &) {
        SettingsRow s;
        if (s.load(db()))
            *office = {s.value(QStringLiteral("OF_NAME")), s.value(QStringLiteral("OF_TAXID"))};
    };
    const ResultTable *rows = &m_rows;
    // The card is for one product, so name, code and unit can be taken from the first row. Without
    // rows the result is an empty text. The pointer is captured by value because the expressions
    // run after this method has returned.
    auto firstRow = [rows](const QString &field) {
        return rows->rowCount() ? rows->value(0, field).toString() : QString();
    };

    ReportBand &head = report.addBand(BandType::PageHeader, QStringLiteral("QRBand6"), 62);
    head.addLabel(QStringLiteral("QRLabelTitle"), {0, 0, width, 9},
                  en ? QStringLiteral("Report Stock Card") : QStringLiteral("รายงานสินค้าและวัตถุดิบ"),
                  ReportFont(kEucrosia, 18, true), Qt::AlignHCenter);
    head.addLabel(QStringLiteral("QRLabelPrintDate"), {width - 40, 0, 40, 6}, FormatThaiDate(Clock::today()), caption,
                  Qt::AlignRight);
    head.addLabel(QStringLiteral("QRLabelPage"), {width - 40, 5, 28, 6},
                  en ? QStringLiteral("Page") : QStringLiteral("หน้า"), caption, Qt::AlignRight);
    head.addPageNumber(QStringLiteral("QRSysDataPage"), {width - 11, 5, 11, 6}, QStringLiteral("%1"), caption,
                       Qt::AlignRight);
    // The tax month comes from the run and not from the pickers. With an empty date both parts are
    // empty and the captions are printed alone.
    const QString first = m_run.firstRangeDate;
    const QString month = first.mid(3, 2), year = first.mid(6, 4);
    head.addLabel(QStringLiteral("QRLabelTaxMonth"), {0, 10, width, 6},
                  (en ? QStringLiteral("Month Vat  ") : QStringLiteral("เดือนภาษี  ")) + month +
                      (en ? QStringLiteral("    Year  ") : QStringLiteral("    ปี  ")) + year,
                  caption, Qt::AlignHCenter);
    head.addLabel(QStringLiteral("QRLabelOwner"), {0, 17, 130, 6},
                  en ? QStringLiteral("Owner ............................................................")
                     : QStringLiteral("ชื่อผู้ประกอบการ ..........................................................."),
                  caption);
    head.addLabel(QStringLiteral("QRLabelTaxIdCaption"), {width - 50, 17, 50, 6},
                  en ? QStringLiteral("Tax ID") : QStringLiteral("เลขประจำตัวผู้เสียภาษี"), caption);
    // An expression and not a label, because office is still empty here and is filled by
    // beforePrint.
    head.addExpression(
        QStringLiteral("QRLabelOfficeName"), {0, 23, 130, 6},
        [office, en] {
            return (en ? QStringLiteral("Office Name  ") : QStringLiteral("ชื่อสถานประกอบการ  ")) + office->first;
        },
        caption);
    head.addExpression(
        QStringLiteral("QRLabelTaxId"), {width - 50, 23, 50, 6}, [office] { return office->second; }, caption);
    head.addLabel(QStringLiteral("QRLabelProductCaption"), {0, 29, 30, 6},
                  en ? QStringLiteral("Product Name") : QStringLiteral("ชื่อสินค้า/วัตถุดิบ"), caption);
    head.addExpression(
        QStringLiteral("QRDBTextProName"), {30, 29, 70, 6}, [firstRow] { return firstRow(QStringLiteral("pro_name")); },
        caption);
    head.addExpression(
        QStringLiteral("QRLabelProNo"), {100, 29, 45, 6},
        [firstRow] { return QStringLiteral("รหัส ") + firstRow(QStringLiteral("pro_no")); }, caption);
    head.addLabel(QStringLiteral("QRLabelOfficeCaption"), {width - 50, 29, 50, 6},
                  en ? QStringLiteral("Office / Branch") : QStringLiteral("สำนักงานใหญ่     สาขาที่"), caption);
    head.addExpression(
        QStringLiteral("QRLabelUnit"), {0, 35, 140, 6},
        [firstRow, en] {
            return (en ? QStringLiteral("Type/Quantity ................................................. Unit")
                       : QStringLiteral(
                             "ชนิด/ขนาด   .....................................        ปริมาณนับ    .................")) +
                   u' ' + firstRow(QStringLiteral("pro_unit"));
        },
        caption);
    head.addLabel(QStringLiteral("QRLabelOfficeCode"), {width - 50, 35, 50, 6}, OfficeCode, caption);

    // Heading box: two rows, the quantity caption spanning in, out and balance.
    const double boxTop = 42, boxBottom = 54;
    head.addHorLine(QStringLiteral("QRShapeBoxTop"), {0, boxTop - 0.2, width, 0.4});
    head.addHorLine(QStringLiteral("QRShapeBoxMid"), {kColX[4], boxTop + 5.8, kColX[7] - kColX[4], 0.4});
    head.addHorLine(QStringLiteral("QRShapeBoxBottom"), {0, boxBottom - 0.2, width, 0.4});
    // Eight columns have nine edges. Edges 5 and 6, at 110 and 130, start 6 mm lower, at 48, so
    // they don't cut through the quantity caption above them.
    for (int i = 0; i < 9; ++i) {
        const bool inner = i == 5 || i == 6;
        head.addVertLine(QStringLiteral("QRShapeBoxV%1").arg(i),
                         {kColX[i] - 0.2, inner ? boxTop + 6 : boxTop, 0.4, inner ? 6 : boxBottom - boxTop});
    }
    // Takes column edges, not columns: 4 and 7 give a cell from 90 to 154, over three columns.
    // Single captions are placed 3 mm down, which centres their 6 mm in the 12 mm box.
    auto headCell = [&](int c0, int c1, double top, double h, const QString &text, const QString &name) {
        head.addLabel(name, {kColX[c0], top, kColX[c1] - kColX[c0], h}, text, heading, Qt::AlignHCenter);
    };
    headCell(0, 1, boxTop + 3, 6, en ? QStringLiteral("Bill Date") : QStringLiteral("วัน เดือน ปี"),
             QStringLiteral("QRLabelHDate"));
    headCell(1, 2, boxTop + 3, 6, en ? QStringLiteral("Bill No.") : QStringLiteral("เลขใบสำคัญ"),
             QStringLiteral("QRLabelHNo"));
    headCell(2, 3, boxTop + 3, 6, QStringLiteral("มูลค่าสินค้า"), QStringLiteral("QRLabelHValue"));
    headCell(3, 4, boxTop + 3, 6, QStringLiteral("ภาษี"), QStringLiteral("QRLabelHTax"));
    headCell(4, 7, boxTop, 6, en ? QStringLiteral("Quantity") : QStringLiteral("ปริมาณสินค้า วัตถุดิบ"),
             QStringLiteral("QRLabelHQty"));
    headCell(4, 5, boxTop + 6, 6, en ? QStringLiteral("In") : QStringLiteral("รับ"), QStringLiteral("QRLabelHIn"));
    headCell(5, 6, boxTop + 6, 6, en ? QStringLiteral("Out") : QStringLiteral("จ่าย"), QStringLiteral("QRLabelHOut"));
    headCell(6, 7, boxTop + 6, 6, en ? QStringLiteral("Balance") : QStringLiteral("คงเหลือ"),
             QStringLiteral("QRLabelHBalance"));
    headCell(7, 8, boxTop + 3, 6, en ? QStringLiteral("Remark") : QStringLiteral("ชื่อผู้ขาย / ลูกค้า"),
             QStringLiteral("QRLabelHRemark"));

    // Brought-forward row, repeated on every page with the same opening balance.
    const double bf = boxBottom + 1;
    head.addLabel(QStringLiteral("QRLabelBFDate"), {kColX[0], bf, kColX[1], 6}, m_run.startText, rowFont,
                  Qt::AlignHCenter);
    head.addLabel(QStringLiteral("QRLabelBFBalance"), {kColX[6], bf, kColX[7] - kColX[6] - 1, 6},
                  balanceText(m_run.opening), rowFont, Qt::AlignRight);
    head.addLabel(QStringLiteral("QRLabelBFCaption"), {kColX[7] + 1, bf, kColX[8] - kColX[7] - 1, 6},
                  en ? QStringLiteral("Incoming Balance") : QStringLiteral("ยอดยกมา"), rowFont);

    ReportBand &detail = report.addBand(BandType::Detail, QStringLiteral("QRBand7"), 6);
    detail.addField(QStringLiteral("QRDBTextDate"), {kColX[0], 0.3, kColX[1], 5.5}, QStringLiteral("inv_date"), {},
                    rowFont, Qt::AlignHCenter);
    detail.addField(QStringLiteral("QRDBTextNo"), {kColX[1] + 1, 0.3, kColX[2] - kColX[1] - 1, 5.5},
                    QStringLiteral("inv_no"), {}, rowFont);
    // The order must be that of columns 2 to 6, as the index gives the position. The field min is
    // the quantity received, under the In caption, not a minimum.
    const char *numbers[] = {"price", "tax", "min", "mout", "mbalance"};
    for (int i = 0; i < 5; ++i)
        detail.addField(QStringLiteral("QRDBText_%1").arg(QLatin1String(numbers[i])),
                        {kColX[2 + i], 0.3, kColX[3 + i] - kColX[2 + i] - 1, 5.5}, QString::fromLatin1(numbers[i]),
                        kRowMask, rowFont, Qt::AlignRight);
    detail.addField(QStringLiteral("QRDBTextCust"), {kColX[7] + 1, 0.3, kColX[8] - kColX[7] - 1, 5.5},
                    QStringLiteral("cust_name"), {}, rowFont);
    for (int i = 0; i < 9; ++i)
        detail.addVertLine(QStringLiteral("QRShapeV%1").arg(i), {kColX[i] - 0.2, 0, 0.4, 6});

    ReportBand &totals = report.addBand(BandType::Summary, QStringLiteral("QRBand10"), 8);
    totals.addHorLine(QStringLiteral("QRShapeTotalTop"), {0, -0.2, width, 0.4});
    totals.addLabel(QStringLiteral("QRLabelTotal"), {kColX[1] + 1, 1, 20, 6}, QStringLiteral("รวม"), rowFont);
    auto total = [&](int col, const QString &name, const Money &m) {
        totals.addLabel(name, {kColX[col], 1, kColX[col + 1] - kColX[col] - 1, 6},
                        displaymask::formatNumber(m.toString(4), kRowMask), rowFont, Qt::AlignRight);
    };
    // The quantities are added up here from the rows, while the value and tax totals are taken
    // from m_run.
    Money in, out;
    const int minCol = m_rows.fieldIndex(QStringLiteral("min"));
    const int outCol = m_rows.fieldIndex(QStringLiteral("mout"));
    const int balCol = m_rows.fieldIndex(QStringLiteral("mbalance"));
    for (int r = 0; r < m_rows.rowCount(); ++r) {
        in += m_rows.money(r, minCol);
        out += m_rows.money(r, outCol);
    }
    total(2, QStringLiteral("QRLabelValueTotal"), m_run.valueTotal);
    total(3, QStringLiteral("QRLabelTaxTotal"), m_run.taxTotal);
    total(4, QStringLiteral("QRLabelInTotal"), in);
    total(5, QStringLiteral("QRLabelOutTotal"), out);
    // A balance is not summed: the last row's value is the closing one. The row count is tested
    // first, since without rows the index would be -1; a null balance leaves the place blank.
    if (m_rows.rowCount() && !m_rows.at(m_rows.rowCount() - 1, balCol).isNull())
        total(6, QStringLiteral("QRLabelLastBalance"), m_rows.money(m_rows.rowCount() - 1, balCol));
    totals.addHorLine(QStringLiteral("QRShapeTotalBottom"), {0, 7.6, width, 0.4});
}
