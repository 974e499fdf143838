/*
 * Walks a table one row at a time in key order, keeping the last loaded record in memory instead
 * of an open result set. Each move finds a neighbouring key with a one-row select, and load then
 * fetches the whole row by that key. Only load stores a new row, so a move that finds nothing
 * leaves the old one in place; first and last clear it instead.
 */
#include "core/keycursor.h"

#include "platform/db/query.h"

#include <QSqlField>

KeyCursor::KeyCursor(const QSqlDatabase &db, Dialect dialect, const QString &table, const QString &keyColumn)
    : m_db(db), m_dialect(dialect), m_table(table), m_keyColumn(keyColumn)
{
}

// The tail brings its own " where" or " order by", and useBind must be true exactly when it
// contains :mKey. False means either no such row or a failed query.
bool KeyCursor::moveTo(const QString &tail, const QString &bindKey, bool useBind)
{
    const QString sql = m_dialect.limitSelect(m_keyColumn + QStringLiteral(" from ") + m_table + tail, 1);
    Query q(m_db, sql);
    if (useBind)
        q.bind(QStringLiteral(":mKey"), bindKey);
    if (!q.exec() || !q.next())
        return false;
    return load(q.text(0));
}

bool KeyCursor::load(const QString &key)
{
    Query q(m_db, QStringLiteral("select * from ") + m_table + QStringLiteral(" where ") + m_keyColumn +
                      QStringLiteral(" = :mKey"));
    q.bind(QStringLiteral(":mKey"), key);
    if (!q.exec() || !q.next())
        return false;
    // Record, key and flag change together and only after a successful fetch, so they describe the
    // same row.
    m_record = q.record();
    m_key = key;
    m_hasRow = true;
    return true;
}

bool KeyCursor::first()
{
    if (moveTo(QStringLiteral(" order by ") + m_keyColumn, {}, false))
        return true;
    m_hasRow = false;
    m_key.clear();
    m_record = QSqlRecord();
    return false;
}

bool KeyCursor::last()
{
    if (moveTo(QStringLiteral(" order by ") + m_keyColumn + QStringLiteral(" desc"), {}, false))
        return true;
    m_hasRow = false;
    m_key.clear();
    m_record = QSqlRecord();
    return false;
}

bool KeyCursor::next()
{
    if (!m_hasRow)
        return first();
    // Only the key value is compared, so this works even if the current row was deleted: with A,
    // B, D and the cursor on a removed B, the next row is D.
    return moveTo(QStringLiteral(" where ") + m_keyColumn + QStringLiteral(" > :mKey order by ") + m_keyColumn, m_key,
                  true);
}

bool KeyCursor::prior()
{
    if (!m_hasRow)
        return first();
    return moveTo(QStringLiteral(" where ") + m_keyColumn + QStringLiteral(" < :mKey order by ") + m_keyColumn +
                      QStringLiteral(" desc"),
                  m_key, true);
}

bool KeyCursor::locate(const QString &key)
{
    if (load(key))
        return true;
    return moveTo(QStringLiteral(" where upper(") + m_keyColumn + QStringLiteral(") = upper(:mKey) order by ") +
                      m_keyColumn,
                  key, true);
}

void KeyCursor::refresh()
{
    // If first finds nothing either, it clears the cursor, so no stale row survives a refresh.
    if (!m_hasRow || !load(m_key))
        first();
}

QSqlRecord KeyCursor::record() const
{
    if (m_hasRow)
        return m_record;
    QSqlRecord empty = m_db.record(m_table);
    for (int i = 0; i < empty.count(); ++i)
        empty.setValue(i, QString());
    return empty;
}

int KeyCursor::position() const
{
    if (!m_hasRow)
        return 0;
    Query q(m_db, QStringLiteral("select count(*) from ") + m_table + QStringLiteral(" where ") + m_keyColumn +
                      QStringLiteral(" < :mKey"));
    q.bind(QStringLiteral(":mKey"), m_key);
    if (!q.exec() || !q.next())
        return 0;
    // The count of smaller keys plus one: on C among A, B, C two are smaller, giving 3. A failed
    // count gives 0, the same as no row.
    return q.value(0).toInt() + 1;
}

int KeyCursor::count() const
{
    Query q(m_db);
    if (!q.exec(QStringLiteral("select count(*) from ") + m_table) || !q.next())
        return 0;
    return q.value(0).toInt();
}
