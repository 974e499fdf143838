/*
 * Lists the item lines of purchases or sales for a date range and office, shows them in a grid
 * with a totals row, and prints or exports them. Purchase or sale is settled in the constructor
 * and steers titles, office list, query and file name. FormActivate reads the VAT flag and the
 * offices, which the run needs, so it has to come before RunLineListing. A run fills m_result and
 * m_totals; the grid, the totals row, the five reports and the CSV file draw on one or both of
 * these.
 */
#include "reports/crbuy_sale_lod.h"

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/thaidateedit.h"
#include "coreui/widgetfactory.h"
#include "platform/report/reportform.h"
#include "reports/linelistinglayouts.h"
#include "reports/reportsql.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

// Builds the widgets with Thai texts and does no query of its own; FormActivate reads the database
// and puts in the English texts.
Trbuy_sale_lod::Trbuy_sale_lod(QWidget *parent) : ReportWindow(parent)
{
    setFrame(1, 1, 785, 497);
    // The mode is taken when the window is made: the menu sets it just before, and another
    // listing opened meanwhile must not change it.
    m_sales = ReportBuyOrSale == QLatin1String("1");

    auto *top = new QWidget(this);
    auto *grid = new QGridLayout(top);
    m_beginLabel = Widgets::label(top, QStringLiteral("BeginLabel"), QStringLiteral("ตั้งแต่วันที่"));
    m_begin = Widgets::dateEdit(top, QStringLiteral("BeginPicker"), Clock::today());
    m_endLabel = Widgets::label(top, QStringLiteral("EndLabel"), QStringLiteral("ถึงวันที่"));
    m_end = Widgets::dateEdit(top, QStringLiteral("EndPicker"), Clock::today());
    m_officeLabel = Widgets::label(top, QStringLiteral("OfficeLabel"), QStringLiteral("ต้องการดู สนง / สาขา"));
    m_office = new QComboBox(top);
    m_office->setObjectName(QStringLiteral("OfficeBox"));
    m_office->setEditable(true);
    m_run = Widgets::button(top, QStringLiteral("RunButton"), QStringLiteral("&ประมวลผล"));
    m_exit = Widgets::button(top, QStringLiteral("ExitButton"), QStringLiteral("เ&ลิก"));
    grid->addWidget(m_beginLabel, 0, 0);
    grid->addWidget(m_begin, 0, 1);
    grid->addWidget(m_endLabel, 0, 2);
    grid->addWidget(m_end, 0, 3);
    grid->addWidget(m_officeLabel, 0, 4);
    grid->addWidget(m_office, 0, 5);
    grid->addWidget(m_run, 0, 6);
    grid->addWidget(m_exit, 0, 7);
    auto *buttons = new QHBoxLayout;
    for (int i = 1; i <= 5; ++i) {
        QPushButton *b =
            Widgets::button(top, QStringLiteral("ReportButton%1").arg(i), QStringLiteral("รายงาน %1").arg(i));
        m_reports << b;
        buttons->addWidget(b);
        // The number is captured by value, so each button keeps its own; it selects the layout and
        // the report name in ReportClick.
        connect(b, &QPushButton::clicked, this, [this, i] { ReportClick(i); });
    }
    m_csv = Widgets::button(top, QStringLiteral("CsvButton"), QStringLiteral("Export CSV"));
    buttons->addWidget(m_csv);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 0, 1, 8);

    m_pages = new QStackedWidget(this);
    m_grid = Widgets::grid(m_pages, QStringLiteral("ResultGrid"));
    m_pages->addWidget(m_grid);
    m_gridModel = new ResultModel(&m_result, this);
    const QString money = QStringLiteral("###,###,##0.00");
    // Order matters: FormActivate sets the English titles by position, and column 12, the unit, is
    // hidden by its number both here and in RunLineListing. A column put in before it means
    // changing both numbers.
    m_gridModel->setColumns({
        {QStringLiteral("of_no"), QStringLiteral("สนง"), {}},
        {QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ"), {}},
        {QStringLiteral("inv_date"), QStringLiteral("วันที่"), {}},
        {QStringLiteral("CUST_NO"), QStringLiteral("ผู้ขาย"), {}},
        {QStringLiteral("PRO_NAME"), QStringLiteral("รายการสินค้า"), {}},
        {QStringLiteral("PRO_QTY"), QStringLiteral("จำนวน"), money},
        {QStringLiteral("tt_price"), QStringLiteral("เป็นเงิน"), money},
        {QStringLiteral("DISCOUNT"), QStringLiteral("ลด%"), money},
        {QStringLiteral("Total_price"), QStringLiteral("รวม"), money},
        {QStringLiteral("Total_rate_vat"), QStringLiteral("มูลค่าภาษี"), money},
        {QStringLiteral("total"), QStringLiteral("รวมสุทธิ"), money},
        {QStringLiteral("REF_ORDER"), QStringLiteral("อ้างถึง"), {}},
        {QStringLiteral("PRO_UNIT"), QStringLiteral("หน่วยนับ"), {}, true},
    });
    m_gridModel->reload();
    m_grid->setModel(m_gridModel);
    m_grid->setColumnHidden(12, true);

    // These five captions, the English ones in FormActivate and the values in RunLineListing share
    // one order.
    m_totalsRow = new TotalsRow({QStringLiteral("รวม"), QStringLiteral("ส่วนลดรวมบาท"),
                                 QStringLiteral("หลังหักส่วนลดรวมบาท"), QStringLiteral("ภาษี"), QStringLiteral("รวมสุทธิ")},
                                this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_totalsRow);

    connect(m_run, &QPushButton::clicked, this, &Trbuy_sale_lod::RunClick);
    connect(m_csv, &QPushButton::clicked, this, &Trbuy_sale_lod::ExportCsvClick);
    connect(m_exit, &QPushButton::clicked, this, &Trbuy_sale_lod::ExitClick);
    setWindowTitle(m_sales ? QStringLiteral("รายการขาย-จำหน่าย") : QStringLiteral("รายการซื้อ-นำเข้า"));
}

// The leading :: picks the free function; without it the method would call itself without end.
QString Trbuy_sale_lod::BranchFilterValue(const QString &officeText) const
{
    return ::BranchFilterValue(officeText);
}

// Sets the texts for language and mode, then refills the office box, which puts the choice back to
// the first entry, all offices. Rows already fetched stay as they are.
void Trbuy_sale_lod::FormActivate()
{
    const bool english = UiIsEnglish();
    if (english) {
        setWindowTitle(m_sales ? QStringLiteral("Out stock") : QStringLiteral("In stock"));
        m_beginLabel->setText(QStringLiteral("Begin Date"));
        m_endLabel->setText(QStringLiteral("End Date"));
        m_officeLabel->setText(QStringLiteral("Office/Branch"));
        m_run->setText(QStringLiteral("&Process"));
        m_exit->setText(QStringLiteral("E&xit"));
        for (int i = 0; i < m_reports.size(); ++i)
            m_reports[i]->setText(QStringLiteral("Report &%1").arg(i + 1));
        // Twelve titles for thirteen columns: the hidden unit column keeps its Thai title. The
        // loop runs over the titles, so the list may be shorter than the columns but not longer.
        const QStringList titles = {
            QStringLiteral("Off."),      QStringLiteral("Bill No"),
            QStringLiteral("Date"),      m_sales ? QStringLiteral("Cust.") : QStringLiteral("Supp."),
            QStringLiteral("Descript"),  QStringLiteral("Qty"),
            QStringLiteral("Price"),     QStringLiteral("disc%"),
            QStringLiteral("Sub Total"), QStringLiteral("Tax"),
            QStringLiteral("Total"),     QStringLiteral("Reference")};
        for (int i = 0; i < titles.size(); ++i)
            m_gridModel->setTitle(m_gridModel->columns().at(i).field, titles.at(i));
        const QStringList captions = {QStringLiteral("Sum"), QStringLiteral("Disc Bath"), QStringLiteral("After Disc"),
                                      QStringLiteral("Tax"), QStringLiteral("Grand Total")};
        m_totalsRow->setCaptions(captions);
    } else {
        // The constructor gave this column the supplier title, so it must be set here for sales;
        // the other Thai column titles do not depend on the mode.
        m_gridModel->setTitle(QStringLiteral("CUST_NO"), m_sales ? QStringLiteral("ลูกค้า") : QStringLiteral("ผู้ขาย"));
    }
    m_pages->setCurrentWidget(m_grid);
    updateButtons();

    QString error;
    m_vatFlag = LineListing::readVatFlag(db(), &error);
    m_office->clear();
    m_office->addItem(english ? QStringLiteral("All") : QStringLiteral("ทั้งหมด"));
    m_office->addItems(LineListing::officeCodes(db(), m_sales, &error));
    m_office->setCurrentIndex(0);
    if (!error.isEmpty())
        showDbError(error);
    // Has to follow readVatFlag, since the totals row is arranged by the flag.
    ShowVatOrDiscountTotals();
}

// The run uses the VAT flag and the office text that FormActivate sets, so activation has to come
// first.
void Trbuy_sale_lod::RunClick()
{
    ensureActivated();
    RunLineListing();
}

// Runs the listing with the choices on the window, then refreshes grid, totals and buttons from
// whatever the run left, also after a failure or a cancel.
void Trbuy_sale_lod::RunLineListing()
{
    LineListingParams p;
    p.sales = m_sales;
    p.from = m_begin->date();
    p.to = m_end->date();
    p.office = BranchFilterValue(m_office->currentText());
    p.vatFlag = m_vatFlag;
    p.haveVat = HaveVat;
    QString error;
    bool cancelled = false;
    bool ok = false;
    m_grid->setModel(nullptr); // detached while the rows are fetched and summed
    {
        Busy busy(this, tr2(QStringLiteral("กำลังประมวลผล..."), QStringLiteral("Processing...")));
        ok = LineListing::run(db(), p, m_result, m_totals, busy.progress(), &error, &cancelled);
    }
    // The model reads m_result through a pointer and is not told that the rows changed, so it is
    // reloaded before the view gets it back.
    m_gridModel->reload();
    m_grid->setModel(m_gridModel);
    // Detaching the model dropped the view's columns and with them the hidden state, so it is set
    // again.
    m_grid->setColumnHidden(12, true);
    const QList<Money> values = {m_totals.sum, m_totals.discount, m_totals.afterDiscount, m_totals.vat,
                                 m_totals.grandTotal};
    m_totalsRow->setValues(values);
    updateButtons();
    ShowVatOrDiscountTotals();
    if (!ok && !cancelled)
        showDbError(error);
}

void Trbuy_sale_lod::ShowVatOrDiscountTotals()
{
    m_totalsRow->showVatOrDiscount(m_vatFlag);
}

void Trbuy_sale_lod::updateButtons()
{
    const bool rows = m_result.rowCount() > 0;
    for (QPushButton *b : m_reports)
        b->setEnabled(rows);
    m_csv->setEnabled(rows);
}

// Hands over a pointer to m_result, so the report must not be used after the window or its rows
// are gone. The print time is taken here, when the layout is built.
void Trbuy_sale_lod::buildLayout(ReportForm &report, int button) const
{
    LineListingLayoutInput in;
    in.rows = &m_result;
    in.totals = m_totals;
    in.sales = m_sales;
    in.vatFlag = m_vatFlag;
    in.printedAt = Clock::now();
    buildLineListingLayout(report, button, in);
}

void Trbuy_sale_lod::ReportClick(int button)
{
    if (m_result.rowCount() == 0)
        return;
    // Buttons 2 and 4 give mode 2; 1, 3 and 5 give mode 1. The layout itself is chosen by the
    // button number.
    m_layoutMode = (button == 2 || button == 4) ? QStringLiteral("2") : QStringLiteral("1");
    ReportForm report(QStringLiteral("QuickRep%1").arg(button));
    buildLayout(report, button);
    previewReport(report);
}

QString Trbuy_sale_lod::csvFileName() const
{
    if (UiIsEnglish())
        return m_sales ? QStringLiteral("Report_Sale.csv") : QStringLiteral("Report_Buy.csv");
    return m_sales ? QStringLiteral("รายการขาย.csv") : QStringLiteral("รายการซื้อ.csv");
}

// Stops when exportCsv returns false, so the message that the file was made can't follow a failed
// export. The path in it is worked out from the same name that was exported. In English no message
// is shown here.
void Trbuy_sale_lod::ExportCsvClick()
{
    const QString name = csvFileName();
    if (!exportCsv(name, m_result))
        return;
    if (!UiIsEnglish())
        Prompt::current().inform(QStringLiteral("ดำเนินการสร้างแฟ้ม ") + CsvExportPath(name) +
                                 QStringLiteral(" เรียบร้อยแล้ว..."));
}

void Trbuy_sale_lod::ExitClick()
{
    close();
}
