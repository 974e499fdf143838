/*
 * Builds and fills a counter slip in two stages that meet through item names. The constructor lays
 * out the bands, with the closing summary chosen by m_summary; before printing,
 * QuickRep1BeforePrint loads the bill, writes texts into the items by name, sizes the paper and
 * gets the totals from ComputeSlipTotals. Run turns the view text into an action and either hands
 * the prepared slip to the hook or leaves the slip to RunPrintForm.
 */
#include "printforms/cfPos_Slip_Detail_Vat.h"

#include "core/documentkind.h"
#include "core/documenttotals.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "platform/report/displaymask.h"
#include "printforms/printformtext.h"
#include "printforms/salesprintdata.h"

#include <QFileInfo>
#include <QPrinter>

namespace
{

// One hook shared by the whole program, created on first use. While it is empty it tests false and
// Run takes the normal preview or print path.
TfPos_Slip_Detail_Vat::OutputHook &outputHook()
{
    static TfPos_Slip_Detail_Vat::OutputHook hook;
    return hook;
}

// Eucrosia sets captions, shop and customer text; Cordia sets the bill's number and date, the
// lines, the amounts and the words.
const QString Eucrosia = QStringLiteral("EucrosiaUPC");
const QString Cordia = QStringLiteral("CordiaUPC");

// A number as its plain text: 3 -> "3", 2.5 -> "2.5".
} // namespace

TfPos_Slip_Detail_Vat::TfPos_Slip_Detail_Vat(QObject *parent)
    : TfPos_Slip_Detail_Vat(QStringLiteral("TfPos_Slip_Detail_Vat"), Summary::Vat, parent)
{
}

// m_summary must be set before buildLayout runs, because the layout reads it to choose the header
// positions and the summary rows. A derived slip picks its variant here and cannot change it
// later.
TfPos_Slip_Detail_Vat::TfPos_Slip_Detail_Vat(const QString &className, Summary summary, QObject *parent)
    : PrintFormBase(className, parent), m_summary(summary)
{
    buildLayout();
}

// Replaces the hook for every later Run; passing an empty function brings back preview and
// printing.
void TfPos_Slip_Detail_Vat::setOutputHook(OutputHook hook)
{
    outputHook() = std::move(hook);
}

void TfPos_Slip_Detail_Vat::Run(const QString &view1, QWidget *parent)
{
    const PrintAction action = PrintActionForView(view1.trimmed());
    if (action == PrintAction::Nothing)
        return;
    // With a hook set, neither preview nor printer is used. If prepare fails the hook is not
    // called, but FormClose still runs, so the slip is let go on both paths.
    if (outputHook()) {
        auto *slip = new TfPos_Slip_Detail_Vat;
        if (slip->prepare())
            outputHook()(*slip, action == PrintAction::Preview ? 0 : 1);
        slip->FormClose();
        return;
    }
    // Passes a factory instead of a finished slip, so creating the form is left to RunPrintForm.
    RunPrintForm([] { return new TfPos_Slip_Detail_Vat; }, view1.trimmed(), parent);
}

// Kind and pricing choose the rule, the lines and the header discount give the figures. Nothing is
// read from the slip's members, so the sums can be worked out without a report.
TfPos_Slip_Detail_Vat::Totals TfPos_Slip_Detail_Vat::ComputeSlipTotals(const QList<Line> &lines, int kind,
                                                                       const QString &typeVat, Money headerDiscount)
{
    const DocKindInfo &k = docKindInfo(kind);
    // The VAT flag alone is not enough: the kind must also be a stock sale or a goods receipt. A
    // VAT goods receipt is summed as Vat; a VAT kind that is neither falls back to Plain.
    const bool vatKind = k.vat && (k.isStockSale() || k.isGoodsReceipt());
    QList<TotalsLine> rows;
    rows.reserve(lines.size());
    for (const Line &l : lines)
        rows.append({l.qty, l.unitPrice, l.discount, l.taxRate});
    // The counter stores sum_total by this rule and gives the change from it: the slip must
    // print the same figure, not one rounded another way.
    const DocumentFigures<Money> f =
        computeTotals(TotalsPolicy::Counter, {vatKind ? TotalsClass::Vat : TotalsClass::Plain, vatPricingOf(typeVat)},
                      rows, headerDiscount);
    // Filled by position, so the order must stay that of Totals: line sum, VAT, grand total.
    return {f.sum, f.vat, f.grand};
}

// Each rectangle is left, top, width, height in millimetres, counted from the top of its own band.
// The names given here are the keys QuickRep1BeforePrint looks up, so a renamed item must be
// renamed there too.
void TfPos_Slip_Detail_Vat::buildLayout()
{
    // Title, shop and customer all sit in the page header band, so the first page needs it.
    QuickRep1.firstPageHeader = true;

    // The roll is cut to what was printed: names, addresses and the words wrap within their
    // width and their band grows, pushing what follows down rather than printing over it.
    ReportBand &h = QuickRep1.addBand(BandType::PageHeader, QStringLiteral("DetailBand1"), 79.9);
    h.shiftBelowStretch = true;
    h.addLabel(QStringLiteral("QRLabel12"), {2.6, 0.5, 56.1, 5.6}, QStringLiteral("ใบเสร็จรับเงิน Vat"),
               ReportFont(Eucrosia, 12, true), Qt::AlignHCenter);
    h.addPicture(QStringLiteral("QRImage1"), {3.2, 6.6, 13.2, 13.2});
    // The tax-summary slip sets number and date higher to make room for the time, and its shop
    // block flush left below them.
    const bool cash = m_summary == Summary::CashAndChange;
    const Qt::Alignment shopAlign = cash ? Qt::AlignLeft : Qt::AlignHCenter;
    h.addLabel(QStringLiteral("QRDBText1"), {33.3, cash ? 6.1 : 6.3, 25.7, 6.1}, {}, ReportFont(Cordia, 12),
               Qt::AlignRight);
    h.addLabel(QStringLiteral("QRDBText3"), {33.6, cash ? 11.1 : 11.4, 25.4, 6.1}, {}, ReportFont(Cordia, 12),
               Qt::AlignRight);
    if (cash)
        h.addLabel(QStringLiteral("QRDBText6"), {33.6, 15.9, 25.4, 5.6}, {}, ReportFont(Cordia, 11), Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel20"), {2.4, cash ? 21.2 : 19.6, 55.0, 5.6}, {}, ReportFont(Eucrosia, 12, true),
               shopAlign)
        .setWordWrap(true, true);
    // Both variants end at 41.0 mm (26.2 + 14.8 and 24.6 + 16.4), so the tax ID line and
    // everything below it need just one set of positions.
    h.addLabel(QStringLiteral("QRRichText1"), {2.4, cash ? 26.2 : 24.6, 55.6, cash ? 14.8 : 16.4}, {},
               ReportFont(Eucrosia, 12), shopAlign)
        .setWordWrap(true, true);
    h.addLabel(QStringLiteral("QRLabel9"), {2.4, 40.7, 56.1, 4.5}, QStringLiteral("เลขประจำตัวผู้เสียภาษี"),
               ReportFont(Eucrosia, 10), shopAlign);
    h.addHorLine(QStringLiteral("QRShape1"), {2.9, 45.5, 56.1, 2.4});
    h.addLabel(QStringLiteral("QRLabel4"), {3.2, 47.9, 6.1, 5.6}, QStringLiteral("ลูกค้า"), ReportFont(Eucrosia, 11));
    h.addLabel(QStringLiteral("QRDBText8"), {11.4, 47.9, 47.4, 5.3}, {}, ReportFont(Eucrosia, 11))
        .setWordWrap(true, true);
    h.addLabel(QStringLiteral("QRRichText2"), {2.6, 53.4, 55.6, 25.1}, {}, ReportFont(Eucrosia, 12))
        .setWordWrap(true, true);

    ReportBand &c = QuickRep1.addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 7.7);
    c.addHorLine(QStringLiteral("QRShape4"), {2.9, 0.0, 56.1, 1.9});
    c.addLabel(QStringLiteral("QRLabel1"), {2.9, 1.3, 8.2, 5.6}, QStringLiteral("จำนวน"),
               ReportFont(Eucrosia, 11, true));
    // Wide enough for the English caption "Descript" too.
    c.addLabel(QStringLiteral("QRLabel5"), {24.3, 1.3, 12.0, 5.6}, QStringLiteral("รายการ"),
               ReportFont(Eucrosia, 11, true));
    c.addLabel(QStringLiteral("QRLabel7"), {46.3, 1.3, 12.4, 5.6}, QStringLiteral("จำนวนเงิน"),
               ReportFont(Eucrosia, 11, true));
    c.addHorLine(QStringLiteral("QRShape3"), {2.9, 5.3, 56.1, 2.1});

    ReportBand &d = QuickRep1.addBand(BandType::Detail, QStringLiteral("DetailBand2"), 5.0);
    d.shiftBelowStretch = true;
    // An expression, not a masked field, so that a quantity prints without padding: 3 gives "3",
    // 2.5 gives "2.5". It is evaluated while printing and reads the report's current row.
    d.addExpression(
        QStringLiteral("QRDBText2"), {2.9, -0.3, 6.3, 6.1},
        [this]() { return Money::fromVariant(QuickRep1.value(QStringLiteral("PRO_QTY"))).toPlainText(); },
        ReportFont(Cordia, 12));
    // The name ends at 45.0 mm (10.3 + 34.7), exactly where the amount starts; a longer name must
    // wrap or it would run into the figures.
    d.addField(QStringLiteral("QRDBText4"), {10.3, -0.3, 34.7, 6.1}, QStringLiteral("PRO_NAME"), {},
               ReportFont(Cordia, 12))
        .setWordWrap(true, true);
    d.addField(QStringLiteral("QRDBText5"), {45.0, 0.0, 13.5, 6.1}, QStringLiteral("PRICE"),
               QStringLiteral("###,###,##0.00"), ReportFont(Cordia, 12), Qt::AlignRight);

    // Summary: before VAT, VAT, grand total; or grand total, cash, change. Words and rules alike.
    ReportBand &s = QuickRep1.addBand(BandType::Summary, QStringLiteral("QRBand1"), 40.0);
    s.shiftBelowStretch = true;
    s.addHorLine(QStringLiteral("QRShape2"), {2.9, 0.3, 56.1, 1.9});
    // The two variants reuse names for different rows. QRLabel53 is the grand total in both, but
    // stands first here and last in the VAT variant; QRLabel56 is the change here and the line sum
    // there; QRLabel54 is the middle figure, cash or VAT. Check both branches when moving or
    // renaming one.
    if (cash) {
        s.addLabel(QStringLiteral("QRLabel128"), {21.7, 2.4, 16.7, 5.3}, QStringLiteral("ราคา"),
                   ReportFont(Eucrosia, 12), Qt::AlignRight);
        s.addLabel(QStringLiteral("QRLabel53"), {38.9, 2.1, 20.1, 6.1}, {}, ReportFont(Cordia, 12), Qt::AlignRight);
        s.addLabel(QStringLiteral("QRLabel29"), {19.8, 8.5, 18.5, 5.3}, QStringLiteral("รับเงิน"),
                   ReportFont(Eucrosia, 12), Qt::AlignRight);
        s.addLabel(QStringLiteral("QRLabel54"), {38.9, 8.2, 20.1, 6.1}, {}, ReportFont(Cordia, 12), Qt::AlignRight);
        s.addLabel(QStringLiteral("QRLabel11"), {21.7, 14.3, 16.7, 5.3}, QStringLiteral("ทอนเงิน"),
                   ReportFont(Eucrosia, 12), Qt::AlignRight);
        s.addLabel(QStringLiteral("QRLabel56"), {38.9, 14.3, 20.1, 6.1}, {}, ReportFont(Cordia, 12), Qt::AlignRight);
    } else {
        s.addLabel(QStringLiteral("QRLabel128"), {21.7, 2.4, 16.7, 5.3}, QStringLiteral("รวมเงิน"),
                   ReportFont(Eucrosia, 12), Qt::AlignRight);
        s.addLabel(QStringLiteral("QRLabel56"), {38.9, 2.4, 20.1, 6.1}, {}, ReportFont(Cordia, 12), Qt::AlignRight);
        // Starting text only: the caption is rewritten from the bill's own rate before each print.
        s.addLabel(QStringLiteral("QRLabel29"), {19.8, 8.2, 18.5, 5.3}, QStringLiteral("ภาษี 7 %"),
                   ReportFont(Eucrosia, 12), Qt::AlignRight);
        s.addLabel(QStringLiteral("QRLabel54"), {38.9, 7.9, 20.1, 6.1}, {}, ReportFont(Cordia, 12), Qt::AlignRight);
        s.addLabel(QStringLiteral("QRLabel11"), {21.7, 14.3, 16.7, 5.3}, QStringLiteral("เป็นเงิน"),
                   ReportFont(Eucrosia, 12), Qt::AlignRight);
        s.addLabel(QStringLiteral("QRLabel53"), {38.9, 14.3, 20.1, 6.1}, {}, ReportFont(Cordia, 12), Qt::AlignRight);
    }
    s.addHorLine(QStringLiteral("QRShape6"), {2.9, 19.3, 56.1, 2.4});
    s.addLabel(QStringLiteral("QRMemo1"), {3.2, 21.7, 55.3, 14.3}, {}, ReportFont(Cordia, 10)).setWordWrap(true, true);
    s.addHorLine(QStringLiteral("QRShape5"), {2.9, 35.7, 56.1, 2.4});
}

// Order matters: the lines must be loaded before the paper length and the totals, which both
// depend on them. Setting printReport to false and returning is how a failed step stops the slip.
void TfPos_Slip_Detail_Vat::QuickRep1BeforePrint(ReportForm &report, bool &printReport)
{
    // 1. the values of this print job
    m_kind = m_request.documentKind;
    m_purpose = m_request.purpose;
    // Cleared before anything can fail, so a cancelled print does not leave the figures of an
    // earlier one in totals().
    m_typeVat.clear();
    m_totals = Totals();
    // Two flags because both can be false. In such a language the captions stay Thai, a tax
    // invoice's document or receipt keeps the default title, and the total in words is left blank.
    const bool english = UiIsEnglish();
    const bool thai = uiLang() == UiLang::Thai;

    // 2. captions
    auto setText = [&](const char *name, const QString &text) { report.item(QLatin1String(name))->text = text; };
    // setText writes straight through the item it finds, so each name must exist in the layout.
    // Items of one variant, such as QRDBText6, may therefore be set only under the matching test
    // of cash.
    setText("QRLabel4", english ? QStringLiteral("Cust.") : QStringLiteral("ลูกค้า"));
    setText("QRLabel1", english ? QStringLiteral("Qty") : QStringLiteral("จำนวน"));
    setText("QRLabel5", english ? QStringLiteral("Descript") : QStringLiteral("รายการ"));
    setText("QRLabel7", english ? QStringLiteral("Amount") : QStringLiteral("จำนวนเงิน"));
    const bool cash = m_summary == Summary::CashAndChange;
    if (cash) {
        setText("QRLabel128", english ? QStringLiteral("Total") : QStringLiteral("ราคา"));
        setText("QRLabel29", english ? QStringLiteral("Cash") : QStringLiteral("รับเงิน"));
        setText("QRLabel11", english ? QStringLiteral("Change") : QStringLiteral("ทอนเงิน"));
    } else {
        setText("QRLabel128", english ? QStringLiteral("Total") : QStringLiteral("รวมเงิน"));
        setText("QRLabel11", english ? QStringLiteral("Grand Total") : QStringLiteral("เป็นเงิน"));
    }

    // 4. the bill, its lines, its customer and the settings row
    QString dbError;
    if (!openDatabase(&dbError)) {
        report.cancel(dbError);
        printReport = false;
        return;
    }
    SalesPrintData data;
    if (!data.load(Database1.db(), m_request.documentNo, &dbError)) {
        report.cancel(dbError);
        printReport = false;
        return;
    }
    // Kept in a member because the report is given a plain pointer, while the local data object
    // ends with this method. The rows must live on until the detail band has printed.
    m_lines = data.lines;
    report.setDataSet(m_lines.get());
    // Shorthands for the settings row, the customer and the bill's header. They hold data by
    // reference and must not outlive this method.
    auto of = [&](const char *c) { return data.setting(QLatin1String(c)); };
    auto cu = [&](const char *c) { return data.customerText(QLatin1String(c)); };
    auto hd = [&](const char *c) { return data.headerText(QLatin1String(c)); };
    // How prices relate to VAT comes from the settings row, not from the bill.
    m_typeVat = of("TYPE_VAT").trimmed();
    if (!cash) {
        // The rate printed is the bill's own (its header's TAX_RATE), not a fixed 7 per cent.
        const QVariant stored = data.headerValue(QStringLiteral("TAX_RATE"));
        // A missing or blank rate prints the word alone, without a percent sign. A stored 7 gives
        // "ภาษี 7 %", or "Vat 7 %" in English.
        const QString rate = stored.isNull() || stored.toString().trimmed().isEmpty()
                                 ? QString()
                                 : Money::fromVariant(stored).toPlainText();
        const QString word = english ? QStringLiteral("Vat") : QStringLiteral("ภาษี");
        setText("QRLabel29", rate.isEmpty() ? word : word + QLatin1Char(' ') + rate + QStringLiteral(" %"));
    }

    // 5. paper: the 3-inch roll, margins from the settings
    const double top = Money::fromString(of("PRN_TOP")).toDouble();
    const double left = Money::fromString(of("PRN_LEFT")).toDouble();
    // 5.0 is the height of one detail band, so 10 lines give 400 + 50 = 450. Of the fixed 400, the
    // three other bands take 79.9 + 7.7 + 40.0 = 127.6 at most before stretching; the rest is room
    // for wrapped text.
    report.page = PageSetup::roll80(400 + 5.0 * m_lines->rowCount(), true);
    report.page.margins(left, top, 0, 5.08);

    // 6. totals
    QList<Line> lines;
    // Each line carries its own discount and rate; the discount of the whole bill is passed
    // separately from the header.
    for (int r = 0; r < m_lines->rowCount(); ++r)
        lines.append({Money::fromVariant(m_lines->value(r, QStringLiteral("PRO_QTY"))),
                      Money::fromVariant(m_lines->value(r, QStringLiteral("UNIT_PRICE"))),
                      Money::fromVariant(m_lines->value(r, QStringLiteral("DISCOUNT"))),
                      Money::fromVariant(m_lines->value(r, QStringLiteral("TAX_RATE")))});
    // Takes the stored kind, not the mapped one used for the title below, because
    // ComputeSlipTotals handles goods receipts itself.
    m_totals =
        ComputeSlipTotals(lines, m_kind, m_typeVat, Money::fromVariant(data.headerValue(QStringLiteral("DISCOUNT"))));

    // 3 + 7. the logo is read only when it is printed; one that is asked for but cannot be read
    // stops the slip with a message naming the file
    if (!PrepareLogo(report.item(QStringLiteral("QRImage1")), of("LINE4").trimmed() == QLatin1String("1"), report)) {
        printReport = false;
        return;
    }

    // 8. title by kind, purpose and language
    // A goods receipt prints as the sale of the same VAT-ness.
    const int kind = !docKindInfo(m_kind).isGoodsReceipt() ? m_kind
                     : docKindInfo(m_kind).vat             ? int(DocKind::SaleTaxInvoice)
                                                           : int(DocKind::SaleDeliveryOrder);
    // A full tax invoice needs both the customer's CUST_ATTN and CUST_CARD. If either is blank,
    // the Thai title gets the ending "อย่างย่อ"; the English title is the same in both cases.
    const bool fullTax = !cu("CUST_ATTN").trimmed().isEmpty() && !cu("CUST_CARD").trimmed().isEmpty();
    // Default for every combination the chain below does not match, such as a delivery order
    // printed as a DocumentSet. A tax invoice in a DocumentSet is matched, and deliberately ends
    // with no title at all.
    QString title = QStringLiteral("ใบเสร็จรับเงิน Vat");
    if (docKindOf(kind) == DocKind::SaleDeliveryOrder &&
        (m_purpose == PrintPurpose::Document || m_purpose == PrintPurpose::Receipt)) {
        title = QStringLiteral("ใบส่งของ");
    } else if (docKindOf(kind) == DocKind::SaleTaxInvoice && m_purpose == PrintPurpose::DocumentSet) {
        title.clear();
    } else if (docKindOf(kind) == DocKind::SaleTaxInvoice && m_purpose == PrintPurpose::Document) {
        if (thai)
            title = fullTax ? QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี") : QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ");
        else if (english)
            title = QStringLiteral("TAX INVOICE");
    } else if (docKindOf(kind) == DocKind::SaleTaxInvoice && m_purpose == PrintPurpose::Receipt) {
        if (thai)
            title = fullTax ? QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี") : QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษีอย่างย่อ");
        else if (english)
            title = QStringLiteral("RECEIPT/TAX INVOICE");
    }
    setText("QRLabel12", title);

    // header fields
    setText("QRDBText1", hd("INV_NO"));
    setText("QRDBText3", hd("INV_DATE"));
    if (cash)
        setText("QRDBText6", hd("INV_TIME"));
    setText("QRDBText8", hd("CUST_NAME"));

    // 9-11. shop
    setText("QRLabel20", of("OF_NAME"));
    QString address = of("OF_ADD1");
    // An empty part is left out together with its separator: with OF_ADD2 empty, OF_ADD1 and
    // OF_ADD4 stand just two spaces apart.
    if (!of("OF_ADD2").isEmpty())
        address += QStringLiteral("  ") + of("OF_ADD2");
    if (!of("OF_ADD4").isEmpty())
        address += QStringLiteral("  ") + of("OF_ADD4");
    if (!of("OF_TEL").isEmpty())
        address += QStringLiteral(" โทร. ") + of("OF_TEL");
    setText("QRRichText1", address);
    QString taxLine;
    // With no tax ID stored, taxLine stays empty and clears the caption the layout put there.
    if (!of("OF_TAXID").isEmpty()) {
        if (thai)
            taxLine = QStringLiteral("เลขประจำตัวผู้เสียภาษี  ") + of("OF_TAXID");
        else if (english)
            taxLine = QStringLiteral("Tax Id.  ") + of("OF_TAXID");
        else
            taxLine = QStringLiteral("เลขประจำตัวผู้เสียภาษี");
    }
    setText("QRLabel9", taxLine);

    // 12. customer line; the page header shrinks when there is none
    QString custLine = cu("CUST_ADD1");
    if (!cu("CUST_ADD2").isEmpty())
        custLine += QStringLiteral("  ") + cu("CUST_ADD2");
    if (!cu("CUST_ADD4").isEmpty())
        custLine += QStringLiteral("  ") + cu("CUST_ADD4");
    if (!cu("CUST_TEL").isEmpty())
        custLine += QStringLiteral(" โทร. ") + cu("CUST_TEL");
    // These spaces are added even when the customer has no data at all, so the line is never truly
    // empty; the test below has to trim it first.
    custLine += QStringLiteral("    ") + cu("CUST_ATTN");
    if (!cu("CUST_CARD").isEmpty())
        custLine += QStringLiteral("  Tax ID. ") + cu("CUST_CARD");
    ReportItem *rich2 = report.item(QStringLiteral("QRRichText2"));
    // Without customer text the band gives up the item's height: 79.9 - 25.1 = 54.8. The other
    // branch sets both heights again, so a slip prepared a second time does not keep the short
    // header.
    if (custLine.trimmed().isEmpty()) {
        rich2->text.clear();
        rich2->rect.setHeight(0);
        rich2->visible = false;
        report.band(QStringLiteral("DetailBand1"))->heightMm = 54.8;
    } else {
        rich2->text = custLine;
        rich2->rect.setHeight(25.1);
        rich2->visible = true;
        report.band(QStringLiteral("DetailBand1"))->heightMm = 79.9;
    }

    // 13-14. summary and words
    const bool vatKind = docKindOf(kind) == DocKind::SaleTaxInvoice;
    if (cash) {
        // Cash and change are not columns of the loaded bill: they are shared variables and must
        // still belong to this sale when the slip prints.
        setText("QRLabel54", displaymask::formatNumber(ReceivedAmount.toString(4), QStringLiteral("##,###,##0.00")));
        setText("QRLabel56", displaymask::formatNumber(ChangeAmount.toString(4), QStringLiteral("##,###,##0.00")));
    } else {
        setText("QRLabel56", displaymask::formatNumber(m_totals.lineSum.toString(4), QStringLiteral("##,###,##0.00")));
        setText("QRLabel54",
                vatKind ? displaymask::formatNumber(m_totals.vatSum.toString(4), QStringLiteral("##,###,##0.00"))
                        : QString());
    }
    setText("QRLabel53", displaymask::formatNumber(m_totals.grandTotal.toString(4), QStringLiteral("###,###,##0.00")));
    // Same amount and decimals as the printed total but without thousands separators, as the input
    // for the wording: 1234.5 becomes "1234.50" here and "1,234.50" on the slip.
    const QString amount = displaymask::formatNumber(m_totals.grandTotal.toString(4), QStringLiteral("########0.00"));
    QString words;
    try {
        if (thai)
            words = QStringLiteral("<") + AmountToThaiWords(amount) + QStringLiteral(">");
        else if (english)
            words = QStringLiteral("<") + AmountToEnglishWords(amount) + QStringLiteral(">");
    } catch (const ConversionError &) {
        // An amount that cannot be put into words costs only the words; the slip still prints with
        // its figures.
        words.clear();
    }
    setText("QRMemo1", words);
    printReport = true;
}
