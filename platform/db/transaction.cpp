#include "platform/db/transaction.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

Transaction::Transaction(QSqlDatabase db) : m_db(db)
{
    m_sqlite = db.driverName() == QLatin1String("QSQLITE");
    if (!db.isOpen()) {
        m_error = QStringLiteral("connection is not open");
        return;
    }
    if (m_sqlite) {
        QSqlQuery q(db);
        m_active = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (!m_active)
            m_error = q.lastError().text();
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
    m_active = false;
    if (m_sqlite) {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        m_db.rollback();
    }
}
