/*
 * Arms the countdown in Query so that a chosen statement fails, then tells by probing whether it
 * did. The countdown is shared between connections, which lets statements on a separate in-memory
 * database use up what the code under test left. The sweep repeats this one position later on each
 * run, until a run saves, the test fails or the limit is passed.
 */
#include "faultinjection.h"

#include "platform/db/query.h"

#include <QSqlDatabase>
#include <QTest>

namespace
{

// A statement outside the code under test, to find out whether the armed one is still pending.
QSqlDatabase probeDatabase()
{
    const QString name = QStringLiteral("tandoro_fault_probe");
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open())
        qFatal("fault injection: cannot open the probe database");
    return db;
}

} // namespace

FaultInjection::FaultInjection(int position) : m_position(position)
{
    Query::failAfter(position);
}

FaultInjection::~FaultInjection()
{
    Query::failAfter(0);
}

bool FaultInjection::fired()
{
    // The answer is kept because the countdown is off after the first call: new probes would all
    // succeed and read as fired.
    if (m_checked)
        return m_fired;
    m_checked = true;
    // A pending fault is still counting down and is at most m_position statements away: one of as
    // many probes hits it. After it fired nothing fails any more.
    QSqlDatabase db = probeDatabase();
    // With position 5 and three statements run, the second probe fails, so the fault was still
    // pending; had five or more run, all five probes would pass.
    m_fired = true;
    for (int i = 0; i < m_position; ++i) {
        Query q(db);
        if (!q.exec(QStringLiteral("select 1"))) {
            m_fired = false;
            break;
        }
    }
    Query::failAfter(0);
    return m_fired;
}

bool FaultSweep::run(const std::function<bool()> &save, const std::function<void(int, bool)> &check, Reach reach,
                     const char *file, int line, int from, int limit)
{
    for (int position = from; position <= limit; ++position) {
        bool saved = false;
        bool fired = false;
        {
            // The inner scope ends the fault before check runs, so the statements of the check
            // can't be hit.
            FaultInjection fault(position);
            saved = save();
            fired = fault.fired();
        }
        if (QTest::currentTestFailed()) {
            qWarning("fault sweep: with statement %d failing", position);
            return false;
        }
        if (!saved && !fired) {
            QTest::qFail(
                qPrintable(
                    QStringLiteral("the save failed with no statement failing (statement %1 was armed)").arg(position)),
                file, line);
            return false;
        }
        if (saved && fired && reach == Reach::SaveOnly) {
            QTest::qFail(qPrintable(QStringLiteral("statement %1 failed but the save reported success").arg(position)),
                         file, line);
            return false;
        }
        // A save at the first position swept has shown no rollback, whether or not the fault
        // fired.
        if (saved && position == from) {
            QTest::qFail(fired ? "the first statement swept failed but the save reported success"
                               : "no statement failed: the save ran no statement through the fault hook",
                         file, line);
            return false;
        }
        check(position, saved);
        if (QTest::currentTestFailed()) {
            qWarning(saved ? "fault sweep: after the save that succeeded with statement %d armed"
                           : "fault sweep: with statement %d failing",
                     position);
            return false;
        }
        // For a save of three statements, positions 1 to 3 fail; the fourth is never reached, so
        // that run saves and ends the sweep.
        if (saved)
            return true;
    }
    QTest::qFail(qPrintable(QStringLiteral("the save still fails with statement %1 failing").arg(limit)), file, line);
    return false;
}
