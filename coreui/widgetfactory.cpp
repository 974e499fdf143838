/*
 * Makes the controls the windows share and keeps the columns of table grids fitted to their
 * contents. The small functions create a control, name it and leave its ownership to the parent. A
 * grid gets a ColumnFitter as its child, either from grid() or from an application-wide event
 * filter that catches grids made elsewhere; a property on the view keeps it to one fitter. The
 * fitter listens to the view's events and the model's signals, and answers them with one delayed
 * pass that measures the columns and then sets their widths.
 */
#include "coreui/widgetfactory.h"

#include "core/money.h"
#include "coreui/thaidateedit.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

namespace
{

// Changes only how a value is painted: the model keeps its raw value, and displayText turns it
// into money text each time. The column's alignment is forced here, so the model need not supply
// one.
class AmountDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        return Money::fromVariant(value).toDisplay();
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base call fills the option from the model, alignment included, so it has to come
        // first or it would overwrite the alignment set below.
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

} // namespace

namespace Widgets
{

QPushButton *button(QWidget *parent, const QString &objectName, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    return b;
}

QPushButton *dialogButton(QWidget *parent, const QString &objectName, const QString &caption)
{
    QPushButton *b = button(parent, objectName, caption);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

void fitToCaption(QPushButton *button)
{
    // The "&" only marks the shortcut letter and is not drawn, so it must not be measured. The
    // style's margin counts once for each side.
    QString caption = button->text();
    caption.remove(QLatin1Char('&'));
    const int padding = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) * 2 + 8;
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(caption) + padding);
}

QLabel *label(QWidget *parent, const QString &objectName, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(objectName);
    return l;
}

QLineEdit *lineEdit(QWidget *parent, const QString &objectName, int maxLength)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(objectName);
    // QLineEdit takes a limit of 0 literally and would then accept no text, so 0 leaves its own
    // default limit alone.
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QLineEdit *readOnlyLineEdit(QWidget *parent, const QString &objectName)
{
    QLineEdit *e = lineEdit(parent, objectName);
    e->setReadOnly(true);
    return e;
}

ThaiDateEdit *dateEdit(QWidget *parent, const QString &objectName, const QDate &date)
{
    auto *e = new ThaiDateEdit(date, parent);
    e->setObjectName(objectName);
    return e;
}

QTableView *grid(QWidget *parent, const QString &objectName)
{
    auto *g = new QTableView(parent);
    g->setObjectName(objectName);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Measured from the font the grid has now; a font set on it later does not change the row
    // height.
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 8);
    fitColumnsToContents(g);
    return g;
}

namespace
{
// Watches one grid: its model (set or swapped at any time) and its size.
class ColumnFitter : public QObject
{
public:
    // The fitter is a child of the view and dies with it, so m_view stays valid as long as the
    // fitter is used. Resizes are watched on the viewport, because its width is what the columns
    // have to fill.
    explicit ColumnFitter(QTableView *view) : QObject(view), m_view(view)
    {
        view->setProperty("tandoroColumnFitter", true);
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        // A single shot of 0 ms runs fit() once control is back in the event loop. A burst of
        // model signals, such as many rows inserted one by one, restarts the same timer and costs
        // one fit instead of many.
        m_timer.setSingleShot(true);
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, &ColumnFitter::fit);
        watchModel();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Polish ||
            (watched == m_view->viewport() && event->type() == QEvent::Resize)) {
            // Setting another model on the view sends the fitter no signal, so the model is
            // compared again at these events and at the start of fit().
            watchModel();
            m_timer.start();
        }
        return false;
    }

private:
    void watchModel()
    {
        QAbstractItemModel *model = m_view->model();
        if (model == m_model)
            return;
        // Drops every connection from the old model to this fitter, so a model that lives on
        // elsewhere no longer triggers fits here.
        if (m_model)
            disconnect(m_model, nullptr, this, nullptr);
        m_model = model;
        // The remembered widths belong to the old model's columns and say nothing about the new
        // one's.
        m_ours.clear();
        if (!model)
            return;
        auto later = [this] { m_timer.start(); };
        connect(model, &QAbstractItemModel::modelReset, this, later);
        connect(model, &QAbstractItemModel::layoutChanged, this, later);
        connect(model, &QAbstractItemModel::rowsInserted, this, later);
        connect(model, &QAbstractItemModel::columnsInserted, this, later);
        connect(model, &QAbstractItemModel::headerDataChanged, this, later);
        connect(model, &QAbstractItemModel::dataChanged, this, later);
        m_timer.start();
    }

    // Works in two passes. The first skips hidden columns, leaves the window's own widths alone,
    // measures the rest, adds up the width used and picks the one column to widen. The second pass
    // sets the widths and remembers them, so that the next fit can tell its own widths from the
    // window's.
    void fit()
    {
        watchModel();
        QHeaderView *header = m_view->horizontalHeader();
        const int count = header->count();
        if (!m_model || count == 0)
            return;
        // Columns added since the last fit start at -1; the others keep what is remembered.
        m_ours.resize(count, -1);
        QList<int> fitted;
        int used = 0;
        int widest = -1;
        int widestNeed = 0;
        bool widestWords = false;
        for (int c = 0; c < count; ++c) {
            if (header->isSectionHidden(c))
                continue;
            const int now = header->sectionSize(c);
            // A width the window chose (neither the default nor the one set here) stays.
            const bool stretched = header->stretchLastSection() && c == count - 1;
            // With a default of 100 and 140 set by the last fit, a width of 100 or 140 is free to
            // change, while 120 can only have come from outside and is kept. A stretched last
            // column is exempt, since its width comes from the stretching.
            const bool chosen = header->sectionResizeMode(c) != QHeaderView::Interactive ||
                                (!stretched && now != header->defaultSectionSize() && now != m_ours[c]);
            if (chosen) {
                m_ours[c] = -2;
                used += now;
                continue;
            }
            // A column back at the default width is no longer the window's own and is fitted
            // again.
            if (m_ours[c] == -2)
                m_ours[c] = -1;
            const int need = qMax(headerWidth(c), contentsWidth(c)) + 4;
            fitted << c;
            m_need.insert(c, need);
            used += need;
            // Amounts and quantities never take the spare width.
            const QModelIndex first = m_model->index(0, c);
            // Judged by the first row alone: right-aligned, or holding a number type. With no rows
            // the index is invalid and no column counts as a number.
            const QVariant align = first.data(Qt::TextAlignmentRole);
            const int type = first.data().metaType().id();
            const bool number = (align.isValid() && (align.toInt() & Qt::AlignRight)) || type == QMetaType::Double ||
                                type == QMetaType::Int || type == QMetaType::LongLong;
            if (number)
                continue;
            // A column of words (names, addresses) takes the spare width before one of codes, even
            // when a code is wider than a short name.
            const bool words = hasWords(c);
            // Words beat size: a name column needing 60 wins over a code column needing 90.
            // Between two of the same sort the wider wins, and on a tie the earlier one stays.
            if (words > widestWords || (words == widestWords && need > widestNeed)) {
                widestWords = words;
                widestNeed = need;
                widest = c;
            }
        }
        if (fitted.isEmpty())
            return;
        // An empty list has no name to widen: its headers are whole, the rest as the window chose.
        if (m_model->rowCount() == 0) {
            // With no rows, columns may grow to show their headers but do not shrink.
            for (int c : fitted) {
                const int width = qMax(m_need.value(c), header->sectionSize(c));
                header->resizeSection(c, width);
                m_ours[c] = header->sectionSize(c);
            }
            return;
        }
        // The name column, not the last one, takes what is left of the visible width.
        header->setStretchLastSection(false);
        // With a viewport of 800 and 620 used, the chosen column gets its need plus 180. When the
        // columns need more than the viewport, spare is negative, nothing is added and the grid
        // scrolls. If every fitted column holds numbers, widest is still -1 and the space stays
        // empty.
        const int spare = m_view->viewport()->width() - used;
        for (int c : fitted) {
            const int width = m_need.value(c) + (c == widest && spare > 0 ? spare : 0);
            header->resizeSection(c, width);
            m_ours[c] = width;
        }
    }

    int headerWidth(int column) const
    {
        QHeaderView *header = m_view->horizontalHeader();
        const QString text = m_model->headerData(column, Qt::Horizontal).toString();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        return QFontMetrics(header->font()).horizontalAdvance(text) + 2 * margin + 8;
    }

    // Whether a value of the rows measured holds a blank between two words.
    bool hasWords(int column) const
    {
        // The same limit of 200 rows as in contentsWidth(), so a long list does not slow each fit.
        const int rows = qMin(m_model->rowCount(), 200);
        for (int r = 0; r < rows; ++r)
            if (m_model->index(r, column).data().toString().trimmed().contains(u' '))
                return true;
        return false;
    }

    // The widest of the rows a page shows and a little more (a long list is not measured whole).
    int contentsWidth(int column) const
    {
        const int rows = qMin(m_model->rowCount(), 200);
        int widest = 0;
        // The size hint comes from the column's delegate, so an amount is measured as it is
        // displayed and not as it is stored. One pixel is added for the grid line.
        for (int r = 0; r < rows; ++r)
            if (!m_view->isRowHidden(r))
                widest = qMax(widest, m_view->sizeHintForIndex(m_model->index(r, column)).width());
        return widest + (m_view->showGrid() ? 1 : 0);
    }

    QTableView *m_view;
    QPointer<QAbstractItemModel> m_model;
    QTimer m_timer;
    QList<int> m_ours; // per column: the width set here, -1 none yet, -2 the window's own
    // Needed width by column number, written in the first pass of fit(); the second reads only the
    // columns it measured in the same run.
    QHash<int, int> m_need;
};
} // namespace

namespace
{
// Installed on the application, so it sees the events of every widget. Polish reaches a widget
// before it is first shown, when its constructors have finished and the cast can recognise a table
// view.
class EveryGrid : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto *view = qobject_cast<QTableView *>(watched))
                Widgets::fitColumnsToContents(view);
        return false;
    }
};
} // namespace

void fitColumnsOfEveryGrid()
{
    static EveryGrid *filter = nullptr;
    // Without an application object nothing is created, so a later call can still install the
    // filter; after that, further calls do nothing.
    if (filter || !qApp)
        return;
    filter = new EveryGrid(qApp);
    qApp->installEventFilter(filter);
}

void fitColumnsToContents(QTableView *view)
{
    // The ColumnFitter constructor sets this property. Grids from grid() also pass through the
    // application filter, and without this check they would get a second fitter.
    if (view->property("tandoroColumnFitter").toBool())
        return;
    new ColumnFitter(view);
}

LabelledEdit labelledLineEdit(QGridLayout *layout, int row, int column, const QString &objectName,
                              const QString &caption, int maxLength)
{
    // The layout must already belong to a widget, otherwise parentWidget() is null and both
    // controls are made without a parent. The buddy link lets an "&" letter in the caption move
    // the focus to the box.
    QWidget *parent = layout->parentWidget();
    LabelledEdit out{label(parent, QStringLiteral("lbl_") + objectName, caption),
                     lineEdit(parent, objectName, maxLength)};
    out.label->setBuddy(out.edit);
    layout->addWidget(out.label, row, column);
    layout->addWidget(out.edit, row, column + 1);
    return out;
}

} // namespace Widgets

namespace
{
// Setter and getter share this key. A dynamic property lets any widget carry the wish without a
// common base class.
constexpr char kOpensMaximised[] = "tandoroOpensMaximised";
}

namespace Widgets
{

void setOpensMaximised(QWidget *window, bool on)
{
    window->setProperty(kOpensMaximised, on);
}

bool opensMaximised(const QWidget *window)
{
    // A window that never had the property set gives an invalid value, which reads as false, as
    // does a null window.
    return window && window->property(kOpensMaximised).toBool();
}

QStyledItemDelegate *amountDelegate(QWidget *parent)
{
    return new AmountDelegate(parent);
}

} // namespace Widgets
