/*
 * Shows a small label over the active window while a transaction of the GUI thread waits for the
 * database, and removes it when the wait is over. install() hands Transaction a callback that gets
 * true or false; show() and hide() carry it out and share g_note.
 */
#include "pos/lockwaitnotice.h"

#include "platform/db/transaction.h"
#include "pos/postext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <QWindow>

namespace LockWaitNotice
{

namespace
{

// QPointer becomes null by itself once the label is destroyed, so shown() cannot return a dangling
// pointer.
QPointer<QLabel> g_note;

bool onGuiThread()
{
    return qApp && QThread::currentThread() == qApp->thread();
}

void show()
{
    QWidget *over = QApplication::activeWindow();
    auto *note = new QLabel(text());
    note->setObjectName(QStringLiteral("lockWaitNote"));
    note->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setAttribute(Qt::WA_ShowWithoutActivating);
    note->setMargin(16);
    note->setStyleSheet(QStringLiteral("QLabel { background: #fff8c0; color: black; border: 2px solid #806000;"
                                       " font-size: 14pt; }"));
    note->adjustSize();
    // Puts centre on centre: a window centre of (500, 400) less a label centre of (150, 30) gives
    // a top left of (350, 370).
    if (over)
        note->move(over->geometry().center() - note->rect().center());
    note->show();
    g_note = note;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // On the screen and painted before the wait blocks the event loop; the cashier's keys wait
    // for the save.
    QElapsedTimer mapping;
    mapping.start();
    // Ends at the first exposure or after 300 ms, so a window that is not exposed cannot hold up
    // the save for long.
    while (!(note->windowHandle() && note->windowHandle()->isExposed()) && mapping.elapsed() < 300)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    note->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void hide()
{
    if (!g_note)
        return;
    g_note->close();
    // Cleared by hand because a label closed with WA_DeleteOnClose is deleted later, from the
    // event loop.
    g_note = nullptr;
    QApplication::restoreOverrideCursor();
}

} // namespace

QString text()
{
    return posText(QStringLiteral("เครื่องอื่นกำลังใช้ฐานข้อมูลอยู่ กำลังรอบันทึก ... กรุณารอสักครู่"),
                   QStringLiteral("Another workstation is using the database: waiting to save ... please wait"));
}

void install()
{
    Transaction::setLockWaitNotice([](bool waiting) {
        // A transaction of a worker thread waits without a note: widgets belong to the GUI thread.
        if (!onGuiThread())
            return;
        if (waiting)
            show();
        else
            hide();
    });
}

void uninstall()
{
    Transaction::setLockWaitNotice({});
    // No callback comes any more to remove a note that is still up.
    hide();
}

QWidget *shown()
{
    return g_note;
}

} // namespace LockWaitNotice
