/*
 * Derives stock balances from the sums of document lines, for one product or for a whole set in
 * one statement. The single-product readers end in receivedLessSold(), which builds the statement,
 * binds it and subtracts the two sums; some of them then add the opening quantity, read by a
 * second query or handed in by the caller. byProduct() goes its own way with a grouped union,
 * merging the rows of both line tables under one key. A failed query gives nullopt and puts the
 * database's text in error, so a failure is not mistaken for a balance of 0.
 */
#include "core/stockbalance.h"

#include "platform/db/query.h"

#include <QRegularExpression>
#include <algorithm>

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

// The set's products as a condition of one half of byProduct's statement; the parameters get the
// half's suffix, as each name may stand only once in a statement.
QString setCondition(const StockSet &set, const QString &suffix)
{
    // A single product wins: codes and values are then ignored, here and in bindSet().
    if (!set.product.isEmpty())
        return QStringLiteral(" and pro_no = :mSetPro") + suffix;
    // Without a condition the half sums the lines of every product.
    if (set.codes.isEmpty())
        return {};
    QString codes = set.codes;
    QList<std::pair<QString, QVariant>> names = set.values;
    // Longest first, so that ":mName" does not rename the head of ":mName2".
    std::sort(names.begin(), names.end(), [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    // The lookahead skips a name that is only the head of a longer one. With suffix "_r", ":mDay"
    // becomes ":mDay_r", while ":mDay2" and an already renamed ":mDay2_r" stay as they are.
    for (const auto &n : names)
        codes.replace(QRegularExpression(QRegularExpression::escape(n.first) + QStringLiteral("(?![A-Za-z0-9_])")),
                      n.first + suffix);
    return QStringLiteral(" and pro_no in (") + codes + u')';
}

// Must take the same branches as setCondition(), since each name bound here has to stand in the
// statement with the same suffix. It runs once per half, so one product is bound as both
// :mSetPro_r and :mSetPro_s.
void bindSet(Query &q, const StockSet &set, const QString &suffix)
{
    if (!set.product.isEmpty()) {
        q.bind(QStringLiteral(":mSetPro") + suffix, set.product);
        return;
    }
    if (set.codes.isEmpty())
        return;
    for (const auto &n : set.values)
        q.bind(n.first + suffix, n.second);
}

} // namespace

// For a lot "A1" and everyLine false, the first half asks order1 for :mPro_NoIn, stk_post = 2 and
// :mLotIn; the second asks invoice1 for :mPro_NoOut, stk_post = 1 and :mLotOut.
QString StockBalance::receivedLessSoldSql(const std::optional<QString> &lot, bool everyLine)
{
    // Both sums run in one statement, each from its own (pro_no, attrib, stk_post) index, and are
    // subtracted by the caller as two separate sums would be.
    auto part = [&](const QString &table, const QString &post, const QString &suffix) {
        QString sql = QStringLiteral("select sum(pro_qty) from %1 where pro_no = :mPro_No%2").arg(table, suffix);
        if (!everyLine)
            sql += QStringLiteral(" and stk_post = ") + post;
        // An empty lot is written out without a parameter, because attrib = '' alone would miss
        // the NULL lots.
        if (lot)
            sql += lot->isEmpty() ? QStringLiteral(" and (attrib = '' or attrib is null)")
                                  : QStringLiteral(" and attrib = :mLot") + suffix;
        return sql;
    };
    return QStringLiteral("select (%1), (%2)")
        .arg(part(QStringLiteral("order1"), QStringLiteral("2"), QStringLiteral("In")),
             part(QStringLiteral("invoice1"), QStringLiteral("1"), QStringLiteral("Out")));
}

// Both expressions are pasted into the SQL as text and nothing is bound, so they must be SQL
// expressions of the outer row, not plain values.
QString StockBalance::receivedLessSoldColumns(const QString &proNoExpr, const QString &lotExpr)
{
    // The product stays an index condition; the lot, one expression for both kinds of lot, filters
    // the product's index entries.
    // Columns named by their table: the outer row may have columns of the same names.
    auto part = [&](const char *table, const char *post) {
        return QStringLiteral("(select sum(%1.pro_qty) from %1 where %1.pro_no = %2 and %1.stk_post = %3 and "
                              "((coalesce(%4, '') = '' and (%1.attrib = '' or %1.attrib is null)) or %1.attrib = %4))")
            .arg(QLatin1String(table), proNoExpr, QLatin1String(post), lotExpr);
    };
    return part("order1", "2") + QStringLiteral(", ") + part("invoice1", "1");
}

// Needs the same lot that built the statement: with no lot or an empty one there is no :mLot
// parameter to bind.
void StockBalance::bindReceivedLessSold(Query &q, const QString &proNo, const std::optional<QString> &lot)
{
    for (const QString &suffix : {QStringLiteral("In"), QStringLiteral("Out")}) {
        q.bind(QStringLiteral(":mPro_No") + suffix, proNo);
        if (lot && !lot->isEmpty())
            q.bind(QStringLiteral(":mLot") + suffix, *lot);
    }
}

// The query must already stand on a row. Received 12 and sold 5 give 7; a credit note of -2 lowers
// sold to 3 and the balance becomes 9. A side without lines is NULL and counts as 0.
Money StockBalance::receivedLessSoldOf(const Query &q)
{
    return Money::fromVariant(q.value(0)) - Money::fromVariant(q.value(1));
}

std::optional<Money> StockBalance::receivedLessSold(const QSqlDatabase &db, const QString &proNo,
                                                    const std::optional<QString> &lot, bool everyLine, QString *error)
{
    Query q(db, receivedLessSoldSql(lot, everyLine));
    bindReceivedLessSold(q, proNo, lot);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    // Two subselects without a from clause yield one row even for a product without lines, so
    // Money() is only a fallback.
    const Money m = q.next() ? receivedLessSoldOf(q) : Money();
    q.finish();
    return m;
}

// A product that moved on both sides comes back as two rows. Side 0 with 10 and side 1 with 4
// become one StockMovement whose remaining() is 6.
std::optional<QHash<QString, StockMovement>> StockBalance::byProduct(const QSqlDatabase &db, const StockSet &set,
                                                                     QString *error)
{
    // One statement, each half grouped from its own index; the side of a row is its first column.
    auto half = [&](int side, const QString &table, const QString &post, const QString &suffix) {
        // Without perLot a constant '' fills the lot column, so the columns read below keep their
        // positions.
        QString sql = QStringLiteral("select %1, pro_no, %2, sum(pro_qty) from %3 where ")
                          .arg(side)
                          .arg(set.perLot ? QStringLiteral("attrib") : QStringLiteral("''"), table);
        // The dummy 1 = 1 keeps the where clause valid, as setCondition() starts its text with
        // "and".
        sql += set.everyLine ? QStringLiteral("1 = 1") : QStringLiteral("stk_post = ") + post;
        sql += setCondition(set, suffix);
        return sql + (set.perLot ? QStringLiteral(" group by pro_no, attrib") : QStringLiteral(" group by pro_no"));
    };
    Query q(db);
    // Qt wants this set before the query is prepared; the rows are read once, in order.
    q.setForwardOnly(true);
    q.prepare(half(0, QStringLiteral("order1"), QStringLiteral("2"), QStringLiteral("_r")) +
              QStringLiteral(" union all ") +
              half(1, QStringLiteral("invoice1"), QStringLiteral("1"), QStringLiteral("_s")));
    bindSet(q, set, QStringLiteral("_r"));
    bindSet(q, set, QStringLiteral("_s"));
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    QHash<QString, StockMovement> out;
    while (q.next()) {
        const QString proNo = q.text(1);
        // A NULL lot is the empty lot: its sums join those of the empty one.
        const QString key = set.perLot ? lotKey(proNo, q.value(2).isNull() ? QString() : q.text(2)) : proNo;
        // Added, not assigned: the database groups NULL and empty lots apart, yet they share a
        // key. Sums of 3 and 2 must end as 5.
        StockMovement &m = out[key];
        (q.value(0).toInt() == 0 ? m.received : m.sold) += Money::fromVariant(q.value(3));
    }
    return out;
}

// The lot is passed as a present value, so even an empty one filters; remainingAllLots() passes
// nullopt to drop the filter.
std::optional<Money> StockBalance::remaining(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                             QString *error)
{
    return receivedLessSold(db, proNo, lot, false, error);
}

std::optional<Money> StockBalance::remainingAllLots(const QSqlDatabase &db, const QString &proNo, QString *error)
{
    return receivedLessSold(db, proNo, std::nullopt, false, error);
}

std::optional<Money> StockBalance::openingQuantity(const QSqlDatabase &db, const QString &proNo, QString *error)
{
    Query q(db, QStringLiteral("select pro_total from product where pro_no = :mPro_No"));
    q.bind(QStringLiteral(":mPro_No"), proNo);
    return firstAmount(q, error);
}

// pro_total belongs to the product, not to a lot, so balances of several lots must not be added
// up. With an opening of 10 and lots holding 3 and 2, this gives 13 and 12, while the product has
// 15.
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

// Spares the second query when the caller already has pro_total.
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
    const auto r = receivedLessSold(db, proNo, std::nullopt, true, error);
    if (!r)
        return std::nullopt;
    // Runs only when the line sums succeeded, so error keeps the text of the first failure.
    const auto o = openingQuantity(db, proNo, error);
    if (!o)
        return std::nullopt;
    return *r + *o;
}

std::optional<Money> StockBalance::everyLine(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                             QString *error)
{
    return receivedLessSold(db, proNo, lot, true, error);
}

std::optional<Money> StockBalance::registerLotBalance(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                                      QString *error)
{
    const auto r = receivedLessSold(db, proNo, lot, true, error);
    if (!r)
        return std::nullopt;
    const auto o = openingQuantity(db, proNo, error);
    if (!o)
        return std::nullopt;
    return *r + *o;
}
