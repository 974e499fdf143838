#pragma once

#include "core/labelsheets.h"
#include "platform/barcode/barcode.h"
#include "platform/report/pagesetup.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <optional>

// The barcode sheets as data: one entry per sheet, all measures in millimetres inside the
// page margins. Positions are numbered row by row, three per row, from the top left.
struct TextBox {
    QSizeF size;
    QPointF offset; // from the symbol box's top-left corner
    QString family;
    double pointSize = 12;
    double firstRowPointSize = 0; // 0: as pointSize
    Qt::Alignment alignment = Qt::AlignHCenter;
};

struct StickerLayout {
    LabelSheets::Sheet sheet;
    const char *className;
    barcode::Symbology symbology;
    bool humanReadable = true;
    enum Paper { Letter, A4, Label160x220 } paper = Letter;
    double bottomMargin = 0; // Label160x220 only; the others keep 10 mm all round
    bool fromJob = true;     // reads the label variables (positions, options, margins)
    int rows = 10;
    QVector<QVector<double>> columnX; // per row; a single row applies to all
    QVector<double> rowY;
    QSizeF symbol;
    double lastRowSymbolHeight = 0; // 0: as symbol
    bool symbolWidens = true;
    TextBox name;
    std::optional<TextBox> price;
    std::optional<TextBox> code; // Code 39 product sheet: the code as text
    enum AlignTarget { NameBoxes, PriceBoxes, Nothing } alignTarget = NameBoxes;
    QVector<double> lineY;
    double lineX = 0;
    double lineLength = 0;
    std::optional<QRectF> heading; // product sheets: the product name over the grid

    int positions() const { return rows * 3; }
    double columnXAt(int row, int column) const;
    QRectF symbolRect(int position) const; // position 1..positions()
    // How far the printed grid reaches below the top margin and right of the left margin.
    double neededHeight() const;
    double neededWidth() const;
    PageSetup pageSetup(double topMargin, double leftMargin) const;
};

const StickerLayout &stickerLayout(LabelSheets::Sheet sheet);
const QVector<StickerLayout> &stickerLayouts();

// The custom label paper of the A9, A10 and A12 sheets.
constexpr double LabelPaperWidthMm = 160;
constexpr double LabelPaperLengthMm = 220;
constexpr double LabelLineBoxHeightMm = 2.4;
