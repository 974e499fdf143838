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

// The side of the shop a kind belongs to: a sale (customer; invoice and quotation tables) or a
// purchase (supplier; order0 and tmpord tables).
enum class DocSide { Sale, Purchase };

// Where a side's stock moves are counted: the lines of its stock documents with their stk_post,
// and which way a line's quantity moves the stock.
struct DocSideInfo {
    DocSide side;
    QString stockHeaderTable; // invoice / order0
    QString stockLineTable;   // invoice1 / order1
    int stockPost;            // stk_post of a line that moved stock: 1 sold, 2 received
    int stockSign;            // -1 a sale takes its quantity from stock, +1 a receipt adds it
};

const DocSideInfo &docSideInfo(DocSide side);

struct DocKindInfo {
    DocKind kind;
    DocFamily family;
    DocSide side;
    bool vat;            // carries VAT per line
    QString headerTable; // where documents of the kind are stored
    QString lineTable;
    QString prefixColumn; // kelvosys column of the number's head
    QString digit;        // the number's fifth character
    QString queColumn;    // the series' last number in `que`
    // The quotation kind that goes with a stock sale (1 -> 7, 2 -> 8): what the sale form lists
    // to take over; a quotation kind names itself. None for the other kinds.
    std::optional<DocKind> quotationKind;
    // And back: the stock sale a quotation kind goes with (7 -> 1, 8 -> 2); a stock sale names
    // itself. None for the other kinds.
    std::optional<DocKind> saleKind;
    bool known = true; // false only for the row of a number that is no kind
    // How the document form of the kind totals its lines when the header is saved, and whether
    // the typed bill discount enters the totals (a credit note has none).
    TotalsPolicy formTotals = TotalsPolicy::SaleForm;
    bool billDiscount = true;

    int number() const { return int(kind); }
    bool isSale() const { return family == DocFamily::Sale; } // 0, 1, 2: invoice
    bool isSaleOrQuotation() const { return side == DocSide::Sale; }
    bool isPurchase() const { return side == DocSide::Purchase; }
    bool isGoodsReceipt() const { return family == DocFamily::Purchase; } // 3, 4: adds stock
    bool isQuotation() const { return family == DocFamily::Quotation; }
    // A sale that moves stock: delivery order or tax invoice (not a credit note).
    bool isStockSale() const
    {
        return known && (kind == DocKind::SaleDeliveryOrder || kind == DocKind::SaleTaxInvoice);
    }
    // Delivery order, tax invoice or goods receipt: a saved line moves stock.
    bool movesStock() const { return isStockSale() || isGoodsReceipt(); }
    const DocSideInfo &sideInfo() const { return docSideInfo(side); }
    // The VAT kind of the same family (1 -> 2, 3 -> 4, 5 -> 6, 7 -> 8); itself when it has VAT.
    DocKind withVat() const;
};

const DocKindInfo &docKindInfo(DocKind kind);
// nullopt for a number that is no kind.
std::optional<DocKind> docKindOf(int number);
// The row of a stored kind number; a number that is no kind gets a row with `known` false, no
// VAT, no series and the invoice tables.
const DocKindInfo &docKindInfo(int number);
// The kind row whose tables hold one side of trade, for reports that read a side whatever the
// kind: sales (invoice, invoice1) or goods received (order0, order1).
const DocKindInfo &tradeSide(bool sales);
