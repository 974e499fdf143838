#pragma once

#include <QObject>

// Enter (Return or the keypad's Enter) on a focused push button presses it, in every window of
// the program. Qt presses a focused button only with Space, and in a dialog Enter goes to the
// default button; the shop's staff work by keyboard, where Enter walks through a form and presses
// the button it reaches. Installed once on the application by both programs at start.
class EnterPressesButton : public QObject
{
    Q_OBJECT
public:
    // Installs the filter on the running QApplication; a second call does nothing.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
