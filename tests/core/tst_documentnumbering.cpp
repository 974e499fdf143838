/*
 * Checks how document numbers are counted, stored and reset. A number is a series head of five
 * characters followed by a counter of six digits, and nextAfter derives the next one from the last
 * one stored. The first slot tests that text rule without a database, while the others run per
 * backend and use store, readLast and resetAll on a test database. To save a document, a till
 * opens a transaction, reads the last number, inserts the document, stores the new number and
 * commits, in that order.
 */
#include "core/documentnumbering.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/testdb.h"

#include <QtTest>

// The slots share no state: each database slot opens its own test database and stores the counters
// it needs first.
class TestDocumentNumbering : public QObject
{
    Q_OBJECT
private slots:
    void nextNumber_data();
    void nextNumber();
    void storeAndReset_data();
    void storeAndReset();
    void concurrentSavesGetDistinctNumbers_data();
    void concurrentSavesGetDistinctNumbers();
};

// In each row but the first, next is empty, which means that there is no number to count on from.
// The cases are a blank or zero seed, another head, a letter in the counter, and a counter of the
// wrong length.
void TestDocumentNumbering::nextNumber_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("next");
    QTest::newRow("counting") << "IVAA1"
                              << "IVAA1000041"
                              << "IVAA1000042";
    QTest::newRow("empty series") << "IVAA1"
                                  << ""
                                  << "";
    QTest::newRow("seed zero") << "IVAA1"
                               << "0"
                               << "";
    QTest::newRow("head changed") << "IVBB1"
                                  << "IVAA1000041"
                                  << "";
    QTest::newRow("counter not digits") << "IVAA1"
                                        << "IVAA100004X"
                                        << "";
    // 999999 + 1 would need a seventh digit, so the series ends here and does not wrap round to
    // 000000.
    QTest::newRow("last counter") << "IVAA1"
                                  << "IVAA1999999"
                                  << "";
    QTest::newRow("short counter") << "IVAA1"
                                   << "IVAA10041"
                                   << "";
}

// Besides the row's case it checks firstNumber, which wants exactly six digits as its start:
// "1007" is too short, and "-00001" has six characters but one is a sign. These checks do not
// depend on the row and repeat with each one.
void TestDocumentNumbering::nextNumber()
{
    QFETCH(QString, head);
    QFETCH(QString, last);
    QTEST(DocumentNumbering::nextAfter(head, last), "next");
    QCOMPARE(DocumentNumbering::firstNumber(QStringLiteral("IVAA1"), QStringLiteral("000001")),
             QStringLiteral("IVAA1000001"));
    QVERIFY(DocumentNumbering::firstNumber(QStringLiteral("IVAA1"), QStringLiteral("1007")).isEmpty());
    QVERIFY(DocumentNumbering::firstNumber(QStringLiteral("IVAA1"), QStringLiteral("-00001")).isEmpty());
    QVERIFY(DocumentNumbering::tempNumber().startsWith(QStringLiteral("TEMP")));
}

void TestDocumentNumbering::storeAndReset_data()
{
    addBackendRows();
}

// Credit notes and tax invoices share one column; the reset takes the highest number still stored
// per series and empties a series with no documents.
void TestDocumentNumbering::storeAndReset()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    // Heads are read from the database instead of being written out, because the test should hold
    // for whatever prefix is set up there.
    const QString h1 = DocumentNumbering::seriesHead(t.db(), 1);
    const QString h2 = DocumentNumbering::seriesHead(t.db(), 2);
    QCOMPARE(h1.size(), 5);
    QCOMPARE(DocumentNumbering::seriesHead(t.db(), 0), h2);
    QCOMPARE(DocumentNumbering::series(6).prefixColumn, QStringLiteral("PREFIX5"));
    // Stored under kind 0 and read under kind 2, which works only if both use the same counter.
    QVERIFY(DocumentNumbering::store(t.db(), 0, h2 + QStringLiteral("000009")));
    QCOMPARE(*DocumentNumbering::readLast(t.db(), 2), h2 + QStringLiteral("000009"));

    // These documents are inserted without touching the counters, so series 2 now has a stored
    // counter of 9 but a highest document of 5. The reset has to lower it.
    for (const QString &n :
         {h1 + QStringLiteral("000001"), h1 + QStringLiteral("000002"), h2 + QStringLiteral("000005")}) {
        Query ins(t.db(), QStringLiteral("insert into invoice (inv_no) values (:mInv_No)"));
        ins.bind(QStringLiteral(":mInv_No"), n);
        QVERIFY2(ins.exec(), qPrintable(ins.errorText()));
    }
    // Gives series 7 a counter without any document, so the empty result after the reset is a real
    // change.
    QVERIFY(DocumentNumbering::store(t.db(), 7, QStringLiteral("QTAA7000003")));
    QString err;
    QVERIFY2(DocumentNumbering::resetAll(t.db(), &err), qPrintable(err));
    QCOMPARE(*DocumentNumbering::readLast(t.db(), 1), h1 + QStringLiteral("000002"));
    QCOMPARE(*DocumentNumbering::readLast(t.db(), 2), h2 + QStringLiteral("000005"));
    QCOMPARE(*DocumentNumbering::readLast(t.db(), 7), QString()); // no quotation stored
}

void TestDocumentNumbering::concurrentSavesGetDistinctNumbers_data()
{
    storeAndReset_data();
}

// Two tills: the second reads the counter only after the first committed, so both numbers differ.
void TestDocumentNumbering::concurrentSavesGetDistinctNumbers()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QString head = DocumentNumbering::seriesHead(t.db(), 1);
    QVERIFY(DocumentNumbering::store(t.db(), 1, head + QStringLiteral("000041")));
    Connection a, b;
    // Both connections use the same database as t, where the starting counter 000041 was stored.
    QVERIFY(a.open(t.kind(), t.connectionString()));
    QVERIFY(b.open(t.kind(), t.connectionString()));

    // Does one complete save and returns the number it used. Failures come back as text, since
    // QVERIFY uses a plain return and cannot stand in a lambda that returns a string; the text
    // then fails the comparison with the expected number.
    auto save = [&](Connection &c) -> QString {
        Transaction tx(c.db());
        if (!tx.isActive())
            return QStringLiteral("no transaction: ") + tx.errorText();
        const QString next =
            DocumentNumbering::nextAfter(head, DocumentNumbering::readLast(c.db(), 1).value_or(QString()));
        Query ins(c.db(), QStringLiteral("insert into invoice (inv_no) values (:mInv_No)"));
        ins.bind(QStringLiteral(":mInv_No"), next);
        // The order matters: the counter is stored only after the insert worked, and the commit is
        // reached only if both did.
        if (!ins.exec() || !DocumentNumbering::store(c.db(), 1, next) || !tx.commit())
            return QStringLiteral("failed");
        return next;
    };
    // Till A holds the series; till B's transaction waits until A is done (busy timeout / row lock).
    QString first, second;
    {
        Transaction txA(a.db());
        QVERIFY(txA.isActive());
        first = DocumentNumbering::nextAfter(head, DocumentNumbering::readLast(a.db(), 1).value_or(QString()));
        Query ins(a.db(), QStringLiteral("insert into invoice (inv_no) values (:mInv_No)"));
        ins.bind(QStringLiteral(":mInv_No"), first);
        QVERIFY(ins.exec());
        QVERIFY(DocumentNumbering::store(a.db(), 1, first));
        QVERIFY(txA.commit());
    }
    // The block above has ended txA by now, so this save reads 000042 as the last number and goes
    // on to 000043.
    second = save(b);
    QCOMPARE(first, head + QStringLiteral("000042"));
    QCOMPARE(second, head + QStringLiteral("000043"));
    // A duplicate number is refused by the key, never overwritten.
    Query dup(a.db(), QStringLiteral("insert into invoice (inv_no) values (:mInv_No)"));
    dup.bind(QStringLiteral(":mInv_No"), first);
    QVERIFY(!dup.exec());
}

QTEST_GUILESS_MAIN(TestDocumentNumbering)
#include "tst_documentnumbering.moc"
