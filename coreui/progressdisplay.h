#pragma once

#include "core/progressstep.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

// A cancellable progress display for a long run on the GUI thread: the run calls step() through
// callback(); after a short while a window-modal dialog with a Cancel button appears and the
// event loop keeps going, so the window repaints and the button answers.
class ProgressDisplay
{
public:
    ProgressDisplay(QWidget *window, const QString &label);
    ~ProgressDisplay();
    ProgressDisplay(const ProgressDisplay &) = delete;
    ProgressDisplay &operator=(const ProgressDisplay &) = delete;

    ReportProgress callback();
    bool step(qint64 rows);
    bool cancelled() const { return m_cancelled; }

private:
    QPointer<QWidget> m_window;
    QString m_label;
    QPointer<QProgressDialog> m_dialog;
    QElapsedTimer m_clock;
    qint64 m_lastPump = -1000;
    bool m_cancelled = false;
};
