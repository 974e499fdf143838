#pragma once

#include "core/money.h"
#include "core/pricelevels.h"

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

// What the sale form's pick reads with the product row, for the product's default lot.
struct ProductSaleFacts {
    Money received, sold; // stock-moving lines of the lot (StockBalance's sums)
    // The prices of the goods receipt a stock-kept product sells at; nullopt when the lot has none.
    std::optional<std::array<Money, 5>> receiptPrices;
};

// One product row as the document forms' line panels take it.
struct ProductRow {
    QString proNo, proName, proGroup, proMix, proUnit, cutStock, typePrice, lotDefault, warnTerm;
    Money bprice, taxRate, proTotal;
    std::array<Money, 5> salePrices{};         // pro_sprice, pro_sp2 .. pro_sp5
    std::optional<ProductSaleFacts> saleFacts; // read by resolveProduct() and forSale() only
};

// What the sale form's line panel is opened with for a picked product.
struct SalePickInput {
    int kind = 1;
    QString code;         // the picked or typed (already resolved) code
    bool editing = false; // the panel edits a stored line of this product
    QString editLot;      // editing: the line's lot, quantity, price and discount stay
    Money editQuantity, editUnitPrice, editDiscount;
    Money customerDiscount; // a new line starts with the customer's discount
    QString grade;          // the customer's price grade
    PriceLevels::Thresholds thresholds{};
    std::optional<ProductRow> known; // the row of code, when the caller has just read it
};

struct SalePick {
    bool ok = false; // false: unknown product or a database error (error set)
    ProductRow product;
    QString lot;               // the product's default lot, or the edited line's
    bool stockTracked = false; // CUT_STOCK "1"
    QString priceType;         // TYPE_PRICE, trimmed
    Money quantity, oldQuantity, unitPrice, discount;
    Money cost;      // the buying price shown (a negative one as 0)
    Money remaining; // the balance of the product and lot with the opening quantity
    QString error;
};

// A lot typed in the line panel: its unit, its cost, its balance and its price.
struct SaleLotPick {
    bool ok = false; // false: unknown product or a database error (error set)
    QString unit, warnTerm;
    Money cost;      // the average net buying price of the lot's receipts (the lot's first)
    Money remaining; // as SalePick: received less sold plus the opening quantity
    Money unitPrice; // by the price levels; 0 when the quantity gives none
    QString error;
};

// The product pick of the document forms, without widgets: a typed or scanned code to the stored
// product, its row, and for the sale form the price level, the stock figures and the lot.
class ProductPick
{
public:
    // The stored code a typed one names: the same code, else the first one equal but for letter
    // case; nullopt when none (error set on a database error).
    static std::optional<QString> resolveCode(const QSqlDatabase &db, const QString &typed, QString *error = nullptr);
    // The product by its code only (two products may share a name or group); nullopt when it is
    // not stored (error set on a database error).
    static std::optional<ProductRow> product(const QSqlDatabase &db, const QString &code, QString *error = nullptr);
    // resolveCode() and product() together: a typed code that is stored as typed is read once.
    // The row comes with its sale facts, so that forSale() of it runs no statement of its own.
    static std::optional<ProductRow> resolveProduct(const QSqlDatabase &db, const QString &typed,
                                                    QString *error = nullptr);

    // The sale form's pick: quotations offer the level-1 price, sale documents (kinds 1, 2) the
    // level of the quantity or the customer's grade; an edited line keeps its own values.
    static SalePick forSale(const QSqlDatabase &db, const SalePickInput &in);
    // A lot typed for the picked product, with the quantity the panel offers.
    static SaleLotPick lotForSale(const QSqlDatabase &db, const QString &proNo, const QString &lot, Money quantity,
                                  const PriceLevels::Thresholds &thresholds, const QString &grade);
    // unit x (1 - discount / 100) of the goods-received lines of the lot, to four decimals: the
    // first line for a lot, the average of every line without lot; 0 when there is none.
    static std::optional<Money> LotNetPurchasePrice(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                                    QString *error = nullptr);
};
