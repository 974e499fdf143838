/*
 * Checks logging in, editing users and printing the user list on each database backend that TestDb
 * offers. The window tests add a fixed set of users, start the main window, connect a login window
 * to it and press its buttons by object name. They then read the outcome from the global login
 * state, the menu items, the recorded prompts and the stored password column. Other tests call
 * UserStore directly, without a window. ScriptedPrompt answers the questions, so its answers must
 * be queued before the click that asks them.
 */
#include "core/passwordhash.h"
#include "core/sharedvars.h"
#include "core/userstore.h"
#include "coreui/cMAIN.h"
#include "coreui/cpassword_advance.h"
#include "coreui/enterkey.h"
#include "coreui/userlistreport.h"
#include "platform/db/query.h"
#include "support/builders.h"
#include "support/menuinstallation.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// The notice an administrator's login brings up here: the row's staff number 00000000 is not among
// the staff that addUsers() creates. It does not stop the login.
const QString kNoStaffAdmin = QStringLiteral("ไม่มีพนักงาน 00000000  ใน ทะเบียนอ้างอิง พนักงาน... "
                                             "เลือกพนักงานคนอื่น หรือต้องไปเพิ่มข้อมูลก่อน...");

// Builds a row for UserStore::save(). It carries no password, since save() takes the two typed
// passwords as separate arguments.
UserRow user(const QString &staffNo, const QString &name, const QString &login, const QString &type,
             const QList<int> &rights)
{
    UserRow r;
    r.perNo = staffNo;
    r.name = name;
    r.usrname = login;
    r.typeUser = type;
    // Rights are numbered from 1 but stored from index 0: {5, 8} sets rights[4] and rights[7]. A
    // number below 1 would fall outside the array.
    for (int n : rights)
        r.rights[n - 1] = 1;
    return r;
}

QString storedPassword(TestDb &t, const QString &login)
{
    Query q(t.db(), QStringLiteral("select passwd from market where usrname = :mUser"));
    q.bind(QStringLiteral(":mUser"), login);
    if (!q.exec() || !q.next())
        return QStringLiteral("<none>");
    return q.text(0);
}

// Types the login and password into the window and presses its login button.
void logIn(Tpassword_advance &w, const QString &user, const QString &password)
{
    // The boxes are found by object name, so renaming one in the form makes findChild() return
    // null here. click() runs the login before it returns, which lets callers check the outcome on
    // their next line.
    w.findChild<QLineEdit *>(QStringLiteral("EditUser"))->setText(user);
    w.findChild<QLineEdit *>(QStringLiteral("EditPassword"))->setText(password);
    w.findChild<QPushButton *>(QStringLiteral("ButtonLogin"))->click();
}

// The first login with the built-in administrator password asks twice for a new one.
const QString kNewAdmin = QStringLiteral("Kh0ngTh1p!");
// One answer is for the new password and one for its repetition. Call this before logIn(), because
// the questions come up during the click.
void answerNewAdminPassword(ScriptedPrompt &prompt)
{
    prompt.answerText(kNewAdmin).answerText(kNewAdmin);
}

// Staff S001..S003, a user "somchai" (S001) with search, sale, sale edit and product reports,
// a user "nostaff" whose staff number has no staff row, and the seed's administrator.
void addUsers(TestDb &t)
{
    // S002 and S003 get no login here, which leaves them free for tests that add a user.
    QVERIFY(Build::addStaff(t.db(), QStringLiteral("S001"), QStringLiteral("สมชาย ใจดี")));
    QVERIFY(Build::addStaff(t.db(), QStringLiteral("S002"), QStringLiteral("สมหญิง")));
    QVERIFY(Build::addStaff(t.db(), QStringLiteral("S003"), QStringLiteral("Anan")));
    UserStore store(t.db(), t.folder());
    // The two trailing arguments name the row being edited by its old login and old staff number;
    // they stay empty when adding.
    QCOMPARE(int(store.save(UserStore::EditState::Add,
                            user(QStringLiteral("S001"), QStringLiteral("Somchai"), QStringLiteral("somchai"),
                                 QStringLiteral("2"), {5, 8, 9, 25}),
                            QStringLiteral("Secret1"), QStringLiteral("Secret1"), {}, {})),
             int(UserStore::SaveResult::Saved));
    // A staff number without a staff row cannot be added through the editor: write it directly.
    QVERIFY(t.exec(QStringLiteral("insert into market (usrname, passwd, name, per_no, type_user, ac1, ac5) "
                                  "values ('nostaff', 'pw', 'Nobody', 'X99', '2', 0, 1)")));
}
} // namespace

// A test whose _data slot calls addBackendRows() runs once for each backend, with a database of
// its own opened in the test body.
class TestLogin : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // UserType, LoginName, CanEditSale and UiLanguage are globals shared by the whole process.
        // Without a reset, a row would start with the login or language that the previous one left
        // behind.
        ResetSharedVariables();
        // Cleared before registering, so the dummy forms start from an empty registry for each
        // row.
        FormRegistry::instance().clear();
        registerDummyForms();
    }
    // Qt Test calls this after a failed row too, so no form registration outlives its test.
    void cleanup() { FormRegistry::instance().clear(); }

    void login_data();
    void login();
    void plainPasswordIsRehashedOnce_data() { addBackendRows(); }
    void plainPasswordIsRehashedOnce();
    void adminPasswordSetting_data() { addBackendRows(); }
    void adminPasswordSetting();
    void editorRefusals_data() { addBackendRows(); }
    void editorRefusals();
    void editKeepsOrChangesPassword_data() { addBackendRows(); }
    void editKeepsOrChangesPassword();
    void deleteKeepsLastAdministrator_data() { addBackendRows(); }
    void deleteKeepsLastAdministrator();
    void usersListPrintsNoPassword_data() { addBackendRows(); }
    void usersListPrintsNoPassword();
    void logoutAndFailedLoginRevoke_data() { addBackendRows(); }
    void logoutAndFailedLoginRevoke();
    void initialAdminPasswordIsReplaced_data();
    void initialAdminPasswordIsReplaced();
    void enterWalksToLogin_data() { addBackendRows(); }
    void enterWalksToLogin();
    void loginWithoutDatabaseSaysSo_data();
    void loginWithoutDatabaseSaysSo();
};

void TestLogin::login_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");
    // "1" is an administrator, "2" an ordinary user and "0" nobody logged in, which is also what a
    // refused login must leave.
    QTest::addColumn<QString>("userType");
    QTest::addColumn<bool>("canEditSale");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QString>("hello");
    QTest::addColumn<QStringList>("enabledWork"); // work and right items enabled afterwards

    const QStringList none;
    // login() sorts the enabled items before comparing, so the expected lists have to be in sorted
    // order as well. This one is sorted here, while the one for S001 below is written in that
    // order by hand; keep it so when adding an item.
    QStringList all = MenuRights::workItems() + MenuRights::rightItems();
    all.sort();
    const QStringList somchai = {
        QStringLiteral("mmoutstock"),      QStringLiteral("mmrep_in_stock"),     QStringLiteral("mmrep_in_stock_sn"),
        QStringLiteral("mmrep_out_stock"), QStringLiteral("mmrep_out_stock_sn"), QStringLiteral("mmrep_product"),
        QStringLiteral("mmsearch")};
    // After a failed login the right items keep the state they started with, the work items are off.
    const QStringList revoked = MenuRights::rightItems();
    for (const QString &b : TestDb::backends()) {
        // An administrator gets the editor and each work and right item, but an empty greeting,
        // which also means that ButtonGo stays hidden.
        QTest::newRow(qPrintable(b + ": administrator"))
            << b << "admin"
            << "7391"
            << "1" << true << QStringList{kNoStaffAdmin} << true << "" << all;
        QTest::newRow(qPrintable(b + ": administrator, other case"))
            << b << "ADMIN"
            << "7391"
            << "1" << true << QStringList{kNoStaffAdmin} << true << "" << all;
        QTest::newRow(qPrintable(b + ": ordinary user")) << b << "somchai"
                                                         << "Secret1"
                                                         << "2" << true << none << false << "Hello Somchai" << somchai;
        // Login and password are both accepted in another letter case, and the greeting uses the
        // name from the row, not the login as typed.
        QTest::newRow(qPrintable(b + ": ordinary user, other case"))
            << b << "SomChai"
            << "SECRET1"
            << "2" << true << none << false << "Hello Somchai" << somchai;
        QTest::newRow(qPrintable(b + ": wrong password")) << b << "somchai"
                                                          << "Secret2"
                                                          << "0" << false << none << false << "" << revoked;
        // An unknown user gives the same outcome as a wrong password, without a message, so the
        // window does not tell which of the two was wrong.
        QTest::newRow(qPrintable(b + ": unknown user")) << b << "nobody"
                                                        << "Secret1"
                                                        << "0" << false << none << false << "" << revoked;
        // The missing staff row costs this user the greeting and brings a notice, but not the
        // login: the type is "2" and the row's single right, ac5, enables mmsearch. Without right
        // 9, sale editing stays off.
        QTest::newRow(qPrintable(b + ": user without staff row"))
            << b << "nostaff"
            << "pw"
            << "2" << false
            << QStringList{QStringLiteral("ไม่มีพนักงาน X99  ใน ทะเบียนอ้างอิง พนักงาน... "
                                          "เลือกพนักงานคนอื่น หรือต้องไปเพิ่มข้อมูลก่อน...")}
            << false << "" << QStringList{QStringLiteral("mmsearch")};
    }
}

void TestLogin::login()
{
    QFETCH(QString, backend);
    QFETCH(QString, userName);
    QFETCH(QString, password);
    QFETCH(QString, userType);
    QFETCH(bool, canEditSale);
    QFETCH(QStringList, messages);
    QFETCH(bool, editor);
    QFETCH(QString, hello);
    QFETCH(QStringList, enabledWork);
    TANDORO_OPEN_DB(t, backend);
    addUsers(t);
    // The users are in the database before the installation and the main window start on it.
    MenuInstallation inst(t);
    ScriptedPrompt prompt;
    auto main = inst.start();
    QCOMPARE(int(main->startupOutcome()), int(StartUp::Outcome::Ready));
    // Drops whatever start-up reported, so that messages() below holds just what the login says.
    prompt.clear();

    Tpassword_advance w;
    // Must come before logIn(): the menu checks below depend on the main window hearing about the
    // login.
    main->connectLogin(&w);
    w.show();
    QVERIFY(!w.editorVisible());
    QCOMPARE(w.width(), Tpassword_advance::NarrowWidth);
    // The rows that type the seed password are the administrator's, and that login asks for a new
    // one. The other rows must get by without a queued answer.
    if (password == seedAdminPassword())
        answerNewAdminPassword(prompt);
    logIn(w, userName, password);

    QCOMPARE(UserType, userType);
    QCOMPARE(CanEditSale, canEditSale);
    QCOMPARE(prompt.messages(), messages);
    QCOMPARE(w.editorVisible(), editor);
    QCOMPARE(w.width(), editor ? Tpassword_advance::WideWidth : Tpassword_advance::NarrowWidth);
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("LabelHello"))->text(), hello);
    // isVisibleTo(&w) looks at the button's own hidden state relative to the window, so the result
    // does not hang on the window being on screen.
    QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("ButtonGo"))->isVisibleTo(&w), !hello.isEmpty());
    // Rows with a refused login make no claim about LoginName.
    if (userType != QLatin1String("0")) {
        QCOMPARE(LoginName, userName); // as typed
    }
    // Collects what is really enabled and compares whole lists, so an item that is on by mistake
    // fails the row just as a missing one does.
    QStringList enabled;
    for (const QString &item : MenuRights::workItems() + MenuRights::rightItems())
        if (main->menuItem(item)->isEnabled())
            enabled << item;
    enabled.sort();
    QCOMPARE(enabled, enabledWork);
    // Items that are neither work nor right items stay enabled whoever logs in.
    QVERIFY(main->menuItem(QStringLiteral("mmlogin1"))->isEnabled());
    // A report item outside both lists; it is here to catch a login that switches off more than
    // the items it manages.
    QVERIFY(main->menuItem(QStringLiteral("mmrep_tax_in_stock"))->isEnabled());
}

void TestLogin::plainPasswordIsRehashedOnce()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    // Written by SQL because UserStore::save() would store a hash, and this test needs a row whose
    // password is still plain text.
    QVERIFY(t.exec(QStringLiteral("insert into market (usrname, passwd, name, per_no, type_user, ac1) "
                                  "values ('old', 'Plain9', 'Old', 'P1', '2', 1)")));
    UserStore store(t.db(), t.folder());
    // A successful login on a plain text password has a side effect: it replaces the stored text
    // with a hash, which is read back next.
    QVERIFY(store.authenticate(QStringLiteral("OLD"), QStringLiteral("plain9")).has_value());
    const QString stored = storedPassword(t, QStringLiteral("old"));
    QVERIFY(PasswordHash::isHash(stored));
    QVERIFY(!stored.contains(QStringLiteral("Plain9"), Qt::CaseInsensitive));
    // The hash still takes the password in any letter case, and nothing else.
    QVERIFY(store.authenticate(QStringLiteral("old"), QStringLiteral("Plain9")).has_value());
    QVERIFY(!store.authenticate(QStringLiteral("old"), QStringLiteral("Plain8")).has_value());
    QVERIFY(!store.authenticate(QStringLiteral("old"), stored).has_value()); // the stored text is no password
    QCOMPARE(storedPassword(t, QStringLiteral("old")), stored);              // rehashed once, not at every login

    // The seed's administrator is rewritten the same way at its first login.
    QVERIFY(store.authenticate(QStringLiteral("admin"), QStringLiteral("7391")).has_value());
    QVERIFY(PasswordHash::isHash(storedPassword(t, QStringLiteral("admin"))));
    // The second login is checked against the hash that the first one wrote.
    QVERIFY(store.authenticate(QStringLiteral("admin"), QStringLiteral("7391")).has_value());
}

void TestLogin::adminPasswordSetting()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    {
        // The inner block matters: QSettings writes its file at the latest when it is destroyed,
        // so the setting is on disk before the store needs it.
        QSettings ini(QDir(t.folder()).filePath(QStringLiteral("tandoro.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Users/AdminPassword"), QStringLiteral("Shop-2024"));
    }
    UserStore store(t.db(), t.folder());
    // With the setting present, the built-in password no longer opens the seed's row, although
    // that row still holds it as plain text.
    QVERIFY(!store.authenticate(QStringLiteral("admin"), QStringLiteral("7391")).has_value());
    QCOMPARE(storedPassword(t, QStringLiteral("admin")), QStringLiteral("7391")); // untouched by a failure
    // The password from the setting is accepted in any letter case, and this first success stores
    // a hash in place of the seed's text.
    QVERIFY(store.authenticate(QStringLiteral("admin"), QStringLiteral("shop-2024")).has_value());
    QVERIFY(PasswordHash::isHash(storedPassword(t, QStringLiteral("admin"))));
    // Asked without a folder, the function falls back to the built-in password; the setting above
    // belongs to this installation's folder alone.
    QCOMPARE(initialAdminPassword(QString()), QStringLiteral("7391"));
}

void TestLogin::editorRefusals()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    addUsers(t);
    MenuInstallation inst(t);
    ScriptedPrompt prompt;
    auto main = inst.start();
    Tpassword_advance w;
    main->connectLogin(&w);
    w.show();
    // Queued before the login, because without a new password the administrator is not let in and
    // the editor stays closed.
    answerNewAdminPassword(prompt);
    logIn(w, QStringLiteral("admin"), QStringLiteral("7391"));
    QVERIFY(w.editorVisible());
    // The editor never shows a stored password.
    QVERIFY(w.findChild<QLineEdit *>(QStringLiteral("EditPass1"))->text().isEmpty());

    // Both helpers dereference what findChild() returns, so a misspelt object name crashes the
    // test instead of failing a check.
    auto edit = [&](const char *name) { return w.findChild<QLineEdit *>(QLatin1String(name)); };
    auto click = [&](const char *name) { w.findChild<QPushButton *>(QLatin1String(name))->click(); };
    // Sets all five boxes each time, so that no case depends on what the one before it left in
    // them.
    auto fill = [&](const QString &staff, const QString &login, const QString &p1, const QString &p2) {
        edit("EditStaffNo")->setText(staff);
        edit("EditStaffName")->setText(QStringLiteral("Name"));
        edit("EditUserName")->setText(login);
        edit("EditPass1")->setText(p1);
        edit("EditPass2")->setText(p2);
    };
    // Taken after login and before the first attempt; the refused saves must not change it, and
    // the accepted one adds exactly 1.
    const int before = int(w.rows().size());

    struct Case {
        QString staff, login, p1, p2, message;
    };
    // Each case breaks one rule and keeps the others, so its message can come from that rule
    // alone. In order: unknown staff number, staff member who already has a login, two different
    // passwords, login name taken in another letter case, empty login name. The second and the
    // fourth share one message.
    const QList<Case> refusals = {
        {QStringLiteral("S404"), QStringLiteral("x1"), QStringLiteral("a"), QStringLiteral("a"),
         QStringLiteral("ไม่มีรหัสนี้ ใน ทะเบียนพนักงาน...")},
        {QStringLiteral("S001"), QStringLiteral("x2"), QStringLiteral("a"), QStringLiteral("a"),
         QStringLiteral("รหัสพนักงานนี้มีอยู่ใน ทะเบียน Login แล้ว...")},
        {QStringLiteral("S002"), QStringLiteral("x3"), QStringLiteral("a"), QStringLiteral("b"),
         QStringLiteral("รหัสไม่เหมือนกัน ลองอีกครั้ง")},
        {QStringLiteral("S002"), QStringLiteral("SOMCHAI"), QStringLiteral("a"), QStringLiteral("a"),
         QStringLiteral("รหัสพนักงานนี้มีอยู่ใน ทะเบียน Login แล้ว...")},
        {QStringLiteral("S002"), QString(), QStringLiteral("a"), QStringLiteral("a"), QString()}, // no message
    };
    for (const Case &c : refusals) {
        click("ButtonAdd");
        QCOMPARE(w.UserEditState(), QStringLiteral("add"));
        // Cleared after ButtonAdd, so that just the messages of the save are compared.
        prompt.clear();
        fill(c.staff, c.login, c.p1, c.p2);
        click("ButtonSave");
        // An empty message in the table stands for a refusal without a word, so no message at all
        // is expected.
        QCOMPARE(prompt.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        QCOMPARE(w.UserEditState(), QStringLiteral("add")); // a refused save stays in its state
        // Leaves the add state, so the next case starts its own add.
        click("ButtonCancel");
    }
    // None of the refused saves may have left a row behind.
    QCOMPARE(int(w.rows().size()), before);

    // A valid entry: S002 exists and has no login, the name is free and the passwords agree.
    click("ButtonAdd");
    fill(QStringLiteral("S002"), QStringLiteral("somying"), QStringLiteral("Pw-42"), QStringLiteral("Pw-42"));
    // Ticks a single right, so the stored row can show that box 10 reaches right 10 and does not
    // spill over into its neighbour, right 9.
    w.findChild<QCheckBox *>(QStringLiteral("CheckAc10"))->setChecked(true);
    prompt.clear();
    click("ButtonSave");
    QCOMPARE(prompt.messages(), QStringList());
    QCOMPARE(w.UserEditState(), QStringLiteral("normal"));
    QCOMPARE(int(w.rows().size()), before + 1);
    const QString stored = storedPassword(t, QStringLiteral("somying"));
    QVERIFY(stored != QStringLiteral("Pw-42"));
    QVERIFY(PasswordHash::isHash(stored));
    // A fresh store reads the row back from the database, so this does not depend on what the
    // window holds in memory.
    const auto found = UserStore(t.db(), t.folder()).authenticate(QStringLiteral("somying"), QStringLiteral("pw-42"));
    QVERIFY(found.has_value());
    QCOMPARE(found->right(10), 1);
    QCOMPARE(found->right(9), 0);
    // The test picks no user type, so an ordinary user is what the editor gives by default.
    QCOMPARE(found->typeUser, QStringLiteral("2"));
    // The main menu still carries the administrator's rights, not the row the editor shows.
    QVERIFY(main->menuItem(QStringLiteral("mmcut"))->isEnabled());
}

void TestLogin::editKeepsOrChangesPassword()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    addUsers(t);
    UserStore store(t.db(), t.folder());
    // The new name and the shorter list of rights are what this edit changes: the stored row had
    // 5, 8, 9 and 25, and this one keeps 5.
    UserRow r =
        user(QStringLiteral("S001"), QStringLiteral("Somchai J."), QStringLiteral("somchai"), QStringLiteral("2"), {5});
    // Both boxes empty: the stored password stays.
    QCOMPARE(int(store.save(UserStore::EditState::Edit, r, {}, {}, QStringLiteral("somchai"), QStringLiteral("S001"))),
             int(UserStore::SaveResult::Saved));
    // The old password still works after an edit with empty boxes, while the new name and the loss
    // of right 8 show that the rest was saved.
    auto found = store.authenticate(QStringLiteral("somchai"), QStringLiteral("Secret1"));
    QVERIFY(found.has_value());
    QCOMPARE(found->name, QStringLiteral("Somchai J."));
    QCOMPARE(found->right(8), 0);
    // One box typed: refused.
    QCOMPARE(int(store.save(UserStore::EditState::Edit, r, QStringLiteral("New1"), {}, QStringLiteral("somchai"),
                            QStringLiteral("S001"))),
             int(UserStore::SaveResult::PasswordMismatch));
    // Renaming to another user's name in other letter case: refused.
    r.usrname = QStringLiteral("NOSTAFF");
    // The last two arguments still name the stored row, while r holds the wanted values; that is
    // how save() can tell a rename from an unchanged login.
    QCOMPARE(int(store.save(UserStore::EditState::Edit, r, {}, {}, QStringLiteral("somchai"), QStringLiteral("S001"))),
             int(UserStore::SaveResult::DuplicateUserName));
    // Moving to a staff number that has a login: refused.
    r.usrname = QStringLiteral("somchai");
    // The login name is put back first, so the staff number is the one thing wrong. X99 belongs to
    // the user without a staff row.
    r.perNo = QStringLiteral("X99");
    QCOMPARE(int(store.save(UserStore::EditState::Edit, r, {}, {}, QStringLiteral("somchai"), QStringLiteral("S001"))),
             int(UserStore::SaveResult::StaffHasLogin));
    // Both typed and equal: the new password replaces the old.
    r.perNo = QStringLiteral("S001");
    // r is back to its own login and staff number, so the typed passwords are the new part of this
    // edit.
    QCOMPARE(int(store.save(UserStore::EditState::Edit, r, QStringLiteral("New1"), QStringLiteral("New1"),
                            QStringLiteral("somchai"), QStringLiteral("S001"))),
             int(UserStore::SaveResult::Saved));
    QVERIFY(!store.authenticate(QStringLiteral("somchai"), QStringLiteral("Secret1")).has_value());
    QVERIFY(store.authenticate(QStringLiteral("somchai"), QStringLiteral("new1")).has_value());
    // The only administrator cannot be made an ordinary user.
    QVERIFY(store.authenticate(QStringLiteral("admin"), QStringLiteral("7391")).has_value());
    // Type "2" is what makes this edit a demotion. No other user from addUsers() is an
    // administrator, so saving it would leave nobody able to manage users.
    UserRow admin =
        user(QStringLiteral("00000000"), QStringLiteral("Admin"), QStringLiteral("admin"), QStringLiteral("2"), {1});
    QCOMPARE(
        int(store.save(UserStore::EditState::Edit, admin, {}, {}, QStringLiteral("admin"), QStringLiteral("00000000"))),
        int(UserStore::SaveResult::LastAdministrator));
}

void TestLogin::deleteKeepsLastAdministrator()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    addUsers(t);
    MenuInstallation inst(t);
    ScriptedPrompt prompt;
    auto main = inst.start();
    Tpassword_advance w;
    main->connectLogin(&w);
    w.show();
    answerNewAdminPassword(prompt);
    logIn(w, QStringLiteral("admin"), QStringLiteral("7391"));
    QVERIFY(w.editorVisible());
    // After login the editor stands on the administrator's own row, so the delete button below
    // acts on that row.
    QCOMPARE(w.rows()[w.currentRow()].usrname, QStringLiteral("admin"));

    prompt.clear();
    w.findChild<QPushButton *>(QStringLiteral("ButtonDelete"))->click();
    // The refusal comes before the confirmation: one message and no question.
    QCOMPARE(prompt.messages(),
             QStringList{QStringLiteral("ไม่สามารถลบข้อมูลได้...  ผู้ใช้งาน ระดับ Admin (ระดับ 1) มีเพียง USER เดียว ...")});
    QCOMPARE(prompt.questions(), QStringList());
    // The three rows are the seed's administrator and the two users from addUsers().
    QCOMPARE(int(w.rows().size()), 3);

    // With a second administrator either may go; "no" keeps the row.
    UserStore store(t.db(), t.folder());
    // Saved through a separate store, so the open window does not list this user until it loads
    // its rows again.
    QCOMPARE(int(store.save(
                 UserStore::EditState::Add,
                 user(QStringLiteral("S003"), QStringLiteral("Anan"), QStringLiteral("anan"), QStringLiteral("1"), {1}),
                 QStringLiteral("x"), QStringLiteral("x"), {}, {})),
             int(UserStore::SaveResult::Saved));
    // The user box still holds the administrator's login, so the password is all that must be
    // typed. It has already been replaced, so this login asks no questions.
    w.findChild<QLineEdit *>(QStringLiteral("EditPassword"))->setText(kNewAdmin); // chosen at the first login
    w.findChild<QPushButton *>(QStringLiteral("ButtonLogin"))->click();           // reloads the list
    prompt.clear();
    // Answers the coming confirmation with "no"; the question is asked now because a second
    // administrator exists.
    prompt.answerYes(false);
    w.findChild<QPushButton *>(QStringLiteral("ButtonDelete"))->click();
    QCOMPARE(prompt.questions(), QStringList{QStringLiteral("ต้องการลบข้อมูลนี้ ?")});
    // Three rows plus the new administrator make 4, and the declined delete takes none away.
    QCOMPARE(int(w.rows().size()), 4);
    prompt.answerYes(true);
    w.findChild<QPushButton *>(QStringLiteral("ButtonDelete"))->click();
    // Confirmed, the delete brings 4 rows down to 3, and the next line shows that the row that
    // went was the seed's administrator.
    QCOMPARE(int(w.rows().size()), 3);
    QVERIFY(!store.authenticate(QStringLiteral("admin"), kNewAdmin).has_value());
    QCOMPARE(store.administratorCount(), 1);
    // The rule for the last administrator holds in the store too, not just behind the window's
    // button: S003 is now the one left.
    QCOMPARE(int(store.removeByStaffNo(QStringLiteral("S003"))), int(UserStore::DeleteResult::LastAdministrator));
}

void TestLogin::logoutAndFailedLoginRevoke()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    addUsers(t);
    MenuInstallation inst(t);
    ScriptedPrompt prompt;
    auto main = inst.start();
    {
        // The block ends this window's life before the next login window is made, so the second
        // part starts with a fresh one on the same main window.
        Tpassword_advance w;
        main->connectLogin(&w);
        w.show();
        answerNewAdminPassword(prompt);
        logIn(w, QStringLiteral("admin"), QStringLiteral("7391"));
        QVERIFY(CanEditSale);
        QVERIFY(main->menuItem(QStringLiteral("mmlan"))->isEnabled());
        // A wrong password at the same window: rights, editor and the sale-edit right are gone.
        w.findChild<QLineEdit *>(QStringLiteral("EditPassword"))->setText(QStringLiteral("nope"));
        w.findChild<QPushButton *>(QStringLiteral("ButtonLogin"))->click();
        // A refused login also ends the session that was open before it; the administrator does
        // not stay logged in behind the error.
        QCOMPARE(UserType, QStringLiteral("0"));
        QVERIFY(!CanEditSale);
        QVERIFY(!w.editorVisible());
        QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("ButtonLogout"))->isEnabled());
        // Work items go off with a refused login, whereas right items such as mmlan below change
        // at the next successful one.
        QVERIFY(!main->menuItem(QStringLiteral("mmoutstock"))->isEnabled());
        QVERIFY(main->menuItem(QStringLiteral("mmlan"))->isEnabled()); // keeps what the last login gave it
    }
    {
        Tpassword_advance w;
        main->connectLogin(&w);
        w.show();
        logIn(w, QStringLiteral("somchai"), QStringLiteral("Secret1"));
        // Sale editing comes back through this user's own right 9, not as a leftover from the
        // administrator, whose failed login had cleared it.
        QVERIFY(CanEditSale);
        {
            // Opened again while somebody is logged in: Logout is there from the start.
            Tpassword_advance again;
            // This window is not connected to the main window; it can know of the login from the
            // shared state alone.
            again.show();
            QVERIFY(again.findChild<QPushButton *>(QStringLiteral("ButtonLogout"))->isEnabled());
        }
        QVERIFY(main->menuItem(QStringLiteral("mmoutstock"))->isEnabled());
        // The successful login of an ordinary user takes away the right item that the
        // administrator's login had switched on.
        QVERIFY(!main->menuItem(QStringLiteral("mmlan"))->isEnabled());
        // One click must do it all: reset the user type and the sale right, switch off the work
        // items, close the window and empty its boxes.
        w.findChild<QPushButton *>(QStringLiteral("ButtonLogout"))->click();
        QCOMPARE(UserType, QStringLiteral("0"));
        QVERIFY(!CanEditSale);
        QVERIFY(!main->menuItem(QStringLiteral("mmoutstock"))->isEnabled());
        QVERIFY(!main->menuItem(QStringLiteral("mmsearch"))->isEnabled());
        QVERIFY(!w.isVisible());
        // Closing empties the login boxes.
        QVERIFY(w.findChild<QLineEdit *>(QStringLiteral("EditPassword"))->text().isEmpty());
        QCOMPARE(LoginName, QStringLiteral("somchai")); // kept after logout
    }
}

void TestLogin::initialAdminPasswordIsReplaced_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("setting"); // Users/AdminPassword of the installation, "" for none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<QVariant>>("answers"); // invalid QVariant: cancel
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QString>("refusal");
    // Has to equal kNewAdmin, because the test body checks the stored password against that
    // constant.
    const QString n = QStringLiteral("Kh0ngTh1p!");
    // A default-constructed QVariant is invalid, which the test turns into "no answer". The
    // "empty" row holds a null QString instead; that variant is valid, so it counts as an answer
    // with no text.
    const QVariant cancel;
    for (const QString &b : TestDb::backends()) {
        // Starts a row with its backend already filled in and returns its address, so each entry
        // below goes on from the second column. The address stays good because the row belongs to
        // the test table.
        auto row = [&](const char *name) {
            return &(QTest::newRow(qPrintable(b + QStringLiteral(": ") + QLatin1String(name))) << b);
        };
        *row("new password twice") << ""
                                   << "7391" << QList<QVariant>{n, n} << true << "";
        *row("installation's password") << "Shop-2024"
                                        << "shop-2024" << QList<QVariant>{n, n} << true << "";
        *row("cancelled") << ""
                          << "7391" << QList<QVariant>{cancel} << false << "ยังไม่ได้เปลี่ยนรหัสผ่าน เข้าระบบไม่ได้...";
        *row("the two differ") << ""
                               << "7391" << QList<QVariant>{n, n + u'x'} << false
                               << "รหัสผ่านทั้งสองครั้งไม่ตรงกัน ยังไม่ได้เปลี่ยนรหัสผ่าน...";
        *row("second cancelled") << ""
                                 << "7391" << QList<QVariant>{n, cancel} << false
                                 << "รหัสผ่านทั้งสองครั้งไม่ตรงกัน ยังไม่ได้เปลี่ยนรหัสผ่าน...";
        *row("built-in again") << ""
                               << "7391" << QList<QVariant>{QStringLiteral("7391")} << false
                               << "รหัสผ่านใหม่ต้องไม่ว่าง และต้องไม่ใช่รหัสผ่านเริ่มต้น...";
        *row("empty") << ""
                      << "7391" << QList<QVariant>{QString()} << false << "รหัสผ่านใหม่ต้องไม่ว่าง และต้องไม่ใช่รหัสผ่านเริ่มต้น...";
    }
}

// The built-in administrator password works once: that login asks for a new one, stores it
// hashed and from then on only the new one logs in. Without a new password nobody is logged in.
void TestLogin::initialAdminPasswordIsReplaced()
{
    QFETCH(QString, backend);
    QFETCH(QString, setting);
    QFETCH(QString, typed);
    QFETCH(QList<QVariant>, answers);
    QFETCH(bool, loggedIn);
    QFETCH(QString, refusal);
    TANDORO_OPEN_DB(t, backend);
    addUsers(t);
    MenuInstallation inst(t);
    if (!setting.isEmpty()) {
        // Written before inst.start(), and the block makes sure the file is complete by then.
        QSettings ini(QDir(inst.folder()).filePath(QStringLiteral("tandoro.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Users/AdminPassword"), setting);
    }
    ScriptedPrompt prompt;
    auto main = inst.start();
    prompt.clear();
    Tpassword_advance w;
    main->connectLogin(&w);
    w.show();
    // Queues one entry per expected question, in order. An invalid variant becomes nullopt, a
    // cancel.
    for (const QVariant &a : answers)
        prompt.answerText(a.isValid() ? std::optional<QString>(a.toString()) : std::nullopt);
    logIn(w, QStringLiteral("admin"), typed);
    // Checks that the login stops asking as soon as the outcome is settled: a cancel, an empty
    // text or the built-in password ends it after 1 question, while two entries always take 2.
    QCOMPARE(int(prompt.questions().size()), int(answers.size()));
    QCOMPARE(UserType, loggedIn ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(w.editorVisible(), loggedIn);
    // A login that succeeds shows the missing staff notice, and one that fails shows its reason
    // and nothing else.
    QCOMPARE(prompt.messages(), loggedIn ? QStringList{kNoStaffAdmin} : QStringList{refusal});
    const QString stored = storedPassword(t, QStringLiteral("admin"));
    // Holds for the refused rows too: the initial password was right, so it has been hashed even
    // though no new one was stored.
    QVERIFY(PasswordHash::isHash(stored));
    QVERIFY(!stored.contains(kNewAdmin));
    UserStore store(t.db(), inst.folder());
    // Exactly one of the two passwords works: the new one after a success, the initial one after a
    // refusal.
    QCOMPARE(store.authenticate(QStringLiteral("admin"), kNewAdmin).has_value(), loggedIn);
    QCOMPARE(store.authenticate(QStringLiteral("admin"), typed).has_value(), !loggedIn);

    // The next login: with the new password it asks nothing; refused, the built-in one asks again.
    prompt.clear();
    // A second window makes the next login independent of what the first one still holds.
    Tpassword_advance again;
    main->connectLogin(&again);
    again.show();
    if (!loggedIn)
        answerNewAdminPassword(prompt);
    logIn(again, QStringLiteral("admin"), loggedIn ? kNewAdmin : typed);
    QCOMPARE(UserType, QStringLiteral("1"));
    // No question once the password has been replaced, and 2 when the initial one is used again.
    QCOMPARE(int(prompt.questions().size()), loggedIn ? 0 : 2);
    prompt.clear();
    // By now the password has been replaced in every row, either at the first login or at this
    // window's first one. The initial password is therefore plainly wrong, and a wrong password is
    // turned down without a question.
    logIn(again, QStringLiteral("admin"), typed);
    QCOMPARE(UserType, QStringLiteral("0"));
    QVERIFY(prompt.questions().isEmpty());
}

// By keyboard: Enter in the user box, Enter in the password box, Enter on the login button.
void TestLogin::enterWalksToLogin()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    addUsers(t);
    // The filter covers the whole application and stays for the tests that follow. Calling this
    // again for the next backend does not add a second one, or the count of 1 below would become
    // 2.
    EnterPressesButton::install();
    MenuInstallation inst(t);
    ScriptedPrompt prompt;
    auto main = inst.start();
    Tpassword_advance w;
    main->connectLogin(&w);
    w.show();
    w.activateWindow();
    // Keyboard focus needs an active window, so the hasFocus() checks below would be unreliable
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *userBox = w.findChild<QLineEdit *>(QStringLiteral("EditUser"));
    auto *passwordBox = w.findChild<QLineEdit *>(QStringLiteral("EditPassword"));
    auto *loginButton = w.findChild<QPushButton *>(QStringLiteral("ButtonLogin"));
    auto *logoutButton = w.findChild<QPushButton *>(QStringLiteral("ButtonLogout"));
    QSignalSpy pressed(loginButton, &QPushButton::clicked);
    QVERIFY(userBox->hasFocus());
    QVERIFY(!logoutButton->isEnabled()); // nobody is logged in yet
    // Real key events, unlike setText() in logIn(), so the text goes through the same path as
    // typing.
    QTest::keyClicks(userBox, QStringLiteral("somchai"));
    QTest::keyClick(userBox, Qt::Key_Return);
    QVERIFY(passwordBox->hasFocus());
    QTest::keyClicks(passwordBox, QStringLiteral("Secret1"));
    QTest::keyClick(passwordBox, Qt::Key_Return);
    QVERIFY(loginButton->hasFocus());
    QCOMPARE(pressed.size(), 0); // moving to the button does not press it
    // This Enter goes to the button, where the installed filter turns it into a click; the earlier
    // two were handled by the boxes.
    QTest::keyClick(loginButton, Qt::Key_Return);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(UserType, QStringLiteral("2"));
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("LabelHello"))->text(), QStringLiteral("Hello Somchai"));
    QVERIFY(logoutButton->isEnabled());
}

void TestLogin::loginWithoutDatabaseSaysSo_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    // The first column is the value given to UiLanguage: "0" selects the Thai text and "1" the
    // English one.
    QTest::newRow("thai") << "0"
                          << "ยังไม่ได้เชื่อมต่อฐานข้อมูล ... ตรวจสอบแฟ้มควบคุม (data_control.abs) แล้วเริ่มโปรแกรมใหม่";
    QTest::newRow("english")
        << "1"
        << "The database is not connected ... check the control file (data_control.abs) and start again";
}

// Started without its database (no control file, or its password wrong), the login says why
// nobody can log in instead of doing nothing.
void TestLogin::loginWithoutDatabaseSaysSo()
{
    QFETCH(QString, language);
    QFETCH(QString, message);
    // Made before the main window, so that start-up's own messages land in it and can be dropped
    // below.
    ScriptedPrompt prompt;
    QTemporaryDir dir;
    TMAIN main(dir.path()); // no app_path.txt: start-up stops before the database
    // Set before the login window is built, so the text it shows has to follow this row's
    // language.
    UiLanguage = language;
    prompt.clear();
    Tpassword_advance w;
    main.connectLogin(&w);
    w.show();
    logIn(w, QStringLiteral("admin"), QStringLiteral("7391"));
    // Exactly one message: the login reports the missing connection and stops there.
    QCOMPARE(prompt.messages(), QStringList{message});
    QCOMPARE(UserType, QStringLiteral("0"));
}

void TestLogin::usersListPrintsNoPassword()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    addUsers(t);
    UserStore store(t.db(), t.folder());
    // Logging in once turns the seed's password into a hash, so the loaded rows hold both kinds:
    // hashes for two users and plain text for the one written by SQL.
    QVERIFY(store.authenticate(QStringLiteral("admin"), QStringLiteral("7391")).has_value());
    QList<UserRow> rows;
    QVERIFY(store.load(&rows));
    auto report = makeUserListReport(rows);
    // On failure, the report's own error text goes into the test log.
    QVERIFY2(report->prepare(), qPrintable(report->errorText()));
    const PageList &pages = report->pages();
    QVERIFY(pages.findText(QStringLiteral("รายชื่อและสิทธิเข้าใช้งานเมนูต่าง ๆ")).found());
    for (const char *text : {"admin", "somchai", "nostaff", "S001", "X99", "Somchai"})
        QVERIFY2(pages.findText(QLatin1String(text)).found(), text);
    // somchai's rights 5, 8, 9 and 25 print as 1 in the right columns.
    const auto ac9 = pages.findItem(QStringLiteral("QRDBTextAc9"));
    // One printed item for each of the 3 users, including those without right 9.
    QCOMPARE(ac9.size(), 3);
    QStringList all;
    // Gathers the text of all pages, so a password on a later page would be found as well.
    for (int p = 0; p < pages.pageCount(); ++p)
        all += pages.texts(p);
    for (const QString &text : all) {
        QVERIFY2(!text.contains(QStringLiteral("pbkdf2")), qPrintable(text));
        // The short plain password is compared with the whole text, since two letters could well
        // turn up inside an ordinary word; the longer one is searched for anywhere.
        QVERIFY2(!text.contains(QStringLiteral("Secret1")) && text != QStringLiteral("pw"), qPrintable(text));
    }
    // The report is made anew after the switch, and its heading must come out in English from the
    // same rows.
    UiLanguage = QStringLiteral("1");
    auto english = makeUserListReport(rows);
    QVERIFY(english->prepare());
    QVERIFY(english->pages().findText(QStringLiteral("Name Password and Primission")).found());
}

// Runs the slots in the order they are declared; init() and cleanup() go around each data row, not
// just around each test.
QTEST_MAIN(TestLogin)
#include "tst_login.moc"
