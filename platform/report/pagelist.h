#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "platform/barcode/barcode.h"
#include "platform/report/pagesetup.h"
#include "platform/report/reportfont.h"

// One positioned primitive of a laid-out page; all coordinates in millimetres from the page's
// top-left corner.
struct PageItem {
    enum Kind { Text, Line, Box, Ellipse, Image, Barcode };
    Kind kind = Text;
    QRectF rect;      // Line: from topLeft to bottomRight
    QString itemName; // the layout item it came from
    QString bandName;
    // Text
    QString text;
    ReportFont font;           // as the layout names it
    QFont qfont = plainFont(); // as drawn
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    // A wrapped text as the layout broke it: drawn one line below the other, linePitchMm apart;
    // empty: `text` on one line.
    QStringList lines;
    double linePitchMm = 0;
    QColor color = Qt::black;
    // Line, Box, Ellipse
    double penWidthMm = 0.2;
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor fill = Qt::transparent;
    // Image
    QImage image;
    bool keepAspect = false;
    // Barcode
    barcode::Request barcode;

    // Text: the lines as drawn, and where each is drawn (mm, as wide as `rect`): a wrapped
    // text's lines linePitchMm apart, placed in `rect` by the vertical alignment.
    QStringList drawnLines() const;
    QList<QRectF> lineRects() const;

    // The font an item starts with, one copy for all: QFont() asks the application for its font
    // under a lock, and a layout makes thousands of items.
    static const QFont &plainFont();
};

struct Page {
    QSizeF sizeMm;
    QList<PageItem> items;

    QStringList texts() const;
    bool containsText(const QString &text) const;
};

struct TextHit {
    int page = -1; // 0-based; -1 when not found
    QRectF rect;
    const PageItem *item = nullptr;
    bool found() const { return page >= 0; }
};

class PageList
{
public:
    QList<Page> pages;
    PageSetup setup; // the paper the pages were laid out on (height may be fitted)
    QString title;   // what a saved copy is called (ReportForm::documentTitle or the page's title)

    int pageCount() const { return int(pages.size()); }
    bool isEmpty() const { return pages.isEmpty(); }
    void clear() { pages.clear(); }

    // Exact text match, searching from page `fromPage`.
    TextHit findText(const QString &text, int fromPage = 0) const;
    QList<TextHit> findAllText(const QString &text) const;
    // Texts containing the fragment.
    QList<TextHit> findTextContaining(const QString &fragment) const;
    // Primitives of a layout item by name, in page order.
    QList<TextHit> findItem(const QString &itemName) const;
    QStringList texts(int page) const;
    // Texts of one page in reading order (top to bottom, left to right), for test messages.
    QString dump(int page) const;
};
