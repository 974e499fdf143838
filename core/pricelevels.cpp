/*
 * Finds a unit price in two steps: a level from 0 to 5 is chosen, then that level's entry is taken
 * from five prices of the product row or of a goods-receipt line. levelOf() makes the first choice
 * and sourcePrices() the second; priceOf() joins them for both PriceForQuantity() overloads.
 * PriceFromSource() follows the same rules on values already read. Failures come back as nullopt
 * or ok = false, while an unknown product leaves PriceForQuantity() with ok = true and no price.
 */
#include "core/pricelevels.h"

#include "platform/db/dialect.h"
#include "platform/db/query.h"

namespace
{

// The five prices from column `first` on (pro_sprice, pro_sp2 .. pro_sp5).
PriceLevels::Prices pricesOf(const Query &q, int first)
{
    PriceLevels::Prices p{};
    for (int i = 0; i < 5; ++i)
        p[i] = Money::fromVariant(q.value(first + i));
    return p;
}

} // namespace

// nullopt means only that the statement failed. An empty table still returns a value, with all
// five thresholds left as initialized.
std::optional<PriceLevels::Thresholds> PriceLevels::readThresholds(const QSqlDatabase &db, QString *error)
{
    const Dialect d = Dialect::of(db);
    Query q(db);
    if (!q.exec(
            d.limitSelect(QStringLiteral(" SCALE1, SCALE2, SCALE3, SCALE4, SCALE5 from scale order by auto "), 1))) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    Thresholds t{};
    if (q.next())
        for (int i = 0; i < 5; ++i)
            t[i] = Money::fromVariant(q.value(i));
    return t;
}

QString PriceLevels::thresholdColumns(const QSqlDatabase &db)
{
    const Dialect d = Dialect::of(db);
    QStringList columns;
    // All five sub-selects use the same "order by auto" limited to one row, so they read their
    // columns from the same first row. The number is filled in before limitSelect() adds the
    // dialect's row limit.
    for (int i = 1; i <= 5; ++i)
        columns << u'(' + d.limitSelect(QStringLiteral(" SCALE%1 from scale order by auto ").arg(i), 1) + u')';
    return columns.join(QStringLiteral(", "));
}

PriceLevels::Thresholds PriceLevels::thresholdsFrom(const Query &q, int first)
{
    Thresholds t{};
    for (int i = 0; i < 5; ++i)
        t[i] = Money::fromVariant(q.value(first + i));
    return t;
}

int PriceLevels::levelForQuantity(const Thresholds &t, Money quantity)
{
    // Tested from the top down, so the highest level reached wins. With thresholds 1, 10, 50, 100,
    // 500 a quantity of 50 fails 500 and 100 and returns 3, while 0.5 reaches none and returns 0.
    for (int level = 5; level >= 1; --level)
        if (quantity >= t[level - 1])
            return level;
    return 0;
}

int PriceLevels::levelForGrade(const QString &grade)
{
    const QString g = grade.trimmed();
    // indexOf() below searches for a substring, so without this check "BC" would be found at 1 and
    // an empty grade at 0, and both would get a level. The search is case-sensitive: "a" gives 0.
    if (g.size() != 1)
        return 0;
    const int i = QStringLiteral("ABCDE").indexOf(g);
    return i < 0 ? 0 : i + 1;
}

namespace
{

// The product row's side of a price: its stock flag, price type and own five prices.
struct ProductPrices {
    bool ok = false;
    bool found = false;
    QString cutStock, priceType;
    PriceLevels::Prices own{};
    QString error;
};

ProductPrices readProduct(const QSqlDatabase &db, const QString &proNo)
{
    ProductPrices r;
    Query p(db, QStringLiteral("select CUT_STOCK, TYPE_PRICE, PRO_SPRICE, PRO_SP2, PRO_SP3, PRO_SP4, PRO_SP5 from "
                               "product where pro_no = :mPro_No"));
    p.bind(QStringLiteral(":mPro_No"), proNo);
    if (!p.exec()) {
        r.error = p.errorText();
        return r;
    }
    r.ok = true;
    if (!p.next())
        return r;
    r.found = true;
    r.cutStock = p.text(0);
    r.priceType = p.text(1).trimmed();
    r.own = pricesOf(p, 2);
    return r;
}

// A stock-kept product sells at the prices of its goods receipt: the lot's first one, or for no
// lot the newest one without lot; the product's own prices when there is none.
std::optional<PriceLevels::Prices> sourcePrices(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                                const ProductPrices &product, QString *error)
{
    // Any other flag is answered from the product row without a query on order1.
    if (product.cutStock != QLatin1String("1"))
        return product.own;
    const Dialect d = Dialect::of(db);
    QString sql =
        QStringLiteral(" pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5 from order1 where pro_no = :mPro_No ");
    // The sort directions differ on purpose: descending auto takes the newest line without lot,
    // ascending auto the first line of the given lot. A missing lot may be stored as '' or NULL,
    // so both are matched.
    sql += lot.isEmpty() ? QStringLiteral(" and (attrib = '' or attrib is null) order by auto desc ")
                         : QStringLiteral(" and attrib = :mLot order by auto ");
    Query q(db, d.limitSelect(sql, 1));
    q.bind(QStringLiteral(":mPro_No"), proNo);
    // :mLot exists in the statement only when a lot was given, so it is bound under the same
    // condition.
    if (!lot.isEmpty())
        q.bind(QStringLiteral(":mLot"), lot);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    if (!q.next())
        return product.own;
    return pricesOf(q, 0);
}

// The level of the quantity or the grade by the price type; nullopt when the quantity is no number.
std::optional<int> levelOf(const QString &priceType, const QString &quantityText,
                           const PriceLevels::Thresholds &thresholds, const QString &grade)
{
    // The quantity text is parsed for price type "0" only, so with type "1" a text that is no
    // number does no harm. nullopt (bad quantity) must stay distinct from 0 (no level applies),
    // which still leads to a price.
    if (priceType == QLatin1String("0")) {
        const auto q = Money::parse(quantityText);
        if (!q)
            return std::nullopt;
        return PriceLevels::levelForQuantity(thresholds, *q);
    }
    if (priceType == QLatin1String("1"))
        return PriceLevels::levelForGrade(grade);
    return 0;
}

// The price of a found product row for the quantity or the grade.
PriceLevels::Result priceOf(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                            const QString &quantityText, const PriceLevels::Thresholds &thresholds,
                            const QString &grade, const ProductPrices &p)
{
    PriceLevels::Result r;
    // The level comes first, so a bad quantity is refused before any receipt query is run.
    const auto lv = levelOf(p.priceType, quantityText, thresholds, grade);
    if (!lv) {
        r.ok = false;
        r.error = QStringLiteral("not a number");
        return r;
    }
    const int level = *lv;
    const auto prices = sourcePrices(db, proNo, lot, p, &r.error);
    if (!prices) {
        r.ok = false;
        return r;
    }
    // Levels count from 1 and the array from 0: level 4 reads index 3, and level 0 is raised to 1
    // and reads index 0.
    r.price = (*prices)[qMax(level, 1) - 1];
    return r;
}

} // namespace

std::optional<PriceLevels::Prices> PriceLevels::levelPrices(const QSqlDatabase &db, const QString &proNo,
                                                            const QString &lot, QString *error)
{
    const ProductPrices p = readProduct(db, proNo);
    // Both cases return nullopt; for an unknown product *error is set to an empty text, which is
    // how a caller can tell it from a database error.
    if (!p.ok || !p.found) {
        if (error)
            *error = p.error;
        return std::nullopt;
    }
    return sourcePrices(db, proNo, lot, p, error);
}

PriceLevels::Result PriceLevels::PriceForQuantity(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                                  const QString &quantityText, const Thresholds &thresholds,
                                                  const QString &grade)
{
    Result r;
    const ProductPrices p = readProduct(db, proNo);
    if (!p.ok) {
        r.ok = false;
        r.error = p.error;
        return r;
    }
    if (!p.found)
        return r; // unknown product: no price
    return priceOf(db, proNo, lot, quantityText, thresholds, grade, p);
}

PriceLevels::Result PriceLevels::PriceForQuantity(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                                  const QString &quantityText, const Thresholds &thresholds,
                                                  const QString &grade, const ProductSide &product)
{
    ProductPrices p;
    p.ok = p.found = true;
    p.cutStock = product.cutStock;
    // levelOf() compares the type exactly, so it is trimmed here as readProduct() does for a row
    // it reads itself.
    p.priceType = product.typePrice.trimmed();
    p.own = product.own;
    return priceOf(db, proNo, lot, quantityText, thresholds, grade, p);
}

QString PriceLevels::receiptLineSql(const QSqlDatabase &db, const QString &proNoExpr, const QString &lotExpr)
{
    // sourcePrices()'s two statements, the one of the lot's kind taken. Columns named by their
    // table, as the outer row may have columns of the same names.
    const Dialect d = Dialect::of(db);
    // Both arguments are pasted into the text as SQL expressions of the outer row, such as a
    // column name; they are not values to bind.
    const QString noLot = d.limitSelect(QStringLiteral(" o1.auto from order1 o1 where o1.pro_no = %1 and (o1.attrib = "
                                                       "'' or o1.attrib is null) order by o1.auto desc ")
                                            .arg(proNoExpr),
                                        1);
    const QString ofLot = d.limitSelect(
        QStringLiteral(" o1.auto from order1 o1 where o1.pro_no = %1 and o1.attrib = %2 order by o1.auto ")
            .arg(proNoExpr, lotExpr),
        1);
    // coalesce() lets a NULL lot take the no-lot branch, as lot.isEmpty() does in sourcePrices().
    // The three texts go in with one arg() call, so a % sequence inside one of them is not
    // replaced again.
    return QStringLiteral("(case when coalesce(%1, '') = '' then (%2) else (%3) end)").arg(lotExpr, noLot, ofLot);
}

PriceLevels::Result PriceLevels::PriceFromSource(const QString &quantityText, const Thresholds &thresholds,
                                                 const QString &grade, const ProductSide &product,
                                                 const std::optional<Prices> &receiptPrices)
{
    Result r;
    const auto level = levelOf(product.typePrice.trimmed(), quantityText, thresholds, grade);
    if (!level) {
        r.ok = false;
        r.error = QStringLiteral("not a number");
        return r;
    }
    // A stock-kept product sells at its receipt's prices, as sourcePrices() takes them.
    const Prices &prices = product.cutStock == QLatin1String("1") && receiptPrices ? *receiptPrices : product.own;
    // Same index rule as in priceOf(): levels 0 and 1 both give the first price.
    r.price = prices[qMax(*level, 1) - 1];
    return r;
}
