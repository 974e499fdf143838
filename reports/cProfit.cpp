/*
 * Compares the value bought with the value sold in a date range, for one office or all. The
 * constructor builds the window with Thai texts; FormActivate() puts English ones over them when
 * needed and fills the office list. Process passes the dates and the office filter to
 * IncomeExpenseSql, which fills m_amounts, and the three amount labels are written from there. A
 * day picked in the first calendar also moves the end date.
 */
#include "reports/cProfit.h"

#include "core/clock.h"
#include "core/lang.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/thaidateedit.h"
#include "coreui/widgetfactory.h"
#include "reports/analysiswidgets.h"
#include "reports/reportsql.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

Tprofit::Tprofit(QWidget *parent) : ReportWindow(parent)
{
    setFrame(0, 0, 638, 331);
    Label1 = Widgets::label(this, QStringLiteral("Label1"), QStringLiteral("ตั้งแต่วันที่"));
    Picker1 = Widgets::dateEdit(this, QStringLiteral("Picker1"), Clock::today());
    Label2 = Widgets::label(this, QStringLiteral("Label2"), QStringLiteral("ถึงวันที่"));
    Picker2 = Widgets::dateEdit(this, QStringLiteral("Picker2"), Clock::today());
    Label3 = Widgets::label(this, QStringLiteral("Label3"), QStringLiteral("สนง / สาขา"));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The box accepts typed text, so its current text may be a code that is not in the list.
    ComboBox2->setEditable(true);
    SpeedButton3 = Widgets::button(this, QStringLiteral("SpeedButton3"), QStringLiteral("&ประมวลผล"));
    SpeedButton1 = Widgets::button(this, QStringLiteral("SpeedButton1"), QStringLiteral("เ&ลิก"));
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFrameShape(QFrame::StyledPanel);
    // A child widget does not paint its own window colour by default; without this the white
    // palette set below would not show.
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel->setPalette(pal);
    Label4 = Widgets::label(panel, QStringLiteral("Label4"), QStringLiteral("รายการซื้อสินค้า"));
    Label5 = Widgets::label(panel, QStringLiteral("Label5"), QStringLiteral("รายการขายสินค้า"));
    Label6 = Widgets::label(panel, QStringLiteral("Label6"), QStringLiteral("ส่วนต่าง"));
    Label7 = Widgets::label(panel, QStringLiteral("Label7"), QStringLiteral("0.00"));
    Label8 = Widgets::label(panel, QStringLiteral("Label8"), QStringLiteral("0.00"));
    Label9 = Widgets::label(panel, QStringLiteral("Label9"), QStringLiteral("0.00"));
    auto *amounts = new QGridLayout(panel);
    // Pairs each caption with its amount. The row index in the grid is the index in this list, so
    // the order here is the order on screen.
    const QList<QPair<QLabel *, QLabel *>> rows = {{Label4, Label7}, {Label5, Label8}, {Label6, Label9}};
    for (int i = 0; i < rows.size(); ++i) {
        rows.at(i).second->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rows.at(i).second->setMinimumWidth(160);
        amounts->addWidget(rows.at(i).first, i, 0);
        amounts->addWidget(rows.at(i).second, i, 1);
    }
    auto *top = new QGridLayout;
    top->addWidget(Label1, 0, 0);
    top->addWidget(Picker1, 0, 1);
    top->addWidget(Label2, 0, 2);
    top->addWidget(Picker2, 0, 3);
    top->addWidget(Label3, 1, 0);
    top->addWidget(ComboBox2, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton3);
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(panel, 1);
    layout->addLayout(buttons);
    setWindowTitle(QStringLiteral("มูลค่าซื้อ/นำเข้า - มูลค่าขาย/จำหน่าย"));
    connect(SpeedButton3, &QPushButton::clicked, this, &Tprofit::SpeedButton3Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tprofit::SpeedButton1Click);
    // The end date follows choices made in the calendar popup; a date typed into the field does
    // not pass through these two signals.
    connect(Picker1->calendarWidget(), &QCalendarWidget::clicked, this, &Tprofit::Picker1Click);
    // Qt emits activated for the Enter key and for a double click, so a day chosen by keyboard
    // moves the end date as well. Running the slot twice for one choice gives the same date.
    connect(Picker1->calendarWidget(), &QCalendarWidget::activated, this, &Tprofit::Picker1Click);
}

void Tprofit::FormActivate()
{
    const bool en = UiIsEnglish();
    // There is no Thai branch: the texts set in the constructor simply stay.
    if (en) {
        setWindowTitle(QStringLiteral("Report Debit-Credit"));
        Label1->setText(QStringLiteral("Begin Date"));
        Label2->setText(QStringLiteral("End Date"));
        Label3->setText(QStringLiteral("Office/Branch"));
        SpeedButton3->setText(QStringLiteral("&Process"));
        SpeedButton1->setText(QStringLiteral("E&xit"));
        Label4->setText(QStringLiteral("Debit"));
        Label5->setText(QStringLiteral("Credit"));
        Label6->setText(QStringLiteral("Balance"));
    }
    QString error;
    // Activation can happen more than once, and without clearing, the offices would be listed
    // again. It also sets the choice back to the first entry.
    ComboBox2->clear();
    ComboBox2->addItem(en ? QStringLiteral("All") : QStringLiteral("ทั้งหมด"));
    // If the query fails, the list holds just the entry for all offices, and the error is shown
    // once the box is in a usable state.
    ComboBox2->addItems(AnalysisWidgets::officeCodes(db(), QStringLiteral("invoice"), &error));
    ComboBox2->setCurrentIndex(0);
    if (!error.isEmpty())
        showDbError(error);
}

void Tprofit::Picker1Click()
{
    // Month and year are cut from the formatted text by position: two characters from index 3 and
    // four from index 6. A text such as 05/02/2567 gives 2 and 2567. MonthEndDate() takes these
    // numbers and its result is parsed back into a date, so the end becomes the last day of the
    // start month. A change of the date format would break the positions.
    const QString start = FormatThaiDate(Picker1->date());
    Picker2->setDate(ParseThaiDate(MonthEndDate(start.mid(3, 2).toInt(), start.mid(6, 4).toInt())));
}

void Tprofit::SpeedButton3Click()
{
    // Comes before the sum because the office filter is read from ComboBox2, which FormActivate()
    // fills.
    ensureActivated();
    SumIncomeExpense();
}

void Tprofit::SumIncomeExpense()
{
    QString error;
    const bool ok = IncomeExpenseSql::SumIncomeExpense(db(), Picker1->date(), Picker2->date(),
                                                       BranchFilterValue(ComboBox2->currentText()), m_amounts, &error);
    // Expense belongs to the purchase caption and income to the sales caption. The labels are
    // written before the result is checked, so after a failure they show what the call left in
    // m_amounts, and the error message follows.
    Label7->setText(m_amounts.expense.toDisplay());
    Label8->setText(m_amounts.income.toDisplay());
    Label9->setText(m_amounts.difference.toDisplay());
    if (!ok)
        showDbError(error);
}

void Tprofit::SpeedButton1Click()
{
    close();
}
