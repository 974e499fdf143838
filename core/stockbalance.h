#pragma once

#include "core/money.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

class Query;

// Stock is never kept as a counter: the balance of a product is derived from the document lines.
// Goods-received lines (order1, stk_post 2) add, sale lines (invoice1, stk_post 1) subtract; credit
// notes are sale lines with a negative quantity, so credited goods come back by themselves.
// Quotation and purchase-order lines do not count. Every reader of a balance (document forms,
// product register, point of sale, reports) asks here, so the rule exists once.
//
// Each sum reads the (pro_no, attrib, stk_post) index of its line table: no scan of all lines.
// What one product (or one lot of it) received and sold.
struct StockMovement {
    Money received; // goods-received lines (order1)
    Money sold;     // sale lines (invoice1)
    Money remaining() const { return received - sold; }
};

// The products whose balances a report reads at once.
struct StockSet {
    bool perLot = false;                        // one figure per product and lot (key lotKey()), else per product code
    bool everyLine = false;                     // every line whatever its stk_post, else stock-moving lines only
    QString product;                            // one product; else
    QString codes;                              // a select of pro_no naming the products, empty for every product
    QList<std::pair<QString, QVariant>> values; // the named parameters of `codes`
};

class StockBalance
{
public:
    // Received less sold of one product: its goods-received lines less its sale lines (only the
    // stock-moving ones unless everyLine). No lot counts every lot; an empty lot counts only lines
    // without a lot (empty or NULL attrib). The two sums are taken apart, then subtracted.
    static std::optional<Money> receivedLessSold(const QSqlDatabase &db, const QString &proNo,
                                                 const std::optional<QString> &lot, bool everyLine = false,
                                                 QString *error = nullptr);
    // receivedLessSold()'s statement, for a caller that reads more in the same round trip: its one
    // row's first two columns are the received and the sold sums; bindReceivedLessSold() binds its
    // parameters, receivedLessSoldOf() is the balance of the row the query stands on.
    static QString receivedLessSoldSql(const std::optional<QString> &lot, bool everyLine);
    static void bindReceivedLessSold(Query &q, const QString &proNo, const std::optional<QString> &lot);
    static Money receivedLessSoldOf(const Query &q);
    // The same two sums (stock-moving lines only) as two columns of another select, for a product
    // and lot that are expressions of that select's row: a lot that is empty or NULL counts the
    // lines without lot, as an empty lot does above.
    static QString receivedLessSoldColumns(const QString &proNoExpr, const QString &lotExpr);
    // The same for a set of products in one statement: per product (or product and lot), what
    // it received and sold. A key without lines is absent (its balance is 0). An empty and a
    // missing lot are the same lot.
    static std::optional<QHash<QString, StockMovement>> byProduct(const QSqlDatabase &db, const StockSet &set,
                                                                  QString *error = nullptr);
    // The key of a product's lot in byProduct's answer.
    static QString lotKey(const QString &proNo, const QString &lot) { return proNo + QChar(0x1f) + lot; }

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
