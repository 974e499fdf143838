#pragma once

#include "core/money.h"

#include <QList>
#include <QString>
#include <QVariant>

class ReportDataSet;

// The totals a print form recomputes from the stored lines of a document, for the layouts that
// do not print the document form's own figures. Line discount is a percentage of the line; VAT
// comes from each line's rate, exclusive or inclusive by the settings row's TYPE_VAT; the
// header's bill discount only applies to the kinds without VAT.

struct PrintTotalsLine {
    QVariant qty;         // PRO_QTY
    QVariant unitPrice;   // UNIT_PRICE
    QVariant discountPct; // DISCOUNT, percent of the line amount
    QVariant taxRate;     // TAX_RATE, percent
};

struct PrintTotalsInput {
    int kind = 0;            // the document kind the layout copied
    QVariant headerDiscount; // the header's DISCOUNT (an amount)
    QString typeVat;         // "0" prices exclude VAT, "1" prices include VAT
    QList<PrintTotalsLine> lines;

    // Lines in the order of the data set (the layout's line query, `auto` order).
    static PrintTotalsInput fromDataSet(int kind, const QVariant &headerDiscount, const QString &typeVat,
                                        const ReportDataSet &lines);
};

// Which kinds count (the stock documents 1..4, with the purchase orders and quotations 5..8 as
// well), and whether the after-discount amount of a VAT kind is set. A counted kind with VAT is a
// VAT kind, one without a plain kind; a kind that does not count (the credit note) adds nothing.
struct PrintTotalsVariant {
    bool ordersAndQuotations = false;
    bool afterDiscountForVatKinds = false;

    bool vatKind(int kind) const;
    bool plainKind(int kind) const;

    // Half-letter receipt layouts (and the installation's receipt): after discount of a VAT kind stays 0.
    static PrintTotalsVariant halfLetterReceipt();
    // Receipt/larger-type sales layouts, the deposit receipt, the installation delivery order.
    static PrintTotalsVariant salesDocument();
    // Purchase-order, quotation and goods-received layouts: kinds 1..8 count.
    static PrintTotalsVariant purchaseDocument();
    // Used with the floating computation: the Letter requisition and the two slips.
    static PrintTotalsVariant letterRequisitionAndSlips();
    // Used with the floating computation: the half-letter requisition and the box labels.
    static PrintTotalsVariant halfLetterRequisitionAndLabels();
};

template <typename Number> struct PrintTotalsOf {
    Number lineAmount{}; // of the last line
    Number lineDiscount{};
    Number lineNet{};
    Number runningSum{}; // sum of line nets; net of VAT for a VAT kind with prices including VAT
    Number vat{};
    Number billDiscount{};
    Number afterDiscount{};
    Number grandTotal{};
};

using PrintTotals = PrintTotalsOf<Money>;
using PrintTotalsFloating = PrintTotalsOf<double>;

// Fixed point: every formula is evaluated exactly and its result rounded to four decimals, ties
// to even, when it is stored; nothing is rounded to two decimals.
PrintTotals ComputePrintTotals(const PrintTotalsInput &input, const PrintTotalsVariant &variant);
// The same steps in double precision without any rounding (the slip and requisition layouts).
PrintTotalsFloating ComputePrintTotalsFloating(const PrintTotalsInput &input, const PrintTotalsVariant &variant);
// The older print generation's sums of a document's lines: the floating steps above.
inline PrintTotalsFloating SumDocumentLines(const PrintTotalsInput &input, const PrintTotalsVariant &variant)
{
    return ComputePrintTotalsFloating(input, variant);
}
