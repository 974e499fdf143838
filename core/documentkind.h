#pragma once

#include "core/documenttotals.h"

#include <QString>
#include <optional>

// The kinds of trade document. The number is what the program stores and hands over (the shared
// `DocumentKind`, the fifth character of a document number); code compares kinds through
// docKindInfo() rather than through the numbers. (The enum is not called DocumentKind because the
// shared variable of that name holds the number.)
enum class DocKind {
    CreditNote = 0,
    SaleDeliveryOrder = 1, // sale without VAT (flat-rate tax)
    SaleTaxInvoice = 2,    // sale with VAT
    PurchaseFlatRate = 3,  // goods receipt with flat-rate tax
    PurchaseVat = 4,       // goods receipt with VAT
    PurchaseOrder = 5,     // purchase order without VAT
    PurchaseOrderVat = 6,
    Quotation = 7, // quotation without VAT
    QuotationVat = 8,
};

enum class DocFamily { Sale, Purchase, PurchaseOrder, Quotation };

struct DocKindInfo {
    DocKind kind;
    DocFamily family;
    bool vat;            // carries VAT per line
    QString headerTable; // where documents of the kind are stored
    QString lineTable;
    QString prefixColumn; // kelvosys column of the number's head
    QString digit;        // the number's fifth character
    QString queColumn;    // the series' last number in `que`
    bool known = true;    // false only for the row of a number that is no kind
    // How the document form of the kind totals its lines when the header is saved, and whether
    // the typed bill discount enters the totals (a credit note has none).
    TotalsPolicy formTotals = TotalsPolicy::SaleForm;
    bool billDiscount = true;

    int number() const { return int(kind); }
    bool isSale() const { return family == DocFamily::Sale; } // 0, 1, 2: invoice
    bool isSaleOrQuotation() const { return isSale() || family == DocFamily::Quotation; }
    bool isPurchase() const { return family == DocFamily::Purchase || family == DocFamily::PurchaseOrder; }
    bool isGoodsReceipt() const { return family == DocFamily::Purchase; } // 3, 4: adds stock
    bool isQuotation() const { return family == DocFamily::Quotation; }
    // A sale that moves stock: delivery order or tax invoice (not a credit note).
    bool isStockSale() const
    {
        return known && (kind == DocKind::SaleDeliveryOrder || kind == DocKind::SaleTaxInvoice);
    }
    // The VAT kind of the same family (1 -> 2, 3 -> 4, 5 -> 6, 7 -> 8); itself when it has VAT.
    DocKind withVat() const;
};

const DocKindInfo &docKindInfo(DocKind kind);
// nullopt for a number that is no kind.
std::optional<DocKind> docKindOf(int number);
// The row of a stored kind number; a number that is no kind gets a row with `known` false, no
// VAT, no series and the invoice tables.
const DocKindInfo &docKindInfo(int number);
