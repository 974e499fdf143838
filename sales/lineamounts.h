#pragma once

#include "core/money.h"
#include "core/totalsline.h"

#include <QList>
#include <QString>

// The stored amounts of one document line (price, tax, total) for the document kind and the
// VAT-inclusive setting, as the line save and the mixed-item repricing write them.
struct LineAmounts {
    Money price; // q x u less the line discount, four decimals
    Money tax;
    Money total;
    static LineAmounts compute(int kind, const QString &typeVat, Money qty, Money unitPrice, Money discountPct,
                               Money taxRate);
};

// The money values of a document form, from its lines (the sale form's rounding).
struct DocumentTotals {
    Money net; // before VAT
    Money vat;
    Money billDiscount;
    Money grand;
    Money amountDue;
    Money afterDiscount;
    bool amountDueSet = false; // false for a negative deposit: the caller keeps the amount due it had

    static DocumentTotals compute(int kind, const QString &typeVat, const QList<TotalsLine> &lines,
                                  Money typedBillDiscount, Money deposit);
};
