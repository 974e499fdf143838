#include "sales/linesave.h"

#include "core/columnsql.h"
#include "core/documentkind.h"
#include "core/pricelevels.h"
#include "core/sharedvars.h"
#include "core/stockbalance.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "sales/documentheader.h"
#include "sales/salesmessages.h"

#include <QSqlQuery>

std::optional<DocumentTotals> DocumentTotalsStore::compute(const QSqlDatabase &db, int kind, const QString &number,
                                                           const QString &typeVat, Money billDiscount, Money deposit,
                                                           QString *error)
{
    const auto lines = TotalsLine::read(db, docKindInfo(kind).lineTable, number, error);
    if (!lines)
        return std::nullopt;
    return DocumentTotals::compute(kind, typeVat, *lines, billDiscount, deposit);
}

std::optional<DocumentTotals> DocumentTotalsStore::rewrite(const QSqlDatabase &db, int kind, const QString &number,
                                                           const QString &typeVat, Money billDiscount, Money deposit,
                                                           QString *error)
{
    const auto t = compute(db, kind, number, typeVat, billDiscount, deposit, error);
    if (!t || !DocumentHeaderStore::writeTotals(db, kind, number, t->net, t->billDiscount, t->vat, t->grand, error))
        return std::nullopt;
    return t;
}

namespace
{

Money roundWholeHalfEven(Money m)
{
    const qint64 s = Money::Scale;
    qint64 q = m.raw() / s, r = m.raw() % s;
    if (r < 0) {
        r = -r;
    }
    const bool neg = m.raw() < 0;
    if (2 * r > s || (2 * r == s && (q % 2) != 0))
        q += neg ? -1 : 1;
    return Money::fromInt(q);
}

} // namespace

std::optional<Money> LineSave::GroupQuantity(const QSqlDatabase &db, int kind, const QString &docNumber,
                                             const QString &group)
{
    Query q(db, QStringLiteral(" select sum(pro_qty) from %1 where inv_no = :mInv_No and pro_mix = :mMix ")
                    .arg(docKindInfo(kind).lineTable));
    q.bind(QStringLiteral(":mInv_No"), docNumber).bind(QStringLiteral(":mMix"), group);
    if (!q.exec())
        return std::nullopt;
    return q.next() ? Money::fromVariant(q.value(0)) : Money();
}

std::optional<Money> LineSave::ProductLineQuantity(const QSqlDatabase &db, int kind, const QString &docNumber,
                                                   const QString &proNo)
{
    Query q(db, QStringLiteral(" select pro_qty from %1 where inv_no = :mInv_No and pro_no = :mPro_No ")
                    .arg(docKindInfo(kind).lineTable));
    q.bind(QStringLiteral(":mInv_No"), docNumber).bind(QStringLiteral(":mPro_No"), proNo);
    if (!q.exec())
        return std::nullopt;
    Money sum;
    while (q.next())
        sum += roundWholeHalfEven(Money::fromVariant(q.value(0)));
    return sum;
}

bool LineSave::ApplyMixPricing(const QSqlDatabase &db, int kind, const QString &typeVat, const QString &docNumber,
                               const QString &group, QString *error)
{
    if (group.trimmed().isEmpty())
        return true;
    const auto g = GroupQuantity(db, kind, docNumber, group);
    if (!g) {
        if (error)
            *error = QStringLiteral("group quantity");
        return false;
    }
    const Dialect d = Dialect::of(db);
    Query t(db, d.limitSelect(
                    QStringLiteral(" pro_qty1, pro_qty2, pro_qty3 from scale_mix where pro_mix = :mMix order by auto "),
                    1));
    t.bind(QStringLiteral(":mMix"), group);
    if (!t.exec()) {
        if (error)
            *error = t.errorText();
        return false;
    }
    if (!t.next())
        return true; // a group without tiers is not repriced
    const Money t1 = Money::fromVariant(t.value(0)), t2 = Money::fromVariant(t.value(1)),
                t3 = Money::fromVariant(t.value(2));
    t.finish();
    const bool tierMode = *g >= t1;

    Query lines(db, QStringLiteral(" select auto, pro_no, pro_qty, discount, tax_rate from %1 where inv_no = :mInv_No "
                                   "and pro_mix = :mMix order by auto ")
                        .arg(docKindInfo(kind).lineTable));
    lines.bind(QStringLiteral(":mInv_No"), docNumber).bind(QStringLiteral(":mMix"), group);
    if (!lines.exec()) {
        if (error)
            *error = lines.errorText();
        return false;
    }
    struct L {
        qint64 id;
        QString pro;
        Money qty, disc, rate;
    };
    QList<L> list;
    while (lines.next())
        list.append({lines.value(0).toLongLong(), lines.text(1), Money::fromVariant(lines.value(2)),
                     Money::fromVariant(lines.value(3)), Money::fromVariant(lines.value(4))});
    lines.finish();

    for (const L &l : list) {
        Query p(db, QStringLiteral(
                        " select price1_mix, price2_mix, price3_mix, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5, "
                        " scale1, scale2, scale3, scale4, scale5 from product where pro_no = :mPro_No "));
        p.bind(QStringLiteral(":mPro_No"), l.pro);
        if (!p.exec()) {
            if (error)
                *error = p.errorText();
            return false;
        }
        if (!p.next())
            continue; // the product is gone: the line keeps its price
        auto m = [&p](int i) { return Money::fromVariant(p.value(i)); };
        Money unit;
        if (tierMode) {
            unit = *g >= t3 ? m(2) : *g >= t2 ? m(1) : m(0);
        } else {
            const auto q = ProductLineQuantity(db, kind, docNumber, l.pro);
            if (!q)
                return false;
            const PriceLevels::Thresholds th{m(8), m(9), m(10), m(11), m(12)};
            const int level = PriceLevels::levelForQuantity(th, *q);
            // Below the product's first threshold the line takes the level-1 price.
            unit = m(3 + qMax(level, 1) - 1);
        }
        const LineAmounts a = LineAmounts::compute(kind, typeVat, l.qty, unit, l.disc, l.rate);
        Query u(db, QStringLiteral(" update %1 set unit_price = :mUnit_Price, price = :mPrice, tax = :mTax, total = "
                                   ":mTotal where auto = :mAuto ")
                        .arg(docKindInfo(kind).lineTable));
        u.bind(QStringLiteral(":mUnit_Price"), unit.toSql()).bind(QStringLiteral(":mPrice"), a.price.toSql());
        u.bind(QStringLiteral(":mTax"), a.tax.toSql()).bind(QStringLiteral(":mTotal"), a.total.toSql());
        u.bind(QStringLiteral(":mAuto"), l.id);
        if (!u.exec()) {
            if (error)
                *error = u.errorText();
            return false;
        }
    }
    return true;
}

LineSave::Result LineSave::save(const QSqlDatabase &db, const LineSaveInput &in)
{
    Result res;
    const bool adding = in.mode != EditMode::Edit;
    const bool sale = docKindInfo(in.kind).isStockSale();
    DocumentLine l = in.line;
    const bool nonStock = !in.nonStockName.trimmed().isEmpty();
    if (!nonStock && l.pro_no.trimmed().isEmpty()) {
        res.status = Status::NoProduct;
        res.message = SalesMsg::noProduct();
        return res;
    }

    Transaction tx(db);
    if (!tx.isActive()) {
        res.error = tx.errorText();
        res.message = SalesMsg::saveLocked();
        return res;
    }
    auto fail = [&res](const QString &err) {
        res.status = Status::Failed;
        res.error = err;
        res.message = SalesMsg::saveLocked();
        return res;
    };
    const Dialect d = Dialect::of(db);
    const QString table = docKindInfo(in.kind).lineTable;

    // The stored line being changed.
    Money oldQty;
    if (!adding) {
        Query o(
            db,
            QStringLiteral(" select pro_no, pro_qty from %1 where auto = :mAuto and inv_no = :mInv_No ").arg(table));
        o.bind(QStringLiteral(":mAuto"), l.autoId).bind(QStringLiteral(":mInv_No"), in.docNumber);
        if (!o.exec())
            return fail(o.errorText());
        if (!o.next())
            return fail(QStringLiteral("line %1 not found").arg(l.autoId));
        if (!nonStock && o.text(0) != l.pro_no) {
            res.status = Status::OtherProduct;
            res.message = SalesMsg::otherProductOnEdit();
            return res;
        }
        oldQty = Money::fromVariant(o.value(1));
    }

    if (nonStock) {
        l.pro_no.clear();
        l.pro_mix.clear();
        l.pro_name = in.nonStockName;
        l.cut_stock.clear();
    } else {
        // The product row, locked so that two users selling the last unit wait for each other.
        Query p(db, QStringLiteral(" select pro_no, CUT_STOCK, pro_mix from product%1 where pro_no = :mPro_No%2 ")
                        .arg(d.lockHint(), d.forUpdate()));
        p.bind(QStringLiteral(":mPro_No"), l.pro_no);
        if (!p.exec())
            return fail(p.errorText());
        if (!p.next()) {
            res.status = Status::ProductNotFound;
            res.message = SalesMsg::productNotFound();
            return res;
        }
        l.pro_no = p.text(0);
        const QString cut = p.text(1).trimmed();
        l.cut_stock = cut == QLatin1String("1") ? cut : QStringLiteral("0");
        p.finish();
        if (sale && l.cut_stock == QLatin1String("1")) {
            QString err;
            const auto rem = StockBalance::remainingWithOpening(db, l.pro_no, l.attrib, &err);
            if (!rem)
                return fail(err);
            if (*rem + oldQty < l.pro_qty) {
                res.status = Status::NotEnough;
                res.message = SalesMsg::notEnough();
                return res;
            }
        }
    }

    l.inv_no = in.docNumber;
    l.v_status = in.typeVat;
    l.stk_post = sale ? Money::fromInt(1) : Money::fromInt(4);
    const LineAmounts a = LineAmounts::compute(in.kind, in.typeVat, l.pro_qty, l.unit_price, l.discount, l.tax_rate);
    l.price = a.price;
    l.tax = a.tax;
    l.total = a.total;

    l.of_no = in.branch;
    l.inv_date = in.docDate;
    l.inv_time = in.docTime;
    l.cust_no = in.customerNo;
    // An update keeps the line's document: every column but inv_no.
    const QStringList cols = adding ? DocumentLine::saleColumns() : DocumentLine::saleColumns().mid(1);
    Query w(db, ColumnSql::insertOrUpdate(adding, table, cols, QStringLiteral(":p"), QString(),
                                          QStringLiteral("auto = :mAuto")));
    l.bind(w, cols, QStringLiteral(":p"));
    if (!adding)
        w.bind(QStringLiteral(":mAuto"), l.autoId);
    if (!w.exec())
        return fail(w.errorText());
    res.autoId = adding ? w.lastInsertId().toLongLong() : l.autoId;

    QString err;
    if (in.autoMix == QLatin1String("1") && !l.pro_mix.trimmed().isEmpty() &&
        !ApplyMixPricing(db, in.kind, in.typeVat, in.docNumber, l.pro_mix, &err))
        return fail(err);
    const auto totals =
        DocumentTotalsStore::rewrite(db, in.kind, in.docNumber, in.typeVat, in.billDiscount, in.deposit, &err);
    if (!totals)
        return fail(err);
    if (!tx.commit())
        return fail(tx.errorText());
    res.status = Status::Ok;
    res.totals = *totals;
    res.message = SalesMsg::lineSaved();
    return res;
}

LineSave::Result LineSave::remove(const QSqlDatabase &db, int kind, const QString &typeVat, const QString &docNumber,
                                  qint64 autoId, Money billDiscount, Money deposit)
{
    Result res;
    Transaction tx(db);
    QString err = tx.errorText();
    if (tx.isActive()) {
        Query q(db, QStringLiteral(" delete from %1 where auto = :mAuto and inv_no = :mInv_No ")
                        .arg(docKindInfo(kind).lineTable));
        q.bind(QStringLiteral(":mAuto"), autoId).bind(QStringLiteral(":mInv_No"), docNumber);
        if (q.exec()) {
            const auto totals = DocumentTotalsStore::rewrite(db, kind, docNumber, typeVat, billDiscount, deposit, &err);
            if (totals && tx.commit()) {
                res.status = Status::Ok;
                res.totals = *totals;
                res.message = SalesMsg::lineDeleted();
                return res;
            }
            if (totals)
                err = tx.errorText();
        } else {
            err = q.errorText();
        }
    }
    res.error = err;
    res.message = SalesMsg::lineDeleteFailed();
    return res;
}
