/*
 * Works out the quantity on hand of each product and picks out those under their reorder point.
 * LoadMovementTotals has to run first, because products takes its totals as input and does not
 * load them.
 */
#include "reports/reorderpoint.h"

#include "core/stockbalance.h"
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
    const auto stock = StockBalance::byProduct(db, {}, error);
    if (!stock)
        return false;
    // Codes that differ only in case are one product here.
    for (auto it = stock->cbegin(); it != stock->cend(); ++it) {
        const QString code = it.key().toUpper();
        // Adds instead of assigning, because "ab1" and "AB1" arrive as two keys and fold into one.
        totals.purchased[code] += it.value().received;
        totals.sold[code] += it.value().sold;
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
        // Upper-cased like the keys of the totals; otherwise a code stored in lower case would
        // find no movements.
        const QString code = q.text(0).toUpper();
        // Opening 10 plus 5 received less 8 sold leaves 7. With a reorder point of 7 the product
        // is not listed in below; with 8 it is.
        const Money onHand = Money::fromVariant(q.value(2)) + totals.purchased.value(code) - totals.sold.value(code);
        const Money point = Money::fromVariant(q.value(3));
        QList<QVariant> row = {q.text(0), q.value(1).isNull() ? QVariant() : QVariant(q.text(1)),
                               ResultTable::columnValue(q.value(2), true), ResultTable::columnValue(q.value(3), true),
                               QVariant::fromValue(onHand)};
        // The copy for below must be taken before the row is moved into all.
        if (onHand < point)
            below.appendRow(row);
        all.appendRow(std::move(row));
    }
    return true;
}

} // namespace ReorderPoint
