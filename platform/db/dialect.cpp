/*
 * Builds the SQL fragments that differ between databases, choosing each by the kind held in the
 * object. The methods return text and run nothing, so callers join the pieces into their
 * statements. A construct that a database lacks or does not need comes back empty, which lets one
 * statement template serve all three. Fragments that follow other text bring their own leading
 * space.
 */
#include "platform/db/dialect.h"

#include <QSqlDriver>

Dialect Dialect::of(const QSqlDatabase &db)
{
    // A handle without a driver, such as that of a closed Connection, is treated as SQLite.
    if (!db.driver())
        return Dialect(DbKind::SQLite);
    switch (db.driver()->dbmsType()) {
    case QSqlDriver::PostgreSQL:
        return Dialect(DbKind::PostgreSQL);
    case QSqlDriver::MSSqlServer:
        return Dialect(DbKind::SqlServer);
    case QSqlDriver::SQLite:
        return Dialect(DbKind::SQLite);
    default:
        break;
    }
    // Reached when the driver does not report one of the three systems; its name then decides.
    return Dialect(db.driverName() == QLatin1String("QPSQL") ? DbKind::PostgreSQL : DbKind::SQLite);
}

QString Dialect::substrFn() const
{
    return isSqlServer() ? QStringLiteral("substring") : QStringLiteral("substr");
}

QString Dialect::concatOp() const
{
    return isSqlServer() ? QStringLiteral("+") : QStringLiteral("||");
}

QString Dialect::lengthFn() const
{
    return isSqlServer() ? QStringLiteral("len") : QStringLiteral("length");
}

QString Dialect::substr(const QString &expr, int start, int length) const
{
    return QStringLiteral("%1(%2,%3,%4)").arg(substrFn(), expr).arg(start).arg(length);
}

QString Dialect::concat(const QStringList &parts) const
{
    return parts.join(concatOp());
}

QString Dialect::yyyymmdd(const QString &dateColumn) const
{
    // Positions count from 1, so "05/11/2024" gives 2024, 11 and 05, joined as 20241105. In that
    // order, comparing text compares dates.
    return QStringLiteral("(%1)").arg(
        concat({substr(dateColumn, 7, 4), substr(dateColumn, 4, 2), substr(dateColumn, 1, 2)}));
}

QString Dialect::top(int n) const
{
    return isSqlServer() ? QStringLiteral("top %1 ").arg(n) : QString();
}

QString Dialect::limit(int n) const
{
    return isSqlServer() ? QString() : QStringLiteral(" limit %1").arg(n);
}

QString Dialect::limitSelect(const QString &selectWithoutKeyword, int n) const
{
    // One of top and limit is always empty. For "a from t" and 5 this gives "select top 5 a from
    // t" on SQL Server and "select a from t limit 5" elsewhere.
    return QStringLiteral("select ") + top(n) + selectWithoutKeyword + limit(n);
}

QString Dialect::lockHint() const
{
    return isSqlServer() ? QStringLiteral(" with (updlock, rowlock)") : QString();
}

QString Dialect::tableScan() const
{
    return m_kind == DbKind::SQLite ? QStringLiteral(" not indexed") : QString();
}

QString Dialect::forUpdate() const
{
    return m_kind == DbKind::PostgreSQL ? QStringLiteral(" for update") : QString();
}

QString Dialect::returning(const QString &column) const
{
    return m_kind == DbKind::PostgreSQL ? QStringLiteral(" returning ") + column : QString();
}

QString Dialect::castToText(const QString &expr) const
{
    switch (m_kind) {
    case DbKind::SqlServer:
        // On SQL Server, text longer than 50 characters is cut here.
        return QStringLiteral("cast(%1 as nvarchar(50))").arg(expr);
    case DbKind::PostgreSQL:
        return QStringLiteral("cast(%1 as varchar)").arg(expr);
    default:
        return QStringLiteral("cast(%1 as text)").arg(expr);
    }
}

QString Dialect::textAsUtf8(const QString &expr) const
{
    return m_kind == DbKind::SQLite ? QStringLiteral("cast(%1 as blob)").arg(expr) : expr;
}

QString Dialect::autoIncrementColumn(const QString &name) const
{
    switch (m_kind) {
    case DbKind::SqlServer:
        return name + QStringLiteral(" INT IDENTITY(1,1) PRIMARY KEY");
    case DbKind::PostgreSQL:
        return name + QStringLiteral(" SERIAL PRIMARY KEY");
    default:
        return name + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    }
}

QString Dialect::likeNoCase(const QString &expr, const QString &pattern) const
{
    if (m_kind == DbKind::PostgreSQL)
        return QStringLiteral("%1 ILIKE %2").arg(expr, pattern);
    return QStringLiteral("%1 LIKE %2").arg(expr, pattern);
}

QString Dialect::tempTable(const QString &table) const
{
    return isSqlServer() ? u'#' + table : table;
}

QString Dialect::createTempTable(const QString &table) const
{
    switch (m_kind) {
    case DbKind::SqlServer:
        // The condition that is never true copies the columns and no rows.
        return QStringLiteral("if object_id('tempdb..#%1') is null select * into #%1 from %1 where 1 = 0").arg(table);
    case DbKind::PostgreSQL:
        return QStringLiteral("create temporary table if not exists %1 as select * from %1 where 1 = 0").arg(table);
    default:
        // The main. prefix names the business table itself, as a bare name would find a temporary
        // table first.
        return QStringLiteral("create temp table if not exists %1 as select * from main.%1 where 0").arg(table);
    }
}

QString Dialect::tempTableProbe(const QString &table) const
{
    // to_regclass gives NULL for an unknown name instead of failing, and pg_temp limits the search
    // to this session's temporary tables.
    return m_kind == DbKind::PostgreSQL ? QStringLiteral("select to_regclass('pg_temp.%1')").arg(table) : QString();
}
