#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <memory>

// A prepared statement with named parameters (":mInv_No"). Numeric columns come back as exact
// text (HighPrecision). exec() honours the test hook failAfter() so rollback paths can be tested
// against a real database.
//
// On SQLite and PostgreSQL a prepared statement is kept per connection, keyed by its text, and
// the next Query of the same text reuses it: PostgreSQL then skips the PREPARE and DEALLOCATE
// round trips, SQLite the parse. A statement in use by one Query is never shared with another
// (a second Query of the same text meanwhile gets its own). A statement that fails is dropped
// from the cache. raw() hands the statement to the caller, so it is no longer cached; prefer the
// accessors below.
class Query
{
public:
    explicit Query(const QSqlDatabase &db);
    Query(const QSqlDatabase &db, const QString &sql); // prepares
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;
    Query(Query &&) = default;
    Query &operator=(Query &&) = delete;

    bool prepare(const QString &sql);
    Query &bind(const QString &name, const QVariant &value);
    // By position (0-based), for a statement written with "?" marks.
    Query &bindAt(int position, const QVariant &value);
    bool exec();
    bool exec(const QString &sql); // unprepared, for statements without parameters

    bool next() { return m_q->next(); }
    bool first() { return m_q->first(); }
    QVariant value(int index) const { return m_q->value(index); }
    QVariant value(const QString &field) const; // case-insensitive field name
    QString text(const QString &field) const { return value(field).toString(); }
    QString text(int index) const { return m_q->value(index).toString(); }
    bool isNull(const QString &field) const;
    int indexOf(const QString &field) const; // case-insensitive; -1 when absent
    QSqlRecord record() const;
    int numRowsAffected() const { return m_q->numRowsAffected(); }
    QVariant lastInsertId() const { return m_q->lastInsertId(); }
    // Kept by this Query: a statement taken from the cache by a later prepare() gets it too.
    void setForwardOnly(bool forward)
    {
        m_forwardOnly = forward;
        m_q->setForwardOnly(forward);
    }
    QSqlQuery &raw();
    void finish() { m_q->finish(); }
    QString errorText() const { return m_error; }
    // The statement's own last error, a failed fetch included (raw() would take the statement
    // out of the cache for it).
    QSqlError lastError() const { return m_q->lastError(); }
    QString lastSql() const { return m_sql; }

    // Test hook: the n-th exec() from now (1 = the next) fails with an error. 0 disarms.
    static void failAfter(int n);

    // Drops the statements kept for this connection; call before closing it.
    static void releaseStatements(const QSqlDatabase &db);
    // Statements kept for this connection (for tests).
    static int cachedStatements(const QSqlDatabase &db);

    struct Slot;

private:
    bool checkFault();
    void release();
    void useOwn();
    void dropSlot();

    QSqlDriver *m_driver = nullptr;
    std::shared_ptr<Slot> m_slot; // the kept statement in use, if any
    std::unique_ptr<QSqlQuery> m_own;
    QSqlQuery *m_q = nullptr;
    bool m_reused = false; // m_slot was prepared before this Query
    bool m_forwardOnly = false;
    QString m_sql;
    QString m_error;
    mutable QHash<QString, int> m_index; // field name as asked -> column
    mutable QSqlRecord m_record;
    mutable bool m_haveRecord = false;
};
