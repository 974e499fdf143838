#pragma once

#include "platform/db/dialect.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>

// The current row of a register's table in key order, without holding the table: every move is
// one indexed query, so a register opens and navigates a catalogue of any size at once.
class KeyCursor
{
public:
    KeyCursor(const QSqlDatabase &db, Dialect dialect, const QString &table, const QString &keyColumn);

    bool first();
    bool last();
    bool next();
    bool prior();
    // Exact key first, then the first key equal without regard to case; false leaves the cursor.
    bool locate(const QString &key);
    // Re-reads the current row; when it is gone the cursor goes to the first row.
    void refresh();

    bool hasRow() const { return m_hasRow; }
    QString key() const { return m_key; }
    // The current row, every column; without a row, the table's columns with empty values.
    QSqlRecord record() const;
    int position() const; // 1-based; 0 without a row
    int count() const;

    const QString &table() const { return m_table; }
    const QString &keyColumn() const { return m_keyColumn; }

private:
    bool moveTo(const QString &sqlAfterSelect, const QString &bindKey, bool useBind);
    bool load(const QString &key);

    QSqlDatabase m_db;
    Dialect m_dialect;
    QString m_table;
    QString m_keyColumn;
    QString m_key;
    bool m_hasRow = false;
    QSqlRecord m_record;
};
