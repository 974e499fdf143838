#include "support/layoutcheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableView>

namespace
{

bool isControl(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return !l->text().trimmed().isEmpty() || !l->pixmap().isNull();
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QAbstractScrollArea *>(w);
}

QString describe(const QWidget *w)
{
    QString text;
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        text = b->text();
    else if (auto *l = qobject_cast<const QLabel *>(w))
        text = l->text();
    return QStringLiteral("%1 '%2' \"%3\"")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName(), text.left(30));
}

// What of w the user can see: its rectangle cut by every parent up to the MDI area's viewport
// (global coordinates).
QRect visiblePart(const QWidget *w, const QWidget *viewport)
{
    QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
        if (p == viewport)
            break;
    }
    return r;
}

// A raw column name as a grid title ("pro_no", "PRO_NAME", "3").
bool looksLikeColumnName(const QString &title)
{
    static const QRegularExpression raw(QStringLiteral("^([A-Za-z0-9]+(_[A-Za-z0-9]+)+|[0-9]+)$"));
    return title.trimmed().isEmpty() || raw.match(title.trimmed()).hasMatch();
}

} // namespace

bool insideCompound(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p) || qobject_cast<const QComboBox *>(p) ||
            qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QLineEdit *>(p) ||
            qobject_cast<const QTabBar *>(p))
            return true;
    return false;
}

QStringList controlProblems(QWidget *window, QWidget *viewport)
{
    QStringList out;
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->isVisible() || w->isWindow() || !isControl(w) || insideCompound(w, window))
            continue;
        const QRect full(w->mapToGlobal(QPoint(0, 0)), w->size());
        const QRect seen = visiblePart(w, viewport);
        // Squeezed below what its caption needs: the text is cut even inside the window.
        QSize least = w->minimumSizeHint();
        // A push button's caption, not the style's least width of a button, is what must show.
        if (auto *b = qobject_cast<const QPushButton *>(w)) {
            const QString caption = QString(b->text()).remove(QLatin1Char('&'));
            least = QSize(b->fontMetrics().horizontalAdvance(caption) + (b->icon().isNull() ? 4 : 20),
                          b->fontMetrics().height());
        }
        const auto *label = qobject_cast<const QLabel *>(w);
        if ((qobject_cast<const QAbstractButton *>(w) || (label && !label->wordWrap())) &&
            (w->width() < least.width() - 2 || w->height() < least.height() - 2))
            out << QStringLiteral("squeezed: %1 is %2x%3, needs %4x%5")
                       .arg(describe(w))
                       .arg(w->width())
                       .arg(w->height())
                       .arg(least.width())
                       .arg(least.height());
        // A pixel or two of frame may touch the border.
        if (seen.width() < full.width() - 2 || seen.height() < full.height() - 2)
            out << QStringLiteral("clipped: %1 shows %2x%3 of %4x%5")
                       .arg(describe(w))
                       .arg(seen.width())
                       .arg(seen.height())
                       .arg(full.width())
                       .arg(full.height());
    }
    // Two controls of one panel drawn over each other: a layout that could not give both their room.
    QList<QWidget *> shown;
    for (QWidget *w : widgets)
        if (w->isVisible() && !w->isWindow() && isControl(w) && !insideCompound(w, window))
            shown << w;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j) {
            QWidget *a = shown.at(i), *b = shown.at(j);
            if (a->parentWidget() != b->parentWidget())
                continue;
            const QRect both = a->geometry() & b->geometry();
            if (both.width() > 2 && both.height() > 2)
                out << QStringLiteral("overlaps: %1 and %2 share %3x%4")
                           .arg(describe(a), describe(b))
                           .arg(both.width())
                           .arg(both.height());
        }
    for (QTableView *grid : window->findChildren<QTableView *>()) {
        // A date box's drop-down calendar is a table of days: no grid of data.
        if (!grid->model() || qobject_cast<QCalendarWidget *>(grid->parentWidget()))
            continue;
        if (!grid->isVisible())
            continue; // judged when its page is shown
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            if (grid->isColumnHidden(c))
                continue;
            const QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
            if (looksLikeColumnName(title))
                out << QStringLiteral("grid %1 column %2 has no caption: \"%3\"")
                           .arg(grid->objectName())
                           .arg(c)
                           .arg(title);
        }
    }
    return out;
}
