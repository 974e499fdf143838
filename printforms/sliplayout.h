#pragma once

#include "core/money.h"
#include "printforms/printformbase.h"
#include "printforms/salesprintdata.h"

#include <QList>
#include <QRectF>
#include <QString>

// The counter slips (2.5-inch and 3-inch detail, label and summary slips, the older VAT slip)
// are one family: each member is a description of its roll, bands and rules, and one set-up
// (SlipForm) runs it. They print one stored bill and write nothing.
//
// Every figure a slip prints is the bill's own: the header's TOTAL, DISCOUNT, TAX and SUM_TOTAL
// as the counter or the trade-document form stored them in one transaction with the lines. The
// change the counter gave was worked out from that SUM_TOTAL, so the printed grand total and the
// change always agree; no slip rounds the bill a second time by another rule.

// What a layout item shows; the set-up fills items by their role.
enum class SlipRole {
    Fixed,           // design text, or its English wording under UiLanguage "1"
    Rule,            // horizontal line
    Logo,            // "logo.bmp", only under LINE4 "1"
    Number,          // INV_NO as stored
    Date,            // INV_DATE as stored
    Time,            // the time of printing
    Title,           // the older VAT slip's title by kind and purpose
    ShopName,        // OF_NAME
    ShopAddress,     // by SlipLayout::shopAddress
    ShopTel,         // " โทร. " OF_TEL
    ShopTaxId,       // "เลขประจำตัวผู้เสียภาษี " OF_TAXID
    CustomerName,    // the header's CUST_NAME, grows downwards
    CustomerAddress, // the customer's address line (empty without a customer row)
    CustomerBlock,   // the older VAT slip's customer block: shrinks the header when empty
    LineName,
    LineQty, // PRO_QTY, its plain number
    LineUnit,
    LineUnitPrice,
    LineAmount, // the stored PRICE
    Footer,     // by SlipLayout::footer
    Words,      // the grand total in Thai words
};

// The money rows of the summary band, top to bottom. VAT stands only on the VAT kinds.
enum class SlipFigure { Total, Discount, Vat, Grand, Cash, Change };

struct SlipItem {
    SlipRole role = SlipRole::Fixed;
    QString name;
    QRectF rect; // mm from the band's top-left corner
    QString text, english;
    double pt = 12;
    bool bold = false;
    bool eucrosia = false; // EucrosiaUPC, else CordiaUPC
    Qt::Alignment align = Qt::AlignLeft;
    // wrap: broken into lines within the item's width; grow: and the band grows with them;
    // cut: one line, cut at the item's width.
    bool wrap = false, grow = false, cut = false, underline = false;
    QString family; // another family than the two Thai faces (the label's time)
};

struct SlipRow {
    SlipFigure figure;
    QString captionName, valueName;
    QString thai, english;
};

struct SlipLayout {
    QString className;
    bool roll80 = true; // 3-inch roll, else 2.5-inch
    // Top and left margins from PRN_TOP/PRN_LEFT, or the paper's corner (0/0).
    bool marginsFromSettings = true;
    double bottomMarginMm = 5.08;
    bool olderGeneration = false; // Thai captions only, the older VAT slip's rules

    enum class ShopAddress {
        Trimmed,        // trimmed OF_ADD1, OF_ADD2, OF_ADD4, OF_ZIP, the empty ones left out
        TrimmedTelFax,  // the same, then " Tel. " and " Fax. "
        AsStoredWithTel // OF_ADD1, two blanks before OF_ADD2 and OF_ADD4, " โทร. " OF_TEL, as stored
    } shopAddress = ShopAddress::Trimmed;
    enum class Footer {
        NotTaxInvoice, // "< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >", "Not Tax Invoice" in English
        DeliveryNote,  // "< ใบส่งสินค้า >" in every language
        ByPurpose,     // Thai by purpose; "ใบเสร็จรับเงิน" for others
        ByPurposeSummary // Thai by purpose; for others the design or "< Not TaxInvoice >"
    } footer = Footer::NotTaxInvoice;
    bool numberOption = false; // the layout option "nonumber" hides the document number

    double headerMm = 40;
    QList<SlipItem> header;
    double lineMm = 0; // 0: the lines are read for the figures but not printed
    QList<SlipItem> line;
    // Summary: the rows from rowTopMm, one every rowPitchMm; then the tail, placed from the
    // end of the rows (its tops are relative to that point), tailMm high.
    double rowTopMm = 2.4, rowPitchMm = 5.1;
    double captionLeft = 10.3, captionWidth = 16.7, valueLeft = 27.5, valueWidth = 20.1;
    double rowPt = 12;
    bool rowCaptionEucrosia = false, rowValueBold = false;
    QList<SlipRow> rows;
    QList<SlipItem> summaryHead; // above the rows, at their own tops
    double tailMm = 12;
    QList<SlipItem> tail;
    // The older VAT slip: the header's height once a customer block without text is taken out.
    double headerShrunkMm = 0;
    // The printed column (mm from the band's left edge) that every item keeps within.
    double columnLeftMm = 0, columnRightMm = 48.1;
};

// The descriptions of the family, by class name; nullptr for a name outside it.
const SlipLayout *FindSlipLayout(const QString &className);
QStringList SlipLayoutNames();

// The VAT caption of a slip: "ภาษี 7 %" (English "Vat 7 %") with the bill's own rate.
QString SlipVatCaption(const QVariant &taxRate, bool english);

class SlipForm : public PrintFormBase
{
    Q_OBJECT
public:
    explicit SlipForm(const SlipLayout &layout, QObject *parent = nullptr);

    const SlipLayout &layout() const { return m_layout; }
    const SalesPrintData &data() const { return m_data; }
    // The figures of the last set-up, as printed.
    Money figure(SlipFigure f) const;
    bool vatRow() const { return m_vatRow; }

public slots:
    // Closing a slip also clears the cash and change of the sale it printed.
    void FormClose();

protected:
    void QuickRep1BeforePrint(ReportForm &report, bool &printReport) override;

private:
    void build();
    void restoreDesign();
    ReportItem *item(const QString &name) const;
    bool fillHeader(ReportForm &report); // false: the set-up stops (report cancelled)
    void layOutSummary(ReportForm &report);
    QString footerText() const;
    QString olderTitle() const;

    const SlipLayout &m_layout;
    SalesPrintData m_data;
    int m_kind = 0;
    PrintPurpose m_purpose = PrintPurpose::DocumentSet;
    bool m_english = false;
    bool m_vatKind = false;
    bool m_vatRow = false;
    Money m_total, m_discount, m_vat, m_grand, m_cash, m_change;
};
