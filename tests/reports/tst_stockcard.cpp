// Stock card with value: opening balance, work table, value and VAT, running and closing balances,
// printout and CSV file, on SQLite and PostgreSQL.

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/sharedvars.h"
#include "helper_reporttest.h"
#include "platform/db/query.h"
#include "platform/report/reportform.h"
#include "platform/report/reportoutput.h"
#include "reports/crStock_Card_All.h"
#include "reports/stockcard.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include "coreui/thaidateedit.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace
{

// Product P1 with lots L1/L2: opening 15 received - 3 sold = 12 (a credit note, series 0, is
// skipped); February: +10, -3, -1, -2 and a credit note; March outside; P2 alongside.
const char *const kFixture = R"SQL(
update kelvosys set pack = '1', of_name = 'ร้านทดสอบ', of_taxid = '0105551234567';
insert into order0 (inv_no, of_no, inv_date, due_date, cust_no, cust_name, sum_total, fg_ok) values
 ('RCAA4000001', '000', '10/01/2567', '10/02/2567', 'S01', 'ผู้ขายหนึ่ง', 107, 0),
 ('RCAA3000001', '000', '12/01/2567', '12/01/2567', 'S02', 'ผู้ขายสอง', 50, 1),
 ('RCAA4000002', '000', '02/02/2567', '02/03/2567', 'S01', 'ผู้ขายหนึ่ง', 107, 0),
 ('RCAA4000003', '000', '01/03/2567', '01/04/2567', 'S01', 'ผู้ขายหนึ่ง', 1070, 0);
insert into order1 (inv_no, inv_time, pro_no, pro_name, attrib, pro_qty, pro_unit, unit_price, tax_rate, price) values
 ('RCAA4000001', '08:00:00', 'P1', 'น้ำปลา', 'L1', 10, 'ขวด', 10.7, 7, 107),
 ('RCAA3000001', '08:00:00', 'P1', 'น้ำปลา', 'L2', 5, 'ขวด', 10, 0, 50),
 ('RCAA4000002', '08:00:00', 'P1', 'น้ำปลา', 'L1', 10, 'ขวด', 10.7, 7, 107),
 ('RCAA4000002', '08:00:00', 'P2', 'ซีอิ๊ว', '', 4, 'ขวด', 10, 7, 40),
 ('RCAA4000003', '08:00:00', 'P1', 'น้ำปลา', 'L1', 100, 'ขวด', 10.7, 7, 1070);
insert into invoice (inv_no, of_no, inv_date, due_date, cust_no, cust_name, sum_total, fg_ok) values
 ('IVAA2000001', '000', '20/01/2567', '20/01/2567', 'C01', 'ลูกค้าหนึ่ง', 32.1, 1),
 ('CNAA0000001', '000', '21/01/2567', '21/01/2567', 'C01', 'ลูกค้าหนึ่ง', 10, 1),
 ('IVAA2000002', '000', '05/02/2567', '05/02/2567', 'C01', 'ลูกค้าหนึ่ง', 107, 1),
 ('IVAA1000001', '000', '05/02/2567', '05/02/2567', 'C02', 'ลูกค้าสอง', 50, 1),
 ('IVAA2000003', '000', '10/02/2567', '10/02/2567', 'C01', 'ลูกค้าหนึ่ง', 218, 1),
 ('CNAA0000002', '000', '12/02/2567', '12/02/2567', 'C02', 'ลูกค้าสอง', 10, 1);
insert into invoice1 (inv_no, inv_time, pro_no, pro_name, attrib, pro_qty, pro_unit, unit_price, tax_rate, price) values
 ('IVAA2000001', '09:00:00', 'P1', 'น้ำปลา', 'L1', 3, 'ขวด', 10.7, 7, 32.1),
 ('CNAA0000001', '09:00:00', 'P1', 'น้ำปลา', 'L1', 1, 'ขวด', 10, 7, 10),
 ('IVAA2000002', '09:00:00', 'P1', 'น้ำปลา', 'L1', 3, 'ขวด', 35.6667, 7, 107),
 ('IVAA1000001', '10:00:00', 'P1', 'น้ำปลา', 'L2', 1, 'ขวด', 50, 7, 50),
 ('IVAA2000003', '09:00:00', 'P1', 'น้ำปลา', 'L1', 2, 'ขวด', 109, 9, 218),
 ('CNAA0000002', '09:00:00', 'P1', 'น้ำปลา', 'L1', 1, 'ขวด', 10, 7, 10),
 ('IVAA2000002', '09:00:00', 'P2', 'ซีอิ๊ว', '', 1, 'ขวด', 10, 7, 10);
)SQL";

// Short form for the Gregorian dates given to the code. The fixtures write the same days as
// Buddhist era text, so g(2024, 2, 1) answers to 01/02/2567, the year being 543 higher.
QDate g(int y, int m, int d)
{
    return QDate(y, m, d);
}

// Reads one cell as text for comparison. NULL becomes a dash, which keeps it apart from an empty
// string and from zero. The null test comes first, so a null value is never formatted as an
// amount. Money is written without trailing zeros, so 46.7290 reads as 46.729 and 100.0000 as 100.
QString col(const ResultTable &t, int r, const char *field)
{
    const QVariant v = t.at(r, t.fieldIndex(QLatin1String(field)));
    if (v.isNull())
        return QStringLiteral("-");
    return v.metaType() == QMetaType::fromType<Money>() ? v.value<Money>().toPlainText() : v.toString();
}

// Puts each row on one line, so a whole table is compared as a single string and a mismatch in
// order, balance or value shows in one place. min, mout and mbalance depend on the pack mode given
// to applyReadBack, so this is called after it.
QString rowsText(const ResultTable &t)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << QStringLiteral("%1 %2 in %3 out %4 bal %5 value %6 tax %7")
                   .arg(col(t, r, "inv_no"), col(t, r, "inv_date"), col(t, r, "min"), col(t, r, "mout"),
                        col(t, r, "mbalance"), col(t, r, "price"), col(t, r, "tax"));
    return out.join(u'\n');
}

} // namespace

// The amount formulas are tested on their own, without a database. The other tests open a backend,
// insert purchases and sales as SQL and compare what StockCard or its window gives with figures
// traced by hand or with the formulas themselves.
class TestStockCard : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test row. The fixed day, 15 February 2024, decides the window's default
    // range of 1 to 29 February and the print date 15/02/2567 on the page; with the real clock
    // those checks would fail on other days.
    void init() { Clock::setFixed(QDateTime(g(2024, 2, 15), QTime(10, 0))); }
    void cleanup() { endReportTest(); }
    void valueAndVat_data();
    void valueAndVat();
    void balancesAndTotals_data();
    void balancesAndTotals();
    void concurrentRunsStayApart_data();
    void concurrentRunsStayApart();
    void windowPrintoutAndCsv_data();
    void windowPrintoutAndCsv();
    void awkwardTextsAndManyRows_data();
    void awkwardTextsAndManyRows();
    void openingBoundsAndExactSums_data();
    void openingBoundsAndExactSums();
    void valuesOrderAndWorkTable_data();
    void valuesOrderAndWorkTable();
    void openingOfEveryStoredKind_data();
    void openingOfEveryStoredKind();
    void soldProductCodes_data();
    void soldProductCodes();
};

void TestStockCard::valueAndVat_data()
{
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<QString>("vatType");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("vat");
    // Inclusive prices are split by 100 plus the rate: the value is 107 * 100 / 107 = 100 and the
    // VAT 107 * 7 / 107 = 7.
    QTest::newRow("incl 7") << "1"
                            << "1"
                            << "2"
                            << "107"
                            << "7"
                            << "100.0000"
                            << "7.0000";
    QTest::newRow("incl 10") << "1"
                             << "1"
                             << "2"
                             << "110"
                             << "10"
                             << "100.0000"
                             << "10.0000";
    QTest::newRow("incl 0") << "1"
                            << "1"
                            << "2"
                            << "107"
                            << "0"
                            << "107.0000"
                            << "0.0000";
    // Any rate by the general formulas (5 and 9 gave no VAT before).
    QTest::newRow("incl 5") << "1"
                            << "1"
                            << "2"
                            << "105"
                            << "5"
                            << "100.0000"
                            << "5.0000";
    QTest::newRow("incl 9") << "1"
                            << "1"
                            << "4"
                            << "109"
                            << "9"
                            << "100.0000"
                            << "9.0000";
    // Neither part is exact: 100 * 100 / 107 = 93.45794 and 100 * 7 / 107 = 6.54206. Each is
    // rounded to four decimals, and here the two still add up to 100.0000.
    QTest::newRow("incl odd") << "1"
                              << "1"
                              << "2"
                              << "100"
                              << "7"
                              << "93.4579"
                              << "6.5421";
    // With vatType 0 the price is already net, so the value stays 100 and the VAT comes on top as
    // 100 * 7 / 100.
    QTest::newRow("excl 7") << "1"
                            << "0"
                            << "4"
                            << "100"
                            << "7"
                            << "100.0000"
                            << "7.0000";
    QTest::newRow("excl 9") << "1"
                            << "0"
                            << "2"
                            << "33.33"
                            << "9"
                            << "33.3300"
                            << "2.9997";
    // haveVat 0 stops only the split of the value, which stays 107. vatOf does not receive haveVat
    // and still works out 107 * 7 / 107 = 7 from the inclusive type.
    QTest::newRow("flat shop incl prices") << "0"
                                           << "1"
                                           << "2"
                                           << "107"
                                           << "7"
                                           << "107.0000"
                                           << "7.0000";
    // Series 1 carries no VAT, yet its value is still taken net of the rate: 100 value and 0 tax
    // out of 107. The series does not enter netValue at all.
    QTest::newRow("series 1") << "1"
                              << "1"
                              << "1"
                              << "107"
                              << "7"
                              << "100.0000"
                              << "0.0000";
    // Series 3, which the balances count as goods received, has no VAT either, as series 1 has
    // none on the sale side.
    QTest::newRow("series 3") << "1"
                              << "0"
                              << "3"
                              << "100"
                              << "7"
                              << "100.0000"
                              << "0.0000";
    QTest::newRow("series 0") << "1"
                              << "0"
                              << "0"
                              << "100"
                              << "7"
                              << "100.0000"
                              << "0.0000";
}

void TestStockCard::valueAndVat()
{
    QFETCH(QString, haveVat);
    QFETCH(QString, vatType);
    QFETCH(QString, series);
    QFETCH(QString, amount);
    QFETCH(QString, rate);
    const Money p = Money::fromString(amount), r = Money::fromString(rate);
    // QTEST reads the expected text from the named column of the current row. Comparing at four
    // decimals makes the rounding part of the test.
    QTEST(StockCard::netValue(p, r, haveVat, vatType).toString(4), "net");
    QTEST(StockCard::vatOf(p, r, series.at(0), vatType).toString(4), "vat");
}

void TestStockCard::balancesAndTotals_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("pack");
    QTest::addColumn<QString>("rows");
    // The balance starts from the opening 12: 12 + 10 = 22, then 19, 18 and 16. On 05/02 the sale
    // at 09:00 precedes the one at 10:00 although its number is higher. 218 at 9 percent gives 200
    // and 18; 50 at 7 percent gives 46.729, without tax in series 1. The credit note leaves the
    // three quantity columns NULL but still has a value.
    const QString packOne = QStringLiteral("RCAA4000002 02/02/2567 in 10 out 0 bal 22 value 100 tax 7\n"
                                           "IVAA2000002 05/02/2567 in 0 out 3 bal 19 value 100 tax 7\n"
                                           "IVAA1000001 05/02/2567 in 0 out 1 bal 18 value 46.729 tax 0\n"
                                           "IVAA2000003 10/02/2567 in 0 out 2 bal 16 value 200 tax 18\n"
                                           "CNAA0000002 12/02/2567 in - out - bal - value 9.3458 tax 0");
    // Pack 0 shows each quantity in both columns, so the balance stays 0 on each row and the
    // credit note is listed with 1 in and 1 out. Value and tax are the same as in pack 1, because
    // the mode affects only the quantity columns.
    const QString packZero = QStringLiteral("RCAA4000002 02/02/2567 in 10 out 10 bal 0 value 100 tax 7\n"
                                            "IVAA2000002 05/02/2567 in 3 out 3 bal 0 value 100 tax 7\n"
                                            "IVAA1000001 05/02/2567 in 1 out 1 bal 0 value 46.729 tax 0\n"
                                            "IVAA2000003 10/02/2567 in 2 out 2 bal 0 value 200 tax 18\n"
                                            "CNAA0000002 12/02/2567 in 1 out 1 bal 0 value 9.3458 tax 0");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": pack 1")) << b << "1" << packOne;
        QTest::newRow(qPrintable(b + ": pack 0")) << b << "0" << packZero;
    }
}

void TestStockCard::balancesAndTotals()
{
    QFETCH(QString, backend);
    QFETCH(QString, pack);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY2(t.exec(QString::fromUtf8(kFixture)), qPrintable(t.errorText()));
    StockCard card(t.db());
    StockCardRun run;
    ResultTable rows;
    QString error, warning;
    // Prices include VAT: values net of VAT, rate 9 included.
    QVERIFY2(
        card.build({g(2024, 2, 1), g(2024, 2, 29), QStringLiteral("P1"), "1", "1"}, run, rows, {}, &error, &warning),
        qPrintable(error));
    QVERIFY(warning.isEmpty());
    QCOMPARE(run.startText, QStringLiteral("01/02/2567"));
    // Opening quantities come from January: 10 + 5 received and 3 sold. If the credit note of
    // 21/01 were counted, the balance would be 11 or 13 instead of 12.
    QCOMPARE(run.openingIn.toString(4), QStringLiteral("15.0000"));
    QCOMPARE(run.openingOut.toString(4), QStringLiteral("3.0000"));
    QCOMPARE(run.opening.toString(4), QStringLiteral("12.0000"));
    QCOMPARE(run.rangeIn.toString(4), QStringLiteral("10.0000"));
    QCOMPARE(run.rangeOut.toString(4), QStringLiteral("6.0000"));
    QCOMPARE(run.closing.toString(4), QStringLiteral("16.0000"));
    // Quantities and money treat the credit note differently. The 6 sold above are 3 + 1 + 2
    // without it, but 100 + 100 + 46.7290 + 200 + 9.3458 = 456.0748 includes it. The tax is 7 + 7
    // + 18, since series 1 and 0 add nothing.
    QCOMPARE(run.valueTotal.toString(4), QStringLiteral("456.0748"));
    QCOMPARE(run.taxTotal.toString(4), QStringLiteral("32.0000"));
    QCOMPARE(run.rangeRows, 5);
    QCOMPARE(run.firstRangeDate, QStringLiteral("02/02/2567"));
    // The pack mode is not known to build, so the balance columns are worked out in this step. It
    // needs the opening balance as its starting point and the rows in their final order, since
    // each balance follows from the row before.
    StockCard::applyReadBack(rows, pack, run.opening);
    QTEST(rowsText(rows), "rows");
    // A second pass starts from zero again.
    StockCard::applyReadBack(rows, pack, run.opening);
    QTEST(rowsText(rows), "rows");
    // The read-back is the work table of this connection.
    Query q(t.db());
    QVERIFY(q.exec(QStringLiteral("select count(*) from ") + card.workTable()) && q.next());
    QCOMPARE(q.value(0).toInt(), 5);

    // No line before the start, start after end, empty product code.
    QVERIFY(card.build({g(2023, 1, 1), g(2023, 12, 31), QStringLiteral("P1"), "1", "1"}, run, rows));
    // A range that ends before the first line gives zero, not leftovers: run and rows are reused
    // from the run before, so build has to replace the earlier figures.
    QCOMPARE(run.opening, Money());
    QCOMPARE(run.rangeRows, 0);
    QVERIFY(card.build({g(2024, 3, 1), g(2024, 2, 1), QStringLiteral("P1"), "1", "1"}, run, rows));
    // The opening looks at the start only: 25 received less 9 sold before 1 March gives 16. The
    // end, which lies earlier, just leaves the range without rows, so closing equals opening.
    QCOMPARE(run.opening.toString(4), QStringLiteral("16.0000"));
    QCOMPARE(run.closing, run.opening);
    QCOMPARE(rows.rowCount(), 0);
    QVERIFY(card.build({g(2024, 1, 1), g(2024, 12, 31), QString(), "1", "1"}, run, rows));
    // An empty code selects no product; it does not mean all products, even though the range
    // covers the whole year.
    QCOMPARE(rows.rowCount(), 0);
    QCOMPARE(run.closing, Money());
}

void TestStockCard::concurrentRunsStayApart_data()
{
    addBackendRows();
}

void TestStockCard::concurrentRunsStayApart()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    Connection a, b;
    QVERIFY2(a.open(t.kind(), t.connectionString()), qPrintable(a.errorText()));
    QVERIFY2(b.open(t.kind(), t.connectionString()), qPrintable(b.errorText()));
    StockCard cardA(a.db()), cardB(b.db());
    StockCardRun runA, runB;
    ResultTable rowsA, rowsB;
    QString error;
    QVERIFY2(cardA.build({g(2024, 2, 1), g(2024, 2, 29), QStringLiteral("P1"), "1", "0"}, runA, rowsA, {}, &error),
             qPrintable(error));
    // B empties and refills its table between A's fill and any later read of A's.
    QVERIFY2(cardB.build({g(2024, 2, 1), g(2024, 2, 29), QStringLiteral("P2"), "1", "0"}, runB, rowsB, {}, &error),
             qPrintable(error));
    auto products = [](const QSqlDatabase &db, const QString &table) {
        Query q(db);
        QStringList out;
        if (q.exec(QStringLiteral("select pro_no from ") + table + QStringLiteral(" order by pro_no")))
            while (q.next())
                out << q.text(0);
        return out;
    };
    QCOMPARE(products(a.db(), cardA.workTable()), QStringList(5, QStringLiteral("P1")));
    // P2 has two lines in February, the purchase of 40 and the sale of 10, which also make up
    // runB's 50. The extra parentheses keep the commas of the braced list from splitting the
    // macro's arguments.
    QCOMPARE(products(b.db(), cardB.workTable()), (QStringList{QStringLiteral("P2"), QStringLiteral("P2")}));
    QCOMPARE(runA.valueTotal.toString(4),
             QStringLiteral("492.0000")); // 107 + 107 + 50 + 218 + 10: prices exclusive of VAT
    QCOMPARE(runA.taxTotal.toString(4), QStringLiteral("34.6000")); // 7.49 + 7.49 + 19.62 (series 1 and 0 none)
    QCOMPARE(runB.valueTotal.toString(4), QStringLiteral("50.0000"));
    // The shared work table of the database is not touched by either run.
    QCOMPARE(products(t.db(), QStringLiteral("memory_stock")), QStringList());
}

void TestStockCard::windowPrintoutAndCsv_data()
{
    addBackendRows();
}

void TestStockCard::windowPrintoutAndCsv()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    // The window is given no VAT settings by its caller and takes them from the session, so the
    // session is prepared before the windows exist. With both set to 1, prices are inclusive, as
    // in the balances test.
    setSession(t, {.haveVat = "1", .vatType = "1", .officeCode = "000"});
    QVERIFY(QDir(t.folder()).mkpath(QStringLiteral("CSV")));
    ScriptedPrompt prompt;

    TrStock_Card_All w1, w2;
    w1.show();
    w2.show();
    // A new window: this month's first and last day, empty code, zero balances, no output buttons.
    QCOMPARE(w1.Picker1->date(), g(2024, 2, 1));
    QCOMPARE(w1.Picker2->date(), g(2024, 2, 29));
    QCOMPARE(w1.ComboBox1->currentText(), QString());
    QCOMPARE(w1.ComboBox1->count(), 3); // the empty item, P1, P2 (codes of the sale lines)
    QCOMPARE(w1.Label7->text(), QStringLiteral("0.00"));
    QVERIFY(!w1.SpeedButton4->isEnabled());
    QCOMPARE(w1.packMode(), QStringLiteral("1"));
    // Closing the start picker's calendar moves the end to its month's last day (2567 is a leap year).
    w1.Picker1->setDate(g(2023, 2, 15));
    // The handler is called directly because no calendar popup is opened. From 15 February 2023 it
    // moves the end to 28 February; February 2024 gives the 29th.
    w1.Picker1CloseUp();
    QCOMPARE(w1.Picker2->date(), g(2023, 2, 28));
    w1.Picker1->setDate(g(2024, 2, 1));
    w1.Picker1CloseUp();
    QCOMPARE(w1.Picker2->date(), g(2024, 2, 29));

    w1.ComboBox1->setCurrentText(QStringLiteral("P1"));
    // The click runs the card for the chosen code and range and fills the labels. w1's labels are
    // read only after w2 has run too, so values shared between the windows would show up as P2
    // figures in w1.
    w1.SpeedButton1->click();
    w2.ComboBox1->setCurrentText(QStringLiteral("P2"));
    w2.Picker1->setDate(g(2024, 3, 1));
    w2.Picker2->setDate(g(2024, 3, 31));
    w2.SpeedButton1->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'\n')));
    // Each window keeps its own run values.
    QCOMPARE(w1.Label7->text(), QStringLiteral("12.00"));
    QCOMPARE(w1.Label4->text(), QStringLiteral("16.00"));
    QCOMPARE(w2.Label7->text(), QStringLiteral("3.00"));
    QCOMPARE(w1.runValues().closing.toString(4), QStringLiteral("16.0000"));
    QVERIFY(w1.SpeedButton4->isEnabled());
    QVERIFY(!w2.SpeedButton4->isEnabled()); // nothing of P2 in March

    // The printout: heading, brought-forward row on the page, the rows and the totals.
    QList<PageList> shown;
    ReportWindow::setOutputHook([&](ReportForm &r, const QString &) { shown << r.pages(); });
    // Printing twice from one run must give the same page; running balances that carried on from
    // the first print would change the second.
    w1.SpeedButton4->click();
    w1.SpeedButton4->click();
    QCOMPARE(shown.size(), 2);
    const PageList &pages = shown.first();
    QCOMPARE(pages.pageCount(), 1);
    const QStringList texts = pages.texts(0);
    // Each text must equal a whole item on the page. 12.00 is the opening balance, 15/02/2567 the
    // day of the fixed clock, 456.07 and 32.00 the value and tax totals at two decimals, 10.00 and
    // 6.00 the quantities in and out.
    for (const char *s : {"รายงานสินค้าและวัตถุดิบ", "เดือนภาษี  02    ปี  2567", "ชื่อสถานประกอบการ  ร้านทดสอบ", "0105551234567",
                          "น้ำปลา", "รหัส P1", "ยอดยกมา", "01/02/2567", "12.00", "15/02/2567", "RCAA4000002", "22.00",
                          "16.00", "456.07", "32.00", "10.00", "6.00", "ลูกค้าสอง"})
        QVERIFY2(texts.contains(QString::fromUtf8(s)), s);
    QCOMPARE(pages.findItem(QStringLiteral("QRLabelLastBalance")).size(), 0); // the credit note, last, has no balance
    // Index 3 is the fourth row: the balances print as 22, 19, 18 and 16, and the fifth row is the
    // credit note without one.
    QCOMPARE(pages.findItem(QStringLiteral("QRDBText_mbalance")).at(3).item->text, QStringLiteral("16.00"));
    QCOMPARE(shown.at(1).texts(0), texts);
    const QString keep = qEnvironmentVariable("TANDORO_KEEP_STOCKCARD_PDF");
    if (!keep.isEmpty())
        QVERIFY(reportoutput::writePdf(pages, keep));

    // CSV: the calculated columns first, then the work table's columns.
    prompt.clear();
    w1.Button_CSV->click();
    const QString path = QDir(t.folder()).filePath(QStringLiteral("CSV/รายงานสินค้าและวัตถุดิบคงเหลือ แสดงมูลค่า.csv"));
    QFile f(path);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
    // Splitting at the line feed gives 7 parts: the heading, 5 rows and an empty part after the
    // last line feed. The carriage return stays at the end of each full line, which is why the
    // expected lines carry it.
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.at(0),
             QByteArray("'min','mout','mbalance','inv_no','inv_date','inv_time','due_date','cust_no','cust_name',"
                        "'sum_total','fg_ok','pro_no','pro_name','attrib','pro_qty','pro_unit','unit_bprice',"
                        "'unit_price','tax_rate','bprice','price','tax'\r"));
    // Thai text is written in code page 874, so the expected bytes are encoded the same way. price
    // is the net 100, not the stored 107, while unit_price keeps 10.7. attrib is empty although
    // the purchase line has lot L1; unit_bprice and bprice are empty as well.
    QCOMPARE(lines.at(1), "'10','0','22','RCAA4000002','02/02/2567','08:00:00','02/03/2567','S01','" +
                              EncodeCp874(QStringLiteral("ผู้ขายหนึ่ง")) + "','107','0','P1','" +
                              EncodeCp874(QStringLiteral("น้ำปลา")) + "','','10','" +
                              EncodeCp874(QStringLiteral("ขวด")) + "','','10.7','7','','100','7'\r");
    QCOMPARE(prompt.messages().size(), 1);
}

void TestStockCard::awkwardTextsAndManyRows_data()
{
    addBackendRows();
}

// Texts that would break a list of values written by hand (quotes, backslashes, commas, braces,
// the word NULL, blanks, Thai) and empty columns come back from the work table as they were
// stored; a run of more rows than one fill statement carries keeps every row.
void TestStockCard::awkwardTextsAndManyRows()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    // After C++ escaping this is a'b"c\d,{e} f\" and so holds the characters that end or escape a
    // quoted text or separate the values of an array literal.
    const QString name = QStringLiteral("a'b\"c\\d,{e} f\\\"");
    const QString proName = QStringLiteral("NULL");
    const QString unit = QStringLiteral(" {ขวด} ");
    {
        Query h(t.db());
        QVERIFY(h.prepare(
            QStringLiteral("insert into order0 (inv_no, of_no, inv_date, due_date, cust_no, cust_name, "
                           "sum_total, fg_ok) values ('RCAA4000001', '000', '02/02/2567', null, :c, :n, null, null)")));
        // Bound parameters put the texts into the source tables without any SQL quoting, so a
        // difference found later arises after this insert. cust_no is a single backslash.
        h.bind(QStringLiteral(":c"), QStringLiteral("\\")).bind(QStringLiteral(":n"), name);
        QVERIFY2(h.exec(), qPrintable(h.errorText()));
        Query l(t.db());
        // The price 10.7 at 7 percent gives a net value of 10 and 0.70 VAT. inv_time and
        // unit_price are NULL to see that missing values stay missing and do not become zero or an
        // empty string.
        QVERIFY(l.prepare(
            QStringLiteral("insert into order1 (inv_no, inv_time, pro_no, pro_name, attrib, pro_qty, pro_unit, "
                           "unit_price, tax_rate, price) values ('RCAA4000001', null, 'P1', :p, '', 2.5, :u, "
                           "null, 7, 10.7)")));
        l.bind(QStringLiteral(":p"), proName).bind(QStringLiteral(":u"), unit);
        QVERIFY2(l.exec(), qPrintable(l.errorText()));
    }
    // 4,500 sale lines of P1 on one invoice, 1 each.
    QVERIFY2(t.exec(QStringLiteral(
                 "insert into invoice (inv_no, of_no, inv_date, due_date, cust_no, cust_name, sum_total, fg_ok) values "
                 "('IVAA2000001', '000', '03/02/2567', '03/02/2567', 'C01', 'ลูกค้า', 4500, 1);\n"
                 "insert into invoice1 (inv_no, inv_time, pro_no, pro_name, attrib, pro_qty, pro_unit, unit_price, "
                 "tax_rate, price) "
                 "with recursive n(i) as (select 1 union all select i + 1 from n where i < 4500) "
                 "select 'IVAA2000001', '09:00:00', 'P1', 'น้ำปลา', '', 1, 'ขวด', 1.07, 7, 1.07 from n;")),
             qPrintable(t.errorText()));
    StockCard card(t.db());
    StockCardRun run;
    ResultTable rows;
    QString error;
    QVERIFY2(card.build({g(2024, 2, 1), g(2024, 2, 29), QStringLiteral("P1"), "1", "1"}, run, rows, {}, &error),
             qPrintable(error));
    // One purchase plus the 4,500 sale lines. Each sale of 1.07 gives 1 net and 0.07 VAT, so the
    // totals are 10 + 4500 = 4510 and 0.70 + 315 = 315.70; a lost or repeated row would change
    // them.
    QCOMPARE(rows.rowCount(), 4501);
    QCOMPARE(run.rangeIn.toString(4), QStringLiteral("2.5000"));
    QCOMPARE(run.rangeOut.toString(4), QStringLiteral("4500.0000"));
    QCOMPARE(run.valueTotal.toString(4), QStringLiteral("4510.0000"));
    QCOMPARE(run.taxTotal.toString(4), QStringLiteral("315.7000"));
    QCOMPARE(col(rows, 0, "inv_no"), QStringLiteral("RCAA4000001"));
    QCOMPARE(col(rows, 0, "cust_no"), QStringLiteral("\\"));
    QCOMPARE(col(rows, 0, "cust_name"), name);
    QCOMPARE(col(rows, 0, "pro_name"), proName);
    QCOMPARE(col(rows, 0, "pro_unit"), unit);
    // The stored attrib is an empty string, but the card returns NULL, shown as a dash: the column
    // is not filled from the source lines.
    QCOMPARE(col(rows, 0, "attrib"), QStringLiteral("-"));
    for (const char *empty : {"inv_time", "due_date", "sum_total", "fg_ok", "unit_price"})
        QVERIFY2(rows.at(0, rows.fieldIndex(QLatin1String(empty))).isNull(), empty);
    QCOMPARE(col(rows, 0, "pro_qty"), QStringLiteral("2.5"));
    QCOMPARE(col(rows, 0, "price"), QStringLiteral("10"));
    QCOMPARE(col(rows, 4500, "cust_name"), QStringLiteral("ลูกค้า"));
    QCOMPARE(col(rows, 4500, "pro_name"), QStringLiteral("น้ำปลา"));
    QCOMPARE(col(rows, 4500, "sum_total"), QStringLiteral("4500"));
    QCOMPARE(col(rows, 4500, "fg_ok"), QStringLiteral("1"));
    QCOMPARE(col(rows, 4500, "tax"), QStringLiteral("0.07"));
}

void TestStockCard::openingBoundsAndExactSums_data()
{
    addBackendRows();
}

// The opening balance takes exactly the lines dated before the start: fractional quantities add
// up to the last decimal, a line on the start date or the end date belongs to the range, and a
// line without quantity, of another series, without a dated header or without any header is left
// out of the balances.
void TestStockCard::openingBoundsAndExactSums()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY2(t.exec(QStringLiteral(
                 "insert into order0 (inv_no, of_no, inv_date, due_date, cust_no, cust_name, sum_total, fg_ok) values "
                 "('RCAA4000001', '000', '31/01/2567', null, 'S01', 'ผู้ขาย', 1, 0),"
                 "('RCAA3000001', '000', '15/12/2566', null, 'S01', 'ผู้ขาย', 1, 0),"
                 "('RCAA4000002', '000', '01/02/2567', null, 'S01', 'ผู้ขาย', 1, 0),"
                 "('RCAA4000003', '000', null, null, 'S01', 'ผู้ขาย', 1, 0),"
                 "('RCAA4000004', '000', '29/02/2567', null, 'S01', 'ผู้ขาย', 1, 0),"
                 "('RCAA4000005', '000', '01/03/2567', null, 'S01', 'ผู้ขาย', 1, 0);\n"
                 "insert into order1 (inv_no, inv_time, pro_no, pro_name, pro_qty, pro_unit, unit_price, tax_rate, "
                 "price) values "
                 "('RCAA4000001', '08:00:00', 'P1', 'น้ำปลา', 0.1, 'ขวด', 1, 7, 1),"
                 "('RCAA4000001', '08:00:00', 'P1', 'น้ำปลา', 0.1, 'ขวด', 1, 7, 1),"
                 "('RCAA4000001', '08:00:00', 'P1', 'น้ำปลา', 0.1, 'ขวด', 1, 7, 1),"
                 "('RCAA4000001', '08:00:00', 'P1', 'น้ำปลา', null, 'ขวด', 1, 7, 1),"
                 "('RCAA4000001', '08:00:00', 'P2', 'ซีอิ๊ว', 1000, 'ขวด', 1, 7, 1),"
                 "('RCAA3000001', '08:00:00', 'P1', 'น้ำปลา', 1234567.0003, 'ขวด', 1, 0, 1),"
                 "('RCAA4000002', '08:00:00', 'P1', 'น้ำปลา', 2, 'ขวด', 1, 7, 1),"
                 "('RCAA4000003', '08:00:00', 'P1', 'น้ำปลา', 50, 'ขวด', 1, 7, 1),"
                 "('RCAA4000009', '08:00:00', 'P1', 'น้ำปลา', 60, 'ขวด', 1, 7, 1),"
                 "('RCAA4000004', '08:00:00', 'P1', 'น้ำปลา', 4, 'ขวด', 1, 7, 1),"
                 "('RCAA4000005', '08:00:00', 'P1', 'น้ำปลา', 8, 'ขวด', 1, 7, 1);\n"
                 "insert into invoice (inv_no, of_no, inv_date, due_date, cust_no, cust_name, sum_total, fg_ok) values "
                 "('IVAA2000001', '000', '30/01/2567', null, 'C01', 'ลูกค้า', 1, 1),"
                 "('IVAA1000001', '000', '31/12/2566', null, 'C01', 'ลูกค้า', 1, 1),"
                 "('CNAA0000001', '000', '10/01/2567', null, 'C01', 'ลูกค้า', 1, 1),"
                 "('IVAA2000002', '000', '01/02/2567', null, 'C01', 'ลูกค้า', 1, 1);\n"
                 "insert into invoice1 (inv_no, inv_time, pro_no, pro_name, pro_qty, pro_unit, unit_price, tax_rate, "
                 "price) values "
                 "('IVAA2000001', '09:00:00', 'P1', 'น้ำปลา', 0.0001, 'ขวด', 1, 7, 1),"
                 "('IVAA2000001', '09:00:00', 'P1', 'น้ำปลา', 0.0002, 'ขวด', 1, 7, 1),"
                 "('IVAA1000001', '09:00:00', 'P1', 'น้ำปลา', 0.3333, 'ขวด', 1, 7, 1),"
                 "('CNAA0000001', '09:00:00', 'P1', 'น้ำปลา', 70, 'ขวด', 1, 7, 1),"
                 "('IVAA2000002', '09:00:00', 'P1', 'น้ำปลา', 1, 'ขวด', 1, 7, 1);")),
             qPrintable(t.errorText()));
    // Dates are stored as text with the day first, so 31/12/2566 would sort after 01/02/2567 if
    // compared as it stands. The lines on both sides of the turn of the year show that the
    // comparison goes by date.
    StockCard card(t.db());
    StockCardRun run;
    ResultTable rows;
    QString error;
    QVERIFY2(card.build({g(2024, 2, 1), g(2024, 2, 29), QStringLiteral("P1"), "1", "1"}, run, rows, {}, &error),
             qPrintable(error));
    // 3 * 0.1 + 1234567.0003 = 1234567.3003; the three tenths must not bring in a binary
    // remainder. Left out are the line without quantity, the 1000 of P2, the 50 under the undated
    // header and the 60 without a header.
    QCOMPARE(run.openingIn.toString(4), QStringLiteral("1234567.3003"));
    QCOMPARE(run.openingOut.toString(4), QStringLiteral("0.3336"));
    QCOMPARE(run.opening.toString(4), QStringLiteral("1234566.9667"));
    // The range has the lines of 01/02 (2 in, 1 out) and 29/02 (4 in), so both ends are inclusive.
    // Closing is 1234566.9667 + 6 - 1.
    QCOMPARE(run.rangeRows, 3);
    QCOMPARE(run.rangeIn.toString(4), QStringLiteral("6.0000"));
    QCOMPARE(run.rangeOut.toString(4), QStringLiteral("1.0000"));
    QCOMPARE(run.closing.toString(4), QStringLiteral("1234571.9667"));
    QCOMPARE(run.firstRangeDate, QStringLiteral("01/02/2567"));

    // A start after the end: every line before the start is opening, none is a range line.
    QVERIFY2(card.build({g(2024, 3, 2), g(2024, 2, 1), QStringLiteral("P1"), "1", "1"}, run, rows, {}, &error),
             qPrintable(error));
    // The 2, 4 and 8 bought up to 01/03 are added to the first opening, and the sale of 1 raises
    // the other side to 1.3336. The end date has no effect on the opening.
    QCOMPARE(run.openingIn.toString(4), QStringLiteral("1234581.3003"));
    QCOMPARE(run.openingOut.toString(4), QStringLiteral("1.3336"));
    QCOMPARE(run.rangeRows, 0);
    QCOMPARE(run.closing, run.opening);
}

void TestStockCard::valuesOrderAndWorkTable_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<QString>("vatType");
    const char *const vat[][2] = {{"1", "1"}, {"1", "0"}, {"0", "1"}, {"0", "0"}};
    for (const QString &b : TestDb::backends())
        for (const auto &v : vat)
            QTest::addRow("%s: have %s type %s", qPrintable(b), v[0], v[1]) << b << v[0] << v[1];
}

// Every line's net value and VAT (in the read-back, the totals and the work table) are what
// netValue and vatOf give for it, whichever database works them out: halves rounded away from
// zero either side of zero, rates of 0, 7, odd and at or below -100, missing amounts and rates,
// huge amounts. Rows come back by date, time (missing times where the database sorts NULLs),
// document number, then purchases before sales and entry order; the first line in document
// order gives the tax month.
void TestStockCard::valuesOrderAndWorkTable()
{
    QFETCH(QString, backend);
    QFETCH(QString, haveVat);
    QFETCH(QString, vatType);
    TANDORO_OPEN_DB(t, backend);
    // sale chooses the tables: invoice and invoice1 when true, order0 and order1 otherwise. The
    // fifth character of no is the series, which vatOf needs later.
    struct Doc {
        bool sale;
        const char *no, *date;
    };
    // The same document number on both sides; the purchase of the smallest number is not the
    // earliest line; the last document lies before the start.
    const Doc docs[] = {{false, "RCAA4000001", "05/02/2567"}, {false, "RCAA3000001", "03/02/2567"},
                        {true, "IVAA2000001", "03/02/2567"},  {true, "IVAA1000001", "05/02/2567"},
                        {true, "RCAA4000001", "05/02/2567"},  {true, "CNAA0000001", "04/02/2567"},
                        {false, "RCAA4000000", "15/01/2567"}};
    for (const Doc &d : docs) {
        Query h(t.db());
        QVERIFY(h.prepare(QStringLiteral("insert into %1 (inv_no, of_no, inv_date, due_date, cust_no, cust_name, "
                                         "sum_total, fg_ok) values (:n, '000', :d, :d2, 'C1', :c, 1, 1)")
                              .arg(QLatin1String(d.sale ? "invoice" : "order0"))));
        h.bind(QStringLiteral(":n"), QLatin1String(d.no))
            .bind(QStringLiteral(":d"), QLatin1String(d.date))
            .bind(QStringLiteral(":d2"), QLatin1String(d.date))
            .bind(QStringLiteral(":c"), QStringLiteral("ลูกค้า 'หนึ่ง'"));
        QVERIFY2(h.exec(), qPrintable(h.errorText()));
    }
    // price, tax rate (null: none)
    const char *const cases[][2] = {{"107", "7"},
                                    {"100", "7"},
                                    {"0.0004", "60"},
                                    {"-0.0004", "60"},
                                    {"0.0001", "50"},
                                    {"-0.0001", "50"},
                                    {"0.0003", "60"},
                                    {"33.33", "9"},
                                    {"12345.6789", "9.9999"},
                                    {"1", "-99.9999"},
                                    {"50", "-100"},
                                    {"50", "-150"},
                                    {nullptr, "7"},
                                    {"107", nullptr},
                                    {nullptr, nullptr},
                                    {"0", "0"},
                                    {"99999999999.9999", "7"},
                                    {"-99999999999.9999", "7"},
                                    {"99999999999.9999", "0.0001"},
                                    {"-32.1", "7"},
                                    {"1.07", "7"},
                                    {"10.7", "0"},
                                    {"0.0005", "7"}};
    // The tiny amounts test halves: 0.0004 at 60 percent inclusive is 0.0004 * 100 / 160 =
    // 0.00025, which rounds to 0.0003, and the negative amount to -0.0003. 0.0001 at 50 percent
    // exclusive gives a VAT of 0.00005, hence 0.0001. At -100 the inclusive divisor, 100 plus the
    // rate, is zero.
    constexpr int caseCount = int(sizeof(cases) / sizeof(cases[0]));
    struct Line {
        int doc;
        QString time; // null: none
        int order;    // entry order within its side
    };
    QList<Line> lines;
    int entered[2] = {0, 0};
    for (int i = 0; i < caseCount; ++i) {
        // Spreads the cases over the first six documents. The seventh is left out because its date
        // lies before the start; it gets its own line after the loop.
        const int doc = i % 6;
        const Doc &d = docs[doc];
        // Every fifth case has no time; the others get 07, 08 or 09 o'clock, so i = 4 gives
        // 08:00:00 and i = 5 none. Equal times on the same day occur as well, which brings the
        // later sort keys into use.
        const QString time = i % 5 == 0 ? QString() : QStringLiteral("0%1:00:00").arg(i % 3 + 7);
        Query l(t.db());
        QVERIFY(l.prepare(QStringLiteral("insert into %1 (inv_no, inv_time, pro_no, pro_name, attrib, pro_qty, "
                                         "pro_unit, unit_price, discount, tax_rate, price) values (:n, :t, 'P1', "
                                         ":name, 'L%2', 1, :u, 1, 10, :r, :p)")
                              .arg(QLatin1String(d.sale ? "invoice1" : "order1"))
                              .arg(i % 2)));
        // pro_unit carries the case number, c0, c1 and so on, and so identifies a line after the
        // card has reordered it. Price and rate are bound as texts, which keeps their decimals as
        // written, or as a null variant when missing.
        l.bind(QStringLiteral(":n"), QLatin1String(d.no))
            .bind(QStringLiteral(":t"), time)
            .bind(QStringLiteral(":name"), QStringLiteral("น้ำปลา \"ดี\""))
            .bind(QStringLiteral(":u"), QStringLiteral("c%1").arg(i))
            .bind(QStringLiteral(":r"), cases[i][1] ? QVariant(QString::fromLatin1(cases[i][1])) : QVariant())
            .bind(QStringLiteral(":p"), cases[i][0] ? QVariant(QString::fromLatin1(cases[i][0])) : QVariant());
        QVERIFY2(l.exec(), qPrintable(l.errorText()));
        lines.append({doc, time, entered[d.sale]++});
    }
    // The line of document RCAA4000000, dated 15/01: its 2.5 must appear in openingIn and add no
    // row to the range.
    QVERIFY(t.exec(QStringLiteral("insert into order1 (inv_no, pro_no, pro_qty, price, tax_rate, pro_unit) values "
                                  "('RCAA4000000', 'P1', 2.5, 100, 7, 'before')")));

    StockCard card(t.db());
    StockCardRun run;
    ResultTable rows;
    QString error;
    QVERIFY2(card.build({g(2024, 2, 1), g(2024, 2, 29), QStringLiteral("P1"), haveVat, vatType}, run, rows, {}, &error),
             qPrintable(error));
    QCOMPARE(rows.rowCount(), caseCount);
    QCOMPARE(run.openingIn.toString(4), QStringLiteral("2.5000"));
    // The IVAA and CNAA numbers sort before this one as text, but they are sales, and purchases
    // rank first when the tax month is chosen.
    QCOMPARE(run.firstRangeDate, QStringLiteral("03/02/2567")); // RCAA3000001, the first purchase

    // Expected order: date, time (NULLs first on SQLite, last on PostgreSQL), number, side, entry.
    const bool nullsFirst = backend == QLatin1String("sqlite");
    QList<int> order(caseCount);
    for (int i = 0; i < caseCount; ++i)
        order[i] = i;
    // Turns 05/02/2567 into 25670205, so that comparing the texts compares the dates.
    auto ymd = [&](int i) {
        const QString d = QLatin1String(docs[lines[i].doc].date);
        return d.mid(6, 4) + d.mid(3, 2) + d.left(2);
    };
    // Rebuilds the expected order in C++, apart from the database. The keys are tried in turn, and
    // a later one counts only when the earlier ones are equal.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (ymd(a) != ymd(b))
            return ymd(a) < ymd(b);
        const QString &ta = lines[a].time, &tb = lines[b].time;
        // Exactly one time is missing here. With nullsFirst the line without a time goes ahead,
        // otherwise the line with one does; two missing times fall through to the document number.
        if (ta.isNull() != tb.isNull())
            return ta.isNull() == nullsFirst;
        if (ta != tb)
            return ta < tb;
        const Doc &da = docs[lines[a].doc], &db = docs[lines[b].doc];
        if (qstrcmp(da.no, db.no) != 0)
            return qstrcmp(da.no, db.no) < 0;
        // Reached for equal document numbers, as with RCAA4000001, which is both a purchase and a
        // sale on 05/02; the purchase goes first.
        if (da.sale != db.sale)
            return !da.sale;
        // Entry orders can be compared here because both lines are by now known to be on the same
        // side.
        return lines[a].order < lines[b].order;
    });

    Money netSum, vatSum;
    QStringList expected, got;
    for (int r = 0; r < caseCount; ++r) {
        const int i = order[r];
        const Money p = Money::fromString(QString::fromLatin1(cases[i][0] ? cases[i][0] : "0"));
        const Money rate = Money::fromString(QString::fromLatin1(cases[i][1] ? cases[i][1] : "0"));
        const Money net = StockCard::netValue(p, rate, haveVat, vatType);
        // The series is the fifth character of the document number, 4 in RCAA4000001. netValue
        // takes haveVat instead, so the two calls get different arguments.
        const Money vat = StockCard::vatOf(p, rate, QLatin1Char(docs[lines[i].doc].no[4]), vatType);
        // The expected totals add the amounts already rounded per line; rounding one grand total
        // instead could differ in the last decimal.
        netSum += net;
        vatSum += vat;
        expected << QStringLiteral("c%1 %2 %3").arg(i).arg(net.toString(4), vat.toString(4));
        got << QStringLiteral("%1 %2 %3")
                   .arg(col(rows, r, "pro_unit"), rows.money(r, rows.fieldIndex(QStringLiteral("price"))).toString(4),
                        rows.money(r, rows.fieldIndex(QStringLiteral("tax"))).toString(4));
        QCOMPARE(col(rows, r, "pro_name"), QStringLiteral("น้ำปลา \"ดี\""));
        QCOMPARE(col(rows, r, "cust_name"), QStringLiteral("ลูกค้า 'หนึ่ง'"));
        QCOMPARE(col(rows, r, "inv_time"), lines[i].time.isNull() ? QStringLiteral("-") : lines[i].time);
    }
    QCOMPARE(got.join(u'\n'), expected.join(u'\n'));
    QCOMPARE(run.valueTotal, netSum);
    QCOMPARE(run.taxTotal, vatSum);

    // The work table holds the same values.
    Query q(t.db());
    // Read without an order by, so both lists are sorted before they are compared; expected can
    // lose its row order then, as got was checked against it earlier. attrib and bprice stay NULL
    // in the work table even though the source lines have lots L0 and L1.
    QVERIFY(q.exec(QStringLiteral("select pro_unit, price, tax, attrib, bprice from ") + card.workTable()));
    QStringList stored;
    while (q.next()) {
        QVERIFY(q.value(3).isNull() && q.value(4).isNull());
        stored << QStringLiteral("%1 %2 %3")
                      .arg(q.text(0), Money::fromVariant(q.value(1)).toString(4),
                           Money::fromVariant(q.value(2)).toString(4));
    }
    stored.sort();
    expected.sort();
    QCOMPARE(stored, expected);
}

void TestStockCard::openingOfEveryStoredKind_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("quantities"); // SQL expressions, one earlier line each
    // These go into the insert statement unquoted, as SQL expressions, which is why null can be
    // among them here and sums in the SQLite row below. They reach from one ten-thousandth to
    // fourteen digits.
    const QStringList plain{QStringLiteral("3"),
                            QStringLiteral("2.5"),
                            QStringLiteral("0.0001"),
                            QStringLiteral("-7"),
                            QStringLiteral("null"),
                            QStringLiteral("123456789.1235"),
                            QStringLiteral("99999999999999"),
                            QStringLiteral("12345678901.2345")};
    for (const QString &b : TestDb::backends())
        backendRow(b, QStringLiteral("numbers")) << b << plain;
    // What only SQLite stores: doubles off a ten-thousandth, beyond 10^9 with a fraction, more than
    // four decimals, texts (read as numbers or as 0) and a huge integer.
    backendRow(QStringLiteral("sqlite"), QStringLiteral("stored kinds"))
        << QStringLiteral("sqlite")
        << (plain + QStringList{QStringLiteral("0.1 + 0.2"), QStringLiteral("1e9 + 0.5"), QStringLiteral("1.00005"),
                                QStringLiteral("12.34567"), QStringLiteral("'abc'"), QStringLiteral("'1,234.5'"),
                                QStringLiteral("''"), QStringLiteral("123456789012345"), QStringLiteral("2.675"),
                                QStringLiteral("-0.00005")});
}

// The opening balance is what the client reads of every earlier line, however the database
// stored its quantity and however much of the sum the database works out itself.
void TestStockCard::openingOfEveryStoredKind()
{
    QFETCH(QString, backend);
    QFETCH(QStringList, quantities);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(
        QStringLiteral("insert into order0 (inv_no, of_no, inv_date) values ('RCAA4000001', '000', '10/01/2567'), "
                       "('RCAA3000001', '000', '11/01/2567'), ('RCAA4000002', '000', '01/02/2567');\n"
                       "insert into invoice (inv_no, of_no, inv_date) values ('IVAA2000001', '000', '12/01/2567'), "
                       "('IVAA1000001', '000', '13/01/2567'), ('CNAA0000001', '000', '14/01/2567');")));
    const char *const docs[][2] = {{"order1", "RCAA4000001"},
                                   {"invoice1", "IVAA2000001"},
                                   {"order1", "RCAA3000001"},
                                   {"invoice1", "IVAA1000001"},
                                   {"invoice1", "CNAA0000001"}};
    int k = 0;
    // k runs on across both loops, so the two copies of a quantity land on neighbouring documents:
    // 3 goes to RCAA4000001 and IVAA2000001, 2.5 to RCAA3000001 and IVAA1000001, 0.0001 to the
    // credit note and then to RCAA4000001 again.
    for (const QString &qty : quantities)
        for (int copy = 0; copy < 2; ++copy, ++k)
            QVERIFY2(t.exec(QStringLiteral("insert into %1 (inv_no, pro_no, pro_qty) values ('%2', 'P1', %3)")
                                .arg(QLatin1String(docs[k % 5][0]), QLatin1String(docs[k % 5][1]), qty)),
                     qPrintable(t.errorText()));
    QVERIFY(t.exec(
        QStringLiteral("insert into order1 (inv_no, pro_no, pro_qty, price) values ('RCAA4000002', 'P1', 1, 1)")));

    Money in, out, credit; // credit notes (series 0) count on neither side
    for (const char *table : {"order1", "invoice1"}) {
        Query q(t.db());
        // The expected sums are built line by line through Money::fromVariant, so build must agree
        // with that reading even where SQL arithmetic on doubles or texts would differ. The line
        // on the start date is excluded by its document number.
        QVERIFY(q.exec(QStringLiteral("select inv_no, pro_qty from %1 where pro_no = 'P1' and inv_no <> "
                                      "'RCAA4000002'")
                           .arg(QLatin1String(table))));
        while (q.next()) {
            // The series character picks the sum: 3 and 4 count as in, 1 and 2 as out. credit
            // takes the rest so that it enters neither side, and it is not compared.
            const QChar s = q.text(0).at(4);
            (s == u'3' || s == u'4' ? in : s == u'1' || s == u'2' ? out : credit) += Money::fromVariant(q.value(1));
        }
    }
    StockCard card(t.db());
    StockCardRun run;
    ResultTable rows;
    QString error;
    QVERIFY2(card.build({g(2024, 2, 1), g(2024, 2, 29), QStringLiteral("P1"), "1", "1"}, run, rows, {}, &error),
             qPrintable(error));
    QCOMPARE(run.openingIn.toString(4), in.toString(4));
    QCOMPARE(run.openingOut.toString(4), out.toString(4));
    QCOMPARE(run.rangeRows, 1);
    QCOMPARE(run.rangeIn.toString(4), QStringLiteral("1.0000"));
}

void TestStockCard::soldProductCodes_data()
{
    addBackendRows();
}

// The window's product list: each code with a sale line once, in code order, purchases aside.
void TestStockCard::soldProductCodes()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    // P2 is entered twice and out of order. No invoice headers are inserted, so the codes must
    // come from the sale lines alone.
    for (const char *code : {"P2", "P1", "P2"})
        QVERIFY(t.exec(QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_qty) values ('1000110001', '%1', 1)")
                           .arg(QLatin1String(code))));
    QVERIFY(t.exec(QStringLiteral("insert into order1 (inv_no, pro_no, pro_qty) values ('1000310001', 'P0', 1)")));
    QCOMPARE(StockCard(t.db()).soldProductCodes(), (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));
}

// Supplies main and the application object that the windows need. The class has Q_OBJECT inside a
// source file, so the generated moc file is included after it.
QTEST_MAIN(TestStockCard)
#include "tst_stockcard.moc"
