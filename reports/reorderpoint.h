#pragma once

#include "core/money.h"
#include "reports/resulttable.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Products whose quantity on hand (opening quantity + received - sold) is below their reorder point.
struct MovementTotals {
    QHash<QString, Money> purchased; // by upper-case product code: order1 lines with stk_post 2
    QHash<QString, Money> sold;      // invoice1 lines with stk_post 1
};

namespace ReorderPoint
{
QStringList fields(); // PRO_NO, PRO_NAME, PRO_TOTAL, PRO_RORDER, m_pro_total
bool LoadMovementTotals(const QSqlDatabase &db, MovementTotals &totals, QString *error = nullptr);
// Every product in the order asked with its quantity on hand; `below` keeps only the rows printed
// (quantity on hand strictly below the reorder point).
bool products(const QSqlDatabase &db, bool byName, const MovementTotals &totals, ResultTable &all, ResultTable &below,
              QString *error = nullptr);
} // namespace ReorderPoint
