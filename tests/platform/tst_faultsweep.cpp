/*
 * Tests the statement fault guard and the fault sweep against a real transaction of two inserts.
 * saveTwo supplies the statements to break, sweepRows reads back what reached the database, and
 * the tests compare the two. The last two tests turn the result round: they pass only when the
 * sweep itself reports a failure.
 */
#include "platform/db/query.h"
#include "support/faultinjection.h"
#include "support/testdb.h"

#include <QtTest>

// The fault-injection guard and the sweep the rollback tests rely on: a sweep that tests nothing,
// or a save that hides a failed statement, must fail the test that runs it.
class TestFaultSweep : public QObject
{
    Q_OBJECT
private slots:
    void guardDisarmsOnEveryExit();
    void firedTellsWhetherTheStatementWasReached();
    void sweepFindsEachPositionThenTheSave_data();
    void sweepFindsEachPositionThenTheSave();
    void sweepWithoutStatementsFails();
    void sweepFailsOnAHiddenFailure();
};

namespace
{

// A save of two rows in one transaction, true when committed.
bool saveTwo(TestDb &t)
{
    QSqlDatabase db = t.db();
    if (!db.transaction())
        return false;
    Query a(db, QStringLiteral("insert into scale (scale1, attrib) values (1, 'sweep')"));
    Query b(db, QStringLiteral("insert into scale (scale1, attrib) values (2, 'sweep')"));
    // The short circuit leaves b unexecuted when a fails, so with a fault at position 1 only one
    // statement is run.
    if (!a.exec() || !b.exec()) {
        db.rollback();
        return false;
    }
    return db.commit();
}

int sweepRows(TestDb &t)
{
    Query q(t.db(), QStringLiteral("select count(*) from scale where attrib = 'sweep'"));
    // -1 keeps a failed count apart from an empty result, which gives 0.
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

} // namespace

void TestFaultSweep::guardDisarmsOnEveryExit()
{
    TestDb t(QStringLiteral("sqlite"));
    QVERIFY2(t.ok(), qPrintable(t.errorText()));
    [] { FaultInjection fault(2); }(); // left early, never reached
    Query q(t.db());
    // The guard was armed for the second statement, so three runs go past the position where a
    // leftover fault would strike.
    for (int i = 0; i < 3; ++i)
        QVERIFY2(q.exec(QStringLiteral("select 1")), "a statement still failed after the guard was gone");
}

void TestFaultSweep::firedTellsWhetherTheStatementWasReached()
{
    TestDb t(QStringLiteral("sqlite"));
    QVERIFY2(t.ok(), qPrintable(t.errorText()));
    {
        FaultInjection fault(2);
        // The first insert is rolled back with the failed second, so the count of 2 at the end
        // comes from the later save alone.
        QVERIFY(saveTwo(t) == false);
        QVERIFY(fault.fired());
    }
    {
        FaultInjection fault(3); // the save runs two statements
        QVERIFY(saveTwo(t));
        QVERIFY(!fault.fired());
    }
    QCOMPARE(sweepRows(t), 2);
}

void TestFaultSweep::sweepFindsEachPositionThenTheSave_data()
{
    addBackendRows();
}

void TestFaultSweep::sweepFindsEachPositionThenTheSave()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QList<int> seen;
    auto save = [&] { return saveTwo(t); };
    auto check = [&](int position, bool saved) {
        // Failed saves are noted as positive positions, the successful one as negative: 1 and 2
        // each break an insert, 3 lies past both, hence 1, 2, -3.
        seen << (saved ? -position : position);
        QCOMPARE(sweepRows(t), saved ? 2 : 0);
    };
    TANDORO_SWEEP_FAULTS(save, check);
    QCOMPARE(seen, (QList<int>{1, 2, -3}));
}

void TestFaultSweep::sweepWithoutStatementsFails()
{
    int checks = 0;
    // Abort ends the test at the sweep's failed check, so the QFAIL below is reached only if the
    // sweep lets this save through.
    QEXPECT_FAIL("", "a sweep over a save without statements tests nothing", Abort);
    TANDORO_SWEEP_FAULTS([] { return true; }, [&](int, bool) { ++checks; });
    QFAIL("not reached");
}

void TestFaultSweep::sweepFailsOnAHiddenFailure()
{
    TestDb t(QStringLiteral("sqlite"));
    QVERIFY2(t.ok(), qPrintable(t.errorText()));
    auto swallowing = [&] { // reports success whatever its statement did
        Query q(t.db());
        q.exec(QStringLiteral("select 1"));
        return true;
    };
    QEXPECT_FAIL("", "a failed statement reported as saved", Abort);
    TANDORO_SWEEP_FAULTS(swallowing, [](int, bool) {});
    QFAIL("not reached");
}

QTEST_MAIN(TestFaultSweep)
#include "tst_faultsweep.moc"
