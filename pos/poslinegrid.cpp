/*
 * Fills the bill's line grid from SaleLineRow values and paints its cells from cached text
 * layouts. show and append both add rows through addRow, which stores the line's id in the first
 * cell, and end in showLast, which makes the newest row the current one; lineAt reads the id back.
 * Painting goes through CellTextDelegate, while AmountDelegate changes only the text and alignment
 * that reach it. The view belongs to the parent widget and the model to the view, so a PosLineGrid
 * is usable only as long as that view lives.
 */
#include "pos/poslinegrid.h"

#include "pos/postext.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

namespace
{

// Grid cells drawn from laid-out text kept per cell text: a scan repaints every visible line of
// the bill, and shaping each cell's Thai text again on every scan would cost more than the
// scan's own statements. A text wider than its cell is left to the style, which elides it.
class CellTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints in two passes: the style draws the cell with its text removed, then the cached layout
    // is drawn on top. Cells with an icon or with text too wide go to the base class whole.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        // Virtual, so for an amount column opt.text already holds the formatted number and
        // opt.displayAlignment is right-aligned.
        initStyleOption(&opt, index);
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // The same side margin Qt's common style gives item text, so cached cells line up with
        // those the style draws itself.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
        // A reference into the cache: the next call of laidOut may clear or rehash it, so none may
        // come before the text is drawn.
        const QStaticText &text = laidOut(opt.text, opt.font);
        if (text.size().width() > textRect.width() || !opt.icon.isNull()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                                : QPalette::Inactive;
        const QColor color =
            opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
        // Without this the style would draw the text too, underneath the cached one.
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget); // background and selection
        const QSizeF size = text.size();
        qreal x = textRect.left();
        // QRect::right() is the last pixel inside, hence the + 1. With left 3 and width 94,
        // right() is 96; a text 40 wide starts at 57 and ends at 97, the true edge. Other
        // alignments keep the left edge.
        if (opt.displayAlignment & Qt::AlignRight)
            x = textRect.right() + 1 - size.width();
        else if (opt.displayAlignment & Qt::AlignHCenter)
            x = textRect.left() + (textRect.width() - size.width()) / 2;
        const qreal y = textRect.top() + (textRect.height() - size.height()) / 2;
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(color);
        painter->drawStaticText(QPointF(x, y), text);
        painter->restore();
    }

private:
    const QStaticText &laidOut(const QString &text, const QFont &font) const
    {
        // The key is the text alone, so a layout made for another font must not survive a font
        // change. The size limit empties the whole cache, which then refills from the cells
        // painted next.
        if (font != m_font || m_texts.size() > 4000) {
            m_texts.clear();
            m_font = font;
        }
        auto it = m_texts.find(text);
        if (it == m_texts.end()) {
            QStaticText st(text);
            // Keeps markup characters in a product name literal; the default would guess whether
            // the text is rich text.
            st.setTextFormat(Qt::PlainText);
            st.setPerformanceHint(QStaticText::AggressiveCaching);
            // Laid out for the font that paint later sets on the painter; drawing with a different
            // font would force a new layout.
            st.prepare(QTransform(), font);
            it = m_texts.insert(text, st);
        }
        return *it;
    }
    // Mutable because paint is const. Each delegate has a cache of its own.
    mutable QHash<QString, QStaticText> m_texts;
    mutable QFont m_font;
};

// Quantities as plain numbers, prices and amounts as "###,###,##0.00", right-aligned.
class AmountDelegate : public CellTextDelegate
{
public:
    AmountDelegate(bool money, QObject *parent) : CellTextDelegate(parent), m_money(money) {}
    // Formats for display only: the model keeps the text it was given, and textAt returns that.
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        const Money m = Money::fromVariant(value);
        return m_money ? m.toDisplay(2) : m.toPlainText();
    }
    // The alignment is set after the base call, so it wins over one the model might supply.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        CellTextDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }

private:
    bool m_money;
};

} // namespace

// A view does not take ownership of its delegate, so the parent given here is what deletes it.
QStyledItemDelegate *PosLineGrid::amountDelegate(bool money, QObject *parent)
{
    return new AmountDelegate(money, parent);
}

PosLineGrid::PosLineGrid(QWidget *parent)
{
    m_view = new QTableView(parent);
    m_view->setObjectName(QStringLiteral("DBGrid1"));
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A click on a line leaves the keyboard focus where it was.
    m_view->setFocusPolicy(Qt::NoFocus);
    // The seven columns follow the order of the fields in addRow; the widths, delegates and titles
    // below count on it.
    m_model = new QStandardItemModel(0, 7, m_view);
    m_view->setModel(m_model);
    {
        // Fixed widths, set once from what a column holds at most (a 13-digit code, amounts up
        // to 999,999.00, the longer of its Thai and English titles): measuring every row of a long
        // bill would slow the scanner. The name takes all the width left.
        const QFontMetrics fm(m_view->font());
        const QFontMetrics header(m_view->horizontalHeader()->font());
        // Per column: a sample cell text, then the Thai and the English title. Column 1 stretches,
        // so its strings are not measured.
        const char *widest[][3] = {{"8851234000012", "รหัสสินค้า", "Product No"},
                                   {"", "", ""},
                                   {"9,999", "จำนวน", "Qty"},
                                   {"", "หน่วยนับ", "Unit"},
                                   {"99,999.00", "ราคา", "Unit Price"},
                                   {"100", "ลด%", "Disc %"},
                                   {"999,999.00", "เป็นเงิน", "Total"}};
        QHeaderView *h = m_view->horizontalHeader();
        for (int i = 0; i < 7; ++i) {
            if (i == 1) {
                h->setSectionResizeMode(i, QHeaderView::Stretch);
                continue;
            }
            // The sample is measured in the cell font and the titles in the header font. A sample
            // of 80 pixels with titles of 60 and 70 gives 80, and 96 with the padding.
            int width = fm.horizontalAdvance(QString::fromUtf8(widest[i][0]));
            for (int t = 1; t < 3; ++t)
                width = std::max(width, header.horizontalAdvance(QString::fromUtf8(widest[i][t])));
            // The unit column has no sample in the table; this word serves as one.
            if (i == 3)
                width = std::max(width, fm.horizontalAdvance(QStringLiteral("กิโลกรัม")));
            h->resizeSection(i, width + 16);
            h->setSectionResizeMode(i, QHeaderView::Interactive);
        }
    }
    m_view->setItemDelegate(new CellTextDelegate(m_view));
    m_view->setItemDelegateForColumn(2, new AmountDelegate(false, m_view));
    m_view->setItemDelegateForColumn(4, new AmountDelegate(true, m_view));
    m_view->setItemDelegateForColumn(5, new AmountDelegate(false, m_view));
    m_view->setItemDelegateForColumn(6, new AmountDelegate(true, m_view));
    m_view->verticalHeader()->setDefaultSectionSize(28);
}

int PosLineGrid::rowCount() const
{
    return m_model->rowCount();
}

void PosLineGrid::show(const QList<SaleLineRow> &lines, bool english)
{
    m_model->setHorizontalHeaderLabels(
        english ? QStringList{QStringLiteral("Product No"), QStringLiteral("Product Name"), QStringLiteral("Qty"),
                              QStringLiteral("Unit"), QStringLiteral("Unit Price"), QStringLiteral("Disc %"),
                              QStringLiteral("Total")}
                : QStringList{QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("จำนวน"),
                              QStringLiteral("หน่วยนับ"), QStringLiteral("ราคา"), QStringLiteral("ลด%"),
                              QStringLiteral("เป็นเงิน")});
    // Removes the rows only. Clearing the model would also drop the titles just set and the
    // columns.
    m_model->removeRows(0, m_model->rowCount());
    for (const SaleLineRow &line : lines)
        addRow(line);
    showLast();
}

void PosLineGrid::append(const SaleLineRow &line)
{
    addRow(line);
    showLast();
}

void PosLineGrid::addRow(const SaleLineRow &l)
{
    QList<QStandardItem *> row;
    for (const QString *v : {&l.proNo, &l.proName, &l.qty, &l.unit, &l.unitPrice, &l.discount, &l.price}) {
        auto *item = new QStandardItem;
        item->setData(*v, Qt::DisplayRole);
        row << item;
    }
    // The id sits in the first cell only, under a role that is not displayed; lineAt looks for it
    // there.
    row.first()->setData(l.autoId, Qt::UserRole);
    m_model->appendRow(row);
}

void PosLineGrid::showLast()
{
    if (m_model->rowCount() > 0) {
        // selectRow also moves the current index, so currentOrLastRow answers with this row
        // afterwards.
        m_view->selectRow(m_model->rowCount() - 1);
        m_view->scrollToBottom();
    }
}

int PosLineGrid::currentOrLastRow() const
{
    if (m_model->rowCount() == 0)
        return -1;
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : m_model->rowCount() - 1;
}

qint64 PosLineGrid::lineAt(int row) const
{
    // The row must exist, from 0 to rowCount() - 1: item() returns nullptr outside the model.
    // textAt has the same precondition.
    return m_model->item(row, 0)->data(Qt::UserRole).toLongLong();
}

QString PosLineGrid::textAt(int row, int column) const
{
    return m_model->item(row, column)->text();
}

void PosLineGrid::selectRow(int row)
{
    m_view->selectRow(row);
}

void PosLineGrid::moveBy(int delta)
{
    // With no rows the upper bound below would be -1, under the lower bound of 0, which qBound
    // does not allow.
    if (m_model->rowCount() == 0)
        return;
    // Stops at both ends instead of wrapping: with 5 rows, 1 from row 4 stays at 4. Without a
    // current row it counts from the last, so -1 leads to row 3.
    m_view->selectRow(qBound(0, currentOrLastRow() + delta, m_model->rowCount() - 1));
}

QRect PosLineGrid::codeColumnOnScreen() const
{
    if (!m_view->isVisible())
        return {};
    const QHeaderView *h = m_view->horizontalHeader();
    // The left edge comes from the viewport, where the column positions are counted, but the top
    // from the view itself, so the rectangle takes in the header as well.
    const QPoint left = m_view->viewport()->mapToGlobal(QPoint(h->sectionViewportPosition(0), 0));
    const QPoint top = m_view->mapToGlobal(QPoint(0, 0));
    return QRect(QPoint(left.x(), top.y()), QSize(h->sectionSize(0), m_view->height()));
}
