#include "pos/posplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace PosPlacement
{

void placeFrameAt(QWidget *window, QPoint topLeft)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QPoint at = screen ? screen->availableGeometry().topLeft() + topLeft : topLeft;
    window->move(at);
    window->winId(); // the platform window, which takes the position of the frame itself
    if (QWindow *handle = window->windowHandle()) {
        // A platform window made early still has an older size: it takes the widget's now, so
        // showing the window sets no geometry of its own over the frame position.
        handle->setGeometry(QRect(at, window->size()));
        handle->setFramePosition(at);
    }
}

void bringToFront(QWidget *window)
{
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

QPoint besideTarget(const QRect &target, const QSize &size, const QRect &area, const QRect &keepVisible)
{
    const QPoint candidates[] = {
        QPoint(target.right() + 1, target.top()),
        QPoint(target.left(), target.bottom() + 1),
        QPoint(target.left() - size.width(), target.top()),
        QPoint(target.left(), target.top() - size.height()),
    };
    for (const QPoint &p : candidates) {
        const QRect box(p, size);
        if (area.contains(box) && !box.intersects(keepVisible))
            return p;
    }
    QRect box(candidates[0], size);
    if (!keepVisible.isEmpty() && box.intersects(keepVisible))
        box.moveLeft(keepVisible.right() + 1);
    if (box.right() > area.right())
        box.moveRight(area.right());
    if (box.bottom() > area.bottom())
        box.moveBottom(area.bottom());
    if (box.left() < area.left())
        box.moveLeft(area.left());
    if (box.top() < area.top())
        box.moveTop(area.top());
    return box.topLeft();
}

} // namespace PosPlacement
