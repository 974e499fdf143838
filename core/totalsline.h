#pragma once

#include "core/money.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

class Query;

// What the totals of a trade document (sale, quotation, purchase) are computed from, per line.
struct TotalsLine {
    Money qty, unitPrice, discountPct, taxRate;

    // The lines of document invNo in lineTable (invoice1, order1, ...), in the order entered.
    // lineTable is one of the program's own table names.
    // The rows of an executed query whose first four columns are pro_qty, unit_price, discount,
    // tax_rate.
    static QList<TotalsLine> fromQuery(Query &q);
    static std::optional<QList<TotalsLine>> read(const QSqlDatabase &db, const QString &lineTable, const QString &invNo,
                                                 QString *error = nullptr);
};
