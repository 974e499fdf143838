#pragma once

#include "core/money.h"
#include "core/totalsline.h"

#include <QList>
#include <QString>

// The totals of a trade document from its lines: one loop for every window and print form, with
// the rounding each of them has always used named as a policy. They differ only in where the
// results are rounded; each must keep its figures to the satang.
enum class TotalsPolicy {
    SaleForm,     // line amount rounded once to 2 decimals, VAT per line on the net rounded to 2
    PurchaseForm, // four-decimal steps, VAT per line rounded to 2
    Counter,      // line amount rounded once to 2 decimals, VAT per line rounded once to 2
    ExactPrint,   // every step exact, stored to 4 decimals with ties to even; the VAT sum likewise
    CreditNote,   // line amount rounded once to 2 decimals, discount to 4, VAT per line on the net rounded to 2
    FloatingPrint // double precision, nothing rounded (computeFloatingTotals)
};

// How a kind is totalled: VAT per line and no bill discount, or the bill discount and no VAT.
// A print layout that does not know a kind adds nothing for it (None).
enum class TotalsClass { Vat, Plain, None };
// Prices exclude VAT (TYPE_VAT "0"), include it ("1"), or neither: then no VAT is counted.
enum class VatPricing { Exclusive, Inclusive, None };

VatPricing vatPricingOf(const QString &typeVat);
// Vat for a kind that carries VAT in the kind table, Plain for the others.
TotalsClass totalsClassOf(int kind);

struct TotalsRequest {
    TotalsClass kindClass = TotalsClass::Plain;
    VatPricing pricing = VatPricing::Exclusive;
    // The after-discount amount of a VAT kind: its net (else left 0, as some receipts print it).
    bool afterDiscountForVat = true;
};

template <typename Number> struct DocumentFigures {
    int lines = 0;
    Number lineAmount{}; // of the last line
    Number lineDiscount{};
    Number lineNet{};
    Number sum{}; // sum of line nets; net of VAT when prices include it
    Number vat{};
    Number billDiscount{};
    Number afterDiscount{};
    Number grand{};
};

struct FloatingTotalsLine {
    double qty = 0, unitPrice = 0, discountPct = 0, taxRate = 0;
};

// SaleForm, PurchaseForm, Counter or ExactPrint (FloatingPrint is computed as ExactPrint here;
// use computeFloatingTotals for it).
DocumentFigures<Money> computeTotals(TotalsPolicy policy, const TotalsRequest &request, const QList<TotalsLine> &lines,
                                     Money billDiscount);
DocumentFigures<double> computeFloatingTotals(const TotalsRequest &request, const QList<FloatingTotalsLine> &lines,
                                              double billDiscount);
