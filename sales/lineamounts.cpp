/*
 * Works out the money of a trade document at two levels: price, tax and total of one line, and the
 * totals of the whole document. The document totals aren't sums of stored line amounts:
 * computeTotals() takes the lines' own figures and applies the sale form's policy. Both functions
 * depend on their arguments alone.
 */
#include "sales/lineamounts.h"

#include "core/documentkind.h"
#include "core/documenttotals.h"

LineAmounts LineAmounts::compute(int kind, const QString &typeVat, Money qty, Money unitPrice, Money discountPct,
                                 Money taxRate)
{
    const DocKindInfo &k = docKindInfo(kind);
    LineAmounts a;
    a.price = Money::netOfDiscount(qty, unitPrice, discountPct, 4);
    a.total = a.price;
    // A tax invoice or a VAT quotation; a credit note stores its lines without VAT.
    if (!k.vat || !(k.isStockSale() || k.isQuotation()))
        return a;
    // With "0" VAT goes on top: a price of 100 at rate 7 gives tax 7 and total 107. With "1" it is
    // inside: a price of 107 gives tax 7 and the total stays 107.
    if (typeVat == QLatin1String("0")) {
        // price * r / 100; a VAT quotation keeps it to two decimals, halves to even
        a.tax = k.isQuotation() ? Money::percentOf(a.price, taxRate, 2, Rounding::HalfEven)
                                : Money::percentOf(a.price, taxRate, 4);
        a.total = a.price + a.tax;
    } else if (typeVat == QLatin1String("1")) {
        // price - price * 100 / (100 + r)
        if (k.isQuotation())
            a.tax = Money::vatInside(a.price, taxRate, 2, Rounding::HalfEven);
        else
            a.tax = a.price - Money::withoutVat(a.price, taxRate, 4);
    }
    return a;
}

DocumentTotals DocumentTotals::compute(int kind, const QString &typeVat, const QList<TotalsLine> &lines,
                                       Money typedBillDiscount, Money deposit)
{
    const DocumentFigures<Money> f =
        computeTotals(TotalsPolicy::SaleForm, {totalsClassOf(kind), vatPricingOf(typeVat)}, lines, typedBillDiscount);
    DocumentTotals t{.net = f.sum,
                     .vat = f.vat,
                     .billDiscount = f.billDiscount,
                     .grand = f.grand,
                     .amountDue = {},
                     .afterDiscount = f.afterDiscount};
    // A deposit of zero still sets the amount due, which then equals the grand total.
    if (!deposit.isNegative()) {
        t.amountDue = t.grand - deposit;
        t.amountDueSet = true;
    }
    return t;
}
