/*
 * Builds a counter slip from a SlipLayout description and fills it with one stored bill at each
 * print. The constructor lays out bands and items once; QuickRep1BeforePrint then runs per print
 * job in a fixed order: it takes the job's kind, purpose and language, puts the design back, loads
 * the bill, settles the figures, fills the header and last stacks the summary rows. Items are
 * found again by name, so a name must be unique across all bands of a layout. The steps share
 * their results through the m_ members, so a step may only read what an earlier one has set.
 */
#include "printforms/sliplayout.h"

#include "core/documentkind.h"
#include "core/lang.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "platform/report/displaymask.h"
#include "printforms/printformtext.h"
#include "printforms/printtotals.h"

namespace
{

// The usual mask of the money rows; layOutSummary passes another one for the older slip's grand
// total and for the amount in words.
const QString Money2 = QStringLiteral("##,###,##0.00");

QString money(Money m, const QString &mask = Money2)
{
    // The amount goes over with four decimals, so bringing it down to the mask's two is left to
    // formatNumber.
    return displaymask::formatNumber(m.toString(4), mask);
}

ReportFont fontOf(const SlipItem &s)
{
    // A family named by the item wins over the eucrosia flag; an item with neither gets CordiaUPC.
    const QString family = !s.family.isEmpty() ? s.family
                           : s.eucrosia        ? QStringLiteral("EucrosiaUPC")
                                               : QStringLiteral("CordiaUPC");
    return ReportFont(family, s.pt, s.bold, false, s.underline);
}

} // namespace

QString SlipVatCaption(const QVariant &taxRate, bool english)
{
    // The rate goes in as plain text, so a stored 7.00 need not widen the caption. The last
    // percent sign has no digit after it, so arg() leaves it standing as the printed sign.
    const QString rate = Money::fromVariant(taxRate).toPlainText();
    return english ? QStringLiteral("Vat %1 %").arg(rate) : QStringLiteral("ภาษี %1 %").arg(rate);
}

// The form keeps a reference to the layout, not a copy, so the layout must outlive the form. Those
// handed out by FindSlipLayout do, as they live in a static table.
SlipForm::SlipForm(const SlipLayout &layout, QObject *parent)
    : PrintFormBase(layout.className, parent), m_layout(layout)
{
    build();
}

// Runs once, from the constructor. It creates every item with its design position and font; texts
// that depend on the bill stay as designed until a set-up fills them.
void SlipForm::build()
{
    QuickRep1.firstPageHeader = true;
    // Turns one description into a report item by its role. The line roles are bound to columns of
    // the data set and follow the current row by themselves; the other text roles become labels.
    auto place = [this](ReportBand &band, const SlipItem &s) {
        ReportItem *it = nullptr;
        switch (s.role) {
        case SlipRole::Rule:
            it = &band.addHorLine(s.name, s.rect);
            break;
        case SlipRole::Logo:
            it = &band.addPicture(s.name, s.rect);
            break;
        case SlipRole::Time:
            it = &band.addSystemData(s.name, s.rect, QStringLiteral("HH:mm:ss"), fontOf(s), s.align);
            break;
        case SlipRole::LineName:
            it = &band.addField(s.name, s.rect, QStringLiteral("PRO_NAME"), {}, fontOf(s), s.align);
            break;
        case SlipRole::LineUnit:
            it = &band.addField(s.name, s.rect, QStringLiteral("PRO_UNIT"), {}, fontOf(s), s.align);
            break;
        case SlipRole::LineUnitPrice:
            it = &band.addField(s.name, s.rect, QStringLiteral("UNIT_PRICE"), QStringLiteral("###,###,##0.00"),
                                fontOf(s), s.align);
            break;
        case SlipRole::LineAmount:
            it = &band.addField(s.name, s.rect, QStringLiteral("PRICE"), QStringLiteral("###,###,##0.00"), fontOf(s),
                                s.align);
            break;
        case SlipRole::LineQty:
            // An expression instead of a bound field, because the quantity prints as a plain
            // number without a mask. It is evaluated against the report's current row, so it
            // captures the form and not a value.
            it = &band.addExpression(
                s.name, s.rect,
                [this]() { return Money::fromVariant(QuickRep1.value(QStringLiteral("PRO_QTY"))).toPlainText(); },
                fontOf(s), s.align);
            break;
        default:
            // Number, date, shop, customer, footer and words items all end up here as labels.
            // fillHeader and layOutSummary give them their text later, so a new text role needs a
            // case there, not here.
            it = &band.addLabel(s.name, s.rect, s.text, fontOf(s), s.align);
            break;
        }
        // Wrapping takes precedence: an item marked both wrap and cut is wrapped and not cut.
        if (s.wrap)
            it->setWordWrap(true, s.grow);
        else if (s.cut)
            it->setCutToRect(true);
    };

    // The roll is cut to what was printed, so a band grows with a value that wraps and pushes
    // what follows down rather than printing over it.
    ReportBand &h = QuickRep1.addBand(BandType::PageHeader, QStringLiteral("DetailBand1"), m_layout.headerMm);
    h.shiftBelowStretch = true;
    for (const SlipItem &s : m_layout.header)
        place(h, s);
    // A summary slip gets no detail band. Such a layout must leave its line list empty too, since
    // restoreDesign looks up each line item by name and uses the result unchecked.
    if (m_layout.lineMm > 0) {
        ReportBand &d = QuickRep1.addBand(BandType::Detail, QStringLiteral("DetailBand2"), m_layout.lineMm);
        d.shiftBelowStretch = true;
        for (const SlipItem &s : m_layout.line)
            place(d, s);
    }
    // The height is provisional; layOutSummary sets the real one once it knows which rows are
    // printed.
    ReportBand &sum = QuickRep1.addBand(BandType::Summary, QStringLiteral("QRBand1"), 40);
    sum.shiftBelowStretch = true;
    const ReportFont caption(m_layout.rowCaptionEucrosia ? QStringLiteral("EucrosiaUPC") : QStringLiteral("CordiaUPC"),
                             m_layout.rowPt);
    const ReportFont value(QStringLiteral("CordiaUPC"), m_layout.rowPt, m_layout.rowValueBold);
    // Rows are created at top 0 and share one pair of columns. layOutSummary gives each its height
    // on the paper, because that depends on whether the VAT row stands.
    for (const SlipRow &r : m_layout.rows) {
        sum.addLabel(r.captionName, {m_layout.captionLeft, 0, m_layout.captionWidth, 6.1}, r.thai, caption,
                     Qt::AlignRight);
        sum.addLabel(r.valueName, {m_layout.valueLeft, 0, m_layout.valueWidth, 6.1}, {}, value, Qt::AlignRight);
    }
    for (const SlipItem &s : m_layout.summaryHead)
        place(sum, s);
    for (const SlipItem &s : m_layout.tail)
        place(sum, s);
}

ReportItem *SlipForm::item(const QString &name) const
{
    return QuickRep1.item(name);
}

// Every set-up starts from the design: a print started again from the preview lays out anew.
void SlipForm::restoreDesign()
{
    // Undoes what an earlier set-up changed: moved or shrunk rectangles and hidden items. Needs
    // m_english to be set already, as the wording is picked here; an item without English wording
    // keeps its Thai text.
    auto restore = [this](const SlipItem &s) {
        ReportItem *it = item(s.name);
        it->rect = s.rect;
        it->visible = true;
        if (s.role == SlipRole::Fixed || s.role == SlipRole::Footer || s.role == SlipRole::Title)
            it->text = m_english && !s.english.isEmpty() ? s.english : s.text;
    };
    for (const SlipItem &s : m_layout.header)
        restore(s);
    for (const SlipItem &s : m_layout.line)
        restore(s);
    for (const SlipItem &s : m_layout.summaryHead)
        restore(s);
    for (const SlipItem &s : m_layout.tail)
        restore(s);
    // fillHeader may have shrunk this band for a customer without a block, and the next bill may
    // need the full height again.
    QuickRep1.band(QStringLiteral("DetailBand1"))->heightMm = m_layout.headerMm;
    // Visibility and position of the rows are not reset here, because layOutSummary sets them for
    // every row it prints or hides.
    for (const SlipRow &r : m_layout.rows) {
        item(r.captionName)->text = m_english && !r.english.isEmpty() ? r.english : r.thai;
        item(r.valueName)->text.clear();
    }
}

// Gives the amounts after the adjustments of the last set-up, not the raw columns: VAT is zero on
// a kind without VAT, and the discount is zero where the grand total left it out.
Money SlipForm::figure(SlipFigure f) const
{
    switch (f) {
    case SlipFigure::Total:
        return m_total;
    case SlipFigure::Discount:
        return m_discount;
    case SlipFigure::Vat:
        return m_vat;
    case SlipFigure::Grand:
        return m_grand;
    case SlipFigure::Cash:
        return m_cash;
    case SlipFigure::Change:
        return m_change;
    }
    return {};
}

// Without this the cash and change of one sale would still stand when the form is set up for the
// next bill.
void SlipForm::FormClose()
{
    ReceivedAmount = Money();
    ChangeAmount = Money();
    PrintFormBase::FormClose();
}

void SlipForm::QuickRep1BeforePrint(ReportForm &report, bool &printReport)
{
    // The values of this print job.
    m_kind = m_request.documentKind;
    // Purpose and language are settled before restoreDesign and the title and footer texts, which
    // read them. The older slip stays Thai whatever the user's language is.
    m_purpose = m_request.purpose;
    m_english = !m_layout.olderGeneration && UiIsEnglish();
    m_vatKind = PrintTotalsVariant::letterRequisitionAndSlips().vatKind(m_kind);
    // The older slip has no received or change amounts, so both are zero there and figure()
    // reports them so.
    m_cash = m_layout.olderGeneration ? Money() : ReceivedAmount;
    m_change = m_layout.olderGeneration ? Money() : ChangeAmount;
    restoreDesign();

    QString error;
    // A failed load or connection cancels the report with the database's message. A number that is
    // not stored is no failure: load succeeds with an empty header, and the slip prints without
    // figures.
    if (!openDatabase(&error) || !m_data.load(Database1.db(), m_request.documentNo, &error)) {
        report.cancel(error);
        printReport = false;
        return;
    }
    // Must follow load, which replaces the lines object. The report gets a bare pointer and m_data
    // stays the owner. Without a detail band there is nothing to iterate, hence the null.
    report.setDataSet(m_layout.lineMm > 0 ? m_data.lines.get() : nullptr);

    // The roll: the printed column lies at the left edge; only its length follows the bill.
    const double length = 400 + m_layout.lineMm * m_data.lines->rowCount();
    // The length grows with the bill: ten lines of 9.3 mm give 400 + 93 = 493 mm, while a summary
    // slip stays at 400.
    report.page = m_layout.roll80 ? PageSetup::roll80(length, true) : PageSetup::roll63(length, true);
    double top = 0, left = 0;
    if (m_layout.marginsFromSettings) {
        top = Money::fromString(m_data.setting(QStringLiteral("PRN_TOP"))).toDouble();
        left = Money::fromString(m_data.setting(QStringLiteral("PRN_LEFT"))).toDouble();
    }
    report.page.margins(left, top, 0, m_layout.bottomMarginMm);

    // The bill's stored figures (none without a header row).
    auto stored = [this](const char *column) { return Money::fromVariant(m_data.headerValue(QLatin1String(column))); };
    m_total = stored("TOTAL");
    m_vat = m_vatKind ? stored("TAX") : Money();
    m_grand = stored("SUM_TOTAL");
    // The discount the grand total took, so the rows add up to it: a VAT bill saved by the back
    // office's rule takes its discount before VAT (TOTAL - DISCOUNT + TAX = SUM_TOTAL); a VAT
    // bill whose grand total left a discount out (TOTAL + TAX = SUM_TOTAL) gave none.
    m_discount = stored("DISCOUNT");
    // With TOTAL 1000, DISCOUNT 100, TAX 63 and SUM_TOTAL 963, 1000 + 63 differs from 963 and the
    // discount stays. With TAX 70 and SUM_TOTAL 1070 the sum matches, so the discount row shows
    // zero.
    if (m_vatKind && m_total + m_vat == m_grand)
        m_discount = Money();
    // Where the lines and the total stand before VAT, the VAT row makes them add up to the grand
    // total; the older VAT slip always has its VAT row.
    m_vatRow = m_layout.olderGeneration || m_vatKind;

    // False means that the logo was asked for and could not be prepared; the summary is then not
    // laid out.
    if (!fillHeader(report)) {
        printReport = false;
        return;
    }
    layOutSummary(report);
    printReport = true;
}

// Composes the address texts first, then hands them to the items by role, and at the end closes
// the gap of an empty customer block. Must run after load and restoreDesign.
bool SlipForm::fillHeader(ReportForm &report)
{
    auto of = [this](const char *c) { return m_data.setting(QLatin1String(c)); };
    auto cu = [this](const char *c) { return m_data.customerText(QLatin1String(c)); };
    auto hd = [this](const char *c) { return m_data.headerText(QLatin1String(c)); };

    QString shopAddress;
    // The parts are tested and joined untrimmed, so a part that holds only blanks is still added
    // with its two leading blanks. The other styles trim first and leave such a part out.
    if (m_layout.shopAddress == SlipLayout::ShopAddress::AsStoredWithTel) {
        shopAddress = of("OF_ADD1");
        for (const char *c : {"OF_ADD2", "OF_ADD4"})
            if (!of(c).isEmpty())
                shopAddress += QStringLiteral("  ") + of(c);
        if (!of("OF_TEL").isEmpty())
            shopAddress += QStringLiteral(" โทร. ") + of("OF_TEL");
    } else {
        shopAddress = of("OF_ADD1").trimmed();
        for (const char *c : {"OF_ADD2", "OF_ADD4", "OF_ZIP"})
            if (!of(c).trimmed().isEmpty())
                shopAddress += QLatin1Char(' ') + of(c).trimmed();
        if (m_layout.shopAddress == SlipLayout::ShopAddress::TrimmedTelFax)
            shopAddress += OfficeContactLine(of("OF_TEL"), of("OF_FAX"), {});
    }

    // The customer's address: nothing without a customer row; a part holding exactly one blank
    // is left out, an empty CUST_ADD4 still gives its blank.
    QString customerAddress;
    // Without this test a missing customer would give two stray blanks, since the empty CUST_ADD4
    // and CUST_ZIP both differ from a single blank.
    if (m_data.hasCustomer()) {
        customerAddress = cu("CUST_ADD1");
        if (!cu("CUST_ADD2").isEmpty())
            customerAddress += QLatin1Char(' ') + cu("CUST_ADD2");
        for (const char *c : {"CUST_ADD4", "CUST_ZIP"})
            if (cu(c) != QLatin1String(" "))
                customerAddress += QLatin1Char(' ') + cu(c);
    }
    // Needs no such test: without a customer row every part is empty, the block stays empty, and
    // the header is shrunk below.
    QString customerBlock = cu("CUST_ADD1");
    for (const char *c : {"CUST_ADD2", "CUST_ADD4"})
        if (!cu(c).isEmpty())
            customerBlock += QStringLiteral("  ") + cu(c);
    if (!cu("CUST_TEL").isEmpty())
        customerBlock += QStringLiteral(" โทร. ") + cu("CUST_TEL");

    // The option is looked up only for layouts that allow it, so the others print their number
    // whatever it says.
    const bool hideNumber = m_layout.numberOption && CustomerLayoutCode(QStringLiteral("nonumber"));
    for (const SlipItem &s : m_layout.header) {
        ReportItem *it = item(s.name);
        switch (s.role) {
        case SlipRole::Logo: {
            // Read only when it is printed: without a logo the file need not exist. One that is
            // asked for but cannot be read stops the slip with a message naming the file.
            if (!PrepareLogo(it, of("LINE4").trimmed() == QLatin1String("1"), report))
                return false;
            break;
        }
        case SlipRole::Number:
            it->text = hd("INV_NO");
            it->visible = !hideNumber;
            break;
        case SlipRole::Date:
            it->text = hd("INV_DATE");
            break;
        case SlipRole::Title:
            it->text = olderTitle();
            break;
        case SlipRole::ShopName:
            it->text = of("OF_NAME");
            break;
        case SlipRole::ShopAddress:
            it->text = shopAddress;
            break;
        case SlipRole::ShopTel:
            it->text = of("OF_TEL").isEmpty() ? QString() : QStringLiteral(" โทร. ") + of("OF_TEL");
            break;
        case SlipRole::ShopTaxId:
            it->text = QStringLiteral("เลขประจำตัวผู้เสียภาษี ") + of("OF_TAXID");
            break;
        case SlipRole::CustomerName:
            it->text = hd("CUST_NAME");
            break;
        case SlipRole::CustomerAddress:
            it->text = customerAddress;
            break;
        case SlipRole::CustomerBlock:
            it->text = customerBlock;
            break;
        default:
            break;
        }
    }

    // The older VAT slip's header takes no room for a customer without address or telephone.
    for (const SlipItem &s : m_layout.header) {
        // An empty block is hidden, and everything designed below its top moves up by its height
        // plus 0.8 mm. Both tops come from the design and not from the moved items, so the order
        // of the list does not matter.
        if (s.role != SlipRole::CustomerBlock || !customerBlock.trimmed().isEmpty())
            continue;
        ReportItem *block = item(s.name);
        block->visible = false;
        block->rect.setHeight(0);
        const double shift = s.rect.height() + 0.8;
        for (const SlipItem &below : m_layout.header)
            if (below.rect.top() > s.rect.top())
                item(below.name)->rect.moveTop(below.rect.top() - shift);
        report.band(QStringLiteral("DetailBand1"))->heightMm = m_layout.headerShrunkMm;
    }
    return true;
}

// Stacks the shown rows from rowTopMm downwards and hangs the tail and the band's height on where
// they end. A hidden row takes no room.
void SlipForm::layOutSummary(ReportForm &report)
{
    double y = m_layout.rowTopMm;
    for (const SlipRow &r : m_layout.rows) {
        ReportItem *caption = item(r.captionName);
        ReportItem *value = item(r.valueName);
        const bool shown = r.figure != SlipFigure::Vat || m_vatRow;
        caption->visible = value->visible = shown;
        if (!shown)
            continue;
        caption->rect.moveTop(y);
        value->rect.moveTop(y);
        // Replaces the designed caption, which names a fixed rate, by one with the rate stored in
        // the bill's header.
        if (r.figure == SlipFigure::Vat)
            caption->text = SlipVatCaption(m_data.headerValue(QStringLiteral("TAX_RATE")), m_english);
        // Arises on the older slip when the bill's kind has no VAT: its row and caption stand, but
        // the amount is left empty instead of showing a zero.
        const bool blank = r.figure == SlipFigure::Vat && !m_vatKind;
        const QString mask =
            m_layout.olderGeneration && r.figure == SlipFigure::Grand ? QStringLiteral("###,###,##0.00") : Money2;
        value->text = blank ? QString() : money(figure(r.figure), mask);
        y += m_layout.rowPitchMm;
    }
    for (const SlipItem &s : m_layout.tail) {
        ReportItem *it = item(s.name);
        // Reckoned from the designed top, so repeated set-ups do not add up. With y at 28.15, a
        // rule designed at 1.2 lands at 29.35 mm.
        it->rect.moveTop(y + s.rect.top());
        if (s.role == SlipRole::Footer)
            it->text = footerText();
        else if (s.role == SlipRole::Words) {
            try {
                // The mask has no thousands separators, so the converter is given plain digits and
                // a decimal point.
                it->text = QStringLiteral("<") + AmountToThaiWords(money(m_grand, QStringLiteral("########0.00"))) +
                           QStringLiteral(">");
            } catch (const ConversionError &) {
                // An amount that cannot be put into words leaves the line empty; the slip is still
                // printed, with the grand total in figures above.
                it->text.clear();
            }
        }
    }
    report.band(QStringLiteral("QRBand1"))->heightMm = y + m_layout.tailMm;
}

// Chooses the closing line from the layout's rule and, for the two purpose rules, from the job's
// purpose. These two treat Document and Receipt alike and differ only for the remaining purposes.
QString SlipForm::footerText() const
{
    const QString notTax = QStringLiteral("< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >");
    const QString delivery = QStringLiteral("< ใบส่งสินค้า >");
    switch (m_layout.footer) {
    case SlipLayout::Footer::NotTaxInvoice:
        return m_english ? QStringLiteral("Not Tax Invoice") : notTax;
    case SlipLayout::Footer::DeliveryNote:
        return delivery;
    case SlipLayout::Footer::ByPurpose:
    case SlipLayout::Footer::ByPurposeSummary:
        if (m_purpose == PrintPurpose::Document)
            return delivery;
        if (m_purpose == PrintPurpose::Receipt)
            return notTax;
        if (m_layout.footer == SlipLayout::Footer::ByPurpose)
            return QStringLiteral("ใบเสร็จรับเงิน");
        return m_english ? QStringLiteral("< Not TaxInvoice >") : notTax;
    }
    return {};
}

// The tests run from the particular to the general. What matches none of them, such as a delivery
// order printed as a DocumentSet, gets the last title.
QString SlipForm::olderTitle() const
{
    if (docKindOf(m_kind) == DocKind::SaleDeliveryOrder &&
        (m_purpose == PrintPurpose::Document || m_purpose == PrintPurpose::Receipt))
        return QStringLiteral("-----");
    if (docKindOf(m_kind) == DocKind::SaleTaxInvoice && m_purpose == PrintPurpose::DocumentSet)
        return {};
    if (docKindOf(m_kind) == DocKind::SaleTaxInvoice && m_purpose == PrintPurpose::Document)
        return QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี");
    if (docKindOf(m_kind) == DocKind::SaleTaxInvoice && m_purpose == PrintPurpose::Receipt)
        return QStringLiteral("ใบกำกับภาษี/ใบเสร็จรับเงิน");
    return QStringLiteral("ใบเสร็จรับเงิน Vat");
}
