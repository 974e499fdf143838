/*
 * Lays out radio buttons in a grid and gives each its item index as its id in the button group, so
 * choosing, reading and reporting all work with the same number.
 */
#include "masterdata/radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, int columns, QWidget *parent)
    : QGroupBox(caption, parent), m_group(new QButtonGroup(this))
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(0);
    // Without a column count the items share one row. With 2 columns, item 3 goes to row 1, column
    // 1.
    const int perRow = columns > 0 ? columns : int(items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), this);
        b->setObjectName(QStringLiteral("Item%1").arg(i));
        m_group->addButton(b, i);
        grid->addWidget(b, i / perRow, i % perRow);
        m_buttons << b;
    }
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

int RadioGroup::itemIndex() const
{
    // Gives -1 while no button is checked.
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    // An unknown index changes nothing. Checking from code does not emit clicked().
    if (QAbstractButton *b = m_group->button(index))
        b->setChecked(true);
}

void RadioGroup::setItems(const QStringList &items)
{
    for (int i = 0; i < m_buttons.size() && i < items.size(); ++i)
        m_buttons[i]->setText(items.at(i));
}
