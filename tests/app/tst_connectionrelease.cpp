/*
 * Opens and closes windows and print forms on each test database and fails a row when Qt reports a
 * connection removed while still in use. A message handler collects those warnings in a global
 * list, which is emptied before each row and checked at its end. Since Qt only warns when the
 * connection is removed, a row must first destroy its window and run the pending deletions;
 * checking earlier would miss the warning. Menu windows are opened through the running main
 * window, counter windows are built directly, and print forms go through their runner.
 */
#include "core/sharedvars.h"
#include "coreui/cMAIN.h"
#include "coreui/cPoke.h"
#include "coreui/cpassword_advance.h"
#include "coreui/formregistry.h"
#include "masterdata/registerforms.h"
#include "pos/cpassword_pos.h"
#include "pos/cpos_quick.h"
#include "pos/cpos_sql.h"
#include "pos/cref_pos_sys.h"
#include "pos/cshow_fevorite.h"
#include "pos/cshow_product.h"
#include "pos/registerforms.h"
#include "printforms/printformbase.h"
#include "printforms/tradedocumentprint.h"
#include "purchasing/cR_Bill.h"
#include "purchasing/registerforms.h"
#include "reports/registerforms.h"
#include "sales/registerforms.h"
#include "support/dialogcloser.h"
#include "support/menuinstallation.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

// Every window that opens a connection of its own, opened and closed as in a day's work. A
// connection removed while a query or a model still holds it makes Qt warn "removeDatabase:
// connection ... is still in use, all queries will cease to work"; that warning fails the row.
namespace
{

// Filled by catchInUse(), emptied in init(), so a warning counts against the row that caused it.
QStringList g_inUse;
// The handler in place before the test; messages are passed on to it, and it is put back at the
// end.
QtMessageHandler g_previous = nullptr;

void catchInUse(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The connection's name stands between the two fragments, so they are looked for separately
    // instead of as one fixed sentence.
    if (message.contains(QLatin1String("removeDatabase")) && message.contains(QLatin1String("still in use")))
        g_inUse << message;
    if (g_previous)
        g_previous(type, context, message);
}

// Menu rows are listed and windows opened by registry key, so a library not registered here loses
// its rows without any failure.
void registerAllForms()
{
    registerCoreForms();
    registerMasterdataForms();
    registerSalesForms();
    registerPurchasingForms();
    registerSupplierBillForms();
    registerReportForms();
    registerPosForms();
}

// Runs the posted deletions (deleteLater of closed windows and released print forms).
void settle()
{
    // processEvents() alone does not run deferred deletions outside an event loop, so they are
    // sent explicitly. Destroying one object may post the deletion of another, hence several
    // rounds.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The print forms of both programs, by the class names CreatePrintForm knows.
const char *const kPrintForms[] = {"TfPrnDO8",
                                   "TfPrn_Loan",
                                   "TfprnDO4s_cus",
                                   "TfPos_Slip_Detail_Vat",
                                   "TfprnDO4s",
                                   "TfPrnDO9",
                                   "TfPrnDO8b",
                                   "TfPrnDO8_Rukka",
                                   "TfPrnDO8Xnew_page",
                                   "TfprnDO4sf_page",
                                   "TfprnDO4sf",
                                   "TfPrnNalvo8new",
                                   "TfPrnEARN8",
                                   "TfPrnDO8new_Wendrik",
                                   "TfPrnDO8new",
                                   "TfPrnDO8Xnew",
                                   "TfPrnDO89_Taluga",
                                   "TfPrnDODunmoor8Xnew",
                                   "TfPrnSTORE9s",
                                   "TfPrnSTORE8",
                                   "Tfprncover4s",
                                   "Tfprncover8",
                                   "TfPrnORD3",
                                   "TfPrnIN3",
                                   "TfPrnQUO3",
                                   "TPrnORD3",
                                   "TPrnQUO3",
                                   "TPrnDO8",
                                   "TPrnDO9",
                                   "TPrnDO4s",
                                   "TPrnDO9s",
                                   "TPrnDO2",
                                   "TPrnDO1",
                                   "TfprnNOTE8_1_1",
                                   "Tfpos_slip_tax_sum",
                                   "TfprnDO4sf_Zellko",
                                   "TfPos_Slip_Detail",
                                   "TfPos_Slip_Sum",
                                   "TfPos_Slip_Detail25_add",
                                   "TfPos_Slip_Detail25_label",
                                   "TfPos_Slip_Sum25",
                                   "tPos_Slip_Detail_Vat"};

} // namespace

// QtTest calls init() and cleanup() around each data row, but a _data function runs before the
// first init() of its test. A _data function that needs the registry therefore has to fill it
// itself.
class TestConnectionRelease : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { g_previous = qInstallMessageHandler(catchInUse); }
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }
    void init()
    {
        g_inUse.clear();
        ResetSharedVariables();
        // Emptied first, so that registration starts from the same state even if something was
        // left behind.
        FormRegistry::instance().clear();
        registerAllForms();
    }
    void cleanup() { FormRegistry::instance().clear(); }

    void menuWindows_data();
    void menuWindows();
    void counterWindows_data();
    void counterWindows();
    void printForms_data();
    void printForms();
};

void TestConnectionRelease::menuWindows_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("closeProgram"); // left open when the program ends
    ResetSharedVariables();
    FormRegistry::instance().clear();
    registerAllForms();
    for (const QString &b : TestDb::backends())
        for (const QString &item : TMAIN::menuItemNames()) {
            const QString key = TMAIN::formKeyOf(item);
            // Menu items without a registered window have nothing to open and give no row.
            if (key.isEmpty() || !FormRegistry::instance().has(key))
                continue;
            // Each window gets two rows per database, as closing it alone and closing the program
            // around it take different paths; 10 windows on 2 databases make 40 rows.
            QTest::addRow("%s: %s", qPrintable(b), qPrintable(item)) << b << item << false;
            QTest::addRow("%s: %s, open at the end", qPrintable(b), qPrintable(item)) << b << item << true;
        }
    FormRegistry::instance().clear();
}

// Each window the menu opens, from the running main window: closed by the user, or still open
// when the program ends.
void TestConnectionRelease::menuWindows()
{
    QFETCH(QString, backend);
    QFETCH(QString, item);
    QFETCH(bool, closeProgram);
    TANDORO_OPEN_DB(t, backend);
    MenuInstallation inst(t);
    ScriptedPrompt prompt;
    DialogCloser closer;
    {
        // The inner block destroys the main window at its end, before the last settle() and the
        // check, so its connections are covered too.
        auto main = inst.startAsAdministrator({1366, 768});
        QCOMPARE(int(main->startupOutcome()), int(StartUp::Outcome::Ready));
        QAction *action = main->menuItem(item);
        QVERIFY(action);
        // The new window is found by comparing the lists before and after the trigger, which needs
        // no knowledge of its title or class.
        const auto before = main->mdiArea()->subWindowList();
        action->trigger();
        QTest::qWait(50);
        QPointer<QMdiSubWindow> sub;
        for (QMdiSubWindow *s : main->mdiArea()->subWindowList())
            if (!before.contains(s))
                sub = s;
        QVERIFY2(sub, qPrintable(item));
        if (!closeProgram) {
            sub->close();
            settle();
            // The QPointer turns null only when the window is destroyed, so one that is merely
            // hidden on closing fails here.
            QVERIFY2(!sub, "the window stays after closing");
        }
        // In the "open at the end" rows the window is still open here and has to go down with the
        // main window.
        main->close();
    }
    settle();
    QVERIFY2(g_inUse.isEmpty(), qPrintable(g_inUse.join(u'\n')));
}

void TestConnectionRelease::counterWindows_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("window");
    for (const QString &b : TestDb::backends())
        for (const char *w : {"Tpos_sql", "Tpos_quick", "Tref_pos_sys", "Tshow_product", "Tshow_fevorite",
                              "Tpassword_pos", "Tpassword_advance"})
            QTest::addRow("%s: %s", qPrintable(b), w) << b << QString::fromLatin1(w);
}

// The counter's windows and the dialogs both programs open over a window.
void TestConnectionRelease::counterWindows()
{
    QFETCH(QString, backend);
    QFETCH(QString, window);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    ScriptedPrompt prompt;
    DialogCloser closer;
    // The keys must match the names in counterWindows_data(): at() throws for a name that is
    // missing here. Only the chosen window is built, as the map holds functions, not widgets.
    const std::map<QString, std::function<QWidget *()>> make = {
        {"Tpos_sql", [] { return new Tpos_sql; }},
        {"Tpos_quick", [] { return new Tpos_quick; }},
        {"Tref_pos_sys", [] { return new Tref_pos_sys; }},
        {"Tshow_product", [] { return new Tshow_product; }},
        {"Tshow_fevorite", [] { return new Tshow_fevorite(QStringLiteral("0")); }},
        {"Tpassword_pos", [] { return new Tpassword_pos; }},
        {"Tpassword_advance", [] { return new Tpassword_advance; }},
    };
    QPointer<QWidget> w = make.at(window)();
    // Makes close() delete the window, which is what releases whatever it still holds.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QTest::qWait(50);
    // The window may already have closed and deleted itself while events ran; the QPointer is null
    // then.
    if (w)
        w->close();
    settle();
    // Catches a window that survived close(); for one already gone this deletes a null pointer,
    // which does nothing.
    delete w.data();
    settle();
    QVERIFY2(g_inUse.isEmpty(), qPrintable(g_inUse.join(u'\n')));
}

void TestConnectionRelease::printForms_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    for (const QString &b : TestDb::backends())
        for (const char *f : kPrintForms)
            QTest::addRow("%s: %s", qPrintable(b), f) << b << QString::fromLatin1(f);
}

// Each print form opens its own connection for one printout and releases it after the preview.
void TestConnectionRelease::printForms()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    TANDORO_OPEN_DB(t, backend);
    signIn();
    useDatabase(t);
    ScriptedPrompt prompt;
    // The document to print is set through shared variables, not arguments. init() resets these
    // before each row, so they have to be set here, ahead of RunPrintForm().
    CurrentDocumentNo = QStringLiteral("IVAA2000001");
    PrintDocumentKind = 2;
    PrintPurposeNumber = 1;
    QPointer<PrintFormBase> f = RunPrintForm([&form] { return CreatePrintForm(form); }, QStringLiteral("0"));
    // Dismisses the preview as a user would; the form may be gone already, or have no preview.
    if (f && f->previewDialog())
        f->previewDialog()->reject();
    settle();
    // The form must be destroyed by now, since one still alive could hide a connection that has
    // not been removed yet.
    QVERIFY(!f);
    QVERIFY2(g_inUse.isEmpty(), qPrintable(g_inUse.join(u'\n')));
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included below the class.
QTEST_MAIN(TestConnectionRelease)
#include "tst_connectionrelease.moc"
