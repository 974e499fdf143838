/*
 * Prints a fixed grid of usage labels for one product on a single detail band. The constructor
 * places empty text items whose names are made from line and position. Before printing,
 * QuickRep1BeforePrint checks the margins against the paper and reads the product's texts into
 * m_texts; QRBand1BeforePrint then copies them into the items and hides the positions not
 * selected. Drawing and margin check share the same position tables, so a moved label changes
 * both.
 */
#include "printforms/labels/cbarcode_a12.h"

#include "core/lang.h"
#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "printforms/labels/labelsheetlayouts.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double LeftLabelX = 4.0;
constexpr double RightLabelX = 86.0;
constexpr double LineWidth = 60.9;
constexpr double FirstLineHeight = 5.6;
constexpr double LineHeight = 5.3;
constexpr double BottomMargin = 1;
constexpr double RightMargin = 1;

// Top of line 1 per row, left and right label.
constexpr double RowTops[6][2] = {{2.1, 2.1},     {38.6, 38.6},   {76.7, 76.7},
                                  {113.2, 113.5}, {150.6, 150.6}, {186.5, 186.3}};

// Offsets of lines 1..5 below line 1; the left label of the last row sits its dose and timing
// lines a little higher.
double lineOffset(int row, int column, int line)
{
    // Line is zero-based here: 3 is the dose and 4 the timing. In the last row the left dose line
    // starts at 186.5 + 16.4 = 202.9 mm, the right one at 186.3 + 17.2 = 203.5 mm.
    static constexpr double usual[5] = {0, 6.6, 11.9, 17.2, 22.5};
    if (row == 5 && column == 0 && line >= 3)
        return line == 3 ? 16.4 : 21.7;
    return usual[line];
}

// The order must match the texts array in QRBand1BeforePrint, because both are indexed by the same
// line number.
const char *const LineNames[5] = {"Office", "Type", "Product", "Dose", "Timing"};

QString itemName(int line, int position)
{
    return QLatin1String(LineNames[line]) + QString::number(position);
}

} // namespace

Tbarcode_a12::Tbarcode_a12(QObject *parent) : PrintFormBase(QStringLiteral("Tbarcode_a12"), parent)
{
    QuickRep1.page = PageSetup::millimetres(LabelPaperWidthMm, LabelPaperLengthMm, QStringLiteral("Label 160 x 220"));
    QuickRep1.page.margins(0, 0, RightMargin, BottomMargin);
    ReportBand &band = QuickRep1.addBand(BandType::Detail, QStringLiteral("QRBand1"), neededHeight());
    band.beforePrint = [this](ReportBand &b, bool &printBand) { QRBand1BeforePrint(b, printBand); };
    const QString font = QStringLiteral("EucrosiaUPC");
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 2; ++column) {
            // Positions count three per row although only two are used, so 3, 6, 9 and so on are
            // skipped: row 1, column 0 gives 4 and column 1 gives 5. The result must agree with
            // positions(), which is used to find the items again.
            const int position = 3 * row + column + 1;
            const double x = column == 0 ? LeftLabelX : RightLabelX;
            for (int line = 0; line < 5; ++line) {
                const QRectF r(x, RowTops[row][column] + lineOffset(row, column, line), LineWidth,
                               line == 0 ? FirstLineHeight : LineHeight);
                const Qt::Alignment a = line <= 1 ? Qt::AlignHCenter : Qt::AlignLeft;
                band.addLabel(itemName(line, position), r, {}, ReportFont(font, 12, line == 0), a);
            }
        }
}

QList<int> Tbarcode_a12::positions()
{
    return {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17};
}

// Takes the lowest end of any timing line. The right label of the last row decides it: 186.3 +
// 22.5 + 5.3 = 214.1 mm, against 213.5 mm on the left.
double Tbarcode_a12::neededHeight()
{
    double bottom = 0;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 2; ++column)
            bottom = std::max(bottom, RowTops[row][column] + lineOffset(row, column, 4) + LineHeight);
    return bottom;
}

// The right column reaches furthest: 86.0 + 60.9 = 146.9 mm.
double Tbarcode_a12::neededWidth()
{
    return RightLabelX + LineWidth;
}

void Tbarcode_a12::QuickRep1BeforePrint(ReportForm &report, bool &printReport)
{
    const double top = UsageLabelTopMargin, left = UsageLabelLeftMargin;
    report.page.margins(left, top, RightMargin, BottomMargin);
    // With 214.1 mm of labels and a 1 mm bottom margin the top margin may be at most 4.9 mm; the
    // left one may be at most 160 - 146.9 - 1 = 12.1 mm.
    if (top < 0 || left < 0 || top + neededHeight() + BottomMargin > LabelPaperLengthMm ||
        left + neededWidth() + RightMargin > LabelPaperWidthMm) {
        printReport = false;
        // The limits are rounded down to a tenth so that the message does not promise more room
        // than there is. The 1e-6 keeps a 4.9 held as 4.8999... from being shown as 4.8.
        report.cancel(tr2(QStringLiteral("ระยะกั้นบนต้องอยู่ระหว่าง 0 ถึง %1 มม. และระยะกั้นซ้ายระหว่าง 0 ถึง %2 มม. ...")
                              .arg(std::floor((LabelPaperLengthMm - neededHeight() - BottomMargin) * 10 + 1e-6) / 10)
                              .arg(std::floor((LabelPaperWidthMm - neededWidth() - RightMargin) * 10 + 1e-6) / 10),
                          QStringLiteral("The top margin must be 0 to %1 mm and the left margin 0 to %2 mm ...")
                              .arg(std::floor((LabelPaperLengthMm - neededHeight() - BottomMargin) * 10 + 1e-6) / 10)
                              .arg(std::floor((LabelPaperWidthMm - neededWidth() - RightMargin) * 10 + 1e-6) / 10)));
        return;
    }
    // Start from empty texts, so that a product without a row does not print what an earlier run
    // left behind.
    m_texts = Texts{};
    m_texts.office = OfficeName;
    QString error;
    if (!openDatabase(&error)) {
        printReport = false;
        report.cancel(error);
        return;
    }
    // A product without a usage text still has its name printed: the usage row is optional.
    Query q(Database1.db(), QStringLiteral("select p.pro_no, p.pro_name, h.how_type, h.how_to1, h.how_to2, h.how_to3, "
                                           "h.how_to4 from product p left join how h on p.how_no = h.how_no "
                                           "where p.pro_no = :mPro_No"));
    q.bind(QStringLiteral(":mPro_No"), LabelProductNo);
    if (!q.exec()) {
        printReport = false;
        report.cancel(q.errorText());
        return;
    }
    // When no product row is found the report still goes on, and the selected labels carry the
    // office name alone.
    if (q.next()) {
        m_texts.type = q.text(QStringLiteral("how_type"));
        m_texts.product = q.text(QStringLiteral("pro_name"));
        // Level 2 takes how_to3 and level 1 how_to2; any other value falls back to how_to1.
        m_texts.dose = q.text(UsageLabelLevel == 2   ? QStringLiteral("how_to3")
                              : UsageLabelLevel == 1 ? QStringLiteral("how_to2")
                                                     : QStringLiteral("how_to1"));
        m_texts.timing = q.text(QStringLiteral("how_to4"));
    }
}

void Tbarcode_a12::QRBand1BeforePrint(ReportBand &band, bool &printBand)
{
    const QString texts[5] = {m_texts.office, m_texts.type, m_texts.product, m_texts.dose, m_texts.timing};
    for (int position : positions()) {
        // The selection list is zero-based and also counts the unused third column, so position 17
        // reads entry 16 and the list must hold at least 17 entries.
        const bool printed = LabelPositionSelected.at(position - 1);
        for (int line = 0; line < 5; ++line)
            band.item(itemName(line, position))->setText(texts[line]).setVisible(printed);
    }
    printBand = true;
}
