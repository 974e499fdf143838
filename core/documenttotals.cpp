/*
 * Adds up a trade document line by line and returns its sum, VAT, discounts and grand total. The
 * public functions turn a policy into one of the Ops structs below, which hold the arithmetic and
 * its rounding, and run() holds the shared loop and the closing figures. The running VAT passes
 * through Ops at each taxed line, so the rounding of one line is already in the figure the next
 * one adds to. Nothing is kept between calls.
 */
#include "core/documenttotals.h"

#include "core/documentkind.h"

namespace
{

using i128 = __int128;
const Money Hundred = Money::fromInt(100);

struct SaleFormOps {
    static Money amount(Money q, Money u) { return Money::product(q, u, 2); }
    static Money discount(Money a, Money pct) { return Money::percentOf(a, pct, 4); }
    static Money addVatOnTop(Money vat, Money net, Money rate)
    {
        // The net can carry four decimals after a discount, so it is cut to two before the rate
        // applies, while the VAT itself keeps four. A net of 31.6635 at 7% counts as 31.66 and
        // adds 2.2162, where CreditNoteOps adds 2.22.
        return vat + Money::percentOf(net.rounded(2), rate, 4);
    }
    static Money addVatInside(Money vat, Money net, Money rate)
    {
        const Money net2 = net.rounded(2);
        return vat + net2 - Money::withoutVat(net2, rate, 4);
    }
};

struct PurchaseFormOps {
    static Money amount(Money q, Money u) { return q * u; }
    // Multiplies before dividing: 3.125 / 100 taken first would lose its last digit at four
    // decimals.
    static Money discount(Money a, Money pct) { return a * pct / Hundred; }
    static Money addVatOnTop(Money vat, Money net, Money rate) { return vat + (net * rate / Hundred).rounded(2); }
    static Money addVatInside(Money vat, Money net, Money rate)
    {
        // Here the base without VAT is rounded, not the VAT: a net of 31.6635 at 7% has the base
        // 29.59 and adds 2.0735. Once run() takes the VAT off the sum, whole-satang bases remain.
        return vat + net - (net * Hundred / (Hundred + rate)).rounded(2);
    }
};

struct CreditNoteOps {
    static Money amount(Money q, Money u) { return Money::product(q, u, 2); }
    static Money discount(Money a, Money pct) { return Money::percentOf(a, pct, 4); }
    static Money addVatOnTop(Money vat, Money net, Money rate) { return vat + Money::percentOf(net, rate, 2); }
    static Money addVatInside(Money vat, Money net, Money rate) { return vat + net - Money::withoutVat(net, rate, 2); }
};

// The arithmetic equals that of CreditNoteOps; the counter's results differ through the flag
// computeTotals() passes to run().
struct CounterOps {
    static Money amount(Money q, Money u) { return Money::product(q, u, 2); }
    static Money discount(Money a, Money pct) { return Money::percentOf(a, pct, 4); }
    static Money addVatOnTop(Money vat, Money net, Money rate) { return vat + Money::percentOf(net, rate, 2); }
    static Money addVatInside(Money vat, Money net, Money rate) { return vat + net - Money::withoutVat(net, rate, 2); }
};

// The running VAT is part of the exact value before it is stored again: with ties to even,
// vat + round(x) is not always round(vat + x).
struct ExactPrintOps {
    static constexpr Rounding Even = Rounding::HalfEven;
    static Money amount(Money q, Money u) { return Money::product(q, u, 4, Even); }
    static Money discount(Money a, Money pct) { return Money::percentOf(a, pct, 4, Even); }
    static Money addVatOnTop(Money vat, Money net, Money rate)
    {
        // Numerator over den is vat + net * rate / 100 in raw units, since rate.raw() carries one
        // more Scale. The operands are widened before multiplying so that the products do not
        // overflow 64 bits.
        const i128 den = i128(Money::Scale) * 100;
        return Money::fromRatio(i128(vat.raw()) * den + i128(net.raw()) * rate.raw(), den, 4, Even);
    }
    static Money addVatInside(Money vat, Money net, Money rate)
    {
        const i128 den = i128(100) * Money::Scale + rate.raw();
        return Money::fromRatio((i128(vat.raw()) + net.raw()) * den - i128(net.raw()) * 100 * Money::Scale, den, 4,
                                Even);
    }
};

struct FloatingOps {
    static double amount(double q, double u) { return q * u; }
    static double discount(double a, double pct) { return a * pct / 100; }
    static double addVatOnTop(double vat, double net, double rate) { return vat + net * rate / 100; }
    static double addVatInside(double vat, double net, double rate) { return vat + net - net * 100 / (100 + rate); }
};

template <typename Ops, typename Number, typename Line>
DocumentFigures<Number> run(const TotalsRequest &r, const QList<Line> &lines, Number billDiscount, bool counter)
{
    DocumentFigures<Number> t;
    const Number zero{};
    for (const Line &l : lines) {
        ++t.lines;
        t.lineAmount = Ops::amount(l.qty, l.unitPrice);
        // A zero or negative percentage gives no discount.
        t.lineDiscount = l.discountPct > zero ? Ops::discount(t.lineAmount, l.discountPct) : zero;
        t.lineNet = t.lineAmount - t.lineDiscount;
        if (r.kindClass == TotalsClass::Vat && l.taxRate > zero) {
            if (r.pricing == VatPricing::Exclusive)
                t.vat = Ops::addVatOnTop(t.vat, t.lineNet, l.taxRate);
            else if (r.pricing == VatPricing::Inclusive)
                t.vat = Ops::addVatInside(t.vat, t.lineNet, l.taxRate);
        }
        // For None the lines are still counted and their figures filled, but the sum stays zero.
        if (r.kindClass != TotalsClass::None)
            t.sum += t.lineNet;
    }
    const bool vatKind = r.kindClass == TotalsClass::Vat;
    // With inclusive prices the sum still holds the VAT, so it comes off once, after the loop. One
    // line of 107 at 7% gives VAT 7 and sum 100, and the grand total adds up to 107 again.
    if (vatKind && r.pricing == VatPricing::Inclusive)
        t.sum -= t.vat;
    if (counter) {
        // The counter's bill discount stands on every bill (the sale screen refuses one on a VAT
        // bill); an empty bill has no totals at all.
        if (t.lines == 0)
            return DocumentFigures<Number>();
        t.billDiscount = billDiscount;
        t.afterDiscount = t.sum - billDiscount;
        // On a VAT bill the bill discount lowers afterDiscount but not the grand total.
        t.grand = vatKind ? t.sum + t.vat : t.afterDiscount;
    } else if (vatKind) {
        t.grand = t.sum + t.vat;
        if (r.afterDiscountForVat)
            t.afterDiscount = t.sum;
    } else if (r.kindClass == TotalsClass::Plain) {
        t.billDiscount = billDiscount;
        t.afterDiscount = t.sum - billDiscount;
        t.grand = t.afterDiscount;
    }
    return t;
}

} // namespace

VatPricing vatPricingOf(const QString &typeVat)
{
    if (typeVat == QLatin1String("0"))
        return VatPricing::Exclusive;
    if (typeVat == QLatin1String("1"))
        return VatPricing::Inclusive;
    // Any other text, the empty one included, means that even a VAT kind gets no VAT.
    return VatPricing::None;
}

TotalsClass totalsClassOf(int kind)
{
    return docKindInfo(kind).vat ? TotalsClass::Vat : TotalsClass::Plain;
}

DocumentFigures<Money> computeTotals(TotalsPolicy policy, const TotalsRequest &request, const QList<TotalsLine> &lines,
                                     Money billDiscount)
{
    switch (policy) {
    case TotalsPolicy::SaleForm:
        return run<SaleFormOps, Money>(request, lines, billDiscount, false);
    case TotalsPolicy::PurchaseForm:
        return run<PurchaseFormOps, Money>(request, lines, billDiscount, false);
    case TotalsPolicy::Counter:
        return run<CounterOps, Money>(request, lines, billDiscount, true);
    case TotalsPolicy::CreditNote:
        return run<CreditNoteOps, Money>(request, lines, billDiscount, false);
    case TotalsPolicy::ExactPrint:
    case TotalsPolicy::FloatingPrint:
        break;
    }
    // Reached by both print policies, which leave the switch by break.
    return run<ExactPrintOps, Money>(request, lines, billDiscount, false);
}

DocumentFigures<double> computeFloatingTotals(const TotalsRequest &request, const QList<FloatingTotalsLine> &lines,
                                              double billDiscount)
{
    return run<FloatingOps, double>(request, lines, billDiscount, false);
}
