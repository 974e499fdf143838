#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// A dialog that a window opens on its own would stop the test: every `intervalMs` the one in front
// is closed and, with `report`, told there as "unexpected dialog: <its title>".
class DialogCloser
{
public:
    explicit DialogCloser(QStringList *report = nullptr, int intervalMs = 200)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [report] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                if (report)
                    *report << QStringLiteral("unexpected dialog: ") + modal->windowTitle();
                modal->close();
            }
        });
        m_timer.start(intervalMs);
    }
    void stop() { m_timer.stop(); }

private:
    QTimer m_timer;
};
