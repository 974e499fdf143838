#pragma once

#include "core/money.h"

#include <QString>

// What a print job of a document is for: the same document prints as its document set, as
// itself, as a receipt, a return note or a billing notice. The numbers are the ones the print
// variables and the older callers hand over.
enum class PrintPurpose {
    DocumentSet = 0,   // copies of a tax invoice with its set captions
    Document = 1,      // the document itself: delivery order, tax invoice, order, quotation, credit note
    Receipt = 2,       // receipt (of a delivery order) or receipt / tax invoice
    ReturnNote = 3,    // return of the goods of a delivery order
    BillingNotice = 4, // billing notice of one sale
};

// Everything a document form hands to a print form: the document, kind and purpose, and the
// figures exactly as the document form shows them. A caller hands it to the form
// (PrintFormBase::setRequest); the print variables are the older hand-over, which this value
// object fills in one step and a form given no request reads back at set-up, so no print form
// ever looks into another window.
struct PrintRequest {
    QString documentNo;                               // CurrentDocumentNo, 11 characters
    int documentKind = 0;                             // PrintDocumentKind
    PrintPurpose purpose = PrintPurpose::DocumentSet; // PrintPurposeNumber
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
