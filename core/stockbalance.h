#pragma once

#include "core/money.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

// Stock is never kept as a counter: the balance of a product is derived from the document lines.
// Goods-received lines (order1, stk_post 2) add, sale lines (invoice1, stk_post 1) subtract; credit
// notes are sale lines with a negative quantity, so credited goods come back by themselves.
// Quotation and purchase-order lines do not count. Every reader of a balance (document forms,
// product register, point of sale, reports) asks here, so the rule exists once.
//
// Each sum reads the (pro_no, attrib, stk_post) index of its line table: no scan of all lines.
class StockBalance
{
public:
    // The document forms' balance of one product and lot. The lot is compared exactly: an empty
    // lot counts only lines without a lot (empty or NULL attrib).
    static std::optional<Money> remaining(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                          QString *error = nullptr);
    // The same over every lot of the product.
    static std::optional<Money> remainingAllLots(const QSqlDatabase &db, const QString &proNo,
                                                 QString *error = nullptr);
    // The product's opening quantity pro_total (0 when the product or the value is missing).
    static std::optional<Money> openingQuantity(const QSqlDatabase &db, const QString &proNo, QString *error = nullptr);
    // remaining() plus the opening quantity: what the line panel's product pick and the point of
    // sale show.
    static std::optional<Money> remainingWithOpening(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                                     QString *error = nullptr);
    // The same with the opening quantity the caller read with the product row (pro_total as
    // Money::fromVariant reads it, 0 for NULL).
    static std::optional<Money> remainingWithOpening(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                                     Money opening, QString *error = nullptr);
    // The simple counter screen's figure of one product and lot: every goods-received line less
    // every sale line, whatever their stk_post; no opening quantity.
    static std::optional<Money> everyLine(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                          QString *error = nullptr);
    // The product register's figure: every goods-received line minus every sale line of the
    // product, whatever their stk_post, plus the opening quantity.
    static std::optional<Money> registerBalance(const QSqlDatabase &db, const QString &proNo, QString *error = nullptr);
    // The same for one lot (an empty lot: the lines without lot), plus the opening quantity.
    static std::optional<Money> registerLotBalance(const QSqlDatabase &db, const QString &proNo, const QString &lot,
                                                   QString *error = nullptr);
};
