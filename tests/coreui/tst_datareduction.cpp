/*
 * Checks the data reduction, which deletes documents up to a cut-off date and replaces them with
 * one carry-forward receipt holding each product's stock. Tests fill a fresh database with shop(),
 * take a text picture with snapshot() or a stock sum with stock(), run the reduction directly or
 * through its window, and compare the pictures. A successful run must keep each product's stock
 * sum; a refused, cancelled or failed one must leave the tables as they were. Fixed clock, shared
 * variables and statement-failure injection are global state, so init() and cleanup() set them
 * around each data row.
 */
#include "core/clock.h"
#include "core/datareduction.h"
#include "core/money.h"
#include "core/sharedvars.h"
#include "coreui/cCut_Lankor.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QtTest>

namespace
{

// Year first in the Buddhist era, which is 543 ahead: 2567 is 2024. The tables and the window's
// cut-off box write the same day as 30/06/2567, so a test that changes one form has to change the
// other.
const QString kCutoff = QStringLiteral("25670630"); // 30/06/2567
const QString kNumber = QStringLiteral("MOUI4000001");

// Fixing two decimals makes a number compare equal as text whether the driver hands it over as 4,
// 4.0 or "4.00".
QString money(const QVariant &v)
{
    return Money::fromVariant(v).toString(2);
}

// Four products and a half-year of documents around the cut-off 30/06/2567:
//   P1 bought 10 before, sold 4 on the cut-off day, bought 5 the day after; an old carry-forward
//      line of 100 without a date under a header of 2560; P2 bought 2, sold 5 (negative stock); P3 one at 107 with 7 %;
//   P4 opening quantity 3 and bought 1. A sale of P2 the day after the cut-off stays.
bool shop(TestDb &t)
{
    // Quantities at the cut-off follow from these rows: P1 0 + 10 + 100 - 4 = 106, P2 0 + 2 - 5 =
    // -3, P3 0 + 1 = 1, P4 3 + 1 = 4. The P1 receipt of 5 and the P2 sale of 1 are dated
    // 01/07/2567 and must stay outside these sums. Several tests rely on these figures and on the
    // number of documents, so a new row here changes their expectations.
    const QStringList sql{
        "insert into product (pro_no, pro_name, pro_unit, pro_total, pro_bprice, tax_rate, cut_stock) values "
        "('P1', 'น้ำปลา', 'ขวด', 0, 20, 0, '1'), ('P2', 'ซีอิ๊ว', 'ขวด', 0, 15, 7, '1'),"
        " ('P3', 'น้ำมันพืช', 'ขวด', 0, 107, 7, '1'), ('P4', 'ข้าวสาร', 'ถุง', 3, 50, 0, '0')",
        "insert into order0 (inv_no, inv_date) values ('RCAA3000001', '15/03/2567'), ('RCAA3000002', '01/07/2567'),"
        " ('RCAA3000003', '20/05/2567'), ('OLDC3000001', '01/01/2560')",
        "insert into order1 (inv_no, inv_date, pro_no, pro_qty, stk_post) values"
        " ('RCAA3000001', '15/03/2567', 'P1', 10, 2), ('RCAA3000002', '01/07/2567', 'P1', 5, 2),"
        " ('RCAA3000003', '20/05/2567', 'P2', 2, 2), ('RCAA3000003', '20/05/2567', 'P3', 1, 2),"
        " ('RCAA3000003', '20/05/2567', 'P4', 1, 2)",
        "insert into order1 (inv_no, pro_no, pro_qty, stk_post) values ('OLDC3000001', 'P1', 100, 2)",
        "insert into invoice (inv_no, inv_date) values ('IVAA1000001', '30/06/2567'), ('IVAA1000002', '20/05/2567'),"
        " ('IVAA1000003', '01/07/2567')",
        "insert into invoice1 (inv_no, inv_date, pro_no, pro_qty, stk_post) values"
        " ('IVAA1000001', '30/06/2567', 'P1', 4, 1), ('IVAA1000002', '20/05/2567', 'P2', 5, 1),"
        " ('IVAA1000003', '01/07/2567', 'P2', 1, 1)",
    };
    // Stops at the first statement that fails; callers wrap the call in QVERIFY so that no test
    // goes on with half a shop.
    for (const QString &s : sql)
        if (!t.exec(s))
            return false;
    return true;
}

// Everything the reduction may touch, as text.
QString snapshot(TestDb &t)
{
    QStringList out;
    const QStringList queries{
        "select inv_no, inv_date, ref_order from order0 order by inv_no",
        "select inv_no, pro_no, pro_qty, price, tax, total from order1 order by inv_no, pro_no, pro_qty",
        "select inv_no from invoice order by inv_no",
        "select inv_no, pro_no, pro_qty from invoice1 order by inv_no, pro_no",
        "select pro_no, pro_total from product order by pro_no",
    };
    // A query that fails puts its error text in place of the whole picture, so a comparison with a
    // good picture taken earlier fails and shows the reason.
    for (const QString &sql : queries) {
        Query q(t.db());
        if (!q.exec(sql))
            return q.errorText();
        while (q.next()) {
            QStringList row;
            // Text that does not start with a digit, such as a document number, is kept as it is;
            // NULL becomes "-"; anything with a slash is a date and is kept; the rest is formatted
            // as money. The order matters: a date starts with a digit and would reach the money
            // conversion without the slash test.
            for (int i = 0; i < q.raw().record().count(); ++i)
                row << (q.value(i).typeId() == QMetaType::QString && !q.text(i).isEmpty() && !q.text(i)[0].isDigit()
                            ? q.text(i)
                            : (q.value(i).isNull()        ? QStringLiteral("-")
                               : q.text(i).contains(u'/') ? q.text(i)
                                                          : money(q.value(i))));
            out << row.join(u',');
        }
        // Marks the end of each table, so a row missing from one cannot be made up for by a row in
        // the next.
        out << QStringLiteral("|");
    }
    return out.join(u';');
}

// Each product's stock as every reader sums it: opening quantity + all receipt lines - all sale
// lines. A reduction moves stock into the carry-forward; it never changes it.
QString stock(TestDb &t)
{
    // For the rows of shop() this gives P1 0 + 115 - 4 = 111, P2 0 + 2 - 6 = -4, P3 1 and P4 3 + 1
    // = 4. After a run to the cut-off P1 is 106 + 5 and P2 is -3 - 1, the same sums from other
    // rows. The subselects yield NULL for a product without lines, which has to count as zero
    // here.
    Query q(t.db());
    if (!q.exec(QStringLiteral(
            "select p.pro_no, p.pro_total, (select sum(pro_qty) from order1 l where l.pro_no = p.pro_no),"
            " (select sum(pro_qty) from invoice1 l where l.pro_no = p.pro_no) from product p order by p.pro_no")))
        return q.errorText();
    QStringList out;
    while (q.next())
        out << q.text(0) + u'=' +
                   (Money::fromVariant(q.value(1)) + Money::fromVariant(q.value(2)) - Money::fromVariant(q.value(3)))
                       .toString(2);
    return out.join(u' ');
}

// Receipt lines whose header is gone.
int orphanLines(TestDb &t)
{
    // A failed query gives -1, a value no test expects, so it cannot pass for "no orphans".
    Query q(t.db());
    if (!q.exec(QStringLiteral("select count(*) from order1 where inv_no not in (select inv_no from order0)")) ||
        !q.next())
        return -1;
    return q.value(0).toInt();
}

// The run date 15/07/2567 is the day init() fixes the clock to, and it becomes the date of the
// carry-forward receipt and its lines.
ReductionRequest request()
{
    return {kCutoff, kNumber, QStringLiteral("1"), QStringLiteral("1"), QDate(2024, 7, 15)};
}

} // namespace

// The slots ending in _data fill the table for the slot of the same name, and init() and cleanup()
// run around each of its rows, so every row starts with its own settings.
class TestDataReduction : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lineTax_data();
    void lineTax();
    void workedCases_data();
    void workedCases();
    void refusals_data();
    void refusals();
    void nothingChangesOnFailure_data();
    void nothingChangesOnFailure();
    void windowRun_data();
    void windowRun();
    void linesGoWithTheirHeader_data();
    void linesGoWithTheirHeader();
    void secondRunTakesTheFirstCarryForward_data();
    void secondRunTakesTheFirstCarryForward();
    void lockWaitIsBounded_data();
    void lockWaitIsBounded();
};

void TestDataReduction::init()
{
    // The reset comes first, since the assignments after it would be wiped by a later one. The
    // expected texts are Thai, which is what language 0 selects.
    ResetSharedVariables();
    UiLanguage = QStringLiteral("0");
    HaveVat = QStringLiteral("1");
    VatType = QStringLiteral("1");
    // 15/07/2567 in the Buddhist era. The "today" and "tomorrow" refusals and the expected dates
    // of the carry-forward depend on this day.
    Clock::setFixed(QDateTime(QDate(2024, 7, 15), QTime(18, 0)));
}

void TestDataReduction::cleanup()
{
    // A failed check leaves a test function at once, so its own call to switch the injection off
    // may be skipped; without this one the next row could start with a statement due to fail.
    Query::failAfter(0);
    Clock::setFixed({});
}

void TestDataReduction::lineTax_data()
{
    // With tax included the tax is amount * rate / (100 + rate) and the total stays the amount;
    // with tax added it is amount * rate / 100 and goes on top. The rows differ in which of the
    // two applies, or in why no tax is split out.
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<QString>("vatType");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("total");
    QTest::newRow("VAT included: 107 at 7 % holds 7") << "1"
                                                      << "1"
                                                      << "107"
                                                      << "7"
                                                      << "7.0000"
                                                      << "107.0000";
    QTest::newRow("VAT added: 100 at 7 %") << "1"
                                           << "0"
                                           << "100"
                                           << "7"
                                           << "7.0000"
                                           << "107.0000";
    // 100 * 7 / 107 = 6.5421, rounded to four places; the total remains 100 because the tax is
    // already inside.
    QTest::newRow("VAT included: 100 at 7 %") << "1"
                                              << "1"
                                              << "100"
                                              << "7"
                                              << "6.5421"
                                              << "100.0000";
    QTest::newRow("rate 0") << "1"
                            << "0"
                            << "100"
                            << "0"
                            << "0.0000"
                            << "100.0000";
    // The rate is 7, yet with haveVat "0" no tax is worked out per line and the total equals the
    // amount.
    QTest::newRow("lump-sum tax") << "0"
                                  << "0"
                                  << "100"
                                  << "7"
                                  << "0.0000"
                                  << "100.0000";
    // Stock below zero is a valid case: -45 * 7 / 100 = -3.15, and the total moves further down to
    // -48.15. Tax keeps the sign of the amount.
    QTest::newRow("negative stock, VAT added") << "1"
                                               << "0"
                                               << "-45"
                                               << "7"
                                               << "-3.1500"
                                               << "-48.1500";
}

void TestDataReduction::lineTax()
{
    QFETCH(QString, haveVat);
    QFETCH(QString, vatType);
    QFETCH(QString, amount);
    QFETCH(QString, rate);
    // Compared at four decimals, finer than the two used for the stored lines, so that a rounding
    // done too early would show.
    const LineTax r = DataReduction::lineTax(Money::fromString(amount), Money::fromString(rate), haveVat, vatType);
    QTEST(r.tax.toString(4), "tax");
    QTEST(r.total.toString(4), "total");
}

void TestDataReduction::workedCases_data()
{
    addBackendRows();
}

// Stock at the cut-off = opening quantity + bought - sold; documents dated up to the cut-off go,
// the day after stays, an undated carry-forward line goes (and counts) with its header; the new
// lines take their header's date; every pro_total ends at 0.
void TestDataReduction::workedCases()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(shop(t));
    ReductionCounts counts;
    // Counting has to come before the run, because the run deletes the very documents that are
    // counted.
    QVERIFY(DataReduction::count(t.db(), kCutoff, counts));
    QCOMPARE(counts.receipts, 3);     // RCAA3000001, RCAA3000003, OLDC3000001
    QCOMPARE(counts.receiptLines, 5); // with the undated old line of OLDC3000001
    QCOMPARE(counts.sales, 2);
    QCOMPARE(counts.saleLines, 2);
    QCOMPARE(counts.products, 4);
    QString error;
    QCOMPARE(int(DataReduction::run(t.db(), request(), {}, &error)), int(DataReduction::Outcome::Done));

    // One line per product, in pro_no order. Price is quantity * unit price, with the tax inside
    // because VatType is "1".
    Query lines(t.db());
    QVERIFY(lines.exec(
        QStringLiteral("select pro_no, pro_qty, unit_price, price, tax, total, stk_post, pro_name, pro_unit, inv_date"
                       " from order1 where inv_no = 'MOUI4000001' order by pro_no")));
    // P2 shows the sign being kept: -3 * 15 = -45, and its tax is -45 * 7 / 107 = -2.94. P3 gives
    // 107 * 7 / 107 = 7.00, while P1 and P4 have rate 0 and no tax. P4 counts its opening
    // quantity: (3 + 1) * 50 = 200.
    const QStringList expected{"P1 106.00 20.00 2120.00 0.00 2120.00 2.00 น้ำปลา ขวด 15/07/2567",
                               "P2 -3.00 15.00 -45.00 -2.94 -45.00 2.00 ซีอิ๊ว ขวด 15/07/2567",
                               "P3 1.00 107.00 107.00 7.00 107.00 2.00 น้ำมันพืช ขวด 15/07/2567",
                               "P4 4.00 50.00 200.00 0.00 200.00 2.00 ข้าวสาร ถุง 15/07/2567"};
    QStringList got;
    while (lines.next())
        got << QStringList{lines.text(0),         money(lines.value(1)),
                           money(lines.value(2)), money(lines.value(3)),
                           money(lines.value(4)), money(lines.value(5)),
                           money(lines.value(6)), lines.text(7),
                           lines.text(8),         lines.value(9).isNull() ? QStringLiteral("-") : lines.text(9)}
                   .join(u' ');
    QCOMPARE(got, expected);

    Query header(t.db());
    QVERIFY(header.exec(QStringLiteral(
        "select inv_date, ref_order, cust_cre, of_no, money_ok from order0 where inv_no = 'MOUI4000001'")));
    QVERIFY(header.next());
    QCOMPARE(header.text(0), QStringLiteral("15/07/2567"));
    QCOMPARE(header.text(1), QStringLiteral("ปรับ Stock"));
    QCOMPARE(header.text(2), QStringLiteral("สด"));
    QCOMPARE(header.text(3), QStringLiteral("1"));
    QCOMPARE(header.text(4), QStringLiteral("0"));

    // Both header tables in one list: the two documents dated 01/07/2567 survive, and the
    // carry-forward is the one addition.
    Query left(t.db());
    QVERIFY(left.exec(QStringLiteral("select inv_no from order0 union all select inv_no from invoice order by 1")));
    QStringList documents;
    while (left.next())
        documents << left.text(0);
    QCOMPARE(documents, (QStringList{"IVAA1000003", "MOUI4000001", "RCAA3000002"}));
    Query kept(t.db());
    QVERIFY(
        kept.exec(QStringLiteral("select inv_no, pro_qty from order1 where inv_no <> 'MOUI4000001' order by inv_no")));
    QStringList keptLines;
    while (kept.next())
        keptLines << kept.text(0) + u' ' + money(kept.value(1));
    QCOMPARE(keptLines, (QStringList{"RCAA3000002 5.00"}));
    // P4 started with an opening quantity of 3, which now sits in its carry-forward line. Left in
    // pro_total as well, it would be counted twice.
    Query totals(t.db());
    QVERIFY(totals.exec(QStringLiteral("select count(*) from product where pro_total <> 0")));
    QVERIFY(totals.next());
    QCOMPARE(totals.value(0).toInt(), 0);
}

void TestDataReduction::refusals_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("cutoff"); // dd/mm/yyyy as typed
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    const QString badDate = QStringLiteral("วันที่ตัดข้อมูลต้องเป็น ปปปปดดวว 8 หลัก (พ.ศ.) และเป็นวันที่ก่อนวันนี้");
    const QString badPrefix = QStringLiteral("ข้อมูลหมวดนำหน้าไม่ครบ 4 หลัก");
    for (const QString &b : TestDb::backends()) {
        // Adds the backend as the first column and returns the row, so each call below supplies
        // the remaining four values. The backend in the name keeps rows apart when the same case
        // runs on several.
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        row("three-character prefix") << "MOU"
                                      << "30/06/2567"
                                      << "" << badPrefix;
        row("prefix with a blank") << "MO I"
                                   << "30/06/2567"
                                   << "" << badPrefix;
        row("month 13") << "MOUI"
                        << "30/13/2567"
                        << "" << badDate;
        row("30 February") << "MOUI"
                           << "30/02/2567"
                           << "" << badDate;
        row("date incomplete") << "MOUI"
                               << "30/06/25"
                               << "" << badDate;
        row("today") << "MOUI"
                     << "15/07/2567"
                     << "" << badDate;
        row("tomorrow") << "MOUI"
                        << "16/07/2567"
                        << "" << badDate;
        // The typed year is read as Buddhist, so 2024 means 1481, a real day before today. The
        // empty message tells the test to expect a question instead of a refusal.
        row("Christian year (before today, but 543 years off the other way)") << "MOUI"
                                                                              << "30/06/2024"
                                                                              << ""
                                                                              << "";
        // The damage is a lone receipt line under the number, without a header. A check of the
        // headers alone would miss it and mix the old line with the new ones.
        row("number already used") << "MOUI"
                                   << "30/06/2567"
                                   << "used"
                                   << QStringLiteral("เลขที่ MOUI4000001 มีอยู่แล้ว กรุณาเปลี่ยนหมวดนำหน้าใหม่ ข้อมูลยังไม่ถูกลบ");
        row("no product") << "MOUI"
                          << "30/06/2567"
                          << "no_product" << QStringLiteral("ไม่มีข้อมูลสินค้า ไม่มีรายการที่ต้องปรับ...");
    }
}

// Each refusal leaves every table as it was and the window ready for another try.
void TestDataReduction::refusals()
{
    QFETCH(QString, backend);
    QFETCH(QString, prefix);
    QFETCH(QString, cutoff);
    QFETCH(QString, damage);
    QFETCH(QString, message);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(shop(t));
    if (damage == QLatin1String("used"))
        QVERIFY(t.exec(QStringLiteral("insert into order1 (inv_no, pro_no, pro_qty) values ('MOUI4000001', 'P9', 1)")));
    if (damage == QLatin1String("no_product"))
        QVERIFY(t.exec(QStringLiteral("delete from product")));
    // Taken after the damage rows are in, so that the comparison covers the window's run and not
    // the test's own changes.
    const QString before = snapshot(t);
    // The window finds its database through these two shared variables, so they are set before it
    // is built.
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    ScriptedPrompt prompt;
    // Answering yes makes the test strict: if a refusal were missing, the run would be confirmed
    // and the changed tables would show it.
    prompt.answerYes(true);
    TCut_Lankor w;
    w.show();
    QCOMPARE(w.kindDigitBox()->text(), QStringLiteral("4")); // the seed's shop is VAT-registered
    w.prefixBox()->setText(prefix);
    w.cutoffBox()->setText(cutoff);
    w.runButton()->click();
    if (message.isEmpty()) {
        // Year 2024 of the Buddhist era lies 543 years before today: a real date, so the run asks.
        QCOMPARE(prompt.questions().size(), 1);
        return;
    }
    // Exactly one message, which also rules out a second one from a later check.
    QCOMPARE(prompt.messages(), QStringList{message});
    QCOMPARE(snapshot(t), before);
    QVERIFY(w.runButton()->isEnabled());
    QVERIFY(w.exitButton()->isEnabled());
    QVERIFY(!w.finished());
}

void TestDataReduction::nothingChangesOnFailure_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("failAt");   // n-th statement fails, 0 none
    QTest::addColumn<int>("cancelAt"); // n-th progress call cancels, 0 none
    for (const QString &b : TestDb::backends()) {
        // count, two number checks, three sums, header, product list, lines, five deletes, pro_total
        for (int n = 1; n <= 15; ++n)
            QTest::newRow(qPrintable(b + QStringLiteral(": statement %1 fails").arg(n))) << b << n << 0;
        // The run has to report progress at least six times with these four products, otherwise
        // the row ends as Done instead of Cancelled.
        for (int n = 1; n <= 6; ++n)
            QTest::newRow(qPrintable(b + QStringLiteral(": cancelled at step %1").arg(n))) << b << 0 << n;
    }
}

// A failing statement anywhere, or a cancel, rolls both phases back: no document is lost and no
// carry-forward receipt is left.
void TestDataReduction::nothingChangesOnFailure()
{
    QFETCH(QString, backend);
    QFETCH(int, failAt);
    QFETCH(int, cancelAt);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(shop(t));
    const QString before = snapshot(t);
    int calls = 0;
    // The counter is raised before the comparison, so the first call is number 1 and a cancelAt of
    // 0 matches no call at all. Returning false asks the run to stop.
    const ReportProgress progress = [&](qint64) { return ++calls != cancelAt; };
    Query::failAfter(failAt);
    QString error;
    const DataReduction::Outcome r = DataReduction::run(t.db(), request(), progress, &error);
    // Switched off before the picture is taken, because snapshot() reads through Query too and
    // must not meet the injected failure.
    Query::failAfter(0);
    QCOMPARE(int(r), int(failAt ? DataReduction::Outcome::Failed : DataReduction::Outcome::Cancelled));
    QCOMPARE(snapshot(t), before);
    // The same database reduces fine afterwards.
    QCOMPARE(int(DataReduction::run(t.db(), request(), {}, &error)), int(DataReduction::Outcome::Done));
    // A picture that never changed would make the rollback check above pass for nothing; this
    // shows that a completed run is visible in it.
    QVERIFY(snapshot(t) != before);
}

void TestDataReduction::windowRun_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("extra"); // more products than the grid reads at once
    // The fourth digit group of the expected number follows the VAT setting: MOUI4... for "1" and
    // MOUI3... for "0". The 600 extra products check that the run covers the whole table and not
    // just the rows the grid has loaded.
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": VAT shop, confirmed")) << b << true << "1"
                                                               << "MOUI4000001" << 0;
        QTest::newRow(qPrintable(b + ": lump-sum shop, confirmed")) << b << true << "0"
                                                                    << "MOUI3000001" << 0;
        QTest::newRow(qPrintable(b + ": declined")) << b << false << "1"
                                                    << "MOUI4000001" << 0;
        QTest::newRow(qPrintable(b + ": 600 more products in the grid")) << b << true << "1"
                                                                         << "MOUI4000001" << 600;
    }
}

// The confirmation shows what will be deleted per table; declined, nothing happens.
void TestDataReduction::windowRun()
{
    QFETCH(QString, backend);
    QFETCH(bool, confirm);
    QFETCH(QString, haveVat);
    QFETCH(QString, number);
    QFETCH(int, extra);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(shop(t));
    // The recursion starts at 1 and adds rows while i < extra, giving X1 to X600, each with an
    // opening quantity of 1. With extra at 0 it would still insert X1, so the insert is skipped.
    if (extra)
        QVERIFY(
            t.exec(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1)"
                                  " insert into product (pro_no, pro_name, pro_total) select 'X' || i, 'x', 1 from n")
                       .arg(extra)));
    QVERIFY(t.exec(QStringLiteral("update kelvosys set HAVE_VAT = '%1' where of_id = 1").arg(haveVat)));
    // The setting exists in the table and as a shared variable; both are changed together so that
    // the window cannot meet two different answers.
    HaveVat = haveVat;
    const QString before = snapshot(t);
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    ScriptedPrompt prompt;
    prompt.answerYes(confirm);
    TCut_Lankor w;
    w.show();
    QCOMPARE(w.carryForwardNumber(), number);
    QCOMPARE(w.prefixBox()->text(), QStringLiteral("MOUI"));
    // With the extra products the grid may hold just its first portion of rows, so the row count
    // is checked for the small shop only.
    if (!extra)
        QCOMPARE(w.productGrid()->model()->rowCount(), 4);
    QCOMPARE(w.productGrid()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("คงเหลือ"));
    w.cutoffBox()->setText(QStringLiteral("30/06/2567"));
    w.runButton()->click();
    QCOMPARE(prompt.questions().size(), 1);
    const QString question = prompt.questions().first();
    // The figures come from shop(): three receipts with five lines, two sales with two lines. The
    // product count is 4 + extra, so 604 in the large row.
    QVERIFY2(question.contains(QStringLiteral("สินค้า %1 รายการ").arg(4 + extra)) &&
                 question.contains(QStringLiteral("ใบนำเข้า 3 ใบ (5 รายการ)")) &&
                 question.contains(QStringLiteral("ใบจำหน่าย 2 ใบ (2 รายการ)")) && question.contains(number) &&
                 question.contains(QStringLiteral("30/06/2567")),
             qPrintable(question));
    // Declining must leave no trace: no message, the same tables, and a run button that can be
    // pressed again.
    if (!confirm) {
        QVERIFY(prompt.messages().isEmpty());
        QCOMPARE(snapshot(t), before);
        QVERIFY(w.runButton()->isEnabled());
        return;
    }
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ปรับฐานข้อมูลเรียบร้อยแล้ว ...")});
    // After a completed run the window counts as finished and only the exit button stays usable,
    // which prevents a second run from the same window.
    QVERIFY(w.finished());
    QVERIFY(!w.runButton()->isEnabled());
    QVERIFY(w.exitButton()->isEnabled());
    Query q(t.db());
    q.prepare(QStringLiteral("select count(*) from order1 where inv_no = :n"));
    q.bind(QStringLiteral(":n"), number);
    QVERIFY(q.exec() && q.next());
    // One carry-forward line for each product, the 600 that the grid had not necessarily read
    // included.
    QCOMPARE(q.value(0).toInt(), 4 + extra);
}

// A receipt line is deleted and counted with its header, whatever its own date; a line whose
// header stays is kept and not counted unless its own date is on or before the cut-off.
void TestDataReduction::linesGoWithTheirHeader_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("headerDate"); // "-": no header
    QTest::addColumn<QString>("lineDate");   // "-": NULL
    QTest::addColumn<bool>("goes");
    // A line goes if its header is dated up to the cut-off or if its own date is. NULL and the
    // empty string are separate rows because SQL treats them differently: a comparison with NULL
    // is neither true nor false, so a condition on the line's date alone would leave such a line
    // behind.
    const struct {
        const char *name, *header, *line;
        bool goes;
    } cases[] = {
        {"header before, line undated", "01/01/2560", "-", true},
        {"header before, line empty", "01/01/2560", "", true},
        {"header before, line after", "20/05/2567", "01/07/2567", true},
        {"header on the cut-off day, line undated", "30/06/2567", "-", true},
        {"header after, line undated", "01/07/2567", "-", false},
        {"header after, line before", "01/07/2567", "20/05/2567", true},
        {"header after, line after", "01/07/2567", "02/07/2567", false},
        {"no header, line undated", "-", "-", false},
    };
    for (const QString &b : TestDb::backends())
        for (const auto &c : cases)
            QTest::addRow("%s: %s", qPrintable(b), c.name) << b << c.header << c.line << c.goes;
}

void TestDataReduction::linesGoWithTheirHeader()
{
    QFETCH(QString, backend);
    QFETCH(QString, headerDate);
    QFETCH(QString, lineDate);
    QFETCH(bool, goes);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(
        t.exec("insert into product (pro_no, pro_name, pro_total, pro_bprice, tax_rate) values ('P1', 'x', 0, 1, 0)"));
    // With "-" no header is written, which makes the line below an orphan from the start.
    if (headerDate != "-")
        QVERIFY(t.exec(QStringLiteral("insert into order0 (inv_no, inv_date) values ('RC', '%1')").arg(headerDate)));
    // The null goes in without quotes, since 'null' would be stored as a four-letter text. An
    // empty lineDate becomes '' and stays distinct from NULL.
    QVERIFY(t.exec(QStringLiteral("insert into order1 (inv_no, inv_date, pro_no, pro_qty, stk_post)"
                                  " values ('RC', %1, 'P1', 7, 2)")
                       .arg(lineDate == "-" ? QStringLiteral("null") : u'\'' + lineDate + u'\'')));
    const QString before = stock(t);
    ReductionCounts counts;
    QVERIFY(DataReduction::count(t.db(), kCutoff, counts));
    // The count has to follow the same rule as the deletion, or the confirmation would name a
    // different number of lines than the run removes.
    QCOMPARE(counts.receiptLines, goes ? 1 : 0);
    QString error;
    QCOMPARE(int(DataReduction::run(t.db(), request(), {}, &error)), int(DataReduction::Outcome::Done));
    Query q(t.db());
    QVERIFY(q.exec("select count(*) from order1 where inv_no = 'RC'") && q.next());
    QCOMPARE(q.value(0).toInt(), goes ? 0 : 1);
    QVERIFY(q.exec("select pro_qty from order1 where inv_no = 'MOUI4000001'") && q.next());
    // The carried quantity is 7 exactly when the line of 7 was deleted. When the line stays, the
    // carry-forward line is still written, with 0.00; carrying 7 as well would give the product
    // 14.
    QCOMPARE(money(q.value(0)), goes ? QStringLiteral("7.00") : QStringLiteral("0.00"));
    QCOMPARE(stock(t), before);
    // The run neither creates orphans nor clears away the undated one that was there before.
    QCOMPARE(orphanLines(t), headerDate == "-" ? 1 : 0);
}

void TestDataReduction::secondRunTakesTheFirstCarryForward_data()
{
    addBackendRows();
}

// A later run with a cut-off after the first carry-forward deletes it with its lines and carries
// that stock again, once: no line is left without its header and no product's stock moves.
void TestDataReduction::secondRunTakesTheFirstCarryForward()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(shop(t));
    const QString before = stock(t);
    QString error;
    QCOMPARE(int(DataReduction::run(t.db(), request(), {}, &error)), int(DataReduction::Outcome::Done));
    QCOMPARE(stock(t), before);
    QCOMPARE(orphanLines(t), 0);
    // A sale after the first carry-forward, so the second run has to combine a carried quantity
    // with new movements.
    QVERIFY(t.exec("insert into invoice (inv_no, inv_date) values ('IVAA1000004', '20/08/2567')"));
    QVERIFY(t.exec("insert into invoice1 (inv_no, inv_date, pro_no, pro_qty, stk_post)"
                   " values ('IVAA1000004', '20/08/2567', 'P1', 2, 1)"));
    const QString middle = stock(t);
    // The cut-off 31/12/2567 lies after the first carry-forward of 15/07/2567, which is therefore
    // deleted like any other receipt. The new number differs from the first because a number
    // already in use is refused.
    ReductionRequest second{QStringLiteral("25671231"), QStringLiteral("MOUJ4000001"), QStringLiteral("1"),
                            QStringLiteral("1"), QDate(2025, 1, 15)};
    ReductionCounts counts;
    QVERIFY(DataReduction::count(t.db(), second.cutoff, counts));
    QCOMPARE(counts.receipts, 2);     // MOUI4000001 and RCAA3000002
    QCOMPARE(counts.receiptLines, 5); // its four lines and the receipt of 5
    QCOMPARE(int(DataReduction::run(t.db(), second, {}, &error)), int(DataReduction::Outcome::Done));
    QCOMPARE(stock(t), middle);
    QCOMPARE(orphanLines(t), 0);
    Query q(t.db());
    QVERIFY(q.exec("select inv_no from order0 union all select distinct inv_no from order1 order by 1"));
    QStringList documents;
    while (q.next())
        documents << q.text(0);
    // The same number twice: once from the headers and once from the distinct line numbers. Any
    // other entry would be a document or line left over from the first run.
    QCOMPARE(documents, (QStringList{"MOUJ4000001", "MOUJ4000001"}));
    QVERIFY(q.exec("select pro_qty, inv_date from order1 where pro_no = 'P1'") && q.next());
    QCOMPARE(money(q.value(0)), QStringLiteral("109.00")); // 106 + 5 - 2
    QCOMPARE(q.text(1), QStringLiteral("15/01/2568"));
}

void TestDataReduction::lockWaitIsBounded_data()
{
    QTest::addColumn<QString>("how"); // what the other workstation does while it holds the lock
    QTest::addColumn<int>("outcome");
    QTest::newRow("lets go after a few tries") << "release" << int(DataReduction::Outcome::Done);
    QTest::newRow("keeps it") << "hold" << int(DataReduction::Outcome::Busy);
    QTest::newRow("cancelled while waiting") << "cancel" << int(DataReduction::Outcome::Cancelled);
}

// SQLite: while a till holds the write lock the run keeps trying with its progress live, so it
// can be cancelled; held past the bound, it stops with its own message, not as a data error;
// either way nothing changes until it has the lock.
void TestDataReduction::lockWaitIsBounded()
{
    QFETCH(QString, how);
    QFETCH(int, outcome);
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(shop(t));
    const QString before = snapshot(t);
    Connection till;
    QVERIFY2(till.open(t.kind(), t.connectionString()), qPrintable(till.errorText()));
    // Created after the till's connection and so destroyed before it, which ends the transaction
    // while its connection still exists.
    auto tillLock = std::make_unique<Transaction>(till.db());
    QVERIFY(tillLock->isActive());
    int waits = 0;
    // Calls with done at 0 while the till holds its lock are counted as waits. On the third one
    // the till lets go or the user cancels, depending on the row; for "hold" nothing happens and
    // the time limit has to end the run. The pointer is tested first because the release row
    // empties it.
    const ReportProgress progress = [&](qint64 done) {
        if (done == 0 && tillLock && tillLock->isActive())
            ++waits;
        if (waits == 3 && how == "release")
            tillLock.reset();
        return !(waits == 3 && how == "cancel");
    };
    ReductionRequest r = request();
    // A short limit keeps the "hold" row quick; the other two rows need their third try to fall
    // within it.
    r.lockWaitMs = 400;
    QElapsedTimer clock;
    clock.start();
    QString error;
    const DataReduction::Outcome got = DataReduction::run(t.db(), r, progress, &error);
    QCOMPARE(int(got), outcome);
    // Well below the connection's usual wait of 10000 ms, so a run that blocked for that long in
    // one statement would fail here.
    QVERIFY(clock.elapsed() < 5000);
    // The release and cancel rows act on the third wait and cannot end as expected without it. For
    // "hold" the number of tries depends on timing, so one is enough.
    QVERIFY(waits >= (how == "hold" ? 1 : 3));
    if (how != "release")
        QCOMPARE(snapshot(t), before);
    if (how == "hold") {
        // The text has to speak of another machine and must not contain the wording for a failed
        // deletion, since nothing is wrong with the data.
        const QString text = DataReduction::message(got, kNumber, error);
        QVERIFY2(text.contains(QStringLiteral("เครื่องอื่น")) && !text.contains(QStringLiteral("ไม่สามารถลบ")),
                 qPrintable(text));
    }
    // The connection's own wait is back to the usual one for the next statements.
    tillLock.reset();
    // Asks SQLite itself through a plain QSqlQuery. A run that left its shortened wait on the
    // connection would make later statements give up too early when another workstation is
    // writing.
    QSqlQuery busy(t.db());
    QVERIFY(busy.exec("PRAGMA busy_timeout") && busy.next());
    QCOMPARE(busy.value(0).toInt(), 10000);
}

// The test class is declared in this .cpp, so the moc output is included below it, where the class
// is already known.
QTEST_MAIN(TestDataReduction)
#include "tst_datareduction.moc"
