/*
 * Prints the products that ReorderPoint puts into the table of low stock. The report button runs
 * prepareReport(), which loads the movement totals and then has the products split into m_all and
 * m_below, and buildPrintout() lays out m_below. The order matters: the totals are input to the
 * product pass, and the printout shows whatever the last preparation left in m_below.
 */
#include "reports/cPoint.h"

#include "core/clock.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/widgetfactory.h"
#include "platform/report/reportform.h"
#include "reports/analysiswidgets.h"

#include "coreui/windowkit.h"
#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TPoint::TPoint(QWidget *parent) : ReportWindow(parent)
{
    setFrame(5, 5, 380, 160);
    const bool en = UiIsEnglish();
    RadioGroup1 = AnalysisWidgets::radioGroup(
        this, QStringLiteral("RadioGroup1"), en ? QStringLiteral(" Order By ") : QStringLiteral("  จัดเรียงลำดับโดย  "),
        en ? QStringList{QStringLiteral("Product No."), QStringLiteral("Product Name")}
           : QStringList{QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")});
    SpeedButton1 = Widgets::button(this, QStringLiteral("SpeedButton1"),
                                   en ? QStringLiteral("&Report") : QStringLiteral("&รายงาน"));
    SpeedButton2 =
        Widgets::button(this, QStringLiteral("SpeedButton2"), en ? QStringLiteral("E&xit") : QStringLiteral("เ&ลิก"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget((RadioGroup1));
    layout->addLayout(buttons);
    layout->addStretch();
    setWindowTitle(en ? QStringLiteral("Product lower limit") : QStringLiteral(" รายงานสินค้าถึงจุดสั่งซื้อ"));
    // Both tables get their columns here, so they can be read through the accessors before the
    // first report.
    m_all.setFields(ReorderPoint::fields());
    m_below.setFields(ReorderPoint::fields());
    connect(SpeedButton1, &QPushButton::clicked, this, &TPoint::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TPoint::SpeedButton2Click);
}

bool TPoint::prepareReport()
{
    // Clearing comes first so that a failure in the totals step does not leave the rows of an
    // earlier report behind.
    m_all.clearRows();
    m_below.clearRows();
    QString error;
    if (!ReorderPoint::LoadMovementTotals(db(), m_totals, &error)) {
        // Without the totals the quantities would be wrong: nothing is printed.
        Prompt::current().warn(QStringLiteral("ไม่พบข้อมูล..."));
        return false;
    }
    // The busy notice starts after the totals are loaded and covers the product pass until the
    // method returns.
    Busy busy(this, tr2(QStringLiteral("กำลังประมวลผล..."), QStringLiteral("Processing...")));
    // The second argument is true when the second radio item, product name, is chosen.
    if (!ReorderPoint::products(db(), RadioGroup1->itemIndex() == 1, m_totals, m_all, m_below, &error)) {
        showDbError(error);
        return false;
    }
    return true;
}

void TPoint::SpeedButton1Click()
{
    // Only a database failure stops the report. With no product at its limit prepareReport() still
    // returns true, and a printout without product rows is built.
    if (!prepareReport())
        return;
    ReportForm report(QStringLiteral("QPoint"));
    buildPrintout(report);
    previewReport(report);
}

void TPoint::SpeedButton2Click()
{
    close();
}

void TPoint::buildPrintout(ReportForm &report) const
{
    const bool en = UiIsEnglish();
    report.page = PageSetup::letter().margins(10, 10, 10, 10);
    report.printDateTime = Clock::now();
    // The detail band runs over m_below by pointer, so the table must not be refilled while the
    // report is in use.
    report.setDataSet(&m_below);
    const double w = report.page.contentRectMm().width();
    const QString cordia = QStringLiteral("CordiaUPC");
    const ReportFont cap(cordia, 14, true), row(cordia, 14);
    // Five edges in millimetres bound four columns; the last one reaches the right end of the
    // content area.
    const double x[] = {0, 40, 130, 165, w};
    ReportBand &ph = report.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 12);
    ph.addLabel(QStringLiteral("QRLabelTitle"), {0, 0, w, 9},
                en ? QStringLiteral("Limit Number to buy") : QStringLiteral("รายงานสินค้าถึงจุดสั่งซื้อ"),
                ReportFont(QStringLiteral("EucrosiaUPC"), 18, true));
    ReportBand &ch = report.addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 9);
    ch.addBox(QStringLiteral("QRShape1"), {0, 0, w, 8.5});
    const QStringList captions = en ? QStringList{QStringLiteral("Product No."), QStringLiteral("Product Name"),
                                                  QStringLiteral("Limit Number"), QStringLiteral("Balance")}
                                    : QStringList{QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"),
                                                  QStringLiteral("จำนวนต่ำสุด"), QStringLiteral("จำนวนที่มี")};
    // The lambdas below run when a row is rendered, not when the layout is built. They hold
    // pointers to the table and the form, so both must outlive the rendering.
    const ResultTable *rows = &m_below;
    ReportForm *form = &report;
    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 7.4);
    for (int i = 0; i < 4; ++i) {
        // The cell is inset by 1 mm on both sides: column 2 goes from 131 with a width of 165 -
        // 130 - 2 = 33. The top offset of 1 keeps captions inside the header box; detail cells
        // move it back to 0, so their height of 6.5 fits the band of 7.4.
        const QRectF r(x[i] + 1, 1, x[i + 1] - x[i] - 2, 6.5);
        const Qt::Alignment a = i >= 2 ? Qt::AlignRight : Qt::AlignLeft;
        ch.addLabel(QStringLiteral("QRLabelH%1").arg(i), r, captions.at(i), cap, a);
        // The text columns are bound by field name. The number columns read cells by position, 3
        // for the limit and 4 for the balance, so a change in the order of ReorderPoint::fields()
        // must be repeated here.
        if (i < 2)
            d.addField(QStringLiteral("QRDBText%1").arg(i), r.translated(0, -1),
                       i == 0 ? QStringLiteral("PRO_NO") : QStringLiteral("PRO_NAME"), {}, row, a);
        else
            d.addExpression(
                QStringLiteral("QRDBText%1").arg(i), r.translated(0, -1),
                [rows, form, i] { return rows->money(form->currentRow(), i == 2 ? 3 : 4).toPlainText(); }, row, a);
    }
}
