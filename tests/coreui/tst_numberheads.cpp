/*
 * Checks the window that recomputes the last used document number of eight series and writes them
 * to the single que row. The cases fill the invoice, order0, tmpord and quotation tables, point
 * the shared connection variables at the test database, open Tcheck_head and press its Process
 * button. The result is read straight from que and compared in series order, with NULL kept apart
 * from empty text. Failure cases make one chosen statement fail and expect que to be unchanged.
 */
#include "core/documentnumbering.h"
#include "core/numberheads.h"
#include "core/sharedvars.h"
#include "coreui/ccheck_head.h"
#include "platform/db/query.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QPushButton>
#include <QtTest>

namespace
{

// The order is the series order used by the expected lists: position 0 is QUE_INV_N and position 7
// is QUE_QUO_V. Reordering the names would compare numbers with the wrong series.
const QStringList kQueColumns{"QUE_INV_N",  "QUE_INV_V",  "QUE_ORD_N", "QUE_ORD_V",
                              "QUE_QUO2_N", "QUE_QUO2_V", "QUE_QUO_N", "QUE_QUO_V"};

// Stored documents by number: the header tables of the series.
bool addDocuments(TestDb &t, const QString &table, const QStringList &numbers)
{
    // Stops at the first insert that fails; rows inserted before it stay in the table.
    for (const QString &n : numbers)
        if (!t.exec(QStringLiteral("insert into %1 (inv_no, inv_date) values ('%2', '01/07/2567')").arg(table, n)))
            return false;
    return true;
}

// que as text, NULL shown as "<null>".
QStringList queRow(TestDb &t)
{
    // With no que row the list stays empty, so the before and after comparison also works once the
    // row has been deleted.
    Query q(t.db());
    q.exec(QStringLiteral("select %1, QUE_SRV_N, QUE_SRV_V from que where que_id = 1").arg(kQueColumns.join(u',')));
    QStringList out;
    // The + 2 covers QUE_SRV_N and QUE_SRV_V, which the select appends after the eight series
    // columns.
    if (q.next())
        for (int i = 0; i < kQueColumns.size() + 2; ++i)
            out << (q.value(i).isNull() ? QStringLiteral("<null>") : q.text(i));
    return out;
}

} // namespace

class TestNumberHeads : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // Runs after a failed check too, so an armed statement failure cannot leak into the next case.
    void cleanup() { Query::failAfter(0); }
    void process_data();
    void process();
    void documentSavedAfterOpening_data();
    void documentSavedAfterOpening();
    void failures_data();
    void failures();
};

void TestNumberHeads::init()
{
    ResetSharedVariables();
    // Language "0" gives the Thai messages that the cases compare with.
    UiLanguage = QStringLiteral("0");
}

void TestNumberHeads::process_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("settings"); // update of kelvosys, or empty
    QTest::addColumn<QStringList>("invoices");
    QTest::addColumn<QStringList>("receipts");
    QTest::addColumn<QStringList>("orders");
    QTest::addColumn<QStringList>("quotations");
    QTest::addColumn<QStringList>("expected"); // in series order
    for (const QString &b : TestDb::backends()) {
        // The backend name is already streamed in as the first column, so each row below starts
        // with its settings.
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        const QStringList none;
        // The stored numbers begin with IVAA and RCAA while the heads now begin with NEW1 to NEW4,
        // so no document matches and all eight series come out empty.
        row("old-prefix documents only: empty values")
            << "update kelvosys set PREFIX1 = 'NEW1', PREFIX2 = 'NEW2', PREFIX3 = 'NEW3', PREFIX4 = 'NEW4' where of_id "
               "= 1"
            << QStringList{"IVAA1000009", "IVAA2000004"} << QStringList{"RCAA3000002", "RCAA4000001"} << none << none
            << QStringList{"", "", "", "", "", "", "", ""};
        // Two numbers start with POAA5, and 5000003 beats 5000002. POAA6000007 fills the sixth
        // place although PREFIX6 is ZZZZ, and ZZZZ6000009 is passed over.
        row("PREFIX5 for kinds 5 and 6, PREFIX6 unused")
            << "update kelvosys set PREFIX5 = 'POAA', PREFIX6 = 'ZZZZ' where of_id = 1" << none << none
            << QStringList{"POAA5000003", "POAA6000007", "ZZZZ6000009", "POAA5000002"} << none
            << QStringList{"", "", "", "", "POAA5000003", "POAA6000007", "", ""};
        // IVAA2000012 wins over IVAA2000010 in the second place, while IVNA1000005 stands alone in
        // the first.
        row("credit notes under PREFIX2 + 2 count for the VAT sales")
            << "update kelvosys set PREFIX1 = 'IVNA', PREFIX2 = 'IVAA' where of_id = 1"
            << QStringList{"IVAA2000010", "IVAA2000012", "IVNA1000005"} << none << none << none
            << QStringList{"IVNA1000005", "IVAA2000012", "", "", "", "", "", ""};
        // POAA6000001 fills the sixth place and leaves the fifth empty, although both series are
        // searched in tmpord.
        row("each series its own highest, never the table's")
            << "" << QStringList{"IVAA1000003", "IVAA2000001"} << QStringList{"RCAA3000008", "RCAA4000002"}
            << QStringList{"POAA6000001"} << QStringList{"QTAA7000004", "QTAA8000009"}
            << QStringList{"IVAA1000003", "IVAA2000001", "RCAA3000008", "RCAA4000002", "",
                           "POAA6000001", "QTAA7000004", "QTAA8000009"};
    }
}

// Process writes, per series, the highest number under the series' current head; a series with
// none gets an empty text, so its next document asks for its first number.
void TestNumberHeads::process()
{
    QFETCH(QString, backend);
    QFETCH(QString, settings);
    QFETCH(QStringList, invoices);
    QFETCH(QStringList, receipts);
    QFETCH(QStringList, orders);
    QFETCH(QStringList, quotations);
    QFETCH(QStringList, expected);
    TANDORO_OPEN_DB(t, backend);
    if (!settings.isEmpty())
        QVERIFY(t.exec(settings));
    QVERIFY(addDocuments(t, "invoice", invoices));
    QVERIFY(addDocuments(t, "order0", receipts));
    QVERIFY(addDocuments(t, "tmpord", orders));
    QVERIFY(addDocuments(t, "quotation", quotations));
    // The window is built without arguments, so the shared variables must name the database before
    // it is created.
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    ScriptedPrompt prompt;
    Tcheck_head w;
    w.show();
    QCOMPARE(w.shownNumbers(), expected);
    w.processButton()->click();
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ดำเนินการปรับฐานข้อมูลแล้ว...")});
    // The two QUE_SRV columns belong to no series here and must still hold "0" after Process.
    const QStringList written = expected + QStringList{"0", "0"};
    QCOMPARE(queRow(t), written);
    for (int i = 0; i < NumberHeads::SeriesCount; ++i) {
        const int kind = NumberHeads::kindAt(i);
        const QString head = DocumentNumbering::seriesHead(t.db(), kind);
        // Feeds the written number back to the numbering code: a number must give a successor, an
        // empty text must give an empty one.
        const QString next = DocumentNumbering::nextAfter(head, expected[i]);
        // Empty: the next document of the series asks for its first number.
        QCOMPARE(next.isEmpty(), expected[i].isEmpty());
    }
}

void TestNumberHeads::documentSavedAfterOpening_data()
{
    addBackendRows();
}

// A document saved between opening the window and Process is counted: the numbers are found
// again inside the Process transaction, not taken from the window.
void TestNumberHeads::documentSavedAfterOpening()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(addDocuments(t, "invoice", {"IVAA1000003"}));
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    ScriptedPrompt prompt;
    Tcheck_head w;
    w.show();
    QCOMPARE(w.shownNumbers().first(), QStringLiteral("IVAA1000003"));
    // Saved while the window is open, so the number on display is now one behind.
    QVERIFY(addDocuments(t, "invoice", {"IVAA1000004"}));
    w.processButton()->click();
    QCOMPARE(queRow(t).first(), QStringLiteral("IVAA1000004"));
    QCOMPARE(w.shownNumbers().first(), QStringLiteral("IVAA1000004"));
}

void TestNumberHeads::failures_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": no que row"))
            << b << "no_que" << QStringLiteral("ไม่พบข้อมูลเลขที่ใบสำคัญ (que) ไม่สามารถดำเนินการได้...");
        // That makes 1 + 16 + 1 = 18 statements: 1 hits the lock, 2 to 17 the heads and searches,
        // 18 the update. A statement added to Process moves the count.
        for (int n = 1; n <= 18; ++n) // the lock, eight heads and eight searches, the update
            QTest::newRow(qPrintable(b + QStringLiteral(": statement %1 fails").arg(n)))
                << b << QString::number(n) << QStringLiteral("ไม่สามารถดำเนินการได้...");
    }
}

// No que row is a failure, not a success; any failing statement leaves que as it was.
void TestNumberHeads::failures()
{
    QFETCH(QString, backend);
    QFETCH(QString, damage);
    QFETCH(QString, message);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(addDocuments(t, "invoice", {"IVAA1000003"}));
    if (damage == QLatin1String("no_que"))
        QVERIFY(t.exec(QStringLiteral("delete from que")));
    const QStringList before = queRow(t);
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    ScriptedPrompt prompt;
    Tcheck_head w;
    w.show();
    // Armed only after the window has opened, so the statements that fill the window are not
    // counted.
    if (damage != QLatin1String("no_que"))
        Query::failAfter(damage.toInt());
    w.processButton()->click();
    // Disarmed before queRow, whose own select could otherwise be the one to fail.
    Query::failAfter(0);
    QCOMPARE(prompt.messages().size(), 1);
    // Only the start of the message is compared, so further text may follow it.
    QVERIFY2(prompt.messages().first().startsWith(message), qPrintable(prompt.messages().first()));
    QCOMPARE(queRow(t), before);
}

QTEST_MAIN(TestNumberHeads)
#include "tst_numberheads.moc"
