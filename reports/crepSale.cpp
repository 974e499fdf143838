/*
 * Loads the staff register while the window is being built, lays it out as a report and shows the
 * pages in an embedded preview. The constructor goes through rows, layout, prepare and preview in
 * that order, since each step reads what the one before it made.
 */
#include "reports/crepSale.h"

#include "core/lang.h"
#include "coreui/widgetfactory.h"
#include "platform/report/reportform.h"
#include "platform/report/reportoutput.h"
#include "reports/commission.h"

#include <QHBoxLayout>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

TrepSale::TrepSale(QWidget *parent) : ReportWindow(parent)
{
    setFrame(0, 0, 820, 600);
    setWindowTitle(tr2(QStringLiteral("รายงานพนักงานขาย"), QStringLiteral("Report SALES")));
    m_report = std::make_unique<ReportForm>(QStringLiteral("TrepSale"));
    // Without an open connection the query is skipped silently and m_rows stays empty, so the
    // layout is built on no rows.
    QString error;
    if (connectionOpen() && !Commission::staffRegister(db(), m_rows, &error))
        showDbError(error);
    buildStaffRegisterLayout(*m_report, m_rows);
    // Only a failure that brings a text is reported, and the preview is built in either case.
    if (!m_report->prepare() && !m_report->errorText().isEmpty())
        showDbError(m_report->errorText());

    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setFullPage(true);
    // The preview uses the printer without owning it; m_printer does.
    m_preview = new QPrintPreviewWidget(m_printer.get(), this);
    m_preview->setObjectName(QStringLiteral("Preview"));
    // Runs at each repaint, so m_report has to stay in place after the constructor.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter *printer) { reportoutput::print(m_report->pages(), printer); });
    m_print =
        Widgets::button(this, QStringLiteral("PrintButton"), tr2(QStringLiteral("&พิมพ์"), QStringLiteral("&Print")));
    m_exit = Widgets::button(this, QStringLiteral("ExitButton"), tr2(QStringLiteral("เ&ลิก"), QStringLiteral("E&xit")));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_print);
    buttons->addStretch();
    buttons->addWidget(m_exit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_preview, 1);
    connect(m_print, &QPushButton::clicked, this, &TrepSale::PrintClick);
    connect(m_exit, &QPushButton::clicked, this, &TrepSale::ExitClick);
}

TrepSale::~TrepSale() = default;

void TrepSale::PrintClick()
{
    printReport(*m_report);
}

void TrepSale::ExitClick()
{
    close();
}
