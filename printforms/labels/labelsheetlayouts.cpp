/*
 * Holds the measures of every barcode sheet and derives rectangles, printed extent and page set-up
 * from them. buildLayouts() fills the table once, and stickerLayout() picks an entry from it by
 * sheet. Positions become rows and columns in symbolRect(), which neededHeight() and neededWidth()
 * also use, so the extent follows the table. The entries are built one after another in the same
 * variable, so their order matters wherever it is not reset in between.
 */
#include "printforms/labels/labelsheetlayouts.h"

#include <algorithm>

namespace
{

using LabelSheets::Sheet;
using S = barcode::Symbology;

const QString Eucrosia = QStringLiteral("EucrosiaUPC");
const QString Cordia = QStringLiteral("CordiaUPC");

QVector<StickerLayout> buildLayouts()
{
    QVector<StickerLayout> out;
    const QVector<double> a4Rows{22.2, 43.7, 65.1, 86.5, 108.0, 129.4, 150.8, 172.2, 193.9, 215.4};
    const QVector<double> a4Lines{20.1, 41.5, 63.0, 84.4, 105.8, 127.3, 148.7, 170.1, 191.6, 213.3, 234.7};
    // Shared by the two EAN 13 sheets on Letter paper. Offsets count from the symbol's corner: the
    // name covers the top of the bars, and the price starts 14.3 mm down a 15.1 mm symbol and so
    // covers its foot.
    const TextBox a4Name{{31.0, 4.5}, {-0.3, -0.3}, Eucrosia, 9, 0, Qt::AlignHCenter};
    const TextBox a4Price{{29.9, 5.6}, {-0.3, 14.3}, Cordia, 11, 0, Qt::AlignRight};

    StickerLayout l;
    l.sheet = Sheet::A4Ean13;
    l.className = "Tbarcode_a4_ean13";
    l.symbology = S::Ean13;
    l.paper = StickerLayout::Letter;
    l.columnX = {{11.4, 71.2, 131.0}};
    l.rowY = a4Rows;
    l.symbol = {29.9, 15.1};
    l.name = a4Name;
    l.price = a4Price;
    l.alignTarget = StickerLayout::PriceBoxes;
    l.lineY = a4Lines;
    l.lineX = 8.7;
    l.lineLength = 178.3;
    out << l;

    // Resetting to the defaults drops the price box and the price alignment of the previous entry.
    l = StickerLayout{};
    l.sheet = Sheet::A4Code128;
    l.className = "Tbarcode_a4_128";
    l.symbology = S::Code128;
    l.paper = StickerLayout::A4;
    l.columnX = {{1.3, 61.1, 120.9}};
    l.rowY = {1.1, 22.5, 43.9, 65.4, 86.8, 107.7, 129.1, 150.5, 172.2, 193.7};
    l.symbol = {31.8, 13.2};
    // The first row's names are set in 12 point, the other rows' in 11.
    l.name = {{32.0, 5.3}, {0, 0}, Eucrosia, 11, 12, Qt::AlignHCenter};
    l.lineY = {17.2, 38.6, 60.1, 81.5, 102.7, 124.1, 145.5, 166.7, 188.1, 209.3};
    l.lineX = 0.3;
    l.lineLength = 178.3;
    out << l;

    l = StickerLayout{};
    l.sheet = Sheet::A9Ean13;
    l.className = "Tbarcode_a9_ean13";
    l.symbology = S::Ean13;
    l.paper = StickerLayout::Label160x220;
    l.bottomMargin = 0;
    l.columnX = {{4.8, 59.0, 113.2}};
    l.rowY = {2.4, 24.1, 46.6, 68.8, 90.8, 113.0, 134.9, 157.4, 179.4, 201.1};
    l.symbol = {29.9, 14.6};
    l.name = {{30.2, 5.3}, {0, 0}, Eucrosia, 12, 0, Qt::AlignHCenter};
    l.lineY = {19.3, 41.0, 63.8, 85.2, 107.4, 129.6, 152.1, 173.8, 197.1};
    l.lineX = 1.1;
    l.lineLength = 144.5;
    out << l;

    // No reset here: the paper, the ten rows, lineX and lineLength carry over from the A9 EAN 13
    // entry, and only what differs is assigned.
    l.sheet = Sheet::A9Code128;
    l.className = "Tbarcode_a9_128";
    l.symbology = S::Code128;
    l.bottomMargin = 1;
    l.columnX = {{4.8, 57.9, 112.4}};
    l.rowY = {2.4, 24.1, 46.0, 68.3, 90.0, 112.7, 134.9, 156.4, 178.9, 201.1};
    l.symbol = {31.8, 14.6};
    l.symbolWidens = false;
    l.name = {{32.0, 5.3}, {0, 0}, Eucrosia, 12, 0, Qt::AlignHCenter};
    l.lineY = {18.8, 41.0, 64.0, 85.5, 108.0, 129.9, 152.1, 173.8, 197.1};
    out << l;

    // Still built on the previous entry, so symbolWidens has to be switched on again below after
    // the A9 Code 128 entry turned it off.
    l.sheet = Sheet::A10Ean13;
    l.className = "Tbarcode_a10_ean13";
    l.symbology = S::Ean13;
    l.bottomMargin = 1;
    l.rows = 8;
    // The columns shift from row to row, so each of the eight rows has its own list. A table with
    // more than one list needs one for every row, because columnXAt() indexes it by row.
    l.columnX = {{6.1, 59.5, 113.0}, {6.1, 59.5, 113.0}, {6.1, 59.3, 112.7}, {6.1, 59.3, 112.7},
                 {6.1, 58.2, 111.7}, {6.1, 58.2, 111.7}, {6.1, 58.2, 111.7}, {6.1, 58.2, 111.7}};
    l.rowY = {7.7, 34.9, 63.2, 91.0, 118.8, 147.6, 175.7, 202.9};
    l.symbol = {29.9, 14.3};
    l.lastRowSymbolHeight = 14.0;
    l.symbolWidens = true;
    // The name stands above the symbol: in the first row its box starts at 7.7 - 5.0 = 2.7 mm and
    // ends 0.3 mm inside the symbol box.
    l.name = {{30.2, 5.3}, {0, -5.0}, Eucrosia, 12, 0, Qt::AlignHCenter};
    l.lineY = {25.4, 53.4, 81.5, 109.0, 137.1, 165.9, 194.2};
    out << l;

    l.sheet = Sheet::A10Code128;
    l.className = "Tbarcode_a10_128";
    l.symbology = S::Code128;
    l.bottomMargin = 0;
    l.columnX = {{6.1, 59.3, 112.7}};
    l.rowY = {5.3, 32.8, 60.9, 87.8, 116.4, 144.5, 174.1, 199.8};
    l.symbol = {31.8, 15.1};
    // Clears the 14.0 mm carried over from the A10 EAN 13 entry, so the last row gets the full
    // 15.1 mm.
    l.lastRowSymbolHeight = 0;
    l.name = {{32.0, 5.3}, {0, -2.1}, Eucrosia, 12, 0, Qt::AlignHCenter};
    l.lineY = {25.1, 53.2, 81.2, 108.7, 137.1, 165.6, 193.9};
    out << l;

    // Without this reset the eight rows and the label paper of the A10 sheets would carry over.
    l = StickerLayout{};
    l.sheet = Sheet::ProductEan13;
    l.className = "Tpbarcode13";
    l.symbology = S::Ean13;
    // The texts come from the values given to the form instead of the label variables, and every
    // position is printed.
    l.fromJob = false;
    l.paper = StickerLayout::Letter;
    l.columnX = {{11.4, 71.2, 131.0}};
    l.rowY = a4Rows;
    l.symbol = {29.9, 15.1};
    l.name = a4Name;
    l.price = a4Price;
    l.alignTarget = StickerLayout::Nothing;
    l.lineY = a4Lines;
    l.lineX = 8.7;
    l.lineLength = 178.3;
    l.heading = QRectF(11.9, 13.0, 100.5, 6.4);
    out << l;

    l = StickerLayout{};
    l.sheet = Sheet::ProductCode39;
    l.className = "Tpbarcode128";
    l.symbology = S::Code39;
    // The bars carry no text of their own; the code is printed in the separate code box below.
    l.humanReadable = false;
    l.fromJob = false;
    l.paper = StickerLayout::Letter;
    l.columnX = {{4.5, 68.3, 131.0}};
    l.rowY = {24.3, 45.8, 67.2, 88.6, 110.1, 131.5, 152.9, 174.4, 196.1, 217.5};
    l.symbol = {58.7, 15.9};
    l.name = {{58.7, 5.6}, {0, -1.3}, Eucrosia, 11, 0, Qt::AlignHCenter};
    l.code = TextBox{{29.6, 5.3}, {0, 10.8}, Eucrosia, 11, 0, Qt::AlignLeft};
    // The offset 58.7 - 29.9 = 28.8 mm puts the price box flush with the right edge of the symbol.
    l.price = TextBox{{29.9, 5.6}, {58.7 - 29.9, 10.8}, Cordia, 11, 0, Qt::AlignRight};
    l.alignTarget = StickerLayout::Nothing;
    l.lineY = {19.3, 40.7, 62.2, 83.6, 105.0, 126.5, 147.9, 169.3, 190.8, 212.5, 233.9};
    l.lineX = 4.2;
    l.lineLength = 185.5;
    l.heading = QRectF(4.5, 13.0, 100.5, 6.4);
    out << l;
    return out;
}

} // namespace

const QVector<StickerLayout> &stickerLayouts()
{
    // Built on the first call and kept until the program ends, so references to entries stay
    // valid.
    static const QVector<StickerLayout> layouts = buildLayouts();
    return layouts;
}

const StickerLayout &stickerLayout(LabelSheets::Sheet sheet)
{
    for (const StickerLayout &l : stickerLayouts())
        if (l.sheet == sheet)
            return l;
    // A sheet without an entry, such as UsageA12, gets the first one, the A4 EAN 13 layout.
    return stickerLayouts().front();
}

double StickerLayout::columnXAt(int row, int column) const
{
    const QVector<double> &xs = columnX.size() == 1 ? columnX.front() : columnX.at(row);
    return xs.at(column);
}

QRectF StickerLayout::symbolRect(int position) const
{
    // Positions start at 1, rows and columns at 0: position 5 is row 1, column 1, the middle of
    // the second row.
    const int row = (position - 1) / 3;
    const int column = (position - 1) % 3;
    const double h = (row == rows - 1 && lastRowSymbolHeight > 0) ? lastRowSymbolHeight : symbol.height();
    return QRectF(columnXAt(row, column), rowY.at(row), symbol.width(), h);
}

// Returns the lowest edge among symbols, names, prices and cutting lines. For the A9 EAN 13 sheet
// the last symbols decide: 201.1 + 14.6 = 215.7 mm. The code box is not measured; in the one
// layout that has it, the price box starts at the same height and is taller.
double StickerLayout::neededHeight() const
{
    double bottom = 0;
    for (int p = 1; p <= positions(); ++p) {
        const QRectF s = symbolRect(p);
        bottom = std::max(bottom, s.bottom());
        bottom = std::max(bottom, s.top() + name.offset.y() + name.size.height());
        if (price)
            bottom = std::max(bottom, s.top() + price->offset.y() + price->size.height());
    }
    for (double y : lineY)
        bottom = std::max(bottom, y + LabelLineBoxHeightMm);
    return bottom;
}

double StickerLayout::neededWidth() const
{
    // On the A9 sheets the lines reach further than the symbols: 1.1 + 144.5 = 145.6 mm.
    double right = lineY.isEmpty() ? 0 : lineX + lineLength;
    for (int p = 1; p <= positions(); ++p)
        right = std::max(right, symbolRect(p).right());
    return right;
}

PageSetup StickerLayout::pageSetup(double topMargin, double leftMargin) const
{
    PageSetup p;
    switch (paper) {
    case Letter:
        p = PageSetup::letter();
        p.margins(10, 10, 10, 10);
        break;
    case A4:
        p = PageSetup::a4();
        p.margins(10, 10, 10, 10);
        break;
    case Label160x220:
        p = PageSetup::millimetres(LabelPaperWidthMm, LabelPaperLengthMm, QStringLiteral("Label 160 x 220"));
        // Only the label paper uses the caller's margins; Letter and A4 ignore both arguments.
        // Note that margins() takes the left margin first, while this method takes the top first.
        p.margins(leftMargin, topMargin, 1, bottomMargin);
        break;
    }
    return p;
}
