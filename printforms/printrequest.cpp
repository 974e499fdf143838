/*
 * Carries the figures of a print job between a value object and the global print variables, in
 * both directions. The two setters keep an amount and its printed text in step, and both texts use
 * the same mask.
 */
#include "printforms/printrequest.h"

#include "core/sharedvars.h"
#include "platform/report/displaymask.h"

namespace
{
QString shown(Money m)
{
    return displaymask::formatNumber(m.toString(4), QStringLiteral("##,###,##0.00"));
}
} // namespace

void PrintRequest::setAmountDue(Money due)
{
    amountDue = due;
    amountDueText = shown(due);
}

void PrintRequest::setVat(Money vat)
{
    totalVat = vat;
    vatText = shown(vat);
}

void PrintRequest::applyToPrintVariables() const
{
    // The page count is not written here, so PrintPageCount keeps its present value although
    // fromPrintVariables reads it.
    CurrentDocumentNo = documentNo;
    PrintDocumentKind = documentKind;
    PrintPurposeNumber = int(purpose);
    if (!itemCodeFlag.isEmpty()) // the buttons that do not choose leave the flag as it was
        PrintItemCodeFlag = itemCodeFlag;
    setDocumentTotals(totalBeforeVat, totalVat, totalBillDiscount, totalAfterDiscount, grandTotal);
    PrintVatText = vatText;
    PrintAmountDueText = amountDueText;
    PrintAmountDue = amountDue;
}

PrintRequest PrintRequest::fromPrintVariables()
{
    PrintRequest r;
    r.documentNo = CurrentDocumentNo;
    r.documentKind = PrintDocumentKind;
    r.purpose = PrintPurpose(PrintPurposeNumber);
    r.itemCodeFlag = PrintItemCodeFlag;
    r.pageCount = PrintPageCount;
    r.totalBeforeVat = TotalBeforeVat;
    r.totalVat = TotalVat;
    r.totalBillDiscount = TotalBillDiscount;
    r.totalAfterDiscount = TotalAfterDiscount;
    r.grandTotal = GrandTotal;
    // The texts are taken over as they stand and not formatted again from the amounts, so the
    // printout repeats what was handed over.
    r.vatText = PrintVatText;
    r.amountDueText = PrintAmountDueText;
    r.amountDue = PrintAmountDue;
    return r;
}
