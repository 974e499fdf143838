#pragma once

#include "platform/db/dbkind.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Every SQL construct that differs between SQL Server, SQLite and PostgreSQL.
class Dialect
{
public:
    explicit Dialect(DbKind kind = DbKind::SQLite) : m_kind(kind) {}
    // The dialect of an open connection (QODBC tells its DBMS apart).
    static Dialect of(const QSqlDatabase &db);
    DbKind kind() const { return m_kind; }
    bool isSqlServer() const { return m_kind == DbKind::SqlServer; }

    QString substr(const QString &expr, int start, int length) const; // substring / substr
    QString concat(const QStringList &parts) const;                   // + / ||
    QString concatOp() const;                                         // "+" / "||"
    QString substrFn() const;                                         // "substring" / "substr"
    QString lengthFn() const;                                         // len / length
    // yyyymmdd of a "dd/mm/yyyy" text column, for range filters and indexes.
    QString yyyymmdd(const QString &dateColumn) const;
    // Row limits: "select " + top(n) + "... " + limit(n)
    QString top(int n) const;
    QString limit(int n) const;
    QString limitSelect(const QString &selectWithoutKeyword,
                        int n) const; // selectWithoutKeyword starts after "select "
    // Row lock on a read inside a transaction: table hint (SQL Server) and trailing clause (PostgreSQL).
    QString lockHint() const;
    QString forUpdate() const;
    // After a table in FROM: read it in its stored order rather than through an index. SQLite
    // walks an index whose order suits a GROUP BY even when it must then sort anyway, fetching
    // every row of the table at random; the other databases choose for themselves (empty there).
    QString tableScan() const;
    // " returning <column>" where an insert hands back its new row's key in the same round trip
    // (PostgreSQL, whose driver otherwise asks lastval() in a statement of its own); empty elsewhere.
    QString returning(const QString &column) const;
    // Whether a write can hand back the row it wrote (" returning ..."): PostgreSQL and SQLite.
    bool writesReturnRows() const { return m_kind == DbKind::PostgreSQL || m_kind == DbKind::SQLite; }
    // Whether an insert may stand in the WITH of a select that reads on (PostgreSQL): the write
    // and a read beside it in one round trip. The select does not see the row written there.
    bool writesInWith() const { return m_kind == DbKind::PostgreSQL; }
    QString castToText(const QString &expr) const;
    // A text column as the client reads it fastest: on SQLite its UTF-8 bytes (a blob: the
    // driver would have SQLite make UTF-16 of every value first), elsewhere the text itself.
    QString textAsUtf8(const QString &expr) const;
    // `expr` LIKE `pattern` with upper and lower case alike on every database (PostgreSQL's LIKE
    // tells them apart; SQLite's and SQL Server's default collation do not).
    QString likeNoCase(const QString &expr, const QString &pattern) const;
    QString autoIncrementColumn(const QString &name) const;
    // A temporary table of the connection that shadows the business table `table` (same name and
    // columns), so that two users' work rows never mix: its name on this connection ("#table" on
    // SQL Server, the table's own name elsewhere, where the temporary one hides the other)...
    QString tempTable(const QString &table) const;
    // ...the statement that makes it, empty, when the connection has none yet (run it unprepared:
    // on SQL Server a #table made inside a prepared batch vanishes with the batch)...
    QString createTempTable(const QString &table) const;
    // ...and, on PostgreSQL, a select whose one value is NULL while there is none, to be asked
    // first, as a second "if not exists" there draws a notice. Empty elsewhere.
    QString tempTableProbe(const QString &table) const;

private:
    DbKind m_kind;
};
