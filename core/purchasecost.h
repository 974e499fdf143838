#pragma once

#include "core/money.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

#include <optional>

// The average buying price of a product: its goods-received lines without lot (`order1`, an
// empty or NULL attrib), weighted by their quantities and summed exactly (WeightedAverage). A
// lot takes the price of its own first line instead, which is not this.
class PurchaseCost
{
public:
    // Whether a line's discount percent comes off its price (the profit report) or not (the
    // product register and the cost report).
    enum class Discount { Ignored, Deducted };

    // One product's average, rounded once to four decimals; nullopt when it has no such line
    // (or its quantities sum to zero), or when the statement fails (then with the error).
    static std::optional<Money> average(const QSqlDatabase &db, const QString &proNo, Discount discount,
                                        QString *error = nullptr);
    // Every product's average, read in one pass; `productCondition` (" and pro_no in (...)")
    // narrows the products with its `binds`. A product whose quantities sum to zero gets 0.
    static bool averages(const QSqlDatabase &db, Discount discount, QHash<QString, Money> &out,
                         QString *error = nullptr, const QString &productCondition = {}, const QVariantMap &binds = {});

private:
    static QString statement(Discount discount, const QString &condition);
};
