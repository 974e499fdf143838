#include "coreui/enterkey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace
{

bool isEnter(const QKeyEvent *k)
{
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

} // namespace

void EnterPressesButton::install()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app || app->findChild<EnterPressesButton *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new EnterPressesButton(app));
}

bool EnterPressesButton::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button || !button->hasFocus() || !button->isEnabled())
        return false;
    auto *k = static_cast<QKeyEvent *>(event);
    if (!isEnter(k))
        return false;
    if (type == QEvent::ShortcutOverride) {
        // The focused button takes Enter before any shortcut of the window does.
        event->accept();
        return true;
    }
    // The event stops here, so the dialog's default button is not pressed as well; a held key
    // presses once.
    if (!k->isAutoRepeat())
        button->click();
    return true;
}
