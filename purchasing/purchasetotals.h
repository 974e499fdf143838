#pragma once

#include "core/money.h"
#include "core/totalsline.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The header's total, discount, tax and sum_total.
struct PurchaseTotals {
    Money sum;
    Money discount;
    Money vat;
    Money grandTotal;

    // VAT per line rounded to the satang; kinds 4 and 6 carry VAT (typeVat "1": prices include
    // it), kinds 3 and 5 take the bill discount off instead.
    static PurchaseTotals compute(int kind, const QString &typeVat, Money billDiscount, const QList<TotalsLine> &lines);
    // The same over the stored lines of a document, in auto order; false on a database error.
    static bool fromDatabase(const QSqlDatabase &db, int kind, const QString &invNo, const QString &typeVat,
                             Money billDiscount, PurchaseTotals *out, QString *error = nullptr);
    // Writes total, discount, tax, sum_total into the header row.
    bool writeHeader(const QSqlDatabase &db, int kind, const QString &invNo, QString *error = nullptr) const;
};
