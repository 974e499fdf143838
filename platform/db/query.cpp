#include "platform/db/query.h"

#include <QSqlError>
#include <QSqlRecord>

namespace {
int g_failCountdown = 0;
}

void Query::failAfter(int n)
{
    g_failCountdown = n;
}

Query::Query(const QSqlDatabase &db) : m_q(db)
{
    m_q.setNumericalPrecisionPolicy(QSql::HighPrecision);
}

Query::Query(const QSqlDatabase &db, const QString &sql) : Query(db)
{
    prepare(sql);
}

bool Query::prepare(const QString &sql)
{
    m_sql = sql;
    m_error.clear();
    if (!m_q.prepare(sql)) {
        m_error = m_q.lastError().text();
        return false;
    }
    return true;
}

Query &Query::bind(const QString &name, const QVariant &value)
{
    m_q.bindValue(name, value);
    return *this;
}

bool Query::checkFault()
{
    if (g_failCountdown > 0 && --g_failCountdown == 0) {
        m_error = QStringLiteral("injected failure");
        return false;
    }
    return true;
}

bool Query::exec()
{
    if (!m_error.isEmpty())
        return false; // prepare failed
    if (!checkFault())
        return false;
    if (!m_q.exec()) {
        m_error = m_q.lastError().text();
        return false;
    }
    return true;
}

bool Query::exec(const QString &sql)
{
    m_sql = sql;
    m_error.clear();
    if (!checkFault())
        return false;
    if (!m_q.exec(sql)) {
        m_error = m_q.lastError().text();
        return false;
    }
    return true;
}

QVariant Query::value(const QString &field) const
{
    const int i = m_q.record().indexOf(field);
    return i < 0 ? QVariant() : m_q.value(i);
}

bool Query::isNull(const QString &field) const
{
    const int i = m_q.record().indexOf(field);
    return i < 0 || m_q.isNull(i);
}
