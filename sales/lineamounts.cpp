#include "sales/lineamounts.h"

namespace {

using i128 = __int128;

qint64 divRound(i128 n, i128 d, MoneyMath::Rounding mode)
{
    if (d == 0)
        return 0;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const bool neg = n < 0;
    const i128 an = neg ? -n : n;
    i128 q = an / d;
    const i128 r = an % d;
    if (2 * r > d || (2 * r == d && (mode == MoneyMath::Rounding::HalfAwayFromZero || (q % 2) == 1)))
        ++q;
    return qint64(neg ? -q : q);
}

} // namespace

Money MoneyMath::mulDiv(Money a, Money b, Money divisor, Rounding mode)
{
    // raw of (a/S * b/S) / (c/S) is a*b/c
    return Money::fromRaw(divRound(i128(a.raw()) * b.raw(), i128(divisor.raw()), mode));
}

Money MoneyMath::product2(Money a, Money b)
{
    // a*b is in units of 1/S^2; two decimals are units of S/100 of those.
    const qint64 cents = divRound(i128(a.raw()) * b.raw(), i128(Money::Scale) * Money::Scale / 100, Rounding::HalfAwayFromZero);
    return Money::fromRaw(cents * (Money::Scale / 100));
}

Money MoneyMath::round2(Money m, Rounding mode)
{
    return Money::fromRaw(divRound(m.raw(), Money::Scale / 100, mode) * (Money::Scale / 100));
}

LineAmounts LineAmounts::compute(int kind, const QString &typeVat, Money qty, Money unitPrice, Money discountPct,
                                 Money taxRate)
{
    using namespace MoneyMath;
    const Money hundred = Money::fromInt(100);
    const i128 S = Money::Scale;
    LineAmounts a;
    // q*u - q*u*d/100 == q*u*(100-d)/100, rounded once to four decimals.
    a.price = Money::fromRaw(divRound(i128(qty.raw()) * unitPrice.raw() * (hundred - discountPct).raw(),
                                      S * S * 100, Rounding::HalfAwayFromZero));
    a.total = a.price;
    if (kind != 2 && kind != 8)
        return a;
    if (typeVat == QLatin1String("0")) {
        // price * r / 100; a VAT quotation keeps it to two decimals, halves to even
        a.tax = kind == 8 ? Money::fromRaw(divRound(i128(a.price.raw()) * taxRate.raw(), S * 100 * 100, Rounding::HalfEven) * 100)
                          : mulDiv(a.price, taxRate, hundred);
        a.total = a.price + a.tax;
    } else if (typeVat == QLatin1String("1")) {
        // price - price * 100 / (100 + r)
        if (kind == 8)
            a.tax = Money::fromRaw(divRound(i128(a.price.raw()) * taxRate.raw(), i128((hundred + taxRate).raw()) * 100, Rounding::HalfEven) * 100);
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
