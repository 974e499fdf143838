/*
 * Looks up values by column name in a copied record, and reads the first row of a statement into
 * such a copy.
 */
#include "platform/db/row.h"

#include "platform/db/query.h"

QVariant Row::value(const QString &column) const
{
    const int i = m_record.indexOf(column);
    return i < 0 ? QVariant() : m_record.value(i);
}

bool Row::isNull(const QString &column) const
{
    const int i = m_record.indexOf(column);
    // A column that is not in the record counts as null.
    return i < 0 || m_record.isNull(i);
}

std::optional<Row> fetchOne(Query &q, QString *error, bool *ok)
{
    if (ok)
        *ok = true;
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        if (ok)
            *ok = false;
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    Row row(q.raw().record());
    // The row is already copied, so the cursor can be closed.
    q.finish();
    return row;
}
