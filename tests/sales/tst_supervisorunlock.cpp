#include "core/sharedvars.h"
#include "core/supervisorapproval.h"
#include "coreui/enterkey.h"
#include "sales/cmobile.h"
#include "support/builders.h"
#include "support/namedchild.h"
#include "support/screenshot.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The supervisor panel of the trade-document form: who may unlock line changes, and that
// withdrawing or cancelling locks them again.
class TestSupervisorUnlock : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void signIn_data();
    void signIn();
    void withdraw_data();
    void withdraw();
};

namespace
{

// A form whose user may not change sale lines, its supervisor panel opened by the line edit button.
Tmobile *openLocked(TestDb &t)
{
    useDatabase(t);
    CanEditSale = false;
    DocumentKind = 1;
    auto *f = new Tmobile;
    f->show();
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f))
        qWarning("form not active");
    w<QPushButton>(f, "BitBtn3")->click();
    return f;
}

// The user name and password typed, Enter after each, and Enter on the sign-in button.
void typeSignIn(Tmobile *f, const QString &user, const QString &password)
{
    auto *name = w<QLineEdit>(f, "Edit18");
    QTest::keyClicks(name, user);
    QTest::keyClick(name, Qt::Key_Return);
    auto *pw = w<QLineEdit>(f, "Edit19");
    QCOMPARE(QApplication::focusWidget(), pw);
    QTest::keyClicks(pw, password);
    QTest::keyClick(pw, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w<QPushButton>(f, "Button16"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

} // namespace

void TestSupervisorUnlock::initTestCase()
{
    EnterPressesButton::install();
}

void TestSupervisorUnlock::init()
{
    ::signIn();
}

void TestSupervisorUnlock::signIn_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("unlockedBefore"); // a supervisor had unlocked editing earlier
    QTest::addColumn<bool>("granted");
    for (const QString &b : TestDb::backends()) {
        backendRow(b, "ac9 1") << b << "boss"
                               << "s3cret" << false << true;
        backendRow(b, "ac9 1, other letter case") << b << "BOSS"
                                                  << "s3cret" << false << true;
        backendRow(b, "ac9 0") << b << "clerk"
                               << "s3cret" << false << false;
        backendRow(b, "wrong password") << b << "boss"
                                        << "S3cret!" << false << false;
        backendRow(b, "unknown user") << b << "nobody"
                                      << "s3cret" << false << false;
        backendRow(b, "wrong password withdraws an earlier unlock") << b << "boss"
                                                                    << "wrong" << true << false;
    }
}

void TestSupervisorUnlock::signIn()
{
    QFETCH(QString, backend);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, unlockedBefore);
    QFETCH(bool, granted);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::addUser(t.db(), QStringLiteral("boss"), QStringLiteral("s3cret"), 1));
    QVERIFY(Build::addUser(t.db(), QStringLiteral("clerk"), QStringLiteral("s3cret"), 0));
    ScriptedPrompt prompt;
    Tmobile *f = openLocked(t);
    auto *panel = w<QFrame>(f, "Panel17");
    QVERIFY(panel->isVisible());
    QVERIFY(!w<QPushButton>(f, "Button15")->isVisible());
    QCOMPARE(w<QLineEdit>(f, "Edit19")->echoMode(), QLineEdit::Password);
    QCOMPARE(QApplication::focusWidget(), w<QLineEdit>(f, "Edit18"));
    CanEditSale = unlockedBefore;
    saveScreenshot(f, QStringLiteral("supervisor-panel"));
    typeSignIn(f, user, password);
    if (granted)
        saveScreenshot(f, QStringLiteral("supervisor-unlocked"));
    QCOMPARE(CanEditSale, granted);
    QCOMPARE(prompt.messages(), granted ? QStringList() : QStringList{QStringLiteral("ไม่พบข้อมูลผู้มีอำนาจนี้...")});
    // The password is never kept in the box.
    QVERIFY(w<QLineEdit>(f, "Edit19")->text().isEmpty());
    QVERIFY(panel->isVisible());
    QCOMPARE(w<QPushButton>(f, "Button15")->isVisible(), granted);
    QCOMPARE(w<QLineEdit>(f, "Edit18")->isVisible(), !granted);
    if (!granted)
        QCOMPARE(QApplication::focusWidget(), w<QLineEdit>(f, "Edit18"));
    f->close();
    // The unlock is the program's, not the window's: it outlives the form.
    QCOMPARE(CanEditSale, granted);
}

void TestSupervisorUnlock::withdraw_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("button");
    // Signed in here (the withdraw button then covers the panel), or unlocked meanwhile on the
    // purchase form while this panel still asks.
    QTest::addColumn<bool>("signedIn");
    for (const QString &b : TestDb::backends()) {
        backendRow(b, "withdraw after the sign-in") << b << "Button15" << true;
        backendRow(b, "cancel while another form holds an unlock") << b << "Button17" << false;
    }
}

// Withdrawing and cancelling both lock line changes again and hide the panel, even for a user
// whose own right would allow them.
void TestSupervisorUnlock::withdraw()
{
    QFETCH(QString, backend);
    QFETCH(QString, button);
    QFETCH(bool, signedIn);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::addUser(t.db(), QStringLiteral("boss"), QStringLiteral("s3cret"), 1));
    ScriptedPrompt prompt;
    Tmobile *f = openLocked(t);
    if (signedIn) {
        typeSignIn(f, QStringLiteral("boss"), QStringLiteral("s3cret"));
        QVERIFY(CanEditSale);
    } else {
        CanEditSale = true;
    }
    auto *b = f->findChild<QPushButton *>(button);
    QVERIFY(b && b->isVisible());
    b->click();
    QVERIFY(!CanEditSale);
    QVERIFY(!w<QFrame>(f, "Panel17")->isVisible());
    QVERIFY(prompt.messages().isEmpty());
    // The next line change asks for a supervisor again, with empty boxes.
    w<QPushButton>(f, "BitBtn3")->click();
    QVERIFY(w<QFrame>(f, "Panel17")->isVisible());
    QVERIFY(w<QLineEdit>(f, "Edit18")->text().isEmpty());
    QVERIFY(w<QLineEdit>(f, "Edit18")->isVisible());
    QVERIFY(!w<QPushButton>(f, "Button15")->isVisible());
    f->close();
}

QTEST_MAIN(TestSupervisorUnlock)
#include "tst_supervisorunlock.moc"
