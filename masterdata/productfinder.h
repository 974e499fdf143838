#pragma once

#include "core/money.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// Finding a product by brand, model and what it fits. An empty box sets no condition; a typed
// brand or model is a LIKE pattern (the whole value unless % or _ are typed), the fit is "contains";
// upper and lower case match alike on every database.
class ProductFinder
{
public:
    struct Criteria {
        QString brand, model, use;
        bool empty() const { return brand.isEmpty() && model.isEmpty() && use.isEmpty(); }
    };
    struct Found {
        QString no, name;
    };
    enum class List { Brand, Model, Use };

    // No rows when every box is empty. In code order.
    static std::optional<QList<Found>> search(const QSqlDatabase &db, const Criteria &c, QString *error = nullptr);
    // Brand: every brand; model: the models of the brand condition; use: the fits of all three.
    static std::optional<QStringList> values(const QSqlDatabase &db, List list, const Criteria &c,
                                             QString *error = nullptr);
    // The quick look-up message of a code; an unknown code shows the captions with empty values.
    static std::optional<QString> quickLookup(const QSqlDatabase &db, const QString &code, QString *error = nullptr);
};
