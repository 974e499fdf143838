/*
 * Turns one layout description into a printed sales document: the constructor builds the page and
 * remembers its drawn state, and QuickRep1BeforePrint fills it in before a run. That set-up loads
 * the document, works out totals, then runs the apply steps, which write item texts and visibility
 * by name and share m_data, m_totals and the setting strings. Several steps touch the same items,
 * so a later step overrides an earlier one and their order matters. After set-up the band handlers
 * adjust the page: the detail handler for a line, the header and footer handlers for page numbers
 * and last-page figures.
 */
#include "printforms/saleslayout.h"

#include "core/documentkind.h"
#include "core/lang.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "platform/report/displaymask.h"
#include "printforms/printformtext.h"

#include <QImage>

namespace
{

// Converts design pixels at 96 per inch to millimetres: 96 gives 25.4, and a 20 pixel line height
// gives about 5.3.
constexpr double px(double p)
{
    return p * 25.4 / 96.0;
}

const QString Money2 = QStringLiteral("##,###,##0.00");

} // namespace

// m_layout is a reference, not a copy, so the layout passed in must outlive the form.
SalesLayoutForm::SalesLayoutForm(const SalesLayout &layout, QObject *parent)
    : PrintFormBase(layout.className, parent), m_layout(layout)
{
    // The build has to come first: the bands looked up below and the items saved at the end exist
    // only after it.
    layout.build(QuickRep1, layout);
    if (ReportBand *d = QuickRep1.band(BandType::Detail))
        d->beforePrint = [this](ReportBand &b, bool &p) { QRBand2BeforePrint(b, p); };
    if (ReportBand *h = QuickRep1.band(BandType::PageHeader))
        h->beforePrint = [this](ReportBand &b, bool &p) { PageHeaderBeforePrint(b, p); };
    if (ReportBand *f = QuickRep1.band(BandType::PageFooter))
        f->beforePrint = [this](ReportBand &b, bool &p) { PageFooterBeforePrint(b, p); };
    // "Page n/N" needs the count of this very document: the report lays itself out twice.
    QuickRep1.twoPass = layout.pages == PageNumbers::PageOfCount;
    // Saves the drawn state of the items in these three bands, keyed by name, for restoreDesign.
    // Items a layout puts in another band type would not be restored between runs.
    for (BandType t : {BandType::PageHeader, BandType::Detail, BandType::PageFooter})
        if (ReportBand *b = QuickRep1.band(t))
            for (const auto &it : b->items())
                m_design.insert(it->name(), {it->visible, it->text, it->rect});
}

ReportItem *SalesLayoutForm::find(const QString &name) const
{
    return QuickRep1.item(name);
}

// A step names the items of the whole family; a member without one of them has nothing to change.
void SalesLayoutForm::setText(const QString &name, const QString &text)
{
    if (ReportItem *it = find(name))
        it->text = text;
}

void SalesLayoutForm::show(const QString &name, bool on)
{
    if (ReportItem *it = find(name))
        it->visible = on;
}

void SalesLayoutForm::showAll(const QStringList &names, bool on)
{
    for (const QString &n : names)
        show(n, on);
}

// Every run starts from the drawn layout, so a second preparation of the same instance prints
// what the first did.
void SalesLayoutForm::restoreDesign()
{
    // The names came from the report itself, so the lookup is not checked for null. An item
    // renamed or removed after construction would break this loop.
    for (auto it = m_design.constBegin(); it != m_design.constEnd(); ++it) {
        ReportItem *i = find(it.key());
        i->visible = it->visible;
        i->text = it->text;
        i->rect = it->rect;
    }
    // The saved state holds visibility, text and position but no picture, so the logo image is
    // cleared separately.
    if (ReportItem *logo = find(QStringLiteral("QRImage1")))
        logo->image = QImage();
    m_amountText.clear();
    m_discountFlag = Money();
}

int SalesLayoutForm::documentPageCount() const
{
    return QuickRep1.totalPages();
}

// Prepares a whole run. Setting printReport to false together with report.cancel stops the
// printout, either when the document cannot be loaded or when a wanted logo cannot be read.
void SalesLayoutForm::QuickRep1BeforePrint(ReportForm &report, bool &printReport)
{
    // The second pass of a paged layout only lays out again with the count of the first.
    if (report.pass() == 2)
        return;
    const SalesLayout &l = m_layout;
    // the kind and purpose of this run
    m_kind = m_request.documentKind;
    m_purpose = m_request.purpose;
    // Set before applyCaptions and applyTitles, which both choose their texts by it. A ThaiOnly
    // layout stays false whatever the user interface language is.
    m_english = l.wording != Wording::ThaiOnly && UiIsEnglish();
    // Must come before the captions, or it would wipe them out. Without it the 2 mm that
    // applyCaptions takes off QRLabel10 in English would add up, to 4 mm on the second run.
    restoreDesign();
    applyCaptions();
    // the document, its customer and the settings row (the logo waits for LINE4)
    QString error;
    // Starts from empty data, so rows of the previous document do not remain if the database fails
    // to open.
    m_data = SalesPrintData();
    // The load is tried only after the database has opened; whichever of the two fails supplies
    // the message for the cancelled report.
    if (!openDatabase(&error) ||
        !m_data.load(Database1.db(), m_request.documentNo, l.tables.header, l.tables.lines, l.tables.counterparty,
                     l.officeRow == OfficeRow::DocumentOffice, &error)) {
        report.cancel(error);
        printReport = false;
        return;
    }
    m_line1 = m_data.setting(QStringLiteral("LINE1"));
    m_line4 = m_data.setting(QStringLiteral("LINE4"));
    m_typeVat = m_data.setting(QStringLiteral("TYPE_VAT"));
    m_hideDate = m_data.setting(QStringLiteral("HIDE_DATE"));
    m_fgSn = m_data.setting(QStringLiteral("FG_SN"));
    m_view1 = m_data.setting(QStringLiteral("VIEW1"));
    m_discountFlag = Money::fromVariant(m_data.headerValue(QStringLiteral("CUST_DISC")));
    // margins: top PRN_TOP, bottom the rest of the layout's sum
    const double top = Money::fromVariant(m_data.settings.value(0, QStringLiteral("PRN_TOP"))).toDouble();
    const double left = Money::fromVariant(m_data.settings.value(0, QStringLiteral("PRN_LEFT"))).toDouble();
    PageSetup paper = l.paper == SalesPaper::Letter ? PageSetup::letter() : PageSetup::halfLetter();
    // The bottom margin is what the top leaves of the layout's sum, but not below zero: with a sum
    // of 12.5, a PRN_TOP of 5 leaves 7.5 and a PRN_TOP of 15 leaves 0.
    report.page = paper.margins(left, top, 0, qMax(0.0, l.marginSumMm - top));
    // The flag is only ever tested for being above zero. A CUST_DISC of 5 raises it by itself; a
    // CUST_DISC of 0 with a DISCOUNT of 50 raises it here to 1.
    if (Money::fromVariant(m_data.headerValue(QStringLiteral("DISCOUNT"))) > Money())
        m_discountFlag = Money::fromInt(1);
    // Totals are computed even for layouts that print the request's own figures, because the
    // half-letter discount line and some amount-in-words sources read m_totals regardless.
    const PrintTotalsInput input =
        PrintTotalsInput::fromDataSet(m_kind, m_data.headerValue(QStringLiteral("DISCOUNT")), m_typeVat, *m_data.lines);
    if (l.floatingTotals) {
        // Unrounded doubles throughout; each printed figure is its double rounded once, to the
        // two places it prints with.
        m_floating = SumDocumentLines(input, l.totalsVariant);
        const auto m = [](double d) { return Money::fromString(QString::number(d, 'f', 2)); };
        // The values fill PrintTotals by position, so their order must follow its members.
        // Swapping two of them would still compile and print the wrong figures.
        m_totals = {m(m_floating.lineAmount),    m(m_floating.lineDiscount), m(m_floating.lineNet),
                    m(m_floating.runningSum),    m(m_floating.vat),          m(m_floating.billDiscount),
                    m(m_floating.afterDiscount), m(m_floating.grandTotal)};
    } else {
        m_floating = PrintTotalsFloating();
        m_totals = ComputePrintTotals(input, l.totalsVariant);
    }
    // the number in groups of four, one and six characters
    const QString no = m_request.documentNo;
    // "12345678901" prints as "1234-5-678901". Characters after the eleventh are dropped, and a
    // short number keeps both dashes: "1234" gives "1234--".
    setText(QStringLiteral("QRLabel57"),
            no.mid(0, 4) + QLatin1Char('-') + no.mid(4, 1) + QLatin1Char('-') + no.mid(5, 6));
    // QRLabel27 is also the default subtitle item, so a title row applied further down can replace
    // this reference text.
    if (l.paper == SalesPaper::HalfLetter && !l.vatFlagByKind)
        setText(QStringLiteral("QRLabel27"), QStringLiteral("Ref. ") + m_data.headerText(QStringLiteral("REF_ORDER")));
    // QRBand2BeforePrint makes the same test against "0" to choose between number and code in the
    // column, so the two must stay in step or the heading will not match the lines.
    if (l.firstColumn == FirstColumn::ByItemCodeFlag) // whatever the language, on every page
        setText(QStringLiteral("QRLabel7"),
                m_request.itemCodeFlag != QLatin1String("0") ? QStringLiteral("ลำดับ") : QStringLiteral("รหัส"));
    // From here on the last writer wins. Titles set the base, stationery settings change it, the
    // subclass hook follows, and a pre-printed set then hides or shows its own items over all of
    // them.
    applyTitles();
    applyStationery();
    afterStationery();
    if (m_purpose == PrintPurpose::DocumentSet)
        applyDocumentSet();
    // Comes after the document set, so its decisions on the VAT and discount items override the
    // hide and show lists, and before applyTotals, which may refill QRLabel55.
    if (l.paper == SalesPaper::HalfLetter)
        applyHalfLetterVatAndDiscount();
    applyOfficeLines();
    applyCustomerLines();
    if (!applyLogo(&error)) {
        report.cancel(error);
        printReport = false;
        return;
    }
    applyTotals();
    applyAmountInWords();
    // Writes QRLabel32, QRLabel34 and QRLabel39, which applyTitles may have filled with English
    // payment captions; running later, the deposit texts win.
    if (l.depositBlock)
        applyDepositBlock();
    // For layouts with half.remarkField and page numbering, the page footer handler later replaces
    // this text with the salesperson.
    if (l.paper == SalesPaper::HalfLetter && l.half.remark)
        setText(QStringLiteral("QRLabel32"), QStringLiteral("--- ") + m_data.headerText(QStringLiteral("REMARK")));
    // The value "0" is the one that hides the dates. Any other value, an empty one included,
    // leaves them as earlier steps set them.
    if (m_hideDate == QLatin1String("0")) {
        show(QStringLiteral("INV_DATE"), false);
        show(QStringLiteral("DUE_DATE"), false);
    }
    bindFields();
    afterSetUp();
    report.setDataSet(m_data.lines);
}

// The captions common to all languages go first, so a language caption for the same item replaces
// them. When the language is neither English nor Lao, the drawn texts stay.
void SalesLayoutForm::applyCaptions()
{
    for (const auto &c : m_layout.designCaptions)
        setText(c.first, c.second);
    const bool lao = m_layout.wording == Wording::ByLanguage && uiLang() == UiLang::Lao;
    // The empty list in the last branch makes the whole expression a temporary; binding it to a
    // const reference keeps it alive through the loop.
    const auto &captions = m_english ? m_layout.englishCaptions
                           : lao     ? m_layout.laoCaptions
                                     : QList<std::pair<QString, QString>>{};
    for (const auto &c : captions)
        setText(c.first, c.second);
    // "Disc %." is wider than "ลด %" and, right-aligned, starts left of its field: the unit-price
    // caption before it ends 2 mm earlier in English so the two stay apart.
    if (m_english && find(QStringLiteral("QRLabel11")))
        if (ReportItem *unit = find(QStringLiteral("QRLabel10")))
            unit->rect.setRight(unit->rect.right() - 2.0);
}

void SalesLayoutForm::applyTitles()
{
    const SalesLayout &l = m_layout;
    const SalesTitleRow *row = nullptr;
    // The first matching row wins, so specific rows must stand before general ones. A row with
    // neither purpose nor option matches its whole kind and hides all later rows of that kind.
    for (const SalesTitleRow &r : l.titles) {
        if (docKindOf(m_kind) != r.kind || (r.purpose && *r.purpose != m_purpose))
            continue;
        if (!r.option.isEmpty() && !HasLayoutOption(r.option))
            continue;
        row = &r;
        break;
    }
    if (!row)
        return; // any other kind and purpose: the drawn layout unchanged
    const bool full = !m_data.customerText(QStringLiteral("CUST_ATTN")).isEmpty() &&
                      !m_data.customerText(QStringLiteral("CUST_CARD")).isEmpty();
    if (row->setTitles) {
        if (m_english) {
            setText(l.titleItem, row->titleEn);
            setText(l.subtitleItem, row->subtitleEn);
        } else {
            // The short title is used only in Thai, when the row has one and the customer lacks a
            // contact person, a tax number or both.
            setText(l.titleItem, full || row->shortTitle.isEmpty() ? row->title : row->shortTitle);
            setText(l.subtitleItem, row->subtitle);
        }
    }
    if (row->vatSet)
        setText(QStringLiteral("QRLabel29"), m_english ? row->vatCaptionEn : row->vatCaption);
    if (row->rate >= 0)
        show(QStringLiteral("TAX_RATE"), row->rate == 1);
    if (row->percent >= 0)
        show(QStringLiteral("QRLabel26"), row->percent == 1);
    for (const auto &e : m_english ? row->extraEn : row->extra)
        setText(e.first, e.second);
    // Hiding comes before showing, so an item named in both lists ends up visible.
    showAll(row->hide, false);
    showAll(row->show, true);
    // A row without a footer leaves the statement, signatures and payment box as they were.
    if (!row->footer)
        return;
    if (row->statementSet) {
        const QString s = m_english ? row->statementEn : row->statement;
        setText(l.statementItem, s);
        show(l.statementItem, !s.isEmpty());
    }
    const QStringList &caps = m_english ? row->signaturesEn : row->signatures;
    // Stops at the shorter list: three captions over four boxes leave the fourth box untouched. An
    // empty caption hides both its own item and the line at the same position, where there is one.
    for (int i = 0; i < caps.size() && i < l.signatureCaptions.size(); ++i) {
        const bool on = !caps[i].isEmpty();
        setText(l.signatureCaptions[i], caps[i]);
        show(l.signatureCaptions[i], on);
        if (i < l.signatureLines.size())
            show(l.signatureLines[i], on);
    }
    if (row->payment >= 0) {
        showAll(l.paymentBox, row->payment == 1);
        if (row->payment == 1 && m_english) {
            setText(QStringLiteral("QRLabel32"), QStringLiteral("Being paid for"));
            setText(QStringLiteral("QRLabel33"), QStringLiteral("() Cash"));
            setText(QStringLiteral("QRLabel39"), QStringLiteral("() Credit Card"));
            setText(QStringLiteral("QRLabel34"), QStringLiteral("() Cashier Cheque ") + QString(104, QLatin1Char('.')));
            // Has to follow showAll above, which would bring QRLabel35 back if the payment box
            // lists it.
            show(QStringLiteral("QRLabel35"), false);
        }
    }
}

// A LINE1 of "0" applies a hide list and then a show list; "1" only shows items. Any other value,
// including an empty one, changes nothing.
void SalesLayoutForm::applyStationery()
{
    const SalesLayout &l = m_layout;
    if (m_line1 == QLatin1String("0")) {
        showAll(l.line1ZeroHide, false);
        showAll(l.line1ZeroShow, true);
    } else if (m_line1 == QLatin1String("1")) {
        showAll(l.line1OneShow, true);
    }
}

// Pre-printed document sets carry everything but the data.
void SalesLayoutForm::applyDocumentSet()
{
    showAll(m_layout.documentSetHide, false);
    showAll(m_layout.documentSetShow, true);
}

// The half-letter VAT and discount lines, by HaveVat, the purpose and the discount flag.
void SalesLayoutForm::applyHalfLetterVatAndDiscount()
{
    const DocKindInfo &kind = docKindInfo(m_kind);
    // With vatFlagByKind the document's kind decides, and it must both carry VAT and move stock.
    // Otherwise the shop-wide HaveVat decides for every document.
    const bool vatShop = m_layout.vatFlagByKind ? kind.vat && kind.movesStock() : HaveVat == QLatin1String("1");
    const bool discount = m_discountFlag > Money();
    if (!vatShop) {
        show(QStringLiteral("QRLabel29"), false);
        show(QStringLiteral("QRLabel26"), false);
        show(QStringLiteral("TAX_RATE"), false);
    } else {
        // The captions are left out on pre-printed sets and when LINE1 is "0", but the rate itself
        // is shown in both cases, even if a title row or the document set has just hidden it.
        const bool caption = m_purpose != PrintPurpose::DocumentSet && m_line1 != QLatin1String("0");
        show(QStringLiteral("QRLabel29"), caption);
        show(QStringLiteral("QRLabel26"), caption);
        show(QStringLiteral("TAX_RATE"), true);
    }
    // Without a discount the texts are emptied, so drawn placeholder text cannot print. With one,
    // applyTotals later puts the request's figure in QRLabel55 unless the layout uses recomputed
    // sums.
    setText(QStringLiteral("QRLabel55"), discount ? FormatPrintMoney(m_totals.billDiscount) : QString());
    setText(QStringLiteral("QRLabel34"), discount ? FormatPrintMoney(m_totals.afterDiscount) : QString());
    if (m_layout.vatFlagByKind) {
        show(QStringLiteral("QRLabel31"),
             discount && m_purpose != PrintPurpose::DocumentSet && m_line1 != QLatin1String("0"));
    } else {
        show(QStringLiteral("QRLabel31"), discount && m_purpose != PrintPurpose::DocumentSet && !vatShop);
    }
    // Where the shop's registration decides, a VAT shop prints no discount line. With a discount
    // of 50, QRLabel55 still gets its text but stays hidden; a shop without VAT prints it.
    if (vatShop && !m_layout.vatFlagByKind) {
        show(QStringLiteral("QRLabel31"), false);
        show(QStringLiteral("QRLabel55"), false);
    }
    // the net-price pair never prints
    show(QStringLiteral("QRLabel14"), false);
    show(QStringLiteral("QRLabel34"), false);
}

void SalesLayoutForm::applyOfficeLines()
{
    const SalesLayout &l = m_layout;
    const auto s = [this](const char *f) { return m_data.setting(QString::fromLatin1(f)); };
    setText(QStringLiteral("QRLabel20"), s("OF_NAME"));
    // The blanks are fixed, so an empty part leaves its blank behind: "12 Road", "", "Town",
    // "10100" gives "12 Road", two blanks, then "Town 10100" and a final blank.
    setText(QStringLiteral("QRLabel21"), s("OF_ADD1").trimmed() + QLatin1Char(' ') + s("OF_ADD2").trimmed() +
                                             QLatin1Char(' ') + s("OF_ADD4").trimmed() + QLatin1Char(' ') +
                                             s("OF_ZIP").trimmed() + QLatin1Char(' '));
    const QString contact = OfficeContactLine(s("OF_TEL"), s("OF_FAX"), s("OF_EMAIL"));
    if (l.paper == SalesPaper::HalfLetter)
        setText(QStringLiteral("QRLabel18"), contact.startsWith(QLatin1Char(' ')) ? contact.mid(1) : contact);
    else
        setText(QStringLiteral("QRLabel22"), contact);
    const QString taxId = s("OF_TAXID");
    // The bare form prints the number alone. Otherwise a caption precedes it, and a missing number
    // empties the item so that no caption stands by itself.
    if (l.taxLineBare)
        setText(QStringLiteral("QRLabel30"), taxId);
    else
        setText(QStringLiteral("QRLabel30"),
                taxId.isEmpty() ? QString() : (m_english ? l.taxIdEn : QStringLiteral("เลขประจำตัวผู้เสียภาษี  ")) + taxId);
    // Runs after the title, stationery and document-set steps, so the tax line is shown even if
    // one of them hid it.
    show(QStringLiteral("QRLabel30"), true);
}

void SalesLayoutForm::applyCustomerLines()
{
    // Values are trimmed before the emptiness tests below, so a column holding only blanks counts
    // as missing and adds no separator.
    const auto c = [this](const char *f) { return m_data.customerText(QString::fromLatin1(f)).trimmed(); };
    if (m_layout.paper == SalesPaper::HalfLetter) {
        QString line = c("CUST_ADD1");
        for (const char *f : {"CUST_ADD2", "CUST_ADD4", "CUST_ZIP"})
            if (!c(f).isEmpty())
                line += QLatin1Char(' ') + c(f);
        setText(QStringLiteral("QRLabel13"),
                m_layout.vatFlagByKind ? line.trimmed()
                                       : line.trimmed() + QStringLiteral("  (") + c("CUST_ATTN") + QLatin1Char(')'));
        return;
    }
    if (m_layout.addressWithTel) {
        QString line = c("CUST_ADD1");
        for (const char *f : {"CUST_ADD2", "CUST_ADD4", "CUST_ZIP"})
            if (!c(f).isEmpty())
                line += QLatin1Char(' ') + c(f);
        if (!c("CUST_TEL").isEmpty())
            line += QStringLiteral(" Tel. ") + c("CUST_TEL");
        setText(QStringLiteral("QRLabel13"), line);
        return;
    }
    // The Letter address comes in two parts: the first two address columns, then the rest with
    // telephone and fax. Each piece of the second part brings its own leading blank, so a missing
    // one leaves no gap.
    QString first = c("CUST_ADD1");
    if (!c("CUST_ADD2").isEmpty())
        first += QLatin1Char(' ') + c("CUST_ADD2");
    QString second;
    if (!c("CUST_ADD4").isEmpty())
        second += QLatin1Char(' ') + c("CUST_ADD4");
    if (!c("CUST_ZIP").isEmpty())
        second += QLatin1Char(' ') + c("CUST_ZIP");
    if (!c("CUST_TEL").isEmpty())
        second += QStringLiteral(" Tel. ") + c("CUST_TEL");
    if (!c("CUST_FAX").isEmpty())
        second += QStringLiteral(" Fax. ") + c("CUST_FAX");
    // With oneAddressLine, QRLabel18 is not written at all, which leaves it free for a caption
    // such as the office tax one.
    if (m_layout.oneAddressLine) {
        setText(QStringLiteral("QRLabel13"), second.isEmpty() ? first : first + QLatin1Char(' ') + second);
    } else {
        setText(QStringLiteral("QRLabel13"), first);
        setText(QStringLiteral("QRLabel18"), second);
    }
}

// The logo file is read only when the setting shows it: without a logo the file need not exist.
// A logo the setting asks for but that cannot be read stops the printout (false, error set).
bool SalesLayoutForm::applyLogo(QString *error)
{
    // A layout without a logo item succeeds at once, without reading a file or moving anything.
    ReportItem *logo = find(QStringLiteral("QRImage1"));
    if (!logo)
        return true;
    // Only "0" turns the logo off. An empty setting still asks for it, so an unreadable file then
    // stops the printout.
    const bool shown = m_line4 != QLatin1String("0");
    if (shown && !LoadLogo(&logo->image, error))
        return false;
    logo->visible = shown;
    // Moves the items sideways without changing their width. With the default distances they start
    // at 84 pixels (about 22.2 mm) beside the logo, or at 10 pixels (about 2.6 mm) without it.
    for (const QString &n : m_layout.logoShifted)
        if (ReportItem *it = find(n))
            it->rect.moveLeft(px(shown ? m_layout.logoBeside : m_layout.logoEdge));
    return true;
}

void SalesLayoutForm::applyTotals()
{
    const SalesLayout &l = m_layout;
    const PrintRequest &r = m_request;
    const bool half = l.paper == SalesPaper::HalfLetter;
    if (l.sums == FigureSource::Recomputed) {
        setText(QStringLiteral("QRLabel56"), FormatPrintMoney(m_totals.runningSum));
        // On half letter, QRLabel55 already holds the recomputed discount from
        // applyHalfLetterVatAndDiscount, so only the running sum is written here.
        if (!half) {
            // A zero discount prints as blank unless the layout wants its figures always filled.
            setText(QStringLiteral("QRLabel55"), m_totals.billDiscount > Money() || l.figuresAlwaysFilled
                                                     ? FormatPrintMoney(m_totals.billDiscount)
                                                     : QString());
            setText(l.afterDiscountItem, FormatPrintMoney(m_totals.afterDiscount));
        }
    } else {
        setText(QStringLiteral("QRLabel56"), FormatPrintMoney(r.totalBeforeVat));
        if (half) {
            // the figures of the discount line follow the discount flag
            if (m_discountFlag > Money()) {
                setText(QStringLiteral("QRLabel55"), FormatPrintMoney(r.totalBillDiscount));
                setText(l.afterDiscountItem, FormatPrintMoney(r.totalAfterDiscount));
            }
        } else {
            setText(QStringLiteral("QRLabel55"),
                    r.totalBillDiscount > Money() ? FormatPrintMoney(r.totalBillDiscount) : QString());
            setText(l.afterDiscountItem, FormatPrintMoney(r.totalAfterDiscount));
        }
    }
    const int k = m_kind;
    const DocKindInfo &kind = docKindInfo(k);
    // The credit note prints its VAT as the VAT kinds that move stock do.
    const bool vatKind = kind.vat && (kind.movesStock() || kind.kind == DocKind::CreditNote);
    // Stays empty unless the chosen source fills it, and the empty text then clears QRLabel54.
    // That is how a shop without VAT gets no figure under HalfLetterVatShop or
    // HalfLetterRecomputed.
    QString vat;
    switch (l.vat) {
    case VatSource::ShownText:
        vat = vatKind ? r.vatText : QString();
        break;
    case VatSource::TotalVat:
        vat = vatKind ? FormatPrintMoney(r.totalVat) : QString();
        break;
    case VatSource::ShownTextKind2:
        // Three outcomes: a stock sale with VAT prints the shown text, another VAT kind prints the
        // formatted total, and the rest print nothing.
        vat = kind.isStockSale() && kind.vat ? r.vatText : vatKind ? FormatPrintMoney(r.totalVat) : QString();
        break;
    case VatSource::Recomputed:
        vat = vatKind ? FormatPrintMoney(m_totals.vat) : QString();
        break;
    case VatSource::RecomputedVatKinds:
        // Asks the totals variant which kinds carry VAT instead of using vatKind above, so the
        // figure is printed for the kinds the variant names, plus the credit note.
        vat =
            l.totalsVariant.vatKind(k) || kind.kind == DocKind::CreditNote ? FormatPrintMoney(m_totals.vat) : QString();
        break;
    case VatSource::HalfLetter:
        vat = r.vatText;
        break;
    case VatSource::HalfLetterVatShop:
        if (HaveVat == QLatin1String("1"))
            vat = r.vatText;
        break;
    case VatSource::HalfLetterRecomputed:
        if (HaveVat == QLatin1String("1"))
            vat = FormatPrintMoney(m_totals.vat);
        break;
    }
    // Overrides whatever the switch chose, so such a layout prints the recomputed VAT even for a
    // kind without VAT.
    if (l.figuresAlwaysFilled)
        vat = FormatPrintMoney(m_totals.vat);
    setText(QStringLiteral("QRLabel54"), vat);
    if (half && docKindOf(k) == DocKind::SaleDeliveryOrder)
        show(QStringLiteral("QRLabel54"), false);
    switch (l.grand) {
    case GrandSource::AmountDue:
        setText(QStringLiteral("QRLabel53"), r.amountDueText);
        break;
    case GrandSource::GrandTotal:
        setText(QStringLiteral("QRLabel53"), FormatPrintMoney(r.grandTotal));
        break;
    case GrandSource::Recomputed:
        setText(QStringLiteral("QRLabel53"), FormatPrintMoney(m_totals.grandTotal));
        break;
    }
}

void SalesLayoutForm::applyAmountInWords()
{
    const SalesLayout &l = m_layout;
    const PrintRequest &r = m_request;
    const auto fmt = [&l](Money m) { return displaymask::formatNumber(m.toString(4), l.wordsMask); };
    switch (l.words) {
    case WordsSource::AmountDueIfGrandPositive:
        // The test and the words use different amounts: a grand total of 500 with 200 due gives
        // the words for 200, while a grand total of zero gives an empty text.
        m_amountText = r.grandTotal > Money() ? fmt(r.amountDue) : QString();
        break;
    case WordsSource::AmountDue:
        m_amountText = fmt(r.amountDue);
        break;
    case WordsSource::GrandTotalIfPositive:
        m_amountText = r.grandTotal > Money() ? fmt(r.grandTotal) : QString();
        break;
    case WordsSource::RecomputedGrand:
        // the older generation words its unrounded grand total
        m_amountText = l.floatingTotals
                           ? displaymask::formatNumber(QString::number(m_floating.grandTotal, 'f', 2), l.wordsMask)
                           : fmt(m_totals.grandTotal);
        break;
    case WordsSource::RecomputedGrandAbsolute:
        // A negative total is subtracted from zero, so -150.00 is worded as 150.00.
        m_amountText = fmt(m_totals.grandTotal < Money() ? Money() - m_totals.grandTotal : m_totals.grandTotal);
        break;
    }
    setText(l.wordsItem, wordsOf(m_amountText));
}

QString SalesLayoutForm::wordsOf(const QString &amountText) const
{
    if (m_layout.wording == Wording::ByLanguage)
        return AmountInWordsLabel(amountText);
    // Text the converters reject with ConversionError prints as blank, without the angle brackets,
    // and does not stop the printout.
    try {
        return QLatin1Char('<') + (m_english ? AmountToEnglishWords(amountText) : AmountToThaiWords(amountText)) +
               QLatin1Char('>');
    } catch (const ConversionError &) {
        return {};
    }
}

// The deposit and the balance are the stored document's: the deposit on screen may not be saved.
void SalesLayoutForm::applyDepositBlock()
{
    const Money deposit = Money::fromVariant(m_data.headerValue(QStringLiteral("EARN")));
    // A stored total of 1000 with a deposit of 300 leaves a balance of 700; a deposit above the
    // total gives a negative balance.
    const Money balance = Money::fromVariant(m_data.headerValue(QStringLiteral("SUM_TOTAL"))) - deposit;
    setText(QStringLiteral("QRLabel34"), FormatPrintMoney(deposit));
    setText(QStringLiteral("QRLabel39"), FormatPrintMoney(balance));
    setText(QStringLiteral("QRLabel32"),
            AmountInWordsLabel(displaymask::formatNumber(deposit.toString(4), QStringLiteral("########0.00"))));
}

void SalesLayoutForm::bindFields()
{
    // Items carry the name of the column they show. TAX_RATE is written after this loop, so its
    // masked form replaces the plain text if the list also names it.
    for (const QString &f : m_layout.headerFields)
        setText(f, m_data.headerText(f));
    setText(QStringLiteral("TAX_RATE"),
            displaymask::format(m_data.headerValue(QStringLiteral("TAX_RATE")), QStringLiteral("0.####")));
    for (const QString &f : m_layout.customerFields)
        setText(f, m_data.customerText(f));
}

// Runs before each detail line on the same reused items, so visibility, text and height have to be
// set afresh or values of the previous line would carry over.
void SalesLayoutForm::QRBand2BeforePrint(ReportBand &band, bool &)
{
    const SalesLayout &l = m_layout;
    const ReportForm &report = band.form();
    if (l.paper == SalesPaper::HalfLetter) {
        // first column: the running number or the product code; the name follows it
        bool numbers = l.firstColumn != FirstColumn::ProductCode;
        if (l.firstColumn == FirstColumn::ByItemCodeFlag)
            numbers = m_request.itemCodeFlag != QLatin1String("0");
        if (ReportItem *n = band.item(QStringLiteral("QRSysData1")))
            n->visible = numbers;
        if (ReportItem *c = band.item(QStringLiteral("PRO_NO")))
            c->visible = !numbers;
        // Used without a null check, so a half-letter layout must have QRLabel17 in its detail
        // band.
        ReportItem *name = band.item(QStringLiteral("QRLabel17"));
        const QString a = report.text(QStringLiteral("PRO_NAME")), b = report.text(QStringLiteral("ATTRIB2"));
        name->text = l.lotLines == LotLines::NameSuffixTrimmed ? a.trimmed() + QLatin1Char(' ') + b.trimmed()
                                                               : a + QLatin1Char(' ') + b;
        // The running number needs less room than the product code, so the name starts at 70
        // pixels (about 18.5 mm) instead of 113 (about 29.9 mm). Its right edge stays at 390
        // pixels either way.
        const double x = numbers ? 70 : 113;
        name->rect.setLeft(px(x));
        name->rect.setRight(px(390));
        return;
    }
    if (l.lotLines == LotLines::NameSuffixAsStored) {
        // one description line: the name, a blank and the lot note; the band keeps its height
        if (ReportItem *name = band.item(QStringLiteral("QRLabel65")))
            name->text =
                report.text(QStringLiteral("PRO_NAME")) + QLatin1Char(' ') + report.text(QStringLiteral("ATTRIB2"));
        return;
    }
    ReportItem *second = band.item(QStringLiteral("QRLabel40"));
    ReportItem *third = band.item(QStringLiteral("QRLabel41"));
    // Back to a plain line first: both lot lines hidden and the height for no lot text. The
    // branches below only add to this, and both items must exist in such a layout.
    second->visible = third->visible = false;
    const double *h = l.letter.heights;
    band.heightMm = px(h[0]);
    if (l.lotLines == LotLines::SerialTwoLines || l.lotLines == LotLines::LotOrSerialTwoLines) {
        // As stored; the first line under the name stays empty when only the serial is there.
        const QString a = report.text(QStringLiteral("ATTRIB"));
        const QString b = report.text(QStringLiteral("ATTRIB2"));
        // The serial text decides. With ATTRIB2 filled the band takes two lines even if ATTRIB is
        // empty; with only ATTRIB, SerialTwoLines prints neither and LotOrSerialTwoLines prints
        // one.
        if (!b.isEmpty()) {
            band.heightMm = px(h[2]);
            second->text = a;
            third->text = b;
            second->visible = third->visible = true;
        } else if (!a.isEmpty() && l.lotLines == LotLines::LotOrSerialTwoLines) {
            band.heightMm = px(h[1]);
            second->text = a;
            second->visible = true;
        }
        return;
    }
    // Only BySwitch layouts obey FG_SN; Always goes on to the lot texts. The switched-off height
    // is a separate entry, so a layout can make it differ from that of a line with no lot text.
    if (l.lotLines == LotLines::BySwitch && m_fgSn == QLatin1String("0")) {
        band.heightMm = px(h[3]);
        return;
    }
    // As stored: an all-blank text counts as a text.
    const QString a = report.text(QStringLiteral("ATTRIB"));
    const QString b = report.text(QStringLiteral("ATTRIB2"));
    if (!a.isEmpty() && !b.isEmpty()) {
        band.heightMm = px(h[2]);
        second->text = a;
        third->text = b;
        second->visible = third->visible = true;
    } else if (!a.isEmpty() || !b.isEmpty()) {
        band.heightMm = px(h[1]);
        // A single text goes on the first lot line whichever column it came from, so no empty line
        // stands above a lone ATTRIB2.
        second->text = a.isEmpty() ? b : a;
        second->visible = true;
    }
}

void SalesLayoutForm::pageText(ReportForm &report)
{
    if (m_layout.pageItem.isEmpty())
        return;
    setText(m_layout.pageItem, QStringLiteral("Page %1/%2").arg(report.pageNumber()).arg(documentPageCount()));
}

void SalesLayoutForm::PageHeaderBeforePrint(ReportBand &band, bool &)
{
    // Letter pages carry the number in the header and half-letter pages in the footer, so exactly
    // one of the two handlers writes it.
    if (m_layout.paper == SalesPaper::Letter && m_layout.pages != PageNumbers::None)
        pageText(band.form());
}

void SalesLayoutForm::PageFooterBeforePrint(ReportBand &band, bool &)
{
    const SalesLayout &l = m_layout;
    ReportForm &report = band.form();
    if (l.paper == SalesPaper::HalfLetter && l.pages != PageNumbers::None) {
        if (l.half.remarkField)
            setText(QStringLiteral("QRLabel32"), m_data.headerText(QStringLiteral("SALE_NAME")));
        pageText(report);
    }
    if (l.pages == PageNumbers::PageOfCount) {
        // The figures belong to the last page; before the count is known every page is the last.
        const bool last = report.pageNumber() >= documentPageCount();
        for (const QString &f : l.lastPageFigures)
            show(f, last && (f != QLatin1String("TAX_RATE") || HaveVat == QLatin1String("1")));
    }
    if (l.totalQuantity) {
        // The lines already on the pages: a line that did not fit and opened this page break is
        // not one of them yet (a report sum would count it here already).
        int printedLines = 0;
        // Counts the running-number items already placed, which relies on each printed line
        // leaving one QRSysData1. With 10 lines on page 1 and 8 on page 2, the footers add up the
        // first 10 and then the first 18 rows.
        for (const Page &p : report.pages().pages)
            for (const PageItem &it : p.items)
                printedLines += it.itemName == QLatin1String("QRSysData1");
        Money qty;
        for (int i = 0; i < printedLines && i < m_data.lines->rowCount(); ++i)
            qty += Money::fromVariant(m_data.lines->value(i, QStringLiteral("PRO_QTY")));
        setText(QStringLiteral("QRLabel62"),
                displaymask::formatNumber(qty.toString(4), QStringLiteral("###,###,##0.00")));
    }
    // Only the text is replaced, and only when there is a remark; whether the line is visible
    // stays as the title row left it.
    if (l.remarkOverStatement) {
        const QString remark = m_data.headerText(QStringLiteral("REMARK"));
        if (!remark.isEmpty())
            setText(l.statementItem, QStringLiteral("--- ") + remark);
    }
}
