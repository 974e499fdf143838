#include "core/stockbalance.h"

#include "platform/db/query.h"

namespace
{

// The first column of the first row as an amount (0 when there is no row); nothing on an error.
std::optional<Money> firstAmount(Query &q, QString *error)
{
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    const Money m = q.next() ? Money::fromVariant(q.value(0)) : Money();
    q.finish();
    return m;
}

// Received (order1) less sold (invoice1); withPost counts only stock-moving lines (stk_post 2 and
// 1). Both sums run in one statement, each from its own index, and are subtracted here as two
// separate sums would be.
std::optional<Money> receivedLessSold(const QSqlDatabase &db, const QString &proNo, bool lotFilter, const QString &lot,
                                      QString *error, bool withPost = true)
{
    auto part = [&](const QString &table, const QString &post, const QString &suffix) {
        QString sql = QStringLiteral("select sum(pro_qty) from %1 where pro_no = :mPro_No%2").arg(table, suffix);
        if (withPost)
            sql += QStringLiteral(" and stk_post = ") + post;
        if (lotFilter)
            sql += lot.isEmpty() ? QStringLiteral(" and (attrib = '' or attrib is null)")
                                 : QStringLiteral(" and attrib = :mLot") + suffix;
        return sql;
    };
    Query q(db, QStringLiteral("select (%1), (%2)")
                    .arg(part(QStringLiteral("order1"), QStringLiteral("2"), QStringLiteral("In")),
                         part(QStringLiteral("invoice1"), QStringLiteral("1"), QStringLiteral("Out"))));
    for (const QString &suffix : {QStringLiteral("In"), QStringLiteral("Out")}) {
        q.bind(QStringLiteral(":mPro_No") + suffix, proNo);
        if (lotFilter && !lot.isEmpty())
            q.bind(QStringLiteral(":mLot") + suffix, lot);
    }
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    Money in, out;
    if (q.next()) {
        in = Money::fromVariant(q.value(0));
        out = Money::fromVariant(q.value(1));
    }
    q.finish();
    return in - out;
}

} // namespace

std::optional<Money> StockBalance::remaining(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                             QString *error)
{
    return receivedLessSold(db, proNo, true, lot, error);
}

std::optional<Money> StockBalance::remainingAllLots(const QSqlDatabase &db, const QString &proNo, QString *error)
{
    return receivedLessSold(db, proNo, false, {}, error);
}

std::optional<Money> StockBalance::openingQuantity(const QSqlDatabase &db, const QString &proNo, QString *error)
{
    Query q(db, QStringLiteral("select pro_total from product where pro_no = :mPro_No"));
    q.bind(QStringLiteral(":mPro_No"), proNo);
    return firstAmount(q, error);
}

std::optional<Money> StockBalance::remainingWithOpening(const QSqlDatabase &db, const QString &proNo,
                                                        const QString &lot, QString *error)
{
    const auto r = remaining(db, proNo, lot, error);
    if (!r)
        return std::nullopt;
    const auto o = openingQuantity(db, proNo, error);
    if (!o)
        return std::nullopt;
    return *r + *o;
}

std::optional<Money> StockBalance::remainingWithOpening(const QSqlDatabase &db, const QString &proNo,
                                                        const QString &lot, Money opening, QString *error)
{
    const auto r = remaining(db, proNo, lot, error);
    if (!r)
        return std::nullopt;
    return *r + opening;
}

std::optional<Money> StockBalance::registerBalance(const QSqlDatabase &db, const QString &proNo, QString *error)
{
    const auto r = receivedLessSold(db, proNo, false, {}, error, false);
    if (!r)
        return std::nullopt;
    const auto o = openingQuantity(db, proNo, error);
    if (!o)
        return std::nullopt;
    return *r + *o;
}

std::optional<Money> StockBalance::everyLine(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                             QString *error)
{
    return receivedLessSold(db, proNo, true, lot, error, false);
}

std::optional<Money> StockBalance::registerLotBalance(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                                      QString *error)
{
    const auto r = receivedLessSold(db, proNo, true, lot, error, false);
    if (!r)
        return std::nullopt;
    const auto o = openingQuantity(db, proNo, error);
    if (!o)
        return std::nullopt;
    return *r + *o;
}
