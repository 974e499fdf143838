/*
 * Builds the search page's widgets from a Setup that is read only during construction, and passes
 * the user's clicks on as signals. The page runs no query: the receiver of a signal fills model(),
 * or sets another model on the grid. copyCellToText() and chosenNumber() then read whatever model
 * the grid shows at that moment. They rely on its column order, with the document number in column
 * 0 and the column of each criterion at that criterion's id.
 */
#include "documentui/documentsearchpage.h"

#include "coreui/widgetfactory.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

DocumentSearchPage::DocumentSearchPage(const Setup &setup, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Inv_Seek"));
    m_layout = new QVBoxLayout(this);
    auto *crit = new QHBoxLayout;
    QWidget *radioParent = this;
    // The radio buttons must be children of the widget that owns their layout, so radioParent
    // follows crit into the group box.
    if (setup.criteriaInBox) {
        auto *box = new QGroupBox(setup.searchByCaption, this);
        box->setLayout(crit);
        radioParent = box;
        m_layout->addWidget(box);
    } else {
        m_layout->addLayout(crit);
        if (!setup.searchByCaption.isEmpty()) {
            m_searchByLabel = Widgets::label(this, QStringLiteral("LabelSearchBy"), setup.searchByCaption);
            crit->addWidget(m_searchByLabel);
        }
    }
    m_criteria = new QButtonGroup(this);
    m_criteria->setObjectName(QStringLiteral("RadioGroup3"));
    for (int i = 0; i < setup.criteria.size(); ++i) {
        auto *r = new QRadioButton(setup.criteria[i], radioParent);
        r->setObjectName(QStringLiteral("RadioGroup3_%1").arg(i));
        // The id is the caption's position and serves as a column index in copyCellToText(): the
        // third caption gets id 2 and stands for column 2.
        m_criteria->addButton(r, i);
        crit->addWidget(r);
    }
    // Without criteria there is no button 0, nothing is checked and criterion() returns -1.
    if (m_criteria->button(0))
        m_criteria->button(0)->setChecked(true);
    // idClicked comes from clicks only, so checking a button from code does not emit
    // criterionClicked.
    connect(m_criteria, &QButtonGroup::idClicked, this, &DocumentSearchPage::criterionClicked);

    QHBoxLayout *textRow = crit;
    if (!setup.oneRow) {
        textRow = new QHBoxLayout;
        m_layout->addLayout(textRow);
    }
    if (!setup.textCaption.isEmpty()) {
        m_textCaption = Widgets::label(this, setup.textCaptionName, setup.textCaption);
        textRow->addWidget(m_textCaption);
    }
    m_text = Widgets::lineEdit(this, setup.textBoxName);
    textRow->addWidget(m_text, setup.oneRow ? 1 : 0);
    // An empty caption leaves the member null, so showAllButton() and showFoundButton() can return
    // null.
    if (!setup.showAllCaption.isEmpty()) {
        m_showAll = Widgets::button(this, QStringLiteral("Button24"), setup.showAllCaption);
        connect(m_showAll, &QPushButton::clicked, this, &DocumentSearchPage::showAllClicked);
    }
    if (!setup.showFoundCaption.isEmpty()) {
        m_showFound = Widgets::button(this, QStringLiteral("Button25"), setup.showFoundCaption);
        connect(m_showFound, &QPushButton::clicked, this, &DocumentSearchPage::showFoundClicked);
    }
    for (QPushButton *b : setup.showFoundFirst ? QList<QPushButton *>{m_showFound, m_showAll}
                                               : QList<QPushButton *>{m_showAll, m_showFound})
        if (b)
            textRow->addWidget(b);
    m_back = Widgets::button(this, QStringLiteral("Button6"), setup.backCaption);
    connect(m_back, &QPushButton::clicked, this, &DocumentSearchPage::backClicked);
    textRow->addWidget(m_back);

    if (setup.factoryGrid) {
        m_grid = Widgets::grid(this, QStringLiteral("DBGrid4"));
    } else {
        m_grid = new QTableView(this);
        m_grid->setObjectName(QStringLiteral("DBGrid4"));
        m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    m_model = new QSqlQueryModel(this);
    m_grid->setModel(m_model);
    connect(m_grid, &QTableView::clicked, this, &DocumentSearchPage::rowClicked);
    m_layout->addWidget(m_grid, 1);
}

int DocumentSearchPage::criterion() const
{
    return m_criteria->checkedId();
}

void DocumentSearchPage::clearText()
{
    m_text->clear();
    m_text->setFocus();
}

void DocumentSearchPage::copyCellToText()
{
    // An invalid current index has row -1, which covers both an empty list and one without a
    // cursor.
    const int row = m_grid->currentIndex().row();
    if (row < 0)
        return;
    const QAbstractItemModel *m = m_grid->model();
    if (!m)
        return;
    m_text->setText(m->index(row, criterion()).data().toString());
}

QString DocumentSearchPage::chosenNumber() const
{
    const QAbstractItemModel *m = m_grid->model();
    if (!m || m->rowCount() == 0)
        return {};
    // Without a cursor the first row counts as chosen, so a search that finds a single document
    // needs no click.
    const int row = m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : 0;
    return m->index(row, 0).data().toString();
}
