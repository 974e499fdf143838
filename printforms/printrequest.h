#pragma once

#include "core/money.h"

#include <QString>

// Everything a document form hands to a print form: the document, kind and purpose, and the
// figures exactly as the document form shows them. The print variables are the hand-over;
// this value object fills them in one step and is what a print form reads back at set-up, so
// no print form ever looks into another window.
struct PrintRequest {
    QString documentNo;   // CurrentDocumentNo, 11 characters
    int documentKind = 0; // PrintDocumentKind
    int purpose = 0;      // PrintPurpose: 0 set, 1 delivery order/tax invoice, 2 receipt, 3 return, 4 billing
    QString itemCodeFlag; // PrintItemCodeFlag ("1" item number, "0" product code; empty = not set)
    int pageCount = 0;    // PrintPageCount as read; only a counting pass sets it

    Money totalBeforeVat;     // TotalBeforeVat
    Money totalVat;           // TotalVat
    Money totalBillDiscount;  // TotalBillDiscount
    Money totalAfterDiscount; // TotalAfterDiscount
    Money grandTotal;         // GrandTotal

    QString vatText;       // PrintVatText: the VAT figure as the document form shows it
    QString amountDueText; // PrintAmountDueText: grand total less deposit as shown
    Money amountDue;       // PrintAmountDue: the same amount, base of the amount in words

    // Sets amountDue and its shown text ("##,###,##0.00").
    void setAmountDue(Money due);
    // Sets vatText to the VAT amount as shown ("##,###,##0.00").
    void setVat(Money vat);

    void applyToPrintVariables() const;
    static PrintRequest fromPrintVariables();
};
