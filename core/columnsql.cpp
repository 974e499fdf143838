/*
 * Builds insert and update text in which a column's value is a named parameter, prefix plus column
 * name. bind must get the same columns and prefix as the statement, since these names are the only
 * link between the two.
 */
#include "core/columnsql.h"

#include "platform/db/query.h"

namespace ColumnSql
{

QString insert(const QString &table, const QStringList &columns, const QString &prefix)
{
    QStringList params;
    for (const QString &c : columns)
        params << prefix + c;
    return QStringLiteral(" insert into %1 (%2) values (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));
}

QString assignments(const QStringList &columns, const QString &prefix, const QString &skip)
{
    QStringList sets;
    // Columns a, b with prefix ":p" and skip a give "b = :pb".
    for (const QString &c : columns)
        if (c != skip)
            sets << c + QStringLiteral(" = ") + prefix + c;
    return sets.join(QStringLiteral(", "));
}

void bind(Query &q, const QStringList &columns, const QString &prefix, const QList<QVariant> &values)
{
    // Stops at the shorter list, so a column without a value stays unbound.
    for (int i = 0; i < columns.size() && i < values.size(); ++i)
        q.bind(prefix + columns.at(i), values.at(i));
}

} // namespace ColumnSql

QString ColumnSql::insertOrUpdate(bool insert, const QString &table, const QStringList &columns, const QString &prefix,
                                  const QString &keep, const QString &where)
{
    if (insert)
        return ColumnSql::insert(table, columns, prefix);
    return QStringLiteral(" update %1 set %2 where %3").arg(table, assignments(columns, prefix, keep), where);
}
