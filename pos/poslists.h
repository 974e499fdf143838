#pragma once

#include "pos/posbill.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// What the sale screens list: the lines of the open bill, the bills of the series for a reprint
// and the customers of the search page.
namespace PosLists
{

// The bill's lines in entry order; empty on a database error.
QList<SaleLineRow> billLines(const QSqlDatabase &db, const QString &billNo);
// Bills whose number begins with the series head (its first five characters), newest first: inv_no, inv_date,
// cust_name, cust_cre, due_date, sum_total. The executed query, for a grid model.
QSqlQuery reprintList(const QSqlDatabase &db, const QString &head);
enum class CustomerOrder { Code, Name, Telephone };
// cust_no, cust_name, cust_tel of every customer. The executed query, for a grid model.
QSqlQuery customerList(const QSqlDatabase &db, CustomerOrder order);

} // namespace PosLists
