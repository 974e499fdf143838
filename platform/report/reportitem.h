#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/barcode/barcode.h"
#include "platform/report/reportfont.h"

class ReportForm;

enum class ItemKind {
    Label,      // fixed text
    Field,      // a field of the data set through a display mask
    Expression, // text from a callback, evaluated when the band prints
    HorLine,    // horizontal line through the middle of the rect
    VertLine,   // vertical line through the middle of the rect
    Box,        // rectangle (optionally filled)
    Ellipse,
    Picture,      // QImage
    DetailNumber, // running number of the printed detail bands
    PageNumber,   // text: format with %1 = page, %2 = page count ("หน้า %1/%2")
    SystemData,   // text: QDateTime format of the print time ("dd/MM/yyyy HH:mm")
    Barcode,      // barcode of the field's value or of the text
    Sum           // exact sum of a field over the detail rows since its reset group began
};

struct ItemFrame {
    bool left = false, top = false, right = false, bottom = false;
    double widthMm = 0.2;
    Qt::PenStyle style = Qt::SolidLine;
    bool any() const { return left || top || right || bottom; }
    static ItemFrame all(double w = 0.2)
    {
        ItemFrame f;
        f.left = f.top = f.right = f.bottom = true;
        f.widthMm = w;
        return f;
    }
};

// A layout item placed in millimetres from its band's top-left corner. Setters return the item
// so a layout reads as one statement per item.
class ReportItem
{
public:
    ReportItem(ItemKind kind, const QString &name, const QRectF &rectMm) : rect(rectMm), m_kind(kind), m_name(name) {}

    ItemKind kind() const { return m_kind; }
    const QString &name() const { return m_name; }

    QRectF rect;   // mm, relative to the band
    QString text;  // caption, page-number or date format, barcode data
    QString field; // Field, Barcode, Sum
    QString mask;  // display mask of Field, DetailNumber, Sum
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool autoSize = false;    // width follows the text
    bool wordWrap = false;    // broken into lines at word boundaries, and inside a word wider than the item
    bool autoStretch = false; // with wordWrap: the item and its band grow downwards
    // Held to the item's rect: one line is cut at its width (at a character boundary), a wrapped
    // text that does not stretch keeps only the lines its height holds. Nothing prints beyond it.
    bool cutToRect = false;
    bool visible = true;
    ItemFrame frame;
    QColor color = Qt::black;
    QColor fill = Qt::transparent; // Box, Ellipse
    double penWidthMm = 0.2;       // lines and shapes
    Qt::PenStyle penStyle = Qt::SolidLine;
    QImage image;
    bool keepAspect = false;      // Picture: keep proportions inside the rect (else stretch)
    barcode::Request barcodeSpec; // symbology and options; data from field or text
    QString resetGroup;           // Sum: name of the group whose header resets it; empty = whole report
    std::function<QString()> expression;

    // `font` as drawn: resolved once while the item keeps its font, as a layout places the same
    // item on every line.
    const QFont &drawnFont() const
    {
        if (!m_drawn || !(m_drawnFor == font)) {
            m_drawn = font.resolve();
            m_drawnFor = font;
        }
        return *m_drawn;
    }

    ReportItem &setText(const QString &t)
    {
        text = t;
        return *this;
    }
    ReportItem &setFont(const ReportFont &f)
    {
        font = f;
        return *this;
    }
    ReportItem &setFont(const QString &family, double pt, bool bold = false)
    {
        font = ReportFont(family, pt, bold);
        return *this;
    }
    ReportItem &setAlignment(Qt::Alignment a)
    {
        alignment = a;
        return *this;
    }
    ReportItem &alignRight()
    {
        alignment = Qt::AlignRight;
        return *this;
    }
    ReportItem &alignCenter()
    {
        alignment = Qt::AlignHCenter;
        return *this;
    }
    ReportItem &setMask(const QString &m)
    {
        mask = m;
        return *this;
    }
    ReportItem &setAutoSize(bool on = true)
    {
        autoSize = on;
        return *this;
    }
    ReportItem &setWordWrap(bool on = true, bool stretch = false)
    {
        wordWrap = on;
        autoStretch = stretch;
        return *this;
    }
    ReportItem &setCutToRect(bool on = true)
    {
        cutToRect = on;
        return *this;
    }
    ReportItem &setVisible(bool on)
    {
        visible = on;
        return *this;
    }
    ReportItem &setFrame(const ItemFrame &f)
    {
        frame = f;
        return *this;
    }
    ReportItem &setPen(double widthMm, Qt::PenStyle style = Qt::SolidLine)
    {
        penWidthMm = widthMm;
        penStyle = style;
        return *this;
    }
    ReportItem &setFill(const QColor &c)
    {
        fill = c;
        return *this;
    }
    ReportItem &setColor(const QColor &c)
    {
        color = c;
        return *this;
    }
    ReportItem &setImage(const QImage &img)
    {
        image = img;
        return *this;
    }
    ReportItem &setHeight(double mm)
    {
        rect.setHeight(mm);
        return *this;
    }

private:
    mutable std::optional<QFont> m_drawn;
    mutable ReportFont m_drawnFor;
    ItemKind m_kind;
    QString m_name;
};

enum class BandType { Title, PageHeader, ColumnHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter, Child };

// A band of the report. Its before-print callback runs every time the band is about to print
// (per row for the detail band); it may change items, texts and the band's height, and set
// printBand = false to skip the band this time. Changes stay until changed again.
class ReportBand
{
public:
    ReportBand(ReportForm *form, BandType type, const QString &name, double heightMm)
        : heightMm(heightMm), m_form(form), m_type(type), m_name(name)
    {
    }
    ReportBand(const ReportBand &) = delete;
    ReportBand &operator=(const ReportBand &) = delete;

    BandType type() const { return m_type; }
    const QString &name() const { return m_name; }
    ReportForm &form() const { return *m_form; }

    double heightMm;
    bool visible = true;
    bool newPageBefore = false; // start a new page before this band (not on an empty page)
    // Items that start lower than a stretching item (wordWrap with autoStretch) move down by its
    // growth, and the band grows by it too, so a value that wraps never prints over what follows.
    bool shiftBelowStretch = false;
    std::function<void(ReportBand &band, bool &printBand)> beforePrint;

    ReportItem &addItem(ItemKind kind, const QString &name, const QRectF &rectMm);
    ReportItem &addLabel(const QString &name, const QRectF &rectMm, const QString &text, const ReportFont &font = {},
                         Qt::Alignment align = Qt::AlignLeft);
    ReportItem &addField(const QString &name, const QRectF &rectMm, const QString &field, const QString &mask = {},
                         const ReportFont &font = {}, Qt::Alignment align = Qt::AlignLeft);
    ReportItem &addExpression(const QString &name, const QRectF &rectMm, std::function<QString()> fn,
                              const ReportFont &font = {}, Qt::Alignment align = Qt::AlignLeft);
    ReportItem &addHorLine(const QString &name, const QRectF &rectMm, double penMm = 0.2);
    ReportItem &addVertLine(const QString &name, const QRectF &rectMm, double penMm = 0.2);
    ReportItem &addBox(const QString &name, const QRectF &rectMm, double penMm = 0.2);
    ReportItem &addPicture(const QString &name, const QRectF &rectMm, const QImage &image = {});
    ReportItem &addDetailNumber(const QString &name, const QRectF &rectMm, const ReportFont &font = {},
                                Qt::Alignment align = Qt::AlignLeft);
    ReportItem &addPageNumber(const QString &name, const QRectF &rectMm, const QString &format = QStringLiteral("%1"),
                              const ReportFont &font = {}, Qt::Alignment align = Qt::AlignLeft);
    ReportItem &addSystemData(const QString &name, const QRectF &rectMm, const QString &dateFormat,
                              const ReportFont &font = {}, Qt::Alignment align = Qt::AlignLeft);
    // Data from `field` when not empty, else from the item's text (set it in a callback).
    ReportItem &addBarcode(const QString &name, const QRectF &rectMm, barcode::Symbology sym, const QString &field = {},
                           bool showText = true);
    ReportItem &addSum(const QString &name, const QRectF &rectMm, const QString &field,
                       const QString &mask = QStringLiteral("###,###,##0.00"), const QString &resetGroup = {},
                       const ReportFont &font = {}, Qt::Alignment align = Qt::AlignRight);

    ReportItem *item(const QString &name) const;
    const std::vector<std::unique_ptr<ReportItem>> &items() const { return m_items; }

    // A child band prints right after this one, whenever this one prints.
    ReportBand &addChild(const QString &name, double heightMm);
    ReportBand *child() const { return m_child.get(); }

private:
    ReportForm *m_form;
    BandType m_type;
    QString m_name;
    std::vector<std::unique_ptr<ReportItem>> m_items;
    std::unique_ptr<ReportBand> m_child;
};

// A group over the detail rows: when key() changes between rows, the footer of the old group
// and the header of the new one print. Groups nest in the order they were added (outer first).
struct ReportGroup {
    QString name;
    std::function<QVariant(ReportForm &report)> key; // evaluated on the current row
    ReportBand *header = nullptr;
    ReportBand *footer = nullptr;
    bool repeatHeaderOnNewPage = false;
};
