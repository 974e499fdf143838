/*
 * Turns the row counts reported by a long run into a throttled dialog, and a click on Cancel into
 * the false that the run gets back.
 */
#include "coreui/progressdisplay.h"

#include "core/lang.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QWidget>

ProgressDisplay::ProgressDisplay(QWidget *window, const QString &label) : m_window(window), m_label(label)
{
    m_clock.start();
}

ProgressDisplay::~ProgressDisplay()
{
    delete m_dialog;
}

ReportProgress ProgressDisplay::callback()
{
    // The callback holds a bare this, so the display must outlive the run that calls it.
    return [this](qint64 rows) { return step(rows); };
}

bool ProgressDisplay::step(qint64 rows)
{
    const qint64 now = m_clock.elapsed();
    // Pumps at most once per 50 ms: after a pump at 400, a call at 430 returns at once. The start
    // value of -1000 lets the first call through.
    if (now - m_lastPump < 50)
        return !m_cancelled;
    m_lastPump = now;
    if (!m_dialog && now > 300) {
        m_dialog = new QProgressDialog(m_label, tr2(QStringLiteral("ยกเลิก"), QStringLiteral("Cancel")), 0, 0,
                                       m_window ? m_window->window() : nullptr);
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
    if (m_dialog && m_dialog->wasCanceled())
        m_cancelled = true;
    return !m_cancelled;
}
