#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "coreui/windowkit.h"
#include "pos/corbel_pos.h"
#include "pos/cpassword_pos.h"
#include "pos/cpos_quick.h"
#include "pos/cpos_sql.h"
#include "pos/cref_pos_sys.h"
#include "pos/cshow_fevorite.h"
#include "pos/cshow_product.h"
#include "pos/cv_keyboard.h"
#include "pos/registerforms.h"
#include "support/builders.h"
#include "support/dialogcloser.h"
#include "support/layoutcheck.h"
#include "support/screenshot.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <memory>

// The counter's windows on the shop's 1366 x 768 till screen: each shown whole, every visible
// control inside it and none squeezed, on every page of its panels, in Thai and in English.
class TestPosWindowsXvfb : public QObject
{
    Q_OBJECT
private slots:
    void everyWindowFits_data();
    void everyWindowFits();
    void printSettingsByKeyboard();
    void windowsOpenInsideTheScreen_data();
    void windowsOpenInsideTheScreen();
    void startFormHandsOverTheKeyboard();
    void keypadsOpenBesideTheirBoxes_data();
    void keypadsOpenBesideTheirBoxes();
};

void TestPosWindowsXvfb::everyWindowFits_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("language");
    for (const char *window : {"start", "detailed", "simple", "settings", "keypad", "product search", "favourites",
                               "salesperson", "salesperson touch"})
        for (const char *language : {"0", "1"})
            QTest::addRow("%s %s", window, *language == '1' ? "English" : "Thai")
                << QString::fromLatin1(window) << QString::fromLatin1(language);
}

void TestPosWindowsXvfb::everyWindowFits()
{
    QFETCH(QString, window);
    QFETCH(QString, language);
    const QSize till(1366, 768);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (screen.width() < till.width() || screen.height() < till.height())
        QSKIP("the X server's screen is smaller than 1366 x 768");
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    signInAtCounter(t);
    UiLanguage = language;
    for (int i = 1; i <= 40; ++i) {
        Build::Product p;
        p.no = QStringLiteral("88512340%1").arg(i, 5, 10, QLatin1Char('0'));
        p.name = QStringLiteral("สินค้าตัวอย่าง %1").arg(i);
        p.lot = i % 3 ? QString() : QStringLiteral("LOT-%1").arg(i);
        QVERIFY(Build::addProduct(t.db(), p));
    }
    ScriptedPrompt prompt;
    std::unique_ptr<Tpos_sql> opener; // the sale screen a dialog belongs to; goes after the dialog
    std::unique_ptr<QWidget> w;
    if (window == QLatin1String("start")) {
        w = std::make_unique<TOrbelPOS>(t.folder(), false);
    } else if (window == QLatin1String("detailed")) {
        w = std::make_unique<Tpos_sql>();
    } else if (window == QLatin1String("settings")) {
        w = std::make_unique<Tref_pos_sys>();
    } else if (window == QLatin1String("simple")) {
        w = std::make_unique<Tpos_quick>();
    } else {
        opener = std::make_unique<Tpos_sql>();
        opener->setAttribute(Qt::WA_DeleteOnClose, false);
        opener->show();
        QVERIFY(QTest::qWaitForWindowExposed(opener.get()));
        if (window == QLatin1String("keypad"))
            w = std::make_unique<Tv_keyboard>(opener.get(), QStringLiteral("lo_qty"));
        else if (window == QLatin1String("product search"))
            w = std::make_unique<Tshow_product>(opener.get());
        else if (window == QLatin1String("favourites"))
            w = std::make_unique<Tshow_fevorite>(QStringLiteral("0"), opener.get());
        else {
            TouchMode = window.endsWith(QLatin1String("touch")) ? QStringLiteral("1") : QStringLiteral("0");
            w = std::make_unique<Tpassword_pos>(opener.get());
        }
    }
    w->setAttribute(Qt::WA_DeleteOnClose, false);

    // A question the window asks on its own would stop the test: it is answered and reported.
    QStringList problems;
    DialogCloser watchdog(&problems, 500);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTest::qWait(100);
    const QString shotLanguage = language == QLatin1String("1") ? QStringLiteral("en") : QStringLiteral("th");
    QString shotName = window;
    shotName.replace(QLatin1Char(' '), QLatin1Char('_'));
    if (auto *keypad = qobject_cast<Tv_keyboard *>(w.get()))
        QTest::keyClicks(keypad, QStringLiteral("12.5"));
    saveScreenshot(w.get(), QStringLiteral("pos_%1_%2").arg(shotName, shotLanguage));
    if (auto *sale = qobject_cast<PosSaleScreen *>(w.get())) {
        // The product list page, searched by the start of a name.
        sale->OpenProductList();
        for (const QChar c : QStringLiteral("สินค้าตัวอย่าง 1")) // Thai is typed as text, key by key
            QTest::sendKeyEvent(QTest::Click, sale->MaskEdit1, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(sale->MaskEdit1, Qt::Key_Return);
        QTest::qWait(50);
        saveScreenshot(w.get(), QStringLiteral("pos_%1_product_list_%2").arg(shotName, shotLanguage));
        sale->Button6Click();
        // The cash page as F12 shows it.
        sale->PageControl1->setCurrentWidget(sale->pageCash);
        QTest::qWait(50);
        saveScreenshot(w.get(), QStringLiteral("pos_%1_cash_%2").arg(shotName, shotLanguage));
        sale->PageControl1->setCurrentWidget(sale->pageMain);
    }

    const QRect frame = w->frameGeometry();
    if (frame.width() > till.width() || frame.height() > till.height())
        problems << QStringLiteral("window is %1x%2, the till screen %3x%4")
                        .arg(frame.width())
                        .arg(frame.height())
                        .arg(till.width())
                        .arg(till.height());
    problems << controlProblems(w.get(), w.get());
    for (QStackedWidget *stack : w->findChildren<QStackedWidget *>()) {
        if (!stack->isVisible() || insideCompound(stack, w.get()))
            continue;
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            if (i == shown)
                continue;
            stack->setCurrentIndex(i);
            QTest::qWait(20);
            for (const QString &p : controlProblems(w.get(), w.get()))
                if (!problems.contains(p))
                    problems << QStringLiteral("page %1: %2").arg(i).arg(p);
        }
        stack->setCurrentIndex(shown);
    }
    watchdog.stop();
    // The start form asks before it ends the program.
    prompt.answerYes(true);
    w->close();
    QVERIFY2(problems.isEmpty(), qPrintable(window + QStringLiteral(":\n  ") + problems.join(QStringLiteral("\n  "))));
}

// The cashier changes the print settings with the keyboard alone: Edit, the margins, the slip
// layout and its customer layout by arrow keys and the space bar, Tab round to Save; the row
// takes them.
void TestPosWindowsXvfb::printSettingsByKeyboard()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    signInAtCounter(t);
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("LINE6 = '4', VIEW1 = '1', PRN_TOP = 3, PRN_LEFT = 2")));
    ScriptedPrompt prompt;
    Tref_pos_sys w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QTest::qWait(50);
    w.SpeedButton3->setFocus();
    QTest::keyClick(w.SpeedButton3, Qt::Key_Space);
    QCOMPARE(w.state(), QStringLiteral("edit"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Edit12));
    QTest::keyClick(w.Edit12, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.Edit12, QStringLiteral("10.5"));
    QTest::keyClick(w.Edit12, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Edit13));
    QTest::keyClick(w.Edit13, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.Edit13, QStringLiteral("4"));
    // Tab on to the slip layouts, then down to "6.  Customer ".
    for (int i = 0; i < 20 && !w.RadioGroup8->isAncestorOf(QApplication::focusWidget()); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(w.RadioGroup8->isAncestorOf(QApplication::focusWidget()));
    // Arrows move among the items, the space bar chooses one.
    const auto choose = [](RadioGroup *group, int item) {
        for (int i = 0; i < 10 && QApplication::focusWidget() != static_cast<QWidget *>(group->button(item)); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    };
    choose(w.RadioGroup8, 5);
    QCOMPARE(w.RadioGroup8->itemIndex(), 5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(w.customerLayoutGroup->isAncestorOf(QApplication::focusWidget()));
    choose(w.customerLayoutGroup, 1);
    QCOMPARE(w.customerLayoutGroup->itemIndex(), 1);
    QTest::qWait(50);
    saveScreenshot(&w, QStringLiteral("pos_settings_keyboard"));
    // Tab round to "บัน&ทึก" and press it.
    for (int i = 0; i < 30 && QApplication::focusWidget() != static_cast<QWidget *>(w.SpeedButton8); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.SpeedButton8));
    QTest::keyClick(w.SpeedButton8, Qt::Key_Space);
    QCOMPARE(prompt.messages(), QStringList());
    SettingsRow row;
    QVERIFY(row.load(t.db()));
    QCOMPARE(row.value(QStringLiteral("LINE6")).trimmed(), QStringLiteral("5"));
    QCOMPARE(row.number(QStringLiteral("PRN_TOP")), 10.5);
    QCOMPARE(row.number(QStringLiteral("PRN_LEFT")), 4.0);
    QVERIFY(!w.isVisible());
}

void TestPosWindowsXvfb::windowsOpenInsideTheScreen_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : {"detailed", "simple", "settings"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

// The whole frame, title bar included, opens inside the screen: with a window manager the
// title bar is not pushed above its top edge, without one the window sits at the corner.
void TestPosWindowsXvfb::windowsOpenInsideTheScreen()
{
    QFETCH(QString, window);
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    signInAtCounter(t);
    ScriptedPrompt prompt;
    std::unique_ptr<QWidget> w;
    if (window == QLatin1String("detailed"))
        w = std::make_unique<Tpos_sql>();
    else if (window == QLatin1String("simple"))
        w = std::make_unique<Tpos_quick>();
    else
        w = std::make_unique<Tref_pos_sys>();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTest::qWait(300); // a window manager frames the window after it is mapped
    const QRect screen = w->screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    QVERIFY2(screen.contains(frame.topLeft()) && frame.top() >= screen.top() && frame.left() >= screen.left(),
             qPrintable(QStringLiteral("frame at %1,%2, client at %3,%4, screen from %5,%6")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(w->geometry().x())
                            .arg(w->geometry().y())
                            .arg(screen.x())
                            .arg(screen.y())));
    QVERIFY(frame.top() - screen.top() < 40 && frame.left() - screen.left() < 40); // at the top-left corner
    prompt.answerYes(true);
    w->close();
}

// A till without a window manager, worked by keyboard: the window a start-form button opens
// takes the keyboard at once, and pressing the button again brings the open window back
// instead of opening a second one of the same kind.
void TestPosWindowsXvfb::startFormHandsOverTheKeyboard()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    signInAtCounter(t);
    registerPosForms();
    ScriptedPrompt prompt;
    TOrbelPOS form(t.folder(), false);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QTRY_VERIFY(form.isActiveWindow());
    QTest::keyClicks(form.Edit1, QStringLiteral("admin"));
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    QTest::keyClicks(form.Edit2, QStringLiteral("7391"));
    QTest::keyClick(form.Edit2, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form.Button4));

    const auto opened = [](const char *className) {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            n += w->inherits(className) && w->isVisible();
        return n;
    };
    struct Press {
        QPushButton *button;
        const char *className;
        int key;
    };
    const Press presses[] = {{form.Button4, "Tpos_quick", Qt::Key_Return},
                             {form.Button1, "Tpos_sql", Qt::Key_Space},
                             {form.Button2, "Tref_pos_sys", Qt::Key_Return}};
    QList<QWidget *> windows;
    for (const Press &p : presses) {
        for (int round = 0; round < 2; ++round) {
            // Back on the start form, by keyboard, as after a sale screen was left open behind it.
            form.activateWindow();
            QTRY_VERIFY(form.isActiveWindow());
            p.button->setFocus();
            QTest::keyClick(p.button, Qt::Key(p.key));
            QWidget *w = QApplication::activeWindow();
            QTRY_VERIFY2((w = QApplication::activeWindow()) && w->inherits(p.className),
                         qPrintable(QStringLiteral("%1 has not the keyboard").arg(QLatin1String(p.className))));
            QCOMPARE(opened(p.className), 1);
            if (round == 0)
                windows << w;
            else
                QCOMPARE(w, windows.last());
        }
    }
    // The sale screen's own field has the keys: the customer box of the simple screen.
    auto *simple = qobject_cast<PosSaleScreen *>(windows.first());
    simple->activateWindow();
    QTRY_VERIFY(simple->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(simple->Edit1));
    saveScreenshot(simple, QStringLiteral("pos_simple_from_start_form"));
    for (QWidget *w : windows) {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
    }
}

void TestPosWindowsXvfb::keypadsOpenBesideTheirBoxes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("target");
    for (const char *window : {"detailed", "simple"})
        for (const char *target : {"lo_cust", "lo_product", "lo_qty", "lo_discount_per", "lo_discount_bath_all",
                                   "lo_discount_percent_all", "lo_price", "lo_cash"}) {
            const bool detailedOnly = !strcmp(target, "lo_discount_per") || !strcmp(target, "lo_price") ||
                                      !strcmp(target, "lo_discount_percent_all");
            if (!strcmp(window, "simple") && detailedOnly)
                continue; // boxes the simple screen does not show
            QTest::addRow("%s %s", window, target) << QString::fromLatin1(window) << QString::fromLatin1(target);
        }
}

// Each keypad of touch mode opens beside the box it types into, whole on the screen, covering
// neither that box nor the product codes of the bill's lines.
void TestPosWindowsXvfb::keypadsOpenBesideTheirBoxes()
{
    QFETCH(QString, window);
    QFETCH(QString, target);
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    signInAtCounter(t);
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("HAVE_VAT = '0'")));
    Build::Product p;
    p.no = QStringLiteral("8851234000012");
    p.name = QStringLiteral("ข้าวหอมมะลิ 5 กก.");
    QVERIFY(Build::addProduct(t.db(), p));
    ScriptedPrompt prompt;
    prompt.answerText(std::nullopt); // the first bill number: the default
    std::unique_ptr<PosSaleScreen> w;
    if (window == QLatin1String("detailed"))
        w = std::make_unique<Tpos_sql>();
    else
        w = std::make_unique<Tpos_quick>();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    if (target != QLatin1String("lo_cust")) {
        w->Edit1->setText(QStringLiteral("0"));
        w->Edit1KeyPress();
        w->Edit4->setText(p.no);
        w->Edit4KeyPress();
        QVERIFY(w->bill()->hasHeader());
    }
    if (target == QLatin1String("lo_discount_bath_all"))
        w->ShowBillDiscountBaht();
    else if (target == QLatin1String("lo_discount_percent_all"))
        w->ShowBillDiscountPercent();
    else if (target == QLatin1String("lo_price"))
        w->Button24Click();
    else if (target == QLatin1String("lo_cash")) {
        CashPageSetting = 1;
        prompt.answerYes(true);
        w->EndSale();
    }
    QTest::qWait(50);
    QWidget *field = w->keypadField(target);
    QVERIFY(field);
    Tv_keyboard k(w.get(), target);
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    QTest::qWait(50);
    const QRect keypad = k.frameGeometry();
    const QRect box(field->mapToGlobal(QPoint(0, 0)), field->size());
    const QRect codes = w->keypadKeepsClear();
    QVERIFY2(k.screen()->geometry().contains(keypad), qPrintable(QStringLiteral("keypad off the screen")));
    QVERIFY2(!keypad.intersects(box), qPrintable(QStringLiteral("the keypad covers its box")));
    QVERIFY2(!keypad.intersects(codes), qPrintable(QStringLiteral("the keypad covers the product codes")));
    // Beside: touching the box's row or column, not across the screen.
    const int gap = std::max({keypad.left() - box.right(), box.left() - keypad.right(), keypad.top() - box.bottom(),
                              box.top() - keypad.bottom()});
    QVERIFY2(gap < 200, qPrintable(QStringLiteral("the keypad is %1 px away from its box").arg(gap)));
    QImage shot = k.screen()->grabWindow(0).toImage();
    if (!qEnvironmentVariableIsEmpty("TANDORO_SHOT_DIR"))
        shot.save(QDir(qEnvironmentVariable("TANDORO_SHOT_DIR"))
                      .filePath(QStringLiteral("pos_keypad_%1_%2.png").arg(window, target)));
    k.reject();
    prompt.answerYes(true);
}

QTEST_MAIN(TestPosWindowsXvfb)
#include "tst_poswindows_xvfb.moc"
