/*
 * Reads, checks, saves and deletes the lines of one purchase kind and keeps the header's totals in
 * step with them. check() is a separate step that save() does not repeat, so a caller runs it
 * first. save() and remove() each change the line and then recompute and write the header totals
 * in one transaction, handing results back only after the commit. For goods receipts the stock and
 * the product's prices are involved as well; purchase orders leave both alone.
 */
#include "purchasing/purchaseline.h"

#include "core/columnsql.h"
#include "core/documentkind.h"
#include "core/stockbalance.h"
#include "masterdata/earlierprices.h"
#include "masterdata/lotlistmodel.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/row.h"
#include "platform/db/transaction.h"
#include "purchasing/purchasekind.h"

PurchaseLineStore::PurchaseLineStore(const QSqlDatabase &db, int kind, const QString &typeVat)
    : m_db(db), m_kind(kind), m_typeVat(typeVat)
{
}

std::optional<PurchaseProduct> PurchaseLineStore::product(const QString &proNo)
{
    return ProductPick::product(m_db, proNo, &m_error);
}

// Zero is a real balance but also the value returned on failure, so a caller that acts on it has
// to pass ok.
Money PurchaseLineStore::remainingQuantity(const QString &proNo, const QString &lot, bool *ok)
{
    // The purchase form counts stock as the trade-document form does; the rule lives in core.
    QString error;
    const std::optional<Money> r = StockBalance::remaining(m_db, proNo, lot, &error);
    if (ok)
        *ok = r.has_value();
    if (!r) {
        m_error = error;
        return Money();
    }
    return *r;
}

// Looks for the mark stk_post = 2, which save() puts on goods-receipt lines. No value means that
// the read failed, and check() reports that as Failed.
std::optional<bool> PurchaseLineStore::lotReceived(const QString &proNo, const QString &lot)
{
    Query q(m_db, QStringLiteral(
                      " select pro_no from order1 where pro_no = :mPro_No and attrib = :mAttrib and stk_post = 2"));
    q.bind(QStringLiteral(":mPro_No"), proNo).bind(QStringLiteral(":mAttrib"), lot);
    if (!q.exec()) {
        m_error = q.errorText();
        return std::nullopt;
    }
    return q.next();
}

// An empty list can mean no lots or a failed load; the latter leaves its text in m_error.
QStringList PurchaseLineStore::lotList(const QString &proNo)
{
    LotListModel m(m_db);
    if (!m.load(proNo, &m_error))
        return {};
    return m.lots();
}

QList<Money> PurchaseLineStore::oldPrices(const QString &proNo, const QString &custNo)
{
    return EarlierPrices::of(m_db, docKindInfo(m_kind).lineTable, proNo, custNo, &m_error).value_or(QList<Money>());
}

QList<PurchaseLine> PurchaseLineStore::lines(const QString &invNo)
{
    Query q(
        m_db,
        QStringLiteral(" select * from %1 where inv_no = :mInv_No order by auto").arg(docKindInfo(m_kind).lineTable));
    q.bind(QStringLiteral(":mInv_No"), invNo);
    QList<PurchaseLine> out;
    if (!q.exec()) {
        m_error = q.errorText();
        return out;
    }
    for (const TradeLineRecord &l : TradeLineRecord::readAll(q))
        out << PurchaseLine(l);
    return out;
}

// An empty lot is not tested for duplicates, so several lines may come in without one.
PurchaseLineStore::Check PurchaseLineStore::check(bool adding, const QString &proNo, const QString &lot,
                                                  Money oldQuantity, Money balance, Money newQuantity)
{
    if (proNo.trimmed().isEmpty())
        return Check::NoProduct;
    if (!docKindInfo(m_kind).isGoodsReceipt())
        return Check::Ok; // purchase orders carry no lot and move no stock
    if (adding && !lot.isEmpty()) {
        // A look that could not run must not pass for "not received": the lot would come in twice.
        const std::optional<bool> received = lotReceived(proNo, lot);
        if (!received)
            return Check::Failed;
        if (*received)
            return Check::DuplicateLot;
    }
    // Editing a received line may not take away more than is still in stock.
    if (!adding && oldQuantity - balance > newQuantity)
        return Check::QuantityShort;
    return Check::Ok;
}

// The discount is a percentage of the line. For 10 at 100 with discount 10, price is 900. At a tax
// rate of 7, typeVat "1" takes the tax as contained in the price: about 58.88, total 900.
// Otherwise it is added on top: tax 63, total 963.
void PurchaseLineStore::computeAmounts(int kind, const QString &typeVat, PurchaseLine &line)
{
    const Money hundred = Money::fromInt(100);
    const Money gross = line.pro_qty * line.unit_price;
    line.price = gross - gross * line.discount / hundred;
    if (docKindInfo(kind).vat) {
        if (typeVat.trimmed() == QLatin1String("1")) {
            line.tax = line.price - line.price * hundred / (hundred + line.tax_rate);
            line.total = line.price;
        } else {
            line.tax = line.price * line.tax_rate / hundred;
            line.total = line.price + line.tax;
        }
    } else {
        line.tax = Money();
        line.total = line.price;
    }
}

// Works on a copy, so that line and totals keep their old contents if any step fails. The amounts
// are always computed here, replacing those the caller passed.
bool PurchaseLineStore::save(bool adding, PurchaseLine &line, const QString &newLotDefault, Money billDiscount,
                             PurchaseTotals *totals)
{
    PurchaseLine l = line;
    if (docKindInfo(m_kind).isGoodsReceipt())
        l.stk_post = Money::fromInt(2);
    else
        l.attrib.clear(); // purchase-order lines carry no lot; stk_post stays as the line had it
    computeAmounts(m_kind, m_typeVat, l);

    Transaction tx(m_db);
    if (!tx.isActive()) {
        m_error = tx.errorText();
        return false;
    }
    const QStringList &cols = PurchaseLine::purchaseColumns();
    const QString prefix = QStringLiteral(":m_");
    // Stays empty for an edit, and may be empty where the database has no such clause; the
    // driver's last insert id is used then.
    const QString key = adding ? Dialect::of(m_db).returning(QStringLiteral("auto")) : QString();
    Query w(m_db,
            ColumnSql::insertOrUpdate(adding, docKindInfo(m_kind).lineTable, cols, prefix, QStringLiteral("inv_no"),
                                      QStringLiteral("auto = :mAuto and inv_no = :m_inv_no")) +
                key);
    l.bind(w, cols, prefix);
    if (!adding)
        w.bind(QStringLiteral(":mAuto"), l.autoId);
    if (!w.exec()) {
        m_error = w.errorText();
        return false;
    }
    // An update that matches nothing is no SQL error. Without this test, a line deleted by another
    // user would seem to be saved.
    if (!adding && w.numRowsAffected() == 0) {
        m_error = QStringLiteral("line not found");
        return false;
    }
    if (adding) {
        const QVariant id = key.isEmpty() ? w.lastInsertId() : w.next() ? w.value(0) : QVariant();
        // The id has to be fetched before this, because finishing the statement gives up its
        // result row.
        w.finish();
        l.autoId = id.isValid() ? id.toInt() : 0;
        // Last resort when no id came back: the highest auto of this document, read inside the
        // same transaction. If that fails too, autoId stays 0 and the save still goes on.
        if (l.autoId == 0) {
            Query last(
                m_db,
                QStringLiteral(" select max(auto) from %1 where inv_no = :mInv_No").arg(docKindInfo(m_kind).lineTable));
            last.bind(QStringLiteral(":mInv_No"), l.inv_no);
            if (last.exec() && last.next())
                l.autoId = last.value(0).toInt();
        }
    }

    // A receipt carries its purchase price and five sale prices over to the product, in the same
    // transaction as the line.
    if (docKindInfo(m_kind).isGoodsReceipt()) {
        QString set =
            QStringLiteral("pro_bprice = :ppro_bprice, pro_sprice = :ppro_sprice, pro_sp2 = :ppro_sp2, "
                           "pro_sp3 = :ppro_sp3, pro_sp4 = :ppro_sp4, pro_sp5 = :ppro_sp5, type_price = :ptype_price");
        // Set only for a new line, so that correcting an older receipt does not change the
        // product's default lot.
        if (adding)
            set += QStringLiteral(", lot_default = :plot_default");
        Query p(m_db, QStringLiteral(" update product set %1 where pro_no = :ppro_no").arg(set));
        p.bind(QStringLiteral(":ppro_bprice"), l.unit_price.toSql())
            .bind(QStringLiteral(":ppro_sprice"), l.salePrices[0].toSql())
            .bind(QStringLiteral(":ppro_sp2"), l.salePrices[1].toSql())
            .bind(QStringLiteral(":ppro_sp3"), l.salePrices[2].toSql())
            .bind(QStringLiteral(":ppro_sp4"), l.salePrices[3].toSql())
            .bind(QStringLiteral(":ppro_sp5"), l.salePrices[4].toSql())
            .bind(QStringLiteral(":ptype_price"), l.type_price)
            .bind(QStringLiteral(":ppro_no"), l.pro_no);
        if (adding)
            p.bind(QStringLiteral(":plot_default"), newLotDefault);
        if (!p.exec()) {
            m_error = p.errorText();
            return false;
        }
    }

    PurchaseTotals t;
    // Has to follow the line's write, so that the sums include it. If it fails, the line is not
    // committed either.
    if (!PurchaseTotals::fromDatabase(m_db, m_kind, l.inv_no, m_typeVat, billDiscount, &t, &m_error) ||
        !t.writeHeader(m_db, m_kind, l.inv_no, &m_error))
        return false;
    if (!tx.commit()) {
        m_error = tx.errorText();
        return false;
    }
    line = l;
    if (totals)
        *totals = t;
    return true;
}

// The product, lot and quantity are taken from the stored row rather than from the caller, so the
// stock test uses what is really being removed.
PurchaseLineStore::DeleteResult PurchaseLineStore::remove(int autoId, const QString &invNo, Money billDiscount,
                                                          PurchaseTotals *totals)
{
    Transaction tx(m_db);
    if (!tx.isActive()) {
        m_error = tx.errorText();
        return DeleteResult::Failed;
    }
    Query q(m_db, QStringLiteral(" select pro_no, attrib, pro_qty from %1 where auto = :mAuto and inv_no = :mInv_No")
                      .arg(docKindInfo(m_kind).lineTable));
    q.bind(QStringLiteral(":mAuto"), autoId).bind(QStringLiteral(":mInv_No"), invNo);
    if (!q.exec()) {
        m_error = q.errorText();
        return DeleteResult::Failed;
    }
    if (!q.next())
        return DeleteResult::NotFound;
    const QString proNo = q.text(0);
    const QString lot = q.text(1);
    const Money qty = Money::fromVariant(q.value(2));
    q.finish();
    // Inside the transaction, so a sale saved meanwhile is counted.
    if (docKindInfo(m_kind).isGoodsReceipt()) {
        bool ok = true;
        const Money left = remainingQuantity(proNo, lot, &ok);
        if (!ok)
            return DeleteResult::Failed;
        // The line's whole quantity must still be there. A line of 10 with 6 left means that 4
        // have gone out, so it stays; with 10 left it may go.
        if (left < qty)
            return DeleteResult::NotEnoughStock;
    }
    Query del(
        m_db,
        QStringLiteral(" delete from %1 where auto = :mAuto and inv_no = :mInv_No").arg(docKindInfo(m_kind).lineTable));
    del.bind(QStringLiteral(":mAuto"), autoId).bind(QStringLiteral(":mInv_No"), invNo);
    if (!del.exec()) {
        m_error = del.errorText();
        return DeleteResult::Failed;
    }
    PurchaseTotals t;
    // Summed after the delete, so the header no longer counts the removed line.
    if (!PurchaseTotals::fromDatabase(m_db, m_kind, invNo, m_typeVat, billDiscount, &t, &m_error) ||
        !t.writeHeader(m_db, m_kind, invNo, &m_error))
        return DeleteResult::Failed;
    if (!tx.commit()) {
        m_error = tx.errorText();
        return DeleteResult::Failed;
    }
    if (totals)
        *totals = t;
    return DeleteResult::Deleted;
}
