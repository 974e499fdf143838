#pragma once

#include "core/documentrecord.h"
#include "core/money.h"
#include "masterdata/productpick.h"
#include "purchasing/purchasetotals.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// One line of order1 / tmpord1 as the line panel holds it: a new one starts at quantity 1.
struct PurchaseLine : TradeLineRecord {
    PurchaseLine() { pro_qty = Money::fromInt(1); }
    PurchaseLine(const TradeLineRecord &r) : TradeLineRecord(r) {}
};

// The product row a line is taken from: the shared product pick's row.
using PurchaseProduct = ProductRow;

// Lines of one purchase kind: checks of the line panel, the save with its product update and
// header totals, deletion, lots and earlier prices. Every value is a bound parameter.
class PurchaseLineStore
{
public:
    enum class Check { Ok, NoProduct, DuplicateLot, QuantityShort, Failed }; // Failed: errorText()
    enum class DeleteResult { Deleted, NotEnoughStock, NotFound, Failed };

    PurchaseLineStore(const QSqlDatabase &db, int kind, const QString &typeVat);

    // The product by its code only (two products may share a name or group).
    std::optional<PurchaseProduct> product(const QString &proNo);
    // The document forms' balance of a product and lot (StockBalance::remaining): received
    // (stk_post 2) less sold (stk_post 1); the opening quantity pro_total is not included.
    // ok (when given) is false after a database error.
    Money remainingQuantity(const QString &proNo, const QString &lot, bool *ok = nullptr);
    // Whether a goods-received line of the product already carries the lot; nullopt on a database error.
    std::optional<bool> lotReceived(const QString &proNo, const QString &lot);
    // The lots received for the product, as the lot grids list them (LotListModel).
    QStringList lotList(const QString &proNo);
    // Distinct unit prices paid to the supplier for the product on this kind's lines.
    QList<Money> oldPrices(const QString &proNo, const QString &custNo);
    QList<PurchaseLine> lines(const QString &invNo);

    // The checks of OK in the line panel. lot: the typed lot; balance: the panel's remaining
    // quantity (with the opening quantity); oldQuantity: the line's quantity before editing.
    Check check(bool adding, const QString &proNo, const QString &lot, Money oldQuantity, Money balance,
                Money newQuantity);

    // Line amount, VAT and total from quantity, price, discount and the product's tax rate.
    static void computeAmounts(int kind, const QString &typeVat, PurchaseLine &line);

    // Writes the line (insert when adding, else update of its auto), for goods receipts updates
    // the product's prices (and its default lot when adding), then recomputes the header totals
    // and writes them into the header, all in one transaction. Sets line.autoId on insert.
    bool save(bool adding, PurchaseLine &line, const QString &newLotDefault, Money billDiscount,
              PurchaseTotals *totals = nullptr);
    // Deletes a line of the document and rewrites the header totals in one transaction; goods
    // receipt lines only while the stock of their product and lot covers them.
    DeleteResult remove(int autoId, const QString &invNo, Money billDiscount, PurchaseTotals *totals = nullptr);

    QString errorText() const { return m_error; }

private:
    QSqlDatabase m_db;
    int m_kind;
    QString m_typeVat;
    QString m_error;
};
