#pragma once

#include "core/money.h"

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

class Query;

// The five sale prices of a product (level 1 PRO_SPRICE, levels 2..5 PRO_SP2..PRO_SP5), chosen by
// the quantity against the thresholds of table scale or by the customer's grade A..E. Shared by the
// trade-document form and the point of sale.
class PriceLevels
{
public:
    using Thresholds = std::array<Money, 5>;
    using Prices = std::array<Money, 5>;

    // SCALE1..SCALE5 of the first row of table scale; zeros when there is none.
    static std::optional<Thresholds> readThresholds(const QSqlDatabase &db, QString *error = nullptr);
    // The same thresholds as five columns of another select (one sub-select each, NULL when there
    // is no row), so a caller reads them with its own row; thresholdsFrom() takes them from column
    // `first` of that row, zeros for NULL as readThresholds() gives.
    static QString thresholdColumns(const QSqlDatabase &db);
    static Thresholds thresholdsFrom(const Query &q, int first);
    // 1..5: the highest level whose threshold the quantity reaches (equal reaches); 0 below SCALE1.
    static int levelForQuantity(const Thresholds &thresholds, Money quantity);
    // "A" 1 .. "E" 5 (trimmed); 0 for any other grade, the empty one included.
    static int levelForGrade(const QString &grade);
    // Where a product's five prices come from: a stock-kept product (CUT_STOCK "1") sells at the
    // prices typed on its goods receipt: the first goods-received line of the lot, or for no lot
    // the newest line without lot; when it has no such line, and for every other CUT_STOCK, the
    // product row. nullopt on a database error or an unknown product.
    static std::optional<Prices> levelPrices(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                             QString *error = nullptr);

    struct Result {
        bool ok = true;             // false: the quantity is not a number, or a database error
        std::optional<Money> price; // empty only for an unknown product
        QString error;
    };
    // The unit price for a quantity (price type "0") or the grade (price type "1") by the
    // product's TYPE_PRICE. When no level applies (a quantity below SCALE1, a grade other than
    // A..E, any other price type) the price is level 1 (PRO_SPRICE) of the same price source, so
    // no caller ever offers 0.00 for a priced product.
    static Result PriceForQuantity(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                   const QString &quantityText, const Thresholds &thresholds, const QString &grade);

    // The product row's side of a price, as the caller already read it: CUT_STOCK as stored,
    // TYPE_PRICE and PRO_SPRICE .. PRO_SP5.
    struct ProductSide {
        QString cutStock, typePrice;
        Prices own{};
    };
    // PriceForQuantity() for a product row the caller holds: only the receipt's prices are read.
    static Result PriceForQuantity(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                   const QString &quantityText, const Thresholds &thresholds, const QString &grade,
                                   const ProductSide &product);
    // The goods-received line whose prices levelPrices() takes for a stock-kept product, as a
    // scalar subquery giving its auto (NULL when there is none), for a product and lot that are
    // expressions of the outer select's row (an empty or NULL lot: the newest line without lot).
    static QString receiptLineSql(const QSqlDatabase &db, const QString &proNoExpr, const QString &lotExpr);
    // PriceForQuantity() with the receipt's prices already read (nullopt: the lot has no receipt
    // line): no statement at all.
    static Result PriceFromSource(const QString &quantityText, const Thresholds &thresholds, const QString &grade,
                                  const ProductSide &product, const std::optional<Prices> &receiptPrices);
};
