#include "core/mixpricing.h"

#include "core/documentkind.h"
#include "core/pricelevels.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"

#include <QHash>
#include <QList>

namespace
{

Money wholeHalfEven(Money m)
{
    return m.rounded(0, Rounding::HalfEven);
}

QString lineTableOf(int kind)
{
    return docKindInfo(kind).lineTable;
}

// The prices a product can take here: its three tier prices, its five levels and their thresholds.
struct ProductMixPrices {
    bool found = false;
    Money tier[3];
    PriceLevels::Prices levels{};
    PriceLevels::Thresholds thresholds{};
};

} // namespace

int MixPricing::tierFor(Money quantity, Money t1, Money t2, Money t3)
{
    const Money zero;
    if (!(t1 > zero) || quantity < t1)
        return 0;
    if (t3 > zero && quantity >= t3)
        return 3;
    if (t2 > zero && quantity >= t2)
        return 2;
    return 1;
}

std::optional<Money> MixPricing::MixGroupQuantityOnBill(const QSqlDatabase &db, int kind, const QString &docNumber,
                                                        const QString &group, QString *error)
{
    Query q(db, QStringLiteral(" select pro_qty from %1 where inv_no = :p_inv_no and pro_mix = :p_pro_mix ")
                    .arg(lineTableOf(kind)));
    q.bind(QStringLiteral(":p_inv_no"), docNumber).bind(QStringLiteral(":p_pro_mix"), group);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    Money sum;
    while (q.next())
        sum += Money::fromVariant(q.value(0));
    return sum;
}

std::optional<Money> MixPricing::ProductQuantityOnBill(const QSqlDatabase &db, int kind, const QString &docNumber,
                                                       const QString &proNo, QString *error)
{
    Query q(db, QStringLiteral(" select pro_qty from %1 where inv_no = :p_inv_no and pro_no = :p_pro_no ")
                    .arg(lineTableOf(kind)));
    q.bind(QStringLiteral(":p_inv_no"), docNumber).bind(QStringLiteral(":p_pro_no"), proNo);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    Money sum;
    while (q.next())
        sum += wholeHalfEven(Money::fromVariant(q.value(0)));
    return sum;
}

MixPricing::Outcome MixPricing::ApplyMixPricing(const QSqlDatabase &db, const Request &r)
{
    Outcome out;
    auto fail = [&out](const QString &error) {
        out.ok = false;
        out.error = error;
        return out;
    };
    if (r.group.trimmed().isEmpty())
        return out;
    const QString table = lineTableOf(r.kind);

    const auto groupQty = MixGroupQuantityOnBill(db, r.kind, r.docNumber, r.group, &out.error);
    if (!groupQty)
        return fail(out.error);
    const Dialect d = Dialect::of(db);
    Query t(db,
            d.limitSelect(QStringLiteral(
                              " pro_qty1, pro_qty2, pro_qty3 from scale_mix where pro_mix = :p_pro_mix order by auto "),
                          1));
    t.bind(QStringLiteral(":p_pro_mix"), r.group);
    if (!t.exec())
        return fail(t.errorText());
    if (!t.next())
        return out; // no tier: the lines keep the prices they have
    const Money t1 = Money::fromVariant(t.value(0)), t2 = Money::fromVariant(t.value(1)),
                t3 = Money::fromVariant(t.value(2));
    t.finish();
    if (!(t1 > Money()))
        return out;
    const int tier = tierFor(*groupQty, t1, t2, t3);

    Query lines(db, QStringLiteral(" select auto, pro_no, pro_qty, discount, tax_rate, unit_price, price, tax, total "
                                   " from %1 where inv_no = :p_inv_no and pro_mix = :p_pro_mix order by auto ")
                        .arg(table));
    lines.bind(QStringLiteral(":p_inv_no"), r.docNumber).bind(QStringLiteral(":p_pro_mix"), r.group);
    if (!lines.exec())
        return fail(lines.errorText());
    struct Line {
        qint64 id;
        QString pro;
        Money qty, discount, rate, unit, price, tax, total;
    };
    QList<Line> list;
    while (lines.next()) {
        auto m = [&lines](int i) { return Money::fromVariant(lines.value(i)); };
        list.append({lines.value(0).toLongLong(), lines.text(1), m(2), m(3), m(4), m(5), m(6), m(7), m(8)});
    }
    lines.finish();

    // Each product is read once however many lines it has on the document.
    QHash<QString, ProductMixPrices> products;
    QHash<QString, Money> productQty;
    for (const Line &l : std::as_const(list)) {
        auto p = products.find(l.pro);
        if (p == products.end()) {
            Query q(db, QStringLiteral(" select price1_mix, price2_mix, price3_mix, pro_sprice, pro_sp2, pro_sp3, "
                                       " pro_sp4, pro_sp5, scale1, scale2, scale3, scale4, scale5 from product "
                                       " where pro_no = :p_pro_no "));
            q.bind(QStringLiteral(":p_pro_no"), l.pro);
            if (!q.exec())
                return fail(q.errorText());
            ProductMixPrices pp;
            if (q.next()) {
                pp.found = true;
                for (int i = 0; i < 3; ++i)
                    pp.tier[i] = Money::fromVariant(q.value(i));
                for (int i = 0; i < 5; ++i) {
                    pp.levels[i] = Money::fromVariant(q.value(3 + i));
                    pp.thresholds[i] = Money::fromVariant(q.value(8 + i));
                }
            }
            q.finish();
            p = products.insert(l.pro, pp);
        }
        if (!p->found)
            continue; // the product is gone from the register: the line keeps its price
        Money unit;
        if (tier > 0) {
            unit = p->tier[tier - 1];
        } else {
            auto n = productQty.find(l.pro);
            if (n == productQty.end()) {
                const auto q = ProductQuantityOnBill(db, r.kind, r.docNumber, l.pro, &out.error);
                if (!q)
                    return fail(out.error);
                n = productQty.insert(l.pro, *q);
            }
            // Below the product's first threshold the line takes the level-1 price.
            const int level = PriceLevels::levelForQuantity(p->thresholds, *n);
            unit = p->levels[qMax(level, 1) - 1];
        }
        const LineMoney a = r.amounts(l.qty, unit, l.discount, l.rate);
        if (unit == l.unit && a.price == l.price && a.tax == l.tax && a.total == l.total)
            continue; // already at this price: nothing to write
        Query u(db, QStringLiteral(" update %1 set unit_price = :punit_price, price = :pprice, tax = :ptax, "
                                   " total = :ptotal where auto = :pauto ")
                        .arg(table));
        u.bind(QStringLiteral(":punit_price"), unit.toSql())
            .bind(QStringLiteral(":pprice"), a.price.toSql())
            .bind(QStringLiteral(":ptax"), a.tax.toSql())
            .bind(QStringLiteral(":ptotal"), a.total.toSql())
            .bind(QStringLiteral(":pauto"), l.id);
        if (!u.exec())
            return fail(u.errorText());
        ++out.linesChanged;
    }
    return out;
}
