#pragma once

#include "core/documentkind.h"
#include "printforms/printformbase.h"
#include "printforms/printtotals.h"
#include "printforms/salesprintdata.h"

#include <QColor>
#include <QHash>
#include <QRectF>
#include <QStringList>

#include <optional>
#include <utility>

// The sales-document layouts (delivery order, tax invoice, receipt, document set, deposit
// receipt, loan slip) are one family: each member is a description of its page, and one set-up
// pipeline (SalesLayoutForm) runs that description on the print form. Code is only needed where
// a description cannot say it: the last-page figures, the running line number, the deposit block
// and the remark over the statement.

enum class SalesPaper { Letter, HalfLetter };
enum class FirstColumn { ProductCode, RunningNumber, ByItemCodeFlag };
// Lot and serial texts: under the FG_SN switch, always, or as a suffix of the name (half letter).
enum class LotLines {
    BySwitch,
    Always,
    NameSuffixTrimmed,
    NameSuffixAsStored,
    // older generation: both lines only with a serial text (ATTRIB2) ...
    SerialTwoLines,
    // ... or also one lot line when only ATTRIB is filled
    LotOrSerialTwoLines
};
// Where the printed money figures come from.
enum class FigureSource { DocumentForm, Recomputed };
enum class GrandSource { AmountDue, GrandTotal, Recomputed };
// HalfLetter: the shown VAT text; VatShop: only on a VAT-registered shop; HalfLetterRecomputed:
// the recomputed VAT on a VAT-registered shop, beside the recomputed total and grand total.
enum class VatSource {
    ShownText,
    TotalVat,
    ShownTextKind2,
    Recomputed,
    HalfLetter,
    HalfLetterVatShop,
    HalfLetterRecomputed,
    RecomputedVatKinds
}; // the recomputed VAT on the variant's VAT kinds (and kind 0)
// RecomputedGrandAbsolute: the words of the recomputed grand total's absolute value, always made.
enum class WordsSource {
    AmountDueIfGrandPositive,
    AmountDue,
    GrandTotalIfPositive,
    RecomputedGrand,
    RecomputedGrandAbsolute
};
enum class PageNumbers { None, Hidden, PageOfCount };

// The tables one member reads its document from: header, lines, counterparty register.
struct PrintTableSet {
    QString header = QStringLiteral("Invoice"), lines = QStringLiteral("Invoice1"),
            counterparty = QStringLiteral("customer");
};
// Which settings row gives the office header and print settings: the first row, or the row of
// the document's own office (OF_NO), falling back to the main office (OF_ID 1).
enum class OfficeRow { First, DocumentOffice };
// ByLanguage: English under "1", Lao captions and words under "2"; ThaiOrEnglish: English under
// "1", Thai for every other value; ThaiOnly: always Thai captions and words.
enum class Wording { ByLanguage, ThaiOrEnglish, ThaiOnly };

// One row of a title table: what the title step sets for a kind and purpose.
struct SalesTitleRow {
    DocKind kind = DocKind::SaleDeliveryOrder;
    std::optional<PrintPurpose> purpose; // none: any purpose
    QString option;                      // a CustomerLayouts option the row needs; empty: none
    bool setTitles = true;
    QString title, shortTitle, subtitle; // Thai; shortTitle when the customer lacks contact or tax number
    QString titleEn, subtitleEn;
    bool footer = true;  // false: only titles and the VAT caption change
    bool vatSet = false; // set the VAT caption text (vatCaption / vatCaptionEn)
    QString vatCaption, vatCaptionEn;
    int rate = -1, percent = -1; // TAX_RATE and "%" label: 1 shown, 0 hidden, -1 unchanged
    bool statementSet = true;    // statement line: set (empty text hides it)
    QString statement, statementEn;
    QStringList signatures, signaturesEn;              // by box; "" hides the box; empty list leaves them
    int payment = -1;                                  // payment box: 1 shown, 0 hidden, -1 unchanged
    QList<std::pair<QString, QString>> extra, extraEn; // further captions of the row
    QStringList hide, show;                            // further items the row hides or shows
};

// One element of a layout's position table: where an item stands in its band (millimetres
// from the band's top-left corner), in what type, and what it shows at design.
struct PlacedItem {
    enum Band { Header, Detail, Footer };
    enum Kind { Text, Field, Box, HorLine, VertLine, Picture };
    Band band = Header;
    Kind kind = Text;
    QString name; // a Field reads the column of its name
    QRectF mm;
    QString text; // caption at design; a Field's display mask
    ReportFont font;
    Qt::Alignment align = Qt::AlignLeft;
    QColor color = Qt::black; // pen of a frame or line
    double penMm = 0.2;
    bool autoSize = false; // as wide as its text
};
// A page placed by its table: the three bands' heights and every element.
struct PositionTable {
    double headerMm = 0, detailMm = 0, footerMm = 0;
    QList<PlacedItem> items;
};

struct SalesLayout {
    QString className;
    SalesPaper paper = SalesPaper::Letter;
    double marginSumMm = 12.5; // top + bottom margin
    // Builds the bands and items of the layout (positions in mm, fonts, masks).
    void (*build)(ReportForm &report, const SalesLayout &layout) = nullptr;

    // Geometry switches of the letter builder.
    struct Letter {
        QString fontFamily = QStringLiteral("EucrosiaUPC");
        QString captionFamily = QStringLiteral("EucrosiaUPC");
        double dataPt = 12, captionPt = 14, titlePt = 18;
        bool dataBold = false, figuresBold = false;
        QString figureFamily = QStringLiteral("CordiaUPC");
        double figurePt = 12, linePt = 12;
        bool lineBold = false;
        bool headerBlock = true;       // office block, logo, titles, number and date captions
        bool customerTaxFields = true; // CUST_CARD, its caption and CUST_ATTN
        bool officeTaxCaption = false; // QRLabel18 is the office tax caption, one address line
        bool boxRow = false;           // framed boxes around number/date, salesperson and term
        bool pageLabel = false;        // QRLabel43, page n/N at the top right of the customer box
        bool depositBlock = false;     // deposit, its words and the balance in the footer
        bool packagesLine = false;     // number of packages and receiver
        QString salesperson = QStringLiteral("SALE_NAME");
        double attnPt = 0;                    // the contact person in its own type (bold); 0: as the data
        double heights[4] = {20, 44, 64, 20}; // none, one lot text, both, switch off
    } letter;
    // Geometry switches of the half-letter builder.
    struct Half {
        bool large = false;       // line texts and totals 14 point bold
        bool remark = true;       // QRLabel32 "--- " REMARK
        bool remarkField = false; // QRLabel33 "จำนวน" + REMARK on every page, QRLabel32 salesperson
        bool secondSignatureLine = true;
    } half;

    QList<std::pair<QString, QString>> englishCaptions, laoCaptions;
    QList<SalesTitleRow> titles;
    QString titleItem = QStringLiteral("QRLabel1"), subtitleItem = QStringLiteral("QRLabel27");
    QStringList signatureCaptions, signatureLines;
    QString statementItem = QStringLiteral("QRLabel48");
    QStringList paymentBox;

    // Visibility sets.
    QStringList line1ZeroHide, line1ZeroShow, line1OneShow;
    QStringList documentSetHide, documentSetShow;
    QStringList logoShifted;               // items beside the logo, moved to the edge without it
    double logoBeside = 84, logoEdge = 10; // design pixels

    FirstColumn firstColumn = FirstColumn::ProductCode;
    LotLines lotLines = LotLines::BySwitch;

    PrintTotalsVariant totalsVariant = PrintTotalsVariant::salesDocument();
    FigureSource sums = FigureSource::DocumentForm; // total, bill discount, after discount
    VatSource vat = VatSource::ShownText;
    GrandSource grand = GrandSource::AmountDue;
    WordsSource words = WordsSource::AmountDueIfGrandPositive;
    QString wordsMask = QStringLiteral("#######0.00");
    QString wordsItem = QStringLiteral("QRLabel23");
    QString afterDiscountItem = QStringLiteral("QRLabel59");

    PageNumbers pages = PageNumbers::None;
    QString pageItem;            // QRLabel43 (letter) or QRPage (half letter)
    QStringList lastPageFigures; // printed on the last page only

    // Hooks.
    bool depositBlock = false;        // EARN, its words and SUM_TOTAL - EARN from the stored header
    bool remarkOverStatement = false; // "--- " REMARK replaces the statement when there is one
    bool taxLineBare = false;         // QRLabel30 is OF_TAXID alone (the words stand in QRLabel18)
    bool oneAddressLine = false;      // the second address part goes on QRLabel13
    QStringList headerFields;         // bound from the header row
    QStringList customerFields;       // bound from the customer row

    // Where the document comes from and the policies of the generation.
    PrintTableSet tables;
    OfficeRow officeRow = OfficeRow::First;
    Wording wording = Wording::ByLanguage;
    bool floatingTotals = false; // the older generation's totals: doubles, nothing rounded
    QString taxIdEn = QStringLiteral("Tax Id.  ");
    QList<std::pair<QString, QString>> designCaptions; // captions of this member in every language
    bool totalQuantity = false; // "รวมจำนวน": the quantity of the lines printed so far, in the footer
    // Half letter: VAT and discount lines by the document's own kind (2, 4) instead of the shop's
    // VAT registration, no contact person after the address, no reference line.
    bool vatFlagByKind = false;
    // Bilingual page: VAT and bill discount always in figures (0.00 where none), the customer's
    // address and telephone on one line, the lot note after the name.
    bool figuresAlwaysFilled = false;
    bool addressWithTel = false;
    // Members placed by their own position table (BuildPositionTableLayout).
    PositionTable table;
};

// The layout descriptions of the family, by class name; nullptr for a name outside it.
const SalesLayout *FindSalesLayout(const QString &className);
QStringList SalesLayoutNames();

class SalesLayoutForm : public PrintFormBase
{
    Q_OBJECT
public:
    SalesLayoutForm(const SalesLayout &layout, QObject *parent = nullptr);

    const SalesLayout &layout() const { return m_layout; }
    // Working values of the last set-up, for callers and tests.
    const SalesPrintData &data() const { return m_data; }
    // The printed figures of the last set-up (older members: their doubles rounded to two places).
    const PrintTotals &computedTotals() const { return m_totals; }
    // The older generation's unrounded figures (floatingTotals members only).
    const PrintTotalsFloating &floatingTotals() const { return m_floating; }
    int kind() const { return m_kind; }
    PrintPurpose purpose() const { return m_purpose; }
    QString amountText() const { return m_amountText; }
    // The page count "Page n/N" and the last-page rule use: this document's own count.
    int documentPageCount() const;

protected:
    void QuickRep1BeforePrint(ReportForm &report, bool &printReport) override;
    // Runs after the stationery step and before the document-set step.
    virtual void afterStationery() {}
    // Runs once the whole set-up is done, before the report takes the lines.
    virtual void afterSetUp() {}
    void setText(const QString &name, const QString &text);
    void show(const QString &name, bool on);
    void showAll(const QStringList &names, bool on);

public slots:
    void QRBand2BeforePrint(ReportBand &band, bool &printBand);
    void PageHeaderBeforePrint(ReportBand &band, bool &printBand);
    void PageFooterBeforePrint(ReportBand &band, bool &printBand);

private:
    struct ItemState {
        bool visible;
        QString text;
        QRectF rect;
    };
    ReportItem *find(const QString &name) const;
    void restoreDesign();
    void applyCaptions();
    void applyTitles();
    void applyStationery();
    void applyDocumentSet();
    void applyHalfLetterVatAndDiscount();
    void applyOfficeLines();
    void applyCustomerLines();
    bool applyLogo(QString *error);
    void applyTotals();
    void applyAmountInWords();
    void applyDepositBlock();
    void bindFields();
    void pageText(ReportForm &report);
    QString wordsOf(const QString &amountText) const;

    const SalesLayout &m_layout;
    SalesPrintData m_data;
    PrintTotals m_totals;
    PrintTotalsFloating m_floating;
    QHash<QString, ItemState> m_design;
    int m_kind = 0;
    PrintPurpose m_purpose = PrintPurpose::DocumentSet;
    bool m_english = false;
    Money m_discountFlag;
    QString m_amountText;
    QString m_line1, m_line4, m_typeVat, m_hideDate, m_fgSn, m_view1;
};

// Builders of the two page sizes the family prints on.
void BuildLetterSalesLayout(ReportForm &report, const SalesLayout &layout);
void BuildHalfLetterSalesLayout(ReportForm &report, const SalesLayout &layout);
// The values-only stationery layout of one shop.
void BuildDunmoorLayout(ReportForm &report, const SalesLayout &layout);
// The goods-out papers without money, half letter and Letter.
void BuildStoreHalfLetterLayout(ReportForm &report, const SalesLayout &layout);
void BuildStoreLetterLayout(ReportForm &report, const SalesLayout &layout);
// The two box labels: the short address label and the way bill.
void BuildBoxLabelLayout(ReportForm &report, const SalesLayout &layout);
void BuildWayBillLayout(ReportForm &report, const SalesLayout &layout);
void BuildBilingualSalesLayout(ReportForm &report, const SalesLayout &layout);
// A Letter page laid out from the member's position table.
void BuildPositionTableLayout(ReportForm &report, const SalesLayout &layout);
// The position tables of the members placed that way.
PositionTable PagedLetterTable();     // TfPrnDO8new
PositionTable BigFontSetTable();      // TfPrnDO8Xnew
PositionTable BigFontPagedTable();    // TfPrnDO8Xnew_page
PositionTable DocumentSetTable();     // TfPrnNalvo8new
PositionTable BillingNoteTable();     // TfPrnDO8_Rukka
PositionTable CustomerInvoiceTable(); // TfPrnDO89_Taluga
PositionTable LoanDeliveryTable();    // TfPrnDO8new_Wendrik
PositionTable DepositReceiptTable();  // TfPrnEARN8
