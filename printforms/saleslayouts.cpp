// The members of the sales-layout family, each as a description the set-up pipeline runs.

#include "printforms/saleslayout.h"

#include <QHash>

#include <algorithm>
#include <iterator>

namespace
{

using Captions = QList<std::pair<QString, QString>>;

// Letter pages

const QStringList Frames = {"QRShape10", "QRShape3", "QRShape4", "QRShape7", "QRShape6"};
// These three shapes are kept apart from Frames, so letterBase puts them in none of its lists. A
// layout that wants them hidden along with the other rules has to add them to its own hide lists,
// as prnDO8new does after calling letterBase.
const QStringList BoxRow = {"QRShape1", "QRShape8", "QRShape9"};
// The ten names here, the seven in ColumnCaptions and the five in TotalCaptions are together the
// 22 items that LetterEnglish words. A caption added to the page therefore needs two entries: one
// in a group, so that the hide and show lists reach it, and one in LetterEnglish, so that it has
// an English text.
const QStringList BoxCaptions = {"QRLabel2",  "QRLabel3",  "QRLabel4",  "QRLabel5",  "QRLabel6",
                                 "QRLabel42", "QRLabel14", "QRLabel15", "QRLabel16", "QRLabel17"};
const QStringList ColumnCaptions = {"QRLabel7",  "QRLabel8",  "QRLabel37", "QRLabel9",
                                    "QRLabel10", "QRLabel11", "QRLabel12"};
const QStringList TotalCaptions = {"QRLabel28", "QRLabel29", "QRLabel31", "QRLabel38", "QRLabel19"};
// The order matters, because it runs parallel to SignatureCaptions: QRShape5 with QRLabel25,
// QRShape11 with QRLabel44, QRShape15 with QRLabel24, QRShape2 with QRLabel58. The other signature
// lists in this file keep the same pairs even where they start from the other end.
const QStringList SignatureLines = {"QRShape5", "QRShape11", "QRShape15", "QRShape2"};
const QStringList SignatureCaptions = {"QRLabel25", "QRLabel44", "QRLabel24", "QRLabel58"};
const QStringList OfficeLines = {"QRLabel20", "QRLabel21", "QRLabel22", "QRLabel30"};
const QStringList Titles = {"QRLabel1", "QRLabel27"};

const QString S1 = QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว");
const QString S1En = QStringLiteral("** Received above goods in good order and condition");
// Four signers go with the receipts, where somebody collects money; the rows of letterTitles that
// use this list also pass payment 1 to footer.
const QStringList Four = {"ผู้รับของ", "ผู้ส่งของ", "ผู้รับเงิน", "ผู้จัดการ"};
const QStringList FourEn = {"Receiver", "Delivered By", "Collector", "Manager"};
// The empty third text holds the collector's place open. Dropping it would move the manager to
// index 2, and the code that later writes signatures[3] to change that signer would index past the
// end of the list.
const QStringList Three = {"ผู้รับของ", "ผู้ส่งของ", "", "ผู้จัดการ"};
const QStringList ThreeEn = {"Receiver", "Delivered By", "", "Manager"};

// Item numbers mean something only within one page design. QRLabel6 is "Cust No" here but "Unit"
// on the half-letter page, and QRLabel14 is "Ref." here but "Total" there, so this list cannot
// serve as a base for the half-letter layouts.
const Captions LetterEnglish = {{"QRLabel2", "No."},         {"QRLabel3", "Date"},
                                {"QRLabel6", "Cust No"},     {"QRLabel42", "Tax ID."},
                                {"QRLabel4", "Cust Name"},   {"QRLabel5", "Address"},
                                {"QRLabel14", "Ref."},       {"QRLabel17", "Sale"},
                                {"QRLabel15", "Term"},       {"QRLabel16", "Due Date"},
                                {"QRLabel7", "Code"},        {"QRLabel9", "Description"},
                                {"QRLabel8", "Qty"},         {"QRLabel37", "Unit"},
                                {"QRLabel10", "Unit Price"}, {"QRLabel11", "Disc %."},
                                {"QRLabel12", "Amount"},     {"QRLabel28", "Total"},
                                {"QRLabel31", "Disc."},      {"QRLabel38", "After discount"},
                                {"QRLabel29", "Tax"},        {"QRLabel19", "Grand Total"}};

// Merges caption lists by item name. The base arrives by value, so LetterEnglish itself stays as
// it is. Passing QRLabel7 with "No" changes "Code" in place and leaves 22 entries; passing
// QRLabel18, which LetterEnglish lacks, appends it and gives 23. If a name occurs twice in the
// additions, the later text wins, because the first one is already in base when the second is
// looked up.
Captions with(Captions base, const Captions &more)
{
    for (const auto &m : more) {
        bool replaced = false;
        // The loop runs on after a match, so a name that stands twice in base gets the new text in
        // both places. Appending waits until this loop is over, since growing the list inside it
        // would invalidate the iterators.
        for (auto &b : base)
            if (b.first == m.first) {
                b.second = m.second;
                replaced = true;
            }
        if (!replaced)
            base.append(m);
    }
    return base;
}

// Fills just the key, which is kind and purpose, and the four title texts; the remaining members
// keep the defaults of SalesTitleRow until a caller or one of the helpers below sets them. A
// purpose of nullopt is passed for purchase and quotation rows, which are not tied to one purpose.
SalesTitleRow titleRow(DocKind kind, std::optional<PrintPurpose> purpose, const QString &title, const QString &subtitle,
                       const QString &titleEn, const QString &subtitleEn)
{
    SalesTitleRow r;
    r.kind = kind;
    r.purpose = purpose;
    r.title = title;
    r.subtitle = subtitle;
    r.titleEn = titleEn;
    r.subtitleEn = subtitleEn;
    return r;
}

// Marks the VAT caption as set and makes it empty, so the row states that there is no VAT wording
// instead of leaving the question open. It changes the row in place and returns it, which lets
// calls nest inside footer. The parameter is a non-const reference, so the row must be a named
// variable; the result of titleRow cannot be passed directly.
SalesTitleRow &noVat(SalesTitleRow &r)
{
    r.vatSet = true;
    r.vatCaption = r.vatCaptionEn = QString();
    r.rate = r.percent = 0;
    return r;
}

// Not the full opposite of noVat: vatSet and the VAT captions stay as they were, so a row that
// needs its own VAT wording must set it separately, as olderLetter does.
SalesTitleRow &withVat(SalesTitleRow &r)
{
    r.rate = r.percent = 1;
    return r;
}

// Writes the statement, the signers and the payment value, and no VAT member, so it does not
// matter whether noVat or withVat ran before it. It leaves statementSet alone; rows that must not
// carry a statement set that flag to false themselves.
SalesTitleRow &footer(SalesTitleRow &r, const QString &s, const QString &sEn, const QStringList &sig,
                      const QStringList &sigEn, int payment)
{
    r.statement = s;
    r.statementEn = sEn;
    r.signatures = sig;
    r.signaturesEn = sigEn;
    r.payment = payment;
    return r;
}

// The title table of the Letter sales document: kind x purpose.
QList<SalesTitleRow> letterTitles(bool loanRow, bool returnRow)
{
    // Five rows are fixed and two are optional: letterTitles(true, true) gives seven,
    // letterTitles(false, true) six and letterTitles(false, false) five. Rows are copied into the
    // list, so each one has to be finished before it is appended.
    QList<SalesTitleRow> t;
    if (loanRow) {
        // This row has the same kind and purpose as the plain delivery order that follows; the
        // option text is what tells them apart. Loops that rewrite rows by kind and purpose would
        // change both, and the ones in this file start from a table built without the loan row.
        SalesTitleRow r = titleRow(DocKind::SaleDeliveryOrder, PrintPurpose::Document, "ใบยืมของ", {}, "ใบยืมของ", {});
        r.option = QStringLiteral("loan-slip");
        t << footer(noVat(r), S1, S1En, Three, ThreeEn, 0);
    }
    SalesTitleRow r11 = titleRow(DocKind::SaleDeliveryOrder, PrintPurpose::Document, "ใบส่งของ", "DELIVERY ORDER",
                                 "ใบส่งของ", "DELIVERY ORDER");
    t << footer(noVat(r11), S1, S1En, Three, ThreeEn, 0);
    SalesTitleRow r12 =
        titleRow(DocKind::SaleDeliveryOrder, PrintPurpose::Receipt, "ใบเสร็จรับเงิน", "RECEIPT", "RECEIPT", {});
    t << footer(noVat(r12), S1, S1En, Four, FourEn, 1);
    if (returnRow) {
        // The one delivery-order row of this table that goes through withVat instead of noVat, so
        // its rate and percent are 1 and its VAT captions keep their defaults.
        SalesTitleRow r13 =
            titleRow(DocKind::SaleDeliveryOrder, PrintPurpose::ReturnNote, "ใบรับคืนสินค้า", {}, "Return Receipt", {});
        t << footer(withVat(r13), "** รับคืนสินค้าตามรายการข้างบนนี้แล้ว", S1En, {"ผู้รับคืน", "ผู้ส่งคืน", "", "ผู้จัดการ"}, ThreeEn, 0);
    }
    SalesTitleRow r21 = titleRow(DocKind::SaleTaxInvoice, PrintPurpose::Document, "ใบส่งสินค้า/ใบกำกับภาษี", "TAX INVOICE",
                                 "TAX INVOICE", {});
    // The abbreviated title exists for the two tax-invoice rows that have a title of their own.
    // Layouts that must not use it clear shortTitle afterwards.
    r21.shortTitle = QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ");
    t << footer(withVat(r21), S1, S1En, Three, ThreeEn, 0);
    SalesTitleRow r22 = titleRow(DocKind::SaleTaxInvoice, PrintPurpose::Receipt, "ใบเสร็จรับเงิน/ใบกำกับภาษี",
                                 "RECEIPT/TAX INVOICE", "RECEIPT/TAX INVOICE", {});
    r22.shortTitle = QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษีอย่างย่อ");
    t << footer(withVat(r22), S1, S1En, Four, FourEn, 1);
    // The document set has no titles, statement or signers, but it still carries four empty
    // signature texts so that it has as many places as the other rows. Rate and percent are
    // written by hand because they differ here, 1 and 0, while withVat would make both 1.
    SalesTitleRow r20 = titleRow(DocKind::SaleTaxInvoice, PrintPurpose::DocumentSet, {}, {}, {}, {});
    r20.rate = 1;
    r20.percent = 0;
    t << footer(r20, {}, {}, {"", "", "", ""}, {"", "", "", ""}, 0);
    return t;
}

// Common starting point of the Letter sales documents. Callers assign over what they need changed,
// and a list assigned later replaces the one set here as a whole. Anything altered here reaches
// every layout derived from it, including the purchase and older ones, unless that layout sets the
// member again.
SalesLayout letterBase(const QString &className)
{
    SalesLayout l;
    l.className = className;
    l.paper = SalesPaper::Letter;
    l.marginSumMm = 12.5;
    l.build = &BuildLetterSalesLayout;
    l.englishCaptions = LetterEnglish;
    l.titles = letterTitles(true, true);
    l.signatureCaptions = SignatureCaptions;
    l.signatureLines = SignatureLines;
    l.paymentBox = {"QRLabel32", "QRLabel35", "QRLabel33", "QRLabel39", "QRShape12", "QRLabel34"};
    // The frames and the three caption groups stand both in this list and in line1OneShow, so the
    // two settings are counterparts. QRLabel26 and the signature lines appear in the hide list
    // alone; a group added to one of these lists usually has to be considered for the other and
    // for documentSetHide as well.
    l.line1ZeroHide = Frames + BoxCaptions + ColumnCaptions + TotalCaptions + QStringList{"QRLabel26"} + SignatureLines;
    l.line1ZeroShow = Titles + OfficeLines;
    l.line1OneShow =
        Frames + BoxCaptions + ColumnCaptions + TotalCaptions + QStringList{"QRLabel18"} + Titles + OfficeLines;
    // Unlike line1ZeroHide this list takes the titles too, which agrees with the empty titles of
    // the document-set row; of the shared groups, the office lines are what remains to be shown.
    l.documentSetHide = Frames + Titles + BoxCaptions + ColumnCaptions + TotalCaptions + SignatureLines;
    l.documentSetShow = OfficeLines;
    l.logoShifted = {"QRLabel20"};
    l.headerFields = {"CUST_NO", "REF_ORDER", "INV_DATE", "SALE_NAME", "CUST_CRE", "DUE_DATE", "CUST_CARD"};
    l.customerFields = {"CUST_NAME", "CUST_ATTN"};
    return l;
}

SalesLayout prnDO8()
{
    return letterBase(QStringLiteral("TfPrnDO8"));
}

// Differs from prnDO8 in nothing but the class name. Both carry the loan row, which is chosen by
// its option and not by the layout.
SalesLayout prnLoan()
{
    return letterBase(QStringLiteral("TfPrn_Loan"));
}

// The first column counts the lines instead of giving the product code, so the English text of
// QRLabel7 has to change from "Code" to "No" with it. The title table drops the loan and return
// rows and keeps the five fixed ones.
SalesLayout prnDO9()
{
    SalesLayout l = letterBase(QStringLiteral("TfPrnDO9"));
    l.titles = letterTitles(false, false);
    l.firstColumn = FirstColumn::RunningNumber;
    l.englishCaptions = with(LetterEnglish, {{"QRLabel7", "No"}});
    // This goes together with SALE_NO in headerFields below, where the base list has SALE_NAME.
    // The layouts in this file that set the salesperson field to SALE_NO also name it in
    // headerFields; changing one without the other would leave the page and the field list naming
    // different columns.
    l.letter.salesperson = QStringLiteral("SALE_NO");
    l.letter.attnPt = 14;
    l.headerFields = {"CUST_NO", "REF_ORDER", "INV_DATE", "SALE_NO", "CUST_CRE", "DUE_DATE", "CUST_CARD"};
    l.words = WordsSource::AmountDue;
    return l;
}

SalesLayout prnDO8b()
{
    SalesLayout l = letterBase(QStringLiteral("TfPrnDO8b"));
    l.titles = letterTitles(false, false);
    SalesLayout::Letter &g = l.letter;
    // Three separate families decide the type on the page, for data, captions and figures, and
    // each has to be named. Setting fontFamily alone would leave the other two at whatever they
    // were.
    g.fontFamily = g.captionFamily = g.figureFamily = QStringLiteral("CordiaUPC");
    g.dataPt = 14;
    g.captionPt = 14;
    g.titlePt = 16;
    g.linePt = 14;
    g.lineBold = true;
    g.figurePt = 14;
    g.figuresBold = true;
    // heights is a plain array and cannot be assigned, hence the copy. std::copy checks no bounds,
    // so the number of values must fit the member: adding a fifth value here would write past what
    // the four-value layouts rely on.
    const double heights[4] = {22, 44, 62, 23};
    std::copy(std::begin(heights), std::end(heights), g.heights);
    l.words = WordsSource::AmountDue;
    return l;
}

// The paged big-type document, and also the base of prnDO8Rukka, so a change here shows on the
// billing notice unless that function sets the member again. It starts from letterBase and then
// changes type, titles, lists, page numbering and the table.
SalesLayout prnDO8XnewPage()
{
    SalesLayout l = letterBase(QStringLiteral("TfPrnDO8Xnew_page"));
    SalesLayout::Letter &g = l.letter;
    g.fontFamily = g.captionFamily = g.figureFamily = QStringLiteral("CordiaUPC");
    g.dataPt = 14;
    g.captionPt = 14;
    g.linePt = 12;
    g.lineBold = true;
    g.figurePt = 14;
    g.figuresBold = true;
    // Three settings work together for the office tax line: this caption flag, the English text
    // for QRLabel18 and taxLineBare further down. prnDO8new and prnDO8newWendrik set the same
    // three.
    g.officeTaxCaption = true;
    g.boxRow = true;
    g.pageLabel = true;
    g.salesperson = QStringLiteral("SALE_NO");
    l.englishCaptions = with(LetterEnglish, {{"QRLabel18", "Tax  ID."}});
    // The table is built without the loan row, so the test for delivery order and Document below
    // matches exactly one row. The six rows are edited in a local copy and then assigned to the
    // layout.
    QList<SalesTitleRow> t = letterTitles(false, true);
    for (SalesTitleRow &r : t) {
        if (r.kind == DocKind::SaleDeliveryOrder && r.purpose == PrintPurpose::Document) {
            r.subtitle = r.subtitleEn = QString();
            r.title = QStringLiteral("ใบส่งสินค้า");
            r.titleEn = QStringLiteral("DELIVERY ORDER");
            // Index 3 is the manager's place, and it exists because the row was built from a
            // four-entry list. Writing through the non-const index detaches the row's list first,
            // so the shared constant Three keeps its own text.
            r.signatures[3] = QStringLiteral("ผู้มีอำนาจ");
            r.signaturesEn[3] = QStringLiteral("Authorized");
        } else if (r.kind == DocKind::SaleDeliveryOrder && r.purpose == PrintPurpose::Receipt) {
            r.extra = {{"QRLabel18", "เลขประจำตัวผู้เสียภาษี"}};
            r.extraEn = {{"QRLabel18", "Tax  ID."}};
        } else if (r.kind == DocKind::SaleTaxInvoice && r.purpose == PrintPurpose::DocumentSet) {
            r.hide = {"QRLabel18"};
        }
    }
    l.titles = t;
    // Extends the value that letterBase put there, so it has to stay after that call and before
    // any later assignment to the same member.
    l.line1ZeroHide = l.line1ZeroHide + BoxRow;
    l.line1ZeroShow << QStringLiteral("QRLabel18");
    l.documentSetHide = l.documentSetHide + BoxRow;
    l.documentSetShow << QStringLiteral("QRLabel18");
    l.taxLineBare = true;
    l.oneAddressLine = true;
    l.vat = VatSource::ShownTextKind2;
    l.headerFields = {"CUST_NO", "REF_ORDER", "INV_DATE", "SALE_NO", "CUST_CRE", "DUE_DATE", "CUST_CARD"};
    // The page count, the item that shows it and the figures reserved for the last page belong
    // together. A figure item added to the form must also be named in lastPageFigures if it is to
    // wait for the last page.
    l.pages = PageNumbers::PageOfCount;
    l.pageItem = QStringLiteral("QRLabel43");
    l.lastPageFigures = {"QRLabel56", "QRLabel55", "QRLabel59", "QRLabel54", "QRLabel53", "QRLabel23"};
    // BuildPositionTableLayout takes the place of the base's builder and goes with the table
    // assigned on the next line. Layouts here that select this builder supply a table too, so
    // switch both together.
    l.build = &BuildPositionTableLayout;
    l.table = BigFontPagedTable();
    return l;
}

// Keeps the title table for its footers: setTitles is turned off on each row while the title texts
// stay in it. The header block is off, and the office lines and titles of the base are taken out
// of the show lists, which are emptied here instead of being extended.
SalesLayout prnNalvo8new()
{
    SalesLayout l = letterBase(QStringLiteral("TfPrnNalvo8new"));
    SalesLayout::Letter &g = l.letter;
    g.headerBlock = false;
    g.boxRow = true;
    g.fontFamily = g.figureFamily = QStringLiteral("CordiaUPC");
    g.dataPt = g.linePt = g.figurePt = 14;
    g.salesperson = QStringLiteral("SALE_NO");
    const double heights[4] = {20, 44, 64, 20};
    std::copy(std::begin(heights), std::end(heights), g.heights);
    // no titles: the footer of the title table only, with the authorised signature on delivery orders
    QList<SalesTitleRow> t = letterTitles(false, true);
    for (SalesTitleRow &r : t) {
        r.setTitles = false;
        if (r.kind == DocKind::SaleDeliveryOrder && r.purpose == PrintPurpose::Document) {
            r.signatures[3] = QStringLiteral("ผู้มีอำนาจ");
            r.signaturesEn[3] = QStringLiteral("Authorized");
        }
    }
    l.titles = t;
    // the number and date print without their box on these sets
    const QStringList frames = Frames + QStringList{"QRShape1", "QRShape8", "QRShape9"};
    // TotalCaptions without QRLabel29. The tax caption is thereby in neither the hide nor the show
    // list of this layout.
    const QStringList totals = {"QRLabel28", "QRLabel31", "QRLabel38", "QRLabel19"};
    l.line1ZeroHide = frames + BoxCaptions + ColumnCaptions + totals +
                      QStringList{"QRLabel26", "QRLabel36", "QRLabel48"} + SignatureLines;
    l.line1ZeroShow = {};
    // Capital Frames is the file-level list of five shapes; the local frames above adds the three
    // box shapes and has eight. Using the local one here would bring the boxes into the show list
    // and undo the rule stated above.
    l.line1OneShow = Frames + BoxCaptions + ColumnCaptions + totals;
    l.documentSetHide = l.line1ZeroHide;
    l.documentSetShow = {};
    l.logoShifted = {};
    l.oneAddressLine = true;
    // The grand total and its words are chosen separately, so they have to name the same figure.
    // Here both take the grand total; pairing a recomputed total with these words could print a
    // number and a text that disagree.
    l.grand = GrandSource::GrandTotal;
    l.words = WordsSource::GrandTotalIfPositive;
    l.headerFields = {"CUST_NO", "REF_ORDER", "INV_DATE", "SALE_NO", "DUE_DATE", "CUST_CRE"};
    // CUST_CARD moves from headerFields, where letterBase has it, to this list. It should stand in
    // one of the two, so replacing either list means checking the other.
    l.customerFields = {"CUST_NAME", "CUST_CARD", "CUST_ATTN"};
    l.build = &BuildPositionTableLayout;
    l.table = DocumentSetTable();
    return l;
}

// A deposit receipt with two title rows only: the delivery order as a document and the tax invoice
// as a receipt. Other combinations of kind and purpose have no row in this table.
SalesLayout prnEARN8()
{
    SalesLayout l = letterBase(QStringLiteral("TfPrnEARN8"));
    SalesLayout::Letter &g = l.letter;
    g.customerTaxFields = false;
    g.depositBlock = true;
    g.salesperson = QStringLiteral("SALE_NO");
    // QRLabel42 is the tax-ID caption on the ordinary Letter page but a currency caption here, so
    // its text is replaced while QRLabel35 and QRLabel33 are appended, giving 24 entries. That
    // reuse is also why QRLabel42 is missing from the local captions list below. The Lao captions
    // put kip where the English ones put baht.
    l.englishCaptions = with(LetterEnglish, {{"QRLabel35", "Baht"}, {"QRLabel42", "Baht"}, {"QRLabel33", "Payable"}});
    l.laoCaptions = {{"QRLabel35", "กีบ"}, {"QRLabel42", "กีบ"}};
    SalesTitleRow r11 = titleRow(DocKind::SaleDeliveryOrder, PrintPurpose::Document, "ใบรับมัดจำ", {}, "EARN BILL", {});
    noVat(r11);
    // No statement is wanted, so the flag is cleared and the signers are assigned directly. Going
    // through footer would also write the statement and the payment value, which keep their
    // defaults here.
    r11.statementSet = false;
    r11.signatures = Three;
    r11.signaturesEn = ThreeEn;
    r11.extraEn = {{"QRLabel48", "Earn Pay"}};
    SalesTitleRow r22 = titleRow(DocKind::SaleTaxInvoice, PrintPurpose::Receipt, "ใบรับมัดจำ", "EARN", "EARN", {});
    withVat(r22);
    r22.statementSet = false;
    r22.signatures = Four;
    r22.signaturesEn = FourEn;
    r22.extraEn = {{"QRLabel48", "Earn Pay"}};
    l.titles = {r11, r22};
    // The base payment box names QRLabel33 and QRLabel35, which carry deposit captions on this
    // page. The list is emptied so that the payment handling does not claim them.
    l.paymentBox = {};
    const QStringList frames = {"QRShape10", "QRShape3", "QRShape4", "QRShape1", "QRShape7", "QRShape6"};
    const QStringList captions = {"QRLabel2",  "QRLabel3",  "QRLabel4",  "QRLabel5", "QRLabel6",
                                  "QRLabel14", "QRLabel15", "QRLabel16", "QRLabel17"};
    l.line1ZeroHide =
        frames + SignatureLines + captions + ColumnCaptions + TotalCaptions + QStringList{"QRLabel26", "QRLabel36"};
    l.line1ZeroShow = {};
    l.line1OneShow = Frames + Titles + QStringList{"QRLabel20", "QRLabel21", "QRLabel22", "QRLabel30", "QRLabel18"} +
                     captions + ColumnCaptions + TotalCaptions;
    l.lotLines = LotLines::Always;
    // Sums, VAT, grand total and words all switch to the recomputed source. They form one set:
    // leaving one of them on a stored figure could make the printed column disagree with its own
    // total by a rounding difference.
    l.sums = FigureSource::Recomputed;
    l.vat = VatSource::Recomputed;
    l.grand = GrandSource::Recomputed;
    l.words = WordsSource::RecomputedGrand;
    // There are two flags of this name, one in letter and one on the layout itself. Both are set
    // for this page and should be changed together.
    l.depositBlock = true;
    l.headerFields = {"CUST_NO", "CUST_NAME", "REF_ORDER", "INV_DATE", "SALE_NO", "CUST_CRE", "DUE_DATE"};
    l.customerFields = {};
    l.build = &BuildPositionTableLayout;
    l.table = DepositReceiptTable();
    return l;
}

// Covers two rows, the loan wording on the delivery order and the tax invoice, both as Document.
// The loan row needs no option text here because it is the sole delivery-order row in the table.
SalesLayout prnDO8newWendrik()
{
    SalesLayout l = letterBase(QStringLiteral("TfPrnDO8new_Wendrik"));
    SalesLayout::Letter &g = l.letter;
    g.officeTaxCaption = true;
    g.boxRow = true;
    g.packagesLine = true;
    g.salesperson = QStringLiteral("SALE_NO");
    l.englishCaptions = with(LetterEnglish, {{"QRLabel18", "Tax  ID."}});
    SalesTitleRow r11 =
        titleRow(DocKind::SaleDeliveryOrder, PrintPurpose::Document, "ใบยืมของ", {}, "DELIVERY ORDER", {});
    footer(noVat(r11),
           QStringLiteral("** กรรมสิทธิ์ในสินค้าที่มี การยืมตามรายการข้างต้นจะยังไม่โอนเป็นของผู้ยืม จนกระทั่ง "
                          "ผู้ยืมจะชำระค่าสินค้าครบถ้วนเท่านั้น"),
           S1En, {"ผู้ส่งของ", "ผู้จัดของ", "ผู้เช็คของ", "ผู้บรรจุ"}, {"Receiver", "Delivered By", "Collector", "Authorized"}, 0);
    // Repeats the tax-invoice row of letterTitles, short title included. It is a separate copy, so
    // a change of wording there has to be made here as well.
    SalesTitleRow r21 = titleRow(DocKind::SaleTaxInvoice, PrintPurpose::Document, "ใบส่งสินค้า/ใบกำกับภาษี", "TAX INVOICE",
                                 "TAX INVOICE", {});
    r21.shortTitle = QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ");
    footer(withVat(r21), S1, S1En, Three, ThreeEn, 0);
    l.titles = {r11, r21};
    const QStringList frames = Frames + BoxRow;
    l.line1ZeroHide =
        frames + SignatureLines + BoxCaptions + ColumnCaptions + TotalCaptions + QStringList{"QRLabel26", "QRLabel36"};
    l.line1ZeroShow = Titles + QStringList{"QRLabel20", "QRLabel21", "QRLabel22", "QRLabel18", "QRLabel30"};
    // Three names from the hide and show lists above are deliberately narrower here: Frames comes
    // without BoxRow, and the office items are spelled out without QRLabel30, which line1ZeroShow
    // does contain.
    l.line1OneShow = Frames + Titles + QStringList{"QRLabel20", "QRLabel21", "QRLabel22", "QRLabel18"} + BoxCaptions +
                     ColumnCaptions + TotalCaptions;
    l.taxLineBare = true;
    l.oneAddressLine = true;
    l.remarkOverStatement = true;
    l.vat = VatSource::TotalVat;
    l.grand = GrandSource::GrandTotal;
    l.words = WordsSource::GrandTotalIfPositive;
    l.headerFields = {"CUST_NO", "REF_ORDER", "INV_DATE", "SALE_NO", "CUST_CRE", "DUE_DATE"};
    l.customerFields = {"CUST_NAME", "CUST_ATTN", "CUST_CARD"};
    l.build = &BuildPositionTableLayout;
    l.table = LoanDeliveryTable();
    return l;
}

// Half-letter pages

const QStringList HalfFrames = {"QRShape10", "QRShape1", "QRShape3", "QRShape8", "QRShape9", "QRShape6"};
// Used for the hide and show lists, where the order of names carries no meaning. The pairing with
// the signature captions comes from signatureLines in halfBase, which lists the same two shapes
// the other way round.
const QStringList HalfSignatureLines = {"QRShape15", "QRShape5"};
const QStringList HalfSignatureCaptions = {"QRLabel25", "QRLabel24"};
// Nineteen names, one more than the English list in halfBase: QRLabel7 has no English text there.
// The layouts that number their lines append one.
const QStringList HalfCaptions = {"QRLabel2",  "QRLabel3",  "QRLabel4",  "QRLabel23", "QRLabel5",
                                  "QRLabel15", "QRLabel16", "QRLabel7",  "QRLabel9",  "QRLabel8",
                                  "QRLabel6",  "QRLabel10", "QRLabel11", "QRLabel12", "QRLabel28",
                                  "QRLabel31", "QRLabel14", "QRLabel29", "QRLabel19"};
const QStringList HalfOffice = {"QRLabel20", "QRLabel21", "QRLabel18", "QRLabel30"};

// Builds the seven rows of the half-letter table: two for delivery orders, three for tax invoices
// and two for purchases. The half-letter page has two signature places, so the signer lists hold
// two texts and must not be mixed with the four-entry lists of the Letter page.
QList<SalesTitleRow> halfTitles()
{
    const QString vatTh = QStringLiteral("ภาษี [VAT]"), vatEn = QStringLiteral("VAT");
    // Common part of the rows. When vat is false the two VAT texts are ignored and empty captions
    // are stored, with vatSet still true, so the row clears the caption. Statements are switched
    // off, and QRLabel54 gets an empty text in both wordings. The rate member is not touched;
    // percent alone is passed in.
    auto row = [](DocKind k, std::optional<PrintPurpose> p, const QString &t, const QString &tEn, bool vat,
                  const QString &vTh, const QString &vEn, const QStringList &sig, const QStringList &sigEn,
                  int percent) {
        SalesTitleRow r = titleRow(k, p, t, {}, tEn, {});
        r.vatSet = true;
        r.vatCaption = vat ? vTh : QString();
        r.vatCaptionEn = vat ? vEn : QString();
        r.statementSet = false;
        r.signatures = sig;
        r.signaturesEn = sigEn;
        r.percent = percent;
        r.extra = r.extraEn = {{"QRLabel54", QString()}};
        return r;
    };
    const QStringList deliver = {"ผู้รับของ", "ผู้ส่งของ"}, deliverEn = {"Receiver", "Delivered By"};
    const QStringList collect = {"ผู้รับของ", "ผู้รับเงิน"}, collectEn = {"Receiver", "Collector"};
    QList<SalesTitleRow> t;
    t << row(DocKind::SaleDeliveryOrder, PrintPurpose::Document, "ใบส่งของชั่วคราว", "DELIVERY ORDER", false, {}, {},
             deliver, deliverEn, 0);
    t << row(DocKind::SaleDeliveryOrder, PrintPurpose::Receipt, "ใบเสร็จรับเงิน", "RECEIPT", false, {}, {}, collect,
             collectEn, 0);
    t << row(DocKind::SaleTaxInvoice, PrintPurpose::DocumentSet, {}, {}, true, vatTh, vatEn, {}, {}, 0);
    SalesTitleRow r21 = row(DocKind::SaleTaxInvoice, PrintPurpose::Document, "ใบส่งสินค้า/ใบกำกับภาษี", "TAX INVOICE", true,
                            vatTh, vatEn, deliver, deliverEn, 1);
    r21.shortTitle = QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ");
    SalesTitleRow r22 = row(DocKind::SaleTaxInvoice, PrintPurpose::Receipt, "ใบเสร็จรับเงิน/ใบกำกับภาษี",
                            "RECEIPT/TAX INVOICE", true, vatTh, vatEn, collect, collectEn, 1);
    r22.shortTitle = QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษีอย่างย่อ");
    t << r21 << r22;
    // Purchase rows carry no purpose, so they are keyed by kind alone, and they have empty signer
    // lists to match the footer being switched off just below.
    SalesTitleRow r3 = row(DocKind::PurchaseFlatRate, std::nullopt, "ใบสั่งซื้อ", "ใบสั่งซื้อ", false, {}, {}, {}, {}, -1);
    SalesTitleRow r4 =
        row(DocKind::PurchaseVat, std::nullopt, "ใบสั่งซื้อ", "ใบสั่งซื้อ", true, "ภาษี [VAT]", "ภาษี [VAT]", {}, {}, -1);
    // Works through pointers because both rows must change before they are copied into the list.
    // The assignment replaces extra completely, which is why the empty QRLabel54 entry is written
    // again beside the new QRLabel4 caption.
    for (SalesTitleRow *r : {&r3, &r4}) {
        r->footer = false;
        r->extra = r->extraEn = {{"QRLabel54", QString()}, {"QRLabel4", "ผู้ขาย"}};
    }
    t << r3 << r4;
    return t;
}

// Common starting point of the half-letter documents, the older pair included. It begins from a
// default SalesLayout and not from letterBase, since the item numbers of the two pages stand for
// different things.
SalesLayout halfBase(const QString &className)
{
    SalesLayout l;
    l.className = className;
    l.paper = SalesPaper::HalfLetter;
    l.marginSumMm = 22;
    l.build = &BuildHalfLetterSalesLayout;
    l.englishCaptions = {{"QRLabel2", "No."},       {"QRLabel3", "Date"},        {"QRLabel4", "Cust Name"},
                         {"QRLabel23", "Tax ID."},  {"QRLabel5", "Address"},     {"QRLabel15", "Term"},
                         {"QRLabel16", "Due Date"}, {"QRLabel9", "Description"}, {"QRLabel8", "Qty"},
                         {"QRLabel6", "Unit"},      {"QRLabel10", "Unit Price"}, {"QRLabel11", "Disc %."},
                         {"QRLabel12", "Amount"},   {"QRLabel28", "Total"},      {"QRLabel31", "Disc."},
                         {"QRLabel14", "Total"},    {"QRLabel29", "Tax"},        {"QRLabel19", "Grand Total"}};
    l.titles = halfTitles();
    l.subtitleItem.clear(); // QRLabel27 is the reference line here
    l.signatureCaptions = HalfSignatureCaptions;
    // Listed in the order of HalfSignatureCaptions, QRShape5 for QRLabel25 and QRShape15 for
    // QRLabel24. Reusing HalfSignatureLines here would pair each caption with the other line.
    l.signatureLines = {"QRShape5", "QRShape15"};
    l.line1ZeroHide = HalfFrames + HalfSignatureLines + HalfCaptions;
    l.line1ZeroShow = QStringList{"QRLabel1"} + HalfOffice + HalfSignatureCaptions;
    l.line1OneShow = HalfFrames + HalfSignatureLines + HalfCaptions +
                     QStringList{"QRLabel1", "QRLabel20", "QRLabel21", "QRLabel18"} + HalfSignatureCaptions;
    l.documentSetHide =
        HalfFrames + HalfSignatureLines + QStringList{"QRLabel1", "QRLabel26"} + HalfCaptions + HalfSignatureCaptions;
    l.documentSetShow = HalfOffice;
    l.logoShifted = {"QRLabel20", "QRLabel21", "QRLabel18"};
    l.logoBeside = 63;
    l.logoEdge = 11;
    l.firstColumn = FirstColumn::ByItemCodeFlag;
    l.lotLines = LotLines::NameSuffixTrimmed;
    l.totalsVariant = PrintTotalsVariant::halfLetterReceipt();
    l.vat = VatSource::HalfLetter;
    l.words = WordsSource::AmountDue;
    l.wordsMask = QStringLiteral("########0.00");
    // On this page QRLabel22 receives the amount in words, whereas on the Letter page it is one of
    // the office lines. That is why HalfOffice does not contain it.
    l.wordsItem = QStringLiteral("QRLabel22");
    l.afterDiscountItem = QStringLiteral("QRLabel34");
    l.pages = PageNumbers::Hidden;
    l.pageItem = QStringLiteral("QRPage");
    l.headerFields = {"INV_DATE", "CUST_NAME", "CUST_CARD", "CUST_CRE", "DUE_DATE"};
    return l;
}

SalesLayout prnDO4s()
{
    return halfBase(QStringLiteral("TfprnDO4s"));
}

SalesLayout prnDO4sfPage()
{
    SalesLayout l = halfBase(QStringLiteral("TfprnDO4sf_page"));
    l.half.large = true;
    l.half.remark = false;
    // The remark comes through a field here, so this flag depends on REMARK being appended to
    // headerFields at the end of the function. The built-in remark is switched off one line above.
    l.half.remarkField = true;
    l.half.secondSignatureLine = false;
    l.firstColumn = FirstColumn::RunningNumber;
    // A plain append, without the duplicate check that with() makes. It works because halfBase has
    // no English text for QRLabel7; if one were added there, the list would hold two.
    l.englishCaptions << std::pair<QString, QString>{"QRLabel7", "No"};
    l.lotLines = LotLines::NameSuffixAsStored;
    l.vat = VatSource::HalfLetterVatShop;
    l.pages = PageNumbers::PageOfCount;
    l.lastPageFigures = {"QRLabel56", "QRLabel55", "QRLabel34", "TAX_RATE", "QRLabel54", "QRLabel53", "QRLabel22"};
    l.headerFields << QStringLiteral("REMARK");
    return l;
}

// Same large type and line numbering as prnDO4sfPage, but without its page count, last-page
// figures and remark field; the figures are recomputed from the lines instead.
SalesLayout prnDO4sf()
{
    SalesLayout l = halfBase(QStringLiteral("TfprnDO4sf"));
    l.half.large = true;
    l.half.remark = false;
    l.firstColumn = FirstColumn::RunningNumber;
    l.englishCaptions << std::pair<QString, QString>{"QRLabel7", "No"};
    l.lotLines = LotLines::NameSuffixAsStored;
    l.sums = FigureSource::Recomputed;
    // Its total and grand total are its own recomputation, so its VAT is too, on every button
    // (the shown VAT beside them could differ from the grand total by the rounding of the lines).
    l.vat = VatSource::HalfLetterRecomputed;
    l.grand = GrandSource::Recomputed;
    l.words = WordsSource::RecomputedGrand;
    return l;
}

// The paged Letter document: "Page n/N", the figures on the last page, the remark over the
// closing line.
QList<SalesTitleRow> pagedLetterTitles()
{
    // Six rows, without the loan row, so the Document test below matches a single delivery order.
    // prnDO8XnewPage has a similar loop of its own with a different Thai title, and a change made
    // here does not reach it.
    QList<SalesTitleRow> t = letterTitles(false, true);
    for (SalesTitleRow &r : t) {
        if (r.kind == DocKind::SaleDeliveryOrder && r.purpose == PrintPurpose::Document) {
            r.subtitle = r.subtitleEn = QString();
            r.title = QStringLiteral("ใบส่งของ");
            r.titleEn = QStringLiteral("DELIVERY ORDER");
            // Relies on the row having four signature places. A row built from a shorter list
            // would make this index invalid.
            r.signatures[3] = QStringLiteral("ผู้มีอำนาจ");
            r.signaturesEn[3] = QStringLiteral("Authorized");
        } else if (r.kind == DocKind::SaleDeliveryOrder && r.purpose == PrintPurpose::Receipt) {
            r.extra = {{"QRLabel18", "เลขประจำตัวผู้เสียภาษี"}};
            r.extraEn = {{"QRLabel18", "Tax  ID."}};
        }
    }
    return t;
}

// Base of prnDO8Xnew as well, which keeps whatever it does not set again: the titles, field lists,
// hide and show lists and page numbering all come from here.
SalesLayout prnDO8new()
{
    SalesLayout l = letterBase(QStringLiteral("TfPrnDO8new"));
    SalesLayout::Letter &g = l.letter;
    g.fontFamily = g.captionFamily = g.figureFamily = QStringLiteral("CordiaUPC");
    g.officeTaxCaption = true;
    g.boxRow = true;
    g.pageLabel = true;
    g.salesperson = QStringLiteral("SALE_NO");
    l.englishCaptions = with(LetterEnglish, {{"QRLabel18", "Tax  ID."}});
    l.titles = pagedLetterTitles();
    // These four lines add to the base lists instead of replacing them: the box shapes to both
    // hide lists and the office tax caption to both show lists. They depend on letterBase having
    // run.
    l.line1ZeroHide = l.line1ZeroHide + BoxRow;
    l.line1ZeroShow << QStringLiteral("QRLabel18");
    l.documentSetHide = l.documentSetHide + BoxRow;
    l.documentSetShow << QStringLiteral("QRLabel18");
    l.taxLineBare = true;
    l.oneAddressLine = true;
    l.remarkOverStatement = true;
    l.headerFields = {"CUST_NO", "REF_ORDER", "INV_DATE", "SALE_NO", "CUST_CRE", "DUE_DATE"};
    l.customerFields = {"CUST_NAME", "CUST_CARD", "CUST_ATTN"};
    l.pages = PageNumbers::PageOfCount;
    l.pageItem = QStringLiteral("QRLabel43");
    l.lastPageFigures = {"QRLabel56", "QRLabel55", "QRLabel59", "QRLabel54", "QRLabel53", "QRLabel23"};
    l.build = &BuildPositionTableLayout;
    l.table = PagedLetterTable();
    return l;
}

// The big-font document set: the paged Letter document in larger type, the VAT total of the
// form, no remark. Its bands and detail rule are those of TfPrnDO8Xnew_page, so both break
// pages at the same lines.
SalesLayout prnDO8Xnew()
{
    // The class name has to be replaced straight away in a layout derived from a finished one.
    // layouts() uses it as the key, and with the old name this entry would overwrite the one for
    // prnDO8new.
    SalesLayout l = prnDO8new();
    l.className = QStringLiteral("TfPrnDO8Xnew");
    SalesLayout::Letter &g = l.letter;
    g.dataPt = 14;
    g.linePt = 12;
    g.lineBold = true;
    g.figuresBold = true;
    l.remarkOverStatement = false;
    l.vat = VatSource::TotalVat;
    l.table = BigFontSetTable();
    return l;
}

// A shop's own Letter layout: its own totals from the lines, figures and words on every page,
// the office tax-ID line with its caption, no subtitle; the three small boxes stay on stationery.
SalesLayout prnDO89Taluga()
{
    // Keeps the Letter base and the paged title table, and then takes back part of what that table
    // changed. No page numbering is set, so the last-page list is not needed either.
    SalesLayout l = letterBase(QStringLiteral("TfPrnDO89_Taluga"));
    SalesLayout::Letter &g = l.letter;
    g.dataPt = 13;
    g.figurePt = 14;
    g.linePt = 14;
    g.boxRow = true;
    g.salesperson = QStringLiteral("SALE_NO");
    QList<SalesTitleRow> t = pagedLetterTitles();
    // Restores the Thai row's subtitle on the delivery order, which pagedLetterTitles had cleared;
    // subtitleEn stays empty. On the receipt it replaces the title and removes the QRLabel18
    // captions, because this layout sets no officeTaxCaption.
    for (SalesTitleRow &r : t) {
        if (r.kind == DocKind::SaleDeliveryOrder && r.purpose == PrintPurpose::Document)
            r.subtitle = QStringLiteral("DELIVERY ORDER");
        else if (r.kind == DocKind::SaleDeliveryOrder && r.purpose == PrintPurpose::Receipt) {
            r.title = QStringLiteral("ใบแจ้งหนี้/ใบเสร็จรับเงิน/ใบกำกับสินค้า");
            r.extra = r.extraEn = {};
        }
    }
    l.titles = t;
    l.oneAddressLine = true;
    l.sums = FigureSource::Recomputed;
    l.vat = VatSource::Recomputed;
    l.grand = GrandSource::Recomputed;
    l.words = WordsSource::RecomputedGrandAbsolute;
    l.headerFields = {"CUST_NO", "REF_ORDER", "INV_DATE", "SALE_NO", "CUST_CRE", "DUE_DATE"};
    l.customerFields = {"CUST_NAME", "CUST_CARD", "CUST_ATTN"};
    l.build = &BuildPositionTableLayout;
    l.table = CustomerInvoiceTable();
    return l;
}

// Values only, into the fields of one shop's stationery: number, date, the customer memo, the
// lines and the grand total with its words on the last page. No logo, office or captions.
SalesLayout prnDODunmoor8Xnew()
{
    // Begins from a default SalesLayout, since letterBase would bring in captions, titles and hide
    // and show lists for items this page does not have.
    SalesLayout l;
    l.className = QStringLiteral("TfPrnDODunmoor8Xnew");
    l.paper = SalesPaper::Letter;
    l.marginSumMm = 12.5;
    l.build = &BuildDunmoorLayout;
    l.englishCaptions = {};
    l.titles = {};
    l.statementItem.clear();
    l.lotLines = LotLines::BySwitch;
    // The total and its words both take the amount due, and the words add a condition on the grand
    // total. lastPageFigures below names just two items for the same reason: no other figures
    // belong to this page.
    l.grand = GrandSource::AmountDue;
    l.words = WordsSource::AmountDueIfGrandPositive;
    l.pages = PageNumbers::PageOfCount;
    l.lastPageFigures = {"QRLabel53", "QRLabel23"};
    l.headerFields = {"INV_DATE", "REF_ORDER", "CUST_CRE"};
    l.customerFields = {};
    return l;
}

// Goods-out papers: quantities only, no price, amount, total, VAT or words anywhere.
SalesTitleRow storeRow(DocKind kind, std::optional<PrintPurpose> purpose, const QString &title, const QString &titleEn,
                       const QString &name, const QStringList &sig, const QStringList &sigEn)
{
    // Puts the party's caption into QRLabel4, in the wording the caller passes for Thai and a
    // fixed "Name" for English. The VAT, rate and payment members keep their defaults, in line
    // with a paper that prints no money.
    SalesTitleRow r = titleRow(kind, purpose, title, {}, titleEn, {});
    r.extra = {{"QRLabel4", name}};
    r.extraEn = {{"QRLabel4", "Name"}};
    r.statementSet = false;
    r.signatures = sig;
    r.signaturesEn = sigEn;
    return r;
}

SalesLayout prnSTORE9s()
{
    SalesLayout l;
    l.className = QStringLiteral("TfPrnSTORE9s");
    l.paper = SalesPaper::HalfLetter;
    l.marginSumMm = 22;
    l.build = &BuildStoreHalfLetterLayout;
    l.half.remark = false;
    l.englishCaptions = {{"QRLabel2", "No."},     {"QRLabel3", "Date"}, {"QRLabel4", "Name"},
                         {"QRLabel5", "Address"}, {"QRLabel7", "Code"}, {"QRLabel9", "Description"},
                         {"QRLabel8", "Qty"},     {"QRLabel6", "Unit"}};
    const QStringList deliver = {"ผู้ส่งของ", "ผู้รับของ"}, draw = {"เจ้าหน้าที่", "ผู้เบิก"};
    const QStringList drawEn = {"Officer", "Predecessor"};
    // Five rows, with the document set last and without titles or signers. In Thai the delivery
    // order as Document names deliverer and receiver while the other titled rows name officer and
    // drawer; the English signers are the same in all four.
    l.titles = {
        storeRow(DocKind::SaleDeliveryOrder, PrintPurpose::Document, "ใบส่งของ", "REQUISITION", "ชื่อลูกค้า", deliver,
                 drawEn),
        storeRow(DocKind::SaleDeliveryOrder, PrintPurpose::Receipt, "ใบเบิกสินค้า", "REQUISITION", "ผู้เบิก", draw, drawEn),
        storeRow(DocKind::SaleTaxInvoice, PrintPurpose::Document, "ใบเบิกสินค้า", "REQUISITION", "ผู้เบิก", draw, drawEn),
        storeRow(DocKind::SaleTaxInvoice, PrintPurpose::Receipt, "ใบเบิกสินค้า", "REQUISITION", "ผู้เบิก", draw, drawEn),
        storeRow(DocKind::SaleTaxInvoice, PrintPurpose::DocumentSet, {}, {}, "ชื่อลูกค้า", {}, {})};
    l.subtitleItem.clear();
    l.statementItem.clear();
    // Starts with QRLabel24, the reverse of halfBase, and the signer lists are reversed to match.
    // The deliverer comes first here and second in halfTitles, so by position QRLabel24 gets the
    // deliverer on both pages. The member also has to be set before the show lists below, which
    // read it.
    l.signatureCaptions = {"QRLabel24", "QRLabel25"};
    l.signatureLines = {"QRShape15", "QRShape5"};
    const QStringList frames = {"QRShape10", "QRShape1", "QRShape9", "QRShape6"};
    const QStringList lines = {"QRShape15", "QRShape5"};
    const QStringList captions = {"QRLabel2", "QRLabel3", "QRLabel4", "QRLabel5",
                                  "QRLabel7", "QRLabel9", "QRLabel8", "QRLabel6"};
    const QStringList office = {"QRLabel20", "QRLabel21", "QRLabel18", "QRLabel30"};
    l.line1ZeroHide = frames + lines + captions;
    l.line1ZeroShow = QStringList{"QRLabel1"} + office + l.signatureCaptions;
    l.line1OneShow = frames + lines + captions + QStringList{"QRLabel1"} + office + l.signatureCaptions;
    l.documentSetHide = frames + lines + captions + QStringList{"QRLabel1"} + l.signatureCaptions;
    l.documentSetShow = office;
    l.logoShifted = {"QRLabel20", "QRLabel21", "QRLabel18"};
    l.logoBeside = 63;
    l.logoEdge = 11;
    // The page has no amount in words and no after-discount figure, so both item names are
    // emptied, as are the subtitle and statement items above.
    l.wordsItem.clear();
    l.afterDiscountItem.clear();
    l.headerFields = {"INV_DATE", "CUST_NAME"};
    l.customerFields = {};
    return l;
}

SalesLayout prnSTORE8()
{
    SalesLayout l;
    l.className = QStringLiteral("TfPrnSTORE8");
    l.paper = SalesPaper::Letter;
    l.marginSumMm = 12.5;
    l.build = &BuildStoreLetterLayout;
    l.englishCaptions = {{"QRLabel2", "No."},       {"QRLabel3", "Date"},    {"QRLabel6", "Cust No"},
                         {"QRLabel4", "Cust Name"}, {"QRLabel5", "Address"}, {"QRLabel14", "Ref."},
                         {"QRLabel17", "Sale"},     {"QRLabel7", "Code"},    {"QRLabel9", "Description"},
                         {"QRLabel8", "Qty"},       {"QRLabel37", "Unit"}};
    // by purpose, whatever the kind; the officer caption of the English text stays hidden
    const QString received = QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว");
    // The same texts as S1 and S1En, held separately; a change to those constants does not reach
    // this layout.
    const QString receivedEn = QStringLiteral("** Received above goods in good order and condition");
    // Two kinds by three purposes give six rows. The title and the signers are decided by
    // different tests, so the document set is mixed: it is not a Receipt and gets the delivery
    // title, but it is not a Document either and gets the drawer and officer as signers.
    for (DocKind kind : {DocKind::SaleDeliveryOrder, DocKind::SaleTaxInvoice})
        for (PrintPurpose purpose : {PrintPurpose::Document, PrintPurpose::Receipt, PrintPurpose::DocumentSet}) {
            const QString title =
                purpose == PrintPurpose::Receipt ? QStringLiteral("ใบเบิก") : QStringLiteral("ใบส่งของ");
            const QStringList sig = purpose == PrintPurpose::Document ? QStringList{"ผู้รับของ", "", "", "ผู้ส่งของ"}
                                                                      : QStringList{"ผู้เบิก", "", "", "เจ้าหน้าที่"};
            SalesTitleRow r = titleRow(kind, purpose, title, {}, "REQUISITION", {});
            r.extraEn = {{"QRLabel4", "Name"}, {"QRLabel44", "Officer"}};
            r.statement = received;
            r.statementEn = receivedEn;
            r.signatures = sig;
            // Three empty places keep the one English signer at index 3. The officer's wording
            // travels separately, through QRLabel44 in extraEn.
            r.signaturesEn = {"", "", "", "Predecessor"};
            l.titles << r;
        }
    l.signatureCaptions = SignatureCaptions;
    l.signatureLines = SignatureLines;
    const QStringList frames = {"QRShape10", "QRShape3", "QRShape4", "QRShape7"};
    const QStringList captions = {"QRLabel2",  "QRLabel3", "QRLabel4", "QRLabel5", "QRLabel6", "QRLabel14",
                                  "QRLabel17", "QRLabel7", "QRLabel9", "QRLabel8", "QRLabel37"};
    l.line1ZeroHide = frames + SignatureLines + captions;
    l.line1ZeroShow = Titles + QStringList{"QRLabel20", "QRLabel21", "QRLabel22", "QRLabel30"};
    l.line1OneShow = frames + captions + QStringList{"QRLabel18"};
    l.documentSetHide = frames + SignatureLines + captions + Titles;
    l.documentSetShow = {};
    l.logoShifted = {"QRLabel20"};
    l.wordsItem.clear();
    l.afterDiscountItem.clear();
    l.headerFields = {"INV_DATE", "CUST_NAME", "CUST_NO", "REF_ORDER", "SALE_NO"};
    l.customerFields = {};
    return l;
}

// The two box labels; neither prints money.
SalesLayout prncover4s()
{
    // Item numbers are reused freely on the label: QRLabel1 is the address caption here, while on
    // the document pages it is the title. Hence titleItem is cleared along with the subtitle and
    // statement, so that no title text lands on the address.
    SalesLayout l;
    l.className = QStringLiteral("Tfprncover4s");
    l.paper = SalesPaper::HalfLetter;
    l.marginSumMm = 22;
    l.build = &BuildBoxLabelLayout;
    l.half.remark = false;
    l.englishCaptions = {{"QRLabel4", "Cust Name"}, {"QRLabel1", "Address"}, {"QRLabel11", "Province"},
                         {"QRLabel2", "Tel."},      {"QRLabel3", "Sender"},  {"QRLabel6", "Tel."},
                         {"QRLabel5", "Pieces"}};
    l.subtitleItem.clear();
    l.titleItem.clear();
    l.statementItem.clear();
    l.line1ZeroHide = {"QRLabel2", "QRLabel3", "QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7"};
    // Copies the list just assigned, so the two settings switch exactly the same six items. Assign
    // line1ZeroHide first, or this one stays empty.
    l.line1OneShow = l.line1ZeroHide;
    l.wordsItem.clear();
    l.afterDiscountItem.clear();
    l.headerFields = {"CUST_NAME", "SALE_NAME", "REMARK"};
    l.customerFields = {"CUST_ADD4", "CUST_TEL"};
    return l;
}

SalesLayout prncover8()
{
    SalesLayout l;
    l.className = QStringLiteral("Tfprncover8");
    l.paper = SalesPaper::Letter;
    // The wider margin sum of the half-letter pages on Letter paper; the other Letter layouts in
    // this file use 12.5.
    l.marginSumMm = 22;
    l.build = &BuildWayBillLayout;
    l.englishCaptions = {{"QRLabel2", "No."},     {"QRLabel3", "Date"}, {"QRLabel4", "Cust Name"},
                         {"QRLabel5", "Address"}, {"QRLabel7", "No"},   {"QRLabel9", "Description"},
                         {"QRLabel8", "Qty"},     {"QRLabel6", "Unit"}};
    // The single row of the table: a delivery order printed as Document. The signers run
    // deliverer, then receiver, to fit the caption order QRLabel24, QRLabel25 set below.
    SalesTitleRow r = titleRow(DocKind::SaleDeliveryOrder, PrintPurpose::Document, "ใบส่งของชั่วคราว", {}, "Way Bill", {});
    r.extra = {{"QRLabel4", "ชื่อผู้รับ"}};
    r.extraEn = {{"QRLabel4", "Cust Name"}};
    r.statementSet = false;
    r.signatures = {"ผู้ส่งสินค้า", "ผู้รับสินค้า"};
    r.signaturesEn = {"Delivered By", "Receiver"};
    l.titles = {r};
    l.subtitleItem.clear();
    l.statementItem.clear();
    l.signatureCaptions = {"QRLabel24", "QRLabel25"};
    l.signatureLines = {"QRShape15", "QRShape5"};
    const QStringList rules = {"QRShape10", "QRShape1", "QRShape9", "QRShape6", "QRShape15", "QRShape5"};
    const QStringList captions = {"QRLabel2", "QRLabel3", "QRLabel4", "QRLabel5",
                                  "QRLabel7", "QRLabel9", "QRLabel8", "QRLabel6"};
    l.line1ZeroHide = rules + captions;
    l.line1ZeroShow = {"QRLabel1", "QRLabel20", "QRLabel21", "QRLabel18", "QRLabel30", "QRLabel24", "QRLabel25"};
    // Reads line1ZeroShow, so it must stay after that assignment. Here the captions and rules are
    // shown in addition to what the other setting shows.
    l.line1OneShow = rules + captions + l.line1ZeroShow;
    l.logoShifted = {"QRLabel20", "QRLabel21", "QRLabel18"};
    l.logoBeside = 63;
    l.logoEdge = 11;
    l.wordsItem.clear();
    l.afterDiscountItem.clear();
    l.headerFields = {"INV_DATE", "CUST_NAME", "REF_ORDER"};
    l.customerFields = {};
    return l;
}

// The billing notice of one sale: the paged letter layout, purpose 4 only.
SalesLayout prnDO8Rukka()
{
    // Changes the text and caption families and sizes but not figureFamily, which stays as
    // prnDO8XnewPage set it. Page numbering, last-page figures, VAT source and field lists are
    // inherited too. Assigning titles discards the inherited table, so the two billing rows are
    // the only ones left.
    SalesLayout l = prnDO8XnewPage();
    l.className = QStringLiteral("TfPrnDO8_Rukka");
    l.letter.fontFamily = l.letter.captionFamily = QStringLiteral("EucrosiaUPC");
    l.letter.dataPt = 12;
    l.letter.lineBold = false;
    l.letter.figurePt = 12;
    l.letter.figuresBold = false;
    SalesTitleRow k1 = titleRow(DocKind::SaleDeliveryOrder, PrintPurpose::BillingNotice, "ใบแจ้งหนี้", {}, "Invoice", {});
    k1.rate = k1.percent = 1;
    footer(k1, {}, S1En, {"ผู้รับแจ้ง", "ผู้แจ้งหนี้", "", "ผู้จัดการ"}, {"ผู้รับของ", "ผู้แจ้งหนี้", "", "Manager"}, 0);
    SalesTitleRow k2 = titleRow(DocKind::SaleTaxInvoice, PrintPurpose::BillingNotice, "ใบแจ้งหนี้", {}, "ใบแจ้งหนี้", {});
    k2.rate = 1;
    k2.percent = 0;
    footer(k2, {}, {}, {"", "", "", ""}, {"", "", "", ""}, 0);
    l.titles = {k1, k2};
    l.remarkOverStatement = true;
    l.table = BillingNoteTable();
    return l;
}

// Purchase orders, goods-received notes and quotations, and the older generation

struct PurchaseTitle {
    // The struct is filled by position with one kind and twelve strings, so two swapped texts
    // still compile. The order is titles, signers, statements, VAT captions, then the reference
    // captions, plain before VAT and, within each pair, Thai before English.
    DocKind plainKind;
    QString title, titleEn, signer, signerEn;
    QString plainStatement, vatStatement; // the same in both wordings
    QString vatCaption, vatCaptionEn;
    QString plainRef, plainRefEn, vatRef, vatRefEn;
};

// One row per kind: the kind without VAT, then the kind with VAT. Only the outer signature
// places print: the left signer and the manager.
QList<SalesTitleRow> purchaseTitles(const PurchaseTitle &p)
{
    // For prnORD3 the row without VAT gets the statement "*** ", an empty VAT caption, rate 0 and
    // "Ref." in both wordings. The VAT row gets an empty statement, the VAT captions, rate 1 and a
    // Thai reference caption with "Ref." in English.
    QList<SalesTitleRow> t;
    for (const bool vat : {false, true}) {
        // The VAT kind is looked up from the plain one, so callers name just the plain kind. It
        // must be one for which withVat() yields the matching VAT kind.
        const DocKind kind = vat ? docKindInfo(p.plainKind).withVat() : p.plainKind;
        SalesTitleRow r = titleRow(kind, std::nullopt, p.title, {}, p.titleEn, {});
        r.vatSet = true;
        r.vatCaption = vat ? p.vatCaption : QString();
        r.vatCaptionEn = vat ? p.vatCaptionEn : QString();
        r.rate = r.percent = vat ? 1 : 0;
        r.statement = r.statementEn = vat ? p.vatStatement : p.plainStatement;
        r.signatures = {p.signer, "", "", "ผู้จัดการ"};
        r.signaturesEn = {p.signerEn, "", "", "Manager"};
        r.payment = 0;
        r.extra = {{"QRLabel54", QString()}, {"QRLabel14", vat ? p.vatRef : p.plainRef}};
        r.extraEn = {{"QRLabel54", QString()}, {"QRLabel14", vat ? p.vatRefEn : p.plainRefEn}};
        t << r;
    }
    return t;
}

SalesLayout purchaseBase(const QString &className, const PrintTableSet &tables, const QString &codeCaption,
                         const QString &nameCaption, const QString &codeEn, const QString &nameEn)
{
    // The sales title table from letterBase is still in place when this returns. Each caller
    // therefore has to assign purchaseTitles, or the document would carry rows for sales kinds
    // only.
    SalesLayout l = letterBase(className);
    l.tables = tables;
    SalesLayout::Letter &g = l.letter;
    g.fontFamily = QStringLiteral("CordiaUPC");
    g.captionFamily = QStringLiteral("EucrosiaUPC");
    g.customerTaxFields = false;
    g.salesperson = QStringLiteral("SALE_NO");
    // The counterparty captions are given twice: here as the texts of the design and on the next
    // line in English, where with() replaces the customer wording of LetterEnglish.
    l.designCaptions = {{"QRLabel6", codeCaption}, {"QRLabel4", nameCaption}};
    l.englishCaptions = with(LetterEnglish, {{"QRLabel6", codeEn}, {"QRLabel4", nameEn}});
    l.wording = Wording::ThaiOrEnglish;
    l.taxIdEn = QStringLiteral("Tax ID  ");
    l.lotLines = LotLines::Always;
    l.totalsVariant = PrintTotalsVariant::purchaseDocument();
    l.sums = FigureSource::Recomputed;
    l.vat = VatSource::RecomputedVatKinds;
    l.grand = GrandSource::Recomputed;
    l.words = WordsSource::RecomputedGrand;
    l.headerFields = {"CUST_NO", "CUST_NAME", "REF_ORDER", "INV_DATE", "SALE_NO", "CUST_CRE", "DUE_DATE"};
    l.customerFields = {};
    return l;
}

// The entries are positional. The two purchase sets end in supply and the quotation set in
// customer, which has to agree with the counterparty captions the layout passes to purchaseBase.
const PrintTableSet OrderTables{QStringLiteral("Tmpord"), QStringLiteral("Tmpord1"), QStringLiteral("supply")};
const PrintTableSet ReceiptTables{QStringLiteral("order0"), QStringLiteral("order1"), QStringLiteral("supply")};
const PrintTableSet QuotationTables{QStringLiteral("Quotation"), QStringLiteral("Quotation1"),
                                    QStringLiteral("customer")};

SalesLayout prnORD3()
{
    SalesLayout l =
        purchaseBase(QStringLiteral("TfPrnORD3"), OrderTables, "รหัสผู้ขาย", "ชื่อผู้ขาย", "Supply No", "Supply Name");
    l.titles = purchaseTitles({DocKind::PurchaseOrder,
                               "ใบสั่งซื้อ",
                               "Purchase Order",
                               "ผู้สั่งซื้อ",
                               "Order by",
                               "*** ",
                               {},
                               "ภาษี [VAT]",
                               "VAT",
                               "Ref.",
                               "Ref.",
                               "อ้างถึง",
                               "Ref."});
    return l;
}

// Shares its captions and policies with prnORD3; what differs is the table set, the document kind,
// the titles and the signer.
SalesLayout prnIN3()
{
    SalesLayout l =
        purchaseBase(QStringLiteral("TfPrnIN3"), ReceiptTables, "รหัสผู้ขาย", "ชื่อผู้ขาย", "Supply No", "Supply Name");
    l.titles = purchaseTitles({DocKind::PurchaseFlatRate,
                               "ใบนำเข้า",
                               "Instock",
                               "ผู้นำเข้า",
                               "Instock by",
                               "*** ",
                               {},
                               "ภาษี [VAT]",
                               "VAT",
                               "Ref.",
                               "Ref.",
                               "อ้างถึง",
                               "Ref."});
    return l;
}

SalesLayout prnQUO3()
{
    SalesLayout l =
        purchaseBase(QStringLiteral("TfPrnQUO3"), QuotationTables, "รหัสลูกค้า", "ชื่อลูกค้า", "Cust No", "Cust Name");
    // "Vat" stands beside the printed rate: a fixed "Vat 7" would be wrong at any other rate.
    l.titles = purchaseTitles({DocKind::Quotation,
                               "ใบเสนอราคา",
                               "Quotation",
                               "ผู้เสนอราคา",
                               "Quotation by",
                               {},
                               {},
                               "ภาษี [Vat]",
                               "Vat",
                               "Ref.",
                               "Ref.",
                               "Ref.",
                               "Ref."});
    return l;
}

// The older generation's policies on any member: the office row of the document's office, Thai
// captions and words only, unrounded totals, 14-point data and the taller line bands.
SalesLayout &olderPolicies(SalesLayout &l)
{
    // Changes the layout in place and returns the same object. It clears captions, so it must run
    // after the base has filled them; type sizes or captions meant to differ from these policies
    // must be set after the call.
    l.officeRow = OfficeRow::DocumentOffice;
    l.wording = Wording::ThaiOnly;
    l.englishCaptions.clear();
    l.laoCaptions.clear();
    l.floatingTotals = true;
    l.letter.dataPt = 14;
    l.letter.figurePt = 14;
    l.letter.linePt = 14;
    const double heights[4] = {25, 51, 69, 25};
    std::copy(std::begin(heights), std::end(heights), l.letter.heights);
    return l;
}

SalesLayout olderPurchase(SalesLayout l, const QString &className, const QString &statement)
{
    // Takes a finished layout by value and turns that copy into the older form, leaving the
    // function it came from unaffected. The new class name keeps the two apart in layouts().
    l.className = className;
    olderPolicies(l);
    l.letter.fontFamily = QStringLiteral("EucrosiaUPC");
    // the older pair never changes the counterparty captions of its design
    l.designCaptions.clear();
    l.lotLines = LotLines::LotOrSerialTwoLines;
    // Rewrites the Thai side of each row and leaves the English texts, which the Thai-only wording
    // set by olderPolicies makes irrelevant. Both kinds now get the same statement and reference
    // caption. For the quotation with VAT, "ภาษี [Vat]" becomes "ภาษี [VAT]".
    for (SalesTitleRow &r : l.titles) {
        const bool vat = docKindInfo(r.kind).vat;
        r.vatCaption = vat ? QStringLiteral("ภาษี [VAT]") : QString();
        r.statement = statement;
        r.extra = {{"QRLabel54", QString()}, {"QRLabel14", "อ้างถึง"}};
    }
    return l;
}

SalesLayout prnORD3Older()
{
    return olderPurchase(prnORD3(), QStringLiteral("TPrnORD3"), QStringLiteral("*** จัดส่งสินค้าตามรายการข้างบนนี้"));
}

SalesLayout prnQUO3Older()
{
    return olderPurchase(prnQUO3(), QStringLiteral("TPrnQUO3"), {});
}

// The older Letter sales layouts: the title table of kinds 1 and 2, every caption Thai.
SalesLayout olderLetter(const QString &className)
{
    // The order of steps counts: olderPolicies clears the captions that letterBase filled, and the
    // title table is then replaced by the five-row one before the loop adjusts it.
    SalesLayout l = letterBase(className);
    olderPolicies(l);
    l.titles = letterTitles(false, false);
    for (SalesTitleRow &r : l.titles) {
        r.shortTitle.clear();
        // Covers all three tax-invoice rows, the document set included. They need this because
        // withVat does not set a caption; the delivery orders already have theirs emptied by
        // noVat.
        if (r.kind == DocKind::SaleTaxInvoice) {
            r.vatSet = true;
            r.vatCaption = QStringLiteral("ภาษี [VAT]");
        }
        r.extra << std::pair<QString, QString>{"QRLabel14", "อ้างถึง"};
    }
    l.letter.customerTaxFields = false;
    l.letter.salesperson = QStringLiteral("SALE_NO");
    l.lotLines = LotLines::SerialTwoLines;
    l.sums = FigureSource::Recomputed;
    l.vat = VatSource::RecomputedVatKinds;
    l.grand = GrandSource::Recomputed;
    l.words = WordsSource::RecomputedGrand;
    l.headerFields = {"CUST_NO", "CUST_NAME", "REF_ORDER", "INV_DATE", "SALE_NO", "CUST_CRE", "DUE_DATE"};
    l.customerFields = {};
    return l;
}

SalesLayout prnDO8Older()
{
    return olderLetter(QStringLiteral("TPrnDO8"));
}

// With the English captions cleared, the heading of the number column is changed through
// designCaptions, where prnDO9 changes the English text.
SalesLayout prnDO9Older()
{
    SalesLayout l = olderLetter(QStringLiteral("TPrnDO9"));
    l.firstColumn = FirstColumn::RunningNumber;
    l.designCaptions = {{"QRLabel7", "ลำดับที่"}};
    l.totalQuantity = true;
    return l;
}

// The older half-letter pair: the half-letter page under the older policies, titled by kind,
// with VAT and discount lines by the document's kind.
SalesLayout olderHalf(const QString &className, FirstColumn first)
{
    // Starts from the modern half-letter page and then replaces its figure policies: the totals
    // variant becomes that of sales documents, and sums, VAT, grand total and words are recomputed
    // together. Page numbering is removed along with its item.
    SalesLayout l = halfBase(className);
    olderPolicies(l);
    for (SalesTitleRow &r : l.titles)
        r.shortTitle.clear();
    l.half.remark = false;
    l.vatFlagByKind = true;
    l.firstColumn = first;
    // a compact header: no reference line and no customer tax number
    l.designCaptions = {
        {"QRLabel7", first == FirstColumn::RunningNumber ? "ลำดับ" : "รหัส"}, {"QRLabel27", ""}, {"QRLabel23", ""}};
    l.lotLines = LotLines::NameSuffixAsStored;
    l.totalsVariant = PrintTotalsVariant::salesDocument();
    l.sums = FigureSource::Recomputed;
    l.vat = VatSource::RecomputedVatKinds;
    l.grand = GrandSource::Recomputed;
    l.words = WordsSource::RecomputedGrand;
    l.pages = PageNumbers::None;
    l.pageItem.clear();
    l.headerFields = {"INV_DATE", "CUST_NAME", "CUST_CRE", "DUE_DATE"};
    return l;
}

SalesLayout prnDO4sOlder()
{
    return olderHalf(QStringLiteral("TPrnDO4s"), FirstColumn::RunningNumber);
}

SalesLayout prnDO9sOlder()
{
    return olderHalf(QStringLiteral("TPrnDO9s"), FirstColumn::ProductCode);
}

// The older bilingual pair: Thai captions with their English wording under them.
SalesLayout olderBilingual(const QString &className, FirstColumn first)
{
    // Built from a default layout because the item numbers differ from both other pages. For that
    // reason each list it uses is defined locally, and none of the file-level groups apply.
    SalesLayout l;
    l.className = className;
    l.paper = SalesPaper::Letter;
    l.marginSumMm = 12.5;
    l.build = &BuildBilingualSalesLayout;
    olderPolicies(l);
    l.firstColumn = first;
    const QStringList frames = {"QRShape10", "QRShape8", "QRShape1", "QRShape14", "QRShape7"};
    const QStringList lines = {"QRShape15", "QRShape11", "QRShape5"};
    const QStringList numberDate = {"QRLabel2", "QRLabel3"};
    const QStringList captions = {
        "QRLabel4",  "QRLabel31", "QRLabel5",  "QRLabel32", "QRLabel6",  "QRLabel49", "QRLabel14", "QRLabel39",
        "QRLabel15", "QRLabel40", "QRLabel16", "QRLabel41", "QRLabel18", "QRLabel42", "QRLabel50", "QRLabel51",
        "QRLabel17", "QRLabel43", "QRLabel7",  "QRLabel33", "QRLabel8",  "QRLabel34", "QRLabel37", "QRLabel35",
        "QRLabel9",  "QRLabel61", "QRLabel10", "QRLabel62", "QRLabel11", "QRLabel63", "QRLabel12", "QRLabel64",
        "QRLabel28", "QRLabel52", "QRLabel59", "QRLabel29", "QRLabel19"};
    const QStringList titles = {"QRLabel1", "QRLabel27"};
    const QStringList office = {"QRLabel20", "QRLabel21", "QRLabel22"};
    // Three pairs, each a signer's caption followed by the item for its English wording.
    // signatureCaptions below takes the first of each pair, and the English halves are filled
    // through the extra captions of the title rows.
    const QStringList signatures = {"QRLabel24", "QRLabel46", "QRLabel44", "QRLabel45", "QRLabel25", "QRLabel47"};
    l.signatureCaptions = {"QRLabel24", "QRLabel44", "QRLabel25"};
    l.signatureLines = lines;
    l.paymentBox = {"QRLabel66", "QRLabel67", "QRLabel68", "QRLabel69", "QRLabel70"};
    l.line1ZeroHide = frames + lines + numberDate + captions;
    l.line1ZeroShow = titles + office + QStringList{"QRLabel25", "QRLabel47", "QRLabel48"};
    // The collector's place is left out on purpose: QRShape11, QRLabel44 and QRLabel45 are
    // missing, since whether QRLabel45 shows is decided row by row in the lambda below.
    l.line1OneShow = frames + QStringList{"QRShape15", "QRShape5"} + numberDate + titles + captions +
                     QStringList{"QRLabel48", "QRLabel25", "QRLabel47", "QRLabel24", "QRLabel46"};
    // Reads paymentBox, so that list must be assigned first.
    l.documentSetHide = frames + lines + numberDate + captions + l.paymentBox + QStringList{"QRLabel48"} + signatures;
    l.documentSetShow = titles + office;
    l.logoShifted = {"QRLabel20"};
    l.logoBeside = 113;
    l.logoEdge = 39;
    l.designCaptions = {{"QRLabel45", "COLLECTION"}};

    const Captions english = {{"QRLabel46", "SENDER"}, {"QRLabel45", "COLLECTION"}, {"QRLabel47", "RECEIVER"}};
    const Captions taxRate = {{"QRLabel18", "อัตราภาษี"}, {"QRLabel42", "TAX RATE"}};
    // Captures english and taxRate by reference, which holds because it is called only while this
    // function runs. Title and subtitle are passed for both wordings alike.
    auto row = [&](DocKind k, PrintPurpose p, const QString &t, const QString &sub, bool vat, bool collector,
                   int payment) {
        SalesTitleRow r = titleRow(k, p, t, sub, t, sub);
        r.vatSet = true;
        r.vatCaption = r.vatCaptionEn = vat ? QStringLiteral("ภาษี  [ VAT ]") : QString();
        // Without VAT the tax-rate pair gets empty texts instead of being left out, so no caption
        // remains from the design.
        r.extra = vat ? taxRate : Captions{{"QRLabel18", ""}, {"QRLabel42", ""}};
        r.statementSet = false;
        if (p != PrintPurpose::DocumentSet) {
            r.signatures = r.signaturesEn = {"ผู้ส่งของ", collector ? "ผู้รับเงิน" : "", "ผู้รับของ"};
            r.extra += english;
            // Assigned before the two appends that follow; moving it below them would drop their
            // entries. A tax-invoice receipt ends up showing QRLabel46, QRLabel47, QRLabel45,
            // QRLabel54 and TAX_RATE and hiding nothing, while a temporary delivery order shows
            // the first two and hides the other three.
            r.show = {"QRLabel46", "QRLabel47"};
            (collector ? r.show : r.hide) << QStringLiteral("QRLabel45");
        } else {
            // The document set keeps three signature places, all empty, and blanks the English
            // halves as well. It adds nothing about QRLabel45 to show or hide, since its text is
            // empty.
            r.signatures = r.signaturesEn = {"", "", ""};
            r.extra += Captions{{"QRLabel46", ""}, {"QRLabel45", ""}, {"QRLabel47", ""}};
        }
        (vat ? r.show : r.hide) << QStringLiteral("QRLabel54") << QStringLiteral("TAX_RATE");
        r.payment = payment;
        return r;
    };
    // Collector and payment go together: the two receipts have both, the other three rows neither.
    l.titles = {
        row(DocKind::SaleDeliveryOrder, PrintPurpose::Document, "ใบส่งของชั่วคราว", "TEMP DELIVERY ORDER", false, false,
            0),
        row(DocKind::SaleDeliveryOrder, PrintPurpose::Receipt, "ใบเสร็จรับเงิน", "RECEIPT", false, true, 1),
        row(DocKind::SaleTaxInvoice, PrintPurpose::DocumentSet, {}, {}, true, false, 0),
        row(DocKind::SaleTaxInvoice, PrintPurpose::Document, "ใบส่งสินค้าและใบกำกับภาษี", "TAX INVOICE", true, false, 0),
        row(DocKind::SaleTaxInvoice, PrintPurpose::Receipt, "ใบเสร็จรับเงิน/ใบกำกับภาษี", "RECEIPT/TAX INVOICE", true, true,
            1)};
    l.lotLines = LotLines::NameSuffixAsStored;
    l.totalsVariant = PrintTotalsVariant::salesDocument();
    l.sums = FigureSource::Recomputed;
    l.vat = VatSource::RecomputedVatKinds;
    l.figuresAlwaysFilled = true;
    l.grand = GrandSource::Recomputed;
    l.words = WordsSource::RecomputedGrand;
    l.afterDiscountItem = QStringLiteral("QRLabel60");
    l.addressWithTel = true;
    l.headerFields = {"INV_NO",   "INV_DATE", "CUST_NAME", "CUST_NO", "REF_ORDER",
                      "CUST_CRE", "DUE_DATE", "CUST_DISC", "SALE_NO"};
    return l;
}

SalesLayout prnDO2Older()
{
    return olderBilingual(QStringLiteral("TPrnDO2"), FirstColumn::ProductCode);
}

SalesLayout prnDO1Older()
{
    return olderBilingual(QStringLiteral("TPrnDO1"), FirstColumn::RunningNumber);
}

// Built on the first call and unchanged afterwards; the initialisation of a local static is
// thread-safe. Building it on demand also means that the constants above are ready, provided
// nobody asks for a layout during static initialisation of another source file.
const QHash<QString, SalesLayout> &layouts()
{
    static const QHash<QString, SalesLayout> all = [] {
        QHash<QString, SalesLayout> h;
        // The registry of 31 layouts. A new layout function has no effect until it is added here,
        // and its class name must be unique, because insert replaces an entry with the same key
        // without notice.
        for (const SalesLayout &l :
             {prnDO8(),           prnLoan(),      prnDO4s(),      prnDO9(),        prnDO8b(),
              prnDO8XnewPage(),   prnDO4sfPage(), prnDO4sf(),     prnNalvo8new(),  prnEARN8(),
              prnDO8newWendrik(), prnDO8new(),    prnDO8Xnew(),   prnDO89Taluga(), prnDODunmoor8Xnew(),
              prnSTORE9s(),       prnSTORE8(),    prncover4s(),   prncover8(),     prnDO8Rukka(),
              prnORD3(),          prnIN3(),       prnQUO3(),      prnORD3Older(),  prnQUO3Older(),
              prnDO8Older(),      prnDO9Older(),  prnDO4sOlder(), prnDO9sOlder(),  prnDO2Older(),
              prnDO1Older()})
            h.insert(l.className, l);
        return h;
    }();
    return all;
}

} // namespace

// Looks up by exact, case-sensitive name, so "TPrnDO8" and "TfPrnDO8" are different layouts. An
// unknown or empty name gives nullptr, which the caller has to check. The pointer leads into the
// shared table: it stays valid while the program runs and must not be deleted.
const SalesLayout *FindSalesLayout(const QString &className)
{
    const auto &all = layouts();
    auto it = all.constFind(className);
    return it == all.constEnd() ? nullptr : &it.value();
}

QStringList SalesLayoutNames()
{
    // A QHash returns its keys in no dependable order, so the names are sorted to give a stable
    // list. The comparison is case-sensitive, which puts the names starting with "TPrn" before
    // those starting with "TfPrn".
    QStringList names = layouts().keys();
    names.sort();
    return names;
}
