#pragma once

#include "core/money.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// Income against expense of a date range: the sales headers' and goods-receipt headers' totals,
// each header's sum_total rounded to two decimals, every series counted.
struct IncomeExpense {
    Money income;
    Money expense;
    Money difference; // income - expense
};

namespace IncomeExpenseSql
{
QString sumSql(const QSqlDatabase &db, bool sales, bool office);
bool SumIncomeExpense(const QSqlDatabase &db, const QDate &from, const QDate &to, const QString &office,
                      IncomeExpense &out, QString *error = nullptr);
} // namespace IncomeExpenseSql
