/*
 * Judges each page by the runs of text that reportoutput::drawnTexts gives for it. Each run is
 * first held against the paper, its own field and the roll's column, then against the runs of
 * other items, and last against the strokes of lines, frames and pictures. Each finding goes
 * through one collector, which folds repeats of the same fault into one line with a count. The
 * result keeps the order in which the faults first turned up, and an empty list means none was
 * found.
 */
#include "support/printcheck.h"

#include "platform/report/drawntext.h"
#include "platform/report/pagelist.h"

#include <QHash>

#include <algorithm>

namespace
{

// Millimetres. Below Tol a glyph's antialiased edge or a rounding touches, nobody sees a fault.
constexpr double Tol = 0.1;
// Less blank than this between two texts on one line reads as one word.
constexpr double WordGap = 1.0;
// Two texts sharing more height than this stand on one line.
constexpr double OneLine = 0.3;

// Line breaks and repeated spaces are folded so that a fault stays on one line. A text of 41
// characters is cut to 37 plus "...", so 40 is the longest shown.
QString describe(const PageItem &it, const QString &run)
{
    QString t = run.simplified();
    if (t.size() > 40)
        t = t.left(37) + QStringLiteral("...");
    return QStringLiteral("%1 \"%2\"").arg(it.itemName, t);
}

QString span(double from, double to)
{
    return QStringLiteral("%1-%2 mm").arg(from, 0, 'f', 1).arg(to, 0, 'f', 1);
}

// What a drawn line, a frame's side or a picture covers on the page.
QList<QRectF> strokes(const PageItem &it)
{
    const double half = it.penWidthMm / 2;
    const auto stroke = [half](QPointF a, QPointF b) {
        // Normalized first, because a line drawn upwards or to the left has a negative size. The
        // pen's width then gives it area: a level line has no height, and QRectF::intersects never
        // reports an empty rectangle. With a 0.4 mm pen at y = 20 it covers 19.8 to 20.2.
        return QRectF(a, b).normalized().adjusted(-half, -half, half, half);
    };
    const QRectF r = it.rect;
    switch (it.kind) {
    case PageItem::Line:
        return {stroke(r.topLeft(), r.bottomRight())};
    case PageItem::Box:
        // A frame without a visible pen puts nothing on the paper, so no text can be crossed by
        // it.
        if (it.penWidthMm <= 0 || it.penStyle == Qt::NoPen)
            return {};
        // Four thin sides, not the whole rectangle, or every text standing inside a frame would
        // count as crossed.
        return {stroke(r.topLeft(), r.topRight()), stroke(r.bottomLeft(), r.bottomRight()),
                stroke(r.topLeft(), r.bottomLeft()), stroke(r.topRight(), r.bottomRight())};
    case PageItem::Image:
        return {r};
    default:
        return {};
    }
}

} // namespace

QStringList printedTextProblems(const PageList &pages, const PrintCheck &check)
{
    QHash<QString, int> seen;
    QStringList order;
    QHash<QString, QString> first;
    // The key names the kind of fault and the items, not the page or the text. The same fault on
    // three pages therefore gives the first page's wording with "[3 times]" after it.
    const auto report = [&](const QString &key, const QString &text) {
        if (!seen.contains(key)) {
            order << key;
            first.insert(key, text);
        }
        ++seen[key];
    };
    // A per-cent sign set after its rate reads as one with it.
    const auto mayTouch = [&](const PageItem &a, const PageItem &b) {
        return a.text.trimmed() == u'%' || b.text.trimmed() == u'%' ||
               check.mayTouch.contains(a.itemName + u'|' + b.itemName) ||
               check.mayTouch.contains(b.itemName + u'|' + a.itemName);
    };
    // The default limits of 0 and 0 switch the column check off.
    const bool column = check.columnRight > check.columnLeft;
    for (int p = 0; p < pages.pageCount(); ++p) {
        const Page &page = pages.pages[p];
        const QString where = QStringLiteral("page %1: ").arg(p + 1);
        const QList<DrawnText> runs = reportoutput::drawnTexts(page);
        const QRectF paper(QPointF(0, 0), page.sizeMm);
        for (const DrawnText &r : runs) {
            const PageItem &it = page.items[r.item];
            const QString what = describe(it, r.text);
            // Across, a field holds the run's advance; a glyph's ink may lean past it (the loop
            // of "ใ"), as the font is drawn anywhere.
            const double left = r.lineMm.left(), right = r.lineMm.right();
            if (!paper.contains(r.inkMm))
                report(QStringLiteral("paper|") + it.itemName,
                       where + QStringLiteral("%1 beyond the paper (%2 x %3 mm, ink %4 across, %5 down)")
                                   .arg(what)
                                   .arg(paper.width(), 0, 'f', 1)
                                   .arg(paper.height(), 0, 'f', 1)
                                   .arg(span(r.inkMm.left(), r.inkMm.right()), span(r.inkMm.top(), r.inkMm.bottom())));
            // The tolerance works outwards on both sides: for a field ending at 50 mm, a run up to
            // 50.08 passes and one up to 50.2 is reported.
            if (left < it.rect.left() - Tol || right > it.rect.right() + Tol)
                report(QStringLiteral("field|") + it.itemName,
                       where + QStringLiteral("%1 out of its field (%2 across, the field %3)")
                                   .arg(what, span(left, right), span(it.rect.left(), it.rect.right())));
            if (it.wordWrap && r.inkMm.bottom() > it.rect.bottom() + Tol)
                report(QStringLiteral("below|") + it.itemName,
                       where + QStringLiteral("%1 below its field (ink to %2 mm, the field to %3 mm)")
                                   .arg(what)
                                   .arg(r.inkMm.bottom(), 0, 'f', 1)
                                   .arg(it.rect.bottom(), 0, 'f', 1));
            if (column && (left < check.columnLeft - Tol || right > check.columnRight + Tol))
                report(QStringLiteral("column|") + it.itemName,
                       where + QStringLiteral("%1 out of the printed column (%2 across, the column %3)")
                                   .arg(what, span(left, right), span(check.columnLeft, check.columnRight)));
        }
        for (int i = 0; i < runs.size(); ++i)
            for (int j = i + 1; j < runs.size(); ++j) {
                const DrawnText &a = runs[i], &b = runs[j];
                // Runs of one item, such as its wrapped lines, are not compared with each other.
                if (a.item == b.item)
                    continue;
                const PageItem &ia = page.items[a.item], &ib = page.items[b.item];
                const QRectF both = a.inkMm & b.inkMm;
                // Height the two inks have in common; negative when one lies wholly below the
                // other.
                const double shared =
                    std::min(a.inkMm.bottom(), b.inkMm.bottom()) - std::max(a.inkMm.top(), b.inkMm.top());
                // Blank between the two inks across; negative when they overlap. Ink at 10-20 mm
                // and 20.6-30 mm has a gap of 0.6, under WordGap, so on one line the two read as
                // one word.
                const double gap =
                    std::max(a.inkMm.left(), b.inkMm.left()) - std::min(a.inkMm.right(), b.inkMm.right());
                QString what;
                // Overlap is tested first and without asking mayTouch, so a permitted pair is
                // still reported when its inks cover each other. Both directions must exceed Tol,
                // so touching edges alone are no overlap.
                if (both.width() > Tol && both.height() > Tol)
                    what = QStringLiteral("over");
                else if (shared > OneLine && gap < WordGap && !mayTouch(ia, ib))
                    what = QStringLiteral("run together with");
                if (what.isEmpty())
                    continue;
                // The names are put in order so that A over B and B over A count as the same
                // fault, whichever run comes first on a page.
                const QString names =
                    ia.itemName < ib.itemName ? ia.itemName + u'|' + ib.itemName : ib.itemName + u'|' + ia.itemName;
                report(what + u'|' + names,
                       where + QStringLiteral("%1 %2 %3").arg(describe(ia, a.text), what, describe(ib, b.text)));
            }
        // The ink is shrunk by Tol on each side before the test, so a text that only grazes a rule
        // passes. The item owning the stroke is part of the key, so two lines through one text are
        // told separately.
        for (const PageItem &other : page.items)
            for (const QRectF &s : strokes(other))
                for (const DrawnText &r : runs)
                    if (r.inkMm.adjusted(Tol, Tol, -Tol, -Tol).intersects(s)) {
                        const PageItem &it = page.items[r.item];
                        report(QStringLiteral("crossed|") + it.itemName + u'|' + other.itemName,
                               where + QStringLiteral("%1 crossed by %2").arg(describe(it, r.text), other.itemName));
                    }
    }
    QStringList out;
    for (const QString &k : order) {
        const int n = seen.value(k);
        out << (n > 1 ? first.value(k) + QStringLiteral(" [%1 times]").arg(n) : first.value(k));
    }
    return out;
}
