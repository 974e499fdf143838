/*
 * Shows the best-bought or best-sold products and offers them as a grid, a CSV file and a
 * printout. Process copies the inputs into RankingParams and lets BestRanking::run fill m_rows and
 * m_total. The grid model, the export and the printout all read these members, so they show the
 * result of the last run, not inputs changed since. The report and CSV buttons are enabled while
 * that result has rows.
 */
#include "reports/cBest_Buy.h"

#include "core/clock.h"
#include "core/lang.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/thaidateedit.h"
#include "coreui/widgetfactory.h"
#include "platform/report/reportform.h"
#include "reports/analysiswidgets.h"
#include "reports/bestranking.h"

#include "coreui/windowkit.h"
#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
// Used for the amount column of the grid and for both number columns of the printout.
const QString kMoney = QStringLiteral("###,###,##0.00");
bool english()
{
    return UiIsEnglish();
}
} // namespace

// BestKind is read once and any value but 1 counts as 0. Later changes of the shared variable do
// not affect a window that is already open.
TBest_Buy::TBest_Buy(QWidget *parent) : ReportWindow(parent), m_kind(BestKind == 1 ? 1 : 0)
{
    setFrame(2, 15, 640, 480);
    const bool en = english();
    Label1 = Widgets::label(this, QStringLiteral("Label1"),
                            en ? QStringLiteral("Begin Date...") : QStringLiteral("ตั้งแต่วันที่"));
    Picker1 = Widgets::dateEdit(this, QStringLiteral("Picker1"), Clock::today());
    Label2 =
        Widgets::label(this, QStringLiteral("Label2"), en ? QStringLiteral("End Date...") : QStringLiteral("ถึงวันที่"));
    Picker2 = Widgets::dateEdit(this, QStringLiteral("Picker2"), Clock::today());
    RadioGroup1 = AnalysisWidgets::radioGroup(this, QStringLiteral("RadioGroup1"),
                                              en ? QStringLiteral(" Order By ") : QStringLiteral("  จัดเรียงลำดับโดย  "),
                                              en ? QStringList{QStringLiteral("Quantity"), QStringLiteral("Price")}
                                                 : QStringList{QStringLiteral("จำนวน"), QStringLiteral("ราคา")});
    SpeedButton3 = Widgets::button(this, QStringLiteral("SpeedButton3"),
                                   en ? QStringLiteral("&Process") : QStringLiteral("ประมวลผล"));
    SpeedButton1 = Widgets::button(this, QStringLiteral("SpeedButton1"),
                                   en ? QStringLiteral("&Report") : QStringLiteral("รายงาน"));
    Button1 = Widgets::button(this, QStringLiteral("Button1"),
                              en ? QStringLiteral("&Export to CSV") : QStringLiteral("Export CSV"));
    SpeedButton2 =
        Widgets::button(this, QStringLiteral("SpeedButton2"), en ? QStringLiteral("&Exit") : QStringLiteral("เลิก"));
    DBGrid1 = Widgets::grid(this, QStringLiteral("DBGrid1"));

    auto *top = new QGridLayout;
    top->addWidget(Label1, 0, 0);
    top->addWidget(Picker1, 0, 1);
    top->addWidget(Label2, 1, 0);
    top->addWidget(Picker2, 1, 1);
    top->addWidget((RadioGroup1), 0, 2, 2, 1);
    // The empty fourth column takes the spare width and keeps the inputs together on the left.
    top->setColumnStretch(3, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {SpeedButton3, SpeedButton1, Button1, SpeedButton2})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(DBGrid1, 1);

    // The field names are set before the model is built, because its columns refer to them by name
    // and the table is still empty. The all-time sums have fields in m_rows but no grid column.
    m_rows.setFields(BestRanking::fields());
    m_model = new ResultModel(&m_rows, this);
    m_model->setColumns({
        {QStringLiteral("pro_no"), en ? QStringLiteral("Product No") : QStringLiteral("รหัสสินค้า"), {}},
        {QStringLiteral("pro_name"), en ? QStringLiteral("Product Name") : QStringLiteral("ชื่อสินค้า"), {}},
        {QStringLiteral("sqty"), en ? QStringLiteral("QTY") : QStringLiteral("จำนวน"), {}},
        {QStringLiteral("st"), en ? QStringLiteral("Amount") : QStringLiteral("เป็นเงิน"), kMoney},
    });
    m_model->reload();
    DBGrid1->setModel(m_model);
    if (en)
        setWindowTitle(m_kind == 1 ? QStringLiteral(" Best Sale") : QStringLiteral(" Best buy"));
    else
        setWindowTitle(m_kind == 1 ? QStringLiteral(" สินค้าที่ขายดี") : QStringLiteral(" สินค้าที่ซื้อมาก"));
    // There is nothing to print or export until a run returns rows; DataSourceDataChange() takes
    // over from then on.
    SpeedButton1->setEnabled(false);
    Button1->setEnabled(false);
    connect(SpeedButton3, &QPushButton::clicked, this, &TBest_Buy::SpeedButton3Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TBest_Buy::SpeedButton1Click);
    connect(Button1, &QPushButton::clicked, this, &TBest_Buy::Button1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TBest_Buy::SpeedButton2Click);
}

TBest_Buy::~TBest_Buy()
{
    // The members, m_rows among them, are destroyed before the base class deletes the child
    // widgets. The grid is detached first so that it cannot reach the dead table through its
    // model.
    DBGrid1->setModel(nullptr);
}

void TBest_Buy::SpeedButton3Click()
{
    RankingParams p;
    p.kind = m_kind;
    p.from = Picker1->date();
    p.to = Picker2->date();
    p.haveVat = HaveVat;
    // The index follows the item order given in the constructor: 0 is quantity, 1 is price.
    p.byAmount = RadioGroup1->itemIndex() == 1;
    QString error;
    bool cancelled = false, ok = false;
    // The run clears and refills the table that the model points to, so the grid lets go of the
    // model until the rows are complete.
    DBGrid1->setModel(nullptr);
    {
        // The inner block ends the Busy object before the grid is attached again and before an
        // error message can appear.
        Busy busy(this, tr2(QStringLiteral("กำลังประมวลผล..."), QStringLiteral("Processing...")));
        ok = BestRanking::run(db(), p, m_rows, m_total, busy.progress(), &error, &cancelled);
    }
    // Needed after a failure or a cancel too, since the run has then emptied m_rows. Reloading
    // before the model is attached lets the grid start with the new row count.
    m_model->reload();
    DBGrid1->setModel(m_model);
    DataSourceDataChange();
    // A failing ranking says why instead of looking like a period without lines.
    if (!ok && !cancelled)
        showDbError(error);
}

void TBest_Buy::DataSourceDataChange()
{
    const bool rows = m_rows.rowCount() > 0;
    SpeedButton1->setEnabled(rows);
    Button1->setEnabled(rows);
}

QString TBest_Buy::csvFileName() const
{
    if (english())
        return m_kind == 1 ? QStringLiteral("Report Best Sales.csv") : QStringLiteral("Report Best Buy.csv");
    return m_kind == 1 ? QStringLiteral("รายงานสินค้าที่ขายดี.csv") : QStringLiteral("รายงานสินค้าที่ซื้อมาก.csv");
}

void TBest_Buy::Button1Click()
{
    exportCsv(csvFileName(), m_rows);
}

void TBest_Buy::SpeedButton1Click()
{
    // The slot is public and can be called while its button is disabled, so the row check is
    // repeated here.
    if (m_rows.rowCount() == 0)
        return;
    ReportForm report(QStringLiteral("QuickRep1"));
    buildPrintout(report);
    previewReport(report);
}

void TBest_Buy::SpeedButton2Click()
{
    close();
}

void TBest_Buy::buildPrintout(ReportForm &report) const
{
    const bool en = english();
    // A fifth of an inch in millimetres: 0.2 * 25.4 = 5.08.
    const double margin = 0.2 * 25.4;
    report.page = PageSetup::letter().margins(margin, margin, margin, margin);
    report.printDateTime = Clock::now();
    // The report gets a pointer to m_rows, not a snapshot, so the rows must stay unchanged until
    // the report has been rendered.
    report.setDataSet(&m_rows);
    const double w = report.page.contentRectMm().width();
    const QString cordia = QStringLiteral("CordiaUPC");
    const ReportFont cap(cordia, 14, true), data(cordia, 13);
    // The title is settled in steps, and later ones win. The first sales title remains only when
    // the language is neither Thai nor English; the purchase title is replaced only for English.
    QString title = m_kind == 1 ? QStringLiteral("รายงานสินค้าที่ขายมาก") : QStringLiteral("รายงานสินค้าที่ซื้อมาก");
    if (m_kind == 1 && uiLang() == UiLang::Thai)
        title = QStringLiteral("รายงานสินค้าที่ขายดี");
    if (en)
        title = m_kind == 1 ? QStringLiteral("Report Best Sale") : QStringLiteral("Report Best buy");
    const QStringList captions =
        en ? QStringList{QStringLiteral("Item"), QStringLiteral("Product No."), QStringLiteral("Product Name"),
                         QStringLiteral("QTY"), QStringLiteral("Amount")}
           : QStringList{QStringLiteral("ที่"), QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"),
                         m_kind == 1 ? QStringLiteral("จำนวนขาย") : QStringLiteral("จำนวนซื้อ"),
                         QStringLiteral("รวมเงิน")};
    // Column edges in millimetres: column i runs from x[i] to x[i + 1], less a gap of 1. The
    // quantity column starts at 140 and is 170 - 140 - 1 = 29 wide. The last edge is the content
    // width, so the amount column takes what is left. Header, detail and summary share these edges
    // and stay aligned when one is moved.
    const double x[] = {0, 12, 45, 140, 170, w};
    ReportBand &ph = report.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 20);
    ph.addLabel(QStringLiteral("QRLabelTitle"), {0, 0, w, 9}, title,
                ReportFont(QStringLiteral("EucrosiaUPC"), 18, true), Qt::AlignHCenter);
    ph.addLabel(QStringLiteral("QRLabelDate"), {w - 40, 2, 40, 6}, FormatThaiDate(Clock::today()), data,
                Qt::AlignRight);
    ph.addHorLine(QStringLiteral("QRShape1"), {0, 11, w, 0.4});
    for (int i = 0; i < 5; ++i)
        ph.addLabel(QStringLiteral("QRLabelH%1").arg(i), {x[i], 12, x[i + 1] - x[i] - 1, 7}, captions.at(i), cap,
                    i >= 3 ? Qt::AlignRight : Qt::AlignLeft);
    ph.addHorLine(QStringLiteral("QRShape2"), {0, 19.5, w, 0.4});
    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 6);
    d.addDetailNumber(QStringLiteral("QRSysDataNo"), {x[0], 0, x[1] - x[0] - 2, 6}, data, Qt::AlignRight);
    // Column 0 is the running number and has no field. The null entry keeps the indexes equal to
    // those of x, and the loop starts at 1 to skip it.
    const char *fields[] = {nullptr, "pro_no", "pro_name", "sqty", "st"};
    for (int i = 1; i < 5; ++i)
        d.addField(QStringLiteral("QRDBText%1").arg(i), {x[i], 0, x[i + 1] - x[i] - 1, 6},
                   QString::fromLatin1(fields[i]), i >= 3 ? kMoney : QString(), data,
                   i >= 3 ? Qt::AlignRight : Qt::AlignLeft);
    ReportBand &s = report.addBand(BandType::Summary, QStringLiteral("SummaryBand1"), 9);
    s.addHorLine(QStringLiteral("QRShape3"), {0, 0, w, 0.4});
    // The caption stands in the quantity column, directly left of the grand total under the
    // amounts.
    s.addLabel(QStringLiteral("QRLabelTotal"), {x[3], 1.5, x[4] - x[3] - 1, 6},
               en ? QStringLiteral("Total") : QStringLiteral("รวม"), cap, Qt::AlignRight);
    // The lambda keeps its own copy of the total, so it does not depend on this window when the
    // report evaluates it.
    const Money total = m_total;
    s.addExpression(
        QStringLiteral("QRLabelGrand"), {x[4], 1.5, x[5] - x[4] - 1, 6}, [total] { return total.toDisplay(); }, cap,
        Qt::AlignRight);
    s.addHorLine(QStringLiteral("QRShape4"), {0, 8, w, 0.4});
    ReportBand &pf = report.addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 8);
    pf.addHorLine(QStringLiteral("QRShape5"), {0, 0, w, 0.3});
    // The word ends at w - 12 and the number starts at w - 11, which leaves a gap of 1 mm between
    // them.
    pf.addLabel(QStringLiteral("QRLabelPage"), {w - 30, 1, 18, 6}, QStringLiteral("หน้า"), data, Qt::AlignRight);
    pf.addPageNumber(QStringLiteral("QRSysDataPage"), {w - 11, 1, 11, 6}, QStringLiteral("%1"), data, Qt::AlignRight);
}
