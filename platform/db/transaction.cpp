/*
 * Keeps one database transaction open between construction and commit, rollback or destruction.
 * SQLite gets its BEGIN, COMMIT and ROLLBACK as plain statements, other drivers go through the
 * QSqlDatabase calls. The m_active flag decides whether there is anything left to end, and the
 * lock wait notice is one hook shared by the whole process.
 */
#include "platform/db/transaction.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace
{

Transaction::LockWaitNotice g_lockWaitNotice;

// How long a BEGIN waits without a word before the notice is shown.
constexpr int QuietTryMs = 250;

bool isLocked(const QSqlError &e)
{
    return e.nativeErrorCode() == QLatin1String("5") || e.nativeErrorCode() == QLatin1String("6") ||
           e.text().contains(QLatin1String("database is locked"), Qt::CaseInsensitive);
}

// BEGIN IMMEDIATE: a short quiet try first; when the lock is held, the notice and the connection's
// own wait.
bool beginImmediate(const QSqlDatabase &db, QString *error)
{
    QSqlQuery q(db);
    const QString begin = QStringLiteral("BEGIN IMMEDIATE");
    if (!g_lockWaitNotice) {
        const bool ok = q.exec(begin);
        if (!ok)
            *error = q.lastError().text();
        return ok;
    }
    int usual = -1;
    if (q.exec(QStringLiteral("PRAGMA busy_timeout")) && q.next())
        usual = q.value(0).toInt();
    q.finish();
    if (usual > QuietTryMs)
        q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(QuietTryMs));
    bool ok = q.exec(begin);
    const QSqlError first = q.lastError();
    // Restored through a separate query, so q still holds the error of the BEGIN for the message
    // below.
    if (usual > QuietTryMs)
        QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(usual));
    if (!ok && usual > QuietTryMs && isLocked(first)) {
        const Transaction::LockWaitNotice notice = g_lockWaitNotice;
        notice(true);
        ok = q.exec(begin);
        notice(false);
    }
    if (!ok)
        *error = q.lastError().text();
    return ok;
}

} // namespace

void Transaction::setLockWaitNotice(LockWaitNotice notice)
{
    g_lockWaitNotice = std::move(notice);
}

Transaction::Transaction(QSqlDatabase db) : m_db(db)
{
    m_sqlite = db.driverName() == QLatin1String("QSQLITE");
    if (!db.isOpen()) {
        m_error = QStringLiteral("connection is not open");
        return;
    }
    if (m_sqlite) {
        m_active = beginImmediate(db, &m_error);
    } else {
        m_active = db.transaction();
        if (!m_active)
            m_error = db.lastError().text();
    }
}

Transaction::~Transaction()
{
    if (m_active)
        rollback();
}

bool Transaction::commit()
{
    if (!m_active)
        return false;
    bool ok;
    if (m_sqlite) {
        QSqlQuery q(m_db);
        ok = q.exec(QStringLiteral("COMMIT"));
        if (!ok)
            m_error = q.lastError().text();
    } else {
        ok = m_db.commit();
        if (!ok)
            m_error = m_db.lastError().text();
    }
    // A failed COMMIT can leave the transaction open, so it is rolled back here. The error text
    // stays that of the commit.
    if (ok)
        m_active = false;
    else
        rollback();
    return ok;
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    // Cleared first, so a later call or the destructor does nothing more.
    m_active = false;
    if (m_sqlite) {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        m_db.rollback();
    }
}
