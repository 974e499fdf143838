/*
 * Flattens a page into one entry per drawn line of text, then tests the entries in three passes:
 * each against its field, the column and the paper, then in pairs, then against rules and images.
 * The passes append to one list, so a string can be reported several times.
 */
#include "support/drawncheck.h"

namespace
{

struct Drawn {
    const PageItem *item;
    QString line;
    QRectF box;
};

QString describe(const Drawn &d)
{
    return QStringLiteral("%1 \"%2\" %3,%4-%5,%6")
        .arg(d.item->itemName, d.line.left(24))
        .arg(d.box.left(), 0, 'f', 1)
        .arg(d.box.top(), 0, 'f', 1)
        .arg(d.box.right(), 0, 'f', 1)
        .arg(d.box.bottom(), 0, 'f', 1);
}

} // namespace

QStringList drawnTextProblems(const Page &page, double columnLeft, double columnRight)
{
    constexpr double Tol = 0.1;
    QStringList out;
    // The entries point into page.items, so the page must outlive them; each line is paired with
    // the rectangle at the same index.
    QList<Drawn> drawn;
    for (const PageItem &it : page.items) {
        const QStringList lines = it.drawnLines();
        const QList<QRectF> boxes = it.drawnTextRects();
        for (qsizetype i = 0; i < lines.size(); ++i)
            drawn.append({&it, lines[i], boxes[i]});
    }
    for (const Drawn &d : drawn) {
        if (d.box.left() < d.item->rect.left() - Tol || d.box.right() > d.item->rect.right() + Tol)
            out << QStringLiteral("beyond its field %1-%2: ")
                           .arg(d.item->rect.left(), 0, 'f', 1)
                           .arg(d.item->rect.right(), 0, 'f', 1) +
                       describe(d);
        // Only wrapped text is held to the bottom of its field.
        if (d.item->wordWrap && d.box.bottom() > d.item->rect.bottom() + Tol)
            out << QStringLiteral("below its field %1: ").arg(d.item->rect.bottom(), 0, 'f', 1) + describe(d);
        if (d.box.left() < columnLeft - Tol || d.box.right() > columnRight + Tol)
            out << QStringLiteral("outside the printed column: ") + describe(d);
        if (d.box.left() < 0 || d.box.top() < 0 || d.box.right() > page.sizeMm.width() ||
            d.box.bottom() > page.sizeMm.height())
            out << QStringLiteral("beyond the paper: ") + describe(d);
    }
    for (qsizetype i = 0; i < drawn.size(); ++i)
        for (qsizetype j = i + 1; j < drawn.size(); ++j) {
            // Lines of one item are not compared with each other, only those of different items.
            if (drawn[i].item == drawn[j].item)
                continue;
            const QRectF both = drawn[i].box & drawn[j].box;
            if (both.width() > Tol && both.height() > Tol)
                out << QStringLiteral("over each other: ") + describe(drawn[i]) + QStringLiteral(" and ") +
                           describe(drawn[j]);
        }
    for (const PageItem &other : page.items) {
        if (other.kind != PageItem::Line && other.kind != PageItem::Image)
            continue;
        // A level rule has no height and would meet nothing, so it gets its pen's thickness: at 50
        // mm with a 0.2 mm pen it covers 49.9 to 50.1.
        const QRectF area = other.kind == PageItem::Line
                                ? QRectF(other.rect.topLeft(), other.rect.bottomRight())
                                      .normalized()
                                      .adjusted(0, -other.penWidthMm / 2, 0, other.penWidthMm / 2)
                                : other.rect;
        for (const Drawn &d : drawn) {
            // The box shrinks by the tolerance first: a bottom at 49.95 becomes 49.85 and clears
            // that rule, one at 50.05 becomes 49.95 and is reported.
            const QRectF both = d.box.adjusted(Tol, Tol, -Tol, -Tol) & area;
            if (both.isValid() && !both.isEmpty())
                out << QStringLiteral("crossed by %1: ").arg(other.itemName) + describe(d);
        }
    }
    return out;
}
