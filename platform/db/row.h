#pragma once

#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <optional>

class Query;

// One row read out of a query: its values by column name (case-insensitive, as the drivers
// spell names differently) or by position. A copy, so it stays valid after the query moves on.
class Row
{
public:
    Row() = default;
    explicit Row(const QSqlRecord &record) : m_record(record) {}

    QVariant value(const QString &column) const; // invalid when there is no such column
    QVariant value(int index) const { return m_record.value(index); }
    QString text(const QString &column) const { return value(column).toString(); }
    QString text(int index) const { return value(index).toString(); }
    int toInt(const QString &column) const { return value(column).toInt(); }
    bool has(const QString &column) const { return m_record.indexOf(column) >= 0; }
    bool isNull(const QString &column) const;
    const QSqlRecord &record() const { return m_record; }

private:
    QSqlRecord m_record;
};

// Runs the prepared and bound statement and reads its first row. nullopt when there is no row
// or the statement failed; then *error holds the driver's text and *ok (when given) is false.
std::optional<Row> fetchOne(Query &q, QString *error = nullptr, bool *ok = nullptr);
