/*
 * Turns text into a barcode with libzint and paints it as one filled vector path. encode copies
 * zint's result into a Symbol that no longer depends on the library, outline stretches that onto a
 * rectangle, and the draw functions join the two. Encoding always comes before painting, so data
 * that fails leaves the painter untouched.
 */
#include "platform/barcode/barcode.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <zint.h>

namespace barcode
{

namespace
{

// Lies well above zint's own small error numbers, so the two cannot be confused.
constexpr int OwnError = 100;

// Frees the zint symbol on each return path of encode. It must not be copied, since both copies
// would delete the same symbol.
struct ZintSymbol {
    zint_symbol *s = ZBarcode_Create();
    ~ZintSymbol() { ZBarcode_Delete(s); }
};

} // namespace

// out may be null, which is how validate runs the full encoding without keeping a result. On an
// error *out is left unchanged.
Error encode(const Request &request, Symbol *out)
{
    if (request.data.isEmpty())
        return {OwnError, QStringLiteral("No data to encode")};
    ZintSymbol z;
    switch (request.symbology) {
    case Symbology::Ean13:
        z.s->symbology = BARCODE_EANX;
        break;
    case Symbology::Code128:
        z.s->symbology = BARCODE_CODE128;
        break;
    case Symbology::Code39:
        z.s->symbology = BARCODE_CODE39;
        // For Code 39, option_2 set to 1 makes zint append the modulo-43 check character.
        z.s->option_2 = request.code39Check ? 1 : 0;
        break;
    }
    // EAN-13 with a 13th digit is checked by zint; 12 digits get the check digit added.
    if (request.symbology == Symbology::Ean13 && request.data.size() == 13)
        z.s->symbology = BARCODE_EANX_CHK;
    z.s->show_hrt = request.showText ? 1 : 0;
    // UTF-8 in, so characters outside the symbology's set are rejected instead of being
    // encoded as their raw bytes.
    z.s->input_mode = UNICODE_MODE;
    const QByteArray bytes = request.data.toUtf8();
    // The length is in bytes, not characters, because one character can take several bytes in
    // UTF-8.
    int rc = ZBarcode_Encode(z.s, reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()));
    // Codes below ZINT_ERROR are only warnings, so the vector is still built and the more serious
    // of the two results is kept. A warning alone ends as success.
    if (rc < ZINT_ERROR)
        rc = qMax(rc, ZBarcode_Buffer_Vector(z.s, 0));
    if (rc >= ZINT_ERROR)
        return {rc, QString::fromLatin1(z.s->errtxt)};
    if (!z.s->vector)
        return {OwnError, QStringLiteral("No barcode output")};
    // Everything is copied out, because the linked lists of bars and texts belong to zint and are
    // freed when z goes out of scope.
    if (out) {
        *out = Symbol{};
        out->size = QSizeF(z.s->vector->width, z.s->vector->height);
        out->modules = z.s->width;
        out->humanReadable = QString::fromUtf8(reinterpret_cast<const char *>(z.s->text));
        for (auto *r = z.s->vector->rectangles; r; r = r->next) {
            if (r->colour == 8) // white
                continue;
            out->bars.append(QRectF(r->x, r->y, r->width, r->height));
        }
        for (auto *t = z.s->vector->strings; t; t = t->next) {
            Symbol::Text tx;
            tx.baseline = QPointF(t->x, t->y);
            tx.size = t->fsize;
            tx.align = t->halign;
            tx.text = QString::fromUtf8(reinterpret_cast<const char *>(t->text), t->length);
            out->texts.append(tx);
        }
    }
    return {};
}

Error validate(const Request &request)
{
    return encode(request, nullptr);
}

QPainterPath outline(const QRectF &target, const Symbol &symbol)
{
    QPainterPath out;
    // With the winding rule, overlapping shapes stay filled; the default odd-even rule would leave
    // holes where they overlap.
    out.setFillRule(Qt::WindingFill);
    // Also guards the divisions below against a zero width or height.
    if (symbol.size.isEmpty() || target.isEmpty())
        return out;
    // The axes scale separately: a 200 by 100 symbol on a 100 by 100 target gives sx 0.5 and sy 1.
    // Text uses the smaller factor, so its letters are not distorted.
    const double sx = target.width() / symbol.size.width();
    const double sy = target.height() / symbol.size.height();
    for (const QRectF &r : symbol.bars)
        out.addRect(QRectF(target.x() + r.x() * sx, target.y() + r.y() * sy, r.width() * sx, r.height() * sy));
    // Text as a path scaled to size, so it does not depend on the device's font resolution.
    const double ts = qMin(sx, sy);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(100);
    for (const Symbol::Text &t : symbol.texts) {
        QPainterPath path;
        path.addText(0, 0, f, t.text);
        const double k = t.size * ts / 100.0 * 0.9; // addText's em is a little larger than zint's size
        const double w = path.boundingRect().right() * k;
        const double bx = target.x() + t.baseline.x() * sx;
        // The anchor depends on the alignment: with bx 100 and a text width of 40, the text starts
        // at 100 for left, 60 for right and 80 for centre.
        const double x = t.align == 1 ? bx : t.align == 2 ? bx - w : bx - w / 2;
        QTransform tr;
        // Qt applies the later call first, so the glyphs are scaled about their origin and then
        // moved to the baseline. In the other order the position would be scaled as well.
        tr.translate(x, target.y() + t.baseline.y() * sy);
        tr.scale(k, k);
        out.addPath(tr.map(path));
    }
    return out;
}

void drawSymbol(QPainter &painter, const QRectF &target, const Symbol &symbol)
{
    const QPainterPath path = outline(target, symbol);
    if (!path.isEmpty())
        painter.fillPath(path, Qt::black);
}

Error draw(QPainter &painter, const QRectF &target, const Request &request)
{
    Symbol symbol;
    const Error e = encode(request, &symbol);
    if (e.ok())
        drawSymbol(painter, target, symbol);
    return e;
}

Error drawWithModule(QPainter &painter, const QPointF &topLeft, double moduleWidth, double height,
                     const Request &request, QRectF *usedRect)
{
    Symbol symbol;
    const Error e = encode(request, &symbol);
    if (!e.ok())
        return e;
    // The vector width includes quiet zones: scale by units per module.
    const double unitsPerModule = symbol.modules > 0 ? 2.0 : 1.0;
    const QRectF r(topLeft, QSizeF(symbol.size.width() / unitsPerModule * moduleWidth, height));
    drawSymbol(painter, r, symbol);
    // Written only on success; after an error the caller's rectangle keeps its old value.
    if (usedRect)
        *usedRect = r;
    return e;
}

} // namespace barcode
