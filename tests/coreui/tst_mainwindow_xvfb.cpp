/*
 * Starts the program twice on one SQLite installation and checks what the main window shows: first
 * the Thai title and menu, then, after the language is changed in the database, the English ones.
 * MenuInstallation hands out a new main window for each start. In between, the administrator logs
 * in through the password window, after which a menu item must be enabled. Screenshots are saved
 * on the way, and one that cannot be saved fails the test. The steps build on each other, so their
 * order matters.
 */
#include "core/sharedvars.h"
#include "coreui/cMAIN.h"
#include "coreui/cpassword_advance.h"
#include "support/layoutcheck.h"
#include "support/menuinstallation.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QAction>
#include <QGlyphRun>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTextLayout>
#include <QtTest>

namespace
{
// Every glyph of text in font is a real one (index 0 is the missing-glyph box).
bool allGlyphsPresent(const QString &text, const QFont &font)
{
    // Glyph runs exist only after a line has been laid out between beginLayout and endLayout.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int count = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        for (quint32 index : run.glyphIndexes()) {
            if (index == 0)
                return false;
            ++count;
        }
    // Text that yields no glyphs at all, such as an empty caption, fails as well.
    return count > 0;
}

QString shotPath(const QString &name)
{
    // The folder is not created here: if the variable names one that does not exist, saving the
    // picture fails in the caller.
    const QString dir = qEnvironmentVariable("TANDORO_SHOT_DIR", QDir::tempPath());
    return QDir(dir).filePath(name);
}
} // namespace

class TestMainWindowXvfb : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Shared variables and the form registry are global, so both are put back before the
        // window is built.
        ResetSharedVariables();
        FormRegistry::instance().clear();
        registerDummyForms();
    }
    void thaiMenuThenEnglish();
};

void TestMainWindowXvfb::thaiMenuThenEnglish()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    MenuInstallation inst(t);
    ScriptedPrompt prompt;
    {
        // The inner block destroys the first main window and the login window before the second
        // start.
        auto main = inst.start();
        QCOMPARE(int(main->startupOutcome()), int(StartUp::Outcome::Ready));
        main->resize(1000, 700);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        QCOMPARE(main->windowTitle(), QStringLiteral("Serento  Tandoro 7.89  โปรแกรมบริหารร้านค้า"));
        const QFont font = main->menuBar()->font();
        for (const char *item : {"mmlogin", "mmsearch_main", "mmback", "mmref", "mmreport", "mmtools"}) {
            // The & marks a shortcut letter and is not drawn as a character of the caption.
            const QString text = main->menuItem(QLatin1String(item))->text().remove(QLatin1Char('&'));
            QVERIFY2(allGlyphsPresent(text, font), qPrintable(text));
        }
        QVERIFY(main->grab().save(shotPath(QStringLiteral("tandoro_main_thai.png"))));

        // The administrator's login widens the window into the user editor.
        Tpassword_advance login(main.get());
        main->connectLogin(&login);
        login.show();
        QVERIFY(QTest::qWaitForWindowExposed(&login));
        login.findChild<QLineEdit *>(QStringLiteral("EditUser"))->setText(QStringLiteral("admin"));
        login.findChild<QLineEdit *>(QStringLiteral("EditPassword"))->setText(QStringLiteral("7391"));
        // Queued before the click, because the prompts come up while click() is still running.
        prompt.answerText(QStringLiteral("Kh0ngTh1p!"))
            .answerText(QStringLiteral("Kh0ngTh1p!")); // the new password, twice
        login.findChild<QPushButton *>(QStringLiteral("ButtonLogin"))->click();
        QVERIFY(login.editorVisible());
        QTest::qWait(50);
        QVERIFY(login.grab().save(shotPath(QStringLiteral("tandoro_login_admin.png"))));
        // Every caption of the editor whole, the thirty rights included.
        const QStringList cut = controlProblems(&login, &login);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        QVERIFY(main->menuItem(QStringLiteral("mmoutstock"))->isEnabled());
        QVERIFY(main->grab().save(shotPath(QStringLiteral("tandoro_main_loggedin.png"))));
    }
    // LANGQUE "1": the next start shows the English captions.
    QVERIFY(t.exec(QStringLiteral("update kelvosys set langque = '1' where of_id = 1")));
    // Clears what the first start left in memory, so the English captions must come from the
    // updated row.
    ResetSharedVariables();
    auto main = inst.start();
    QCOMPARE(int(main->startupOutcome()), int(StartUp::Outcome::Ready));
    main->resize(1000, 700);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    QCOMPARE(main->windowTitle(), QStringLiteral("Serento  Tandoro 7.88"));
    QCOMPARE(main->menuItem(QStringLiteral("mmback"))->text(), QStringLiteral("Back Office"));
    QCOMPARE(main->menuItem(QStringLiteral("mmreport"))->text(), QStringLiteral("Report"));
    QVERIFY(main->grab().save(shotPath(QStringLiteral("tandoro_main_english.png"))));
}

QTEST_MAIN(TestMainWindowXvfb)
#include "tst_mainwindow_xvfb.moc"
