// Serial-number listing, sales by date, time and salesperson, commission and the staff register:
// filters, calculated fields, totals, layouts and windows, on SQLite and PostgreSQL.

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/sharedvars.h"
#include "coreui/formregistry.h"
#include "coreui/thaidateedit.h"
#include "helper_reporttest.h"
#include "helper_salesfixture28.h"
#include "platform/db/query.h"
#include "platform/report/reportform.h"
#include "reports/cSaleR.h"
#include "reports/commission.h"
#include "reports/crbuy_sale_lod_sn.h"
#include "reports/crbuy_sale_name.h"
#include "reports/crepSale.h"
#include "reports/linelisting.h"
#include "reports/linelistinglayouts.h"
#include "reports/registerforms.h"
#include "reports/reportsql.h"
#include "reports/salesbytime.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace
{

QDate g(int y, int m, int d)
{
    return QDate(y, m, d);
}
// Two neighbouring days, so that a range of times can run past midnight. Tests that want the whole
// month end at 29 February, 2024 being a leap year.
const QDate kDay1 = QDate(2024, 2, 1), kDay2 = QDate(2024, 2, 2);

// The VAT-registered shop these reports are read for.
const ReportSession Shop{.haveVat = QStringLiteral("1"), .vatType = QStringLiteral("0")};

// Returns one field of all rows, in row order. Money cells are written as plain numbers without
// padding, such as 7 or 0.13, so the expected lists need not follow a display format.
QStringList column(const ResultTable &t, const char *field)
{
    QStringList out;
    const int c = t.fieldIndex(QLatin1String(field));
    for (int r = 0; r < t.rowCount(); ++r)
        out << (t.at(r, c).metaType() == QMetaType::fromType<Money>() ? t.money(r, c).toPlainText() : t.text(r, c));
    return out;
}

// Writes the report to a folder named by the environment, and does nothing when the variable is
// unset. A failed QVERIFY2 in here marks the test as failed but returns from this helper only; the
// calling test goes on.
void keepPdf(ReportForm &r, const QString &name)
{
    const QString dir = qEnvironmentVariable("TANDORO_KEEP_PDF_DIR");
    if (dir.isEmpty())
        return;
    QString error;
    QVERIFY2(r.exportPdf(QDir(dir).filePath(name), &error), qPrintable(error));
}

// Builds a window by its registry key, the way the program's form registry creates it. The
// registry is emptied and filled again first, so each call starts from the same registrations. The
// cast gives null when the key makes another class, so callers check the pointer. Session and mode
// variables have to be set before the call. Callers declare the pointer after the database and the
// prompt, so the window is destroyed before them.
template <class W> std::unique_ptr<W> open(const QString &key)
{
    FormRegistry::instance().clear();
    registerReportForms();
    std::unique_ptr<W> w(qobject_cast<W *>(FormRegistry::instance().create(key)));
    if (w) {
        w->show();
        w->ensureActivated();
    }
    return w;
}

} // namespace

// Each report is tested in two steps. The data-driven tests call the report's run function and
// compare rows and totals on each backend; the window and layout tests use SQLite and check
// labels, buttons, printed items and CSV files. The typed times and the commission rounding need
// no database. Apart from those two, the tests load the same fixture, so the same bill numbers and
// amounts come back from one report to the next.
class TestSalesReports : public QObject
{
    Q_OBJECT
private slots:
    // Fixes the day inside February 2024; the commission window takes its first period, 1 to 29
    // February, from this date.
    void init() { Clock::setFixed(QDateTime(g(2024, 2, 20), QTime(9, 30))); }
    void cleanup() { endReportTest(); }
    void serialListing_data();
    void serialListing();
    void serialWindowAndLayouts();
    void salesByTime_data();
    void salesByTime();
    void typedTimes_data();
    void typedTimes();
    void salesByTimeWindow();
    void salesByTimeLayouts();
    void commission_data();
    void commission();
    void commissionRounding_data();
    void commissionRounding();
    void commissionWindow();
    void staffRegister();
    void statementsUseTheDateIndexes();
};

// ---- serial-number listing

void TestSalesReports::serialListing_data()
{
    // docs holds one entry per line, not per bill, so a bill with two lines is listed twice.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("sales");
    QTest::addColumn<bool>("only");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QStringList>("docs");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("discount");
    for (const QString &b : TestDb::backends()) {
        // The six lines add up as 107 + 1.785 + 10 + 100 + 50 + 5 = 273.785. The discount belongs
        // to the bills: 10 on the first and 1 on IVAA2000003.
        QTest::newRow(qPrintable(b + ": sales all"))
            << b << true << false << QString()
            << QStringList{"IVAA2000001", "IVAA2000001", "IVAA2000002", "IVAA2000003", "IVAA2000004", "IVAA2000005"}
            << "273.785"
            << "11";
        // The trailing blank is dropped; the discount total still covers every bill of the period.
        QTest::newRow(qPrintable(b + ": trailing blank"))
            << b << true << true << QStringLiteral("X1 ") << QStringList{"IVAA2000001", "IVAA2000002"} << "117"
            << "11";
        // With the choice on, an empty box is a condition of its own and not a way to switch the
        // filter off: one line comes back instead of six.
        QTest::newRow(qPrintable(b + ": empty box"))
            << b << true << true << QString() << QStringList{"IVAA2000003"} << "100"
            << "11";
        // Purchases ignore the choice.
        QTest::newRow(qPrintable(b + ": purchases unaffected"))
            << b << false << true << QStringLiteral("ZZZ")
            << QStringList{"RCAA4000001", "RCAA4000001", "RCAA4000002", "RCAA4000003", "RCAA4000003"} << "234"
            << "5";
    }
}

void TestSalesReports::serialListing()
{
    QFETCH(QString, backend);
    QFETCH(bool, sales);
    QFETCH(bool, only);
    QFETCH(QString, serial);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY2(t.exec(QString::fromUtf8(kSalesShop)), qPrintable(t.errorText()));
    // The first three values are the side, sales or purchases, and the period. The serial-number
    // settings are set by name below.
    LineListingParams p{sales, kDay1, g(2024, 2, 29), {}, "1", "1"};
    p.serialListing = true;
    p.serialOnly = only;
    p.serial2 = serial;
    ResultTable rows;
    LineListingTotals totals;
    QString error;
    QVERIFY2(LineListing::run(t.db(), p, rows, totals, {}, &error), qPrintable(error));
    // QTEST reads the expected value from the data column by its name, which is why docs, sum and
    // discount have no QFETCH above.
    QTEST(column(rows, "inv_no"), "docs");
    QTEST(totals.sum.toPlainText(), "sum");
    QTEST(totals.discount.toPlainText(), "discount");
    // Its own field order: the serial numbers and the selling price last.
    QCOMPARE(rows.fields().mid(18), (QStringList{"mvat", "Total_rate_vat", "ATTRIB", "ATTRIB2", "S_PRICE"}));
    // The serial listing has one field more than the plain one, 23 against 22. Code that reads by
    // position must know which listing it has: ATTRIB is field 8 in the plain listing and field 20
    // here.
    QCOMPARE(rows.fields().size(), 23);
    // The plain listing keeps its fields.
    QCOMPARE(LineListing::fields().size(), 22);
    QCOMPARE(LineListing::fields().at(8), QStringLiteral("ATTRIB"));
}

void TestSalesReports::serialWindowAndLayouts()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(t.exec(QString::fromUtf8(kSalesShop)));
    setSession(t, Shop);
    ScriptedPrompt prompt;
    // Read by the window to choose between sales and purchases, so it is set before the window is
    // opened. The title below confirms the sales side.
    ReportBuyOrSale = QStringLiteral("1");
    auto w = open<Trbuy_sale_lod_sn>(QStringLiteral("Trbuy_sale_lod_sn"));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("รายการขาย-จำหน่าย - S/N"));
    QVERIFY(!w->reportButton(1)->isEnabled());
    w->beginPicker()->setDate(kDay1);
    w->endPicker()->setDate(g(2024, 2, 29));
    w->runButton()->click();
    // The same six lines as the unfiltered sales case of serialListing, this time through the date
    // pickers and the run button.
    QCOMPARE(w->result().rowCount(), 6);
    // With "all" chosen a row click leaves the box; with S/N2 it copies the row's second serial.
    w->serialBox()->setText(QStringLiteral("keep"));
    w->DBGrid1CellClick(2);
    QCOMPARE(w->serialBox()->text(), QStringLiteral("keep"));
    // Switching the choice empties the box, so the old text does not become the filter. The click
    // on row 2, the line of IVAA2000002, then fills in X1.
    w->onlySerial2()->click();
    QCOMPARE(w->serialBox()->text(), QString());
    w->DBGrid1CellClick(2);
    QCOMPARE(w->serialBox()->text(), QStringLiteral("X1"));
    w->runButton()->click();
    QCOMPARE(column(w->result(), "inv_no"), (QStringList{"IVAA2000001", "IVAA2000002"}));
    // 107 + 10, the two lines whose second serial is X1.
    QCOMPARE(w->totalLabel(0)->text(), QStringLiteral("117.00"));

    // A layout is built into an empty form, and its pages can be read once prepare has succeeded.
    // Items are looked up by name, so the checks do not depend on their place on the page.
    ReportForm one;
    w->buildLayout(one, 1);
    QVERIFY2(one.prepare(), qPrintable(one.errorText()));
    QVERIFY(one.pages().texts(0).contains(QStringLiteral("รายงานรายการขาย - จำหน่าย")));
    QVERIFY(one.pages().texts(0).contains(QStringLiteral("S/N 2")));
    QCOMPARE(one.pages().findItem(QStringLiteral("QRDBText_ATTRIB")).first().item->text, QStringLiteral("SN1"));
    // One total for each of the two bills left by the filter.
    QCOMPARE(one.pages().findItem(QStringLiteral("QRLabelDocTotal")).size(), 2);
    QVERIFY(one.pages().findItem(QStringLiteral("QRExprDoc_tt_price")).isEmpty());
    keepPdf(one, QStringLiteral("serial_1.pdf"));
    // Layout 2 prints no serial numbers.
    ReportForm two;
    w->buildLayout(two, 2);
    QVERIFY(two.prepare());
    // A search that finds no text answers with a page number below zero.
    QVERIFY(two.pages().findText(QStringLiteral("SN1")).page < 0);
    QCOMPARE(two.pages().findItem(QStringLiteral("QRExprDocNo")).size(), 2);
    keepPdf(two, QStringLiteral("serial_2.pdf"));

    QVERIFY(QDir(t.folder()).mkpath(QStringLiteral("CSV")));
    w->csvButton()->click();
    // Its own file: the plain sales listing's "รายการขาย.csv" is not written over.
    QFile f(QDir(t.folder()).filePath(QStringLiteral("CSV/รายการขาย โดย SN.csv")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // readLine keeps the line ending, so the expected bytes include it. Comparing in CP874 checks
    // the encoding together with the captions.
    QVERIFY(f.readLine().endsWith(EncodeCp874(QStringLiteral("'S/N 1','S/N2','ราคาขาย'")) + "\r\n"));
    QVERIFY(!QFileInfo::exists(QDir(t.folder()).filePath(QStringLiteral("CSV/รายการขาย.csv"))));
    // The file name is worked out from the language at the time of the call, so the open window
    // follows the switch. The language is put back afterwards.
    UiLanguage = QStringLiteral("1");
    QCOMPARE(w->csvFileName(), QStringLiteral("Report_Sale_SN.csv"));
    UiLanguage = QStringLiteral("0");
}

// ---- sales by date, time and salesperson

void TestSalesReports::salesByTime_data()
{
    // staffBy chooses how the staff text is used: 0 ignores it, 1 takes it as a code, 2 as the
    // beginning of a name. The four amounts belong together: grand is price less discount plus
    // VAT.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QString>("fromTime");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("toTime");
    QTest::addColumn<QString>("office");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<QString>("vatType");
    QTest::addColumn<int>("staffBy");
    QTest::addColumn<QString>("staff");
    QTest::addColumn<QStringList>("docs");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("grand");
    // An empty office means all offices.
    const QString all = QString();
    for (const QString &b : TestDb::backends()) {
        // 18:00 of day 1 to 06:00 of day 2: 18:00, 23:00 and 05:00 are in, 07:00 of day 1 is not.
        QTest::newRow(qPrintable(b + ": night shift"))
            << b << kDay1 << "18:00:00" << kDay2 << "06:00:00" << all << "1"
            << "0" << 0 << "" << QStringList{"IVAA2000001", "IVAA2000001", "IVAA2000002", "IVAA2000004"} << "168.785"
            << "10"
            << "11.33"
            << "170.115";
        // A reversed period is no error: it gives no rows and zero totals.
        QTest::newRow(qPrintable(b + ": start after end"))
            << b << kDay2 << "06:00:00" << kDay1 << "18:00:00" << all << "1"
            << "0" << 0 << "" << QStringList{} << "0"
            << "0"
            << "0"
            << "0";
        // The beginning of the name is enough here, so both สมชาย and สมหญิง count. The commission
        // report differs: its name must match in full.
        QTest::newRow(qPrintable(b + ": name begins with สม"))
            << b << kDay1 << "00:00:00" << kDay2 << "23:59:59" << all << "1"
            << "0" << 2 << QStringLiteral("สม")
            << QStringList{"IVAA2000001", "IVAA2000001", "IVAA2000002", "IVAA2000003"} << "218.785"
            << "11"
            << "14.83"
            << "222.615";
        // An empty code box: the bills without a salesperson code only.
        QTest::newRow(qPrintable(b + ": code empty")) << b << kDay1 << "00:00:00" << kDay2 << "23:59:59" << all << "1"
                                                      << "0" << 1 << "" << QStringList{"IVAA2000005"} << "5"
                                                      << "0"
                                                      << "0.35"
                                                      << "5.35";
        QTest::newRow(qPrintable(b + ": code E02")) << b << kDay1 << "00:00:00" << kDay2 << "23:59:59" << all << "1"
                                                    << "0" << 1 << "E02" << QStringList{"IVAA2000002"} << "10"
                                                    << "0"
                                                    << "0.7"
                                                    << "10.7";
        // Lines by the line's office, the discount by the header's.
        QTest::newRow(qPrintable(b + ": office 000"))
            << b << kDay1 << "00:00:00" << kDay2 << "23:59:59"
            << "000"
            << "1"
            << "0" << 0 << "" << QStringList{"IVAA2000001", "IVAA2000001", "IVAA2000003", "IVAA2000004"} << "258.785"
            << "11"
            << "17.63"
            << "265.415";
        // Prices include VAT: 107 with 7 VAT is 100 + 7, the net is the stored total.
        QTest::newRow(qPrintable(b + ": vat included"))
            << b << kDay1 << "23:00:00" << kDay1 << "23:00:00" << all << "1"
            << "1" << 0 << "" << QStringList{"IVAA2000001", "IVAA2000001"} << "101.655"
            << "10"
            << "7.13"
            << "98.785";
        // Flat-rate shop: series 1, no VAT, grand total = sum - discount.
        QTest::newRow(qPrintable(b + ": flat rate")) << b << kDay1 << "00:00:00" << kDay2 << "23:59:59" << all << "0"
                                                     << "0" << 0 << "" << QStringList{"IVAA1000001"} << "30"
                                                     << "2"
                                                     << "0"
                                                     << "28";
    }
}

void TestSalesReports::salesByTime()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY2(t.exec(QString::fromUtf8(kSalesShop)), qPrintable(t.errorText()));
    SalesByTimeParams p;
    QFETCH(QDate, from);
    QFETCH(QString, fromTime);
    QFETCH(QDate, to);
    QFETCH(QString, toTime);
    QFETCH(QString, office);
    QFETCH(QString, haveVat);
    QFETCH(QString, vatType);
    QFETCH(int, staffBy);
    QFETCH(QString, staff);
    p.from = from;
    p.fromTime = fromTime;
    p.to = to;
    p.toTime = toTime;
    p.office = office;
    p.haveVat = haveVat;
    p.vatType = vatType;
    p.staffBy = staffBy;
    p.staffText = staff;
    ResultTable rows;
    SalesByTimeTotals totals;
    QString error;
    QVERIFY2(SalesByTime::run(t.db(), p, rows, totals, {}, &error), qPrintable(error));
    QTEST(column(rows, "inv_no"), "docs");
    QTEST(totals.totalPrice.toPlainText(), "price");
    QTEST(totals.totalDiscount.toPlainText(), "discount");
    QTEST(totals.totalRateVat.toPlainText(), "vat");
    QTEST(totals.grandTotal.toPlainText(), "grand");
    // Holds for all cases, with or without VAT, so it is checked here and has no data column.
    QCOMPARE(totals.afterDiscount, totals.totalPrice - totals.totalDiscount);
    QCOMPARE(rows.fields().size(), 28);
    // The row count is tested first because the checks inside read row 0, and some cases return no
    // rows.
    if (rows.rowCount() && haveVat == QLatin1String("1")) {
        // The VAT cases of the first bill: 107 / 7 and a tax of 0.125 counted as 0.13.
        const QStringList price = column(rows, "Total_price"), vat = column(rows, "Total_rate_vat"),
                          net = column(rows, "total_all");
        if (rows.text(0, rows.fieldIndex(QStringLiteral("inv_no"))) == QLatin1String("IVAA2000001")) {
            QCOMPARE(vat.mid(0, 2), (QStringList{"7", "0.13"}));
            // With VAT on top, the line stays 107 and its net is 107 + 7 = 114. With VAT included,
            // the price drops to 100 and the net is the 107 that was stored.
            QCOMPARE(price.at(0), vatType == QLatin1String("1") ? QStringLiteral("100") : QStringLiteral("107"));
            QCOMPARE(net.at(0), vatType == QLatin1String("1") ? QStringLiteral("107") : QStringLiteral("114"));
        }
    }
    // Without VAT nothing is added to a line, so net and price agree on all lines.
    if (haveVat == QLatin1String("0"))
        QCOMPARE(column(rows, "total_all"), column(rows, "Total_price"));
}

// An empty expected value means that the text is refused. Accepted texts come back as two digits
// each for hour, minute and second, the form the stored bill times are compared in.
void TestSalesReports::typedTimes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("time");
    QTest::newRow("one-digit hour") << "8:00:00"
                                    << "08:00:00";
    // Blanks around the time are dropped.
    QTest::newRow("stored form") << " 18:30:05 "
                                 << "18:30:05";
    // Missing seconds are read as 00.
    QTest::newRow("no seconds") << "6:05"
                                << "06:05:00";
    // Midnight at the end of a day is not accepted as 24; 23:59:59 is the last time that can be
    // given.
    QTest::newRow("hour 24") << "24:00:00"
                             << "";
    QTest::newRow("minutes 60") << "08:60:00"
                                << "";
    QTest::newRow("text") << "eight"
                          << "";
    // An empty box is refused like any other text that is no time; it does not mean the start of
    // the day.
    QTest::newRow("empty") << ""
                           << "";
}

void TestSalesReports::typedTimes()
{
    QFETCH(QString, typed);
    QTEST(SalesByTime::normaliseTime(typed), "time");
}

void TestSalesReports::salesByTimeWindow()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(t.exec(QString::fromUtf8(kSalesShop)));
    setSession(t, Shop);
    ScriptedPrompt prompt;
    // What an open document left in the shared totals stays there.
    GrandTotal = Money::fromInt(123);
    TotalBeforeVat = Money::fromInt(45);
    // Chooses the kind of report the window shows, so it is set before the window is opened.
    ReportByTimeMode = QStringLiteral("1");
    auto w = open<Trbuy_sale_name>(QStringLiteral("Trbuy_sale_name"));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("รายงานการขายตามวันที่ - เวลา และพนักงาน"));
    QCOMPARE(w->ComboBox2()->count(), 3);
    QVERIFY(w->Edit1()->isHidden());
    QVERIFY(!w->layoutButton(0)->isEnabled());
    QVERIFY(w->totalLabel(1)->isHidden()); // VAT shop: Sum, Tax, Grand Total
    w->Picker1()->setDate(kDay1);
    w->Picker2()->setDate(kDay2);

    // A text that is no time: a message and no run.
    w->Edit2()->setText(QStringLiteral("8 โมง"));
    w->runButton()->click();
    QCOMPARE(prompt.messages().size(), 1);
    QVERIFY(prompt.messages().first().contains(QStringLiteral("08:00:00")));
    QCOMPARE(w->result().rowCount(), 0);
    // "8:00:00" is read as 08:00:00: the 07:00 bill of day 1 is out, the later ones in.
    prompt.clear();
    w->Edit2()->setText(QStringLiteral("8:00:00"));
    w->runButton()->click();
    // The window writes the completed time back into the box, so what is shown is what was
    // searched for.
    QCOMPARE(w->Edit2()->text(), QStringLiteral("08:00:00"));
    QCOMPARE(column(w->result(), "inv_no"),
             (QStringList{"IVAA2000001", "IVAA2000001", "IVAA2000002", "IVAA2000004", "IVAA2000005"}));
    // 108.785 + 10 + 50 + 5 = 173.785, shown rounded to two decimals. The net is 173.785 - 10 +
    // 11.68 = 175.465, shown as 175.47.
    QCOMPARE(w->totalLabel(0)->text(), QStringLiteral("173.79"));
    QCOMPARE(w->totalLabel(3)->text(), QStringLiteral("175.47"));
    QCOMPARE(GrandTotal, Money::fromInt(123));
    QCOMPARE(TotalBeforeVat, Money::fromInt(45));
    QVERIFY(w->layoutButton(5)->isEnabled());
    QVERIFY(prompt.messages().isEmpty());

    // By name: a row click fills the box with that row's salesperson.
    w->staffChoice(1)->click();
    QVERIFY(w->Edit1()->isVisible());
    w->DBGrid1CellClick(2);
    QCOMPARE(w->Edit1()->text(), QStringLiteral("สมหญิง"));
    // The Return key in the box starts a run just as the button does.
    QTest::keyClick(w->Edit1(), Qt::Key_Return);
    QCOMPARE(column(w->result(), "inv_no"), QStringList{"IVAA2000002"});

    // A failing statement shows the database's text and leaves the window usable.
    Query::failAfter(1);
    w->runButton()->click();
    QCOMPARE(prompt.messages().size(), 1);
    QCOMPARE(w->result().rowCount(), 0);
    QCOMPARE(w->totalLabel(0)->text(), QStringLiteral("0.00"));
    w->runButton()->click();
    QCOMPARE(w->result().rowCount(), 1);

    QVERIFY(QDir(t.folder()).mkpath(QStringLiteral("CSV")));
    prompt.clear();
    w->csvButton()->click();
    QFile f(QDir(t.folder()).filePath(QStringLiteral("CSV/สรุปการขายตามวันที่-เวลา และพนักงาน.csv")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // All 28 fields are exported, those without a caption under their field names. Reading the
    // first line alone leaves the amounts to the other tests.
    QCOMPARE(f.readLine(),
             EncodeCp874(QStringLiteral("'AUTO','OF_NO','เลขใบสำคัญ','วันที่','เวลา','cust_no','ชื่อลูกค้า',"
                                        "'cust_disc','sale_no','ชื่อพนักงาน','PRO_NO','รายการสินค้า','ATTRIB',"
                                        "'ATTRIB2','จำนวน','PRO_UNIT','UNIT_PRICE','PRICE','ลด%','เป็นเงิน',"
                                        "'รวม','Commission','V_STATUS','TAX_RATE','TAX','TOTAL','ภาษี',"
                                        "'รวมสุทธิ'")) +
                 "\r\n");
    QCOMPARE(prompt.messages().size(), 1); // only the export's own message
}

void TestSalesReports::salesByTimeLayouts()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(t.exec(QString::fromUtf8(kSalesShop)));
    setSession(t, Shop);
    // No times are set, and the six lines expected below, the 07:00 bill among them, show that the
    // defaults cover both days in full.
    SalesByTimeParams p;
    p.from = kDay1;
    p.to = kDay2;
    p.haveVat = QStringLiteral("1");
    SalesByTimeLayoutInput in;
    ResultTable rows;
    QVERIFY(SalesByTime::run(t.db(), p, rows, in.totals));
    // The input holds a pointer to the rows and not a copy, so the table must stay alive and
    // unchanged while the layouts are prepared.
    in.rows = &rows;
    in.haveVat = QStringLiteral("1");
    in.printedAt = Clock::now();
    // Each layout is built twice from the same data: once with a line for each item sold, once
    // with a line for each bill.
    for (int layout = 1; layout <= 3; ++layout) {
        ReportForm lines;
        buildSalesByTimeLayout(lines, layout, false, in);
        QVERIFY2(lines.prepare(), qPrintable(lines.errorText()));
        // Six lines sold, and no bill sums among them.
        QCOMPARE(lines.pages().findItem(QStringLiteral("QRDBText_PRO_NAME")).size(), 6);
        QVERIFY(lines.pages().findItem(QStringLiteral("QRExprBillSum_total_all")).isEmpty());
        // Comparing the two conditions checks both directions: layout 2 is landscape and the other
        // two are not.
        QCOMPARE(lines.pages().setup.orientation == QPageLayout::Landscape, layout == 2);
        keepPdf(lines, QStringLiteral("salesbytime_%1.pdf").arg(layout));
        // One line per bill, the bill's sums; the grand total once; tax shown, discount not.
        ReportForm bills;
        buildSalesByTimeLayout(bills, layout, true, in);
        QVERIFY(bills.prepare());
        const PageList &pg = bills.pages();
        QVERIFY(pg.findItem(QStringLiteral("QRDBText_PRO_NAME")).isEmpty());
        const QList<TextHit> nets = pg.findItem(QStringLiteral("QRExprBillSum_total_all"));
        // Five bills for the six lines, because IVAA2000001 has two.
        QCOMPARE(nets.size(), 5);
        // The exact sum is 115.915. The bill's own discount of 10 is not taken off here; discounts
        // enter at the grand total, 273.785 - 11 + 18.68 = 281.465, printed as 281.47.
        QCOMPARE(nets.at(0).item->text, QStringLiteral("115.92")); // 107 + 7 + 1.785 + 0.13
        QCOMPARE(pg.findItem(QStringLiteral("QRTotalGrandTotal")).size(), 1);
        QCOMPARE(pg.findItem(QStringLiteral("QRTotalGrandTotal")).first().item->text, QStringLiteral("281.47"));
        QCOMPARE(pg.findItem(QStringLiteral("QRTotalDiscount")).size(), 0);
        QVERIFY(pg.findItem(QStringLiteral("QRLabelHead_PRO_NAME")).isEmpty());
        keepPdf(bills, QStringLiteral("salesbytime_%1_summary.pdf").arg(layout));
    }
}

// ---- commission

void TestSalesReports::commission_data()
{
    // due chooses which date the period applies to, the due date when true and the document date
    // when false. An empty name stands for all salespersons.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("due");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("docs");
    QTest::addColumn<QStringList>("commission");
    QTest::addColumn<QString>("sales");
    for (const QString &b : TestDb::backends()) {
        // Every document: both series, the credit note, every office; an unknown salesperson earns 0.
        QTest::newRow(qPrintable(b + ": february"))
            << b << false << kDay1 << g(2024, 2, 29) << QString()
            << QStringList{"IVAA1000001", "IVAA2000001", "IVAA2000002", "IVAA2000003",
                           "IVAA2000004", "IVAA2000005", "IVCN2000001"}
            << QStringList{"0.75", "25", "0.0002", "2.675", "0", "0", "-2.5"} << "1092.0003";
        // Due dates in March, whatever the document date.
        QTest::newRow(qPrintable(b + ": due in march"))
            << b << true << g(2024, 3, 1) << g(2024, 3, 31) << QString() << QStringList{"IVAA2000001", "IVAA2000003"}
            << QStringList{"25", "2.675"} << "1107";
        QTest::newRow(qPrintable(b + ": start after end"))
            << b << false << g(2024, 2, 29) << kDay1 << QString() << QStringList{} << QStringList{} << "0";
        QTest::newRow(qPrintable(b + ": one salesperson"))
            << b << false << kDay1 << g(2024, 2, 29) << QStringLiteral("สมหญิง") << QStringList{"IVAA2000002"}
            << QStringList{"0.0002"} << "0.0003";
        // สม begins two of the names but equals none, so nothing is found.
        QTest::newRow(qPrintable(b + ": name exactly"))
            << b << false << kDay1 << g(2024, 2, 29) << QStringLiteral("สม") << QStringList{} << QStringList{} << "0";
    }
}

void TestSalesReports::commission()
{
    QFETCH(QString, backend);
    QFETCH(bool, due);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, name);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY2(t.exec(QString::fromUtf8(kSalesShop)), qPrintable(t.errorText()));
    // The fourth value switches the name filter on, so an empty name in the data means no filter
    // and not a search for an empty name.
    CommissionParams p{due, from, to, !name.isEmpty(), name};
    ResultTable rows;
    CommissionTotals totals;
    QString error;
    QVERIFY2(Commission::run(t.db(), p, rows, totals, {}, &error), qPrintable(error));
    QTEST(column(rows, "INV_NO"), "docs");
    QTEST(column(rows, "Value_Com"), "commission");
    QTEST(totals.sales.toPlainText(), "sales");
    QCOMPARE(rows.fields().size(), 46);
    // The salesperson's number and name stand here with _1 added, followed by the rate. The
    // position is checked as well as the names.
    QCOMPARE(rows.fields().mid(35, 3), (QStringList{"SALE_NO_1", "SALE_NAME_1", "SALE_COM"}));
    // The total must equal the sum of the line values after their rounding to four decimals.
    // Rounding just the final sum could leave it different from the lines above it.
    Money sum;
    for (const QString &c : column(rows, "Value_Com"))
        sum += Money::fromString(c);
    QCOMPARE(totals.commission, sum);
}

// The commission is total x rate / 100, kept to four decimals. An exact half goes to the even last
// digit, which the cases with a rate of 50 bring about.
void TestSalesReports::commissionRounding_data()
{
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("value");
    QTest::newRow("1,000 x 2.5 %") << "1000"
                                   << "2.5"
                                   << "25.0000";
    // 0.0001 x 50 / 100 = 0.00005, halfway between 0.0000 and 0.0001; the even digit is 0.
    QTest::newRow("0.0001 x 50: tie to even 0") << "0.0001"
                                                << "50"
                                                << "0.0000";
    QTest::newRow("0.0003 x 50: tie to even 2") << "0.0003"
                                                << "50"
                                                << "0.0002";
    // 0.00025 lies between 0.0002 and 0.0003 and goes down to the even 2. Rounding halves up would
    // give 0.0003, so this row tells the two rules apart.
    QTest::newRow("0.0005 x 50: tie to even 2") << "0.0005"
                                                << "50"
                                                << "0.0002";
    // A negative total is rounded like its positive counterpart: -0.00015 becomes -0.0002.
    QTest::newRow("credit note") << "-0.0003"
                                 << "50"
                                 << "-0.0002";
    QTest::newRow("no rate") << "107"
                             << "0"
                             << "0.0000";
}

void TestSalesReports::commissionRounding()
{
    QFETCH(QString, total);
    QFETCH(QString, rate);
    // Four fixed decimals make the full precision visible, hence 25.0000 and 0.0000 in the data.
    QTEST(Commission::valueCom(Money::fromString(total), Money::fromString(rate)).toString(4), "value");
}

void TestSalesReports::commissionWindow()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(t.exec(QString::fromUtf8(kSalesShop)));
    setSession(t, Shop);
    ScriptedPrompt prompt;
    auto w = open<TfSaleR>(QStringLiteral("TfSaleR"));
    QVERIFY(w);
    // The first and last day of the month the fixed clock stands in.
    QCOMPARE(w->Picker1()->date(), g(2024, 2, 1));
    QCOMPARE(w->Picker2()->date(), g(2024, 2, 29));
    QVERIFY(!w->reportButton()->isEnabled());
    // One salesperson before a run that found rows: the message, and back to all.
    w->view(1)->click();
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้.")});
    QVERIFY(w->view(0)->isChecked());
    QVERIFY(!w->ComboBox1()->isEnabled());

    w->runButton()->click();
    QCOMPARE(w->result().rowCount(), 7);
    QCOMPARE(w->totalSalesLabel()->text(), QStringLiteral("1,092.00"));
    // The exact sum is 25.9252; rounding to two decimals happens in the label.
    QCOMPARE(w->totalComLabel()->text(), QStringLiteral("25.93")); // 0.75 + 25 + 0.0002 + 2.675 - 2.5
    QStringList names;
    for (int i = 0; i < w->ComboBox1()->count(); ++i)
        names << w->ComboBox1()->itemText(i);
    // Each name appears once, although seven documents were found. The list follows the documents
    // and not the staff register: นิรนาม is offered without being in the register, and วิชัย, who
    // is in it, is missing.
    QCOMPARE(names, (QStringList{QStringLiteral("นิรนาม"), QStringLiteral("สมชาย"), QStringLiteral("สมหญิง")}));
    prompt.clear();
    w->view(1)->click();
    QVERIFY(prompt.messages().isEmpty());
    QVERIFY(w->ComboBox1()->isEnabled());
    w->ComboBox1()->setCurrentText(QStringLiteral("สมหญิง"));
    w->runButton()->click();
    QCOMPARE(column(w->result(), "INV_NO"), QStringList{"IVAA2000002"});
    // If this run replaced the list, the user could not move on to another salesperson without
    // running all of them again.
    QCOMPARE(w->ComboBox1()->count(), 3); // kept by a one-salesperson run
    // Changing the basis keeps the result, returns to all and relabels.
    w->basis(1)->click();
    QVERIFY(w->view(0)->isChecked());
    QCOMPARE(w->startLabel()->text(), QStringLiteral("วันที่ครบชำระตั้งแต่"));
    // The old row stays on screen under the new label until the next run.
    QCOMPARE(w->result().rowCount(), 1);
    w->Picker1()->setDate(g(2024, 3, 1));
    // Moving the start to 1 March takes the end to the last day of that month.
    QCOMPARE(w->Picker2()->date(), g(2024, 3, 31));
    w->runButton()->click();
    QCOMPARE(column(w->result(), "INV_NO"), (QStringList{"IVAA2000001", "IVAA2000003"}));

    ReportForm r;
    w->qMak(r);
    QVERIFY2(r.prepare(), qPrintable(r.errorText()));
    QVERIFY(r.pages().texts(0).contains(QStringLiteral("ผลงานพนักงานขาย")));
    // Dates are printed in the Buddhist era, 543 years ahead: 2024 becomes 2567.
    QVERIFY(r.pages().texts(0).contains(QStringLiteral("วันที่ครบชำระ ตั้งแต่วันที่ 01/03/2567 ถึงวันที่  31/03/2567")));
    // The second row is 107 at 2.5 percent, 2.675, printed as 2.68. The total is 25 + 2.675 =
    // 27.675, printed as 27.68.
    QCOMPARE(r.pages().findItem(QStringLiteral("QRDBText_Value_Com")).at(1).item->text, QStringLiteral("2.68"));
    QCOMPARE(r.pages().findItem(QStringLiteral("QRTotalCom")).first().item->text, QStringLiteral("27.68"));
    keepPdf(r, QStringLiteral("commission.pdf"));

    QVERIFY(QDir(t.folder()).mkpath(QStringLiteral("CSV")));
    prompt.clear();
    w->csvButton()->click();
    const QString path = CsvExportPath(QStringLiteral("รายการผลงานพนักงาน.csv"));
    QVERIFY(QFile::exists(path));
    // The message names the full path, so it is built from the same CsvExportPath result that was
    // used to look for the file.
    QCOMPARE(prompt.messages().last(), QStringLiteral("ดำเนินการสร้างแฟ้ม ") + path + QStringLiteral(" เรียบร้อยแล้ว..."));
}

void TestSalesReports::staffRegister()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(t.exec(QString::fromUtf8(kSalesShop)));
    setSession(t, Shop);
    ScriptedPrompt prompt;
    auto w = open<TrepSale>(QStringLiteral("TrepSale"));
    QVERIFY(w);
    QCOMPARE(column(w->rows(), "SALE_NAME"),
             (QStringList{QStringLiteral("วิชัย"), QStringLiteral("สมชาย"), QStringLiteral("สมหญิง")}));
    const PageList &pg = w->report()->pages();
    // The running number counts the printed staff lines, from 1 to 3.
    QCOMPARE(pg.findItem(QStringLiteral("QRExprItem")).size(), 3);
    QCOMPARE(pg.findItem(QStringLiteral("QRExprItem")).at(0).item->text, QStringLiteral("1"));
    QCOMPARE(pg.findItem(QStringLiteral("QRExprItem")).at(2).item->text, QStringLiteral("3"));
    // A salesperson without a rate prints no rate.
    const QList<TextHit> rates = pg.findItem(QStringLiteral("QRDBText_SALE_COM"));
    // วิชัย, the first row, has no rate. The form may leave the item out or print it empty, so two
    // or three hits are accepted and the rates are read from the end of the list.
    QVERIFY(rates.size() == 2 || (rates.size() == 3 && rates.at(0).item->text.isEmpty()));
    QCOMPARE(rates.at(rates.size() - 2).item->text, QStringLiteral("2.5"));
    QCOMPARE(rates.last().item->text, QStringLiteral("50"));
    QVERIFY(pg.texts(0).contains(QStringLiteral("รายงานพนักงานขาย")));
    keepPdf(*w->report(), QStringLiteral("staff.pdf"));
    QString how;
    // The second argument tells what was asked for, so this hook records it and ignores the form.
    // Nothing is sent to a printer.
    ReportWindow::setOutputHook([&how](ReportForm &, const QString &h) { how = h; });
    w->printButton()->click();
    QCOMPARE(how, QStringLiteral("print"));
}

void TestSalesReports::statementsUseTheDateIndexes()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(t.exec(QString::fromUtf8(kSalesShop)));
    // Returns SQLite's query plan as text, one step per line; column 3 of its answer is the
    // description. If the statement fails, the error text is returned instead, so the check below
    // fails and prints the reason.
    auto plan = [&](const QString &sql, const QList<std::pair<QString, QVariant>> &binds) {
        Query q(t.db());
        if (!q.prepare(QStringLiteral("explain query plan ") + sql))
            return q.errorText();
        for (const auto &[n, v] : binds)
            q.bind(n, v);
        if (!q.exec())
            return q.errorText();
        QString out;
        while (q.next())
            out += q.text(3) + u'\n';
        return out;
    };
    SalesByTimeParams p;
    p.from = kDay1;
    p.to = kDay2;
    p.haveVat = QStringLiteral("1");
    // The statement and its values come from the report itself, so the plan is that of the query
    // the report runs. A condition that wraps the date column in an expression could lose the
    // index and fail here.
    const QString s = plan(SalesByTime::lineSql(t.db(), p), SalesByTime::bindings(p));
    QVERIFY2(s.contains(QStringLiteral("ix_invoice_inv_date_ymd")), qPrintable(s));
    // Dates are bound as year, month and day in one text with the Buddhist year, so 25670301 is 1
    // March 2024. In this form the order of the texts is the order of the dates.
    const QList<std::pair<QString, QVariant>> range = {{QStringLiteral(":mBegin"), QStringLiteral("25670301")},
                                                       {QStringLiteral(":mEnd"), QStringLiteral("25670331")}};
    // With true as the first value the period applies to the due date, so its own index is
    // expected. The dates in the parameters stay empty because the range is bound separately.
    const QString c = plan(Commission::sql(t.db(), CommissionParams{true, {}, {}, false, {}}), range);
    QVERIFY2(c.contains(QStringLiteral("ix_invoice_due_date_ymd")), qPrintable(c));
}

// Supplies main() and runs the slots of the class; the moc file after it is needed because the
// class is defined in this source file.
QTEST_MAIN(TestSalesReports)
#include "tst_salesreports.moc"
