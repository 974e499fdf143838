/*
 * Works out where the ink of each text lands by laying it out again with font metrics at the
 * report's resolution, then looks for collisions. Positions come in as millimetres, are turned
 * into device pixels for measuring and go back to millimetres for comparing. The checker gathers
 * the ink of a whole page first, then tests it against the paper, the other inks and the edges of
 * lines and boxes. Each page is judged on its own.
 */
#include "support/printedink.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

namespace printedink
{

namespace
{

// The resolution the report lays out and writes its PDF at.
constexpr double Dpi = 1200;
// Less than this between two texts reads as one word.
constexpr double MinGapMm = 1.0;

// Font metrics depend on the resolution of the device they are made for, so this one-pixel image
// exists only to carry it. Qt wants dots per metre: 1200 / 0.0254 rounds to 47244. It is made once
// and shared by all measurements.
const QImage &device()
{
    static const QImage img = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        i.setDotsPerMeterX(qRound(Dpi / 0.0254));
        i.setDotsPerMeterY(qRound(Dpi / 0.0254));
        return i;
    }();
    return img;
}

// At 1200 dots per inch, 1200 px are 25.4 mm; px() is the inverse, and both must use the same Dpi
// as device().
double mm(double px)
{
    return px * 25.4 / Dpi;
}
double px(double mmValue)
{
    return mmValue / 25.4 * Dpi;
}

QString describe(const PageItem &it)
{
    return QStringLiteral("%1 \"%2\"").arg(it.itemName, it.text.left(40));
}

// Ink of one drawn line of text whose pen starts at x (px) on baseline y (px).
QRectF lineInk(const QFontMetricsF &fm, const QString &text, double x, double baseline)
{
    // The tight rectangle is relative to the pen's start on the baseline, with y growing
    // downwards, so its top is negative for ink above the baseline.
    const QRectF tight = fm.tightBoundingRect(text);
    return QRectF(mm(x + tight.left()), mm(baseline + tight.top()), mm(tight.width()), mm(tight.height()));
}

} // namespace

QList<QRectF> inkOf(const PageItem &item)
{
    QList<QRectF> out;
    // Blank text leaves no ink, and a rectangle for it could only raise false faults.
    if (item.kind != PageItem::Text || item.text.trimmed().isEmpty())
        return out;
    const QFontMetricsF fm(item.qfont, &device());
    const QRectF box(px(item.rect.left()), px(item.rect.top()), px(item.rect.width()), px(item.rect.height()));
    if (!item.wordWrap) {
        const double w = fm.horizontalAdvance(item.text);
        double x = box.left();
        // A value wider than its box is not cut but runs out on the side away from its alignment:
        // 25 mm of text set right in a 20 mm box starts 5 mm left of it.
        if (item.alignment & Qt::AlignRight)
            x = box.right() - w;
        else if (item.alignment & Qt::AlignHCenter)
            x = box.center().x() - w / 2;
        out << lineInk(fm, item.text, x, box.top() + fm.ascent());
        return out;
    }
    // Wrapped: the lines the painter breaks the text into, each aligned in the box.
    QTextLayout layout(item.text, item.qfont, const_cast<QImage *>(&device()));
    QTextOption opt;
    opt.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(opt);
    layout.beginLayout();
    double y = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width must be set before the line's text is read, since it decides how many words
        // the line takes.
        line.setLineWidth(box.width());
        // The space at a line break is dropped, or it would push a right-aligned or centred line
        // to the left.
        const QString part = item.text.mid(line.textStart(), line.textLength()).trimmed();
        const double w = fm.horizontalAdvance(part);
        double x = box.left();
        if (item.alignment & Qt::AlignRight)
            x = box.right() - w;
        else if (item.alignment & Qt::AlignHCenter)
            x = box.center().x() - w / 2;
        if (!part.isEmpty())
            out << lineInk(fm, part, x, box.top() + y + line.ascent());
        // A blank line adds no ink but still moves the following lines down.
        y += line.height();
    }
    layout.endLayout();
    return out;
}

QStringList problems(const PageList &pages, const QStringList &allowed)
{
    QStringList out;
    // The pair is looked up both ways round, so a caller lists it once in either order.
    auto isAllowed = [&](const PageItem &a, const PageItem &b) {
        return allowed.contains(a.itemName + QLatin1Char('|') + b.itemName) ||
               allowed.contains(b.itemName + QLatin1Char('|') + a.itemName);
    };
    for (int p = 0; p < pages.pageCount(); ++p) {
        const Page &page = pages.pages[p];
        const QRectF paper(QPointF(0, 0), page.sizeMm);
        struct Ink {
            const PageItem *item;
            QRectF rect;
        };
        QList<Ink> inks;
        for (const PageItem &it : page.items)
            for (const QRectF &r : inkOf(it))
                inks.append({&it, r});
        const QString where = QStringLiteral("page %1: ").arg(p + 1);
        for (const Ink &i : inks)
            if (!paper.contains(i.rect))
                out << where + describe(*i.item) + QStringLiteral(" runs beyond the paper");
        for (int a = 0; a < inks.size(); ++a)
            for (int b = a + 1; b < inks.size(); ++b) {
                const Ink &x = inks[a], &y = inks[b];
                // An allowed pair is left out of this comparison altogether, overlap included.
                if (x.item == y.item || isAllowed(*x.item, *y.item))
                    continue;
                // a hair's gap sideways; stacked lines may come close, never cross
                const QRectF grown = x.rect.adjusted(-MinGapMm / 2, 0, MinGapMm / 2, 0);
                // Each ink is widened by half of MinGapMm, so a gap of 0.8 mm counts as touching
                // and one of 1.2 mm does not. Only this one is made lower, by 0.15 mm at top and
                // bottom, so stacked lines may share up to that much height.
                const QRectF other = y.rect.adjusted(-MinGapMm / 2, 0.15, MinGapMm / 2, -0.15);
                if (grown.intersects(other))
                    out << where + describe(*x.item) + QStringLiteral(" touches ") + describe(*y.item);
            }
        for (const PageItem &line : page.items) {
            if (line.kind != PageItem::Line && line.kind != PageItem::Box)
                continue;
            QList<QLineF> edges;
            const QRectF r = line.rect;
            if (line.kind == PageItem::Line)
                edges << QLineF(r.topLeft(), r.bottomRight());
            else
                edges << QLineF(r.topLeft(), r.topRight()) << QLineF(r.bottomLeft(), r.bottomRight())
                      << QLineF(r.topLeft(), r.bottomLeft()) << QLineF(r.topRight(), r.bottomRight());
            for (const Ink &i : inks) {
                const QRectF core = i.rect.adjusted(0.1, 0.1, -0.1, -0.1);
                for (const QLineF &e : edges) {
                    // An edge has no thickness and would intersect nothing, so it gets 0.05 mm on
                    // each side. With the ink shrunk by 0.1 mm, ink ending at 20.04 mm passes a
                    // rule at 20 mm, while ink ending at 20.1 mm is crossed by it.
                    const QRectF span = QRectF(e.p1(), e.p2()).normalized().adjusted(-0.05, -0.05, 0.05, 0.05);
                    if (core.intersects(span)) {
                        out << where + describe(*i.item) + QStringLiteral(" is crossed by ") + line.itemName;
                        // One message is enough when a text crosses several sides of the same box.
                        break;
                    }
                }
            }
        }
    }
    // The page number is part of the text, so only repeats within one page fall away.
    out.removeDuplicates();
    return out;
}

} // namespace printedink
