#include "printforms/printtotals.h"

#include "platform/report/dataset.h"

namespace {

using i128 = __int128;
constexpr i128 Scale = Money::Scale;

// num / den rounded to the nearest integer, ties to even (den != 0).
qint64 divHalfEven(i128 num, i128 den)
{
    return Money::fromRatio(num, den, 4, Rounding::HalfEven).raw();
}

i128 rawOf(const QVariant &v)
{
    return Money::fromVariant(v).raw();
}

double doubleOf(const QVariant &v)
{
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : v.toDouble();
}

} // namespace

PrintTotalsInput PrintTotalsInput::fromDataSet(int kind, const QVariant &headerDiscount, const QString &typeVat,
                                               const ReportDataSet &lines)
{
    PrintTotalsInput in;
    in.kind = kind;
    in.headerDiscount = headerDiscount;
    in.typeVat = typeVat;
    for (int r = 0; r < lines.rowCount(); ++r)
        in.lines.append({lines.value(r, QStringLiteral("PRO_QTY")), lines.value(r, QStringLiteral("UNIT_PRICE")),
                         lines.value(r, QStringLiteral("DISCOUNT")), lines.value(r, QStringLiteral("TAX_RATE"))});
    return in;
}

PrintTotalsVariant PrintTotalsVariant::halfLetterReceipt()
{
    return {{2, 4}, {1, 3}, false};
}

PrintTotalsVariant PrintTotalsVariant::salesDocument()
{
    return {{2, 4}, {1, 3}, true};
}

PrintTotalsVariant PrintTotalsVariant::purchaseDocument()
{
    return {{2, 4, 6, 8}, {1, 3, 5, 7}, true};
}

PrintTotalsVariant PrintTotalsVariant::letterRequisitionAndSlips()
{
    return {{2, 4}, {1, 3}, true};
}

PrintTotalsVariant PrintTotalsVariant::halfLetterRequisitionAndLabels()
{
    return {{2, 4}, {1, 3}, false};
}

PrintTotals ComputePrintTotals(const PrintTotalsInput &in, const PrintTotalsVariant &v)
{
    PrintTotals t;
    const bool vatKind = v.vatKinds.contains(in.kind);
    const bool plainKind = v.plainKinds.contains(in.kind);
    const Money headerDiscount = Money::fromVariant(in.headerDiscount);
    qint64 running = 0, vat = 0;
    for (const PrintTotalsLine &l : in.lines) {
        const i128 rate = rawOf(l.taxRate);
        const i128 pct = rawOf(l.discountPct);
        // qty x price: 10^-8 units -> 10^-4
        const qint64 amount = divHalfEven(rawOf(l.qty) * rawOf(l.unitPrice), Scale);
        // amount x pct / 100, pct in 10^-4 units
        const qint64 discount = pct > 0 ? divHalfEven(i128(amount) * pct, Scale * 100) : 0;
        const qint64 net = amount - discount;
        t.lineAmount = Money::fromRaw(amount);
        t.lineDiscount = Money::fromRaw(discount);
        t.lineNet = Money::fromRaw(net);
        if (vatKind) {
            if (rate > 0) {
                if (in.typeVat == QLatin1String("0")) {
                    // vat + net x rate / 100, stored once
                    vat = divHalfEven(i128(vat) * Scale * 100 + i128(net) * rate, Scale * 100);
                } else if (in.typeVat == QLatin1String("1")) {
                    // vat + net - net x 100 / (100 + rate), stored once
                    const i128 den = 100 * Scale + rate;
                    vat = divHalfEven((i128(vat) + net) * den - i128(net) * 100 * Scale, den);
                }
            }
            running += net;
        } else if (plainKind) {
            running += net;
        }
    }
    if (vatKind) {
        if (in.typeVat == QLatin1String("1"))
            running -= vat;
        t.runningSum = Money::fromRaw(running);
        t.vat = Money::fromRaw(vat);
        t.grandTotal = Money::fromRaw(running + vat);
        if (v.afterDiscountForVatKinds)
            t.afterDiscount = t.runningSum;
    } else if (plainKind) {
        t.runningSum = Money::fromRaw(running);
        t.billDiscount = headerDiscount;
        t.afterDiscount = t.runningSum - headerDiscount;
        t.grandTotal = t.afterDiscount;
    }
    return t;
}

PrintTotalsFloating ComputePrintTotalsFloating(const PrintTotalsInput &in, const PrintTotalsVariant &v)
{
    PrintTotalsFloating t;
    const bool vatKind = v.vatKinds.contains(in.kind);
    const bool plainKind = v.plainKinds.contains(in.kind);
    for (const PrintTotalsLine &l : in.lines) {
        const double rate = doubleOf(l.taxRate);
        const double pct = doubleOf(l.discountPct);
        t.lineAmount = doubleOf(l.qty) * doubleOf(l.unitPrice);
        t.lineDiscount = pct > 0 ? t.lineAmount * pct / 100 : 0;
        t.lineNet = t.lineAmount - t.lineDiscount;
        if (vatKind) {
            if (rate > 0) {
                if (in.typeVat == QLatin1String("0"))
                    t.vat = t.vat + t.lineNet * rate / 100;
                else if (in.typeVat == QLatin1String("1"))
                    t.vat = t.vat + t.lineNet - t.lineNet * 100 / (100 + rate);
            }
            t.runningSum += t.lineNet;
        } else if (plainKind) {
            t.runningSum += t.lineNet;
        }
    }
    if (vatKind) {
        if (in.typeVat == QLatin1String("1"))
            t.runningSum -= t.vat;
        t.grandTotal = t.runningSum + t.vat;
        if (v.afterDiscountForVatKinds)
            t.afterDiscount = t.runningSum;
    } else if (plainKind) {
        t.billDiscount = doubleOf(in.headerDiscount);
        t.afterDiscount = t.runningSum - t.billDiscount;
        t.grandTotal = t.afterDiscount;
    }
    return t;
}
