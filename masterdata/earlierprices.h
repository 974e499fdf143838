#pragma once

#include "core/money.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The unit prices a customer (or a supplier) was already given for a product on the lines of
// one document kind: each price once, lowest first. Both document forms' line panels offer
// them as "ราคาเดิม".
class EarlierPrices
{
public:
    // lineTable: the kind's line table (invoice1, quotation1, order1, tmpord1). nullopt on a
    // database error (error set).
    static std::optional<QList<Money>> of(const QSqlDatabase &db, const QString &lineTable, const QString &proNo,
                                          const QString &custNo, QString *error = nullptr);
    // The statement of(), for the benchmark's bare comparison.
    static QString statement(const QString &lineTable);
    // The price as the list shows it and the unit-price box takes it: two decimals, more only
    // when the stored price has them.
    static QString text(Money price);
};
