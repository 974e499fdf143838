// Supplier bills of a due month: the bill list, the goods receipts, the money status saved in one
// transaction, and the bill report, on SQLite and PostgreSQL.

#include "core/clock.h"
#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "purchasing/cPbill1.h"
#include "purchasing/cR_Bill.h"
#include "support/faultinjection.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace
{

// Key 067024S001 (February 2567, series 4, supplier S001) has receipts under two supplier names.
const char *const kFixture = R"SQL(
insert into order0 (inv_no, inv_date, due_date, p_bill, cust_no, cust_name, sum_total, fg_ok, fg_bill) values
 ('RCAA4000001', '05/01/2567', '05/02/2567', '067024S001', 'S001', 'ร้านเอ', 100, 0, 0),
 ('RCAA4000002', '06/01/2567', '06/02/2567', '067024S001', 'S001', 'ร้าน เอ จำกัด', 50.5, 0, NULL),
 ('RCAA4000003', '07/01/2567', '07/02/2567', '067024S001', 'S001', 'ร้านเอ', 10, 1, 0),
 ('RCAA4000004', '08/01/2567', '08/02/2567', '067024S001', 'S001', 'ร้านเอ', 20, 0, 1),
 ('RCAA4000005', '09/01/2567', '09/02/2567', '067024S002', 'S002', 'ร้านบี', 200.25, 0, 0),
 ('RCAA3000001', '10/01/2567', '10/02/2567', '067023S003', 'S003', 'ร้านซี', 30, 0, 0),
 ('RCAA4000006', '11/01/2567', '11/03/2567', '067034S004', 'S004', 'ร้านดี', 40, 0, 0);
)SQL";

// Writes a bill as key=total with two decimals, so one QCOMPARE covers which bills came back,
// their order and their sums; the first fixture key reads "067024S001=170.50".
QStringList keys(const QList<SupplierBillRow> &bills)
{
    QStringList out;
    for (const SupplierBillRow &b : bills)
        out << b.p_bill + u'=' + b.mmsum_total.toString(2);
    return out;
}

// Pairs the receipt number with its status, as in "RCAA4000001:0", so a comparison shows both
// which receipts were picked and what was saved on them.
QStringList receiptNumbers(const QList<BillReceiptRow> &rows)
{
    QStringList out;
    for (const BillReceiptRow &r : rows)
        out << r.inv_no + u':' + QString::number(r.fg_ok);
    return out;
}

// The status of every goods receipt, for "nothing changed".
QStringList statuses(TestDb &t)
{
    // If the query fails, the result is a single entry holding the database's text, so a broken
    // read shows up in the comparison instead of looking like an empty table.
    QStringList out;
    Query q(t.db());
    if (!q.exec(QStringLiteral("select inv_no, fg_ok from order0 order by inv_no")))
        return {q.errorText()};
    while (q.next())
        out << q.text(0) + u':' + q.text(1);
    return out;
}

} // namespace

// Tests the bill functions first without a window, then the same rules through TR_Bill. The three
// database tests open a database for the backend named in their data row and load kFixture into
// it, so a status saved by one does not reach another. The clock, the fault counter and the
// preview hook outlive a test function and are put back in cleanup().
class TestSupplierBills : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Qt Test runs this after a failed check too. Resetting at the end of a test body would be
        // skipped, because a failing QVERIFY returns early.
        Query::failAfter(0);
        Clock::setFixed({});
        // The hook set in windowAndReport() captures a local PageList by reference, so it must not
        // stay installed once that function has returned.
        TrPbill1::setPreviewHook({});
    }
    void dueYearMonth_data();
    void dueYearMonth();
    void billsAndReceipts_data();
    void billsAndReceipts();
    void statusSavedWhole_data();
    void statusSavedWhole();
    void windowAndReport_data();
    void windowAndReport();
};

// The expected key is the last two digits of the year followed by the month in two digits: 2567
// and "3" give "67" + "03" = "6703".
void TestSupplierBills::dueYearMonth_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two digits") << "2567"
                                << "02"
                                << "6702";
    QTest::newRow("one digit month") << "2567"
                                     << "3"
                                     << "6703";
    // 2667 and 2567 give the same key, since the century is dropped.
    QTest::newRow("century apart") << "2667"
                                   << "02"
                                   << "6702";
    QTest::newRow("outside the list") << "2570"
                                      << "12"
                                      << "7012";
}

void TestSupplierBills::dueYearMonth()
{
    QFETCH(QString, year);
    QFETCH(QString, month);
    QTEST(SupplierBills::dueYearMonth(year, month), "expected");
}

void TestSupplierBills::billsAndReceipts_data()
{
    addBackendRows();
}

void TestSupplierBills::billsAndReceipts()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY2(t.exec(QString::fromUtf8(kFixture)), qPrintable(t.errorText()));
    // The same list and total go through three loads. A load has to replace what they hold, not
    // add to it: the second expects one bill and the third none.
    QList<SupplierBillRow> bills;
    Money grand;
    QString error;
    // One row per key although its receipts carry two names; fg_bill 1 still counts in the total.
    QVERIFY2(SupplierBills::loadBills(t.db(), QStringLiteral("6702"), u'4', 0, bills, grand, &error),
             qPrintable(error));
    // Status 0 for S001 takes 100 + 50.5 + 20 = 170.50; the receipt of 10 has fg_ok 1 and stays
    // out. The receipt due in month 03 and the series 3 key do not match the month and series
    // asked for.
    QCOMPARE(keys(bills), (QStringList{QStringLiteral("067024S001=170.50"), QStringLiteral("067024S002=200.25")}));
    QCOMPARE(grand.toString(4), QStringLiteral("370.7500"));
    QCOMPARE(bills.first().cust_no, QStringLiteral("S001"));
    // Series 3 for a flat-rate shop; nothing while no status is chosen.
    QVERIFY(SupplierBills::loadBills(t.db(), QStringLiteral("6702"), u'3', 0, bills, grand));
    QCOMPARE(keys(bills), QStringList{QStringLiteral("067023S003=30.00")});
    // Status -1 is a successful load with no rows, not an error, and the total of 30.00 left by
    // the load before it must go back to zero.
    QVERIFY(SupplierBills::loadBills(t.db(), QStringLiteral("6702"), u'4', -1, bills, grand));
    QVERIFY(bills.isEmpty());
    QCOMPARE(grand, Money());

    QList<BillReceiptRow> receipts;
    QVERIFY(SupplierBills::loadReceipts(t.db(), QStringLiteral("067024S001"), 0, receipts, &error));
    // The receipt list is narrower than the bill's total. RCAA4000004 has fg_bill 1 and is left
    // out here although its 20 is in the 170.50, while the NULL fg_bill of RCAA4000002 counts as
    // not set.
    QCOMPARE(receiptNumbers(receipts), (QStringList{QStringLiteral("RCAA4000001:0"), QStringLiteral("RCAA4000002:0")}));
    QCOMPARE(receipts.at(1).sum_total.toString(2), QStringLiteral("50.50"));
    QCOMPARE(receipts.at(1).due_date, QStringLiteral("06/02/2567"));
}

void TestSupplierBills::statusSavedWhole_data()
{
    addBackendRows();
}

// save and check work as a pair: save tries the update and reports success, check looks at the
// table for either outcome. Afterwards an undisturbed save moves the same receipts on to status 1.
void TestSupplierBills::statusSavedWhole()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    const QStringList bill = {QStringLiteral("RCAA4000001"), QStringLiteral("RCAA4000002")};
    QString error;
    // Any update failing, the second one too: those before it are rolled back with it.
    const QStringList before = statuses(t);
    // Status 2 occurs nowhere in the fixture, so whatever loadReceipts() finds under it was put
    // there by this save.
    auto save = [&] { return SupplierBills::saveStatus(t.db(), bill, 2, &error); };
    auto check = [&](int, bool saved) {
        if (!saved) {
            // Compares the whole table, so a stray update to a receipt outside the bill would fail
            // here as well.
            QCOMPARE(statuses(t), before);
            return;
        }
        QList<BillReceiptRow> done;
        QVERIFY(SupplierBills::loadReceipts(t.db(), QStringLiteral("067024S001"), 2, done));
        QCOMPARE(receiptNumbers(done), (QStringList{QStringLiteral("RCAA4000001:2"), QStringLiteral("RCAA4000002:2")}));
    };
    TANDORO_SWEEP_FAULTS(save, check);
    QList<BillReceiptRow> receipts;

    QVERIFY2(SupplierBills::saveStatus(t.db(), bill, 1, &error), qPrintable(error));
    QVERIFY(SupplierBills::loadReceipts(t.db(), QStringLiteral("067024S001"), 1, receipts));
    // Three receipts, though two were saved: RCAA4000003 had status 1 from the start and now
    // appears beside them.
    QCOMPARE(receiptNumbers(receipts), (QStringList{QStringLiteral("RCAA4000001:1"), QStringLiteral("RCAA4000002:1"),
                                                    QStringLiteral("RCAA4000003:1")}));
    // The receipt kept out by fg_bill is untouched.
    Query q(t.db());
    // Read straight from the table, because loadReceipts() leaves out receipts with fg_bill 1 and
    // could not show this one.
    QVERIFY(q.exec(QStringLiteral("select fg_ok from order0 where inv_no = 'RCAA4000004'")) && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

void TestSupplierBills::windowAndReport_data()
{
    addBackendRows();
}

void TestSupplierBills::windowAndReport()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    // The reset comes before the assignments, which it would otherwise wipe. TR_Bill is built
    // without arguments, so database, language and VAT setting reach it through these shared
    // variables.
    ResetSharedVariables();
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    UiLanguage = QStringLiteral("0");
    HaveVat = QStringLiteral("1");
    // 10 February 2024 is in the Thai year 2024 + 543 = 2567, which gives the "02" and "2567"
    // expected in the boxes.
    Clock::setFixed(QDateTime(QDate(2024, 2, 10), QTime(9, 0)));
    ScriptedPrompt prompt;

    TR_Bill w;
    w.show();
    QCOMPARE(w.ComboBox1->currentText(), QStringLiteral("02"));
    QCOMPARE(w.ComboBox2->currentText(), QStringLiteral("2567"));
    QVERIFY(!w.BitBtn4->isEnabled());
    // No status chosen: nothing found, the message, Report enabled anyway.
    w.SpeedButton2->click();
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ไม่พบข้อมูลการรับวางบิลนี้..")});
    QVERIFY(w.BitBtn4->isEnabled());
    QCOMPARE(w.SupplierBillGrandTotal(), Money());
    QVERIFY(!w.BitBtn1->isEnabled());

    prompt.clear();
    w.m_filter->button(0)->setChecked(true);
    w.ComboBox1->setCurrentText(QStringLiteral("2"));
    w.SpeedButton2->click();
    QVERIFY(prompt.messages().isEmpty());
    // With HaveVat "1" the window asks for the series 4 keys, and a month entered as "2" still
    // finds the bills of 6702.
    QCOMPARE(keys(w.bills()), (QStringList{QStringLiteral("067024S001=170.50"), QStringLiteral("067024S002=200.25")}));
    QCOMPARE(w.m_grandLabel->text(), QStringLiteral("370.75"));
    QCOMPARE(w.SupplierBillGrandTotal().toString(4), QStringLiteral("370.7500"));
    QCOMPARE(w.DBGrid1->model()->rowCount(), 2);
    QVERIFY(w.BitBtn1->isEnabled());

    // Edit, choose "received", save: the bill's receipts now show status 1; the list keeps its row.
    w.BitBtn1->click();
    QVERIFY(w.BitBtn2->isEnabled());
    w.m_status->button(1)->setChecked(true);
    const QStringList beforeWindow = statuses(t);
    // A disabled Save button is the sign of success. A failed save leaves it enabled, so the next
    // attempt can click it again, and clearing the prompt keeps the messages of one attempt apart
    // from the last.
    auto saveInWindow = [&] {
        prompt.clear();
        w.BitBtn2->click();
        return !w.BitBtn2->isEnabled();
    };
    auto checkWindow = [&](int, bool saved) {
        if (saved)
            return;
        QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")});
        QVERIFY(w.BitBtn2->isEnabled()); // the user may save again
        QCOMPARE(statuses(t), beforeWindow);
    };
    TANDORO_SWEEP_FAULTS(saveInWindow, checkWindow);
    // Only the two receipts of the edited bill are shown. The load by status 1 further down finds
    // three, because RCAA4000003 already had that status.
    QCOMPARE(receiptNumbers(w.receipts()),
             (QStringList{QStringLiteral("RCAA4000001:1"), QStringLiteral("RCAA4000002:1")}));
    QVERIFY(!w.BitBtn2->isEnabled());
    QCOMPARE(w.bills().size(), 2);
    QList<BillReceiptRow> saved;
    QVERIFY(SupplierBills::loadReceipts(t.db(), QStringLiteral("067024S001"), 1, saved));
    QCOMPARE(saved.size(), 3);

    // The report over the bill list (before the next processing) with the grand total.
    PageList pages;
    TrPbill1::setPreviewHook([&](ReportForm &r) { pages = r.pages(); });
    w.BitBtn4->click();
    QCOMPARE(pages.pageCount(), 1);
    const QStringList texts = pages.texts(0);
    // contains() matches whole printed items, so "1" and "2" must stand alone and not merely occur
    // inside a number. For the key with two supplier names the report prints the longer one.
    for (const char *s : {"รายงานรับ วางบิล", "เดือน กุมภาพันธ์ พ.ศ. 2567", "ที่", "เลขใบวางบิล", "067024S001", "ร้าน เอ จำกัด",
                          "170.50", "200.25", "รวมเป็นเงิน", "370.75", "หน้า", "1", "2"})
        QVERIFY2(texts.contains(QString::fromUtf8(s)), s);

    // The bill of the second supplier under the cursor shows its own receipt.
    w.setCurrentBill(1);
    QCOMPARE(receiptNumbers(w.receipts()), QStringList{QStringLiteral("RCAA4000005:0")});
}

QTEST_MAIN(TestSupplierBills)
#include "tst_supplierbills.moc"
