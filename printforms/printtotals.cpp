/*
 * Works out the line and document totals of a printout from raw stored values. fromDataSet
 * collects the values, a PrintTotalsVariant decides whether the document kind is totalled with
 * VAT, plainly or not at all, and requestOf turns that decision into a request for the shared
 * calculation. The exact and the floating computation differ in how they convert the numbers and
 * in which calculation they call.
 */
#include "printforms/printtotals.h"

#include "core/documentkind.h"
#include "core/documenttotals.h"
#include "platform/report/dataset.h"

namespace
{

double doubleOf(const QVariant &v)
{
    // The text is tried first so that blanks around a number do no harm: " 7.50 " gives 7.5. If
    // that fails, the variant's own conversion decides, which gives 0 for text that is no number.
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
    // The cells are kept as unconverted variants, so the exact and the floating calculation each
    // start from the stored value and not from one already rounded by the other. No rows give an
    // empty list.
    for (int r = 0; r < lines.rowCount(); ++r)
        in.lines.append({lines.value(r, QStringLiteral("PRO_QTY")), lines.value(r, QStringLiteral("UNIT_PRICE")),
                         lines.value(r, QStringLiteral("DISCOUNT")), lines.value(r, QStringLiteral("TAX_RATE"))});
    return in;
}

namespace
{

bool counted(const DocKindInfo &k, bool ordersAndQuotations)
{
    // An unknown kind is never counted. A kind that moves stock counts under both settings; of the
    // others, the flag lets in all but the credit note, which counts only if it moves stock.
    return k.known && (k.movesStock() || (ordersAndQuotations && k.kind != DocKind::CreditNote));
}

} // namespace

bool PrintTotalsVariant::vatKind(int kind) const
{
    const DocKindInfo &k = docKindInfo(kind);
    return counted(k, ordersAndQuotations) && k.vat;
}

bool PrintTotalsVariant::plainKind(int kind) const
{
    const DocKindInfo &k = docKindInfo(kind);
    // Differs from vatKind only in the VAT test, so the two are never true together; both are
    // false for a kind that is not counted.
    return counted(k, ordersAndQuotations) && !k.vat;
}

PrintTotalsVariant PrintTotalsVariant::halfLetterReceipt()
{
    return {false, false};
}

PrintTotalsVariant PrintTotalsVariant::salesDocument()
{
    return {false, true};
}

PrintTotalsVariant PrintTotalsVariant::purchaseDocument()
{
    return {true, true};
}

PrintTotalsVariant PrintTotalsVariant::letterRequisitionAndSlips()
{
    // Carries the same two flags as salesDocument, so equal input gives equal totals under both.
    return {false, true};
}

PrintTotalsVariant PrintTotalsVariant::halfLetterRequisitionAndLabels()
{
    return {false, false};
}

namespace
{

TotalsRequest requestOf(const PrintTotalsInput &in, const PrintTotalsVariant &v)
{
    // A kind that is neither a VAT kind nor a plain one falls through to None.
    const TotalsClass c = v.vatKind(in.kind)     ? TotalsClass::Vat
                          : v.plainKind(in.kind) ? TotalsClass::Plain
                                                 : TotalsClass::None;
    return {c, vatPricingOf(in.typeVat), v.afterDiscountForVatKinds};
}

template <typename Number> PrintTotalsOf<Number> printTotalsOf(const DocumentFigures<Number> &f)
{
    // One template serves Money and floating figures, so both results are filled field by field in
    // the same way; a new figure has to be added here to reach either of them.
    PrintTotalsOf<Number> t;
    t.lineAmount = f.lineAmount;
    t.lineDiscount = f.lineDiscount;
    t.lineNet = f.lineNet;
    t.runningSum = f.sum;
    t.vat = f.vat;
    t.billDiscount = f.billDiscount;
    t.afterDiscount = f.afterDiscount;
    t.grandTotal = f.grand;
    return t;
}

} // namespace

PrintTotals ComputePrintTotals(const PrintTotalsInput &in, const PrintTotalsVariant &v)
{
    QList<TotalsLine> lines;
    lines.reserve(in.lines.size());
    for (const PrintTotalsLine &l : in.lines)
        lines.append({Money::fromVariant(l.qty), Money::fromVariant(l.unitPrice), Money::fromVariant(l.discountPct),
                      Money::fromVariant(l.taxRate)});
    // The header discount goes through the same Money conversion as the lines, so no floating
    // value enters the exact calculation here.
    return printTotalsOf(
        computeTotals(TotalsPolicy::ExactPrint, requestOf(in, v), lines, Money::fromVariant(in.headerDiscount)));
}

PrintTotalsFloating ComputePrintTotalsFloating(const PrintTotalsInput &in, const PrintTotalsVariant &v)
{
    QList<FloatingTotalsLine> lines;
    lines.reserve(in.lines.size());
    for (const PrintTotalsLine &l : in.lines)
        lines.append({doubleOf(l.qty), doubleOf(l.unitPrice), doubleOf(l.discountPct), doubleOf(l.taxRate)});
    return printTotalsOf(computeFloatingTotals(requestOf(in, v), lines, doubleOf(in.headerDiscount)));
}
