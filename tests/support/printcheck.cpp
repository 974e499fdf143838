#include "support/printcheck.h"

#include "platform/report/drawntext.h"
#include "platform/report/pagelist.h"

#include <QHash>
#include <QLineF>

#include <algorithm>

namespace
{

// Below these a glyph's antialiased edge touches, nobody sees a fault (millimetres).
constexpr double Overlap = 0.1;    // shared ink of two texts
constexpr double Gap = 0.3;        // least blank between two texts on one line
constexpr double LineInside = 0.4; // how far inside a text's ink a line must run to strike it
constexpr double Edge = 0.05;      // ink beyond the paper

QString shortText(const QString &s)
{
    QString t = s.simplified();
    return t.size() > 40 ? t.left(37) + QStringLiteral("...") : t;
}

// How far an item's drawn text runs out of the item's own box, when it does.
QString outOfField(const PageItem &it, const QRectF &ink)
{
    const double out = std::max({it.rect.left() - ink.left(), ink.right() - it.rect.right(), 0.0});
    const double below = std::max(ink.bottom() - it.rect.bottom(), 0.0);
    QStringList parts;
    if (out > 0.2)
        parts << QStringLiteral("%1 runs %2 mm out of its field's width").arg(it.itemName).arg(out, 0, 'f', 1);
    if (below > 1.0)
        parts << QStringLiteral("%1 runs %2 mm below its field").arg(it.itemName).arg(below, 0, 'f', 1);
    return parts.join(QStringLiteral(", "));
}

QString describe(const PageItem &it, const QString &run)
{
    return QStringLiteral("%1 \"%2\"").arg(it.itemName, shortText(run));
}

// The drawn lines of a page: lines themselves and the four sides of framed boxes.
QList<QLineF> drawnLines(const Page &page, QList<int> *owner)
{
    QList<QLineF> out;
    for (int i = 0; i < page.items.size(); ++i) {
        const PageItem &it = page.items[i];
        if (it.kind == PageItem::Line) {
            out << QLineF(it.rect.topLeft(), it.rect.bottomRight());
            *owner << i;
        } else if (it.kind == PageItem::Box && it.penWidthMm > 0 && it.penStyle != Qt::NoPen) {
            const QRectF r = it.rect;
            out << QLineF(r.topLeft(), r.topRight()) << QLineF(r.bottomLeft(), r.bottomRight())
                << QLineF(r.topLeft(), r.bottomLeft()) << QLineF(r.topRight(), r.bottomRight());
            *owner << i << i << i << i;
        }
    }
    return out;
}

bool strikes(const QLineF &l, const QRectF &ink)
{
    if (qFuzzyCompare(l.y1() + 1, l.y2() + 1)) { // horizontal
        const double y = l.y1();
        const double x1 = std::min(l.x1(), l.x2()), x2 = std::max(l.x1(), l.x2());
        return y > ink.top() + LineInside && y < ink.bottom() - LineInside &&
               std::min(x2, ink.right()) - std::max(x1, ink.left()) > LineInside;
    }
    if (qFuzzyCompare(l.x1() + 1, l.x2() + 1)) { // vertical
        const double x = l.x1();
        const double y1 = std::min(l.y1(), l.y2()), y2 = std::max(l.y1(), l.y2());
        return x > ink.left() + LineInside / 2 && x < ink.right() - LineInside / 2 &&
               std::min(y2, ink.bottom()) - std::max(y1, ink.top()) > ink.height() / 2;
    }
    return false;
}

} // namespace

QStringList printedTextProblems(const PageList &pages)
{
    QStringList out;
    // A fault of a detail line repeats on every line: it is told once, with how often it occurs.
    QHash<QString, int> seen;
    QList<QString> order;
    QHash<QString, QString> first;
    auto report = [&](const QString &key, const QString &text) {
        if (!seen.contains(key)) {
            order << key;
            first.insert(key, text);
        }
        ++seen[key];
    };
    for (int p = 0; p < pages.pageCount(); ++p) {
        const Page &page = pages.pages[p];
        const QList<DrawnText> runs = reportoutput::drawnTexts(page);
        const QRectF paper(QPointF(0, 0), page.sizeMm);
        for (const DrawnText &r : runs) {
            const PageItem &it = page.items[r.item];
            if (r.inkMm.left() < -Edge || r.inkMm.top() < -Edge || r.inkMm.right() > paper.right() + Edge ||
                r.inkMm.bottom() > paper.bottom() + Edge)
                report(QStringLiteral("paper|") + it.itemName,
                       QStringLiteral("page %1: %2 beyond the paper (%3 x %4 mm, ink to %5, %6 mm)")
                           .arg(p + 1)
                           .arg(describe(it, r.text))
                           .arg(paper.width(), 0, 'f', 1)
                           .arg(paper.height(), 0, 'f', 1)
                           .arg(r.inkMm.right(), 0, 'f', 1)
                           .arg(r.inkMm.bottom(), 0, 'f', 1));
        }
        for (int i = 0; i < runs.size(); ++i)
            for (int j = i + 1; j < runs.size(); ++j) {
                const DrawnText &a = runs[i], &b = runs[j];
                if (a.item == b.item)
                    continue;
                const PageItem &ia = page.items[a.item], &ib = page.items[b.item];
                const QRectF both = a.inkMm & b.inkMm;
                const double sharedHeight =
                    std::min(a.inkMm.bottom(), b.inkMm.bottom()) - std::max(a.inkMm.top(), b.inkMm.top());
                const double gap =
                    std::max(a.inkMm.left(), b.inkMm.left()) - std::min(a.inkMm.right(), b.inkMm.right());
                QString what;
                if (both.width() > Overlap && both.height() > Overlap)
                    what = QStringLiteral("over");
                else if (sharedHeight > 0.5 * std::min(a.inkMm.height(), b.inkMm.height()) && gap < Gap)
                    what = QStringLiteral("run together with");
                if (what.isEmpty())
                    continue;
                QStringList why;
                for (const QString &s : {outOfField(ia, a.inkMm), outOfField(ib, b.inkMm)})
                    if (!s.isEmpty())
                        why << s;
                const QString names =
                    ia.itemName < ib.itemName ? ia.itemName + u'|' + ib.itemName : ib.itemName + u'|' + ia.itemName;
                report(
                    what + u'|' + names,
                    QStringLiteral("page %1: %2 %3 %4%5")
                        .arg(p + 1)
                        .arg(describe(ia, a.text), what, describe(ib, b.text),
                             why.isEmpty() ? QString() : QStringLiteral(" (") + why.join(QStringLiteral(", ")) + u')'));
            }
        QList<int> owner;
        const QList<QLineF> lines = drawnLines(page, &owner);
        for (const DrawnText &r : runs)
            for (int k = 0; k < lines.size(); ++k)
                if (strikes(lines[k], r.inkMm)) {
                    const PageItem &it = page.items[r.item];
                    const QString line = page.items[owner[k]].itemName;
                    report(QStringLiteral("line|") + it.itemName + u'|' + line,
                           QStringLiteral("page %1: %2 struck through by the line of %3%4")
                               .arg(p + 1)
                               .arg(describe(it, r.text), line,
                                    outOfField(it, r.inkMm).isEmpty()
                                        ? QString()
                                        : QStringLiteral(" (") + outOfField(it, r.inkMm) + u')'));
                }
    }
    for (const QString &k : order) {
        const int n = seen.value(k);
        out << (n > 1 ? first.value(k) + QStringLiteral(" [%1 times]").arg(n) : first.value(k));
    }
    return out;
}
