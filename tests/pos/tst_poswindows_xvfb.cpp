#include "core/sharedvars.h"
#include "pos/corbel_pos.h"
#include "pos/cpos_quick.h"
#include "pos/cpos_sql.h"
#include "support/layoutcheck.h"
#include "support/screenshot.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

// The counter's windows on the shop's 1366 x 768 till screen: each shown whole, every visible
// control inside it and none squeezed, on every page of its panels, in Thai and in English.
class TestPosWindowsXvfb : public QObject
{
    Q_OBJECT
private slots:
    void everyWindowFits_data();
    void everyWindowFits();
};

void TestPosWindowsXvfb::everyWindowFits_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("language");
    for (const char *window : {"start", "detailed", "simple"})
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
    ScriptedPrompt prompt;
    std::unique_ptr<QWidget> w;
    if (window == QLatin1String("start"))
        w = std::make_unique<TOrbelPOS>(t.folder(), false);
    else if (window == QLatin1String("detailed"))
        w = std::make_unique<Tpos_sql>();
    else
        w = std::make_unique<Tpos_quick>();
    w->setAttribute(Qt::WA_DeleteOnClose, false);

    // A question the window asks on its own would stop the test: it is answered and reported.
    QStringList problems;
    QTimer watchdog;
    connect(&watchdog, &QTimer::timeout, this, [&problems] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            problems << QStringLiteral("unexpected dialog: ") + modal->windowTitle();
            modal->close();
        }
    });
    watchdog.start(500);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTest::qWait(100);
    saveScreenshot(w.get(), QStringLiteral("pos_%1_%2").arg(window, language == QLatin1String("1") ? "en" : "th"));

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

QTEST_MAIN(TestPosWindowsXvfb)
#include "tst_poswindows_xvfb.moc"
