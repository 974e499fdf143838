/*
 * Finds a product from a typed code and gathers what a sale line needs: lot, quantity, cost, unit
 * price, discount and remaining stock. resolveProduct() reads the row together with the stock sums
 * and receipt prices of its default lot, and forSale() can take that row as its known product and
 * so spare further queries. lotForSale() and LotNetPurchasePrice() serve a lot picked by itself. A
 * missing product and a failed query both come back without a result; the error text tells them
 * apart.
 */
#include "masterdata/productpick.h"

#include "core/documentkind.h"
#include "core/stockbalance.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"

#include <QHash>

namespace
{

// Both a failed query and no match give nullopt, so failed is what separates them. It is only ever
// set to true, and the caller must start it at false.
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
    // A database failure ends the search here; otherwise the second query would run after it and
    // could hide the error.
    if (failed)
        return std::nullopt;
    // Several codes may differ only in letter case; the order by makes the pick the first in code
    // order. Comparing the plain column first lets an exact match win over these.
    Query u(db, d.limitSelect(
                    QStringLiteral(" pro_no from product where upper(pro_no) = upper(:mCode) order by pro_no "), 1));
    if (auto c = firstCode(u, typed, error, &failed); c && !c->isEmpty())
        return c;
    return std::nullopt;
}

namespace
{

// The row's columns, in the order rowOf() reads them: named, so that SQLite keeps the statement.
constexpr int kRowColumns = 17;
// rowOf() reads these by position and readRow() finds its extra columns from kRowColumns onwards,
// so a column added here needs the count and the positions changed with it.
const QString &rowColumns()
{
    static const QString c = QStringLiteral(
        "p.pro_no, p.pro_name, p.pro_group, p.pro_mix, p.pro_unit, p.cut_stock, p.type_price, p.lot_default, "
        "p.warn_term, p.pro_bprice, p.tax_rate, p.pro_total, p.pro_sprice, p.pro_sp2, p.pro_sp3, p.pro_sp4, "
        "p.pro_sp5");
    return c;
}

ProductRow rowOf(const Query &q)
{
    auto m = [&](int i) { return Money::fromVariant(q.value(i)); };
    ProductRow p;
    p.proNo = q.text(0);
    p.proName = q.text(1);
    p.proGroup = q.text(2);
    p.proMix = q.text(3);
    p.proUnit = q.text(4);
    p.cutStock = q.text(5);
    p.typePrice = q.text(6);
    p.lotDefault = q.text(7);
    p.warnTerm = q.text(8);
    p.bprice = m(9);
    p.taxRate = m(10);
    p.proTotal = m(11);
    p.salePrices = {m(12), m(13), m(14), m(15), m(16)};
    return p;
}

// The row, and with facts its default lot's stock sums and the receipt it sells at, in one statement.
std::optional<ProductRow> readRow(const QSqlDatabase &db, const QString &code, bool facts, QString *error)
{
    // One text per database kind: every pick runs it.
    static thread_local QHash<QString, QString> texts;
    // The suffix keeps the two statements of a driver apart: with facts the key ends in "+",
    // without them in "-". As the cache is per thread, it needs no lock.
    const QString key = db.driverName() + (facts ? u'+' : u'-');
    auto sql = texts.constFind(key);
    if (sql == texts.cend()) {
        QString text = QStringLiteral("select ") + rowColumns();
        if (facts)
            text += QStringLiteral(", ") +
                    StockBalance::receivedLessSoldColumns(QStringLiteral("p.pro_no"), QStringLiteral("p.lot_default")) +
                    QStringLiteral(", r.auto, r.pro_sprice, r.pro_sp2, r.pro_sp3, r.pro_sp4, r.pro_sp5 from product p "
                                   "left join order1 r on r.auto = ") +
                    PriceLevels::receiptLineSql(db, QStringLiteral("p.pro_no"), QStringLiteral("p.lot_default"));
        else
            text += QStringLiteral(" from product p");
        sql = texts.insert(key, text + QStringLiteral(" where p.pro_no = :m_Pro_No"));
    }
    Query q(db, *sql);
    q.bind(QStringLiteral(":m_Pro_No"), code);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    ProductRow p = rowOf(q);
    if (facts) {
        ProductSaleFacts f;
        // After the 17 row columns, numbered 0 to 16, come received at 17, sold at 18, the
        // receipt's key at 19 and its five prices at 20 to 24.
        f.received = Money::fromVariant(q.value(kRowColumns));
        f.sold = Money::fromVariant(q.value(kRowColumns + 1));
        // The left join keeps a product that has no matching receipt and gives null for the
        // receipt's key. receiptPrices then stays unset, which is not the same as a receipt with
        // prices of zero.
        if (!q.value(kRowColumns + 2).isNull()) {
            std::array<Money, 5> prices{};
            for (int i = 0; i < 5; ++i)
                prices[size_t(i)] = Money::fromVariant(q.value(kRowColumns + 3 + i));
            f.receiptPrices = prices;
        }
        p.saleFacts = f;
    }
    // Ends the select before the caller goes on to other queries on the same connection.
    q.finish();
    return p;
}

} // namespace

std::optional<ProductRow> ProductPick::product(const QSqlDatabase &db, const QString &code, QString *error)
{
    return readRow(db, code, false, error);
}

// The typed code is tried as it stands first, so the usual pick costs one statement. Only when no
// row is found does resolveCode() look for the stored spelling, say "AB12" for a typed "ab12", and
// the row is then read by that code.
std::optional<ProductRow> ProductPick::resolveProduct(const QSqlDatabase &db, const QString &typed, QString *error)
{
    // A local text is used because the caller's error may be null or already hold something; here
    // an empty text has to mean that no row was found.
    QString err;
    if (auto p = readRow(db, typed, true, &err))
        return p;
    if (!err.isEmpty()) {
        if (error)
            *error = err;
        return std::nullopt;
    }
    const auto code = resolveCode(db, typed, error);
    return code && !code->isEmpty() ? readRow(db, *code, true, error) : std::nullopt;
}

SalePick ProductPick::forSale(const QSqlDatabase &db, const SalePickInput &in)
{
    SalePick r;
    // A row already read is reused only if it is for this very code; otherwise it is read afresh
    // with its facts. If none is found the result goes back before ok is set, with an error text
    // only when the read failed.
    const auto p = in.known && in.known->proNo == in.code ? in.known : readRow(db, in.code, true, &r.error);
    if (!p)
        return r;
    r.product = *p;
    r.lot = in.editing ? in.editLot : p->lotDefault;
    r.stockTracked = p->cutStock.trimmed() == QLatin1String("1");
    r.priceType = p->typePrice.trimmed();
    r.quantity = in.editing ? in.editQuantity : Money::fromInt(1);
    r.oldQuantity = in.editing ? in.editQuantity : Money();
    // A negative purchase price counts as a cost of zero.
    r.cost = p->bprice.isNegative() ? Money() : p->bprice;
    // Quotations offer the product's own level-1 price.
    r.unitPrice = p->salePrices[0];
    // The facts read with the row serve the default lot; an edited line of another lot reads its own.
    const ProductSaleFacts *facts = p->saleFacts && r.lot == p->lotDefault ? &*p->saleFacts : nullptr;
    if (docKindInfo(in.kind).isStockSale()) {
        // A quantity that is not a number offers 0; otherwise the price always has a level.
        // The product row just read serves the price's product side and the opening quantity.
        const PriceLevels::ProductSide side{p->cutStock, p->typePrice, p->salePrices};
        const QString qty = r.quantity.toString(4);
        const auto pr = facts ? PriceLevels::PriceFromSource(qty, in.thresholds, in.grade, side, facts->receiptPrices)
                              : PriceLevels::PriceForQuantity(db, p->proNo, r.lot, qty, in.thresholds, in.grade, side);
        r.unitPrice = pr.ok && pr.price ? *pr.price : Money();
    }
    // This comes after the price look-up on purpose: an edited line keeps the unit price it
    // already has, whatever level its quantity would reach.
    if (in.editing)
        r.unitPrice = in.editUnitPrice;
    r.discount = in.editing ? in.editDiscount : in.customerDiscount;
    // Received less sold plus the opening quantity: 30 received, 12 sold and 5 at opening leave
    // 23. If the separate read fails, the balance shows as zero and the pick still succeeds.
    r.remaining = facts ? facts->received - facts->sold + p->proTotal
                        : StockBalance::remainingWithOpening(db, p->proNo, r.lot, p->proTotal).value_or(Money());
    r.ok = true;
    return r;
}

// Unlike forSale(), the cost here comes from the lot's receipts, not from the product row, and a
// failed cost or balance read fails the whole pick. An unknown product returns without ok and
// without an error text.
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
        // A failed read must not look like an unknown product, so it gets a text even when the
        // database gave none.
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

// A named lot costs the net price of its first receipt by auto. Without a lot, the cost is the
// plain average over the receipts that have none, not weighted by quantity: unit prices of 100
// less 10 percent and 110 with no discount give (90 + 110) / 2 = 100. No receipt at all gives
// zero, while nullopt means the query failed.
std::optional<Money> ProductPick::LotNetPurchasePrice(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                                      QString *error)
{
    // An empty lot may be stored as an empty text or as null, and an equals test alone would miss
    // the nulls. This form has no placeholder, which is why the lot is bound only when it is not
    // empty.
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
    // The row count is tested first, so no receipts cannot lead to a division by zero.
    return rows ? Money::fromRatio(sum.raw(), rows, 4) : Money();
}
