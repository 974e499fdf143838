#include "masterdata/productpick.h"

#include "core/documentkind.h"
#include "core/stockbalance.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"

namespace
{

std::optional<QString> firstCode(Query &q, const QString &typed, QString *error, bool *failed)
{
    q.bind(QStringLiteral(":mCode"), typed);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        *failed = true;
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return q.text(0);
}

} // namespace

std::optional<QString> ProductPick::resolveCode(const QSqlDatabase &db, const QString &typed, QString *error)
{
    // An exact code (letter case aside) or nothing: a code not in the list is refused, so a wrong
    // product can never be sold.
    const Dialect d = Dialect::of(db);
    bool failed = false;
    Query q(db, d.limitSelect(QStringLiteral(" pro_no from product where pro_no = :mCode "), 1));
    if (auto c = firstCode(q, typed, error, &failed); c && !c->isEmpty())
        return c;
    if (failed)
        return std::nullopt;
    Query u(db, d.limitSelect(
                    QStringLiteral(" pro_no from product where upper(pro_no) = upper(:mCode) order by pro_no "), 1));
    if (auto c = firstCode(u, typed, error, &failed); c && !c->isEmpty())
        return c;
    return std::nullopt;
}

std::optional<ProductRow> ProductPick::product(const QSqlDatabase &db, const QString &code, QString *error)
{
    Query q(db, QStringLiteral(" Select * from Product where Pro_No = :m_Pro_No"));
    q.bind(QStringLiteral(":m_Pro_No"), code);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    auto t = [&](const char *c) { return q.text(QLatin1String(c)); };
    auto m = [&](const char *c) { return Money::fromVariant(q.value(QLatin1String(c))); };
    ProductRow p;
    p.proNo = t("pro_no");
    p.proName = t("pro_name");
    p.proGroup = t("pro_group");
    p.proMix = t("pro_mix");
    p.proUnit = t("pro_unit");
    p.cutStock = t("cut_stock");
    p.typePrice = t("type_price");
    p.lotDefault = t("lot_default");
    p.warnTerm = t("warn_term");
    p.bprice = m("pro_bprice");
    p.taxRate = m("tax_rate");
    p.proTotal = m("pro_total");
    p.salePrices = {m("pro_sprice"), m("pro_sp2"), m("pro_sp3"), m("pro_sp4"), m("pro_sp5")};
    return p;
}

std::optional<ProductRow> ProductPick::resolveProduct(const QSqlDatabase &db, const QString &typed, QString *error)
{
    QString err;
    if (auto p = product(db, typed, &err))
        return p;
    if (!err.isEmpty()) {
        if (error)
            *error = err;
        return std::nullopt;
    }
    const auto code = resolveCode(db, typed, error);
    return code && !code->isEmpty() ? product(db, *code, error) : std::nullopt;
}

SalePick ProductPick::forSale(const QSqlDatabase &db, const SalePickInput &in)
{
    SalePick r;
    const auto p = in.known && in.known->proNo == in.code ? in.known : product(db, in.code, &r.error);
    if (!p)
        return r;
    r.product = *p;
    r.lot = in.editing ? in.editLot : p->lotDefault;
    r.stockTracked = p->cutStock.trimmed() == QLatin1String("1");
    r.priceType = p->typePrice.trimmed();
    r.quantity = in.editing ? in.editQuantity : Money::fromInt(1);
    r.oldQuantity = in.editing ? in.editQuantity : Money();
    r.cost = p->bprice.isNegative() ? Money() : p->bprice;
    // Quotations offer the product's own level-1 price.
    r.unitPrice = p->salePrices[0];
    if (docKindInfo(in.kind).isStockSale()) {
        // A quantity that is not a number offers 0; otherwise the price always has a level.
        // The product row just read serves the price's product side and the opening quantity.
        const PriceLevels::ProductSide side{p->cutStock, p->typePrice, p->salePrices};
        const auto pr =
            PriceLevels::PriceForQuantity(db, p->proNo, r.lot, r.quantity.toString(4), in.thresholds, in.grade, side);
        r.unitPrice = pr.ok && pr.price ? *pr.price : Money();
    }
    if (in.editing)
        r.unitPrice = in.editUnitPrice;
    r.discount = in.editing ? in.editDiscount : in.customerDiscount;
    r.remaining = StockBalance::remainingWithOpening(db, p->proNo, r.lot, p->proTotal).value_or(Money());
    r.ok = true;
    return r;
}

SaleLotPick ProductPick::lotForSale(const QSqlDatabase &db, const QString &proNo, const QString &lot, Money quantity,
                                    const PriceLevels::Thresholds &thresholds, const QString &grade)
{
    SaleLotPick r;
    Query q(db, QStringLiteral(" select pro_unit, warn_term from product where pro_no = :mPro_No "));
    q.bind(QStringLiteral(":mPro_No"), proNo);
    if (!q.exec()) {
        r.error = q.errorText();
        return r;
    }
    if (!q.next())
        return r;
    r.unit = q.text(0);
    r.warnTerm = q.text(1);
    q.finish();
    const auto cost = LotNetPurchasePrice(db, proNo, lot, &r.error);
    // The balance the product pick shows and the line save checks, so a line does not pass or
    // fail by which of the two picks ran last.
    const auto remaining = StockBalance::remainingWithOpening(db, proNo, lot, &r.error);
    if (!cost || !remaining) {
        if (r.error.isEmpty())
            r.error = QStringLiteral("stock read failed");
        return r;
    }
    r.cost = *cost;
    r.remaining = *remaining;
    // The sale price of the lot's own receipt, when it has one.
    const auto pr = PriceLevels::PriceForQuantity(db, proNo, lot, quantity.toString(4), thresholds, grade);
    r.unitPrice = pr.ok && pr.price ? *pr.price : Money();
    r.ok = true;
    return r;
}

std::optional<Money> ProductPick::LotNetPurchasePrice(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                                      QString *error)
{
    const QString lotFilter = lot.isEmpty() ? QStringLiteral(" and (attrib = '' or attrib is null) ")
                                            : QStringLiteral(" and attrib = :qlot_no ");
    Query q(db, QStringLiteral(" Select unit_price, discount from order1  where pro_no = :qpro_no ") + lotFilter +
                    QStringLiteral(" and stk_post = 2 order by auto "));
    q.bind(QStringLiteral(":qpro_no"), proNo);
    if (!lot.isEmpty())
        q.bind(QStringLiteral(":qlot_no"), lot);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    Money sum;
    qint64 rows = 0;
    while (q.next()) {
        const Money unit = Money::fromVariant(q.value(0)), disc = Money::fromVariant(q.value(1));
        const Money net = unit.lessPercent(disc);
        if (!lot.isEmpty())
            return net;
        sum += net;
        ++rows;
    }
    return rows ? Money::fromRatio(sum.raw(), rows, 4) : Money();
}
