/*
 * Tests the point of sale against test databases: bill numbers, line prices and costs, stock,
 * totals, deleting, change, login, start-up and the wait for a lock. A typical test opens a
 * database, signs in, writes settings and products, takes a bill through startBill,
 * CreateBillHeader and AddSaleLine, and then compares the stored rows with what the bill object
 * reports. That order matters, because the settings are loaded when a bill is opened and a line
 * needs a stored header. The tests also share process-wide variables such as UiLanguage,
 * LoginStaffNo and GrandTotal, which they set or check directly.
 */
#include "core/documentnumbering.h"
#include "core/sharedvars.h"
#include "core/startup.h"
#include "core/stockbalance.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/localdb/controlfile.h"
#include "pos/lockwaitnotice.h"
#include "pos/posbill.h"
#include "pos/posstartup.h"
#include "support/builders.h"
#include "support/faultinjection.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QApplication>
#include <QLabel>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <random>

using namespace Build;

namespace
{

// Amounts are compared as Money and not as text, so a value a backend returns with other trailing
// zeros still matches the expected one.
Money num(const QString &s)
{
    return Money::fromString(s);
}

// Each call loads the settings afresh. A test therefore changes the settings row first and then
// calls this, or openBill, which calls it too; an object loaded earlier keeps the old values.
PosScreenSettings settingsOf(const QSqlDatabase &db)
{
    PosScreenSettings s;
    PosScreenSettings::load(db, &s);
    return s;
}

// A bill with its header stored, on a series that already counts (no first-number question).
std::unique_ptr<PosBill> openBill(TestDb &t, PosScreen screen = PosScreen::Detailed,
                                  const QString &customer = QStringLiteral("0"))
{
    // Stores a counter ending in 000041 when the last number does not fit the head, so the first
    // bill becomes 000042. A counter that is already usable stays as it is, and a second bill in
    // the same test counts on from the first.
    const PosScreenSettings s = settingsOf(t.db());
    if (!DocumentNumbering::isUsable(s.head(), DocumentNumbering::readLast(t.db(), s.kind).value_or(QString())))
        DocumentNumbering::store(t.db(), s.kind, s.head() + QStringLiteral("000041"));
    auto bill = std::make_unique<PosBill>(t.db(), screen, s);
    const auto c = PosBill::findCustomer(t.db(), customer);
    // Null means that the customer was not found or, further down, that the header was not
    // created.
    if (!c)
        return nullptr;
    bill->startBill(*c, LoginStaffNo, LoginStaffName);
    QString msg;
    // The bill is handed out only with its header stored, since AddSaleLine answers NoBill without
    // one.
    if (bill->CreateBillHeader(&msg) != PosBill::HeaderStatus::Created)
        return nullptr;
    return bill;
}

QString lineValue(const QSqlDatabase &db, const QString &bill, const QString &column)
{
    Query q(db, QStringLiteral("select %1 from invoice1 where inv_no = :b order by auto desc").arg(column));
    q.bind(QStringLiteral(":b"), bill);
    return q.exec() && q.next() ? q.text(0) : QStringLiteral("<none>");
}

// A failed query gives -1, so it cannot be mistaken for a bill with no lines.
int lineCount(const QSqlDatabase &db, const QString &bill)
{
    Query q(db, QStringLiteral("select count(*) from invoice1 where inv_no = :b"));
    q.bind(QStringLiteral(":b"), bill);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

} // namespace

// Qt Test runs a slot once for each row its _data slot adds, and does not run the _data slots as
// tests themselves. Tests that vary only by database share backends_data; the others build their
// own rows. computeChange and startUpMessages use no test database, and the wait test runs on
// SQLite alone.
class TestPosBill : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row, also when a check has ended the test early, so a
    // failure set up through Query::failAfter does not carry over into the next row.
    void cleanup() { Query::failAfter(0); }
    void backends_data();
    void numberingSharedWithBackOffice_data() { backends_data(); }
    void numberingSharedWithBackOffice();
    void waitBehindAnotherWorkstationSaysSo_data();
    void waitBehindAnotherWorkstationSaysSo();
    void concurrentTills_data() { backends_data(); }
    void concurrentTills();
    void linePricing_data();
    void linePricing();
    void changesBetweenScans_data();
    void changesBetweenScans();
    void stockCheck_data() { backends_data(); }
    void stockCheck();
    void unknownCodeAndBadNumbers_data() { backends_data(); }
    void unknownCodeAndBadNumbers();
    void lineOnDeletedBill_data();
    void lineOnDeletedBill();
    void lineCost_data() { backends_data(); }
    void lineCost();
    void lineCostRounding_data();
    void lineCostRounding();
    void totals_data();
    void totals();
    void scanTotalsAsFromLines_data();
    void scanTotalsAsFromLines();
    void failedSavesLoseNothing_data() { backends_data(); }
    void failedSavesLoseNothing();
    void deleteBill_data() { backends_data(); }
    void deleteBill();
    void computeChange_data();
    void computeChange();
    void login_data() { backends_data(); }
    void login();
    void startUpAndExit_data() { backends_data(); }
    void startUpAndExit();
    void startUpMessages_data();
    void startUpMessages();
};

void TestPosBill::backends_data()
{
    addBackendRows();
}

// The point of sale numbers its bills in the same series as the back office's sales: the first
// bill asks for its number (six digits, asked again until it is), the next counts on.
void TestPosBill::numberingSharedWithBackOffice()
{
    // The steps build on each other in one database: the first number is typed in, the second
    // comes from the counter after another save, and then a second series is started beside the
    // first.
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    ScriptedPrompt prompt;
    const PosScreenSettings s = settingsOf(t.db());
    QCOMPARE(s.kind, 2); // the seed shop is VAT-registered
    const QString head = s.head();
    // A bill number is this head followed by six digits. The last character of the head goes with
    // the kind: IVAA2 for kind 2 here, IVAA1 for kind 1 further down.
    QCOMPARE(head, QStringLiteral("IVAA2"));

    PosBill bill(t.db(), PosScreen::Detailed, s);
    bill.startBill(*PosBill::findCustomer(t.db(), QStringLiteral("0")), LoginStaffNo, LoginStaffName);
    // Until CreateBillHeader has stored the header, the bill carries only a temporary number.
    QVERIFY(bill.tempNo().startsWith(QStringLiteral("TEMP")));
    // Three answers are queued for one call. "12a" is not a number and brings the first message,
    // "1007" has four digits and brings the second, and "001007" is accepted. The leading zeros
    // count towards the six digits.
    prompt.answerText(QStringLiteral("12a")).answerText(QStringLiteral("1007")).answerText(QStringLiteral("001007"));
    QString msg;
    QCOMPARE(bill.CreateBillHeader(&msg), PosBill::HeaderStatus::Created);
    QCOMPARE(bill.billNo(), head + QStringLiteral("001007"));
    QCOMPARE(prompt.messages(), (QStringList{QStringLiteral("ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ."),
                                             QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.")}));
    // The counter must hold the number just given, because the next save of either program counts
    // on from it.
    QCOMPARE(*DocumentNumbering::readLast(t.db(), 2), head + QStringLiteral("001007"));
    QCOMPARE(scalar(t.db(), QStringLiteral("select cust_no from invoice where inv_no = 'IVAA2001007'")),
             QStringLiteral("0"));
    QCOMPARE(scalar(t.db(), QStringLiteral("select fg_ok from invoice where inv_no = 'IVAA2001007'")),
             QStringLiteral("1"));
    QCOMPARE(scalar(t.db(), QStringLiteral("select p_bill from invoice where inv_no = 'IVAA2001007'")).left(1),
             QStringLiteral("0"));

    // The back office saves a tax invoice in between, through the same series.
    {
        // Reading the last number, inserting the invoice and storing the counter belong to one
        // transaction, and commit is reached only when both writes succeeded. The block ends the
        // transaction before the till saves its next bill on the same connection.
        Transaction tx(t.db());
        const QString next = DocumentNumbering::nextAfter(head, *DocumentNumbering::readLast(t.db(), 2));
        Query ins(t.db(), QStringLiteral("insert into invoice (inv_no) values (:n)"));
        ins.bind(QStringLiteral(":n"), next);
        QVERIFY(ins.exec() && DocumentNumbering::store(t.db(), 2, next) && tx.commit());
    }
    // Clearing the prompt drops the first bill's questions, so the check below sees only those of
    // the second.
    prompt.clear();
    bill.startBill(*PosBill::findCustomer(t.db(), QStringLiteral("0")), LoginStaffNo, LoginStaffName);
    QCOMPARE(bill.CreateBillHeader(&msg), PosBill::HeaderStatus::Created);
    // The till gave 001007 and the back office took 001008, so the same bill object must now read
    // the stored counter and give 001009. Counting on from its own last number would give 001008 a
    // second time.
    QCOMPARE(bill.billNo(), head + QStringLiteral("001009"));
    QVERIFY(prompt.questions().isEmpty());

    // A kind-1 screen counts its own series from the stored counter (41 -> 42).
    QVERIFY(setSetting(t.db(), QStringLiteral("HAVE_VAT"), QStringLiteral("0")));
    // With VAT switched off the settings give kind 1. They are loaded again for the new bill
    // because s still holds kind 2.
    QVERIFY(DocumentNumbering::store(t.db(), 1, QStringLiteral("IVAA1000041")));
    PosBill cashBill(t.db(), PosScreen::Simple, settingsOf(t.db()));
    cashBill.startBill(*PosBill::findCustomer(t.db(), QStringLiteral("0")), LoginStaffNo, LoginStaffName);
    QCOMPARE(cashBill.CreateBillHeader(&msg), PosBill::HeaderStatus::Created);
    QCOMPARE(cashBill.billNo(), QStringLiteral("IVAA1000042"));

    // A number another program stored behind the counter's back fails cleanly, never overwrites.
    QVERIFY(DocumentNumbering::store(t.db(), 1, QStringLiteral("IVAA1000041")));
    // The counter is back at 41, so the next number is 42, which the previous bill already has.
    // The save has to fail as a whole: the counter stays at 41 and there is still exactly one
    // invoice with number 42.
    cashBill.startBill(*PosBill::findCustomer(t.db(), QStringLiteral("0")), LoginStaffNo, LoginStaffName);
    QCOMPARE(cashBill.CreateBillHeader(&msg), PosBill::HeaderStatus::Failed);
    QVERIFY(msg.startsWith(QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้")));
    QCOMPARE(*DocumentNumbering::readLast(t.db(), 1), QStringLiteral("IVAA1000041"));
    QCOMPARE(scalar(t.db(), QStringLiteral("select count(*) from invoice where inv_no = 'IVAA1000042'")),
             QStringLiteral("1"));
}

// Four tills and the back office's header save take numbers of one series at the same time.
void TestPosBill::concurrentTills()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    const PosScreenSettings s = settingsOf(t.db());
    // Seeding the counter lets the threads count on from 000100 without the question for a first
    // number, which no one could answer in a worker thread.
    QVERIFY(DocumentNumbering::store(t.db(), 2, s.head() + QStringLiteral("000100")));
    const auto walkIn = *PosBill::findCustomer(t.db(), QStringLiteral("0"));
    constexpr int PerThread = 8;
    // Each thread writes to its own element of these arrays, so no lock is needed. The main thread
    // reads them after it has waited for the threads.
    QStringList numbers[5];
    QString failures[5];
    QList<QThread *> threads;
    for (int i = 0; i < 5; ++i) {
        // The index is captured by value because the loop changes it while the threads are being
        // made. The rest is captured by reference and has to outlive the threads.
        threads << QThread::create([&, i]() {
            // A Qt database connection may be used only in the thread that created it, so each
            // thread opens its own. This also makes the threads compete for the series as separate
            // workstations would.
            Connection c;
            if (!c.open(t.kind(), t.connectionString())) {
                failures[i] = c.errorText();
                return;
            }
            for (int n = 0; n < PerThread; ++n) {
                if (i < 4) { // a till
                    PosBill bill(c.db(), PosScreen::Detailed, s);
                    // Each round starts a fresh bill, so a till asks the shared counter for a
                    // number eight times.
                    bill.startBill(walkIn, QStringLiteral("00000000"), QStringLiteral("till"));
                    QString msg;
                    if (bill.CreateBillHeader(&msg) == PosBill::HeaderStatus::Created)
                        numbers[i] << bill.billNo();
                    else
                        failures[i] += msg;
                } else { // the back office's header save
                    // The transaction begins before the last number is read. If the read came
                    // first, two writers could see the same last number and both try to use the
                    // next one.
                    Transaction tx(c.db());
                    const QString next = DocumentNumbering::nextAfter(
                        s.head(), DocumentNumbering::readLast(c.db(), 2).value_or(QString()));
                    Query ins(c.db(), QStringLiteral("insert into invoice (inv_no) values (:n)"));
                    ins.bind(QStringLiteral(":n"), next);
                    if (ins.exec() && DocumentNumbering::store(c.db(), 2, next) && tx.commit())
                        numbers[i] << next;
                    else
                        failures[i] += QStringLiteral("back office failed ");
                }
            }
        });
    }
    for (QThread *th : threads)
        th->start();
    for (QThread *th : threads) {
        // The wait is limited to 120 seconds per thread, so writers that block each other fail the
        // test instead of hanging it. A thread is deleted only after it has finished, since
        // destroying a running QThread aborts the program.
        QVERIFY(th->wait(120000));
        delete th;
    }
    QStringList all;
    for (int i = 0; i < 5; ++i) {
        // The workers only collect their error texts, and the checks are made here in the test's
        // own thread. The text is printed when a save failed.
        QVERIFY2(failures[i].isEmpty(), qPrintable(failures[i]));
        all += numbers[i];
    }
    QCOMPARE(all.size(), 5 * PerThread);
    // Putting the numbers into a set removes duplicates, so an equal size proves that no number
    // was given twice.
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 5 * PerThread);
    // Five threads with eight numbers each make 40, so the counter must end at 100 + 40, written
    // as 000140. A higher end would mean that a number was skipped.
    QCOMPARE(*DocumentNumbering::readLast(t.db(), 2),
             s.head() + QStringLiteral("%1").arg(100 + 5 * PerThread, 6, 10, QChar(u'0')));
}

// The columns up to discount are the input of a scan, the last four are the expected values of the
// stored line. typePrice "0" chooses the price by quantity and "1" by the customer's grade.
void TestPosBill::linePricing_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<QString>("typePrice");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("unitPrice");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("total");
    // The first row sells 10 pieces, which is exactly SCALE2. Reaching a threshold is enough, so
    // the price is 9 and the line comes to 90.
    for (const QString &b : TestDb::backends()) {
        // thresholds 1, 10, 20, 30, 40; prices 10, 9, 8, 7, 6
        QTest::newRow(qPrintable(b + ": exactly SCALE2 takes level 2")) << b << "0"
                                                                        << "0"
                                                                        << "0"
                                                                        << "A"
                                                                        << "10"
                                                                        << "0"
                                                                        << "9"
                                                                        << "90"
                                                                        << "0"
                                                                        << "90";
        // 9.9999 does not reach the threshold of 10, so the base price applies. The line keeps
        // 9.9999 x 10 = 99.999 and is not rounded to two decimals.
        QTest::newRow(qPrintable(b + ": just below SCALE2 takes the base price")) << b << "0"
                                                                                  << "0"
                                                                                  << "0"
                                                                                  << "A"
                                                                                  << "9.9999"
                                                                                  << "0"
                                                                                  << "10"
                                                                                  << "99.999"
                                                                                  << "0"
                                                                                  << "99.999";
        // Half a piece is below even the first threshold of 1. It still gets a price, the base
        // price: 0.5 x 10 = 5.
        QTest::newRow(qPrintable(b + ": below SCALE1 takes the base price")) << b << "0"
                                                                             << "0"
                                                                             << "0"
                                                                             << "A"
                                                                             << "0.5"
                                                                             << "0"
                                                                             << "10"
                                                                             << "5"
                                                                             << "0"
                                                                             << "5";
        // With price type "1" the grade decides: E stands for the fifth price, 6, and 100 x 6 =
        // 600.
        QTest::newRow(qPrintable(b + ": grade E takes level 5 whatever the quantity")) << b << "0"
                                                                                       << "0"
                                                                                       << "1"
                                                                                       << "E"
                                                                                       << "100"
                                                                                       << "0"
                                                                                       << "6"
                                                                                       << "600"
                                                                                       << "0"
                                                                                       << "600";
        // A customer without a grade falls back to the base price under price type "1": 2 x 10 =
        // 20.
        QTest::newRow(qPrintable(b + ": no grade takes the base price")) << b << "0"
                                                                         << "0"
                                                                         << "1"
                                                                         << ""
                                                                         << "2"
                                                                         << "0"
                                                                         << "10"
                                                                         << "20"
                                                                         << "0"
                                                                         << "20";
        QTest::newRow(qPrintable(b + ": unknown price type takes the base price")) << b << "0"
                                                                                   << "0"
                                                                                   << "9"
                                                                                   << "C"
                                                                                   << "50"
                                                                                   << "0"
                                                                                   << "10"
                                                                                   << "500"
                                                                                   << "0"
                                                                                   << "500";
        // The discount is a percentage of the line: 3 x 10 = 30, less 5% is 28.5. Without VAT the
        // tax is 0 and the total equals the price.
        QTest::newRow(qPrintable(b + ": discount, no VAT")) << b << "0"
                                                            << "0"
                                                            << "0"
                                                            << "A"
                                                            << "3"
                                                            << "5"
                                                            << "10"
                                                            << "28.5"
                                                            << "0"
                                                            << "28.5";
        // VAT at 7% is added on top of the discounted price: 28.5 x 0.07 = 1.995, which gives a
        // total of 30.495. The line keeps these decimals; rounding to two places is left to the
        // bill totals.
        QTest::newRow(qPrintable(b + ": discount, VAT added")) << b << "1"
                                                               << "0"
                                                               << "0"
                                                               << "A"
                                                               << "3"
                                                               << "5"
                                                               << "10"
                                                               << "28.5"
                                                               << "1.995"
                                                               << "30.495";
        // Here the price already contains the VAT, so the tax is taken out of it: 28.5 x 7 / 107 =
        // 1.86449, stored to four decimals as 1.8645. The total stays 28.5.
        QTest::newRow(qPrintable(b + ": discount, VAT included")) << b << "1"
                                                                  << "1"
                                                                  << "0"
                                                                  << "A"
                                                                  << "3"
                                                                  << "5"
                                                                  << "10"
                                                                  << "28.5"
                                                                  << "1.8645"
                                                                  << "28.5";
    }
}

// One scanned product becomes one line priced by the levels, with its discount and VAT.
void TestPosBill::linePricing()
{
    QFETCH(QString, backend);
    QFETCH(QString, haveVat);
    QFETCH(QString, typeVat);
    QFETCH(QString, typePrice);
    QFETCH(QString, grade);
    QFETCH(QString, qty);
    QFETCH(QString, discount);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    // The settings have to be written before openBill, which loads them for the new bill.
    QVERIFY(setSetting(t.db(), QStringLiteral("HAVE_VAT"), haveVat));
    QVERIFY(setSetting(t.db(), QStringLiteral("TYPE_VAT"), typeVat));
    QVERIFY(t.exec(QStringLiteral("update scale set SCALE1 = 1, SCALE2 = 10, SCALE3 = 20, SCALE4 = 30, SCALE5 = 40")));
    Product p;
    p.no = QStringLiteral("P1");
    p.typePrice = typePrice;
    // A product that keeps no stock can be sold without a receipt, so stock plays no part in these
    // rows.
    p.cutStock = QStringLiteral("0");
    QVERIFY(addProduct(t.db(), p));
    QVERIFY(addCustomer(t.db(), {.no = QStringLiteral("C1"),
                                 .name = QStringLiteral("ลูกค้า"),
                                 .card = "",
                                 .attn = "",
                                 .add1 = "",
                                 .add2 = "",
                                 .add4 = "",
                                 .fax = "",
                                 .term = "สด",
                                 .discount = QStringLiteral("0"),
                                 .grade = grade}));
    auto bill = openBill(t, PosScreen::Detailed, QStringLiteral("C1"));
    QVERIFY(bill);
    // A line at the highest level first: the next line must not inherit its price or thresholds.
    Product q = p;
    q.no = QStringLiteral("P0");
    q.typePrice = QStringLiteral("0");
    QVERIFY(addProduct(t.db(), q));
    // 45 is above the highest threshold of 40, so this line is sold at the fifth price. It differs
    // from the price expected in most rows for the next line.
    QVERIFY(bill->AddSaleLine(QStringLiteral("P0"), QStringLiteral("45"), QStringLiteral("0"), {}).stored());

    // The blanks around the code and the serial number are deliberate. The product must still be
    // found as P1, and the serial number is expected in attrib2 as "sn-1".
    const LineResult r = bill->AddSaleLine(QStringLiteral(" P1 "), qty, discount, QStringLiteral("  sn-1  "));
    QVERIFY2(r.stored(), qPrintable(r.message));
    const QString no = bill->billNo();
    QFETCH(QString, unitPrice);
    QFETCH(QString, price);
    QFETCH(QString, tax);
    QFETCH(QString, total);
    // The newest line is the one read here, so these values belong to P1 and not to the P0 line
    // stored before it.
    QCOMPARE(num(lineValue(t.db(), no, QStringLiteral("unit_price"))), num(unitPrice));
    QCOMPARE(num(lineValue(t.db(), no, QStringLiteral("price"))), num(price));
    QCOMPARE(num(lineValue(t.db(), no, QStringLiteral("tax"))), num(tax));
    QCOMPARE(num(lineValue(t.db(), no, QStringLiteral("total"))), num(total));
    QCOMPARE(num(lineValue(t.db(), no, QStringLiteral("discount"))), num(discount));
    QCOMPARE(lineValue(t.db(), no, QStringLiteral("attrib2")), QStringLiteral("sn-1"));
    QCOMPARE(num(lineValue(t.db(), no, QStringLiteral("stk_post"))), Money::fromInt(1));
    // The line keeps the TYPE_VAT setting it was sold under, also in the rows where VAT is
    // switched off.
    QCOMPARE(lineValue(t.db(), no, QStringLiteral("v_status")), typeVat);
    QCOMPARE(bill->lineCount(), 2);
    // The header carries the bill's totals after every line.
    QCOMPARE(num(scalar(t.db(), QStringLiteral("select sum_total from invoice where inv_no = '%1'").arg(no))),
             bill->totals().grand);
    // The shared GrandTotal has to follow the bill after each line, as other code can read it
    // without having the bill.
    QCOMPARE(GrandTotal, bill->totals().grand);
}

// Each row sells 10 pieces twice and names the one column that the change in between should
// affect. Either change or receiptAt is filled; an empty text means that this step is left out.
void TestPosBill::changesBetweenScans_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("cutStock");
    QTest::addColumn<QString>("change");    // run between the two scans
    QTest::addColumn<QString>("receiptAt"); // the unit price of a receipt stored between them
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // In the first row 10 pieces reach SCALE2 = 10 and cost 9. Once SCALE2 is 20 the same quantity
    // reaches only the first level and costs 10.
    for (const QString &b : TestDb::backends()) {
        // thresholds 1, 10, 20, 30, 40; prices 10, 9, 8, 7, 6; both scans of 10
        QTest::newRow(qPrintable(b + ": a threshold raised")) << b << "1"
                                                              << "update scale set SCALE2 = 20"
                                                              << ""
                                                              << "unit_price"
                                                              << "9"
                                                              << "10";
        // Lowering SCALE3 to 10 makes two thresholds equal. The higher level wins, so the second
        // scan costs 8 and not 9.
        QTest::newRow(qPrintable(b + ": a threshold lowered")) << b << "1"
                                                               << "update scale set SCALE3 = 10"
                                                               << ""
                                                               << "unit_price"
                                                               << "9"
                                                               << "8";
        // The thresholds stay and only the price of level 2 changes, so the second scan takes 8.5
        // from the product as it is now stored.
        QTest::newRow(qPrintable(b + ": a level's price")) << b << "1"
                                                           << "update product set PRO_SP2 = 8.5 where pro_no = 'T1'"
                                                           << ""
                                                           << "unit_price"
                                                           << "9"
                                                           << "8.5";
        // This product keeps no stock and has no receipt, so its cost is the buying price: 6.25
        // for the first line and 7 for the second.
        QTest::newRow(qPrintable(b + ": the buying price")) << b << "0"
                                                            << "update product set PRO_BPRICE = 7 where pro_no = 'T1'"
                                                            << ""
                                                            << "s_price"
                                                            << "6.25"
                                                            << "7";
        // The cost starts as the price of the single receipt, 3. The second receipt at 5 makes the
        // average (3 + 5) / 2 = 4.
        QTest::newRow(qPrintable(b + ": a receipt")) << b << "1"
                                                     << ""
                                                     << "5"
                                                     << "s_price"
                                                     << "3"
                                                     << "4";
    }
}

// What the back office changes between two scans of one bill applies to the second line: the
// price thresholds, the product's prices and buying price, and the receipts its cost comes from.
void TestPosBill::changesBetweenScans()
{
    QFETCH(QString, backend);
    QFETCH(QString, cutStock);
    QFETCH(QString, change);
    QFETCH(QString, receiptAt);
    QFETCH(QString, column);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    // The stock test is on, so the scan also goes through the balance check while the data
    // changes.
    QVERIFY(setSetting(t.db(), QStringLiteral("POS_CHK_STK"), QStringLiteral("1")));
    QVERIFY(t.exec(QStringLiteral("update scale set SCALE1 = 1, SCALE2 = 10, SCALE3 = 20, SCALE4 = 30, SCALE5 = 40")));
    Product p;
    p.no = QStringLiteral("T1");
    p.cutStock = cutStock;
    p.buyPrice = QStringLiteral("6.25");
    // An opening quantity of 100 covers both scans of 10, so no row is refused for lack of stock.
    p.total = QStringLiteral("100");
    QVERIFY(addProduct(t.db(), p));
    // The row about the buying price must have no receipt at all, because a receipt with a price
    // above 0 would supply the cost in its place.
    if (cutStock == QLatin1String("1"))
        QVERIFY(receiptWithLines(t.db(), {receivedAt(p.no, QStringLiteral("1"), QStringLiteral("3"))}));
    auto bill = openBill(t);
    QVERIFY(bill);

    QVERIFY(bill->AddSaleLine(p.no, QStringLiteral("10"), {}, {}).stored());
    QFETCH(QString, first);
    // The first value has to be checked before the second scan, since lineValue reads the newest
    // line only.
    QCOMPARE(num(lineValue(t.db(), bill->billNo(), column)), num(first));
    if (!change.isEmpty())
        QVERIFY(t.exec(change));
    if (!receiptAt.isEmpty())
        QVERIFY(receiptWithLines(t.db(), {receivedAt(p.no, QStringLiteral("1"), receiptAt)}));
    // The same bill object makes the second scan. A price, threshold or cost it had kept from the
    // first one would show up here as the old value.
    const LineResult r = bill->AddSaleLine(p.no, QStringLiteral("10"), {}, {});
    QVERIFY2(r.stored(), qPrintable(r.message));
    QFETCH(QString, second);
    QCOMPARE(num(lineValue(t.db(), bill->billNo(), column)), num(second));
    QCOMPARE(bill->lineCount(), 2);
    // The header total is compared too, so that it includes the second line at its new price.
    QCOMPARE(
        num(scalar(t.db(), QStringLiteral("select sum_total from invoice where inv_no = '%1'").arg(bill->billNo()))),
        bill->totals().grand);
}

// POS_CHK_STK "1": a stock-kept product is sold up to its balance (opening quantity + goods
// received - sold), never beyond; the simple screen counts lines whatever their stock flag.
void TestPosBill::stockCheck()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    ScriptedPrompt prompt;
    QVERIFY(setSetting(t.db(), QStringLiteral("POS_CHK_STK"), QStringLiteral("1")));
    Product p;
    p.no = QStringLiteral("S1");
    p.total = QStringLiteral("2");
    QVERIFY(addProduct(t.db(), p));
    // The balance starts at 2 from the opening quantity and rises to 7 with these 5. The second
    // receipt is stored with stk_post 0 and the detailed screen leaves it out.
    QVERIFY(receiptWithLines(t.db(), {receivedAt(QStringLiteral("S1"), QStringLiteral("5"), QStringLiteral("4"))}));
    QVERIFY(receiptWithLines(t.db(), {receivedAt(QStringLiteral("S1"), QStringLiteral("3"), QStringLiteral("4"), {},
                                                 QStringLiteral("0"))})); // not posted
    Product free = p;
    // The copy differs only in its code and its stock flag, so the flag alone explains why it can
    // be sold beyond its quantity.
    free.no = QStringLiteral("S0");
    free.cutStock = QStringLiteral("0");
    QVERIFY(addProduct(t.db(), free));

    auto bill = openBill(t);
    QVERIFY(bill);
    QVERIFY(bill->AddSaleLine(QStringLiteral("S1"), QStringLiteral("3"), {}, {}).stored());
    QVERIFY(bill->AddSaleLine(QStringLiteral("S1"), QStringLiteral("4"), {}, {}).stored()); // exactly the 4 left
    // 2 + 5 - 3 - 4 leaves 0, so one more piece is refused. The result carries the quantity that
    // is left, which the message shows to the cashier.
    const LineResult refused = bill->AddSaleLine(QStringLiteral("S1"), QStringLiteral("1"), {}, {});
    QCOMPARE(refused.status, LineResult::NotEnoughStock);
    QCOMPARE(refused.available, Money());
    QCOMPARE(refused.message, QStringLiteral(" สินค้า มีจำนวน 0 หน่วย  ไม่พอจำหน่าย "));
    QCOMPARE(bill->lineCount(), 2);
    // The count in the database has to agree with the bill's own count: a refused scan leaves no
    // row behind.
    QCOMPARE(lineCount(t.db(), bill->billNo()), 2);
    QVERIFY(bill->AddSaleLine(QStringLiteral("S0"), QStringLiteral("99"), {}, {}).stored()); // not stock-kept

    // The language is switched while the test runs, so the next refusal is expected in English.
    UiLanguage = QStringLiteral("1");
    auto quick = openBill(t, PosScreen::Simple);
    QVERIFY(quick);
    // The simple screen also counts the unposted receipt: 2 + 8 - 7 = 3.
    const LineResult q = quick->AddSaleLine(QStringLiteral("S1"), QStringLiteral("4"), {}, {});
    QCOMPARE(q.status, LineResult::NotEnoughStock);
    QCOMPARE(q.message, QStringLiteral(" Product total remain 3 Units ...   Not enough for sale "));
    // Selling exactly the 3 that remain is allowed; the refusal starts above the balance.
    QVERIFY(quick->AddSaleLine(QStringLiteral("S1"), QStringLiteral("3"), {}, {}).stored());

    // The balance is now used up. With the setting at "0" a newly opened bill sells 50 more, so
    // the check depends on the setting alone.
    QVERIFY(setSetting(t.db(), QStringLiteral("POS_CHK_STK"), QStringLiteral("0")));
    auto unchecked = openBill(t);
    QVERIFY(unchecked->AddSaleLine(QStringLiteral("S1"), QStringLiteral("50"), {}, {}).stored());
}

// A scanned code that is not a product is refused; nothing is stored and the bill is unchanged.
void TestPosBill::unknownCodeAndBadNumbers()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    Product p;
    p.no = QStringLiteral("8850000000017");
    p.cutStock = QStringLiteral("0");
    QVERIFY(addProduct(t.db(), p));
    auto bill = openBill(t);
    QVERIFY(bill->AddSaleLine(p.no, QStringLiteral("2"), {}, {}).stored());
    const Money before = bill->totals().grand;
    // The whole text has to be looked up as one code. Pasted into the statement, its quotes would
    // turn it into a condition that matches the stored product.
    const QString injected = QStringLiteral("8850000000017' or '1'='1");
    // An empty code counts as an unknown product too and gives the same answer.
    for (const QString &code : {QStringLiteral("8850000000024"), injected, QString()}) {
        const LineResult r = bill->AddSaleLine(code, QStringLiteral("1"), {}, {});
        QCOMPARE(r.status, LineResult::NotFound);
        QCOMPARE(r.message, QStringLiteral("ไม่พบรหัสนี้... "));
    }
    // "2x" is refused as a whole and is not read as 2. The same holds for a discount that is not a
    // number.
    const LineResult bad = bill->AddSaleLine(p.no, QStringLiteral("2x"), {}, {});
    QCOMPARE(bad.status, LineResult::BadNumber);
    QCOMPARE(bad.message, QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
    QCOMPARE(bill->AddSaleLine(p.no, QStringLiteral("1"), QStringLiteral("five"), {}).status, LineResult::BadNumber);
    // Five scans were refused by now: three codes, one quantity and one discount. The bill still
    // has its first line and its old total.
    QCOMPARE(lineCount(t.db(), bill->billNo()), 1);
    QCOMPARE(bill->totals().grand, before);
    UiLanguage = QStringLiteral("1");
    QCOMPARE(bill->AddSaleLine(QStringLiteral("nope"), QStringLiteral("1"), {}, {}).message,
             QStringLiteral("Not found... "));
    // A line needs a stored header.
    PosBill none(t.db(), PosScreen::Detailed, settingsOf(t.db()));
    // This bill was neither started nor given a header, so the scan is refused even though the
    // product exists.
    QCOMPARE(none.AddSaleLine(p.no, QStringLiteral("1"), {}, {}).status, LineResult::NoBill);
}

// Two rows for each database: a bill that had no line yet, with the Thai message, and a bill with
// two lines, with the English one. The deletion must be noticed in both, so the check cannot
// depend on earlier lines.
void TestPosBill::lineOnDeletedBill_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("linesBefore");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    const QString thai = QStringLiteral("ไม่พบบิลนี้แล้ว (ถูกลบไปแล้ว) ... รายการนี้ไม่ได้บันทึก เริ่มบิลใหม่");
    const QString english =
        QStringLiteral("This bill no longer exists (it was deleted) ... the line was not saved. Start a new bill");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": empty bill")) << b << 0 << "0" << thai;
        QTest::newRow(qPrintable(b + ": bill with lines, English")) << b << 2 << "1" << english;
    }
}

// The back office deletes the counter's bill while it is open: the next scan stores nothing (no
// line without a header, no sale in the stock) and the bill is gone from the till too.
void TestPosBill::lineOnDeletedBill()
{
    QFETCH(QString, backend);
    QFETCH(int, linesBefore);
    QFETCH(QString, language);
    QFETCH(QString, message);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    QVERIFY(setSetting(t.db(), QStringLiteral("POS_CHK_STK"), QStringLiteral("1")));
    Product p;
    p.no = QStringLiteral("G1");
    // With an opening quantity of 5, neither the sales before the deletion nor the late scan can
    // be refused for lack of stock.
    p.total = QStringLiteral("5");
    QVERIFY(addProduct(t.db(), p));
    auto bill = openBill(t);
    QVERIFY(bill);
    for (int i = 0; i < linesBefore; ++i)
        QVERIFY(bill->AddSaleLine(p.no, QStringLiteral("1"), {}, {}).stored());
    const QString no = bill->billNo();
    // Both tables are emptied by plain statements, so the bill object still believes that its
    // header exists.
    QVERIFY(t.exec(QStringLiteral("delete from invoice1 where inv_no = '%1'").arg(no)));
    QVERIFY(t.exec(QStringLiteral("delete from invoice where inv_no = '%1'").arg(no)));

    UiLanguage = language;
    const LineResult r = bill->AddSaleLine(p.no, QStringLiteral("1"), {}, {});
    // The first scan after the deletion answers BillGone and clears the header and customer from
    // the object. That is why the scan at the end of the test answers NoBill instead.
    QCOMPARE(r.status, LineResult::BillGone);
    QCOMPARE(r.message, message);
    QVERIFY(!bill->hasHeader() && !bill->hasCustomer());
    QCOMPARE(bill->lineCount(), 0);
    // This is the only bill in the test, so the whole tables can be counted. A line stored under
    // any other number would be found as well.
    QCOMPARE(scalar(t.db(), QStringLiteral("select count(*) from invoice1")), QStringLiteral("0"));
    QCOMPARE(scalar(t.db(), QStringLiteral("select count(*) from invoice")), QStringLiteral("0"));
    // The balance is back at the opening 5: the deleted lines no longer count and the late scan
    // sold nothing. A failed read turns into 0 and fails the comparison.
    QCOMPARE(StockBalance::remainingWithOpening(t.db(), p.no, QString()).value_or(Money()), Money::fromInt(5));
    // Further scans need a new bill.
    QCOMPARE(bill->AddSaleLine(p.no, QStringLiteral("1"), {}, {}).status, LineResult::NoBill);
}

// The cost of a line: the lot's receipt price, the average of the receipts without lot, the
// buying price when a product that is not stock-kept has no receipt.
void TestPosBill::lineCost()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    // L1 has a lot, so its cost comes from the receipt of LOT-A: 8 less 10% is 7.2. The receipt of
    // LOT-B at 9 must not be mixed in.
    Product lot;
    lot.no = QStringLiteral("L1");
    lot.lot = QStringLiteral("LOT-A");
    lot.cutStock = QStringLiteral("0");
    QVERIFY(addProduct(t.db(), lot));
    QVERIFY(receiptWithLines(t.db(), {receivedAt(QStringLiteral("L1"), QStringLiteral("5"), QStringLiteral("8"),
                                                 QStringLiteral("LOT-A"), QStringLiteral("2"), QStringLiteral("10"))}));
    QVERIFY(receiptWithLines(
        t.db(), {receivedAt(QStringLiteral("L1"), QStringLiteral("5"), QStringLiteral("9"), QStringLiteral("LOT-B"))}));
    // A1 has no lot, so its cost is the average of the receipts without one: (3 + 4) / 2 = 3.5.
    // The receipt for lot X at 100 would raise it noticeably if it were counted.
    Product avg;
    avg.no = QStringLiteral("A1");
    QVERIFY(addProduct(t.db(), avg));
    QVERIFY(receiptWithLines(t.db(), {receivedAt(QStringLiteral("A1"), QStringLiteral("1"), QStringLiteral("3"))}));
    QVERIFY(receiptWithLines(t.db(), {receivedAt(QStringLiteral("A1"), QStringLiteral("1"), QStringLiteral("4"))}));
    QVERIFY(receiptWithLines(t.db(), {receivedAt(QStringLiteral("A1"), QStringLiteral("1"), QStringLiteral("100"),
                                                 QStringLiteral("X"))})); // another lot
    // B1 has no receipt and keeps no stock, so its buying price of 6.25 is its cost.
    Product bought;
    bought.no = QStringLiteral("B1");
    bought.cutStock = QStringLiteral("0");
    bought.buyPrice = QStringLiteral("6.25");
    QVERIFY(addProduct(t.db(), bought));
    // K1 has the same buying price but keeps stock. Without a receipt its cost is 0 and the buying
    // price is not used.
    Product kept = bought;
    kept.no = QStringLiteral("K1");
    kept.cutStock = QStringLiteral("1");
    QVERIFY(addProduct(t.db(), kept));

    auto bill = openBill(t);
    const struct {
        const char *code;
        const char *cost;
    } cases[] = {{"L1", "7.2"}, {"A1", "3.5"}, {"B1", "6.25"}, {"K1", "0"}, {"B1", "6.25"}};
    // B1 comes a second time after K1, so a cost of 0 left over from the line before would be
    // noticed. The lot is checked in the same way: only the L1 line may carry one.
    for (const auto &c : cases) {
        QVERIFY(bill->AddSaleLine(QLatin1String(c.code), QStringLiteral("1"), {}, {}).stored());
        QCOMPARE(num(lineValue(t.db(), bill->billNo(), QStringLiteral("s_price"))), num(QLatin1String(c.cost)));
        QCOMPARE(lineValue(t.db(), bill->billNo(), QStringLiteral("attrib")),
                 QLatin1String(c.code) == QLatin1String("L1") ? QStringLiteral("LOT-A") : QString());
    }
}

// Each receipt is written as price, discount and lot joined by asterisks. An empty cost means that
// the test asks LotUnitCost for the expected value.
void TestPosBill::lineCostRounding_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("posChkStk");
    QTest::addColumn<QString>("cutStock");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QStringList>("receipts"); // unit*discount*lot, "null" for NULL
    QTest::addColumn<QString>("cost");         // empty: as PosBill::LotUnitCost reads the receipts
    QStringList many;
    // The generator has a fixed seed, so a failing row can be run again with the same 40 receipts.
    std::mt19937 rng(7);
    const QStringList pct = {"0", "0", "2.5", "33.3333", "50", "null"};
    for (int i = 0; i < 40; ++i)
        many << QStringLiteral("%1*%2*").arg(Money::fromRaw(qint64(rng() % 2000000)).toString(4),
                                             pct[rng() % pct.size()]);
    // Each case runs with the stock test on and off and expects the same cost. (1 + 2 + 2) / 3
    // gives 1.6667, half of 0.0001 rounds up to 0.0001, and 0.0101 less 50% is 0.00505, which
    // becomes 0.0051. In the NULL row a missing price counts as 0 and a missing discount as none,
    // and each receipt still counts in the average: (0 + 3 + 0) / 3 = 1.
    for (const QString &b : TestDb::backends())
        for (const QString chk : {"1", "0"}) {
            // newRow returns a reference, which a lambda with a deduced return type would turn
            // into a copy. The address is returned instead, so that the values written through
            // *row go into the real test row.
            auto row = [&](const char *name) {
                return &QTest::newRow(qPrintable(b + ", POS_CHK_STK " + chk + ": " + name));
            };
            *row("average to 4 decimals") << b << chk << "1"
                                          << "" << QStringList{"1*0*", "2*0*", "2*0*"} << "1.6667";
            *row("half of the last decimal") << b << chk << "1"
                                             << "" << QStringList{"0.0001*0*", "0*0*"} << "0.0001";
            *row("discount at a half") << b << chk << "1"
                                       << "" << QStringList{"0.0101*50*"} << "0.0051";
            *row("NULLs") << b << chk << "1"
                          << "" << QStringList{"null*0*", "3*null*", "null*null*"} << "1";
            *row("no receipt, stock-kept") << b << chk << "1"
                                           << "" << QStringList{} << "0";
            *row("no receipt, buying price") << b << chk << "0"
                                             << "" << QStringList{} << "6.25";
            *row("below 0, stock-kept") << b << chk << "1"
                                        << "" << QStringList{"-5*0*"} << "-5";
            *row("below 0, buying price") << b << chk << "0"
                                          << "" << QStringList{"-5*0*"} << "6.25";
            *row("the lot's first receipt")
                << b << chk << "1"
                << "LOT-A" << QStringList{"9*0*LOT-B", "8*10*LOT-A", "7*0*LOT-A", "100*0*"} << "7.2";
            *row("no receipt of the lot") << b << chk << "0"
                                          << "LOT-A" << QStringList{"5*0*LOT-B", "4*0*"} << "6.25";
            *row("40 receipts") << b << chk << "1"
                                << "" << many << "";
        }
}

// The cost a line keeps: the average of the receipts without a lot, each less its discount, to
// four decimals (a lot: its first receipt); the buying price where that is not above 0 and the
// product keeps no stock. With or without the stock test.
void TestPosBill::lineCostRounding()
{
    QFETCH(QString, backend);
    QFETCH(QString, posChkStk);
    QFETCH(QString, cutStock);
    QFETCH(QString, lot);
    QFETCH(QStringList, receipts);
    QFETCH(QString, cost);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    // The setting varies from row to row because the cost must not depend on whether the stock was
    // looked up for the sale.
    QVERIFY(setSetting(t.db(), QStringLiteral("POS_CHK_STK"), posChkStk));
    Product p;
    p.no = QStringLiteral("C1");
    p.cutStock = cutStock;
    p.lot = lot;
    p.buyPrice = QStringLiteral("6.25");
    // The opening quantity of 1000 lets the scan pass the stock test in the rows without any
    // receipt.
    p.total = QStringLiteral("1000");
    QVERIFY(addProduct(t.db(), p));
    // The values are pasted without quotes, so the word null in a row becomes a real NULL in the
    // table.
    for (const QString &rc : std::as_const(receipts)) {
        // split keeps empty parts, so "1*0*" still gives three values, the last being an empty
        // lot. The parts are then passed as lot, price and discount to match the column order.
        const QStringList v = rc.split(u'*');
        QVERIFY(t.exec(QStringLiteral("insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, discount, "
                                      "stk_post) values ('R', 'C1', '%1', 1, %2, %3, 2)")
                           .arg(v[2], v[0], v[1])));
    }
    // For the 40 receipts no cost is written down, so the line is compared with LotUnitCost. This
    // row therefore shows that both ways agree, while the rows with fixed numbers show that the
    // rule itself holds.
    if (cost.isEmpty()) {
        bool ok = false;
        cost = PosBill::LotUnitCost(t.db(), p.no, lot, &ok).toString(4);
        QVERIFY(ok);
    }
    auto bill = openBill(t);
    QVERIFY(bill);
    // Two pieces are sold, yet s_price is compared with the cost of one: the column holds a unit
    // cost and not the cost of the line.
    const LineResult r = bill->AddSaleLine(p.no, QStringLiteral("2"), {}, {});
    QVERIFY2(r.stored(), qPrintable(r.message));
    QCOMPARE(num(lineValue(t.db(), bill->billNo(), QStringLiteral("s_price"))), num(cost));
}

// Each line is written as quantity, unit price, discount and tax rate. In these rows kind 1 counts
// no VAT and kind 2 does; typeVat "0" adds it and "1" takes it out of the price.
void TestPosBill::totals_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<QStringList>("lines"); // qty*unit*discount*rate
    QTest::addColumn<QString>("billDiscount");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("grand");
    for (const QString &b : TestDb::backends()) {
        // 3 x 33.333 is 99.999, which the bill rounds to 100.00. The rate of 7 on the line has no
        // effect because the bill is of kind 1.
        QTest::newRow(qPrintable(b + ": 3 x 33.333 rounds to 100.00"))
            << b << 1 << "0" << QStringList{"3*33.333*0*7"} << "0"
            << "100"
            << "0"
            << "100"
            << "100";
        // The VAT of 7 is added to the amount of 100, so the customer pays 107 while total and net
        // stay at 100.
        QTest::newRow(qPrintable(b + ": VAT added")) << b << 2 << "0" << QStringList{"1*100*0*7"} << "0"
                                                     << "100"
                                                     << "7"
                                                     << "100"
                                                     << "107";
        // The price of 107 contains the VAT: 107 x 7 / 107 = 7. Both total and net show the 100
        // without it, and grand gives the 107 again.
        QTest::newRow(qPrintable(b + ": VAT included")) << b << 2 << "1" << QStringList{"1*107*0*7"} << "0"
                                                        << "100"
                                                        << "7"
                                                        << "100"
                                                        << "107";
        // The discount of the whole bill is an amount and not a percentage: 200 + 50 = 250, less
        // 50 leaves 200. total still shows the sum before it.
        QTest::newRow(qPrintable(b + ": cash discount in baht"))
            << b << 1 << "0" << QStringList{"1*200*0*0", "1*50*0*0"} << "50"
            << "250"
            << "0"
            << "200"
            << "200";
        // The amounts are 28.50, 0.99 and 25.00, together 54.49. VAT is rounded line by line:
        // 1.995 becomes 2.00 and 0.0693 becomes 0.07, which makes 2.07. Taxing the sum of 29.49 at
        // once would give 2.06.
        QTest::newRow(qPrintable(b + ": line discount, VAT per line to the satang"))
            << b << 2 << "0" << QStringList{"3*10*5*7", "1*0.99*0*7", "2*12.5*0*0"} << "0"
            << "54.49"
            << "2.07"
            << "54.49"
            << "56.56";
        // Each 10.01 splits into 9.36 and 0.65 of VAT, and three of them give 28.08 and 1.95.
        // Working from the sum of 30.03 would give 1.96 for the VAT.
        QTest::newRow(qPrintable(b + ": VAT included, rounding per line"))
            << b << 2 << "1" << QStringList{"1*10.01*0*7", "1*10.01*0*7", "1*10.01*0*7"} << "0"
            << "28.08"
            << "1.95"
            << "28.08"
            << "30.03";
        // A bill without lines must still give a result, with every amount at 0, and not count as
        // an error.
        QTest::newRow(qPrintable(b + ": no lines")) << b << 2 << "0" << QStringList{} << "0"
                                                    << "0"
                                                    << "0"
                                                    << "0"
                                                    << "0";
    }
}

// The bill totals from its stored lines: amounts to the satang, VAT added or included.
void TestPosBill::totals()
{
    QFETCH(QString, backend);
    QFETCH(int, kind);
    QFETCH(QString, typeVat);
    QFETCH(QStringList, lines);
    QFETCH(QString, billDiscount);
    TANDORO_OPEN_DB(t, backend);
    // The lines are stored without any invoice header. totalsOf gets the kind, the VAT way and the
    // discount as arguments, so this test needs no sign-in and no open bill.
    for (const QString &l : lines) {
        const QStringList v = l.split(u'*');
        Query ins(
            t.db(),
            QStringLiteral(
                "insert into invoice1 (inv_no, pro_qty, unit_price, discount, tax_rate) values ('B', :q, :u, :d, :r)"));
        ins.bind(QStringLiteral(":q"), v[0])
            .bind(QStringLiteral(":u"), v[1])
            .bind(QStringLiteral(":d"), v[2])
            .bind(QStringLiteral(":r"), v[3]);
        QVERIFY(ins.exec());
    }
    const auto totals = PosBill::totalsOf(t.db(), QStringLiteral("B"), kind, typeVat, num(billDiscount));
    // An empty result means the totals could not be worked out, so it is checked before the values
    // are used.
    QVERIFY(totals);
    QCOMPARE(totals->total, num([&] {
                 QFETCH(QString, total);
                 return total;
             }()));
    QCOMPARE(totals->tax, num([&] {
                 QFETCH(QString, tax);
                 return tax;
             }()));
    QCOMPARE(totals->net, num([&] {
                 QFETCH(QString, net);
                 return net;
             }()));
    QCOMPARE(totals->grand, num([&] {
                 QFETCH(QString, grand);
                 return grand;
             }()));
}

// The rows give the lines a bill already holds, not its expected totals. Those are worked out in
// the test by totalsOf, whose own numbers are covered by the totals rows.
void TestPosBill::scanTotalsAsFromLines_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<QString>("billDiscount");
    QTest::addColumn<QStringList>("lines"); // qty*unit*discount*rate stored before the scan, "null" for NULL
    // Halves at every rounding step: the amount (0.125), the discount (1.01 less 0.5%), VAT added
    // (0.5 and 1.5 at 7%), the net without included VAT (0.0055 at 10%), and each negated.
    const QStringList halves = {"1*0.125*0*7", "-1*0.125*0*7", "1*1.01*0.5*7", "-1*1.01*0.5*7",    "1*0.5*0*7",
                                "1*1.5*0*7",   "-1*1.5*0*7",   "1*0.01*45*10", "-1*0.01*45*10",    "3*33.333*0*7",
                                "1*10.01*0*7", "2*12.5*0*0",   "1*100*100*7",  "0.0001*0.0001*0*7"};
    // Each of the four columns is NULL once by itself, and in the last entry all of them are.
    const QStringList nulls = {"null*10*0*7", "2*null*0*7", "2*10*null*7", "2*10*5*null", "null*null*null*null"};
    // Many lines of mixed quantities, four-decimal prices, discounts and rates.
    QStringList many;
    // The seed is fixed here as well, so the 80 lines can be produced again. The lists mix in a
    // negative quantity, a discount of 100% and a missing rate.
    std::mt19937 rng(36);
    const QStringList qty = {"1", "2", "0.25", "3.3333", "-1", "12", "0.0005", "1000"};
    const QStringList pct = {"0", "0", "2.5", "33.3333", "45", "100", "0.0001"};
    const QStringList rate = {"7", "7", "0", "10", "0.5", "null"};
    for (int i = 0; i < 80; ++i)
        many << QStringLiteral("%1*%2*%3*%4")
                    .arg(qty[rng() % qty.size()], Money::fromRaw(qint64(rng() % 5000000)).toString(4),
                         pct[rng() % pct.size()], rate[rng() % rate.size()]);
    for (const QString &b : TestDb::backends())
        for (const auto &[vat, type] : {std::pair{"1", "0"}, {"1", "1"}, {"1", "2"}, {"0", "0"}, {"0", "1"}}) {
            // The VAT settings go into the row name, so a failure shows at once which way of
            // counting was in use.
            const QString kind = QStringLiteral("HAVE_VAT %1, TYPE_VAT %2").arg(vat, type);
            // Only the bills without VAT get a discount of 12.35. vat is a plain char pointer and
            // is wrapped because == would otherwise compare addresses and not text.
            const QString discount = QLatin1String(vat) == QLatin1String("0") ? QStringLiteral("12.35") : "0";
            // With no earlier lines the scan itself has to produce the first totals of the bill.
            QTest::newRow(qPrintable(b + ": " + kind + ", first line")) << b << vat << type << "0" << QStringList{};
            QTest::newRow(qPrintable(b + ": " + kind + ", halves")) << b << vat << type << discount << halves;
            QTest::newRow(qPrintable(b + ": " + kind + ", NULLs")) << b << vat << type << "0" << nulls;
            QTest::newRow(qPrintable(b + ": " + kind + ", 80 lines")) << b << vat << type << discount << many;
        }
}

// A scan writes the header's totals as the bill's stored lines give them, whatever they hold
// (rounding halves, NULLs, many lines) and whichever way the bill counts VAT.
void TestPosBill::scanTotalsAsFromLines()
{
    QFETCH(QString, backend);
    QFETCH(QString, haveVat);
    QFETCH(QString, typeVat);
    QFETCH(QString, billDiscount);
    QFETCH(QStringList, lines);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    // Both settings are stored before openBill, since the bill takes its kind from the settings
    // loaded there.
    QVERIFY(setSetting(t.db(), QStringLiteral("HAVE_VAT"), haveVat));
    QVERIFY(setSetting(t.db(), QStringLiteral("TYPE_VAT"), typeVat));
    Product p;
    p.no = QStringLiteral("T1");
    // A Thai name with Thai digits, compared again after the scan, shows that the text passes
    // through the statement unchanged.
    p.name = QStringLiteral("น้ำปลาแท้ ตราหอยนางรม ๗๐๐ มล.");
    p.cutStock = QStringLiteral("0");
    QVERIFY(addProduct(t.db(), p));
    auto bill = openBill(t);
    QVERIFY(bill);
    QString msg;
    // The discount is set before any line exists, so the scan has to take it into account when it
    // writes the totals.
    QVERIFY2(bill->setBillDiscount(num(billDiscount), &msg), qPrintable(msg));
    // These lines go straight into the table and the bill object is not told. Totals kept only in
    // memory would miss them, so the scan has to count what is stored.
    for (const QString &l : std::as_const(lines)) {
        const QStringList v = l.split(u'*');
        QVERIFY(t.exec(QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, unit_price, discount, "
                                      "tax_rate) values ('%1', 'X', 'สินค้าเดิม', %2, %3, %4, %5)")
                           .arg(bill->billNo(), v[0], v[1], v[2], v[3])));
    }
    // The quantity and the discount of the scanned line bring fractions of their own, so its
    // rounding is tested along with that of the stored lines.
    const LineResult r = bill->AddSaleLine(p.no, QStringLiteral("3.3333"), QStringLiteral("12.5"), {});
    QVERIFY2(r.stored(), qPrintable(r.message));
    QCOMPARE(lineValue(t.db(), bill->billNo(), QStringLiteral("pro_name")), p.name);

    // The expected totals are read after the scan, so they include the new line. The line count is
    // checked first to make sure that both sides speak of the same lines.
    const auto expected = PosBill::totalsOf(t.db(), bill->billNo(), bill->kind(), typeVat, num(billDiscount), &msg);
    QVERIFY2(expected, qPrintable(msg));
    QCOMPARE(expected->lines, lines.size() + 1);
    const BillTotals &got = bill->totals();
    QCOMPARE(got.lines, expected->lines);
    QCOMPARE(got.total, expected->total);
    QCOMPARE(got.discount, expected->discount);
    QCOMPARE(got.tax, expected->tax);
    QCOMPARE(got.net, expected->net);
    QCOMPARE(got.grand, expected->grand);
    // The amounts were compared in memory above; now the header row itself is read, since that is
    // what other programs see. It has no separate check for net, which is compared only in the
    // bill object.
    Query h(t.db(), QStringLiteral("select total, discount, tax, sum_total from invoice where inv_no = :b"));
    h.bind(QStringLiteral(":b"), bill->billNo());
    QVERIFY(h.exec() && h.next());
    QCOMPARE(Money::fromVariant(h.value(0)), expected->total);
    QCOMPARE(Money::fromVariant(h.value(1)), expected->discount);
    QCOMPARE(Money::fromVariant(h.value(2)), expected->tax);
    QCOMPARE(Money::fromVariant(h.value(3)), expected->grand);
}

// Any statement of a save may fail: the bill then holds exactly what it held before, and a
// retry stores the line once.
void TestPosBill::failedSavesLoseNothing()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    Product p;
    p.no = QStringLiteral("F1");
    QVERIFY(addProduct(t.db(), p));
    // One line is stored before any failure, so a save that goes wrong has both a line and a
    // header total to damage.
    auto bill = openBill(t);
    QVERIFY(bill->AddSaleLine(p.no, QStringLiteral("1"), {}, {}).stored());
    auto headerTotal = [&] {
        return num(
            scalar(t.db(), QStringLiteral("select sum_total from invoice where inv_no = '%1'").arg(bill->billNo())));
    };
    // The state is noted before the failures begin. Each failed attempt is compared with these
    // same values, so small changes from several attempts would add up and be found.
    const int before = lineCount(t.db(), bill->billNo());
    const Money headerBefore = headerTotal();
    // The result lives outside the lambda because checkLine needs the status and the message of
    // the last attempt.
    LineResult r;
    auto addLine = [&] {
        r = bill->AddSaleLine(p.no, QStringLiteral("2"), {}, {});
        return r.stored();
    };
    auto checkLine = [&](int, bool stored) {
        if (stored) {
            // After the attempt that succeeds there is exactly one line more. A line left behind
            // by an earlier failed attempt would make it two or more.
            QCOMPARE(lineCount(t.db(), bill->billNo()), before + 1);
            QCOMPARE(headerTotal(), bill->totals().grand);
            return;
        }
        // A failure must leave the line count and the header total as they were, so the insert of
        // the line and the update of the header have to succeed or be undone together.
        QCOMPARE(r.status, LineResult::Failed);
        QVERIFY(r.message.startsWith(QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้")));
        QCOMPARE(lineCount(t.db(), bill->billNo()), before);
        QCOMPARE(headerTotal(), headerBefore);
    };
    TANDORO_SWEEP_FAULTS(addLine, checkLine);

    // The header save: a failure leaves neither a header nor a moved counter.
    const QString counter = *DocumentNumbering::readLast(t.db(), 2);
    // the same bill tries again after each failure, as the cashier would
    auto b = std::make_unique<PosBill>(t.db(), PosScreen::Detailed, settingsOf(t.db()));
    // The bill is started once, outside the lambda. A failed attempt must therefore leave the
    // object with its customer and ready for another CreateBillHeader.
    b->startBill(*PosBill::findCustomer(t.db(), QStringLiteral("0")), LoginStaffNo, LoginStaffName);
    auto createHeader = [&] {
        QString msg;
        return b->CreateBillHeader(&msg) == PosBill::HeaderStatus::Created;
    };
    auto checkHeader = [&](int, bool created) {
        // Three things have to agree after each attempt: the object's own view, the stored counter
        // and the number of invoices. The first bill accounts for one invoice, so a new one makes
        // two.
        QCOMPARE(b->hasHeader(), created);
        QCOMPARE(*DocumentNumbering::readLast(t.db(), 2) != counter, created);
        QCOMPARE(scalar(t.db(), QStringLiteral("select count(*) from invoice")),
                 created ? QStringLiteral("2") : QStringLiteral("1"));
    };
    TANDORO_SWEEP_FAULTS(createHeader, checkHeader);
}

// Deleting a bill removes it whole and resets the sales and receipt counters to the highest
// number still stored; the other counters stay.
void TestPosBill::deleteBill()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    ScriptedPrompt prompt;
    Product p;
    p.no = QStringLiteral("D1");
    QVERIFY(addProduct(t.db(), p));
    // Two other counters get a value so that the effect of deleting can be seen on them. The
    // quotation number has to survive, while the receipt number is set anew.
    QVERIFY(t.exec(QStringLiteral("update que set que_quo_n = 'QTAA7000005', que_ord_n = 'RCAA3000009'")));
    auto first = openBill(t); // IVAA2000042
    QVERIFY(first->AddSaleLine(p.no, QStringLiteral("1"), {}, {}).stored());
    // A second bill of the same series is needed to show that the counter steps back to the
    // highest number left and is not simply emptied.
    PosBill second(t.db(), PosScreen::Detailed, settingsOf(t.db()));
    second.startBill(*PosBill::findCustomer(t.db(), QStringLiteral("0")), LoginStaffNo, LoginStaffName);
    QString msg;
    QCOMPARE(second.CreateBillHeader(&msg), PosBill::HeaderStatus::Created);
    QCOMPARE(second.billNo(), QStringLiteral("IVAA2000043"));
    QVERIFY(second.AddSaleLine(p.no, QStringLiteral("1"), {}, {}).stored());

    QCOMPARE(second.DeleteDocument(&msg), PosBill::DeleteStatus::Deleted);
    QCOMPARE(msg, QStringLiteral("ลบข้อมูลแล้ว..."));
    QCOMPARE(scalar(t.db(), QStringLiteral("select count(*) from invoice1 where inv_no = 'IVAA2000043'")),
             QStringLiteral("0"));
    QCOMPARE(scalar(t.db(), QStringLiteral("select count(*) from invoice where inv_no = 'IVAA2000043'")),
             QStringLiteral("0"));
    // After 43 is deleted the highest stored number is 42, so the counter goes back there and the
    // next bill may use 43 again.
    QCOMPARE(*DocumentNumbering::readLast(t.db(), 2), QStringLiteral("IVAA2000042"));
    QCOMPARE(scalar(t.db(), QStringLiteral("select que_quo_n from que")), QStringLiteral("QTAA7000005"));
    QCOMPARE(scalar(t.db(), QStringLiteral("select que_ord_v from que")), QString()); // no goods receipt stored
    // It held RCAA3000009, but no receipt is stored, so the highest number is empty and the
    // counter with it.
    QCOMPARE(scalar(t.db(), QStringLiteral("select que_ord_n from que")), QString());
    QVERIFY(!second.hasCustomer());

    // Deleting the only bill empties the counter: the next bill asks for its first number.
    QCOMPARE(first->DeleteDocument(&msg), PosBill::DeleteStatus::Deleted);
    // No bill is left, and an empty counter is what makes the next one ask for its first number.
    QCOMPARE(*DocumentNumbering::readLast(t.db(), 2), QString());
    PosBill next(t.db(), PosScreen::Detailed, settingsOf(t.db()));
    next.startBill(*PosBill::findCustomer(t.db(), QStringLiteral("0")), LoginStaffNo, LoginStaffName);
    // Cancelling the question does not stop the save: the default is used and the bill gets
    // 000001.
    prompt.answerText(std::nullopt); // cancel gives the default
    QCOMPARE(next.CreateBillHeader(&msg), PosBill::HeaderStatus::Created);
    QCOMPARE(next.billNo(), QStringLiteral("IVAA2000001"));
    // One question in the whole test shows that the first two bills took their numbers from the
    // counter and that cancelling was not followed by a second question.
    QCOMPARE(prompt.questions().size(), 1);
}

// isNumber and paid are separate results: an amount can be a valid number and still be too small.
// When the text is not a number, paid is false and the change is 0.
void TestPosBill::computeChange_data()
{
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("grand");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<bool>("paid");
    QTest::addColumn<QString>("change");
    QTest::newRow("exact") << "107"
                           << "107" << true << true << "0";
    // 500 - 107.25 = 392.75.
    QTest::newRow("change") << "500"
                            << "107.25" << true << true << "392.75";
    QTest::newRow("banknote keys 1000+500+0.25") << "1500.25"
                                                 << "1500.25" << true << true << "0";
    // One satang is missing, so the bill counts as unpaid and the change is negative: 107.24 -
    // 107.25 = -0.01.
    QTest::newRow("satang short") << "107.24"
                                  << "107.25" << true << false << "-0.01";
    // A total of 0 is accepted and the whole amount comes back as change.
    QTest::newRow("bill without lines") << "20"
                                        << "0" << true << true << "20";
    // The middle character is the letter O and not a zero, so the text must be refused and not cut
    // down to 1.
    QTest::newRow("not a number") << "1O0"
                                  << "10" << false << false << "0";
    QTest::newRow("empty") << ""
                           << "10" << false << false << "0";
    // A comma that groups three digits is allowed: 1,000 is read as 1000, and 1000 - 107.25 =
    // 892.75.
    QTest::newRow("grouped by three") << "1,000"
                                      << "107.25" << true << true << "892.75";
    // This comma does not group three digits. Reading the text as 15 or 1.5 would be a guess about
    // money, so it is refused.
    QTest::newRow("comma as decimal point") << "1,5"
                                            << "1" << false << false << "0";
    QTest::newRow("blank inside") << "1 00"
                                  << "10" << false << false << "0";
}

void TestPosBill::computeChange()
{
    QFETCH(QString, received);
    QFETCH(QString, grand);
    QFETCH(bool, isNumber);
    QFETCH(bool, paid);
    QFETCH(QString, change);
    // The prompt catches the message that ComputeChange shows, which would otherwise wait for a
    // click.
    ScriptedPrompt prompt;
    const ChangeResult r = PosCash::ComputeChange(received, num(grand));
    QCOMPARE(r.isNumber, isNumber);
    QCOMPARE(r.paid, paid);
    QCOMPARE(r.change, num(change));
    // The message appears once when the text is not a number. An amount that is merely too small
    // brings no message here.
    QCOMPARE(prompt.messages(), isNumber ? QStringList() : QStringList{QStringLiteral("ตัวเลข...ไม่ถูกต้อง ")});
    // The sum stands for the whole set of note and coin values, so one that is missing or wrong
    // changes it.
    Money sum;
    for (const Money &m : PosCash::noteValues())
        sum += m;
    QCOMPARE(sum, num(QStringLiteral("1688.75")));
    QCOMPARE(PosCash::noteValueText(PosCash::noteValues().last()), QStringLiteral("0.25"));
}

// The cashier login checks the password through the hashes and needs the counter right ac15.
void TestPosBill::login()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    // Both users are stored with plain passwords. They differ in ac15, and only the first one gets
    // a staff record, with another name than the one in market.
    QVERIFY(t.exec(QStringLiteral("insert into market (usrname, passwd, name, per_no, type_user, ac15) values ('cash', "
                                  "'secret', 'แคชเชียร์', '00000001', '2', 1)")));
    QVERIFY(t.exec(QStringLiteral("insert into market (usrname, passwd, name, per_no, type_user, ac15) values "
                                  "('clerk', 'pw', 'เสมียน', '00000002', '2', 0)")));
    QVERIFY(addStaff(t.db(), QStringLiteral("00000001"), QStringLiteral("สมศรี")));
    // The number left from signing in is cleared, so the check after the refused logins can show
    // that they set nothing.
    LoginStaffNo.clear();
    QCOMPARE(PosLogin::login(t.db(), QStringLiteral("cash"), QStringLiteral("wrong")), PosLogin::Result::WrongPassword);
    // Quotes and comment marks in the name or the password are plain text, and the answer is the
    // same as for a wrong password.
    QCOMPARE(PosLogin::login(t.db(), QStringLiteral("cash' --"), QStringLiteral("x' or '1'='1")),
             PosLogin::Result::WrongPassword);
    // The password is right here, so NoRight comes from the missing ac15 alone.
    QCOMPARE(PosLogin::login(t.db(), QStringLiteral("clerk"), QStringLiteral("pw")), PosLogin::Result::NoRight);
    QVERIFY(LoginStaffNo.isEmpty());
    QCOMPARE(PosLogin::login(t.db(), QStringLiteral("cash"), QStringLiteral("secret")), PosLogin::Result::LoggedIn);
    QCOMPARE(LoginStaffNo, QStringLiteral("00000001"));
    // The name is taken from the staff record found through the staff number, not from the name
    // column of market.
    QCOMPARE(LoginStaffName, QStringLiteral("สมศรี"));
    // The plain password of an older database is kept only as a hash from now on.
    QVERIFY(scalar(t.db(), QStringLiteral("select passwd from market where usrname = 'cash'"))
                .startsWith(QStringLiteral("pbkdf2-sha256$")));
    // The second login has only the hash to compare with, so it shows that replacing the plain
    // password does not lock the user out.
    QCOMPARE(PosLogin::login(t.db(), QStringLiteral("cash"), QStringLiteral("secret")), PosLogin::Result::LoggedIn);
}

// Start-up from the same files and control file as the back office; a database of another
// version is accepted; the exit question and the day's backup copy.
void TestPosBill::startUpAndExit()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    // The reset makes sure that the values checked below were set by the start-up itself.
    ResetSharedVariables();
    ScriptedPrompt prompt;
    QVERIFY(t.exec(
        QStringLiteral("update kelvosys set OF_VERSION = '700', POS_PASS = '0', SKIN_BUSINESS = '1', TOUCH = '0', "
                       "LANGQUE = '0', POS_CONFIRM = '1'")));
    const QString dir = t.folder() + QStringLiteral("/");
    // Returns true only if the file was opened and every byte was written. The file is closed when
    // the lambda ends, so it is complete before the start-up reads it.
    auto write = [&](const QString &name, const QByteArray &text) {
        QFile f(dir + name);
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    QVERIFY(write(QStringLiteral("app_path.txt"), dir.toUtf8()));
    // The blank line before the kind and the blanks around the "2" below are there on purpose: the
    // values are expected without them.
    QVERIFY(write(QStringLiteral("App_Database.txt"), "\n" + t.databaseKind().toUtf8() + "\n"));
    QVERIFY(write(QStringLiteral("App_Branch.txt"), "001"));
    QVERIFY(write(QStringLiteral("App_Cash.txt"), " 2 "));
    QVERIFY(write(QStringLiteral("App_Tax.txt"), "7.00"));
    QString error;
    // The control file holds pairs of a database kind and its connection text. The extra first
    // entry shows that the start-up looks for the entry of its own kind and does not just take the
    // first.
    QVERIFY2(ControlFile::write(
                 dir + ControlFile::fileName(), controlFilePassword(dir),
                 {{QStringLiteral("1"), QStringLiteral("unused")}, {t.databaseKind(), t.connectionString()}}, &error),
             qPrintable(error));
    // The start-up gets the folder without the closing slash, while AppFolder is expected with it.
    QVERIFY(PosStartUp::run(t.folder()));
    // A normal start asks and reports nothing. Any texts that did appear are joined into the
    // failure output.
    QVERIFY2(prompt.entries.isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(AppFolder, dir);
    QCOMPARE(DatabaseKind, t.databaseKind());
    QCOMPARE(ConnectionString, t.connectionString());
    QCOMPARE(OfficeCode, QStringLiteral("001"));
    QCOMPARE(CashDrawerPort, QStringLiteral("2"));
    QCOMPARE(VatRateText, QStringLiteral("7.00"));
    // The version is read from the settings row and kept, and the start is not refused because of
    // it.
    QCOMPARE(DatabaseVersionText, QStringLiteral("700"));
    QCOMPARE(CashPageSetting, 1);
    QCOMPARE(PosPass, QStringLiteral("0"));
    QCOMPARE(PosConfirm, QStringLiteral("1"));

    // Quit: No keeps running; Yes and Yes to the backup copies the SQLite file under the day.
    QVERIFY(QDir(dir).mkpath(QStringLiteral("backup")));
    // Plain text is enough for this file, since the test looks only at whether a copy was made.
    QVERIFY(write(QStringLiteral("data.s3db"), "not really a database"));
    prompt.answerYes(false);
    // After No there is just the one question; the backup is not offered while the program keeps
    // running.
    QVERIFY(!PosStartUp::confirmExit(QDate(2026, 12, 7)));
    QCOMPARE(prompt.questions(), QStringList{QStringLiteral("ต้องการเลิกการทำงาน ?")});
    prompt.clear();
    prompt.answerYes(true).answerYes(true);
    QVERIFY(PosStartUp::confirmExit(QDate(2026, 12, 7)));
    // The day of the month goes into the name without a leading zero, so the 7th gives data7.s3db.
    QVERIFY(QFileInfo::exists(dir + QStringLiteral("backup/data7.s3db")));
    // The backup question names the folder the copy really went to, in both languages.
    const QString where = QDir::toNativeSeparators(QDir::cleanPath(dir + QStringLiteral("backup/dataxx.s3db")));
    QCOMPARE(
        prompt.questions(),
        (QStringList{QStringLiteral("ต้องการเลิกการทำงาน ?"),
                     QStringLiteral("ต้องการสำรองข้อมูลนี้ตอนนี้ หรือไม่ ? (เฉพาะฐานข้อมูล SQlite เท่านั้น) ข้อมูลจะเก็บอยู่ที่ ") + where +
                         QStringLiteral(" อักษร xx คือวันที่ ที่ Backup เวลานำกลับมา Restore จะต้องลบ xx ออกก่อนจึงจะใช้ได้ ")}));
    prompt.clear();
    UiLanguage = QStringLiteral("1");
    prompt.answerYes(true).answerYes(false);
    // Refusing the backup does not stop the exit: the result is still true, and no file for the
    // 8th appears.
    QVERIFY(PosStartUp::confirmExit(QDate(2026, 12, 8)));
    QVERIFY(!QFileInfo::exists(dir + QStringLiteral("backup/data8.s3db")));
    // value(1) gives an empty text if the second question was not asked, so the comparison fails
    // without reading past the end of the list.
    QCOMPARE(prompt.questions().value(1),
             QStringLiteral("Backup data now ? (for SQlite Database only) data store at ") + where +
                 QStringLiteral("  ( xx = date ) When restore must delete xx. "));
}

// No database is involved, so the rows vary only by the fault and the language. The reason is the
// part of the message that depends on the fault.
void TestPosBill::startUpMessages_data()
{
    QTest::addColumn<QString>("fault"); // "missing", "password", "damaged"
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no control file") << "missing"
                                     << "0"
                                     << "ไม่พบแฟ้ม";
    QTest::newRow("wrong password") << "password"
                                    << "0"
                                    << "รหัสผ่านของแฟ้มควบคุมไม่ถูกต้อง";
    QTest::newRow("damaged") << "damaged"
                             << "0"
                             << "แฟ้มควบคุมเสียหาย";
    QTest::newRow("wrong password, English") << "password"
                                             << "1"
                                             << "wrong control-file password";
}

// A control file that is missing, locked with another password or damaged stops the start with
// the back office's own words, never the reader's developer text.
void TestPosBill::startUpMessages()
{
    QFETCH(QString, fault);
    QFETCH(QString, language);
    QFETCH(QString, reason);
    // The folder is removed with its files at the end of the test. There is no database behind it,
    // because the start has to stop at the control file.
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/");
    auto write = [&](const QString &name, const QByteArray &text) {
        QFile f(dir + name);
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    QVERIFY(write(QStringLiteral("app_path.txt"), dir.toUtf8()));
    QVERIFY(write(QStringLiteral("App_Database.txt"), "3"));
    const QString control = dir + ControlFile::fileName();
    QString error;
    // For "missing" neither branch runs, so the file is simply not there.
    if (fault == QLatin1String("password"))
        QVERIFY2(ControlFile::write(control, QStringLiteral("another password"),
                                    {{QStringLiteral("3"), dir + QStringLiteral("data.s3db")}}, &error),
                 qPrintable(error));
    else if (fault == QLatin1String("damaged"))
        QVERIFY(write(ControlFile::fileName(), "not a control file at all"));
    // The language is set after the reset, which could otherwise put it back to its starting
    // value.
    ResetSharedVariables();
    UiLanguage = language;
    ScriptedPrompt prompt;
    QVERIFY(!PosStartUp::run(tmp.path()));
    // Exactly one message is expected, with the full path of the control file and the reason in
    // the chosen language.
    QCOMPARE(prompt.messages(), QStringList{StartUp::fileOpenMessage(control, reason)});
    // The search is for the two words with a blank between them. The English reason spells them
    // with a hyphen, so it does not trip the check.
    QVERIFY(!prompt.messages().first().contains(QStringLiteral("control file")));
}

// The three rows give different ends: without a lock the save goes straight through, with
// "release" it goes through after a wait, and with "hold" it fails.
void TestPosBill::waitBehindAnotherWorkstationSaysSo_data()
{
    QTest::addColumn<QString>("other"); // what the other workstation does with the write lock
    QTest::newRow("holds none: no note") << "none";
    QTest::newRow("lets go while the till waits") << "release";
    QTest::newRow("keeps it past the till's wait") << "hold";
}

// SQLite: a till's save behind another workstation's write lock (a data reduction, say) shows a
// note with the wait cursor instead of freezing without a word; the note goes with the wait, and
// a wait that runs out ends in the usual "LOCK" message with nothing stored.
void TestPosBill::waitBehindAnotherWorkstationSaysSo()
{
    QFETCH(QString, other);
    // SQLite lets one connection write at a time to the whole database file, which is what makes
    // the till wait here.
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    signInAtCounter(t);
    ScriptedPrompt prompt;
    const PosScreenSettings s = settingsOf(t.db());
    // A seeded counter keeps the first-number question out of the way, so the lock is the only
    // thing the save can wait for.
    DocumentNumbering::store(t.db(), s.kind, s.head() + QStringLiteral("000041"));
    PosBill bill(t.db(), PosScreen::Detailed, s);
    bill.startBill(*PosBill::findCustomer(t.db(), QStringLiteral("0")), LoginStaffNo, LoginStaffName);
    Connection workstation;
    QVERIFY(workstation.open(t.kind(), t.connectionString()));
    // The transaction takes the write lock as soon as it is made. Holding it in a pointer allows
    // the probe to end it in the middle of the till's wait.
    auto lock = std::make_unique<Transaction>(workstation.db());
    QVERIFY(lock->isActive());
    if (other == "none")
        lock.reset();
    // The wait of the till's connection is cut to 800 ms, so that this row runs out of time
    // quickly.
    if (other == "hold")
        QVERIFY(QSqlQuery(t.db()).exec(QStringLiteral("PRAGMA busy_timeout = 800")));
    const QString bills = scalar(t.db(), QStringLiteral("select count(*) from invoice"));
    QString noteText;
    bool waitCursor = false;
    bool exposed = false;
    // Runs while the save waits, once the note is on the screen.
    std::function<void()> probe = [&] {
        QWidget *note = LockWaitNotice::shown();
        // The note may exist before the window system has drawn it. Until its window is exposed
        // the probe queues itself again and lets the waiting save go on handling events.
        if (note && !(note->windowHandle() && note->windowHandle()->isExposed())) {
            QTimer::singleShot(0, probe);
            return;
        }
        if (auto *label = qobject_cast<QLabel *>(note)) {
            noteText = label->isVisible() ? label->text() : QStringLiteral("<hidden>");
            exposed = true;
        }
        // overrideCursor returns null when no cursor is set, so it is tested before its shape is
        // read.
        waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        // Ending the other transaction from inside the wait frees the lock, and the save that is
        // still waiting can then succeed.
        if (other == "release")
            lock.reset();
    };
    // The probe has to be queued before the save starts, because CreateBillHeader does not return
    // until the wait is over.
    QTimer::singleShot(0, probe);
    LockWaitNotice::install();
    QString message;
    const PosBill::HeaderStatus got = bill.CreateBillHeader(&message);
    LockWaitNotice::uninstall();
    // Without a lock the save may finish without handling any event. The probe then runs here,
    // finds no note and leaves its results at their starting values.
    QCoreApplication::processEvents();
    QCOMPARE(noteText, other == "none" ? QString() : LockWaitNotice::text());
    QCOMPARE(waitCursor, other != "none");
    QCOMPARE(exposed, other != "none");
    // Whichever way the wait ended, neither the note nor the wait cursor may be left behind.
    QCOMPARE(LockWaitNotice::shown(), nullptr);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(got, other == "hold" ? PosBill::HeaderStatus::Failed : PosBill::HeaderStatus::Created);
    if (other == "hold") {
        QVERIFY(message.contains(QStringLiteral("LOCK")));
        // The number of bills is the same as before the save, so a wait that ran out has stored no
        // header.
        QCOMPARE(scalar(t.db(), QStringLiteral("select count(*) from invoice")), bills);
    }
}

// The macro supplies main with an application object, which the note window and the cursor need.
// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TestPosBill)
#include "tst_posbill.moc"
