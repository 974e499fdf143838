#pragma once

#include "purchasing/purchaseline.h"

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

// What the line panel of the purchase form holds when OK is pressed.
struct PurchaseLineSaveInput {
    int kind = 3;
    QString typeVat = QStringLiteral("0");
    bool adding = false;
    PurchaseLine line;          // as loaded (edit) or as the product pick filled it (add)
    bool productPicked = false; // a product row stands behind the panel
    QString cutStock;           // of the picked product
    QString codeText;           // the product code box
    QString quantityText, amountText, discountText, unitPriceText;
    std::array<QString, 5> salePriceTexts; // goods receipts: the five sale prices
    QString unit, expiryPeriod, expDate, lot, lot2;
    QString docNumber, docDate, docTime, supplierNo, officeCode;
    QString today;     // "dd/mm/yyyy" (Buddhist era) of the save
    Money oldQuantity; // the line's quantity before editing
    Money balance;     // the panel's remaining quantity of the product and lot
    Money billDiscount;
    QString productLotDefault;         // the product's default lot as it stands
    std::optional<QString> lotDefault; // the answer: the default lot to store with a new receipt line
};

// The line save of the purchase form, without widgets: the panel's checks with their messages,
// the line's defaults, and the store's one transaction (line, product prices, header totals).
class PurchaseLineSave
{
public:
    enum class Status { Ok, Refused, NeedsLotDefault, NotEnoughStock, Failed };
    struct Result {
        Status status = Status::Refused;
        QString message;    // to show; empty for Ok and NeedsLotDefault
        PurchaseLine saved; // after Ok
        PurchaseTotals totals;
        QString error; // database text after Failed
    };

    // The checks of OK; Ok when the line may be saved.
    static Result check(const QSqlDatabase &db, const PurchaseLineSaveInput &in);
    // The whole save. NeedsLotDefault: a new goods-receipt line asks whether its lot becomes the
    // product's default; set lotDefault and call again. A save that fails leaves nothing behind.
    static Result save(const QSqlDatabase &db, const PurchaseLineSaveInput &in);

    // Before the delete question: refuses a goods-receipt line the stock no longer covers.
    static Result checkRemove(const QSqlDatabase &db, int kind, const QString &typeVat, const PurchaseLine &line);
    // Deletes the line and rewrites the header totals in one transaction.
    static Result remove(const QSqlDatabase &db, int kind, const QString &typeVat, const PurchaseLine &line,
                         Money billDiscount);
};
