/*
 * Prints one product's barcode stickers from a StickerLayout. The constructor places empty, named
 * items on a single detail band. Before the report starts, QuickRep1BeforePrint chooses code, name
 * and price, refuses a code the symbology cannot carry and, on label paper, checks the margins.
 * QRBand1BeforePrint then finds the items by name, fills them and hides what is not wanted. A
 * refusal clears printReport and passes its message to report.cancel().
 */
#include "printforms/labels/stickersheet.h"

#include "core/labelcodes.h"
#include "core/lang.h"
#include "core/sharedvars.h"
#include "core/valuetext.h"
#include "platform/report/displaymask.h"

#include <algorithm>
#include <cmath>

namespace
{

// The narrowest bar a sheet prints when its symbol box may widen: below this a label printer
// and a counter scanner no longer resolve the bars.
constexpr double MinimumModuleMm = 0.2;

// The building and the filling code both make item names here, so the prefixes used in the two
// places must stay the same. Numbers start at 1, as in Name1.
QString positionName(const char *prefix, int position)
{
    return QLatin1String(prefix) + QString::number(position);
}

// 0 is left and 2 is right; 1 and any unexpected value give centred text.
Qt::Alignment alignmentOf(int choice)
{
    switch (choice) {
    case 0:
        return Qt::AlignLeft;
    case 2:
        return Qt::AlignRight;
    default:
        return Qt::AlignHCenter;
    }
}

// Returns the message to show, or an empty string when the code may be printed.
QString symbolRefusal(barcode::Symbology symbology, const QString &code)
{
    switch (symbology) {
    case barcode::Symbology::Ean13:
        switch (LabelCodes::ean13(code)) {
        case LabelCodes::Check::Ok:
            return {};
        case LabelCodes::Check::CheckDigit:
            // The corrected code is only shown in the message; the user has to change the
            // product's code before it prints.
            return tr2(QStringLiteral("หลักที่ 13 ของรหัส %1 ไม่ใช่หลักตรวจสอบ EAN 13 (รหัสที่ถูกต้อง %2) ...")
                           .arg(code, LabelCodes::normalisedEan13(code)),
                       QStringLiteral("Digit 13 of code %1 is not the EAN 13 check digit (correct code %2) ...")
                           .arg(code, LabelCodes::normalisedEan13(code)));
        default:
            return tr2(QStringLiteral("พิมพ์เฉพาะรหัส EAN 13 เท่านั้น ..."), QStringLiteral("For code EAN 13 only ..."));
        }
    case barcode::Symbology::Code128:
        // Accepts printable ASCII from the space to the tilde, so Thai letters, control characters
        // and 0x7f are refused. An empty code passes this loop untouched and is caught after it.
        for (QChar c : code)
            if (c.unicode() < 0x20 || c.unicode() > 0x7e)
                return tr2(QStringLiteral("รหัสมีอักขระที่บาร์โค๊ด Code 128 พิมพ์ไม่ได้ ..."),
                           QStringLiteral("The code has characters Code 128 cannot carry ..."));
        return code.isEmpty() ? tr2(QStringLiteral("ไม่มีรหัสที่จะพิมพ์ ..."), QStringLiteral("No code to print ..."))
                              : QString();
    case barcode::Symbology::Code39:
        if (LabelCodes::code39(code) == LabelCodes::Check::Ok)
            return {};
        return tr2(
            QStringLiteral("รหัสมีอักขระที่บาร์โค๊ด Code 39 พิมพ์ไม่ได้ (ใช้ได้เฉพาะ 0-9, A-Z, ช่องว่าง และ - . $ / + %) ..."),
            QStringLiteral("The code has characters Code 39 cannot carry (only 0-9, A-Z, space and - . $ / + %) ..."));
    }
    return {};
}

} // namespace

// An empty result means that the price is not a number. That is unambiguous, since a valid price
// always brings the prefix with it. The parsed parts are not used; parsing serves only as the
// test.
QString productSheetPriceText(const QString &price)
{
    bool negative = false;
    QString i, f;
    if (!displaymask::parseDecimal(price, &negative, &i, &f))
        return {};
    return QStringLiteral("ราคา  ") + displaymask::formatNumber(price.trimmed(), QStringLiteral("###,###,##0.00"));
}

StickerSheet::StickerSheet(LabelSheets::Sheet sheet, const LabelSheets::ProductValues &values, QObject *parent)
    : PrintFormBase(QLatin1String(stickerLayout(sheet).className), parent), m_layout(stickerLayout(sheet)),
      m_values(values)
{
    // Provisional margins of 2 mm at the top and 6 mm at the left, which matter on label paper
    // only; quickrep1BeforePrint() replaces them with the job's margins.
    QuickRep1.page = m_layout.pageSetup(2, 6);
    buildBand();
}

void StickerSheet::buildBand()
{
    const StickerLayout &l = m_layout;
    ReportBand &band = QuickRep1.addBand(BandType::Detail, QStringLiteral("QRBand1"), l.neededHeight());
    band.beforePrint = [this](ReportBand &b, bool &printBand) { QRBand1BeforePrint(b, printBand); };
    // Symbols first: the opaque text boxes are drawn over them.
    for (int p = 1; p <= l.positions(); ++p)
        band.addBarcode(positionName("Barcode", p), l.symbolRect(p), l.symbology, {}, l.humanReadable);
    // Each text gets a white box named with the suffix Back, added before the label so that the
    // text lies on top of it. The box blanks the bars beneath, which is why the two must be shown
    // and hidden together.
    auto addBox = [&](const char *prefix, int p, const TextBox &box, double pt) {
        const QRectF s = l.symbolRect(p);
        const QRectF r(s.topLeft() + box.offset, box.size);
        band.addBox(positionName(prefix, p) + QStringLiteral("Back"), r, 0).setFill(Qt::white);
        band.addLabel(positionName(prefix, p), r, {}, ReportFont(box.family, pt), box.alignment).setWordWrap();
    };
    for (int p = 1; p <= l.positions(); ++p) {
        // Positions 1 to 3 form the first row, which may have a larger type size, as on the A4
        // Code 128 sheet.
        const bool firstRow = p <= 3;
        addBox("Name", p, l.name,
               firstRow && l.name.firstRowPointSize > 0 ? l.name.firstRowPointSize : l.name.pointSize);
        if (l.code)
            addBox("Code", p, *l.code, l.code->pointSize);
        if (l.price)
            addBox("Price", p, *l.price, l.price->pointSize);
    }
    for (int i = 0; i < l.lineY.size(); ++i)
        band.addHorLine(positionName("Line", i + 1), QRectF(l.lineX, l.lineY.at(i), l.lineLength, LabelLineBoxHeightMm))
            .setPen(0.2, Qt::DotLine);
    if (l.heading)
        band.addLabel(QStringLiteral("Heading"), *l.heading, {}, ReportFont(QStringLiteral("EucrosiaUPC"), 14));
}

// Product sheets print every position and do not read the selection. For the others the list must
// have an entry for each position, with position 1 at index 0.
bool StickerSheet::positionPrinted(int position) const
{
    return !m_layout.fromJob || LabelPositionSelected.at(position - 1);
}

// Differs from QuickRep1BeforePrint only in the case of its first letter. This one checks the
// job's margins and is called by the other as its last step, for label paper only.
void StickerSheet::quickrep1BeforePrint(ReportForm &report, bool &printReport)
{
    const StickerLayout &l = m_layout;
    const double top = LabelTopMargin, left = LabelLeftMargin;
    report.page = l.pageSetup(top, left);
    if (top < 0 || left < 0) {
        printReport = false;
        report.cancel(tr2(QStringLiteral("ระยะกั้นบนและระยะกั้นซ้ายต้องไม่ติดลบ ..."),
                          QStringLiteral("The top and left margins must not be negative ...")));
        return;
    }
    // On the A9 Code 128 sheet the grid needs 215.7 mm and the bottom margin 1 mm, so a top margin
    // of 4 mm gives 220.7 mm and is refused; 3.3 mm is the limit.
    if (top + l.neededHeight() + l.bottomMargin > LabelPaperLengthMm) {
        printReport = false;
        // The limit is rounded down to a tenth so that it is not overstated; the 1e-6 makes up for
        // a value such as 3.3 being held slightly too small.
        report.cancel(
            tr2(QStringLiteral("ระยะกั้นบน %1 มม. มากเกินไป แถวสุดท้ายจะเลยขอบกระดาษ 220 มม. (ไม่เกิน %2 มม.) ...")
                    .arg(top)
                    .arg(std::floor((LabelPaperLengthMm - l.neededHeight() - l.bottomMargin) * 10 + 1e-6) / 10),
                QStringLiteral(
                    "Top margin %1 mm is too large: the last row would run off the 220 mm paper (at most %2 mm) ...")
                    .arg(top)
                    .arg(std::floor((LabelPaperLengthMm - l.neededHeight() - l.bottomMargin) * 10 + 1e-6) / 10)));
        return;
    }
    // The 1 is the right margin that pageSetup() sets for this paper. A grid 145.6 mm wide leaves
    // at most 160 - 145.6 - 1 = 13.4 mm on the left.
    if (left + l.neededWidth() + 1 > LabelPaperWidthMm) {
        printReport = false;
        report.cancel(tr2(
            QStringLiteral("ระยะกั้นซ้าย %1 มม. มากเกินไป แถวจะเลยขอบกระดาษ 160 มม. (ไม่เกิน %2 มม.) ...")
                .arg(left)
                .arg(std::floor((LabelPaperWidthMm - l.neededWidth() - 1) * 10 + 1e-6) / 10),
            QStringLiteral(
                "Left margin %1 mm is too large: the right column would run off the 160 mm paper (at most %2 mm) ...")
                .arg(left)
                .arg(std::floor((LabelPaperWidthMm - l.neededWidth() - 1) * 10 + 1e-6) / 10)));
    }
}

void StickerSheet::QuickRep1BeforePrint(ReportForm &report, bool &printReport)
{
    const StickerLayout &l = m_layout;
    if (l.fromJob) {
        m_code = LabelBarcode;
        m_name = LabelProductName;
        // The job's price is printed as the text it is, while a product sheet's price must parse
        // as a number or the report is cancelled.
        m_priceText = QStringLiteral("ราคา ") + LabelPrice + QStringLiteral(" บาท");
    } else {
        m_code = m_values.code;
        m_name = m_values.name;
        m_priceText = productSheetPriceText(m_values.price);
        if (m_priceText.isEmpty()) {
            printReport = false;
            report.cancel(
                tr2(QStringLiteral("ราคาขาย \"%1\" ไม่ใช่ตัวเลข ...").arg(ValueText::head(m_values.price)),
                    QStringLiteral("Sale price \"%1\" is not a number ...").arg(ValueText::head(m_values.price))));
            return;
        }
    }
    // A symbol prints the code as given or not at all: never a recomputed or altered code.
    const QString refusal = symbolRefusal(l.symbology, m_code);
    // This must come before the band is filled, because the band puts m_code into the symbols
    // without checking it again.
    if (!refusal.isEmpty()) {
        printReport = false;
        report.cancel(refusal);
        return;
    }
    // Letter and A4 keep fixed margins, so the job's margins are neither used nor checked for
    // them.
    if (l.paper == StickerLayout::Label160x220)
        quickrep1BeforePrint(report, printReport);
}

void StickerSheet::QRBand1BeforePrint(ReportBand &band, bool &printBand)
{
    const StickerLayout &l = m_layout;
    // The job's switch for name and price applies to job sheets only; product sheets show their
    // texts regardless.
    const bool showTexts = !l.fromJob || LabelShowNamePrice == 1;
    const Qt::Alignment jobAlignment = alignmentOf(LabelTextAlignment);

    barcode::Request request;
    request.symbology = l.symbology;
    request.data = m_code;
    request.showText = l.humanReadable;
    barcode::Symbol symbol;
    // Encoded once before the loop, because all positions carry the same code; the result serves
    // only to measure the width. If encoding fails, the boxes keep the width from the layout.
    const bool encoded = barcode::encode(request, &symbol).ok();

    for (int p = 1; p <= l.positions(); ++p) {
        const bool printed = positionPrinted(p);
        ReportItem *bar = band.item(positionName("Barcode", p));
        bar->setText(m_code).setVisible(printed);
        // Starts from the layout each time, not from the item's present rectangle, so printing
        // again does not widen or shorten the symbol further.
        QRectF r = l.symbolRect(p);
        if (l.symbolWidens && encoded && symbol.modules > 0) {
            // Keep the bars wide enough to scan: the box grows to the right for a long code.
            const double unitsPerModule = 2.0;
            // A symbol 400 units wide has 200 modules and needs 200 x 0.2 = 40 mm, so a 31.8 mm
            // box grows to 40 mm. One of 200 units needs only 20 mm and keeps its box.
            r.setWidth(std::max(r.width(), symbol.size.width() / unitsPerModule * MinimumModuleMm));
        }
        // The digits under the bars stay readable: where an opaque price box lies over the foot
        // of the symbol box, the symbol is drawn in the part of the box above it.
        if (l.humanReadable && l.price && l.price->offset.y() > 0 && l.price->offset.y() < r.height())
            r.setHeight(l.price->offset.y());
        // On the A4 EAN 13 sheet the price starts at 14.3 mm, so the 15.1 mm symbol is drawn 14.3
        // mm high. Sheets without a price box keep the full height.
        bar->rect = r;
        auto setText = [&](const char *prefix, const QString &text, bool aligned, Qt::Alignment fixed) {
            ReportItem *t = band.item(positionName(prefix, p));
            ReportItem *back = band.item(positionName(prefix, p) + QStringLiteral("Back"));
            if (!t)
                return;
            // The text needs both its position and the job's text switch. The white box follows
            // the same condition; left visible alone, it would blank part of the bars.
            const bool on = printed && showTexts;
            t->setText(text).setVisible(on);
            back->setVisible(on);
            // The job's alignment reaches only the kind of box named by alignTarget; the rest keep
            // the layout's own. With Nothing, as on the product sheets, the job's choice has no
            // effect.
            t->setAlignment(aligned ? jobAlignment : fixed);
        };
        setText("Name", m_name, l.alignTarget == StickerLayout::NameBoxes, l.name.alignment);
        if (l.code)
            setText("Code", m_code, false, l.code->alignment);
        if (l.price)
            setText("Price", m_priceText, l.alignTarget == StickerLayout::PriceBoxes, l.price->alignment);
    }
    // The lines belong to the sheet as a whole, so they do not depend on which positions are
    // selected.
    const bool lines = !l.fromJob || LabelShowLines != 0;
    for (int i = 1; i <= l.lineY.size(); ++i)
        band.item(positionName("Line", i))->setVisible(lines);
    // The item exists only where the layout defines a heading, hence the test.
    if (ReportItem *heading = band.item(QStringLiteral("Heading")))
        heading->setText(m_name);
    // The band is printed even when no position is selected; the page then shows at most the
    // lines.
    printBand = true;
}
