/*
 * Shows the history of goods bought or sold as a grid with totals, and prints or exports it.
 * HistoryWindow builds the widgets and holds the flow, while subclasses supply captions, columns,
 * sort labels and the way a value is taken from the pick list. A run goes from the widgets through
 * params() to History::run, which fills m_result and m_totals; grid, layouts and CSV then read
 * those. m_side follows the buy/sale switch, while m_resultSide and m_ran describe the run the
 * rows came from.
 */
#include "reports/crep_history.h"

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/thaidateedit.h"
#include "coreui/widgetfactory.h"
#include "platform/report/displaymask.h"
#include "platform/report/reportform.h"
#include "reports/reportdates.h"
#include "reports/reportsql.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
// Mask for amounts in the grids: thousands separators and two decimals. The product-group grid
// gives its quantity column a mask of its own.
const QString kMoney = QStringLiteral("###,###,##0.00");

// Builds one exclusive set of radio buttons inside box. A button's id in the group, its position
// in the returned list and the number in its object name are the same index, which lets params()
// use a list position as the sort code. With two columns, item 2 lands in row 1, column 0.
QList<QRadioButton *> radioGroup(QGroupBox *box, QButtonGroup *ids, const QString &name, const QStringList &items,
                                 int columns)
{
    auto *grid = new QGridLayout(box);
    QList<QRadioButton *> out;
    for (int i = 0; i < items.size(); ++i) {
        auto *r = new QRadioButton(items[i], box);
        r->setObjectName(name + QStringLiteral("Item%1").arg(i));
        ids->addButton(r, i);
        grid->addWidget(r, i / columns, i % columns);
        out << r;
    }
    // An exclusive group starts with nothing checked, so the first item is made the default; the
    // test covers an empty item list.
    if (!out.isEmpty())
        out.first()->setChecked(true);
    return out;
}
} // namespace

// Builds the widgets the history windows share. A virtual call made here would not reach the
// subclass, which is not constructed yet, so texts and columns that depend on it wait for
// FormActivate. A subclass constructor then finds the widgets in place and can adjust them.
HistoryWindow::HistoryWindow(HistoryKind kind, QWidget *parent) : ReportWindow(parent), m_kind(kind)
{
    setFrame(1, 1, 787, 489);
    // A value of 0 or more ties the window to one side, 0 for buying and 1 for selling. A negative
    // value leaves the choice to the user: the window starts on buying and the switch is shown.
    const int fixed = History::fixedSide(kind);
    m_side = fixed >= 0 ? fixed : 0;
    m_resultSide = m_side;
    const QDate today = Clock::today();

    auto *top = new QWidget(this);
    auto *grid = new QGridLayout(top);
    m_label1 = Widgets::label(top, QStringLiteral("Label1"), QStringLiteral("ช่วงเวลาเริ่มต้น"));
    m_picker1 = Widgets::dateEdit(top, QStringLiteral("Picker1"), ReportDates::monthStart(today));
    m_label2 = Widgets::label(top, QStringLiteral("Label2"), QStringLiteral("สิ้นสุด"));
    m_picker2 = Widgets::dateEdit(top, QStringLiteral("Picker2"), ReportDates::monthEnd(today));
    // Double clicks on the begin date reach the window through eventFilter().
    m_picker1->installEventFilter(this);
    for (ThaiDateEdit *d : {m_picker1, m_picker2})
        d->setMinimumWidth(120);
    grid->addWidget(m_label1, 0, 0);
    grid->addWidget(m_picker1, 0, 1);
    grid->addWidget(m_label2, 1, 0);
    grid->addWidget(m_picker2, 1, 1);

    m_group1 = new QGroupBox(QStringLiteral("  สินค้าที่..... "), top);
    m_group1->setObjectName(QStringLiteral("group1"));
    auto *sideIds = new QButtonGroup(this);
    m_sideItems =
        radioGroup(m_group1, sideIds, QStringLiteral("group1"), {QStringLiteral("ซื้อ"), QStringLiteral("ขาย")}, 2);
    // radioGroup() checked the first item; this moves the mark to selling when the window is fixed
    // to side 1. It holds for a hidden switch too, so the buttons agree with m_side.
    m_sideItems[m_side]->setChecked(true);
    m_group1->setVisible(fixed < 0);
    grid->addWidget(m_group1, 0, 2, 2, 1);

    m_group2 = new QGroupBox(QStringLiteral("  ผู้ขาย  "), top);
    m_group2->setObjectName(QStringLiteral("RadioGroup2"));
    auto *modeIds = new QButtonGroup(this);
    m_modeItems = radioGroup(m_group2, modeIds, QStringLiteral("RadioGroup2"),
                             {QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะราย")}, 2);
    grid->addWidget(m_group2, 0, 3, 2, 1);

    m_label8 = Widgets::label(top, QStringLiteral("Label8"), QStringLiteral("ลูกค้า  ( คลิ๊กเลือกจากตาราง )"));
    m_edit1 = Widgets::lineEdit(top, QStringLiteral("Edit1"), 100);
    m_edit1->setMinimumWidth(160);
    m_button1 = Widgets::button(top, QStringLiteral("Button1"), QStringLiteral("ค้นหา"));
    auto *partyRow = new QHBoxLayout;
    partyRow->addWidget(m_edit1, 1);
    partyRow->addWidget(m_button1);
    grid->addWidget(m_label8, 0, 4);
    grid->addLayout(partyRow, 1, 4);

    m_label7 = Widgets::label(top, QStringLiteral("Label7"), QStringLiteral("สนง. / สาขา"));
    m_office = new QComboBox(top);
    m_office->setObjectName(QStringLiteral("ComboBox2"));
    // Editable, so params() can receive an office that was typed as well as one from the list.
    m_office->setEditable(true);
    grid->addWidget(m_label7, 0, 5);
    grid->addWidget(m_office, 1, 5);

    m_group3 = new QGroupBox(QStringLiteral(" เรียงลำดับโดย "), top);
    m_group3->setObjectName(QStringLiteral("RadioGroup3"));
    auto *sortIds = new QButtonGroup(this);
    // Captioned at first activation, by the member and the language.
    m_sortItems = radioGroup(m_group3, sortIds, QStringLiteral("RadioGroup3"),
                             QStringList(History::sortCount(kind), QString()), 5);
    grid->addWidget(m_group3, 2, 0, 1, 4);

    auto *buttons = new QHBoxLayout;
    m_run = Widgets::button(top, QStringLiteral("SpeedButton1"), QStringLiteral("ประมวลผล"));
    buttons->addWidget(m_run);
    const QStringList layoutNames = {QStringLiteral("SpeedButton4"), QStringLiteral("SpeedButton3"),
                                     QStringLiteral("SpeedButton5")};
    const QStringList layoutCaptions = {QStringLiteral("รายงาน 1"), QStringLiteral("รายงาน 2"),
                                        QStringLiteral("รายงานสรุป")};
    // List positions count from 0 and layout numbers from 1: the first button calls
    // LayoutClick(1), the third LayoutClick(3).
    for (int i = 0; i < 3; ++i) {
        QPushButton *b = Widgets::button(top, layoutNames[i], layoutCaptions[i]);
        m_layoutButtons << b;
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { LayoutClick(i + 1); });
    }
    m_csv = Widgets::button(top, QStringLiteral("Button_CSV"), QStringLiteral("Export CSV"));
    m_exit = Widgets::button(top, QStringLiteral("SpeedButton2"), QStringLiteral("เลิก"));
    buttons->addWidget(m_csv);
    buttons->addWidget(m_exit);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 4, 1, 2);

    m_grid = Widgets::grid(this, QStringLiteral("DBGrid4"));
    // The model is given the address of m_result, so a run refills that same table and the model
    // only needs a reload().
    m_gridModel = new ResultModel(&m_result, this);
    m_result.setFields(History::fields(kind, m_side));

    // The pick list, beside the result while it is asked for.
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    auto *panel = new QVBoxLayout(m_panel);
    m_pickGroup = new QGroupBox(QStringLiteral(" ค้นหาโดย"), m_panel);
    m_pickGroup->setObjectName(QStringLiteral("RadioGroup1"));
    auto *pickIds = new QButtonGroup(this);
    const QList<QRadioButton *> pick = radioGroup(m_pickGroup, pickIds, QStringLiteral("RadioGroup1"),
                                                  {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")}, 2);
    m_pickByCode = pick[0];
    m_pickByName = pick[1];
    m_pickLabel = Widgets::label(m_panel, QStringLiteral("Label9"), QStringLiteral("รายการที่ค้นหา"));
    m_edit2 = Widgets::lineEdit(m_panel, QStringLiteral("Edit2"), 100);
    m_button2 = Widgets::button(m_panel, QStringLiteral("Button2"), QStringLiteral("กลับ ใช้งาน"));
    m_button3 = Widgets::button(m_panel, QStringLiteral("Button3"), QStringLiteral("กลับ"));
    m_list = Widgets::grid(m_panel, QStringLiteral("DBGrid1"));
    m_listModel = new QSqlQueryModel(this);
    auto *pickButtons = new QHBoxLayout;
    pickButtons->addWidget(m_button2);
    pickButtons->addWidget(m_button3);
    panel->addWidget(m_pickGroup);
    panel->addWidget(m_pickLabel);
    panel->addWidget(m_edit2);
    panel->addLayout(pickButtons);
    panel->addWidget(m_list, 1);
    m_panel->setMinimumWidth(300);
    m_panel->hide();

    auto *middle = new QHBoxLayout;
    middle->addWidget(m_grid, 1);
    middle->addWidget(m_panel);

    auto *footer = new QWidget(this);
    auto *foot = new QHBoxLayout(footer);
    m_qtyCaption = Widgets::label(footer, QStringLiteral("Label3"), QStringLiteral("จำนวน / หน่วย :"));
    m_qtyValue = Widgets::label(footer, QStringLiteral("QuantityTotal"), QStringLiteral("0.00"));
    m_taxCaption = Widgets::label(footer, QStringLiteral("Label4"), QStringLiteral("ภาษี :"));
    m_taxValue = Widgets::label(footer, QStringLiteral("TaxTotal"), QStringLiteral("0.00"));
    m_amountCaption = Widgets::label(footer, QStringLiteral("Label5"), QStringLiteral("รวมเงิน"));
    m_amountValue = Widgets::label(footer, QStringLiteral("AmountTotal"), QStringLiteral("0.00"));
    foot->addStretch();
    for (QLabel *l : {m_qtyCaption, m_qtyValue, m_taxCaption, m_taxValue, m_amountCaption, m_amountValue})
        foot->addWidget(l);
    for (QLabel *l : {m_qtyValue, m_taxValue, m_amountValue}) {
        l->setMinimumWidth(100);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addLayout(middle, 1);
    layout->addWidget(footer);

    // idClicked comes from a click by the user and not from setChecked(). Code that moves a button
    // itself must call the handler as well, as group1Click() does with RadioGroup2Click().
    connect(sideIds, &QButtonGroup::idClicked, this, [this](int) { group1Click(); });
    connect(modeIds, &QButtonGroup::idClicked, this, [this](int) { RadioGroup2Click(); });
    connect(pickIds, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    connect(m_run, &QPushButton::clicked, this, &HistoryWindow::SpeedButton1Click);
    connect(m_csv, &QPushButton::clicked, this, &HistoryWindow::Button_CSVClick);
    connect(m_exit, &QPushButton::clicked, this, &HistoryWindow::SpeedButton2Click);
    connect(m_button1, &QPushButton::clicked, this, &HistoryWindow::Button1Click);
    connect(m_button2, &QPushButton::clicked, this, &HistoryWindow::Button2Click);
    connect(m_button3, &QPushButton::clicked, this, &HistoryWindow::Button3Click);
    // Unlike textChanged, textEdited stays silent on setText() and clear(). DBGrid1CellClick() can
    // therefore fill the field without starting a search that would move the list away from the
    // clicked row.
    connect(m_edit2, &QLineEdit::textEdited, this, &HistoryWindow::Edit2Change);
    // Enter repeats the search and hands the keyboard to the list, where the arrow keys can carry
    // on from the row found.
    connect(m_edit2, &QLineEdit::returnPressed, this, [this] {
        Edit2Change();
        m_list->setFocus();
    });
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex &i) { DBGrid4CellClick(i.row()); });
    connect(m_list, &QTableView::clicked, this, [this](const QModelIndex &i) { DBGrid1CellClick(i.row()); });
}

// The views go before the result they show: the table is a member, the models and views children.
HistoryWindow::~HistoryWindow()
{
    m_grid->setModel(nullptr);
    m_list->setModel(nullptr);
}

// Position 1 is the choice that narrows the run: params() and RadioGroup2Click() test
// m_modeItems[1]. An override may change the words but must keep the order.
QStringList HistoryWindow::modeItems(bool english) const
{
    return english ? QStringList{QStringLiteral("All"), QStringLiteral("List")}
                   : QStringList{QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะราย")};
}

// Titles go to the columns of the pick list query by position, so their order must follow the
// query's columns.
QStringList HistoryWindow::listTitles(bool english) const
{
    return english ? QStringList{QStringLiteral("ID."), QStringLiteral("Name")}
                   : QStringList{QStringLiteral("รหัส"), QStringLiteral("ชื่อ")};
}

// Spare buttons are hidden, not deleted, so m_layoutButtons keeps three entries and FormActivate
// can set the texts of the first two even in a window that shows one.
void HistoryWindow::setLayoutButtonCount(int n)
{
    for (int i = 0; i < m_layoutButtons.size(); ++i)
        m_layoutButtons[i]->setVisible(i < n);
}

void HistoryWindow::setSearchButton(bool present)
{
    m_button1->setVisible(present);
}

// Puts the window in its starting state in the current language: first sort order, all parties,
// pick list closed, layouts and CSV disabled until a run finds rows. The order matters.
// gridColumns() must be installed before applyEnglish(), which retitles those columns and in two
// subclasses reads them by position. The captions of the side come after both, so they win over
// texts set earlier.
void HistoryWindow::FormActivate()
{
    const bool english = UiIsEnglish();
    m_panel->hide();
    m_sortItems.value(0)->setChecked(true);
    m_modeItems[0]->setChecked(true);
    m_button1->setEnabled(false);
    m_gridModel->setColumns(gridColumns());
    m_gridModel->reload();
    refreshGrid();
    const QStringList sorts = sortItems(english);
    // A subclass may give fewer labels than there are buttons. The supplier-group window has four
    // in Thai and three in English, so a fourth button is hidden in English while positions 0 to 2
    // keep their meaning as sort codes.
    for (int i = 0; i < m_sortItems.size(); ++i) {
        m_sortItems[i]->setVisible(i < sorts.size());
        if (i < sorts.size())
            m_sortItems[i]->setText(sorts[i]);
    }
    const QStringList modes = modeItems(english);
    for (int i = 0; i < m_modeItems.size(); ++i)
        m_modeItems[i]->setText(modes.value(i));
    // The constructor has already set the common Thai texts. applyEnglish() ends this branch so
    // that a subclass can overwrite the common English ones: the product window turns "&Report 1"
    // into "&Report".
    if (english) {
        m_run->setText(QStringLiteral("&Process"));
        m_layoutButtons[0]->setText(QStringLiteral("&Report 1"));
        m_layoutButtons[1]->setText(QStringLiteral("&Report 2"));
        m_csv->setText(QStringLiteral("&Export CSV"));
        m_exit->setText(QStringLiteral("E&xit"));
        m_button1->setText(QStringLiteral("&search"));
        m_label1->setText(QStringLiteral("Begin Date"));
        m_label2->setText(QStringLiteral("End Date"));
        m_label7->setText(QStringLiteral("Office/Branch"));
        m_group1->setTitle(QStringLiteral(" Choose Product type "));
        m_sideItems[0]->setText(QStringLiteral("Buy"));
        m_sideItems[1]->setText(QStringLiteral("Sale"));
        m_group3->setTitle(QStringLiteral(" Order by "));
        m_qtyCaption->setText(QStringLiteral("Quantity"));
        m_taxCaption->setText(QStringLiteral("Tax"));
        m_amountCaption->setText(QStringLiteral("Total"));
        m_pickGroup->setTitle(QStringLiteral(" Search By "));
        m_pickByCode->setText(QStringLiteral("ID."));
        m_pickByName->setText(QStringLiteral("Name"));
        m_pickLabel->setText(QStringLiteral("Data to search"));
        m_button2->setText(QStringLiteral("Use"));
        m_button3->setText(QStringLiteral("Back"));
        applyEnglish();
    } else {
        applyThai();
    }
    const SideCaptions c = sideCaptions(m_side, english);
    setWindowTitle(c.window);
    m_gridModel->setTitle(partyColumnField(), c.partyColumn);
    m_group2->setTitle(c.modeGroup);
    m_label8->setText(c.label8);
    for (QPushButton *b : m_layoutButtons)
        b->setEnabled(false);
    m_csv->setEnabled(false);
    m_label8->setEnabled(false);
    m_edit1->setEnabled(false);
    m_edit1->setReadOnly(true);
    fillOffices(english);
}

// Rebuilds the office list. The item for all offices goes in before the codes and an error is
// shown last, so the box has a usable first entry even when the query fails.
void HistoryWindow::fillOffices(bool english)
{
    QString error;
    // The conditional takes the whole || expression as its test: m_side is passed when the list
    // follows the switch or the window is fixed to one side, and 0 otherwise.
    const QStringList codes =
        History::officeCodes(db(), officesFollowSide() || History::fixedSide(m_kind) >= 0 ? m_side : 0, &error);
    m_office->clear();
    m_office->addItem(english ? QStringLiteral("All") : QStringLiteral("ทั้งหมด"));
    m_office->addItems(codes);
    m_office->setCurrentIndex(0);
    if (!error.isEmpty())
        showDbError(error);
}

// The event is passed to the base class in either case, so setting the end date here does not
// swallow the double click.
bool HistoryWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picker1 && event->type() == QEvent::MouseButtonDblClick)
        Picker1DblClick();
    return ReportWindow::eventFilter(watched, event);
}

// Moves the window to the other side without running a report. Captions and filter change at once,
// but the grid keeps its rows and m_resultSide keeps their side, so a CSV written now is still
// named for the run that filled it.
void HistoryWindow::group1Click()
{
    // A window fixed to one side must not let the buttons change m_side.
    if (History::fixedSide(m_kind) >= 0)
        return;
    m_side = m_sideItems[1]->isChecked() ? 1 : 0;
    const SideCaptions c = sideCaptions(m_side, UiIsEnglish());
    setWindowTitle(c.window);
    m_gridModel->setTitle(partyColumnField(), c.partyColumn);
    m_group2->setTitle(switchModeCaption(m_side, UiIsEnglish()));
    m_label8->setText(c.label8);
    if (officesFollowSide())
        fillOffices(false); // the product history heads its list with the Thai item in every language
    // setChecked() emits no idClicked, so the handler is called by hand. With the first item
    // checked it disables the filter field, which is then emptied because its text belonged to the
    // other side.
    m_modeItems[0]->setChecked(true);
    RadioGroup2Click();
    m_edit1->clear();
    // The register of the other side: the list is made again when next asked for.
    m_listOpen = false;
}

// Opens the filter field and its search button for a single party, or closes them for all.
// Choosing a single party also empties the field and moves the cursor there, except in the
// product-group window: there the text is left alone, so a value put in by a click in the grid
// survives the change to "List".
void HistoryWindow::RadioGroup2Click()
{
    const bool one = m_modeItems[1]->isChecked();
    m_label8->setEnabled(one);
    m_edit1->setEnabled(one);
    m_edit1->setReadOnly(!one);
    m_button1->setEnabled(one);
    if (one && m_kind != HistoryKind::ProductGroup) {
        m_label8->setText(sideCaptions(m_side, UiIsEnglish()).label8);
        m_edit1->clear();
        m_edit1->setFocus();
    }
}

// Works from the begin date as it stands in the picker, so a period can be set by choosing one
// date and double clicking it.
void HistoryWindow::Picker1DblClick()
{
    m_picker2->setDate(ReportDates::monthEnd(m_picker1->date()));
}

// Copies the settings of the widgets into one value, so that a run is not affected by later
// changes to them. The sort code is the position of the checked button, which ties the label order
// in sortItems() to the codes History::run reads: with "Price" checked, p.sort is 2.
HistoryParams HistoryWindow::params() const
{
    HistoryParams p;
    p.kind = m_kind;
    p.side = m_side;
    p.from = m_picker1->date();
    p.to = m_picker2->date();
    p.office = ::BranchFilterValue(m_office->currentText());
    p.one = m_modeItems[1]->isChecked();
    p.filterText = m_edit1->text();
    for (int i = 0; i < m_sortItems.size(); ++i)
        if (m_sortItems[i]->isChecked())
            p.sort = i;
    return p;
}

void HistoryWindow::SpeedButton1Click()
{
    ensureActivated();
    RunHistory();
}

// Gives the grid its model again and reapplies the hidden flags. These live in the view, not in
// the model, and have to be set anew after RunHistory() has detached the model; otherwise the
// tax_rate column could show.
void HistoryWindow::refreshGrid()
{
    m_gridModel->reload();
    m_grid->setModel(m_gridModel);
    const QList<GridColumn> &cols = m_gridModel->columns();
    for (int i = 0; i < cols.size(); ++i)
        m_grid->setColumnHidden(i, cols[i].hidden);
}

// Runs the query with the present settings and refreshes the grid, totals and buttons. A failed or
// cancelled run passes through the same steps: the grid shows whatever m_result then holds, and
// the buttons depend on its row count, not on ok.
void HistoryWindow::RunHistory()
{
    const HistoryParams p = params();
    QString error;
    bool cancelled = false;
    bool ok = false;
    // The grid is detached while History::run refills m_result, so it cannot draw from a table
    // that is changing. Hiding the run button keeps it from starting a second run in the meantime.
    m_grid->setModel(nullptr);
    m_run->hide();
    {
        // The inner block ends the Busy object before the run button returns and before a message
        // can open.
        Busy busy(this, tr2(QStringLiteral("กำลังประมวลผล..."), QStringLiteral("Processing...")));
        ok = History::run(db(), p, m_result, m_totals, busy.progress(), &error, &cancelled);
    }
    // The pickers may be moved between the run and a printout. Layout headings take their dates
    // from m_ran, so they still match the rows.
    m_ran = p;
    m_resultSide = History::fixedSide(m_kind) >= 0 ? History::fixedSide(m_kind) : p.side;
    m_run->show();
    refreshGrid();
    // ShowHistoryTotals: the sums of the run; no tax total is kept.
    const QString mask = QStringLiteral("##,###,##0.00");
    // The sums are handed over as text with four decimals, and the mask shows two of them.
    m_qtyValue->setText(displaymask::formatNumber(m_totals.quantity.toString(4), mask));
    m_amountValue->setText(displaymask::formatNumber(m_totals.amount.toString(4), mask));
    m_taxCaption->hide();
    m_taxValue->hide();
    const bool rows = m_result.rowCount() > 0;
    for (QPushButton *b : m_layoutButtons)
        b->setEnabled(rows);
    m_csv->setEnabled(rows);
    // A cancel stays silent, an error is shown, and a good run without rows says that nothing was
    // found. A good run with rows needs no message.
    if (!ok && !cancelled)
        showDbError(error);
    else if (ok && !rows)
        Prompt::current().inform(tr2(QStringLiteral("ไม่พบข้อมูลที่ค้นหา..."), notFoundEnglish()));
}

// Copies a value of the clicked row into the filter field without running anything. setText() also
// works on a disabled or read-only field, so the field fills even while all parties are chosen.
// The row is checked against m_result before it is read.
void HistoryWindow::DBGrid4CellClick(int row)
{
    if (row < 0 || row >= m_result.rowCount())
        return;
    m_edit1->setText(m_result.text(row, m_result.fieldIndex(clickField())));
}

// The product window's title follows the switch, so its heading is chosen by m_resultSide instead:
// after a buying run the printout is still headed as purchases when the switch has moved to
// selling.
QString HistoryWindow::layoutTitle() const
{
    if (m_kind == HistoryKind::ProductName)
        return m_resultSide
                   ? tr2(QStringLiteral(" ประวัติการขายโดยชื่อสินค้า"), QStringLiteral("Report History Sale by Product"))
                   : tr2(QStringLiteral(" รายงาน ประวัติการซื้อโดยชื่อสินค้า"),
                         QStringLiteral("Report History Buy by Product"));
    return windowTitle();
}

// Fills report from the last run and not from the widgets: the dates come from m_ran and the side
// from m_resultSide. in.rows points at m_result and is no copy. Layout 2 differs from the others
// by the last argument.
void HistoryWindow::buildLayout(ReportForm &report, int n) const
{
    HistoryLayoutInput in;
    in.rows = &m_result;
    in.totals = m_totals;
    in.kind = m_kind;
    in.side = m_resultSide;
    in.title = layoutTitle();
    in.from = m_ran.from;
    in.to = m_ran.to;
    buildHistoryLayout(report, in, n == 2);
}

// n runs from 1 to 3. The kind is tested before m_sortItems[3] is touched, since a window of
// another kind may have fewer than four sort buttons. The repeated run reads the widgets afresh,
// so it uses the dates and filter as they stand now and can end with no rows; that is why the row
// count is tested after it.
void HistoryWindow::LayoutClick(int n)
{
    // The product-group layouts grouped on the product need the product order: run again in it.
    if (m_kind == HistoryKind::ProductGroup && n >= 2 && !m_sortItems[3]->isChecked()) {
        m_sortItems[3]->setChecked(true);
        RunHistory();
    }
    if (m_result.rowCount() == 0)
        return;
    ReportForm report(n == 1 ? QStringLiteral("QrPro1") : QStringLiteral("QrPro3"));
    buildLayout(report, n);
    previewReport(report);
}

QString HistoryWindow::csvFileName() const
{
    return csvName(m_resultSide, UiIsEnglish());
}

// Called only after an export that succeeded. This common version confirms in Thai and stays
// silent in English; the product window overrides it to confirm in both.
void HistoryWindow::confirmCsv(const QString &path, bool english)
{
    if (!english)
        Prompt::current().inform(QStringLiteral("ดำเนินการสร้างแฟ้ม ") + path + QStringLiteral(" เรียบร้อยแล้ว..."));
}

void HistoryWindow::Button_CSVClick()
{
    // The file is named after the side of the rows it holds, whatever the switch shows now.
    const QString name = csvFileName();
    if (exportCsv(name, m_result))
        confirmCsv(CsvExportPath(name), UiIsEnglish());
}

// Reads the pick list for the current side and search key. Titles are set after setQuery() because
// QSqlQueryModel refuses a header for a column it does not have. If the first reading fails,
// m_listOpen stays false, so Edit2Change() does nothing and the next Button1Click() tries again.
void HistoryWindow::openList()
{
    QString error;
    m_listModel->setQuery(History::pickList(db(), m_kind, m_side, m_pickByName->isChecked(), &error));
    if (!error.isEmpty()) {
        showDbError(error);
        return;
    }
    const QStringList titles = listTitles(UiIsEnglish());
    for (int i = 0; i < titles.size(); ++i)
        m_listModel->setHeaderData(i, Qt::Horizontal, titles[i]);
    m_list->setModel(m_listModel);
    m_listOpen = true;
}

void HistoryWindow::Button1Click()
{
    m_panel->show();
    m_pickGroup->setEnabled(true);
    // The product list stays open between searches and keeps its place; the others are read anew.
    if (!m_listOpen || m_kind != HistoryKind::ProductName)
        openList();
    m_edit2->clear();
    m_edit2->setFocus();
}

// The search key is passed to the query, so changing it reads the list anew. The typed text was
// meant for the other column and is dropped.
void HistoryWindow::RadioGroup1Click()
{
    openList();
    m_edit2->clear();
    m_edit2->setFocus();
}

// Selects the first row whose value in the chosen column begins with the typed text, upper and
// lower case being distinct. Deleting the whole text matches row 0 and so returns to the top.
// Without a match the selection stays where it was.
void HistoryWindow::Edit2Change()
{
    if (!m_listOpen)
        return;
    const QString typed = m_edit2->text();
    // Column 1 holds the name. A list with a single column is searched in column 0, whichever key
    // is checked.
    const int column = m_pickByName->isChecked() && m_listModel->columnCount() > 1 ? 1 : 0;
    // The model fetches its rows a block at a time; the search reads on until it finds one.
    for (int r = 0;; ++r) {
        // If 256 rows are loaded and the match is row 300, r reaches 256, fetchMore() adds a block
        // and the loop goes on to 300. The second test of the row count ends the search when the
        // fetch added nothing; without it the loop would read beyond the last row.
        if (r >= m_listModel->rowCount()) {
            if (!m_listModel->canFetchMore())
                return;
            m_listModel->fetchMore();
            if (r >= m_listModel->rowCount())
                return;
        }
        if (m_listModel->index(r, column).data().toString().startsWith(typed)) {
            m_list->selectRow(r);
            m_list->scrollTo(m_listModel->index(r, column));
            return;
        }
    }
}

// The text is put in the search field only for the user to see. Button2Click() takes the current
// row of the list, not this text.
void HistoryWindow::DBGrid1CellClick(int row)
{
    if (row < 0)
        return;
    const int column = m_pickByName->isChecked() && m_listModel->columnCount() > 1 ? 1 : 0;
    m_edit2->setText(m_listModel->index(row, column).data().toString());
}

QString HistoryWindow::takeFromList(int row)
{
    return m_listModel->index(row, 1).data().toString(); // the party's name
}

// Takes the current row of the list, whatever stands in the search field. With no current row
// m_edit1 keeps its text, yet the panel still closes and takeRuns() can still start a run.
void HistoryWindow::Button2Click()
{
    const QModelIndex current = m_list->currentIndex();
    if (current.isValid())
        m_edit1->setText(takeFromList(current.row()));
    m_panel->hide();
    if (takeRuns())
        SpeedButton1Click();
}

// Closes the list without touching m_edit1, and leaves m_listOpen as it is.
void HistoryWindow::Button3Click()
{
    m_panel->hide();
}

void HistoryWindow::SpeedButton2Click()
{
    close();
}

// ---- by party name

Trep_history_na::Trep_history_na(QWidget *parent) : HistoryWindow(HistoryKind::PartyName, parent)
{
    // Leaves the buttons for LayoutClick(1) and LayoutClick(2) visible.
    setLayoutButtonCount(2);
    setWindowTitle(QStringLiteral(" ประวัติการซื้อสินค้า (โดยชื่อผู้ขาย)"));
}

// The four texts are given by position: window title, heading of the party column, title of the
// mode box, label of the filter field. Side 0 is buying, 1 is selling. The other sideCaptions()
// overrides follow the same order.
HistoryWindow::SideCaptions Trep_history_na::sideCaptions(int side, bool english) const
{
    if (english)
        return side ? SideCaptions{QStringLiteral(" Report History Sale by Name"), QStringLiteral("Customer"),
                                   QStringLiteral(" Customer "), QStringLiteral("Customer")}
                    : SideCaptions{QStringLiteral(" Report History Buy by Name"), QStringLiteral("Supplier"),
                                   QStringLiteral(" Supplier "), QStringLiteral("Supplier")};
    return side ? SideCaptions{QStringLiteral(" ประวัติการขายสินค้า (โดยชื่อลูกค้า)"), QStringLiteral("ชื่อลูกค้า"),
                               QStringLiteral("ลูกค้า"), QStringLiteral("ลูกค้า  ( คลิ๊กเลือกจากตาราง )")}
                : SideCaptions{QStringLiteral(" ประวัติการซื้อสินค้า (โดยชื่อผู้ขาย)"), QStringLiteral("ชื่อผู้ขาย"),
                               QStringLiteral("ผู้ขาย"), QStringLiteral("ผู้ขาย  ( คลิ๊กเลือกจากตาราง )")};
}

QString Trep_history_na::csvName(int side, bool english) const
{
    if (english)
        return side ? QStringLiteral("Analysis Sales history by Customer name.csv")
                    : QStringLiteral("Analysis Buying history by Customer name.csv");
    return side ? QStringLiteral("ประวัติการขายโดยชื่อลูกค้า.csv") : QStringLiteral("ประวัติการซื้อโดยชื่อผู้ขาย.csv");
}

// An entry holds the result field, its title, a display mask that may be empty, and optionally
// true to hide the column. The titles are the Thai ones; applyEnglish() and the captions of the
// side replace them during activation.
QList<GridColumn> Trep_history_na::gridColumns() const
{
    return {{QStringLiteral("cust_name"), QStringLiteral("ชื่อผู้ขาย"), {}},
            {QStringLiteral("of_no"), QStringLiteral("สนง."), {}},
            {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), {}},
            {QStringLiteral("attrib"), QStringLiteral("Lot No. - S/N"), {}},
            {QStringLiteral("SALE_NAME"), QStringLiteral("พนักงาน"), {}},
            {QStringLiteral("inv_no"), QStringLiteral("เลขที่ใบสำคัญ"), {}},
            {QStringLiteral("inv_date"), QStringLiteral("วันที่"), {}},
            {QStringLiteral("pro_qty"), QStringLiteral("จำนวน"), kMoney},
            {QStringLiteral("m_price"), QStringLiteral("ราคา"), kMoney},
            {QStringLiteral("REF_ORDER"), QStringLiteral("อ้างถึง"), {}},
            {QStringLiteral("tax_rate"), QStringLiteral("อัตราภาษี"), kMoney, true}};
}

// The order by salesperson is offered in Thai only; in English FormActivate finds three labels and
// hides a fourth button.
QStringList Trep_history_na::sortItems(bool english) const
{
    return english ? QStringList{QStringLiteral("Bill"), QStringLiteral("Quantity"), QStringLiteral("Price")}
                   : QStringList{QStringLiteral("เลขใบสำคัญ"), QStringLiteral("จำนวน"), QStringLiteral("ราคา"),
                                 QStringLiteral("พนักงาน")};
}

// Titles are matched by field name, so columns can be moved in gridColumns() without touching this
// list. The heading of the party column is set afterwards from sideCaptions().
void Trep_history_na::applyEnglish()
{
    const QList<std::pair<const char *, const char *>> titles = {
        {"of_no", "Off."},    {"pro_name", "Product Name"}, {"attrib", "Lot No-S/N"}, {"inv_no", "Bill No"},
        {"inv_date", "Date"}, {"pro_qty", "Qty"},           {"m_price", "Price"},     {"REF_ORDER", "Ref."}};
    for (const auto &[f, t] : titles)
        m_gridModel->setTitle(QLatin1String(f), QLatin1String(t));
}

// ---- by product name

Trep_history_pro::Trep_history_pro(QWidget *parent) : HistoryWindow(HistoryKind::ProductName, parent)
{
    // The base constructor has already made these widgets, so its general settings are simply
    // replaced. The window title and the text of m_label8 last only until FormActivate sets the
    // captions of the side.
    setFrame(0, 0, 789, 489);
    setLayoutButtonCount(1);
    m_layoutButtons[0]->setText(QStringLiteral("รายงาน"));
    m_label8->setText(QStringLiteral("สินค้า  ( คลิ๊กเลือกจากตาราง )"));
    m_pickByCode->setText(QStringLiteral("รหัสสินค้า"));
    m_pickByName->setText(QStringLiteral("ชื่อสินค้า"));
    m_button1->setEnabled(false);
    setWindowTitle(QStringLiteral("ประวัติการซื้อ - ขาย (โดยชื่อสินค้า)"));
}

// Shows a database error itself and returns the name in either case, so the caller is not told of
// a failure.
QString Trep_history_pro::ProductNameByCode(const QString &code)
{
    QString error;
    const QString name = History::ProductNameByCode(db(), code, &error);
    if (!error.isEmpty())
        showDbError(error);
    return name;
}

// The filter is a product on both sides, so the mode box and the filter label keep their texts;
// only the window title and the heading of the party column change with the side.
HistoryWindow::SideCaptions Trep_history_pro::sideCaptions(int side, bool english) const
{
    const QString group = english ? QStringLiteral(" Product ") : QStringLiteral("สินค้า");
    if (english)
        return side ? SideCaptions{QStringLiteral(" Report History Sale by Product"), QStringLiteral("Customer"), group,
                                   QStringLiteral("Product")}
                    : SideCaptions{QStringLiteral(" Report History Buy by Product"), QStringLiteral("Supplier"), group,
                                   QStringLiteral("Product")};
    return side ? SideCaptions{QStringLiteral(" ประวัติการขายสินค้า (โดยชื่อสินค้า)"), QStringLiteral("ชื่อลูกค้า"), group,
                               QStringLiteral("สินค้า  ( คลิ๊กเลือกจากตาราง )")}
                : SideCaptions{QStringLiteral(" ประวัติการซื้อสินค้า (โดยชื่อสินค้า)"), QStringLiteral("ชื่อผู้ขาย"), group,
                               QStringLiteral("สินค้า  ( คลิ๊กเลือกจากตาราง )")};
}

QString Trep_history_pro::csvName(int side, bool english) const
{
    if (english)
        return side ? QStringLiteral("Analysis of sales history.csv")
                    : QStringLiteral("Analysis of Buying history.csv");
    return side ? QStringLiteral("ประวัติการขายโดยชื่อสินค้า.csv") : QStringLiteral("ประวัติการซื้อโดยชื่อสินค้า.csv");
}

// Passing false makes the base class give its Thai message, the only one it has.
void Trep_history_pro::confirmCsv(const QString &path, bool english)
{
    if (english)
        Prompt::current().inform(QStringLiteral("Create file ") + path + QStringLiteral(" Complete..."));
    else
        HistoryWindow::confirmCsv(path, false);
}

// The order is tied to applyEnglish(), which pairs its titles by position: ATTRIB2, at index 2,
// gets the third English title. A column added or moved here needs the same change there. tax_rate
// stands last, so it falls outside those titles.
QList<GridColumn> Trep_history_pro::gridColumns() const
{
    return {{QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), {}},
            {QStringLiteral("attrib"), QStringLiteral("Lot No. - S/N"), {}},
            {QStringLiteral("ATTRIB2"), QStringLiteral("รายละเอียด 2"), {}},
            {QStringLiteral("cust_name"), QStringLiteral("ชื่อ"), {}},
            {QStringLiteral("of_no"), QStringLiteral("สาขา"), {}},
            {QStringLiteral("inv_no"), QStringLiteral("เลขที่ใบสำคัญ"), {}},
            {QStringLiteral("inv_date"), QStringLiteral("วันที่"), {}},
            {QStringLiteral("pro_qty"), QStringLiteral("จำนวน"), kMoney},
            {QStringLiteral("m_Price"), QStringLiteral("ราคา"), kMoney},
            {QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), {}},
            {QStringLiteral("tax_rate"), QStringLiteral("อัตราภาษี"), kMoney, true}};
}

QStringList Trep_history_pro::sortItems(bool english) const
{
    return english ? QStringList{QStringLiteral("Bill"), QStringLiteral("Quantity"), QStringLiteral("Price")}
                   : QStringList{QStringLiteral("เลขใบสำคัญ"), QStringLiteral("จำนวน"), QStringLiteral("ราคา")};
}

QStringList Trep_history_pro::modeItems(bool english) const
{
    return english ? QStringList{QStringLiteral("All"), QStringLiteral("List")}
                   : QStringList{QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะราย")};
}

void Trep_history_pro::applyEnglish()
{
    m_layoutButtons[0]->setText(QStringLiteral("&Report"));
    m_button1->setText(QStringLiteral("Search"));
    const QStringList titles = {QStringLiteral("Product Name"), QStringLiteral("Lot No-S/N"), QStringLiteral("S/N 2"),
                                QStringLiteral("Cust Name"),    QStringLiteral("Off."),       QStringLiteral("Bill No"),
                                QStringLiteral("Date"),         QStringLiteral("Qty"),        QStringLiteral("Price"),
                                QStringLiteral("Product No")};
    // Ten titles meet eleven columns, so the hidden tax_rate column is left alone. More titles
    // than columns would take at() out of range.
    for (int i = 0; i < titles.size(); ++i)
        m_gridModel->setTitle(m_gridModel->columns().at(i).field, titles[i]);
    m_pickGroup->setTitle(QStringLiteral(" Search "));
    m_pickByCode->setText(QStringLiteral("Product ID."));
    m_pickByName->setText(QStringLiteral("Product Name"));
    m_pickLabel->setText(QStringLiteral("search data"));
    m_button2->setText(QStringLiteral("Ok"));
    m_button3->setText(QStringLiteral("Close"));
}

// Whichever key is used, m_edit1 ends up with a product name. By name the list gives it directly
// in column 1; by code the value in column 0 is looked up in the database.
QString Trep_history_pro::takeFromList(int row)
{
    if (m_pickByName->isChecked())
        return m_listModel->index(row, 1).data().toString();
    return ProductNameByCode(m_listModel->index(row, 0).data().toString());
}

QStringList Trep_history_pro::listTitles(bool english) const
{
    return english ? QStringList{QStringLiteral("Product ID."), QStringLiteral("Product Name")}
                   : QStringList{QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")};
}

// ---- by supplier group / customer group

Trep_history_supply::Trep_history_supply(QWidget *parent) : Trep_history_supply(HistoryKind::SupplierGroup, parent) {}

// Serves both group windows. The constructor without a kind and Trep_history_cust both arrive
// here, and the kind they pass decides the texts, the columns and the shape of the pick list.
Trep_history_supply::Trep_history_supply(HistoryKind kind, QWidget *parent) : HistoryWindow(kind, parent)
{
    setLayoutButtonCount(1);
    m_layoutButtons[0]->setText(QStringLiteral("รายงาน"));
    const bool customers = kind == HistoryKind::CustomerGroup;
    setWindowTitle(customers ? QStringLiteral("ประวัติการขายสินค้า (โดยกลุ่มลูกค้า)")
                             : QStringLiteral("ประวัติการซื้อสินค้า (โดยกลุ่มผู้ขาย)"));
    // With the key buttons hidden, the first one stays checked as radioGroup() left it, so the
    // list is read with the name key off.
    if (customers) {
        // The customer-group list holds only the list and its two buttons.
        m_pickGroup->hide();
        m_pickLabel->hide();
        m_edit2->hide();
    }
}

// Chosen by the side and not by the kind: 1 gives the customer-group texts, another value the
// supplier-group ones.
HistoryWindow::SideCaptions Trep_history_supply::sideCaptions(int side, bool english) const
{
    if (side == 1)
        return english ? SideCaptions{QStringLiteral(" Report History Sale by Group"), QStringLiteral("Group Customer"),
                                      QStringLiteral(" Group Customer "), QStringLiteral("Group Customer")}
                       : SideCaptions{QStringLiteral(" ประวัติการขายสินค้า (โดยกลุ่มลูกค้า)"), QStringLiteral("กลุ่มลูกค้า"),
                                      QStringLiteral("กลุ่มลูกค้า"), QStringLiteral("กลุ่มลูกค้า")};
    return english ? SideCaptions{QStringLiteral(" Report History Buy by Group"), QStringLiteral("Supplier"),
                                  QStringLiteral(" Supplier "), QStringLiteral("Group Supplier")}
                   : SideCaptions{QStringLiteral(" ประวัติการซื้อสินค้า (โดยกลุ่มผู้ขาย)"), QStringLiteral("กลุ่มผู้ขาย"),
                                  QStringLiteral("กลุ่มผู้ขาย"), QStringLiteral("กลุ่มผู้ขาย")};
}

QString Trep_history_supply::csvName(int side, bool english) const
{
    if (side == 1)
        return english ? QStringLiteral("Analysis History Buying by vendor group.csv")
                       : QStringLiteral("ประวัติการขายโดยกลุ่มลูกค้า.csv");
    return english ? QStringLiteral("Analysis History  Buying by vendor group.csv")
                   : QStringLiteral("ประวัติการซื้อโดยกลุ่มผู้ขาย.csv");
}

// The lot and serial column reads ATTRIB2 for customers and attrib for suppliers. applyEnglish()
// makes the same choice and must be changed together with this one, or its title would go to a
// field that the grid does not show. The office column is present but hidden.
QList<GridColumn> Trep_history_supply::gridColumns() const
{
    const bool customers = m_kind == HistoryKind::CustomerGroup;
    return {{QStringLiteral("CUST_GROUP"), customers ? QStringLiteral("กลุ่มลูกค้า") : QStringLiteral("กลุ่มผู้ขาย"), {}},
            {QStringLiteral("cust_no"), customers ? QStringLiteral("รหัสลูกค้า") : QStringLiteral("รหัสผู้ขาย"), {}},
            {QStringLiteral("cust_name"), customers ? QStringLiteral("ชื่อลูกค้า") : QStringLiteral("ชื่อผู้ขาย"), {}},
            {QStringLiteral("of_no"), QStringLiteral("สนง."), {}, true},
            {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), {}},
            {customers ? QStringLiteral("ATTRIB2") : QStringLiteral("attrib"), QStringLiteral("Lot No. - S/N"), {}},
            {QStringLiteral("inv_no"), QStringLiteral("เลขที่ใบสำคัญ"), {}},
            {QStringLiteral("inv_date"), QStringLiteral("วันที่"), {}},
            {QStringLiteral("pro_qty"), QStringLiteral("จำนวน"), kMoney},
            {QStringLiteral("m_price"), QStringLiteral("ราคา"), kMoney},
            {QStringLiteral("REF_ORDER"), QStringLiteral("อ้างถึง"), {}},
            {QStringLiteral("tax_rate"), QStringLiteral("อัตราภาษี"), kMoney, true}};
}

// The order by group, position 3, has a label in Thai only, so its button is not shown in English.
QStringList Trep_history_supply::sortItems(bool english) const
{
    if (english)
        return {QStringLiteral("Bill"), QStringLiteral("Quantity"), QStringLiteral("Price")};
    return {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("จำนวน"), QStringLiteral("ราคา"),
            m_kind == HistoryKind::CustomerGroup ? QStringLiteral("กลุ่มลูกค้า") : QStringLiteral("กลุ่มผู้ขาย")};
}

QStringList Trep_history_supply::modeItems(bool english) const
{
    return english ? QStringList{QStringLiteral("All"), QStringLiteral("List")}
                   : QStringList{QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะกลุ่ม")};
}

void Trep_history_supply::applyEnglish()
{
    m_layoutButtons[0]->setText(QStringLiteral("&Report 1"));
    const QList<std::pair<const char *, const char *>> titles = {
        {"cust_name", "Customer Name"}, {"of_no", "Off."},  {"pro_name", "Product Name"}, {"inv_no", "Bill No"},
        {"inv_date", "Date"},           {"pro_qty", "Qty"}, {"m_price", "Price"},         {"REF_ORDER", "Ref."}};
    for (const auto &[f, t] : titles)
        m_gridModel->setTitle(QLatin1String(f), QLatin1String(t));
    m_gridModel->setTitle(m_kind == HistoryKind::CustomerGroup ? QStringLiteral("ATTRIB2") : QStringLiteral("attrib"),
                          QStringLiteral("Lot No-S/N"));
    m_pickByCode->setText(QStringLiteral("Group"));
}

// These windows filter on the group and not on a name, so column 0 is taken whichever key the list
// was searched by.
QString Trep_history_supply::takeFromList(int row)
{
    return m_listModel->index(row, 0).data().toString(); // the group
}

QStringList Trep_history_supply::listTitles(bool english) const
{
    return english ? QStringList{QStringLiteral("Group"), QStringLiteral("Name")}
                   : QStringList{QStringLiteral("กลุ่มผู้ขาย"), QStringLiteral("ชื่อผู้ขาย")};
}

// Only the kind differs here; the shared constructor and m_kind do the rest.
Trep_history_cust::Trep_history_cust(QWidget *parent) : Trep_history_supply(HistoryKind::CustomerGroup, parent) {}

// openList() sets as many headers as there are titles, so this one goes to column 0 and a further
// column would keep the name from the query.
QStringList Trep_history_cust::listTitles(bool english) const
{
    return {english ? QStringLiteral("Group Customer") : QStringLiteral("กลุ่มลูกค้า")};
}

// ---- by product group

Trep_history_group::Trep_history_group(QWidget *parent) : HistoryWindow(HistoryKind::ProductGroup, parent)
{
    // Keeps all three layouts but hides the search button, so the group is typed into m_edit1, not
    // taken from the pick list.
    setFrame(0, 0, 788, 489);
    setLayoutButtonCount(3);
    setSearchButton(false);
    m_label8->setText(QStringLiteral("กลุ่มสินค้าที่ต้องการค้นหา"));
    setWindowTitle(QStringLiteral("ประวัติการซื้อ - ขาย (โดยกลุ่มสินค้า)"));
    connect(m_edit1, &QLineEdit::returnPressed, this, &Trep_history_group::Edit1Return);
}

// Enter starts a run at once. The run hides a button and may open messages, so the focus is put
// back afterwards and another group can be typed straight away.
void Trep_history_group::Edit1Return()
{
    SpeedButton1Click();
    m_edit1->setFocus();
}

HistoryWindow::SideCaptions Trep_history_group::sideCaptions(int side, bool english) const
{
    const QString group = english ? QStringLiteral(" Product Group ") : QStringLiteral("กลุ่มสินค้า");
    if (english)
        return side ? SideCaptions{QStringLiteral(" Report History Sale by Group  Product"), QStringLiteral("Customer"),
                                   group, QStringLiteral("Product Group")}
                    : SideCaptions{QStringLiteral(" Report History Buy by Group Product"), QStringLiteral("Supplier"),
                                   group, QStringLiteral("Product Group")};
    return side ? SideCaptions{QStringLiteral(" ประวัติการขายสินค้า (โดยกลุ่มสินค้า)"), QStringLiteral("ชื่อลูกค้า"), group,
                               QStringLiteral("กลุ่มสินค้า  ( คลิ๊กเลือกจากตาราง )")}
                : SideCaptions{QStringLiteral(" ประวัติการซื้อสินค้า (โดยกลุ่มสินค้า)"), QStringLiteral("ชื่อผู้ขาย"), group,
                               QStringLiteral("กลุ่มสินค้า  ( คลิ๊กเลือกจากตาราง )")};
}

// Asked for by group1Click(), so it heads the mode box after a click on the switch. On activation
// the box gets the product-group title from sideCaptions() instead.
QString Trep_history_group::switchModeCaption(int side, bool english) const
{
    if (english)
        return side ? QStringLiteral(" Customer ") : QStringLiteral(" Supplier ");
    return side ? QStringLiteral("ลูกค้า") : QStringLiteral("ผู้ขาย");
}

QString Trep_history_group::csvName(int side, bool english) const
{
    if (english)
        return side ? QStringLiteral("Sales Analysis by product group.csv")
                    : QStringLiteral("Analysis buying by product group.csv");
    return side ? QStringLiteral("รายการขายโดยกลุ่มสินค้า.csv") : QStringLiteral("รายการซื้อโดยกลุ่มสินค้า.csv");
}

// Under the price heading this grid shows the field total, where the other windows show the price
// field. The order is tied to applyEnglish(), which sets its ten titles by position.
QList<GridColumn> Trep_history_group::gridColumns() const
{
    return {{QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), {}},
            {QStringLiteral("attrib"), QStringLiteral("Lot No. - S/N"), {}},
            {QStringLiteral("cust_name"), QStringLiteral("ชื่อ"), {}},
            {QStringLiteral("of_no"), QStringLiteral("สนง."), {}},
            {QStringLiteral("pro_group"), QStringLiteral("กลุ่มสินค้า"), {}},
            {QStringLiteral("inv_no"), QStringLiteral("เลขที่ใบสำคัญ"), {}},
            {QStringLiteral("inv_date"), QStringLiteral("วันที่"), {}},
            {QStringLiteral("pro_qty"), QStringLiteral("จำนวน"), QStringLiteral("########0.00")},
            {QStringLiteral("total"), QStringLiteral("ราคา"), kMoney},
            {QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), {}},
            {QStringLiteral("tax_rate"), QStringLiteral("อัตราภาษี"), kMoney, true}};
}

// Position 3, the product, is the order LayoutClick() switches to for layouts 2 and 3. Moving that
// label would let the user pick one order and get another.
QStringList Trep_history_group::sortItems(bool english) const
{
    return english ? QStringList{QStringLiteral("Bill"), QStringLiteral("Quantity"), QStringLiteral("Price"),
                                 QStringLiteral("Product"), QStringLiteral("Group")}
                   : QStringList{QStringLiteral("เลขใบสำคัญ"), QStringLiteral("จำนวน"), QStringLiteral("ราคา"),
                                 QStringLiteral("สินค้า"), QStringLiteral("กลุ่ม")};
}

QStringList Trep_history_group::modeItems(bool english) const
{
    return english ? QStringList{QStringLiteral("All"), QStringLiteral("List")}
                   : QStringList{QStringLiteral("กลุ่มทั้งหมด"), QStringLiteral("เฉพาะกลุ่ม")};
}

// The third button gets its English text here, as FormActivate names only the first two. The
// titles go by column position and stop before the hidden tax_rate column.
void Trep_history_group::applyEnglish()
{
    m_layoutButtons[0]->setText(QStringLiteral("&Report1"));
    m_layoutButtons[1]->setText(QStringLiteral("&Report2"));
    m_layoutButtons[2]->setText(QStringLiteral("&Summary Report"));
    const QStringList titles = {QStringLiteral("Product Name"), QStringLiteral("Lot No-S/N"),
                                QStringLiteral("Cust Name"),    QStringLiteral("Off."),
                                QStringLiteral("Group"),        QStringLiteral("Bill No"),
                                QStringLiteral("Date"),         QStringLiteral("Qty"),
                                QStringLiteral("Price"),        QStringLiteral("Product No")};
    for (int i = 0; i < titles.size(); ++i)
        m_gridModel->setTitle(m_gridModel->columns().at(i).field, titles[i]);
}

// Layout 1 uses the common list layout, while 2 and 3 use the one by product, 3 with its last flag
// set. That layout needs rows in product order, which LayoutClick() arranges first; a caller that
// comes here directly must see to it. The title follows m_resultSide, so it fits the rows even
// after the switch has moved.
void Trep_history_group::buildLayout(ReportForm &report, int n) const
{
    HistoryLayoutInput in;
    in.rows = &m_result;
    in.totals = m_totals;
    in.kind = m_kind;
    in.side = m_resultSide;
    in.title = m_resultSide ? tr2(QStringLiteral(" ประวัติการขายโดยกลุ่มสินค้า"),
                                  QStringLiteral("Report History Sale by Group Product"))
                            : tr2(QStringLiteral(" รายงาน ประวัติการซื้อโดยกลุ่มสินค้า"),
                                  QStringLiteral("Report History Buy by Group Product"));
    in.from = m_ran.from;
    in.to = m_ran.to;
    if (n == 1)
        buildHistoryLayout(report, in);
    else
        buildHistoryByProductLayout(report, in, n == 3);
}
