#include "sales/lineamounts.h"

using i128 = __int128;

Money MoneyMath::mulDiv(Money a, Money b, Money divisor, Rounding mode)
{
    // raw of (a/S * b/S) / (c/S) is a*b/c
    return Money::fromRatio(i128(a.raw()) * b.raw(), divisor.raw(), 4, mode);
}

Money MoneyMath::product2(Money a, Money b)
{
    // a*b is in units of 1/S^2, so a*b / S in raw units.
    return Money::fromRatio(i128(a.raw()) * b.raw(), Money::Scale, 2);
}

Money MoneyMath::round2(Money m, Rounding mode)
{
    return m.rounded(2, mode);
}

LineAmounts LineAmounts::compute(int kind, const QString &typeVat, Money qty, Money unitPrice, Money discountPct,
                                 Money taxRate)
{
    using namespace MoneyMath;
    const Money hundred = Money::fromInt(100);
    const i128 S = Money::Scale;
    LineAmounts a;
    // q*u - q*u*d/100 == q*u*(100-d)/100, rounded once to four decimals.
    a.price = Money::fromRatio(i128(qty.raw()) * unitPrice.raw() * (hundred - discountPct).raw(), S * S * 100);
    a.total = a.price;
    if (kind != 2 && kind != 8)
        return a;
    if (typeVat == QLatin1String("0")) {
        // price * r / 100; a VAT quotation keeps it to two decimals, halves to even
        a.tax = kind == 8 ? Money::fromRatio(i128(a.price.raw()) * taxRate.raw(), S * 100, 2, Rounding::HalfEven)
                          : mulDiv(a.price, taxRate, hundred);
        a.total = a.price + a.tax;
    } else if (typeVat == QLatin1String("1")) {
        // price - price * 100 / (100 + r)
        if (kind == 8)
            a.tax = Money::fromRatio(i128(a.price.raw()) * taxRate.raw(), (hundred + taxRate).raw(), 2, Rounding::HalfEven);
        else
            a.tax = a.price - mulDiv(a.price, hundred, hundred + taxRate);
    }
    return a;
}

DocumentTotals DocumentTotals::compute(int kind, const QString &typeVat, const QList<TotalsLine> &lines,
                                       Money typedBillDiscount, Money deposit)
{
    using namespace MoneyMath;
    const Money hundred = Money::fromInt(100);
    const bool even = isEven(kind);
    DocumentTotals t;
    for (const TotalsLine &l : lines) {
        const Money gross = product2(l.qty, l.unitPrice);
        const Money lineDiscount = l.discountPct > Money() ? mulDiv(gross, l.discountPct, hundred) : Money();
        const Money net = gross - lineDiscount;
        if (even && l.taxRate > Money()) {
            const Money net2 = round2(net, Rounding::HalfAwayFromZero);
            if (typeVat == QLatin1String("0"))
                t.vat += mulDiv(net2, l.taxRate, hundred);
            else if (typeVat == QLatin1String("1"))
                t.vat += net2 - mulDiv(net2, hundred, hundred + l.taxRate);
        }
        t.net += net;
    }
    if (even && typeVat == QLatin1String("1"))
        t.net -= t.vat;
    if (even) {
        t.grand = t.net + t.vat;
        t.billDiscount = Money();
        t.afterDiscount = t.net;
    } else {
        t.billDiscount = typedBillDiscount;
        t.grand = t.net - t.billDiscount;
        t.afterDiscount = t.net - t.billDiscount;
    }
    if (!deposit.isNegative()) {
        t.amountDue = t.grand - deposit;
        t.amountDueSet = true;
    }
    return t;
}
