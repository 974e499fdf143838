#include "reports/reorderpoint.h"

#include "platform/db/query.h"

namespace ReorderPoint
{

QStringList fields()
{
    return {QStringLiteral("PRO_NO"), QStringLiteral("PRO_NAME"), QStringLiteral("PRO_TOTAL"),
            QStringLiteral("PRO_RORDER"), QStringLiteral("m_pro_total")};
}

bool LoadMovementTotals(const QSqlDatabase &db, MovementTotals &totals, QString *error)
{
    totals = {};
    for (bool sales : {false, true}) {
        Query q(db);
        q.raw().setForwardOnly(true);
        if (!q.exec(sales ? QStringLiteral(" select Pro_No , sum(Pro_Qty) as s_qty from invoice1  where stk_post = "
                                           "1.00  group by pro_no  ")
                          : QStringLiteral(" select Pro_No , sum(Pro_Qty) as s_qty from Order1  where stk_post = 2.00  "
                                           "group by pro_no  "))) {
            totals = {};
            if (error)
                *error = q.errorText();
            return false;
        }
        QHash<QString, Money> &into = sales ? totals.sold : totals.purchased;
        while (q.next())
            into[q.text(0).toUpper()] += Money::fromVariant(q.value(1));
    }
    return true;
}

bool products(const QSqlDatabase &db, bool byName, const MovementTotals &totals, ResultTable &all, ResultTable &below,
              QString *error)
{
    all.setFields(fields());
    below.setFields(fields());
    Query q(db);
    q.raw().setForwardOnly(true);
    if (!q.exec(QStringLiteral("select pro_no, pro_name, pro_total, pro_rorder from product") +
                (byName ? QStringLiteral(" order by pro_Name ") : QStringLiteral(" order by pro_No ")))) {
        if (error)
            *error = q.errorText();
        return false;
    }
    while (q.next()) {
        const QString code = q.text(0).toUpper();
        const Money onHand = Money::fromVariant(q.value(2)) + totals.purchased.value(code) - totals.sold.value(code);
        const Money point = Money::fromVariant(q.value(3));
        QList<QVariant> row = {q.text(0), q.value(1).isNull() ? QVariant() : QVariant(q.text(1)),
                               ResultTable::columnValue(q.value(2), true), ResultTable::columnValue(q.value(3), true),
                               QVariant::fromValue(onHand)};
        if (onHand < point)
            below.appendRow(row);
        all.appendRow(std::move(row));
    }
    return true;
}

} // namespace ReorderPoint
