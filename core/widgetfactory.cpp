/*
 * Builds named Qt widgets with common settings, so windows share one look and their controls can
 * be found by object name. The composed helpers call the simple ones: labelledLineEdit uses label
 * and lineEdit, dialogButton uses button. Parents passed in own the results. The maximise wish
 * travels as a dynamic property on the window, written and read here under one key.
 */
#include "core/widgetfactory.h"

#include "core/money.h"
#include "core/thaidateedit.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

namespace
{

class AmountDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Changes only the text that is drawn; the model keeps its value for sorting and editing.
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        return Money::fromVariant(value).toDisplay();
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base call fills the option from the model, alignment included, so the right
        // alignment has to be set after it.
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
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter in an edit
    // box would then press it.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

void fitToCaption(QPushButton *button)
{
    QString caption = button->text();
    // The mnemonic mark is not drawn as a character, so it must not count towards the width.
    caption.remove(QLatin1Char('&'));
    // A style margin of 6 gives 6 * 2 + 8 = 20 pixels beside the caption.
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
    // Zero or less leaves Qt's own length limit in place.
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
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 8);
    return g;
}

// Takes two cells, column and column + 1. The layout must already belong to a widget for the pair
// to get its parent here.
LabelledEdit labelledLineEdit(QGridLayout *layout, int row, int column, const QString &objectName,
                              const QString &caption, int maxLength)
{
    QWidget *parent = layout->parentWidget();
    LabelledEdit out{label(parent, QStringLiteral("lbl_") + objectName, caption),
                     lineEdit(parent, objectName, maxLength)};
    // With a buddy set, an "&" shortcut in the caption moves the focus to the edit box.
    out.label->setBuddy(out.edit);
    layout->addWidget(out.label, row, column);
    layout->addWidget(out.edit, row, column + 1);
    return out;
}

} // namespace Widgets

namespace
{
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
    // A window that never had the property set, or a null window, counts as false.
    return window && window->property(kOpensMaximised).toBool();
}

QStyledItemDelegate *amountDelegate(QWidget *parent)
{
    return new AmountDelegate(parent);
}

} // namespace Widgets
