/*
 * Reprices the lines of one mix group on a document. ApplyMixPricing reads the lines, their
 * products' prices and the group's tiers in one select, then picks a tier with tierFor. When no
 * tier is reached, each product falls back to its ordinary level, chosen by its quantity on the
 * document. The caller's rule turns the unit price into line amounts, and only lines that differ
 * are written. A failed query ends the run with its error text.
 */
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

// The name is placed into the SQL as text, since a table name cannot be a bound value.
QString lineTableOf(int kind)
{
    return docKindInfo(kind).lineTable;
}

// The prices a product can take here: its three tier prices, its five levels and their thresholds.
struct ProductMixPrices {
    // Stays false when the line's product has no row in product; the prices are then meaningless
    // zeros and must not be used.
    bool found = false;
    Money tier[3];
    PriceLevels::Prices levels{};
    PriceLevels::Thresholds thresholds{};
};

} // namespace

// Tested from the highest tier down, so an undefined middle tier is skipped: with tiers 10, 0, 50
// a quantity of 30 gives 1 and 50 gives 3. Without a first tier the others do not count.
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
        // nullopt means the query failed, which is distinct from a zero sum for a document without
        // such lines.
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
    // Rounded line by line before adding: two lines of 2.5 count 4, not 5.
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
    // A line outside any mix group is a success with nothing changed.
    if (r.group.trimmed().isEmpty())
        return out;
    const QString table = lineTableOf(r.kind);

    // One statement: the group's lines with their products' prices and the group's tiers (NULL
    // without a scale_mix row, which then has no tier like a first tier not above 0). The group's
    // quantity is the sum over these same lines.
    const Dialect d = Dialect::of(db);
    // Each subselect has its own parameter name, :p_mix1 to :p_mix3, all bound to the same group
    // below.
    QStringList tierColumns;
    for (int i = 1; i <= 3; ++i)
        tierColumns << u'(' +
                           d.limitSelect(QStringLiteral(" pro_qty%1 from scale_mix where pro_mix = :p_mix%1 order by "
                                                        "auto ")
                                             .arg(i),
                                         1) +
                           u')';
    // The columns are read by position: 0 to 8 the line, 9 to 12 the product key and tier prices,
    // 13 to 17 the levels, 18 to 22 the thresholds, 23 to 25 the tiers. A column added in between
    // shifts every index after it.
    Query lines(db,
                QStringLiteral(" select l.auto, l.pro_no, l.pro_qty, l.discount, l.tax_rate, l.unit_price, l.price, "
                               " l.tax, l.total, p.pro_no, p.price1_mix, p.price2_mix, p.price3_mix, p.pro_sprice, "
                               " p.pro_sp2, p.pro_sp3, p.pro_sp4, p.pro_sp5, p.scale1, p.scale2, p.scale3, "
                               " p.scale4, p.scale5, %2 from %1 l left join product p on p.pro_no = l.pro_no "
                               " where l.inv_no = :p_inv_no and l.pro_mix = :p_pro_mix order by l.auto ")
                    .arg(table, tierColumns.join(QStringLiteral(", "))));
    lines.bind(QStringLiteral(":p_inv_no"), r.docNumber).bind(QStringLiteral(":p_pro_mix"), r.group);
    for (int i = 1; i <= 3; ++i)
        lines.bind(QStringLiteral(":p_mix%1").arg(i), r.group);
    if (!lines.exec())
        return fail(lines.errorText());
    struct Line {
        qint64 id;
        QString pro;
        Money qty, discount, rate, unit, price, tax, total;
    };
    QList<Line> list;
    // Each product's prices as the first of its lines brought them.
    QHash<QString, ProductMixPrices> products;
    Money groupQty, t1, t2, t3;
    while (lines.next()) {
        auto m = [&lines](int i) { return Money::fromVariant(lines.value(i)); };
        list.append({lines.value(0).toLongLong(), lines.text(1), m(2), m(3), m(4), m(5), m(6), m(7), m(8)});
        groupQty += list.last().qty;
        // The tiers repeat on every row, so the first row is enough; with no rows t1 stays zero
        // and the run ends below.
        if (list.size() == 1) {
            t1 = m(23);
            t2 = m(24);
            t3 = m(25);
        }
        if (products.contains(list.last().pro))
            continue;
        ProductMixPrices pp;
        // The left join keeps lines whose product is missing, with a null p.pro_no.
        if (!lines.value(9).isNull()) {
            pp.found = true;
            for (int i = 0; i < 3; ++i)
                pp.tier[i] = m(10 + i);
            for (int i = 0; i < 5; ++i) {
                pp.levels[i] = m(13 + i);
                pp.thresholds[i] = m(18 + i);
            }
        }
        products.insert(list.last().pro, pp);
    }
    // The rows are all in the list now, so the select is finished before the same table is
    // updated.
    lines.finish();
    if (!(t1 > Money()))
        return out; // no tier: the lines keep the prices they have
    const int tier = tierFor(groupQty, t1, t2, t3);

    QHash<QString, Money> productQty;
    for (const Line &l : std::as_const(list)) {
        const auto p = products.constFind(l.pro);
        if (!p->found)
            continue; // the product is gone from the register: the line keeps its price
        Money unit;
        if (tier > 0) {
            unit = p->tier[tier - 1];
        } else {
            // Asked once per product and kept. This quantity covers all the product's lines on the
            // document, including those outside the group, and the updates below do not alter
            // pro_qty, so the kept value stays right.
            auto n = productQty.find(l.pro);
            if (n == productQty.end()) {
                const auto q = ProductQuantityOnBill(db, r.kind, r.docNumber, l.pro, &out.error);
                if (!q)
                    return fail(out.error);
                n = productQty.insert(l.pro, *q);
            }
            // Below the product's first threshold the line takes the level-1 price.
            const int level = PriceLevels::levelForQuantity(p->thresholds, *n);
            // Levels count from 1 and the array from 0; qMax turns a level of 0 into 1, so the
            // index never goes below 0.
            unit = p->levels[qMax(level, 1) - 1];
        }
        // The request must carry a rule: calling an empty std::function throws.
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
        // Lines updated before a failure stay updated until the caller rolls back its transaction.
        if (!u.exec())
            return fail(u.errorText());
        ++out.linesChanged;
    }
    return out;
}
