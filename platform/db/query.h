#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// A prepared statement with named parameters (":mInv_No"). Numeric columns come back as exact
// text (HighPrecision). exec() honours the test hook failAfter() so rollback paths can be tested
// against a real database.
class Query {
public:
    explicit Query(const QSqlDatabase &db);
    Query(const QSqlDatabase &db, const QString &sql); // prepares

    bool prepare(const QString &sql);
    Query &bind(const QString &name, const QVariant &value);
    bool exec();
    bool exec(const QString &sql); // unprepared, for statements without parameters

    bool next() { return m_q.next(); }
    bool first() { return m_q.first(); }
    QVariant value(int index) const { return m_q.value(index); }
    QVariant value(const QString &field) const; // case-insensitive field name
    QString text(const QString &field) const { return value(field).toString(); }
    QString text(int index) const { return m_q.value(index).toString(); }
    bool isNull(const QString &field) const;
    QSqlQuery &raw() { return m_q; }
    void finish() { m_q.finish(); }
    QString errorText() const { return m_error; }
    QString lastSql() const { return m_sql; }

    // Test hook: the n-th exec() from now (1 = the next) fails with an error. 0 disarms.
    static void failAfter(int n);

private:
    bool checkFault();
    QSqlQuery m_q;
    QString m_sql;
    QString m_error;
};
