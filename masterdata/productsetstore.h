#pragma once

#include "core/money.h"
#include "platform/report/reportform.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <optional>

struct ProductSetRow {
    QString no, name;
};

struct ProductSetLineRow {
    qint64 autoId = 0;
    QString pro_no, pro_name, pro_unit, pro_group, cut_stock;
    Money pro_qty, unit_price, sum;
};

// The product columns a set line copies.
struct ProductSetProduct {
    QString pro_no, pro_name, pro_unit, pro_group, cut_stock;
    Money tax_rate, sale_price;
};

// The reads and writes of the product-set register; each is one statement.
class ProductSetStore
{
public:
    static std::optional<QList<ProductSetRow>> sets(const QSqlDatabase &db, QString *error = nullptr);
    // The lines of a set in the order they were entered.
    static std::optional<QList<ProductSetLineRow>> lines(const QSqlDatabase &db, const QString &setNo,
                                                         QString *error = nullptr);
    // Code and name of every product, by code or by name.
    static std::optional<QList<ProductSetRow>> products(const QSqlDatabase &db, bool byName, QString *error = nullptr);
    static std::optional<ProductSetProduct> product(const QSqlDatabase &db, const QString &proNo,
                                                    QString *error = nullptr);
    static bool exists(const QSqlDatabase &db, const QString &setNo);

    static bool addSet(const QSqlDatabase &db, const QString &no, const QString &name, QString *error = nullptr);
    static bool renameSet(const QSqlDatabase &db, const QString &no, const QString &name, QString *error = nullptr);
    static bool deleteSet(const QSqlDatabase &db, const QString &no, QString *error = nullptr);

    // Inserts (autoId 0) or overwrites a line. Quantity and price are the boxes' texts: a text that
    // is not a number writes nothing and returns false with the message in `error`.
    static bool saveLine(const QSqlDatabase &db, qint64 autoId, const QString &setNo, const ProductSetProduct &p,
                         const QString &qtyText, const QString &priceText, qint64 *savedId = nullptr,
                         QString *error = nullptr);
    static bool deleteLine(const QSqlDatabase &db, qint64 autoId, QString *error = nullptr);
};

// The printed set: header with the set's code and name, one line per set line, page number below.
std::unique_ptr<ReportForm> makeProductSetReport(const ProductSetRow &set, const QList<ProductSetLineRow> &lines);
