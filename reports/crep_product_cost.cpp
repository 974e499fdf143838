/*
 * Builds the stock cost window: it collects a product choice and a sort order, runs the StockCost
 * engine, and shows, prints or exports the outcome. Button3Click drives a run, which fills
 * m_groups, m_cost and m_totals; the grid and print button depend on m_groups, while the CSV is
 * written from m_cost. The derived window adds a second engine step that fills m_readBack and
 * shows that table in the grid instead. Both detach the grid before the tables are rewritten and
 * attach it again through reloadGrid(), so that order has to be kept in any new code path.
 */
#include "reports/crep_product_cost.h"

#include "core/clock.h"
#include "core/lang.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/widgetfactory.h"
#include "platform/report/reportform.h"
#include "reports/analysiswidgets.h"

#include "coreui/windowkit.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
// Groups thousands and keeps two decimals, so 1234.5 appears as 1,234.50 and zero as 0.00. The
// grid's stock column and the printed stock and totals share it.
const QString kMoney = QStringLiteral("###,###,##0.00");
bool english()
{
    return UiIsEnglish();
}
} // namespace

Trep_product_cost::Trep_product_cost(QWidget *parent) : Trep_product_cost(parent, false) {}

// The ReportWindow base is complete before m_engine is initialised, so db() can be called here.
// The language is read once for the widgets: their captions keep the language in force at
// construction.
Trep_product_cost::Trep_product_cost(QWidget *parent, bool workTable) : ReportWindow(parent), m_engine(db())
{
    setFrame(15, 5, 760, 520);
    const bool en = english();
    RadioGroup3 = AnalysisWidgets::radioGroup(this, QStringLiteral("RadioGroup3"),
                                              en ? QStringLiteral(" By Product ") : QStringLiteral("  จากสินค้า  "),
                                              en ? QStringList{QStringLiteral("All"), QStringLiteral("Select")}
                                                 : QStringList{QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะสินค้า")});
    // The position in this list is what params() turns into a sort order, so entries must stay in
    // step with it: 0 is name, 1 is code and 2 is quantity.
    QStringList orders = en ? QStringList{QStringLiteral("Product Name"), QStringLiteral("Product No")}
                            : QStringList{QStringLiteral("ชื่อ"), QStringLiteral("รหัส")};
    // Only the work table window offers the third choice, so index 2 cannot be picked in the plain
    // window.
    if (workTable)
        orders << (en ? QStringLiteral("Quantity") : QStringLiteral("จำนวน"));
    RadioGroup2 =
        AnalysisWidgets::radioGroup(this, QStringLiteral("RadioGroup2"),
                                    en ? QStringLiteral(" Order by By ") : QStringLiteral(" จัด เรียงโดย  "), orders);
    Label1 = Widgets::label(this, QStringLiteral("Label1"),
                            en ? QStringLiteral("Search for...") : QStringLiteral("ชื่อ ที่ต้องการค้นหา"));
    Edit1 = Widgets::lineEdit(this, QStringLiteral("Edit1"), 50);
    Button3 =
        Widgets::button(this, QStringLiteral("Button3"), en ? QStringLiteral("&Process") : QStringLiteral("ประมวลผล"));
    SpeedButton1 = Widgets::button(this, QStringLiteral("SpeedButton1"),
                                   en ? QStringLiteral("&Print") : QStringLiteral("รายงาน 1"));
    Button1 = Widgets::button(this, QStringLiteral("Button1"),
                              en ? QStringLiteral("&Export to CSV") : QStringLiteral("Export CSV ข้อมูลสินค้าทั้งหมด"));
    SpeedButton2 =
        Widgets::button(this, QStringLiteral("SpeedButton2"), en ? QStringLiteral("&Exit") : QStringLiteral("เลิก"));
    DBGrid1 = Widgets::grid(this, QStringLiteral("DBGrid1"));
    m_totalCaption =
        Widgets::label(this, QStringLiteral("Label3"), en ? QStringLiteral("Total") : QStringLiteral("รวม"));
    // Placeholder text that stays until the first showTotals() call.
    Label5 = Widgets::label(this, QStringLiteral("Label5"), QStringLiteral("00000000"));
    Label2 = Widgets::label(this, QStringLiteral("Label2"), QStringLiteral("00000000"));
    for (QLabel *l : {Label5, Label2}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(110);
    }

    auto *top = new QGridLayout;
    top->addWidget((RadioGroup3), 0, 0, 2, 1);
    top->addWidget(Label1, 0, 1);
    top->addWidget(Edit1, 1, 1);
    top->addWidget((RadioGroup2), 0, 2, 2, 1);
    top->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Button3, SpeedButton1, Button1, SpeedButton2})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(m_totalCaption);
    foot->addWidget(Label5);
    foot->addWidget(Label2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The stretch factor of 1 gives the grid all spare height; the rows of controls above and the
    // totals below keep their own.
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(foot);

    // The model gets the address of m_groups, not a copy. Each run refills that same table, so the
    // model only needs a reload and not a replacement.
    m_model = new ResultModel(&m_groups, this);
    m_model->setColumns({
        {QStringLiteral("pro_no"), en ? QStringLiteral("Product ID.") : QStringLiteral("รหัส"), {}},
        {QStringLiteral("pro_name"), en ? QStringLiteral("Product Name") : QStringLiteral("ชื่อ"), {}},
        {QStringLiteral("attrib"), en ? QStringLiteral("S/N") : QStringLiteral("Lot NO. - S/N"), {}},
        {QStringLiteral("inv_no"), QStringLiteral("เลขที่บิล"), {}, true},
        {QStringLiteral("pro_unit"), en ? QStringLiteral("Unit") : QStringLiteral("หน่วยนับ"), {}},
        {QStringLiteral("m_unit_price"), en ? QStringLiteral("Cost") : QStringLiteral("ราคาทุน"), {}},
        {QStringLiteral("m_pro_total"), en ? QStringLiteral("Stock") : QStringLiteral("จำนวนที่มี"), kMoney},
        {QStringLiteral("m_cost"), en ? QStringLiteral("Sum Cost") : QStringLiteral("ต้นทุน"), {}},
    });
    reloadGrid();

    // The two windows have different Thai titles but share a single English one, which overwrites
    // either. The leading space is trimmed again when the title is printed.
    m_title = workTable ? QStringLiteral(" ต้นทุนสินค้าคงเหลือ 2") : QStringLiteral(" ต้นทุนสินค้าคงเหลือ");
    if (en)
        m_title = QStringLiteral(" Report Product");
    setWindowTitle(m_title);
    connect(Button3, &QPushButton::clicked, this, &Trep_product_cost::Button3Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &Trep_product_cost::SpeedButton1Click);
    connect(Button1, &QPushButton::clicked, this, &Trep_product_cost::Button1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Trep_product_cost::SpeedButton2Click);
    connect(RadioGroup3, &RadioGroup::clicked, this, &Trep_product_cost::RadioGroup3Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &Trep_product_cost::Edit1KeyPress);
}

// Detaching the model first makes the view drop its old sections, so the reload happens with no
// view reading from it. Attaching it again creates fresh columns that are all visible.
void Trep_product_cost::reloadGrid()
{
    DBGrid1->setModel(nullptr);
    m_model->reload();
    DBGrid1->setModel(m_model);
    // Hidden flags are lost with the old sections and must be set again after each attach. Without
    // this loop the inv_no column, marked hidden in the column list, would appear.
    for (int i = 0; i < m_model->columns().size(); ++i)
        DBGrid1->setColumnHidden(i, m_model->columns().at(i).hidden);
}

// Replacing the engine with one built on a default QSqlDatabase drops the connection handle the
// old engine held. Qt needs such handles gone before a connection can be removed cleanly.
void Trep_product_cost::releaseDatabase()
{
    m_engine = StockCost(QSqlDatabase());
}

// Puts the window in its starting state: all products, first sort order, and nothing to print or
// export until a run has produced rows. Text left in Edit1 does no harm, since params() ignores it
// while the first choice is set.
void Trep_product_cost::FormActivate()
{
    RadioGroup3->setItemIndex(0);
    RadioGroup2->setItemIndex(0);
    Button1->setEnabled(false);
    SpeedButton1->setEnabled(false);
    Edit1->setEnabled(false);
    Label1->setEnabled(false);
}

// Index 1 is the single product choice. The box is cleared in both directions, so going from one
// product to all and back starts with an empty name and not the previous one.
void Trep_product_cost::RadioGroup3Click()
{
    const bool one = RadioGroup3->itemIndex() == 1;
    Label1->setEnabled(one);
    Edit1->setEnabled(one);
    Edit1->clear();
    if (one)
        Edit1->setFocus();
}

// Connected to returnPressed, so it reacts to Enter and not to each key. It only moves the focus
// to the process button; the run still needs a separate press.
void Trep_product_cost::Edit1KeyPress()
{
    Button3->setFocus();
}

// Reads the choices from the widgets each time it is called. The product name is filled in only
// for the single product choice; otherwise it keeps the default of StockCostParams.
StockCostParams Trep_product_cost::params() const
{
    StockCostParams p;
    if (RadioGroup3->itemIndex() == 1)
        p.productName = Edit1->text();
    const int order = RadioGroup2->itemIndex();
    // Index 1 sorts by code and 2 by quantity. Anything else falls to name, including -1 when no
    // button is selected.
    p.order = order == 1 ? StockCostParams::ByCode : order == 2 ? StockCostParams::ByQuantity : StockCostParams::ByName;
    return p;
}

// Runs the engine and refreshes the window whatever the outcome, so the grid gets its model back
// even after a failure. Returns whether the run completed.
bool Trep_product_cost::FillCostTable()
{
    QString error;
    bool cancelled = false;
    bool ok = false;
    DBGrid1->setModel(nullptr);
    {
        // Busy lives only inside this block, so it is gone before the grid is refilled and before
        // an error message can appear.
        Busy busy(this, tr2(QStringLiteral("กำลังประมวลผล..."), QStringLiteral("Processing...")));
        ok = m_engine.run(params(), m_groups, m_cost, m_totals, busy.progress(), &error, &cancelled);
    }
    reloadGrid();
    showTotals();
    // A cancelled run also returns false, but the user asked for it, so no database error is
    // shown.
    if (!ok && !cancelled)
        showDbError(error);
    return ok;
}

// Shows the figures the engine put in m_totals; nothing is added up from the grid rows.
void Trep_product_cost::showTotals()
{
    Label5->setText(m_totals.quantity.toDisplay());
    Label2->setText(m_totals.cost.toDisplay());
}

// Activation comes first because FormActivate() disables the print and export buttons; if it ran
// after the lines below, it would undo them.
void Trep_product_cost::Button3Click()
{
    ensureActivated();
    FillCostTable();
    // The buttons follow the row count and not the return value of the run, so a successful run
    // that finds nothing also leaves them disabled.
    const bool rows = m_groups.rowCount() > 0;
    Button1->setEnabled(rows);
    SpeedButton1->setEnabled(rows);
}

// The row check repeats what the disabled button already ensures, which covers calls that do not
// come from a click. The report is a local object, so it has to be completely built before the
// preview starts.
void Trep_product_cost::SpeedButton1Click()
{
    if (m_groups.rowCount() == 0)
        return;
    ReportForm report(QStringLiteral("QuickRep2"));
    buildPrintout(report);
    previewReport(report);
}

QString Trep_product_cost::csvFileName() const
{
    return english() ? QStringLiteral("Report_Product_Cost.csv") : QStringLiteral("ต้นทุนสินค้าคงเหลือ.csv");
}

// Exports m_cost, while the check that enables this button looks at m_groups. The file name
// follows the language at the moment of the click.
void Trep_product_cost::Button1Click()
{
    exportCsv(csvFileName(), m_cost);
}

void Trep_product_cost::SpeedButton2Click()
{
    close();
}

// Lays out the bands for the rows that shownRows() returns. Captions follow the language at print
// time, but the title is m_title as set at construction. The report keeps pointers to the rows, so
// this window and its table must outlive any use of the report.
void Trep_product_cost::buildPrintout(ReportForm &report) const
{
    const bool en = english();
    report.page = PageSetup::letter().margins(10, 10, 10, 10);
    report.printDateTime = Clock::now();
    report.setDataSet(&shownRows());
    const double w = report.page.contentRectMm().width();
    const QString eucrosia = QStringLiteral("EucrosiaUPC"), cordia = QStringLiteral("CordiaUPC");
    const ReportFont head(eucrosia, 14, true), row(cordia, 12);
    // Columns: code, name, lot, unit, cost price, stock, cost.
    const double x[] = {0, 28, 86, 120, 138, 158, 176, w};
    ReportBand &ph = report.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 24);
    ph.addLabel(QStringLiteral("QRLabelTitle"), {0, 0, w, 9}, m_title.trimmed(), ReportFont(eucrosia, 18, true),
                Qt::AlignHCenter);
    ph.addLabel(QStringLiteral("QRLabelDate"), {w - 40, 2, 40, 6}, FormatThaiDate(Clock::today()),
                ReportFont(eucrosia, 12), Qt::AlignRight);
    ph.addHorLine(QStringLiteral("QRShape1"), {0, 12, w, 0.4});
    const QStringList captions =
        en ? QStringList{QStringLiteral("Product ID."), QStringLiteral("Product Name"), QStringLiteral("Lot NO. - S/N"),
                         QStringLiteral("Unit"),        QStringLiteral("Cost"),         QStringLiteral("Stock"),
                         QStringLiteral("Sum Cost")}
           : QStringList{QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("Lot NO. - S/N"),
                         QStringLiteral("หน่วยนับ"),  QStringLiteral("ราคาทุน"), QStringLiteral("จำนวนที่มี"),
                         QStringLiteral("รวมทุน")};
    // Eight edges in x give seven columns, each one unit narrower than the gap so that neighbours
    // do not touch: column 1 starts at 28 and is 86 - 28 - 1 = 57 wide. Columns 0 to 2 align left,
    // 3 is centred and 4 to 6 align right.
    for (int i = 0; i < 7; ++i)
        ph.addLabel(QStringLiteral("QRLabelH%1").arg(i), {x[i], 13, x[i + 1] - x[i] - 1, 7}, captions.at(i), head,
                    i == 3   ? Qt::AlignHCenter
                    : i >= 4 ? Qt::AlignRight
                             : Qt::AlignLeft);
    ph.addHorLine(QStringLiteral("QRShape2"), {0, 21, w, 0.4});

    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 5.5);
    // Same order as the captions and the edges in x; a column added to one has to be added to all
    // three, and the loop limits of 7 changed. The hidden inv_no column is not printed.
    const char *fields[] = {"pro_no", "pro_name", "attrib", "pro_unit", "m_unit_price", "m_pro_total", "m_cost"};
    const ResultTable *rows = &shownRows();
    ReportForm *form = &report;
    for (int i = 0; i < 7; ++i) {
        const QRectF r(x[i], 0, x[i + 1] - x[i] - 1, 5.5);
        const Qt::Alignment a = i == 3 ? Qt::AlignHCenter : i >= 4 ? Qt::AlignRight : Qt::AlignLeft;
        const QString field = QString::fromLatin1(fields[i]);
        // The lambda runs while the report is being rendered, so it asks the form for the current
        // row each time. It copies two pointers and the field name, none of which refers to a
        // local of this loop.
        if (i == 4 || i == 6) // cost price and cost in the plain general form
            d.addExpression(
                QStringLiteral("QRDBText%1").arg(i), r,
                [rows, form, field] { return rows->money(form->currentRow(), rows->fieldIndex(field)).toPlainText(); },
                row, a);
        else
            d.addField(QStringLiteral("QRDBText%1").arg(i), r, field, i == 5 ? kMoney : QString(), row, a);
    }

    // Totals of quantity and cost; a sum of unit prices means nothing and is not printed.
    ReportBand &s = report.addBand(BandType::Summary, QStringLiteral("SummaryBand1"), 9);
    s.addHorLine(QStringLiteral("QRShape3"), {0, 0, w, 0.4});
    s.addLabel(QStringLiteral("QRLabelTotal"), {x[1], 1.5, 30, 6}, en ? QStringLiteral("Total") : QStringLiteral("รวม"),
               head);
    // The sums reuse the edges of their detail columns: quantity sits at 158 with a width of 176 -
    // 158 - 1 = 17, directly under the stock figures.
    s.addSum(QStringLiteral("QRExprQty"), {x[5], 1.5, x[6] - x[5] - 1, 6}, QStringLiteral("m_pro_total"), kMoney, {},
             row);
    s.addSum(QStringLiteral("QRExprCost"), {x[6], 1.5, x[7] - x[6] - 1, 6}, QStringLiteral("m_cost"), kMoney, {}, row);
    s.addHorLine(QStringLiteral("QRShape4"), {0, 8, w, 0.4});

    ReportBand &pf = report.addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 8);
    pf.addHorLine(QStringLiteral("QRShape5"), {0, 0, w, 0.3});
    pf.addLabel(QStringLiteral("QRLabelPage"), {w - 30, 1, 18, 6}, en ? QStringLiteral("Page") : QStringLiteral("หน้า"),
                row, Qt::AlignRight);
    pf.addPageNumber(QStringLiteral("QRSysData1"), {w - 11, 1, 11, 6}, QStringLiteral("%1"), row, Qt::AlignRight);
}

// The base constructor has already built the widgets and a model over m_groups. This one puts a
// second model over m_readBack in its place, with the work table's field names set first.
Trep_product_cost_temp::Trep_product_cost_temp(QWidget *parent) : Trep_product_cost(parent, true)
{
    m_readBack.setFields(StockCost::workFields());
    auto *model = new ResultModel(&m_readBack, this);
    // Columns must be copied while m_model still points to the base model; after the next line the
    // old list would no longer be reachable through it.
    model->setColumns(m_model->columns());
    m_model = model;
    reloadGrid();
    connect(DBGrid1, &QTableView::clicked, this, &Trep_product_cost_temp::DBGrid2CellClick);
}

void Trep_product_cost_temp::FormActivate()
{
    Trep_product_cost::FormActivate();
}

// Works like the base version but with two engine steps, and counts as successful only if both
// complete.
bool Trep_product_cost_temp::FillCostTable()
{
    QString error;
    bool cancelled = false;
    bool ok = false;
    DBGrid1->setModel(nullptr);
    {
        Busy busy(this, tr2(QStringLiteral("กำลังประมวลผล..."), QStringLiteral("Processing...")));
        // Taken once so that both steps use the same product and sort order.
        const StockCostParams p = params();
        // The second step is skipped when the first fails or is cancelled, so error and cancelled
        // still describe the step that stopped the run.
        ok = m_engine.run(p, m_groups, m_cost, m_totals, busy.progress(), &error, &cancelled) &&
             m_engine.fillWorkTable(p, m_groups, m_readBack, busy.progress(), &error, &cancelled);
    }
    // Clearing m_groups also matters outside the grid: Button3Click tests its row count, so print
    // and export end up disabled after a failed run.
    if (!ok) {
        // Nothing half shown: a failed or cancelled run shows no rows and zero totals.
        m_groups.clearRows();
        m_cost.clearRows();
        m_readBack.clearRows();
        m_totals = {};
    }
    reloadGrid();
    showTotals();
    if (!ok && !cancelled)
        showDbError(error);
    return ok;
}

// Takes the clicked row's product name into the search box, but only while the single product
// choice is active; otherwise the box is disabled and its text unused. It does not start a run.
void Trep_product_cost_temp::DBGrid2CellClick(const QModelIndex &index)
{
    if (RadioGroup3->itemIndex() != 1 || !index.isValid())
        return;
    // The name comes from m_readBack because that is the table behind this window's grid, so the
    // clicked row number matches its rows.
    Edit1->setText(m_readBack.text(index.row(), m_readBack.fieldIndex(QStringLiteral("pro_name"))));
}
