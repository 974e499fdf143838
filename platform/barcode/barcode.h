#pragma once

#include "platform/codes/checkdigit.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QPainterPath;

// Linear barcodes drawn through QPainter, encoded by libzint. Invalid data is reported as an
// error and nothing is drawn: a label must never carry a symbol that scans as something else.
namespace barcode
{

enum class Symbology { Ean13, Code128, Code39 };

struct Request {
    Symbology symbology = Symbology::Code128;
    QString data;
    bool showText = true;     // human-readable text under the bars
    bool code39Check = false; // Code 39 only: append the modulo-43 check character
};

// code 0 = success; otherwise the libzint error code (5 too long, 6 invalid data, 7 invalid
// check digit) or 100 for a failure of our own (empty data, no output).
struct Error {
    int code = 0;
    QString message;
    bool ok() const { return code == 0; }
};

// The encoded symbol in its own units (libzint vector units), ready to be scaled onto a rect.
struct Symbol {
    struct Text {
        QPointF baseline; // centre/left/right anchor on the baseline, see align
        double size = 0;  // font height in symbol units
        int align = 0;    // 0 centre, 1 left, 2 right
        QString text;
    };
    QSizeF size;     // whole symbol, including text and quiet zones
    int modules = 0; // width in modules (X-dimensions)
    QList<QRectF> bars;
    QList<Text> texts;
    QString humanReadable;
};

Error encode(const Request &request, Symbol *out);
Error validate(const Request &request);

// Stretches the symbol over target (painter coordinates); text scales with the height.
Error draw(QPainter &painter, const QRectF &target, const Request &request);
// Draws with a given module width (X-dimension) and total height, from topLeft.
// Returns the rect used through usedRect when given.
Error drawWithModule(QPainter &painter, const QPointF &topLeft, double moduleWidth, double height,
                     const Request &request, QRectF *usedRect = nullptr);
void drawSymbol(QPainter &painter, const QRectF &target, const Symbol &symbol);
// What drawSymbol fills: the bars and the text's glyphs stretched over target, one path.
QPainterPath outline(const QRectF &target, const Symbol &symbol);

} // namespace barcode
