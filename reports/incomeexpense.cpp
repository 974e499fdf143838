/*
 * Sums document headers in two passes, sales first and then receipts, adding the rows up here and
 * not in SQL. The statement builder and the summing function share placeholder names and the
 * office condition, so they must change together.
 */
#include "reports/incomeexpense.h"

#include "core/documentkind.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "reports/reportsql.h"

namespace IncomeExpenseSql
{

QString sumSql(const QSqlDatabase &db, bool sales, bool office)
{
    // sum_total must stay third: the summing loop reads it by position, as value(2).
    QString sql = QStringLiteral("select inv_no, inv_date, sum_total from ") + tradeSide(sales).headerTable +
                  QStringLiteral(" where ") +
                  ReportSql::dateBetween(Dialect::of(db), QStringLiteral("inv_date"), QStringLiteral(":mBegin"),
                                         QStringLiteral(":mEnd"));
    if (office)
        sql += QStringLiteral(" and of_no = :mOf_No");
    return sql;
}

bool SumIncomeExpense(const QSqlDatabase &db, const QDate &from, const QDate &to, const QString &office,
                      IncomeExpense &out, QString *error)
{
    out = {};
    for (bool sales : {true, false}) {
        Query q(db);
        q.raw().setForwardOnly(true);
        q.prepare(sumSql(db, sales, !office.isEmpty()));
        q.bind(QStringLiteral(":mBegin"), ReportSql::dateBound(from))
            .bind(QStringLiteral(":mEnd"), ReportSql::dateBound(to));
        if (!office.isEmpty())
            q.bind(QStringLiteral(":mOf_No"), office);
        if (!q.exec()) {
            // When the second pass fails, income is already set, so the whole result is reset.
            out = {};
            if (error)
                *error = q.errorText();
            return false;
        }
        // Rounding comes before adding: three headers of 10.004 give 30.00, not 30.01.
        Money sum;
        while (q.next())
            sum += Money::fromVariant(q.value(2)).rounded(2);
        (sales ? out.income : out.expense) = sum;
    }
    out.difference = out.income - out.expense;
    return true;
}

} // namespace IncomeExpenseSql
