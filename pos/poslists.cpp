/*
 * Runs the three list queries of the sale screens. billLines copies its rows into a list, while
 * the other two return the executed query itself, so the caller's model reads the rows from it and
 * finds a failure in its lastError.
 */
#include "pos/poslists.h"

#include "platform/db/dialect.h"
#include "platform/db/query.h"

namespace PosLists
{

QList<SaleLineRow> billLines(const QSqlDatabase &db, const QString &billNo)
{
    QList<SaleLineRow> out;
    Query q(db, QStringLiteral("select pro_no, pro_name, pro_qty, pro_unit, unit_price, discount, price, auto "
                               "from invoice1 where inv_no = :mInv_No order by auto"));
    q.bind(QStringLiteral(":mInv_No"), billNo);
    if (q.exec())
        while (q.next())
            out << SaleLineRow{q.text(0), q.text(1), q.text(2), q.text(3),
                               q.text(4), q.text(5), q.text(6), q.value(7).toLongLong()};
    return out;
}

QSqlQuery reprintList(const QSqlDatabase &db, const QString &head)
{
    const Dialect d = Dialect::of(db);
    QSqlQuery q(db);
    // Has the driver deliver numbers as text where it can, so sum_total does not lose digits in a
    // double. Set before the query runs, as it applies to the results read afterwards.
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    q.prepare(QStringLiteral(
                  "select inv_no, inv_date, cust_name, cust_cre, due_date, sum_total from invoice where %1 = :mHead "
                  "order by inv_no desc")
                  .arg(d.substr(QStringLiteral("inv_no"), 1, 5)));
    q.bindValue(QStringLiteral(":mHead"), head);
    q.exec();
    return q;
}

QSqlQuery customerList(const QSqlDatabase &db, CustomerOrder order)
{
    // The order is one of three fixed texts because a column name cannot be bound as a parameter.
    const QString by = order == CustomerOrder::Code   ? QStringLiteral(" order by cust_no ")
                       : order == CustomerOrder::Name ? QStringLiteral(" order by cust_name ")
                                                      : QStringLiteral(" order by cust_tel ");
    QSqlQuery q(db);
    q.exec(QStringLiteral(" select cust_no, cust_name, cust_tel  from customer ") + by);
    return q;
}

} // namespace PosLists
