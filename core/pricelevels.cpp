#include "core/pricelevels.h"

#include "platform/db/dialect.h"
#include "platform/db/query.h"

namespace {

PriceLevels::Prices pricesOf(const Query &q)
{
    return {Money::fromVariant(q.value(QStringLiteral("pro_sprice"))), Money::fromVariant(q.value(QStringLiteral("pro_sp2"))),
            Money::fromVariant(q.value(QStringLiteral("pro_sp3"))), Money::fromVariant(q.value(QStringLiteral("pro_sp4"))),
            Money::fromVariant(q.value(QStringLiteral("pro_sp5")))};
}

} // namespace

std::optional<PriceLevels::Thresholds> PriceLevels::readThresholds(const QSqlDatabase &db, QString *error)
{
    const Dialect d = Dialect::of(db);
    Query q(db);
    if (!q.exec(d.limitSelect(QStringLiteral(" SCALE1, SCALE2, SCALE3, SCALE4, SCALE5 from scale order by auto "), 1))) {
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

int PriceLevels::levelForQuantity(const Thresholds &t, Money quantity)
{
    for (int level = 5; level >= 1; --level)
        if (quantity >= t[level - 1])
            return level;
    return 0;
}

int PriceLevels::levelForGrade(const QString &grade)
{
    const QString g = grade.trimmed();
    if (g.size() != 1)
        return 0;
    const int i = QStringLiteral("ABCDE").indexOf(g);
    return i < 0 ? 0 : i + 1;
}

std::optional<PriceLevels::Prices> PriceLevels::levelPrices(const QSqlDatabase &db, const QString &proNo,
                                                            const QString &lot, QString *error)
{
    Query p(db, QStringLiteral("select CUT_STOCK, PRO_SPRICE, PRO_SP2, PRO_SP3, PRO_SP4, PRO_SP5 from product where pro_no = :mPro_No"));
    p.bind(QStringLiteral(":mPro_No"), proNo);
    if (!p.exec() || !p.next()) {
        if (error)
            *error = p.errorText();
        return std::nullopt;
    }
    const Prices own = pricesOf(p);
    if (p.text(0) != QLatin1String("1"))
        return own;

    const Dialect d = Dialect::of(db);
    QString sql = QStringLiteral(" pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5 from order1 where pro_no = :mPro_No ");
    sql += lot.isEmpty() ? QStringLiteral(" and (attrib = '' or attrib is null) order by auto desc ")
                         : QStringLiteral(" and attrib = :mLot order by auto ");
    Query q(db, d.limitSelect(sql, 1));
    q.bind(QStringLiteral(":mPro_No"), proNo);
    if (!lot.isEmpty())
        q.bind(QStringLiteral(":mLot"), lot);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    if (!q.next())
        return own;
    return pricesOf(q);
}

PriceLevels::Result PriceLevels::PriceForQuantity(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                                  const QString &quantityText, const Thresholds &thresholds,
                                                  const QString &grade)
{
    Result r;
    Query t(db, QStringLiteral("select TYPE_PRICE from product where pro_no = :mPro_No"));
    t.bind(QStringLiteral(":mPro_No"), proNo);
    if (!t.exec()) {
        r.ok = false;
        r.error = t.errorText();
        return r;
    }
    if (!t.next())
        return r; // unknown product: no level
    const QString priceType = t.text(0).trimmed();
    t.finish();

    int level = 0;
    if (priceType == QLatin1String("0")) {
        const auto q = Money::parse(quantityText);
        if (!q) {
            r.ok = false;
            r.error = QStringLiteral("not a number");
            return r;
        }
        level = levelForQuantity(thresholds, *q);
    } else if (priceType == QLatin1String("1")) {
        level = levelForGrade(grade);
    }
    const auto prices = levelPrices(db, proNo, lot, &r.error);
    if (!prices) {
        r.ok = false;
        return r;
    }
    r.price = (*prices)[qMax(level, 1) - 1];
    return r;
}
