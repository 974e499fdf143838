/*
 * Gives report windows their common life cycle: open a connection, set up once, run, output,
 * close. Showing or activating the window leads to ensureActivated, which calls FormActivate a
 * single time. During a run a Busy object disables the window and sets a property on it; its
 * progress callback pumps events, and closeEvent refuses to close while that property is set.
 * Preview and print go to the static output hook when one is installed, otherwise to the screen or
 * printer.
 */
#include "reports/reportwindow.h"

#include "core/csvexport.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "platform/report/reportform.h"
#include "reports/resulttable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProgressDialog>

namespace
{
ReportWindow::OutputHook &outputHook()
{
    // One hook for all windows, constructed on first use, so it can be installed before any window
    // exists.
    static ReportWindow::OutputHook hook;
    return hook;
}
} // namespace

ReportWindow::ReportWindow(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // A failed open only shows the message; the window is still built, and connectionOpen() tells
    // whether queries can run.
    if (!m_conn.open(DatabaseKind, ConnectionString))
        showDbError(m_conn.errorText());
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::setOutputHook(OutputHook hook)
{
    outputHook() = std::move(hook);
}

void ReportWindow::ensureActivated()
{
    if (m_activated)
        return;
    // Set before the call, because a message box inside FormActivate can bring another activation
    // event, which would start the set-up again.
    m_activated = true;
    FormActivate();
}

void ReportWindow::setFrame(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_frameSize = QSize(width, height);
    // The frame size must be stored by now, since sizeHint reads it: a design of 800 x 600 with a
    // minimum of 850 x 500 gives 850 x 600.
    resize(sizeHint());
}

QSize ReportWindow::sizeHint() const
{
    // The designed client size, grown where the captions in the user's font need more room.
    return m_frameSize.isValid() ? m_frameSize.expandedTo(minimumSizeHint()) : QWidget::sizeHint();
}

void ReportWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Placed on the first show only, so a window the user has moved stays there when shown again.
    if (!m_placed) {
        m_placed = true;
        // Its designed place in the work area, where the area has room for it.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
            const QWidget *area = sub->parentWidget();
            if (area && m_left + sub->width() <= area->width() && m_top + sub->height() <= area->height())
                sub->move(m_left, m_top);
        }
    }
    ensureActivated();
}

bool ReportWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        ensureActivated();
    return QWidget::event(event);
}

void ReportWindow::closeEvent(QCloseEvent *event)
{
    // A run still pumping events must finish (or be cancelled) before its window goes away.
    if (property("tandoroBusy").toBool()) {
        event->ignore();
        return;
    }
    // The order matters: the database is let go while the connection is still open.
    releaseDatabase();
    m_conn.close();
    QWidget::closeEvent(event);
}

bool ReportWindow::previewReport(ReportForm &report)
{
    if (outputHook()) {
        // With a hook installed a failed preparation returns false without a message box, so an
        // unattended run does not stop.
        if (!report.prepare())
            return false;
        outputHook()(report, QStringLiteral("preview"));
        return true;
    }
    if (!report.prepare()) {
        if (!report.errorText().isEmpty())
            Prompt::current().warn(report.errorText());
        return false;
    }
    report.preview(this);
    return true;
}

bool ReportWindow::printReport(ReportForm &report)
{
    if (outputHook()) {
        if (!report.prepare())
            return false;
        outputHook()(report, QStringLiteral("print"));
        return true;
    }
    QPrinter printer(QPrinter::HighResolution);
    QString error;
    if (!report.print(&printer, &error)) {
        if (!error.isEmpty())
            Prompt::current().warn(error);
        return false;
    }
    return true;
}

bool ReportWindow::exportCsv(const QString &fileName, const ResultTable &table)
{
    // Every field in its order, as the file has always had them; a field the window shows in a
    // grid is headed by the grid's caption (in the window's language), the others by their names.
    QHash<QString, QString> captions;
    // Only models that are children of this window and read this very table count. Where two grids
    // show one field, the first visible, non-blank title found wins.
    for (const ResultModel *grid : findChildren<ResultModel *>())
        if (grid->table() == &table)
            for (const GridColumn &c : grid->columns())
                if (!c.hidden && !c.title.trimmed().isEmpty() && !captions.contains(c.field.toLower()))
                    captions.insert(c.field.toLower(), c.title.trimmed());
    QList<GridColumn> columns;
    for (const QString &field : table.fields())
        columns.append({field, captions.value(field.toLower(), field), QString()});
    ResultModel model(&table);
    // The columns carry no mask, so values are exported in plain form; reload then resolves the
    // field names to table columns.
    model.setColumns(columns);
    model.reload();
    return ExportDataSetToCsv(CsvExportPath(fileName), model);
}

void ReportWindow::showDbError(const QString &text)
{
    Prompt::current().warn(text, tr2(QStringLiteral("ผิดพลาด"), QStringLiteral("Error")));
}

ReportWindow::Busy::Busy(ReportWindow *window, const QString &label) : m_window(window), m_label(label)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_window->setProperty("tandoroBusy", true);
    // step() pumps events during the run, so without this a click could start a second run inside
    // the first.
    m_window->setEnabled(false);
    m_clock.start();
}

ReportWindow::Busy::~Busy()
{
    delete m_dialog;
    m_window->setEnabled(true);
    m_window->setProperty("tandoroBusy", false);
    QApplication::restoreOverrideCursor();
}

ReportProgress ReportWindow::Busy::progress()
{
    // The callback holds a plain pointer to this Busy and must not be called after it is
    // destroyed.
    return [this](qint64 rows) { return step(rows); };
}

bool ReportWindow::Busy::step(qint64 rows)
{
    const qint64 now = m_clock.elapsed();
    // Events are pumped at most once in 50 ms, which keeps frequent calls cheap. A skipped call
    // still reports an earlier cancel.
    if (now - m_lastPump < 50)
        return !m_cancelled;
    m_lastPump = now;
    // Runs that end within 400 ms show no dialog. The range 0 to 0 gives a moving bar without a
    // percentage, as the row total is not known.
    if (!m_dialog && now > 400) {
        m_dialog = new QProgressDialog(m_label, tr2(QStringLiteral("ยกเลิก"), QStringLiteral("Cancel")), 0, 0,
                                       m_window->window());
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->show();
    }
    if (m_dialog)
        m_dialog->setLabelText(m_label + QStringLiteral("\n") +
                               tr2(QStringLiteral("%1 รายการ"), QStringLiteral("%1 rows")).arg(rows));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Once set, the flag is never cleared, so later calls also tell the run to stop.
    if (m_dialog && m_dialog->wasCanceled())
        m_cancelled = true;
    return !m_cancelled;
}
