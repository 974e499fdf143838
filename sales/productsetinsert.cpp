/*
 * Reads product sets from the register and adds all lines of one set to a document. apply reads
 * the set through lines(), locks its products, compares the summed quantities with the stock
 * balances, inserts the lines and has the header totals rewritten, all in one transaction that is
 * committed last. The order matters: the check is only good while the product locks are held, and
 * the totals come after the inserts. The outcome is reported through Result, with a shortage kept
 * apart from a database failure.
 */
#include "sales/productsetinsert.h"

#include "core/documentkind.h"
#include "core/stockbalance.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "sales/documentheader.h"
#include "sales/linesave.h"
#include "sales/salesmessages.h"

#include <QHash>
#include <QMap>
#include <utility>

QString ProductSetInsert::notEnoughMessage(const QString &proNo)
{
    return QStringLiteral("สินค้ารหัส  ") + proNo + QStringLiteral("  มีจำนวนไม่พอ ...");
}

// A failed query gives nullopt, with the text in error when one was passed. A register without
// sets gives an empty list, which is a success.
std::optional<QStringList> ProductSetInsert::setCodes(const QSqlDatabase &db, QString *error)
{
    Query q(db, QStringLiteral(" select suit_no from suit order by suit_no "));
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    QStringList out;
    while (q.next())
        out << q.text(0);
    return out;
}

// An unknown set number gives an empty list, not an error. apply then adds no lines, still
// rewrites the totals and can end in Ok with lines at 0.
std::optional<QList<ProductSetLine>> ProductSetInsert::lines(const QSqlDatabase &db, const QString &setNo,
                                                             QString *error)
{
    // In entry order, so a document gets the lines in the order the set lists them.
    Query q(db, QStringLiteral(" select AUTO, PRO_NO, PRO_NAME, PRO_UNIT, WARN_DATE, CUT_STOCK, PRO_QTY, UNIT_PRICE, "
                               "EARN, DISCOUNT, TAX_RATE from suit1 where suit_no = :mSuit order by AUTO "));
    q.bind(QStringLiteral(":mSuit"), setNo);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    QList<ProductSetLine> out;
    while (q.next()) {
        ProductSetLine l;
        // The values are read by position, so these indexes must follow the column order of the
        // select above.
        l.autoId = q.value(0).toLongLong();
        l.pro_no = q.text(1);
        l.pro_name = q.text(2);
        l.pro_unit = q.text(3);
        l.warn_date = q.text(4);
        // Trimmed because apply compares it with exactly "1"; with padding left on, the line would
        // drop out of the stock check.
        l.cut_stock = q.text(5).trimmed();
        l.pro_qty = Money::fromVariant(q.value(6));
        l.unit_price = Money::fromVariant(q.value(7));
        l.earn = Money::fromVariant(q.value(8));
        l.discount = Money::fromVariant(q.value(9));
        l.tax_rate = Money::fromVariant(q.value(10));
        out << l;
    }
    return out;
}

ProductSetInsert::Result ProductSetInsert::apply(const QSqlDatabase &db, const ProductSetInsertInput &in)
{
    Result res;
    // Fills the captured res and returns a copy. The count goes back to 0 because rows inserted
    // before a failure are not committed: a failing third insert would otherwise report 2 lines.
    auto fail = [&res](const QString &err) {
        res.status = Status::Failed;
        res.error = err;
        res.message = SalesMsg::saveLocked();
        res.lines = 0;
        return res;
    };
    const bool sale = docKindInfo(in.kind).isStockSale();
    // Opened before the first read, so that the locks, the balance reads and the inserts belong to
    // one transaction. The early returns below leave without reaching the commit.
    Transaction tx(db);
    if (!tx.isActive())
        return fail(tx.errorText());

    QString err;
    const auto set = lines(db, in.setNo, &err);
    if (!set)
        return fail(err);

    // The set's products, locked as the line save locks a product, so that a line saved by
    // another user waits until this stock check and its lines are committed.
    const Dialect d = Dialect::of(db);
    struct Product {
        QString lot;
        Money buyPrice;
    };
    // A set line whose code has no product row gets a default Product from value(), with an empty
    // lot.
    QHash<QString, Product> products;
    {
        // Selecting in code order lets two sets that share products ask for their locks in the
        // same order, so that neither holds a row the other is waiting for.
        Query p(db, QStringLiteral(" select pro_no, lot_default, pro_bprice from product%1 where pro_no in "
                                   "(select pro_no from suit1 where suit_no = :mSuit) order by pro_no%2 ")
                        .arg(d.lockHint(), d.forUpdate()));
        p.bind(QStringLiteral(":mSuit"), in.setNo);
        if (!p.exec())
            return fail(p.errorText());
        while (p.next())
            products.insert(p.text(0), {p.text(1), Money::fromVariant(p.value(2))});
    }

    // Quantities per product and lot: two lines of one product draw on one balance.
    QMap<std::pair<QString, QString>, Money> wanted;
    // The map sorts by key, so this list keeps the order of first appearance. The shortage message
    // then names the first short product in the order of the set.
    QList<std::pair<QString, QString>> order;
    for (const ProductSetLine &l : *set) {
        if (l.cut_stock != QLatin1String("1"))
            continue;
        const std::pair<QString, QString> key{l.pro_no, products.value(l.pro_no).lot};
        if (!wanted.contains(key))
            order << key;
        // With lines of 3 and 4 for one product and lot, this reaches 7. Against a balance of 5
        // each line would pass alone, but the sum is refused.
        wanted[key] += l.pro_qty;
    }
    for (const auto &key : order) {
        const auto rem = StockBalance::remainingWithOpening(db, key.first, key.second, &err);
        if (!rem)
            return fail(err);
        // A balance equal to the wanted quantity passes. A shortage does not go through fail, so
        // the message can name the product and error stays empty; no line has been written yet.
        if (*rem < wanted.value(key)) {
            res.status = Status::NotEnough;
            res.message = notEnoughMessage(key.first);
            return res;
        }
    }

    const QString table = docKindInfo(in.kind).lineTable;
    // Built once and run again for each line, with every placeholder bound anew.
    Query w(db, QStringLiteral(
                    " insert into %1 (of_no, inv_no, inv_date, inv_time, cust_no, pro_qty, pro_no, pro_name, "
                    "pro_unit, attrib, earn, warn_date, s_price, unit_price, discount, v_status, price, tax_rate, "
                    "tax, total, cut_stock, stk_post) values (:of, :inv, :dt, :tm, :cust, :qty, :pro, :name, "
                    ":unit, :lot, :earn, :warn, :sp, :up, :disc, :vs, :price, :rate, :tax, :total, :cut, :stk) ")
                    .arg(table));
    // The kind of document decides only this value here; the stock check above runs for quotations
    // as well.
    const Money stkPost = sale ? Money::fromInt(1) : Money::fromInt(4);
    for (const ProductSetLine &l : *set) {
        const Product pr = products.value(l.pro_no);
        const LineAmounts a =
            LineAmounts::compute(in.kind, in.typeVat, l.pro_qty, l.unit_price, l.discount, l.tax_rate);
        // The lot and s_price come from the locked product row, and the lot is the one the balance
        // was checked for. Unit price, discount and tax rate come from the set line.
        w.bind(QStringLiteral(":of"), in.branch)
            .bind(QStringLiteral(":inv"), in.docNumber)
            .bind(QStringLiteral(":dt"), in.docDate)
            .bind(QStringLiteral(":tm"), in.docTime)
            .bind(QStringLiteral(":cust"), in.customerNo)
            .bind(QStringLiteral(":qty"), l.pro_qty.toSql())
            .bind(QStringLiteral(":pro"), l.pro_no)
            .bind(QStringLiteral(":name"), l.pro_name)
            .bind(QStringLiteral(":unit"), l.pro_unit)
            .bind(QStringLiteral(":lot"), pr.lot)
            .bind(QStringLiteral(":earn"), l.earn.toSql())
            .bind(QStringLiteral(":warn"), l.warn_date)
            .bind(QStringLiteral(":sp"), pr.buyPrice.toSql())
            .bind(QStringLiteral(":up"), l.unit_price.toSql())
            .bind(QStringLiteral(":disc"), l.discount.toSql())
            .bind(QStringLiteral(":vs"), in.typeVat)
            .bind(QStringLiteral(":price"), a.price.toSql())
            .bind(QStringLiteral(":rate"), l.tax_rate.toSql())
            .bind(QStringLiteral(":tax"), a.tax.toSql())
            .bind(QStringLiteral(":total"), a.total.toSql())
            .bind(QStringLiteral(":cut"), l.cut_stock)
            .bind(QStringLiteral(":stk"), stkPost.toSql());
        if (!w.exec())
            return fail(w.errorText());
        ++res.lines;
    }
    // Runs inside the same transaction, so the new lines and the header totals are committed
    // together or not at all.
    const auto totals =
        DocumentTotalsStore::rewrite(db, in.kind, in.docNumber, in.typeVat, in.billDiscount, in.deposit, &err);
    if (!totals)
        return fail(err);
    if (!tx.commit())
        return fail(tx.errorText());
    // Reached only after the commit; until then the status is the default Failed or what an early
    // return set.
    res.status = Status::Ok;
    res.totals = *totals;
    return res;
}
