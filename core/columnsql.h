#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Query;

// Insert and update statements over a fixed list of columns, each column bound as a named
// parameter of prefix + column (":p" + "inv_no" -> ":pinv_no"). The columns and the table come
// from the code, never from what a user typed; the values always go in as bound parameters.
namespace ColumnSql
{

// " insert into table (a, b) values (:pa, :pb)"
QString insert(const QString &table, const QStringList &columns, const QString &prefix);
// "a = :pa, b = :pb", without the column `skip` (the key an update keeps).
QString assignments(const QStringList &columns, const QString &prefix, const QString &skip = QString());
// insert(), or " update table set <assignments without keep> where <where>" for a row that is
// changed in place.
QString insertOrUpdate(bool insert, const QString &table, const QStringList &columns, const QString &prefix,
                       const QString &keep, const QString &where);
// Binds values[i] to prefix + columns[i].
void bind(Query &q, const QStringList &columns, const QString &prefix, const QList<QVariant> &values);

} // namespace ColumnSql
