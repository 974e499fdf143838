/*
 * Answers questions about pages already laid out: where the lines of a text item sit, and which
 * items carry a given text or name. The text searches compare an item's whole text, not the lines
 * it was broken into, and go through pages and items in stored order. The hits point into the page
 * list itself, so they are good only while its pages and items stay unchanged.
 */
#include "platform/report/pagelist.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>

namespace
{

// The resolution the layout measures text at, so these extents are the layout's own.
constexpr double MeasureDpi = 1200;

// Font metrics depend on the device's resolution, so a one-pixel image, made once, carries it:
// 1200 dots per inch is 47244 dots per metre.
QFontMetricsF metricsOf(const QFont &f)
{
    static const QImage device = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        i.setDotsPerMeterX(qRound(MeasureDpi / 0.0254));
        i.setDotsPerMeterY(qRound(MeasureDpi / 0.0254));
        return i;
    }();
    return QFontMetricsF(f, &device);
}

double pxToMm(double px)
{
    return px * 25.4 / MeasureDpi;
}

} // namespace

const QFont &PageItem::plainFont()
{
    // never destroyed: a static font would be destroyed after the application it came from
    static const QFont *font = new QFont();
    return *font;
}

// An unbroken text counts as one line, so the result is empty only for other kinds and empty
// texts.
QStringList PageItem::drawnLines() const
{
    if (kind != Text || text.isEmpty())
        return {};
    return lines.isEmpty() ? QStringList{text} : lines;
}

// Entry i belongs to entry i of drawnLines().
QList<QRectF> PageItem::lineRects() const
{
    const QStringList drawn = drawnLines();
    if (drawn.isEmpty())
        return {};
    const double lineMm = pxToMm(metricsOf(qfont).height());
    const double pitch = lines.isEmpty() ? lineMm : linePitchMm;
    const double block = (drawn.size() - 1) * pitch + lineMm;
    double top = rect.top();
    // A block higher than the field makes the offset negative: centred text then sticks out
    // equally above and below, bottom-aligned text only above.
    if (alignment & Qt::AlignVCenter)
        top += (rect.height() - block) / 2;
    else if (alignment & Qt::AlignBottom)
        top += rect.height() - block;
    QList<QRectF> out;
    for (qsizetype i = 0; i < drawn.size(); ++i)
        out << QRectF(rect.left(), top + i * pitch, rect.width(), lineMm);
    return out;
}

// Empty texts are included, but other kinds are skipped, so positions here do not match those in
// items.
QStringList Page::texts() const
{
    QStringList out;
    for (const PageItem &it : items)
        if (it.kind == PageItem::Text)
            out << it.text;
    return out;
}

bool Page::containsText(const QString &text) const
{
    return std::any_of(items.begin(), items.end(),
                       [&](const PageItem &it) { return it.kind == PageItem::Text && it.text == text; });
}

// Returns the first match; a negative start page counts as 0, and one past the end finds nothing.
TextHit PageList::findText(const QString &text, int fromPage) const
{
    for (int p = qMax(0, fromPage); p < pages.size(); ++p)
        for (const PageItem &it : pages[p].items)
            if (it.kind == PageItem::Text && it.text == text)
                return {p, it.rect, &it};
    return {};
}

QList<TextHit> PageList::findAllText(const QString &text) const
{
    QList<TextHit> out;
    for (int p = 0; p < pages.size(); ++p)
        for (const PageItem &it : pages[p].items)
            if (it.kind == PageItem::Text && it.text == text)
                out.append({p, it.rect, &it});
    return out;
}

QList<TextHit> PageList::findTextContaining(const QString &fragment) const
{
    QList<TextHit> out;
    for (int p = 0; p < pages.size(); ++p)
        for (const PageItem &it : pages[p].items)
            if (it.kind == PageItem::Text && it.text.contains(fragment))
                out.append({p, it.rect, &it});
    return out;
}

// Looks at items of every kind, unlike the text searches.
QList<TextHit> PageList::findItem(const QString &itemName) const
{
    QList<TextHit> out;
    for (int p = 0; p < pages.size(); ++p)
        for (const PageItem &it : pages[p].items)
            if (it.itemName == itemName)
                out.append({p, it.rect, &it});
    return out;
}

QStringList PageList::texts(int page) const
{
    return page >= 0 && page < pages.size() ? pages[page].texts() : QStringList();
}

QString PageList::dump(int page) const
{
    if (page < 0 || page >= pages.size())
        return {};
    // Sorting pointers leaves the page's own drawing order untouched.
    QList<const PageItem *> t;
    for (const PageItem &it : pages[page].items)
        if (it.kind == PageItem::Text)
            t.append(&it);
    std::stable_sort(t.begin(), t.end(), [](const PageItem *a, const PageItem *b) {
        if (qAbs(a->rect.top() - b->rect.top()) > 0.5)
            return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    // Name and text are filled in by one call, so a place marker such as "%4" inside a name is not
    // replaced by the text.
    QString out;
    for (const PageItem *it : t)
        out += QStringLiteral("%1,%2 %3 [%4]\n")
                   .arg(it->rect.left(), 0, 'f', 1)
                   .arg(it->rect.top(), 0, 'f', 1)
                   .arg(it->itemName, it->text);
    return out;
}
