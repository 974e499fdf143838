/*
 * Builds a page that searches a register list by code or name and hands the chosen row's code back
 * to its window. The constructor lays the controls out from a Setup and leaves the list's model
 * empty. A click on a row copies its code or name into the text box, while locateTyped() goes the
 * other way, from typed text to a row. Both read whatever model the grid holds at that moment,
 * with the code in column 0 and the name in column 1. The two buttons only emit signals, so the
 * window calls chosenCode() itself when it gets useClicked.
 */
#include "documentui/partypickpage.h"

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

PartyPickPage::PartyPickPage(PartyKind kind, const Setup &setup, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    setObjectName(setup.pageName);
    auto *page = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    auto *choiceRow = row;
    QWidget *radioParent = this;
    // In a box, byCaption becomes the frame's title and byLabel() stays null. The box goes into
    // the page before the row does, so the choices sit above the text and buttons.
    if (setup.choicesInBox) {
        auto *box = new QGroupBox(setup.byCaption, this);
        choiceRow = new QHBoxLayout(box);
        radioParent = box;
        page->addWidget(box);
    } else if (!setup.byCaption.isEmpty()) {
        m_byLabel = Widgets::label(this, QStringLiteral("LabelCustBy"), setup.byCaption);
        row->addWidget(m_byLabel);
    }
    m_by = new QButtonGroup(this);
    m_by->setObjectName(QStringLiteral("RadioGroup2"));
    auto *byCode = new QRadioButton(QStringLiteral("รหัส"), radioParent);
    auto *byName = new QRadioButton(QStringLiteral("ชื่อ"), radioParent);
    byCode->setObjectName(QStringLiteral("RadioGroup2_0"));
    byName->setObjectName(QStringLiteral("RadioGroup2_1"));
    m_by->addButton(byCode, ByCode);
    m_by->addButton(byName, ByName);
    byName->setChecked(true);
    choiceRow->addWidget(byCode);
    choiceRow->addWidget(byName);
    if (!setup.textCaption.isEmpty()) {
        m_textCaption = Widgets::label(this, QStringLiteral("LabelCustSearch"), setup.textCaption);
        row->addWidget(m_textCaption);
    }
    m_text = Widgets::lineEdit(this, QStringLiteral("Edit26"));
    row->addWidget(m_text, setup.textCaption.isEmpty() ? 0 : 1);
    m_use = Widgets::button(this, QStringLiteral("Button7"), QStringLiteral("ใช้ข้อมูลนี้"));
    m_cancel = Widgets::button(this, QStringLiteral("Button3"), QStringLiteral("ยกเลิก"));
    connect(m_use, &QPushButton::clicked, this, &PartyPickPage::useClicked);
    connect(m_cancel, &QPushButton::clicked, this, &PartyPickPage::cancelClicked);
    // idClicked comes from the user's click, not from setChecked(), so choosing a mode in code
    // leaves the text alone.
    connect(m_by, &QButtonGroup::idClicked, this, [this] {
        m_text->clear();
        m_text->setFocus();
    });
    row->addWidget(m_use);
    row->addWidget(m_cancel);
    page->addLayout(row);
    if (setup.factoryGrid) {
        m_grid = Widgets::grid(this, QStringLiteral("DBGrid1"));
    } else {
        m_grid = new QTableView(this);
        m_grid->setObjectName(QStringLiteral("DBGrid1"));
        m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    m_model = new QSqlQueryModel(this);
    m_grid->setModel(m_model);
    // The model is looked up at click time because a window may have put its own model on the grid
    // since.
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (m_grid->model())
            m_text->setText(m_grid->model()->index(i.row(), by() == ByCode ? 0 : 1).data().toString());
    });
    page->addWidget(m_grid, 1);
}

// With no choice checked, checkedId() is -1 and the mode counts as ByName.
PartyPickPage::By PartyPickPage::by() const
{
    return m_by->checkedId() == ByCode ? ByCode : ByName;
}

void PartyPickPage::locateTyped(bool showFound)
{
    const QString text = m_text->text();
    const QAbstractItemModel *m = m_grid->model();
    for (int r = 0; m && r < m->rowCount(); ++r) {
        const QString code = m->index(r, 0).data().toString();
        const QString name = m->index(r, 1).data().toString();
        // A code must match in full, so "a01" finds "A01" but not "A012". A name needs only its
        // beginning, in the same letter case, so an empty text matches the first row by name.
        const bool hit = by() == ByCode ? code.compare(text, Qt::CaseInsensitive) == 0 : name.startsWith(text);
        if (hit) {
            m_grid->selectRow(r);
            if (showFound)
                m_text->setText(by() == ByCode ? code : name);
            break;
        }
    }
    // The focus moves on even when nothing matched; the grid's cursor then stays where it was.
    m_use->setFocus();
}

// Follows the grid's current index, which selectRow() and a click both move; without one the row
// is -1 and the result is empty.
QString PartyPickPage::chosenCode() const
{
    const int row = m_grid->currentIndex().row();
    return row >= 0 && m_grid->model() ? m_grid->model()->index(row, 0).data().toString() : QString();
}
