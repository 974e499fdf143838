/*
 * Runs the customer, supplier and staff registers through one shared set of tests, with small
 * helpers that turn a register's name into its window, table and column names. A test opens a
 * database, publishes it through the shared variables, builds the window and works its buttons,
 * then reads the table back to see what was really written. RecordingTarget stands where a
 * document form would be and keeps the rows a register hands back. Faults are injected into single
 * statements to show that a failed save or delete changes nothing. The search panel, the printed
 * forms and the form registry are checked as well.
 */
#include "core/pagedsqlmodel.h"
#include "core/picklist.h"
#include "core/sharedvars.h"
#include "coreui/formregistry.h"
#include "masterdata/cRef_Cust_Sql.h"
#include "masterdata/cRef_Sale_Sql.h"
#include "masterdata/cRef_Supply_Sql.h"
#include "masterdata/registerforms.h"
#include "masterdata/registerprints.h"
#include "masterdata/registerstore.h"
#include "platform/db/query.h"
#include "platform/report/reportform.h"
#include "support/builders.h"
#include "support/dbread.h"
#include "support/faultinjection.h"
#include "support/screenshot.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace
{

// Stands in for the document forms: records what a register hands back.
class RecordingTarget : public PickListTarget
{
public:
    // Held by value, so a pick can still be read after the register window has closed.
    struct Pick {
        QString registerName, mode;
        QSqlRecord row;
    };
    QList<Pick> picks;
    // Counted apart from the picks, because staff hand back a row without asking for a new due
    // date.
    int refreshes = 0;
    void acceptPick(const QString &registerName, const QString &mode, const QSqlRecord &row) override
    {
        picks.append({registerName, mode, row});
    }
    void RefreshDueDate() override { ++refreshes; }
};

// Call this before make(): the windows take no connection argument and read it from these
// variables.
void open(TestDb &t)
{
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
}

// A name other than customer or supplier gives the staff window. The tests hold the result in a
// QPointer, which turns null if the window deletes itself on closing.
TRegisterForm *make(const QString &reg)
{
    if (reg == QLatin1String("customer"))
        return new TRef_Cust_Sql;
    if (reg == QLatin1String("supplier"))
        return new TRef_Supply_Sql;
    return new TRef_Sale_Sql;
}

// The supplier table is named supply and the staff table sale, so the register name cannot be used
// in SQL directly.
QString table(const QString &reg)
{
    return reg == QLatin1String("customer")   ? QStringLiteral("customer")
           : reg == QLatin1String("supplier") ? QStringLiteral("supply")
                                              : QStringLiteral("sale");
}

// Customers and suppliers share their column names, while staff have their own. The names serve
// both as SQL columns and as the names of the boxes in the window.
QString key(const QString &reg)
{
    return reg == QLatin1String("staff") ? QStringLiteral("sale_no") : QStringLiteral("cust_no");
}

QString nameCol(const QString &reg)
{
    return reg == QLatin1String("staff") ? QStringLiteral("sale_name") : QStringLiteral("cust_name");
}

// Other tests look for the fixed values given here, such as telephone 02-1 and discount 5. A
// QVERIFY that fails in this helper returns from the helper alone; the failure is recorded, but
// the calling test runs on.
void insertRow(TestDb &t, const QString &reg, const QString &code, const QString &name)
{
    if (reg != QLatin1String("staff")) {
        const Build::Party p{.no = code, .name = name, .attn = "สนง.ใหญ่", .tel = "02-1", .term = "สด", .discount = "5"};
        QVERIFY(reg == QLatin1String("customer") ? Build::addCustomer(t.db(), p) : Build::addSupplier(t.db(), p));
        return;
    }
    // The code and name are bound and not pasted in, so texts with quotes can be stored as they
    // are.
    Query q(t.db(), "insert into sale (sale_no, sale_name, salary, sale_com) values (:k, :n, 1000, 2)");
    q.bind(":k", code).bind(":n", name);
    QVERIFY2(q.exec(), qPrintable(q.errorText()));
}

} // namespace

class TestRegisters : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void saveEditRenameDelete_data();
    void saveEditRenameDelete();
    void duplicateAndEmptyKey_data();
    void duplicateAndEmptyKey();
    void nextCustomerCode_data();
    void nextCustomerCode();
    void walkInCustomer_data();
    void walkInCustomer();
    void creditTermsByLanguage_data();
    void creditTermsByLanguage();
    void staffNumbers_data();
    void staffNumbers();
    void pickListHandBack_data();
    void pickListHandBack();
    void escapeClosesPickList_data();
    void escapeClosesPickList();
    void cancelAndPickList_data();
    void cancelAndPickList();
    void searchWithQuotes_data();
    void searchWithQuotes();
    void prints_data();
    void prints();
    void formRegistry();
};

void TestRegisters::init()
{
    ResetSharedVariables();
    // Takes back any injected statement failure. It is done before and after each test, because a
    // failing check leaves a test early and skips its remaining lines.
    Query::failAfter(0);
}

void TestRegisters::cleanup()
{
    Query::failAfter(0);
    // The targets are local variables of the tests and are gone once the test function has
    // returned, so the pointer to them must not stay set.
    PickListTarget::setActive(nullptr);
}

void TestRegisters::saveEditRenameDelete_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("reg");
    for (const QString &b : TestDb::backends())
        for (const char *r : {"customer", "supplier", "staff"})
            QTest::newRow(qPrintable(b + ": " + r)) << b << QString(r);
}

void TestRegisters::saveEditRenameDelete()
{
    QFETCH(QString, backend);
    QFETCH(QString, reg);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    ScriptedPrompt prompt;
    QPointer<TRegisterForm> w = make(reg);
    w->show();
    // The window has to be on screen for the picture taken further down.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QString k = key(reg), n = nameCol(reg), tb = table(reg);

    w->SpeedButton1Click();
    QCOMPARE(w->RegisterEditState, QStringLiteral("add"));
    w->setBoxText(k, "K1");
    w->setBoxText(n, "O'Brien ชื่อ");
    // Any statement of the save failing keeps the state and the typed values and writes nothing.
    // The duplicate test before it (statement 1) may fail open: the key's constraint still
    // refuses a duplicate, with the save's own message.
    auto insert = [&] {
        // The boxes are filled once, above, and each attempt presses save on what the last one
        // left. A save that lost the typed values could not succeed later.
        w->Button8Click();
        return w->RegisterEditState == QLatin1String("normal");
    };
    // After a success the state is back to normal and the row is checked below, so the rest
    // applies to failed attempts: no row, still adding, name kept, and the save's own message
    // shown last.
    auto insertChecked = [&](int, bool saved) {
        QCOMPARE(cell(t, QStringLiteral("select count(*) from %1 where %2 = 'K1'").arg(tb, k)),
                 saved ? QStringLiteral("1") : QStringLiteral("0"));
        if (saved)
            return;
        QCOMPARE(w->RegisterEditState, QStringLiteral("add"));
        QCOMPARE(w->boxText(n), QStringLiteral("O'Brien ชื่อ"));
        QCOMPARE(prompt.messages().last(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
    };
    TANDORO_SWEEP_WINDOW_FAULTS_FROM(2, insert, insertChecked);
    QCOMPARE(w->currentKey(), QStringLiteral("K1"));
    QCOMPARE(cell(t, QStringLiteral("select %1 from %2 where %3 = 'K1'").arg(n, tb, k)), QStringLiteral("O'Brien ชื่อ"));
    // The test never typed this value: the window itself proposes it for a new customer or
    // supplier. Staff have no such column.
    if (reg != QLatin1String("staff"))
        QCOMPARE(cell(t, QStringLiteral("select cust_attn from %1 where cust_no = 'K1'").arg(tb)),
                 QStringLiteral("สนง.ใหญ่"));

    // Edit with a new key renames the row.
    w->SpeedButton3Click();
    // The window must remember the old key to find the row: after the save K1 is gone and K2 is
    // both stored and current.
    w->setBoxText(k, "K2");
    w->Button8Click();
    QCOMPARE(w->RegisterEditState, QStringLiteral("normal"));
    QCOMPARE(w->currentKey(), QStringLiteral("K2"));
    QCOMPARE(cell(t, QStringLiteral("select count(*) from %1 where %2 = 'K1'").arg(tb, k)), QStringLiteral("0"));

    // The name carries table and backend, so the data rows do not overwrite one another's picture.
    saveScreenshot(w, QStringLiteral("register-") + tb + u'-' + backend);
    // A failing delete leaves the row; a confirmed one removes it.
    auto remove = [&] {
        // The yes is given anew on each attempt, because each one asks again.
        prompt.answerYes(true);
        w->SpeedButton4Click();
        return cell(t, QStringLiteral("select count(*) from %1 where %2 = 'K2'").arg(tb, k)) == QLatin1String("0");
    };
    auto removeChecked = [&](int, bool removed) {
        if (!removed)
            QCOMPARE(prompt.messages().last(), QStringLiteral("ไม่สามารถดำเนินการได้..."));
    };
    // Starts at the first statement, unlike the save above, since here no statement may fail
    // unnoticed.
    TANDORO_SWEEP_WINDOW_FAULTS(remove, removeChecked);
    QCOMPARE(prompt.questions().last(), QStringLiteral("ต้องการลบข้อมูลนี้ ?"));
    w->close();
}

void TestRegisters::duplicateAndEmptyKey_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("duplicate");
    // The texts are compared exactly, trailing spaces and capitals included: the supplier register
    // says "Duplicate Data ..." and the staff register "Duplicate data ...".
    QTest::addColumn<QString>("empty");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": customer th")) << b << "customer"
                                                       << "0"
                                                       << "รหัสข้อมูลซ้ำ ..."
                                                       << "ไม่มีข้อมูลรหัสลูกค้า ... ";
        QTest::newRow(qPrintable(b + ": supplier en")) << b << "supplier"
                                                       << "1"
                                                       << "Duplicate Data ..."
                                                       << "Incorrect Customer No ... ";
        QTest::newRow(qPrintable(b + ": staff en")) << b << "staff"
                                                    << "1"
                                                    << "Duplicate data ..."
                                                    << "Data incomplete ... ";
    }
}

void TestRegisters::duplicateAndEmptyKey()
{
    QFETCH(QString, backend);
    QFETCH(QString, reg);
    QFETCH(QString, language);
    QFETCH(QString, duplicate);
    QFETCH(QString, empty);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    // Set before the window is built, like the connection.
    UiLanguage = language;
    insertRow(t, reg, "D1", "มี");
    ScriptedPrompt prompt;
    QPointer<TRegisterForm> w = make(reg);
    w->SpeedButton1Click();
    // A valid credit term in the right language, so that the empty code is the thing the save
    // complains about. Staff have no credit term.
    if (reg != QLatin1String("staff"))
        w->setBoxText("cust_cre", language == "1" ? "Cash" : "สด");
    w->Button8Click();
    QCOMPARE(prompt.messages().last(), empty);
    w->setBoxText(key(reg), "d1"); // the key test is exact: another case is no duplicate
    w->DBEdit1Exit();
    // Still the one message from the save with an empty key, so leaving the box with "d1" raised
    // none.
    QCOMPARE(prompt.messages().size(), 1);
    w->setBoxText(key(reg), "D1");
    w->DBEdit1Exit();
    QCOMPARE(prompt.messages().last(), duplicate);
    // The leave test also disables the save button, which is why the handler is called directly
    // next.
    QVERIFY(!w->findChild<QPushButton *>("Button8")->isEnabled());
    w->Button8Click(); // a save that bypasses the leave test is refused the same way
    QCOMPARE(prompt.messages().last(), duplicate);
    QCOMPARE(w->RegisterEditState, QStringLiteral("add"));
    // Customers count 2 because the database comes with the walk-in customer "0" besides D1.
    QCOMPARE(cell(t, QStringLiteral("select count(*) from %1").arg(table(reg))),
             reg == QLatin1String("customer") ? QStringLiteral("2") : QStringLiteral("1"));
    w->close();
}

void TestRegisters::nextCustomerCode_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("expected");
    for (const QString &b : TestDb::backends()) {
        // The walk-in customer has code 0, so the first proposal is 0 + 1, padded to eight digits.
        QTest::newRow(qPrintable(b + ": only walk-in")) << b << QStringList{} << "00000001";
        // Codes are compared as numbers: of 41, 7 and 9 the highest is 41, which gives 42. "ABC"
        // is no number and is passed over, and the order of insertion does not matter.
        QTest::newRow(qPrintable(b + ": highest, not last"))
            << b << QStringList{"00000041", "7", "ABC", "00000009"} << "00000042";
        // Eight digits are a minimum width: 999999999 + 1 has ten digits and is not cut.
        QTest::newRow(qPrintable(b + ": longer than 8")) << b << QStringList{"999999999"} << "1000000000";
    }
}

void TestRegisters::nextCustomerCode()
{
    QFETCH(QString, backend);
    QFETCH(QStringList, codes);
    QFETCH(QString, expected);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    for (const QString &c : codes)
        insertRow(t, "customer", c, "x");
    ScriptedPrompt prompt;
    QPointer<TRef_Cust_Sql> w = new TRef_Cust_Sql;
    // Starts an add like SpeedButton1, but with the next free code filled in, along with grade A
    // and the cash term.
    w->SpeedButton5Click();
    QCOMPARE(w->RegisterEditState, QStringLiteral("add"));
    QCOMPARE(w->boxText("cust_no"), expected);
    QCOMPARE(w->boxText("cust_group"), QStringLiteral("A"));
    QCOMPARE(w->boxText("cust_cre"), QStringLiteral("สด"));
    w->DBEdit1Exit();
    QCOMPARE(prompt.messages(), QStringList()); // the proposal never exists already
    w->close();
    QVERIFY(t.exec("delete from customer"));
    // With no customer at all, not even the walk-in one, there is no number to count from and the
    // proposal is empty, not 00000001.
    QCOMPARE(RegisterStore::nextCustomerCode(t.db()), QString());
}

void TestRegisters::walkInCustomer_data()
{
    addBackendRows();
}

void TestRegisters::walkInCustomer()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    ScriptedPrompt prompt;
    // No question is expected here. The yes makes the check stricter: a delete that did ask would
    // go through and be caught by the row count.
    prompt.answerYes(true);
    QPointer<TRef_Cust_Sql> w = new TRef_Cust_Sql;
    // Nothing was inserted, so the row shown is the walk-in customer that comes with the database.
    QCOMPARE(w->currentKey(), QStringLiteral("0"));
    w->SpeedButton4Click();
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("รหัส 0 ไม่สามารถลบได้...")});
    QCOMPARE(prompt.questions(), QStringList());
    QCOMPARE(cell(t, "select count(*) from customer where cust_no = '0'"), QStringLiteral("1"));

    // Unlike the delete, the edit does start, after a warning. The code box is read-only, and the
    // other boxes can be changed and saved.
    w->SpeedButton3Click();
    QCOMPARE(prompt.messages().last(), QStringLiteral("รหัส 0 ไม่สามารถ ลบ แก้ไข รหัส ได้..."));
    QVERIFY(qobject_cast<QLineEdit *>(w->box("cust_no"))->isReadOnly());
    w->setBoxText("cust_name", "ขาจร");
    // A lower-case grade is refused and replaced by "A" when the box is left.
    w->setBoxText("cust_group", "b");
    // Called by name through Qt's meta-object system, in place of leaving the box. The message
    // check that follows would fail if the call did not get through.
    QMetaObject::invokeMethod(w, "GradeExit");
    QCOMPARE(prompt.messages().last(), QStringLiteral("เกรดไม่ถูกต้อง..."));
    QCOMPARE(w->boxText("cust_group"), QStringLiteral("A"));
    w->Button8Click();
    QCOMPARE(w->RegisterEditState, QStringLiteral("normal"));
    QCOMPARE(cell(t, "select cust_name from customer where cust_no = '0'"), QStringLiteral("ขาจร"));
    w->close();
}

void TestRegisters::creditTermsByLanguage_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("saves");
    for (const QString &b : TestDb::backends()) {
        // The term holds Thai letters, so it is converted from UTF-8 explicitly. The expected
        // result comes last: true means that the row is saved.
        auto row = [&](const char *name, const char *reg, const char *lang, const char *term, bool ok) {
            QTest::newRow(qPrintable(b + ": " + name)) << b << reg << lang << QString::fromUtf8(term) << ok;
        };
        row("customer thai", "customer", "0", "365 ว.", true);
        // Language "2" has no list of its own and falls back to the Thai terms, for customers and
        // suppliers alike.
        row("customer lao setting uses thai", "customer", "2", "30 ว.", true);
        row("supplier lao setting uses thai", "supplier", "2", "120 ว.", true);
        row("supplier thai refuses 1 day", "supplier", "0", "1 ว.", false);
        // The two registers differ here: 150 days is accepted for a customer and refused for a
        // supplier.
        row("customer english typed 150", "customer", "1", "150 D.", true);
        row("supplier english no 150", "supplier", "1", "150 D.", false);
        // A term must be written in the language in use; 30 days with the other language's unit is
        // refused, both ways round.
        row("customer english refuses thai", "customer", "1", "30 ว.", false);
        row("customer thai refuses english", "customer", "0", "30 D.", false);
    }
}

void TestRegisters::creditTermsByLanguage()
{
    QFETCH(QString, backend);
    QFETCH(QString, reg);
    QFETCH(QString, language);
    QFETCH(QString, term);
    QFETCH(bool, saves);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    UiLanguage = language;
    ScriptedPrompt prompt;
    QPointer<TRegisterForm> w = make(reg);
    w->SpeedButton1Click();
    // Code and term are filled in and the name is left empty, so in the refused rows the term is
    // what stops the save.
    w->setBoxText("cust_no", "T1");
    w->setBoxText("cust_cre", term);
    w->Button8Click();
    QCOMPARE(w->RegisterEditState, saves ? QStringLiteral("normal") : QStringLiteral("add"));
    QCOMPARE(cell(t, QStringLiteral("select cust_cre from %1 where cust_no = 'T1'").arg(table(reg))),
             saves ? term : QStringLiteral("<none>"));
    if (!saves)
        QCOMPARE(prompt.messages().last(),
                 language == "1" ? QStringLiteral("Incorrect Credit...") : QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง"));
    w->close();
}

void TestRegisters::staffNumbers_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("salary");
    QTest::addColumn<QString>("commission");
    QTest::addColumn<bool>("saves");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": numbers")) << b << "15000.50"
                                                   << "2.5" << true;
        // An empty salary is refused and not taken as 0, although a new row starts with "0" in the
        // box.
        QTest::newRow(qPrintable(b + ": empty salary")) << b << ""
                                                        << "2" << false;
        QTest::newRow(qPrintable(b + ": commission text")) << b << "100"
                                                           << "abc" << false;
        // Commas only group thousands: "15,000.50" is the salary, "2,5" no commission of 25.
        QTest::newRow(qPrintable(b + ": salary grouped")) << b << "15,000.50"
                                                          << "2" << true;
        QTest::newRow(qPrintable(b + ": commission 2,5")) << b << "100"
                                                          << "2,5" << false;
        // A space is no thousands separator, although a comma is.
        QTest::newRow(qPrintable(b + ": salary 15 000")) << b << "15 000"
                                                         << "2" << false;
    }
}

void TestRegisters::staffNumbers()
{
    QFETCH(QString, backend);
    QFETCH(QString, salary);
    QFETCH(QString, commission);
    QFETCH(bool, saves);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    ScriptedPrompt prompt;
    QPointer<TRef_Sale_Sql> w = new TRef_Sale_Sql;
    w->SpeedButton1Click();
    QCOMPARE(w->boxText("salary"), QStringLiteral("0"));
    w->setBoxText("sale_no", "S1");
    w->setBoxText("salary", salary);
    w->setBoxText("sale_com", commission);
    w->Button8Click();
    QCOMPARE(w->RegisterEditState, saves ? QStringLiteral("normal") : QStringLiteral("add"));
    QCOMPARE(cell(t, "select count(*) from sale"), saves ? QStringLiteral("1") : QStringLiteral("0"));
    // Both accepted salaries, with and without the comma, must store the same amount. Going
    // through Money with two decimals makes the check independent of how a backend writes the
    // number.
    if (saves)
        QCOMPARE(Money::fromVariant(cell(t, "select salary from sale")).toString(2), QStringLiteral("15000.50"));
    else
        QCOMPARE(prompt.messages().last(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
    w->close();
}

void TestRegisters::pickListHandBack_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("hands");
    QTest::addColumn<bool>("refresh");
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *reg, const char *mode, bool hands, bool refresh) {
            QTest::newRow(qPrintable(b + ": " + reg + " mode " + mode)) << b << reg << mode << hands << refresh;
        };
        // Mode "1" hands back a row and also has the due date worked out again.
        row("customer", "1", true, true);
        row("customer", "0", false, false);
        // Mode "2" means something to the staff register alone; for a customer it counts as not
        // picking.
        row("customer", "2", false, false);
        row("supplier", "1", true, true);
        row("supplier", "", false, false);
        // Staff hand back in both modes, but do not touch the due date.
        row("staff", "1", true, false);
        row("staff", "2", true, false);
        row("staff", "0", false, false);
    }
}

void TestRegisters::pickListHandBack()
{
    QFETCH(QString, backend);
    QFETCH(QString, reg);
    QFETCH(QString, mode);
    QFETCH(bool, hands);
    QFETCH(bool, refresh);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    insertRow(t, reg, "P1", "แรก");
    insertRow(t, reg, "P2", "สอง");
    RecordingTarget target;
    PickListTarget::setActive(&target);
    // A reference and not a copy, since the window resets the shared variable on closing and the
    // test reads it again through this name.
    QString &modeVar = reg == "customer"   ? CustomerRegisterMode
                       : reg == "supplier" ? SupplierRegisterMode
                                           : StaffRegisterMode;
    modeVar = mode;
    ScriptedPrompt prompt;
    QPointer<TRegisterForm> w = make(reg);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The button's caption tells the user which case applies: use this row, or just leave.
    QCOMPARE(w->findChild<QPushButton *>("SpeedButton2")->text(),
             hands ? QStringLiteral("กลับใช้ข้อมูลนี้") : QStringLiteral("เลิก"));
    w->navigateLast();
    w->navigatePrior(); // the second-last row: P1 for the customer (after "0"), P1 for the others
    // Taken before the add starts, because the boxes no longer show this row afterwards.
    const QString chosen = w->currentKey();
    // Closing while adding hands back the row that was current before Add, not the boxes.
    w->SpeedButton1Click();
    w->setBoxText(key(reg), "NEW");
    w->setBoxText(nameCol(reg), "typed");
    w->close(); // the window's own close box
    QVERIFY(w.isNull() || !w->isVisible());
    // The mode is spent after one use, so a register opened later from the menu is no pick list.
    QCOMPARE(modeVar, QStringLiteral("0"));
    QCOMPARE(target.picks.size(), hands ? 1 : 0);
    QCOMPARE(target.refreshes, refresh ? 1 : 0);
    if (hands) {
        const auto &p = target.picks.first();
        QCOMPARE(p.registerName, reg);
        QCOMPARE(p.mode, mode);
        QCOMPARE(p.row.value(key(reg)).toString(), chosen);
        QCOMPARE(p.row.value(nameCol(reg)).toString(), chosen == "P1" ? QStringLiteral("แรก") : QStringLiteral("สอง"));
        // The discount of 5 set by insertRow must travel with the row. It is compared through
        // Money, so the backend's number format does not matter.
        if (reg == "customer")
            QCOMPARE(Money::fromVariant(p.row.value("cust_disc")).toString(2), QStringLiteral("5.00"));
    }
    // Closing during the add writes nothing to the table.
    QCOMPARE(cell(t, QStringLiteral("select count(*) from %1 where %2 = 'NEW'").arg(table(reg), key(reg))),
             QStringLiteral("0"));
}

void TestRegisters::escapeClosesPickList_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("modal");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": pick list")) << b << "1" << true;
        QTest::newRow(qPrintable(b + ": work window from the menu")) << b << "0" << false;
    }
}

// By keyboard: Esc closes a register opened as a modal pick list, as a dialog closes (handing back
// the current row, as its close box does), and asks first while a row is being added, No keeping
// the add; opened from the menu the register is a work window and Esc leaves it open.
void TestRegisters::escapeClosesPickList()
{
    QFETCH(QString, backend);
    QFETCH(QString, mode);
    QFETCH(bool, modal);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    insertRow(t, "customer", "P1", "แรก");
    RecordingTarget target;
    PickListTarget::setActive(&target);
    CustomerRegisterMode = mode;
    ScriptedPrompt prompt;
    QPointer<TRegisterForm> w = make("customer");
    // Has to be set before show(), as Qt does not apply a new modality to a window that is already
    // visible.
    if (modal)
        w->setWindowModality(Qt::ApplicationModal);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QString before = w->currentKey();
    w->SpeedButton1Click(); // add
    // Add is expected to put the focus into a box. If it lies outside the window, the first line
    // edit takes its place, so that the key still reaches this window.
    QWidget *box = QApplication::focusWidget();
    if (!box || !w->isAncestorOf(box)) {
        box = w->findChild<QLineEdit *>();
        box->setFocus();
    }
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!w.isNull() && w->isVisible());
    // As a pick list the window has asked once, and without a scripted yes the answer is No. As a
    // work window it has not reacted to Esc at all. In both cases the add goes on.
    QCOMPARE(prompt.questions().size(), modal ? 1 : 0);
    QCOMPARE(w->RegisterEditState, QStringLiteral("add"));
    prompt.answerYes(); // now drop the row being added
    QTest::keyClick(box, Qt::Key_Escape);
    // With a yes the pick list closes after a second question, while the work window remains open
    // and still has not asked.
    QCOMPARE(w.isNull() || !w->isVisible(), modal);
    QCOMPARE(prompt.questions().size(), modal ? 2 : 0);
    QCOMPARE(target.picks.size(), modal ? 1 : 0);
    if (modal) // the row current before Add, never the boxes
        QCOMPARE(target.picks.first().row.value(QStringLiteral("cust_no")).toString(), before);
    // Just the work window gets here still open; the pick list has closed itself.
    if (w && w->isVisible())
        w->close();
}

void TestRegisters::cancelAndPickList_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("handsAfterCancel");
    for (const QString &b : TestDb::backends()) {
        // Cancelling an edit also ends the pick for customers and suppliers, so leaving afterwards
        // hands back nothing. The staff register keeps the pick alive.
        QTest::newRow(qPrintable(b + ": customer cancel ends it")) << b << "customer"
                                                                   << "1" << false;
        QTest::newRow(qPrintable(b + ": supplier cancel ends it")) << b << "supplier"
                                                                   << "1" << false;
        QTest::newRow(qPrintable(b + ": staff cancel keeps it")) << b << "staff"
                                                                 << "2" << true;
        QTest::newRow(qPrintable(b + ": empty supplier table")) << b << "supplier-empty"
                                                                << "1" << true;
    }
}

void TestRegisters::cancelAndPickList()
{
    QFETCH(QString, backend);
    QFETCH(QString, reg);
    QFETCH(QString, mode);
    QFETCH(bool, handsAfterCancel);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    // The suffix is no register name. It just says that no row is inserted, and it is taken off
    // again before the name is used.
    const bool empty = reg.endsWith("-empty");
    if (empty)
        reg = "supplier";
    else
        insertRow(t, reg, "C1", "หนึ่ง");
    RecordingTarget target;
    PickListTarget::setActive(&target);
    QString &modeVar = reg == "customer"   ? CustomerRegisterMode
                       : reg == "supplier" ? SupplierRegisterMode
                                           : StaffRegisterMode;
    modeVar = mode;
    ScriptedPrompt prompt;
    QPointer<TRegisterForm> w = make(reg);
    // An empty table has no row to edit, so the edit and its cancel are left out there.
    if (!empty) {
        w->SpeedButton3Click();
        w->SpeedButton6Click();
        QCOMPARE(prompt.messages().last(), QStringLiteral("ข้อมูล ถูกยกเลิก... "));
    }
    w->SpeedButton2Click();
    QCOMPARE(target.picks.size(), handsAfterCancel ? 1 : 0);
    // Even with no row the target gets one pick, whose fields read as empty text, so the caller
    // must cope with a blank code.
    if (empty) {
        QCOMPARE(target.picks.first().row.value("cust_no").toString(), QString());
        QCOMPARE(target.picks.first().row.value("cust_name").toString(), QString());
    } else if (handsAfterCancel) {
        QCOMPARE(target.picks.first().row.value(key(reg)).toString(), QStringLiteral("C1"));
    }
    // Holds for each of the rows, whether or not something was handed back.
    QCOMPARE(modeVar, QStringLiteral("0"));
}

void TestRegisters::searchWithQuotes_data()
{
    addBackendRows();
}

void TestRegisters::searchWithQuotes()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    // Two customers share a name so that the search has a tie to settle. The third name would end
    // a text literal and begin new statements if it were pasted into SQL.
    insertRow(t, "customer", "C1", "D'Arcy");
    insertRow(t, "customer", "C2", "D'Arcy");
    insertRow(t, "customer", "C3", "Zed'); drop table customer; --");
    ScriptedPrompt prompt;
    QPointer<TRef_Cust_Sql> w = new TRef_Cust_Sql;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->BitBtn1Click();
    QVERIFY(w->searchPanelShown());
    PagedSqlModel *m = w->searchModel();
    QCOMPARE(m->orderColumn(), QStringLiteral("cust_name"));        // the name key is chosen first
    // findPrefix() gives a position in the sorted list and keyAt() the code that stands there.
    QCOMPARE(m->keyAt(m->findPrefix("D'A")), QStringLiteral("C1")); // two equal names: the first
    QCOMPARE(m->keyAt(m->findPrefix("Zed'); drop")), QStringLiteral("C3"));
    // The same search through the user's path: type into the box and press the button, which
    // closes the panel and moves the window to the row found.
    QTest::keyClicks(w->findChild<QLineEdit *>("Edit101"), "Zed')");
    w->findChild<QPushButton *>("Button4")->click();
    QVERIFY(!w->searchPanelShown());
    QCOMPARE(w->currentKey(), QStringLiteral("C3"));
    QCOMPARE(w->boxText("cust_name"), QStringLiteral("Zed'); drop table customer; --"));
    // The three inserted customers and the walk-in one: the table is still there and complete.
    QCOMPARE(cell(t, "select count(*) from customer"), QStringLiteral("4"));
    // A text that begins no value leaves the list where it was.
    w->BitBtn1Click();
    // The search buttons are named after their column, and choosing one sorts the same model by
    // it.
    w->findChild<QRadioButton *>("SearchKey_cust_tel")->click();
    QCOMPARE(m->orderColumn(), QStringLiteral("cust_tel"));
    // All telephone numbers inserted here are 02-1, so no row begins with "99" and the answer is
    // -1.
    QCOMPARE(m->findPrefix("99"), -1);
    w->close();
}

void TestRegisters::prints_data()
{
    addBackendRows();
}

void TestRegisters::prints()
{
    QFETCH(QString, backend);
    // open() is not called here, because the print functions are given the database directly and
    // no window is built.
    TANDORO_OPEN_DB(t, backend);
    // The name has spaces around it and the second address part is nothing but spaces. The
    // envelope must print the name trimmed and join the filled parts with single spaces: "1 ถนน
    // กทม. 10110".
    QVERIFY(t.exec("update kelvosys set of_name = ' ร้านดี ', of_add1 = '1 ถนน', of_add2 = '  ', of_add4 = 'กทม.', "
                   "of_zip = '10110'"));
    insertRow(t, "customer", "00000042", "สมชาย");
    QVERIFY(t.exec("update customer set cust_add1 = 'บ้าน 1', cust_add4 = 'เชียงใหม่', cust_zip = '50000', "
                   "cust_card = '1234567890123' where cust_no = '00000042'"));
    auto env = RegisterPrints::envelope(t.db(), "customer", "00000042");
    QVERIFY(env->prepare());
    // A reference into the report, so env must live as long as it is used, and prepare() must have
    // laid out the pages before.
    const PageList &pl = env->pages();
    QCOMPARE(pl.pageCount(), 1);
    QVERIFY(pl.findText("ร้านดี").found());
    QVERIFY(pl.findText("1 ถนน กทม. 10110").found());
    QVERIFY(pl.findText("กรุณาส่ง").found());
    QVERIFY(pl.findText("สมชาย").found());
    QVERIFY(pl.findText("เชียงใหม่ 50000").found());
    QVERIFY(pl.findText("โทร. 02-1").found());

    Query q(t.db(), "select * from customer where cust_no = '00000042'");
    // The query stays on this row, since the card and the barcode page both read their record from
    // it.
    QVERIFY(q.exec() && q.next());
    auto card = RegisterPrints::memberCard(t.db(), q.raw().record(), "00000042");
    QVERIFY(card->prepare());
    QVERIFY(card->warnings().isEmpty());
    QVERIFY(card->pages().findText("1234567890123").found());
    const auto bars = card->pages().findItem("Barcode");
    QCOMPARE(bars.size(), 1);
    // The bars carry the customer code with its leading zeros, while the card number above is
    // printed as plain text.
    QCOMPARE(bars.first().item->barcode.data, QStringLiteral("00000042"));
    QCOMPARE(int(bars.first().item->barcode.symbology), int(barcode::Symbology::Code39));
    QVERIFY(!bars.first().item->barcode.showText);
    auto page = RegisterPrints::codeBarcode(t.db(), q.raw().record(), "00000042");
    QVERIFY(page->prepare());
    QVERIFY(page->pages().findText("02-1").found());
}

void TestRegisters::formRegistry()
{
    // The registry is a single shared object. Emptying it first proves that the forms found below
    // come from this one call.
    FormRegistry::instance().clear();
    registerMasterdataForms();
    for (const char *k : {"TRef_Part_Sql", "TRef_Cust_Sql", "TRef_Supply_Sql", "TRef_Sale_Sql"})
        QVERIFY(FormRegistry::instance().has(QLatin1String(k)));
}

QTEST_MAIN(TestRegisters)
#include "tst_registers.moc"
