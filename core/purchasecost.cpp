/*
 * Builds one grouped select over order1 and folds its rows into weighted averages, for one product
 * or for a whole set. Both ways share the statement, so its column order (product, price,
 * discount, quantity) is a contract with the helper that reads the columns by index.
 */
#include "core/purchasecost.h"

#include "platform/db/query.h"

// The condition is pasted in as SQL right after the where clause, so it must begin with " and "
// and name its values as binds.
QString PurchaseCost::statement(Discount discount, const QString &condition)
{
    // The lines grouped by price (and discount) with their summed quantity: the sum of
    // four-decimal quantities is exact on every database, the sum of products is not on SQLite.
    const bool deducted = discount == Discount::Deducted;
    return QStringLiteral("select pro_no, unit_price, ") +
           (deducted ? QStringLiteral("coalesce(discount, 0)") : QStringLiteral("0")) +
           QStringLiteral(", sum(pro_qty) from order1 where (attrib = '' or attrib is null)") + condition +
           QStringLiteral(" group by pro_no, unit_price") +
           (deducted ? QStringLiteral(", coalesce(discount, 0)") : QString());
}

namespace
{

void add(WeightedAverage &a, const Query &q)
{
    // Quantity goes first here although it is the last column. Lines of 10 at 5.00 and 30 at 7.00
    // average to (50 + 210) / 40 = 6.50.
    a.add(Money::fromVariant(q.value(3)), Money::fromVariant(q.value(1)), Money::fromVariant(q.value(2)));
}

} // namespace

std::optional<Money> PurchaseCost::average(const QSqlDatabase &db, const QString &proNo, Discount discount,
                                           QString *error)
{
    Query q(db, statement(discount, QStringLiteral(" and pro_no = :mPro_No")));
    q.bind(QStringLiteral(":mPro_No"), proNo);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    WeightedAverage average;
    while (q.next())
        add(average, q);
    // A product without rows ends here too, with the error left untouched.
    if (average.quantity().isZero())
        return std::nullopt;
    return average.value();
}

bool PurchaseCost::averages(const QSqlDatabase &db, Discount discount, QHash<QString, Money> &out, QString *error,
                            const QString &productCondition, const QVariantMap &binds)
{
    Query q(db);
    q.raw().setForwardOnly(true);
    q.prepare(statement(discount, productCondition));
    for (auto it = binds.cbegin(); it != binds.cend(); ++it)
        q.bind(it.key(), it.value());
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    QHash<QString, WeightedAverage> sums;
    // A product comes back once for each price, so its rows meet in one sum by product number.
    while (q.next())
        add(sums[q.text(0)], q);
    for (auto it = sums.cbegin(); it != sums.cend(); ++it)
        out.insert(it.key(), it.value().value());
    return true;
}
