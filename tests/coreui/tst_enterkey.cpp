// Enter on a focused push button presses it once, in plain windows and dialogs, while Enter in a
// box keeps doing what the box does.

#include "coreui/enterkey.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

// Each test builds its own window on the stack, sends keys straight to one widget and counts the
// clicks that come out. A slot ending in _data fills the table for the slot of the same name,
// which then runs once per row.
class TestEnterKey : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, so the filter is in place for the whole class.
    void initTestCase()
    {
        EnterPressesButton::install();
        EnterPressesButton::install(); // once is enough: a second filter would press twice
    }
    void focusedButton_data();
    void focusedButton();
    void dialogDefaultButton_data();
    void dialogDefaultButton();
    void boxMovesFocusThenButton();
};

void TestEnterKey::focusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("presses");
    QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << true << 1;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << true << 1;
    // Space is the key Qt itself uses to press a button; the row would show 2 if the filter added
    // a press of its own.
    QTest::newRow("space as before") << int(Qt::Key_Space) << int(Qt::NoModifier) << false << true << 1;
    QTest::newRow("held key repeats nothing") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << true << 0;
    QTest::newRow("shift return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << true << 0;
    QTest::newRow("control return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << true << 0;
    QTest::newRow("disabled button") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << false << 0;
}

// A plain window with a window shortcut on Return: the focused button takes the key, once.
void TestEnterKey::focusedButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, enabled);
    QWidget w;
    auto *layout = new QVBoxLayout(&w);
    auto *edit = new QLineEdit(&w);
    auto *button = new QPushButton(QStringLiteral("บันทึก"), &w);
    layout->addWidget(edit);
    layout->addWidget(button);
    // Counts how often the window's Return shortcut fires, because a shortcut on the same key
    // competes with the focused button for it.
    int shortcutFired = 0;
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_Return), &w);
    connect(shortcut, &QShortcut::activated, &w, [&] { ++shortcutFired; });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    button->setFocus();
    // Disabling comes after setFocus(), and the key below is sent to the button itself, so the row
    // still tests the button wherever the focus has gone.
    button->setEnabled(enabled);
    QSignalSpy clicked(button, &QPushButton::clicked);
    if (autoRepeat) {
        // keyClick() cannot mark a press as a repeat, so the event is built by hand with its last
        // argument true.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), true);
        QApplication::sendEvent(button, &press);
    } else {
        QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    QTEST(int(clicked.size()), "presses");
    // The shortcut has to stay silent just where the button took the key; rows expecting 0 presses
    // make no claim about it.
    if (clicked.size() > 0)
        QCOMPARE(shortcutFired, 0);
}

void TestEnterKey::dialogDefaultButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("okPresses");
    QTest::addColumn<int>("otherPresses");
    QTest::newRow("on the other button") << "other" << 0 << 1;
    QTest::newRow("on the default button") << "ok" << 1 << 0;
    QTest::newRow("in a box: the default button, as Qt does") << "edit" << 1 << 0;
}

// In a dialog Enter presses the focused button only, not the default button as well.
void TestEnterKey::dialogDefaultButton()
{
    QFETCH(QString, focus);
    QDialog d;
    auto *layout = new QVBoxLayout(&d);
    auto *edit = new QLineEdit(&d);
    auto *ok = new QPushButton(QStringLiteral("OK"), &d);
    auto *other = new QPushButton(QStringLiteral("Other"), &d);
    layout->addWidget(edit);
    layout->addWidget(ok);
    layout->addWidget(other);
    ok->setDefault(true);
    // Counters and not flags: if both the filter and the dialog acted on one Enter, a count would
    // read 2 or both buttons would have one.
    int okPresses = 0;
    int otherPresses = 0;
    connect(ok, &QPushButton::clicked, &d, [&] { ++okPresses; });
    connect(other, &QPushButton::clicked, &d, [&] { ++otherPresses; });
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The casts give the branches one common type; a name other than "ok" or "other" selects the
    // box.
    QWidget *target = focus == QLatin1String("ok")      ? static_cast<QWidget *>(ok)
                      : focus == QLatin1String("other") ? static_cast<QWidget *>(other)
                                                        : static_cast<QWidget *>(edit);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QTEST(okPresses, "okPresses");
    QTEST(otherPresses, "otherPresses");
}

// Enter in a box that moves the focus to a button does not press it; the next Enter does.
void TestEnterKey::boxMovesFocusThenButton()
{
    QWidget w;
    auto *layout = new QVBoxLayout(&w);
    auto *edit = new QLineEdit(&w);
    auto *button = new QPushButton(QStringLiteral("Login"), &w);
    layout->addWidget(edit);
    layout->addWidget(button);
    // qOverload<>() picks the setFocus() without arguments. The focus moves while the box is still
    // handling its Enter, which is the moment a second handler could press the button with the
    // same key.
    connect(edit, &QLineEdit::returnPressed, button, qOverload<>(&QWidget::setFocus));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    edit->setFocus();
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(button->hasFocus());
    QCOMPARE(clicked.size(), 0);
    QTest::keyClick(button, Qt::Key_Return);
    // The spy is never reset, so 1 means that the first Enter added nothing and the second added
    // exactly one.
    QCOMPARE(clicked.size(), 1);
}

// Supplies main() with a QApplication. The .moc include below is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_MAIN(TestEnterKey)
#include "tst_enterkey.moc"
