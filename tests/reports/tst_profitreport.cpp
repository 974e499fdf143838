// Profit before VAT per sale line: purchase costs without lot and of a lot, filters, footer,
// printout and CSV, on SQLite and PostgreSQL.

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/sharedvars.h"
#include "coreui/thaidateedit.h"
#include "helper_reporttest.h"
#include "platform/db/query.h"
#include "platform/report/reportform.h"
#include "platform/report/reportoutput.h"
#include "reports/crep_profit.h"
#include "reports/profitreport.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include "coreui/windowkit.h"
#include <QAbstractButton>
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

// P1 without lot: 5 at 10.00 and 5 at 12.00 less 10 % -> 10.40 a unit. Lot LA of P2: first line
// 100.00 less 5 % -> 95.00 (a later line at 120.00 does not change it). P4 was never received.
const char *const kFixture = R"SQL(
insert into order1 (inv_no, pro_no, pro_name, attrib, pro_qty, unit_price, discount, stk_post) values
 ('RCAA3000001', 'P1', 'น้ำปลา', '', 5, 10, 0, 2),
 ('RCAA3000002', 'P1', 'น้ำปลา', '', 5, 12, 10, 0),
 ('RCAA3000002', 'P2', 'ซีอิ๊ว', 'LA', 1, 100, 5, 2),
 ('RCAA3000003', 'P2', 'ซีอิ๊ว', 'LA', 1, 120, 0, 2);
insert into invoice (inv_no, of_no, inv_date, inv_time, cust_no, sale_no, sale_name) values
 ('IVAA1000001', '000', '10/02/2567', '10:00', 'C1', 'E1', 'ขายหนึ่ง'),
 ('IVAA1000002', '001', '11/02/2567', '11:00', 'C2', 'E1', 'ขายหนึ่ง'),
 ('IVAA1000003', '000', '01/03/2567', '09:00', 'C1', 'E1', 'ขายหนึ่ง');
insert into invoice1 (inv_no, of_no, pro_no, pro_name, attrib, pro_qty, pro_unit, unit_price, discount, stk_post) values
 ('IVAA1000001', '000', 'P1', 'น้ำปลา', '', 2, 'ขวด', 15, 0, 1),
 ('IVAA1000001', '000', 'P2', 'ซีอิ๊ว', 'LA', 1, 'ขวด', 150, 20, 1),
 ('IVAA1000001', '000', 'P4', 'น้ำแข็ง', '', 1, 'ถุง', 50, -5, 1),
 ('IVAA1000002', '001', 'P1', 'น้ำปลา', '', 1, 'ขวด', 20, 0, 1),
 ('IVAA1000003', '000', 'P1', 'น้ำปลา', '', 9, 'ขวด', 20, 0, 1);
)SQL";

QString rowsText(const ResultTable &t)
{
    QStringList out;
    // Looks the field up by name, so the checks do not depend on column positions. Two decimals
    // are enough here; purchaseCostsExact() checks four.
    auto m = [&](int r, const char *f) { return t.money(r, t.fieldIndex(QLatin1String(f))).toString(2); };
    for (int r = 0; r < t.rowCount(); ++r)
        out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                   .arg(t.text(r, t.fieldIndex(QStringLiteral("inv_no"))).right(1),
                        t.text(r, t.fieldIndex(QStringLiteral("pro_no"))), m(r, "min_price"),
                        m(r, "msum_aver_price_in"), m(r, "msum_total"), m(r, "mbalance"));
    return out.join(u'|');
}

} // namespace

// The costs are tested from three sides that must agree: the routines for a single product or lot,
// the run over a date range, and the window with its printout and CSV built on that run. Each data
// row opens its database and loads its own lines, so no test relies on another's data.
class TestProfitReport : public QObject
{
    Q_OBJECT
private slots:
    // The pinned day lies in the fixture's February, after the sales of the 10th and 11th and
    // before the one of 1 March.
    void init() { Clock::setFixed(QDateTime(QDate(2024, 2, 15), QTime(10, 0))); }
    void cleanup() { endReportTest(); }
    void costsAndFilters_data();
    void costsAndFilters();
    void windowPrintoutAndCsv_data();
    void windowPrintoutAndCsv();
    void failingStatementShowsItsError_data();
    void failingStatementShowsItsError();
    void purchaseCostsExact_data();
    void purchaseCostsExact();
};

void TestProfitReport::costsAndFilters_data()
{
    // The condition columns for name and lot are texts with "-" as the off switch, because an
    // empty text is itself a case to test.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("office");
    QTest::addColumn<QString>("name"); // "-": no product condition
    QTest::addColumn<QString>("lot");  // "-": no lot condition
    QTest::addColumn<bool>("byProduct");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("difference");
    const QDate a(2024, 2, 10), b(2024, 2, 11);
    // Invoice 1: P1 sells for 2 x 15 = 30.00 and costs 2 x 10.40 = 20.80, leaving 9.20. P2 sells
    // for 150 less 20 % = 120.00 against 95.00, leaving 25.00. P4 has discount -5, which leaves
    // its price at 50.00, and without receipts its cost is 0.00. Invoice 2 adds 20.00 - 10.40 =
    // 9.60, so the differences sum to 93.80.
    const QString all =
        QStringLiteral("1 P1 10.40 20.80 30.00 9.20|1 P2 95.00 95.00 120.00 25.00|1 P4 0.00 0.00 50.00 50.00|"
                       "2 P1 10.40 10.40 20.00 9.60");
    for (const QString &be : TestDb::backends()) {
        // Each case runs once per backend, with the backend in its tag, so a failure shows which
        // database differs.
        auto row = [&](const char *n) -> QTestData & {
            return QTest::newRow(qPrintable(be + u' ' + QLatin1String(n))) << be;
        };
        // An empty office means no office condition: the lines of 000 and 001 both appear. The
        // invoice of 01/03/2567, that is 1 March 2024, falls outside the range.
        row("both days") << a << b << QString() << "-"
                         << "-" << false << all << "93.80";
        // The same four lines with both P1 sales brought together; the order must not change the
        // total.
        row("by product")
            << a << b << QString() << "-"
            << "-" << true
            << QStringLiteral("1 P1 10.40 20.80 30.00 9.20|2 P1 10.40 10.40 20.00 9.60|1 P2 95.00 95.00 120.00 25.00|"
                              "1 P4 0.00 0.00 50.00 50.00")
            << "93.80";
        // Office 001 has one sale, so the total is that line's own difference.
        row("one office") << a << b << "001"
                          << "-"
                          << "-" << false << "2 P1 10.40 10.40 20.00 9.60"
                          << "9.60";
        // The blanks around the text must be ignored, since the fixture's names have none. P1 and
        // P4 begin with it and P2 does not: 9.20 + 50.00 = 59.20.
        row("name prefix") << a << a << QString() << " น้ำ "
                           << "-" << false << "1 P1 10.40 20.80 30.00 9.20|1 P4 0.00 0.00 50.00 50.00"
                           << "59.20";
        // The name condition is on but its text is empty, which must match every name and not
        // none. One day gives 9.20 + 25.00 + 50.00 = 84.20.
        row("empty name lists all")
            << a << a << QString() << ""
            << "-" << false << "1 P1 10.40 20.80 30.00 9.20|1 P2 95.00 95.00 120.00 25.00|1 P4 0.00 0.00 50.00 50.00"
            << "84.20";
        // A lot condition leaves out the lines without lot, so P2 with LA is the one that remains.
        row("lot prefix") << a << b << QString() << "-"
                          << "L" << false << "1 P2 95.00 95.00 120.00 25.00"
                          << "25.00";
        // A reversed range is an empty result with a total of 0.00, not an error.
        row("start after end") << b << a << QString() << "-"
                               << "-" << false << ""
                               << "0.00";
    }
}

void TestProfitReport::costsAndFilters()
{
    QFETCH(QString, backend);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, office);
    QFETCH(QString, name);
    QFETCH(QString, lot);
    QFETCH(bool, byProduct);
    QFETCH(QString, rows);
    QFETCH(QString, difference);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    ProfitReport r(t.db());
    // Both P1 receipts enter the average although the second has stk_post 0: (50 + 54) / 10 =
    // 10.40. The purchase cost therefore does not follow the stock posting.
    QCOMPARE(r.NetAveragePurchaseCost(QStringLiteral("P1")).toString(2), QStringLiteral("10.40"));
    QCOMPARE(r.LotPurchaseCost(QStringLiteral("P2"), QStringLiteral("LA")).toString(2), QStringLiteral("95.00"));
    // Without receipts there is no quantity to divide by; the cost must come back as zero. The
    // unknown lot below gives zero in the same way.
    QCOMPARE(r.NetAveragePurchaseCost(QStringLiteral("P4")).toString(2), QStringLiteral("0.00"));
    QCOMPARE(r.LotPurchaseCost(QStringLiteral("P2"), QStringLiteral("none")).toString(2), QStringLiteral("0.00"));
    ProfitParams p;
    p.from = from;
    p.to = to;
    p.office = office;
    // Turns the "-" marker into a switched-off condition. An empty text keeps the switch on, which
    // is the case "empty name lists all" needs.
    p.byName = name != QLatin1String("-");
    p.namePrefix = p.byName ? name : QString();
    p.byLot = lot != QLatin1String("-");
    p.lotPrefix = p.byLot ? lot : QString();
    p.orderByProduct = byProduct;
    ResultTable out;
    Money diff;
    QString error;
    QVERIFY2(r.RunProfitQuery(p, out, diff, {}, &error), qPrintable(error));
    QCOMPARE(rowsText(out), rows);
    QCOMPARE(diff.toString(2), difference);
    // The run's costs are those of the one-key routines.
    for (int i = 0; i < out.rowCount(); ++i) {
        // The lot of the sale line decides which routine applies: none means the average over the
        // receipts without lot, otherwise the cost of that lot. The amounts are compared as Money,
        // so a difference hidden by two-decimal text would still show.
        const QString pro = out.text(i, out.fieldIndex(QStringLiteral("pro_no"))),
                      l = out.text(i, out.fieldIndex(QStringLiteral("attrib")));
        QCOMPARE(out.money(i, out.fieldIndex(QStringLiteral("min_price"))),
                 l.isEmpty() ? r.NetAveragePurchaseCost(pro) : r.LotPurchaseCost(pro, l));
    }
}

void TestProfitReport::windowPrintoutAndCsv_data()
{
    addBackendRows();
}

// Follows one result from the search through grid, printout and CSV, then narrows it by name. The
// later steps depend on the dates and the result set up first.
void TestProfitReport::windowPrintoutAndCsv()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    setSession(t);
    QVERIFY(QDir(t.folder()).mkpath(QStringLiteral("CSV")));
    // Set to a known office so that the check after the search and the click can show that neither
    // changed it.
    BranchCode = QStringLiteral("000");
    ScriptedPrompt prompt;
    Trep_profit w;
    w.show();
    QCOMPARE(w.ComboBox2->count(), 3); // ทั้งหมด, 000, 001
    QCOMPARE(w.ComboBox2->currentText(), QStringLiteral("ทั้งหมด"));
    // With no result there is nothing to print or export, and the name field stays locked until a
    // name is asked for.
    QVERIFY(!w.Button2->isEnabled() && !w.SpeedButton4->isEnabled() && !w.Edit1->isEnabled());
    // Both ends are set explicitly, so the window covers the same two days as the case "both days"
    // and must reach the same 93.80.
    w.Picker1->setDate(QDate(2024, 2, 10));
    w.Picker2->setDate(QDate(2024, 2, 11));
    w.SpeedButton3->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'\n')));
    QCOMPARE(w.Label8->text(), QStringLiteral("93.80"));
    QVERIFY(w.Button2->isEnabled() && w.SpeedButton4->isEnabled());
    QAbstractItemModel *m = w.DBGrid1->model();
    QCOMPARE(m->rowCount(), 4);
    QCOMPARE(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("ราคาซื้อ/หน่วย"));
    QCOMPARE(m->index(0, 4).data().toString(), QStringLiteral("10.40"));
    // Quantities are shown without padding, as "2", while the prices beside them have two
    // decimals.
    QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("2"));
    // The column is hidden in the view but still exists in the model, so the column numbers used
    // here count it.
    QVERIFY(w.DBGrid1->isColumnHidden(11));
    // A click on a row copies its name and lot.
    w.DBGrid1CellClick(m->index(1, 0));
    // Row 1 is the P2 line, the one with a lot, so both fields have something to receive.
    QCOMPARE(w.Edit1->text(), QStringLiteral("ซีอิ๊ว"));
    QCOMPARE(w.Edit2->text(), QStringLiteral("LA"));
    QCOMPARE(BranchCode, QStringLiteral("000"));

    QList<PageList> shown;
    // Takes the finished pages in place of an output, so the printout can be checked as text.
    ReportWindow::setOutputHook([&](ReportForm &r, const QString &) { shown << r.pages(); });
    w.SpeedButton4->click();
    QCOMPARE(shown.size(), 1);
    const QStringList texts = shown.first().texts(0);
    // The figures are the header, the footer total and cells of the first two lines. Each must be
    // a complete text item, because the list is searched for equal entries.
    for (const char *s : {"รายงานกำไร-ขาดทุนเบื้องต้น ( ยอดก่อน Vat )", "รวมส่วนต่าง", "93.80", "20.80", "30.00", "9.20",
                          "95.00", "10/02/2567", "หน้า"})
        QVERIFY2(texts.contains(QString::fromUtf8(s)), s);
    // Here the value is the full name of the one PDF, with nothing appended.
    const QString keep = qEnvironmentVariable("TANDORO_KEEP_PROFIT_PDF");
    if (!keep.isEmpty())
        QVERIFY(reportoutput::writePdf(shown.first(), keep));

    w.Button2->click();
    QFile f(QDir(t.folder()).filePath(QStringLiteral("CSV/รายการกำไร-ขาดทุน.csv")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // One header, four sale lines and the empty piece behind the final line end.
    QCOMPARE(lines.size(), 6);
    // The full header is compared, so the order and number of columns are fixed: a column added to
    // the query changes the export and fails here. Some columns have Thai captions and others
    // their field names. The closing "\r" remains because the text was split at "\n".
    QCOMPARE(lines.at(0), EncodeCp874(QStringLiteral("'auto','of_no','เลขใบสำคัญ','วันที่','inv_time','cust_no','sale_no',"
                                                     "'sale_name','รหัสสินค้า','ชื่อสินค้า','Lot - S/N','attrib2','จำนวนขาย',"
                                                     "'pro_unit','unit_price','discount','v_status','price','s_price',"
                                                     "'ราคาขาย/หน่วย','รวมเงินซื้อ','tax_rate','tax','total','รวมเงินขาย',"
                                                     "'ส่วนต่าง','ราคาซื้อ/หน่วย','bprice'")) +
                              "\r");
    // The end of the P1 line, from unit_price to bprice. Amounts are written without trailing
    // zeros, so 20.80 becomes '20.8', and empty columns are still written as '' to keep the
    // positions.
    QVERIFY(lines.at(1).endsWith("'15','0','','','','15','20.8','','','','30','9.2','10.4',''\r"));

    // "ที่กำหนด" with a name: only names that begin with it.
    w.RadioGroup1->button(1)->click();
    // The field held the name copied by the click, so choosing this option must both unlock and
    // clear it.
    QVERIFY(w.Edit1->isEnabled() && w.Edit1->text().isEmpty());
    w.Edit1->setText(QStringLiteral("ซี"));
    // The handler is called directly and must run the search itself, as no button is clicked. P2
    // alone begins with the text, which leaves its 25.00.
    w.Edit1KeyPress();
    QCOMPARE(w.DBGrid1->model()->rowCount(), 1);
    QCOMPARE(w.Label8->text(), QStringLiteral("25.00"));
}

// Fails the first, second and third statement in turn, so the error path is tested at different
// depths of the same search.
void TestProfitReport::failingStatementShowsItsError_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("failAt");
    for (const QString &b : TestDb::backends())
        for (int n = 1; n <= 3; ++n)
            QTest::newRow(qPrintable(b + QStringLiteral(" statement %1").arg(n))) << b << n;
}

void TestProfitReport::failingStatementShowsItsError()
{
    QFETCH(QString, backend);
    QFETCH(int, failAt);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    setSession(t);
    ScriptedPrompt prompt;
    Trep_profit w;
    w.show();
    w.Picker1->setDate(QDate(2024, 2, 10));
    // A successful search comes first, so that there are rows, a total and enabled buttons for the
    // failing one to remove. Picker2 keeps its starting value, which must include the 11th for
    // four rows.
    w.SpeedButton3->click();
    QCOMPARE(w.DBGrid1->model()->rowCount(), 4);
    // Armed after the good search, so the count starts with the statements of the second one.
    Query::failAfter(failAt);
    w.SpeedButton3->click();
    // Exactly one message, whichever statement failed. The grid, the total and the CSV button must
    // then return to the empty state, so that no old figures stand beside the new dates.
    QCOMPARE(prompt.messages().size(), 1);
    QCOMPARE(w.DBGrid1->model()->rowCount(), 0);
    QCOMPARE(w.Label8->text(), QStringLiteral("0.00"));
    QVERIFY(!w.Button2->isEnabled());
}

void TestProfitReport::purchaseCostsExact_data()
{
    // One row describes the receipts, the routine to call and the cost to four decimals. The
    // receipts are a list because their order matters for a lot's cost.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("lines"); // lot:quantity:price:discount of P9's receipts, "~" a NULL lot
    QTest::addColumn<QString>("lot");       // "-": NetAveragePurchaseCost, else LotPurchaseCost of that lot
    QTest::addColumn<QString>("cost");
    for (const QString &b : TestDb::backends()) {
        // The sum of the lines is divided whole: a rounded sum gives 1.0000 and 0.9767.
        QTest::newRow(qPrintable(b + ": tiny quantity")) << b << QStringList{"~:0.0003:1.0001:0"} << "-"
                                                         << "1.0001";
        // The sum is 0.0003 x 1.0001 x 0.975 = 0.00029252925, and divided by 0.0003 it is
        // 0.9750975, so 0.9751. Rounded to 0.000293 before the division it would give 0.9767.
        QTest::newRow(qPrintable(b + ": tiny quantity less 2.5 %")) << b << QStringList{":0.0003:1.0001:2.5"} << "-"
                                                                    << "0.9751";
        // (5 x 10 + 5 x 12 x 0.9) / 10 = 104 / 10. The NULL and the empty lot count as one group,
        // and the line of LX at 99 stays out.
        QTest::newRow(qPrintable(b + ": empty and NULL lot averaged together"))
            << b << QStringList{"~:5:10:0", ":5:12:10", "LX:1:99:0"} << "-"
            << "10.4000";
        // No lot is an empty or a NULL attrib: the first of them by entry.
        QTest::newRow(qPrintable(b + ": no lot, first line NULL")) << b << QStringList{"~:1:50:10", ":1:60:0"} << ""
                                                                   << "45.0000";
        // The same two receipts as above in reverse order: the first one now costs 60 without
        // discount, and the later 45 must not be taken.
        QTest::newRow(qPrintable(b + ": no lot, first line empty")) << b << QStringList{":1:60:0", "~:1:50:10"} << ""
                                                                    << "60.0000";
        // 99 less 1 % is 98.01. The line with the NULL lot was entered first but must not stand in
        // for LX.
        QTest::newRow(qPrintable(b + ": a lot is not the lines without lot"))
            << b << QStringList{"~:1:50:10", "LX:1:99:1"} << "LX"
            << "98.0100";
    }
}

// The purchase costs are exact to four decimals, the one-key routines and the run alike.
void TestProfitReport::purchaseCostsExact()
{
    QFETCH(QString, backend);
    QFETCH(QStringList, lines);
    QFETCH(QString, lot);
    QFETCH(QString, cost);
    TANDORO_OPEN_DB(t, backend);
    for (const QString &l : lines) {
        // The pieces are lot, quantity, price and discount. An empty lot leaves an empty first
        // piece, so the other positions hold.
        const QStringList f = l.split(u':');
        // NULL has to be written without quotes, otherwise it would be stored as a text. An empty
        // piece becomes '' and so stays distinct from NULL in the table.
        const QString attrib = f.at(0) == QLatin1String("~") ? QStringLiteral("null") : u'\'' + f.at(0) + u'\'';
        QVERIFY(t.exec(QStringLiteral("insert into order1 (inv_no, pro_no, pro_name, attrib, pro_qty, unit_price, "
                                      "discount, stk_post) values ('RCAA3000009', 'P9', 'ถั่ว', %1, %2, %3, %4, 2)")
                           .arg(attrib, f.at(1), f.at(2), f.at(3))));
    }
    // "-" selects a routine and is not a lot, so the sale line is stored with an empty one.
    const QString saleLot = lot == QLatin1String("-") ? QString() : lot;
    // 12/02/2567 is 12 February 2024 in the Buddhist era, inside the range of the run below.
    QVERIFY(t.exec(QStringLiteral("insert into invoice (inv_no, of_no, inv_date, inv_time) values ('IVAA1000009', "
                                  "'000', '12/02/2567', '10:00')")));
    QVERIFY(t.exec(QStringLiteral("insert into invoice1 (inv_no, of_no, pro_no, pro_name, attrib, pro_qty, unit_price, "
                                  "discount, stk_post) values ('IVAA1000009', '000', 'P9', 'ถั่ว', '%1', 1, 100, 0, 1)")
                       .arg(saleLot)));
    ProfitReport r(t.db());
    QString error;
    // Both routines return a Money even when they fail, so the error text is checked before the
    // amount.
    const Money routine = lot == QLatin1String("-") ? r.NetAveragePurchaseCost(QStringLiteral("P9"), &error)
                                                    : r.LotPurchaseCost(QStringLiteral("P9"), lot, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(routine.toString(4), cost);
    // The run is left out when the lot is the empty text. A sale without lot is costed by the
    // average, not by the first receipt: 45 and 60 would average 52.50, which is not what
    // LotPurchaseCost returns.
    if (!saleLot.isEmpty() || lot == QLatin1String("-")) {
        ProfitParams p;
        p.from = QDate(2024, 2, 1);
        p.to = QDate(2024, 2, 29);
        ResultTable out;
        Money diff;
        QVERIFY2(r.RunProfitQuery(p, out, diff, {}, &error), qPrintable(error));
        // The single sale line must not be multiplied by the several receipts of P9.
        QCOMPARE(out.rowCount(), 1);
        QCOMPARE(out.money(0, out.fieldIndex(QStringLiteral("min_price"))).toString(4), cost);
    }
}

// QTEST_MAIN supplies main(); the .moc below it holds the meta-object code that finds the test
// slots.
QTEST_MAIN(TestProfitReport)
#include "tst_profitreport.moc"
