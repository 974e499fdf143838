/*
 * Drives the settings windows (system, office, printing), the number heads window and the about
 * box as a user would, against a scratch program folder and a test database. A save is judged by
 * its messages, by the kelvosys row read back through a separate query, by the one-value files in
 * the folder and by whether the program was asked to end. Ending the program is replaced by a
 * counter, and prompts are answered by ScriptedPrompt. Shared variables must be set before a
 * window is opened. The last cases host registered windows in an MDI area and check their size and
 * how they close.
 */
#include "core/printsettings.h"
#include "core/programend.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "core/startup.h"
#include "core/systemsettings.h"
#include "coreui/cAboutMe.h"
#include "coreui/cCut_Lankor.h"
#include "coreui/cRef_Office_Sql.h"
#include "coreui/cRef_Print.h"
#include "coreui/cRef_Sys_Sql.h"
#include "coreui/ccheck_head.h"
#include "coreui/formregistry.h"
#include "coreui/settingsforms.h"
#include "coreui/windowkit.h"
#include "platform/db/query.h"
#include "platform/localdb/controlfile.h"
#include "platform/shell/shell.h"
#include "support/screenshot.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

namespace
{

// Expected from both the system and the print settings window; the office window has a different
// text for the same failure.
const QString kFailed = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้  ต้องดำเนินการใหม่อีกครั้ง...");
const QString kPrefixShort = QStringLiteral("ข้อมูลหมวดนำหน้าไม่ครบ 4 หลัก");
const QString kBadRate = QStringLiteral("อัตราภาษีต้องเป็นตัวเลข 0 - 100");
// The closing notice is the last message of a successful system or office save. Print settings
// save without any message.
const QString kClosing = QStringLiteral("โปรแกรมนี้จะปิดตัวเองทันที เมื่อเปิดขึ้นมาใหม่ ค่าที่ตั้งไว้จึงจะมีผล ");
const QString kPrefixChanged =
    QStringLiteral("มีการเปลี่ยนหมวด ต้องกำหนดเลขที่ใบสำคัญใหม่ที่ เมนู / เริ่ม-เลิก/กำหนดเลขที่ใบสำคัญ / ปรับปัจจุบัน ... ");
// Shown as a warning ahead of the closing notice; it does not stop the save.
const QString kNoStockCheck =
    QStringLiteral("เลือกไม่ตรวจนับสินค้าก่อนการขาย เฉพาะระบบ ( P.O.S เท่านั้น )  จะไม่ตรวจว่ามีจำนวนจริงใน Stock "
                   "หรือไม่ ถ้าจะเลือกใช้งานต้องแน่ใจว่ามีสินค้าอยู่จริง...");

// Counts calls of the handler set in init(), so a case can tell that the program would have ended,
// and how often.
int g_programEnds = 0;

void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    // Truncate matters where a case writes a shorter text over a file that pointAt has already
    // filled.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // The marker keeps a file that cannot be opened apart from one that is empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The program folder is the test's scratch folder, with the one-value files start-up reads.
QString pointAt(TestDb &t)
{
    // Must come first, because the lines below write into AppFolder.
    useDatabase(t);
    writeFile(AppFolder + QStringLiteral("App_Database.txt"), t.databaseKind().toUtf8());
    writeFile(AppFolder + QStringLiteral("App_Branch.txt"), "001\n");
    writeFile(AppFolder + QStringLiteral("App_Cash.txt"), "1\r\n");
    writeFile(AppFolder + QStringLiteral("App_Tax.txt"), "7\r\n");
    // The rate in memory agrees with App_Tax.txt, as it would after a real start.
    VatRateText = QStringLiteral("7");
    return AppFolder;
}

QString settingsRow(TestDb &t)
{
    // Joins all columns of the row into one text, so comparing two snapshots shows a change in any
    // column, not just in those a window edits. Without a row the text is empty.
    Query q(t.db());
    q.exec(QStringLiteral("select * from kelvosys where of_id = 1"));
    QStringList out;
    if (q.next())
        for (int i = 0; i < q.raw().record().count(); ++i)
            out << q.text(i);
    return out.join(u'|');
}

QString column(TestDb &t, const QString &name)
{
    // Loads the row anew on each call, so the value is what the database holds now and not what a
    // window shows.
    SettingsRow row;
    row.load(t.db());
    return row.value(name);
}

template <typename W> std::unique_ptr<W> open()
{
    // The caller owns the window, and it is destroyed when the pointer goes out of scope or is
    // reset.
    auto w = std::make_unique<W>();
    w->show();
    return w;
}

} // namespace

class TestSettingsWindows : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void systemRefusals_data();
    void systemRefusals();
    void systemSaveIsReadAtNextStart_data();
    void systemSaveIsReadAtNextStart();
    void systemFailedSaveChangesNothing_data();
    void systemFailedSaveChangesNothing();
    void systemLoadsDamagedFlags_data();
    void systemLoadsDamagedFlags();
    void vatRateKeyCheck();
    void officeSave_data();
    void officeSave();
    void printSave_data();
    void printSave();
    void printRefusalQuotesAHead_data() { addBackendRows(); }
    void printRefusalQuotesAHead();
    void englishCaptions();
    void aboutBox();
    void windowsFitAndClose_data();
    void windowsFitAndClose();
    void escapeClosesUnlessEditsAreKept_data();
    void escapeClosesUnlessEditsAreKept();
};

void TestSettingsWindows::init()
{
    ResetSharedVariables();
    UiLanguage = QStringLiteral("0");
    // The office case later sets OfficeCode to another value, to tell the running program's code
    // from the stored one.
    BranchCode = OfficeCode = QStringLiteral("001");
    g_programEnds = 0;
    // With the handler in place a successful save adds one to the counter, and the case can go on
    // to look at the row and the files.
    ProgramEnd::setHandler([] { ++g_programEnds; });
}

void TestSettingsWindows::cleanup()
{
    // Both settings are global and would otherwise reach the next case, even when this one stopped
    // at a failed check.
    Query::failAfter(0);
    ProgramEnd::setHandler(nullptr);
}

void TestSettingsWindows::systemRefusals_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("box"); // prefix box given the text below, -1 none
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("message");
    const QString control = SystemSettings::controlRefusal();
    for (const QString &b : TestDb::backends()) {
        for (int box = 0; box < 6; ++box)
            QTest::newRow(qPrintable(b + QStringLiteral(": 3-character prefix in box %1").arg(box + 1)))
                << b << box << "ABC"
                << "7" << kPrefixShort;
        // SQLite would store these and every later number would carry them; PostgreSQL refuses a NUL.
        QTest::newRow(qPrintable(b + ": NUL in the first prefix"))
            << b << 0 << QStringLiteral("AB") + QChar(0) + u'C' << "7" << control;
        // The control-character prefixes are four characters long, here A, B, tab and C, so the
        // length check lets them pass and the refusal must come from the control character.
        QTest::newRow(qPrintable(b + ": tab in the order prefix")) << b << 4 << "AB\tC"
                                                                   << "7" << control;
        QTest::newRow(qPrintable(b + ": line break in the quotation prefix")) << b << 5 << "AB\nC"
                                                                              << "7" << control;
        // The C is joined on separately because a hex escape inside the literal would take it as a
        // further hex digit.
        QTest::newRow(qPrintable(b + ": escape in the fourth prefix"))
            << b << 3 << QStringLiteral("AB") + QChar(0x1b) + u'C' << "7" << control;
        // With box -1 the prefixes stay as loaded, which leaves the rate as the only bad value.
        QTest::newRow(qPrintable(b + ": rate is a word")) << b << -1 << ""
                                                          << "seven" << kBadRate;
        // A well-formed number that fails on the range alone.
        QTest::newRow(qPrintable(b + ": rate over 100")) << b << -1 << ""
                                                         << "107" << kBadRate;
        QTest::newRow(qPrintable(b + ": rate empty")) << b << -1 << ""
                                                      << "" << kBadRate;
        QTest::newRow(qPrintable(b + ": rate two points")) << b << -1 << ""
                                                           << "7.0.1" << kBadRate;
        // The comma must be refused, not read as a decimal point or dropped, which would turn 7,5
        // into 7.5 or 75.
        QTest::newRow(qPrintable(b + ": rate with a decimal comma")) << b << -1 << ""
                                                                     << "7,5" << kBadRate;
        QTest::newRow(qPrintable(b + ": rate with a blank inside")) << b << -1 << ""
                                                                    << "7 5" << kBadRate;
    }
}

// A refused save changes neither the row nor the files, and the program goes on.
void TestSettingsWindows::systemRefusals()
{
    QFETCH(QString, backend);
    QFETCH(int, box);
    QFETCH(QString, prefix);
    QFETCH(QString, rate);
    QFETCH(QString, message);
    TANDORO_OPEN_DB(t, backend);
    const QString folder = pointAt(t);
    // With the stock check on, the warning about selling without it stays away and the refusal is
    // the single message expected.
    QVERIFY(t.exec(QStringLiteral("update kelvosys set POS_CHK_STK = '1' where of_id = 1")));
    // Taken after the update above, so the snapshot already contains it.
    const QString before = settingsRow(t);
    ScriptedPrompt prompt;
    auto w = open<TRef_Sys_Sql>();
    w->editButton()->click();
    QCOMPARE(w->state(), QStringLiteral("edit"));
    if (box >= 0)
        w->prefixBox(box)->setText(prefix);
    w->vatRateBox()->setText(rate);
    w->saveButton()->click();
    QCOMPARE(prompt.messages(), QStringList{message});
    QCOMPARE(settingsRow(t), before);
    // The exact bytes are compared, line ending included, so rewriting the same value in another
    // form would show up.
    QCOMPARE(readFile(folder + "App_Cash.txt"), QByteArray("1\r\n"));
    QCOMPARE(readFile(folder + "App_Tax.txt"), QByteArray("7\r\n"));
    QCOMPARE(g_programEnds, 0);
    // The user stays in the edit and can correct the value.
    QCOMPARE(w->state(), QStringLiteral("edit"));
}

void TestSettingsWindows::systemSaveIsReadAtNextStart_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("changePrefix");
    QTest::addColumn<int>("stockCheck");
    QTest::addColumn<QStringList>("messages");
    for (const QString &b : TestDb::backends()) {
        // The messages are listed in the order they must appear, the closing notice last.
        QTest::newRow(qPrintable(b + ": prefixes kept")) << b << false << 1 << QStringList{kClosing};
        QTest::newRow(qPrintable(b + ": purchase-order prefix changed"))
            << b << true << 1 << QStringList{kPrefixChanged, kClosing};
        QTest::newRow(qPrintable(b + ": no stock check warns, still saves"))
            << b << false << 0 << QStringList{kNoStockCheck, kClosing};
    }
}

// Port index 3 and rate 10 go to the row and to the files start-up reads, under the names it
// reads them by; the program ends through the one routine, and the next start has the values.
void TestSettingsWindows::systemSaveIsReadAtNextStart()
{
    QFETCH(QString, backend);
    QFETCH(bool, changePrefix);
    QFETCH(int, stockCheck);
    QFETCH(QStringList, messages);
    TANDORO_OPEN_DB(t, backend);
    const QString folder = pointAt(t);
    ScriptedPrompt prompt;
    auto w = open<TRef_Sys_Sql>();
    QVERIFY(w->prefixBox(0)->isReadOnly());
    // Box 4, the purchase-order prefix, can be typed into even before Edit is pressed, unlike box
    // 0.
    QVERIFY(!w->prefixBox(4)->isReadOnly());
    QVERIFY(!w->saveButton()->isEnabled());
    w->editButton()->click();
    QVERIFY(!w->prefixBox(0)->isReadOnly());
    // While editing, the exit button is off and saving is on.
    QVERIFY(w->saveButton()->isEnabled() && !w->exitButton()->isEnabled());
    // The list index itself is stored: index 3 becomes "3" in COM_PORT and in App_Cash.txt.
    w->drawerPortList()->setCurrentIndex(3);
    w->vatRateBox()->setText(QStringLiteral("10"));
    w->stockCheckGroup()->setItemIndex(stockCheck);
    if (changePrefix)
        w->prefixBox(4)->setText(QStringLiteral("PONW"));
    w->saveButton()->click();
    QCOMPARE(prompt.messages(), messages);
    QCOMPARE(g_programEnds, 1);
    QCOMPARE(column(t, "COM_PORT"), QStringLiteral("3"));
    QCOMPARE(column(t, "POS_CHK_STK"), QString::number(stockCheck));
    // One box feeds two columns: PONW typed into box 4 must land in both PREFIX5 and PREFIX6. The
    // quotation prefix likewise fills PREFIX7 and PREFIX8.
    const QString po = changePrefix ? QStringLiteral("PONW") : QStringLiteral("POAA");
    QCOMPARE(column(t, "PREFIX5"), po);
    QCOMPARE(column(t, "PREFIX6"), po);
    QCOMPARE(column(t, "PREFIX7"), QStringLiteral("QTAA"));
    QCOMPARE(column(t, "PREFIX8"), QStringLiteral("QTAA"));
    // Exactly the names start-up opens; no lower-case twins beside them.
    QCOMPARE(readFile(folder + "App_Cash.txt").trimmed(), QByteArray("3"));
    // Trimmed, because the line ending after the value is not what is being checked.
    QCOMPARE(readFile(folder + "App_Tax.txt").trimmed(), QByteArray("10"));
    QVERIFY(!QFile::exists(folder + "app_cash.txt"));
    QVERIFY(!QFile::exists(folder + "app_tax.txt"));

    // The window and the test's own connection are let go before start-up opens the database by
    // itself.
    w.reset();
    t.connection().close();
    QString err;
    // Start-up gets the database kind and the connection string from this control file, and
    // app_path.txt, written next, leads it to the program folder.
    QVERIFY2(ControlFile::write(folder + QStringLiteral("data_control.abs"), QStringLiteral("wren2718"),
                                {{t.databaseKind(), t.connectionString()}}, &err),
             qPrintable(err));
    writeFile(t.folder() + QStringLiteral("/app_path.txt"), folder.toUtf8());
    // Wipes the port and the rate from memory, so the checks below can pass only on values that
    // start-up has read again.
    ResetSharedVariables();
    prompt.clear();
    QCOMPARE(int(StartUp::run(t.folder())), int(StartUp::Outcome::Ready));
    QCOMPARE(CashDrawerPort, QStringLiteral("3"));
    QCOMPARE(VatRateText, QStringLiteral("10"));
    // The rate is kept both as text and as a number, and the two must agree.
    QCOMPARE(VatRate, 10.0);
}

void TestSettingsWindows::systemFailedSaveChangesNothing_data()
{
    addBackendRows();
}

// The update fails: the row and both files stay as they were and the window stays open in edit.
void TestSettingsWindows::systemFailedSaveChangesNothing()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QString folder = pointAt(t);
    // Keeps the stock check warning out, so the failure text is the only message.
    QVERIFY(t.exec(QStringLiteral("update kelvosys set POS_CHK_STK = '1' where of_id = 1")));
    const QString before = settingsRow(t);
    ScriptedPrompt prompt;
    auto w = open<TRef_Sys_Sql>();
    w->editButton()->click();
    // Port 5 and rate 9 differ from the stored 1 and 7, so a file written before the update failed
    // would be noticed.
    w->drawerPortList()->setCurrentIndex(5);
    w->vatRateBox()->setText(QStringLiteral("9"));
    // Makes the next statement fail. It is armed this late because opening the window runs
    // statements of its own.
    Query::failAfter(1);
    w->saveButton()->click();
    // Switched off before settingsRow runs its select.
    Query::failAfter(0);
    QCOMPARE(prompt.messages(), QStringList{kFailed});
    QCOMPARE(settingsRow(t), before);
    QCOMPARE(readFile(folder + "App_Cash.txt"), QByteArray("1\r\n"));
    QCOMPARE(readFile(folder + "App_Tax.txt"), QByteArray("7\r\n"));
    QCOMPARE(g_programEnds, 0);
    QCOMPARE(w->state(), QStringLiteral("edit"));

    // A file that cannot be written is reported, not passed over as a success.
    prompt.clear();
    // The file has to go first, since a folder cannot be created under a name that a file already
    // has.
    QFile::remove(folder + "App_Tax.txt");
    QVERIFY(QDir().mkpath(folder + "App_Tax.txt")); // a folder where the file should be
    // Saves again from the same edit, this time without a database failure. The message says the
    // data was saved but the file was not, and the program does not end.
    w->saveButton()->click();
    QCOMPARE(prompt.messages().size(), 1);
    QVERIFY2(prompt.messages().first().startsWith(QStringLiteral("บันทึกข้อมูลแล้ว แต่เขียนแฟ้มไม่ได้")),
             qPrintable(prompt.messages().first()));
    QCOMPARE(g_programEnds, 0);
}

void TestSettingsWindows::systemLoadsDamagedFlags_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QByteArray>("portFile");
    for (const QString &b : TestDb::backends()) {
        // Each row pairs a bad flag with a bad port file: no digit at all, an empty file, or a
        // number past the end of the list.
        QTest::newRow(qPrintable(b + ": empty flags")) << b << "" << QByteArray("abc");
        QTest::newRow(qPrintable(b + ": letters")) << b << "x" << QByteArray("");
        QTest::newRow(qPrintable(b + ": digit beyond the items")) << b << "7" << QByteArray("12");
    }
}

// Flags the window cannot show select the first item; loading goes on.
void TestSettingsWindows::systemLoadsDamagedFlags()
{
    QFETCH(QString, backend);
    QFETCH(QString, flag);
    QFETCH(QByteArray, portFile);
    TANDORO_OPEN_DB(t, backend);
    const QString folder = pointAt(t);
    // Replaces the valid "1" that pointAt has just written.
    writeFile(folder + "App_Cash.txt", portFile);
    Query q(t.db(),
            QStringLiteral(
                "update kelvosys set HAVE_VAT = :f, TYPE_VAT = :f2, TOUCH = :f3, LANGQUE = :f4 where of_id = 1"));
    // The same bad text goes into all four flags, so each of them has to fall back to its first
    // item independently.
    q.bind(":f", flag).bind(":f2", flag).bind(":f3", flag).bind(":f4", flag);
    QVERIFY2(q.exec(), qPrintable(q.errorText()));
    ScriptedPrompt prompt;
    auto w = open<TRef_Sys_Sql>();
    // Damaged values are replaced quietly; opening the window must not raise a prompt.
    QCOMPARE(prompt.messages(), QStringList{});
    const SystemSettingsValues v = w->shownValues();
    QCOMPARE(v.haveVat, 0);
    QCOMPARE(v.typeVat, 0);
    QCOMPARE(v.touch, 0);
    QCOMPARE(v.language, 0);
    QCOMPARE(v.cashDrawerPort, 0);
    // A sound column still arrives, which shows that the bad flags did not break off the load.
    QCOMPARE(v.prefix1, QStringLiteral("IVAA"));
}

// The check is on the text after the key: a key that makes it no number is taken back.
void TestSettingsWindows::vatRateKeyCheck()
{
    // The check works on typed text and not on the database, so a single backend is enough.
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    pointAt(t);
    ScriptedPrompt prompt;
    auto w = open<TRef_Sys_Sql>();
    w->editButton()->click();
    QLineEdit *box = w->vatRateBox();
    box->setFocus();
    // With the old rate selected the first key replaces it. The box then passes through "7" and
    // "7." to "7.5", so the unfinished "7." must be accepted too.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("7.5"));
    QCOMPARE(box->text(), QStringLiteral("7.5"));
    QVERIFY(prompt.messages().isEmpty());
    // Would make "7.5x", so the key is undone and the message appears once.
    QTest::keyClicks(box, QStringLiteral("x"));
    QCOMPARE(box->text(), QStringLiteral("7.5"));
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("is not valid number")});
    // The first key into an empty box is checked too.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
    // The text "7.5" has three characters, hence three presses to empty the box.
    QCOMPARE(box->text(), QString());
    prompt.clear();
    QTest::keyClicks(box, QStringLiteral("a"));
    QCOMPARE(box->text(), QString());
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("is not valid number")});
}

void TestSettingsWindows::officeSave_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<QStringList>("messages");
    for (const QString &b : TestDb::backends()) {
        // The blanks around the name are part of the expected stored value, so trimming on save
        // would fail here.
        QTest::newRow(qPrintable(b + ": saved with blanks")) << b << "  ร้านดี  " << false << QStringList{kClosing};
        QTest::newRow(qPrintable(b + ": empty name"))
            << b << "" << false << QStringList{QStringLiteral("ไม่มีข้อมูลรหัส ... ")};
        // The name itself is valid; the failure comes from the armed statement.
        QTest::newRow(qPrintable(b + ": update fails"))
            << b << "ร้านดี" << true << QStringList{QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...")};
        // Refused alike on every database: SQLite would store them, PostgreSQL refuses a NUL.
        const QStringList control{QStringLiteral("ชื่อสถานประกอบการ: ") + SystemSettings::controlRefusal()};
        QTest::newRow(qPrintable(b + ": NUL in the name"))
            << b << QStringLiteral("ร้าน") + QChar(0) + QStringLiteral("ดี") << false << control;
        QTest::newRow(qPrintable(b + ": tab in the name")) << b << QStringLiteral("ร้าน\tดี") << false << control;
        QTest::newRow(qPrintable(b + ": line break in the name"))
            << b << QStringLiteral("ร้าน\r\nดี") << false << control;
    }
}

// The office code is the one the program started with; typed blanks are kept; a refused or
// failed save leaves the row as it was.
void TestSettingsWindows::officeSave()
{
    QFETCH(QString, backend);
    QFETCH(QString, name);
    QFETCH(bool, fail);
    QFETCH(QStringList, messages);
    TANDORO_OPEN_DB(t, backend);
    pointAt(t);
    // Differs on purpose from the 001 in the row. Before Edit the window shows the stored 001;
    // after Edit it shows 002, the code that will be saved.
    OfficeCode = QStringLiteral("002");
    const QString before = settingsRow(t);
    ScriptedPrompt prompt;
    auto w = open<TRef_Office_Sql>();
    QVERIFY(w->nameBox()->isReadOnly());
    QCOMPARE(w->officeCodeBox()->text(), QStringLiteral("001"));
    w->editButton()->click();
    QVERIFY(!w->nameBox()->isReadOnly());
    // The code stays locked during an edit, since it comes from the running program and not from
    // typing.
    QVERIFY(w->officeCodeBox()->isReadOnly());
    QCOMPARE(w->officeCodeBox()->text(), QStringLiteral("002"));
    w->nameBox()->setText(name);
    w->taxIdBox()->setText(QStringLiteral("0105551234567"));
    w->address1Box()->setText(QStringLiteral(" 12 ถนนสุขุมวิท "));
    if (fail)
        Query::failAfter(1);
    w->saveButton()->click();
    Query::failAfter(0);
    QCOMPARE(prompt.messages(), messages);
    // The closing notice on its own stands for success; the other expected lists belong to a
    // refusal or a failed update.
    const bool saved = messages == QStringList{kClosing};
    QCOMPARE(g_programEnds, saved ? 1 : 0);
    if (!saved) {
        // The tax number and the address were changed as well, so the whole row is compared and
        // not just the name.
        QCOMPARE(settingsRow(t), before);
        return;
    }
    QCOMPARE(column(t, "OF_NAME"), name);
    QCOMPARE(column(t, "OF_ADD1"), QStringLiteral(" 12 ถนนสุขุมวิท "));
    QCOMPARE(column(t, "OF_TAXID"), QStringLiteral("0105551234567"));
    // The running office code is written to two columns, OF_NO and OF_BRANCH.
    QCOMPARE(column(t, "OF_NO"), QStringLiteral("002"));
    QCOMPARE(column(t, "OF_BRANCH"), QStringLiteral("002"));
}

void TestSettingsWindows::printSave_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("top");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<QString>("message"); // empty: saved
    for (const QString &b : TestDb::backends()) {
        // 60 is a valid number that must be stored as typed and not pulled into the range named on
        // the label.
        QTest::newRow(qPrintable(b + ": top 60 stays 60")) << b << "60" << false << "";
        QTest::newRow(qPrintable(b + ": top 12.5")) << b << "12.5" << false << "";
        // The second character is the letter O, not a zero. The message quotes the text as typed.
        QTest::newRow(qPrintable(b + ": margin not a number"))
            << b << "1O" << false << QStringLiteral("ระยะการพิมพ์ต้องเป็นตัวเลข (1O)");
        QTest::newRow(qPrintable(b + ": margin with a decimal comma"))
            << b << "1,5" << false << QStringLiteral("ระยะการพิมพ์ต้องเป็นตัวเลข (1,5)");
        QTest::newRow(qPrintable(b + ": margin with a blank inside"))
            << b << "1 5" << false << QStringLiteral("ระยะการพิมพ์ต้องเป็นตัวเลข (1 5)");
        QTest::newRow(qPrintable(b + ": margin empty"))
            << b << "" << false << QStringLiteral("ระยะการพิมพ์ต้องเป็นตัวเลข ()");
        QTest::newRow(qPrintable(b + ": update fails")) << b << "5" << true << kFailed;
    }
}

// "13 Paper Customer" is stored as "12"; the margin label's range is advice; a refused or failed
// save leaves the row and keeps the edit toolbar; the program never ends here.
void TestSettingsWindows::printSave()
{
    QFETCH(QString, backend);
    QFETCH(QString, top);
    QFETCH(bool, fail);
    QFETCH(QString, message);
    TANDORO_OPEN_DB(t, backend);
    pointAt(t);
    const QString before = settingsRow(t);
    ScriptedPrompt prompt;
    auto w = open<TRef_Print>();
    QVERIFY(w->topBox()->isReadOnly());
    // The cheque margins can be typed into without pressing Edit, while the page margins cannot.
    QVERIFY(!w->chequeTopBox()->isReadOnly());
    // Thirteen items have indexes 0 to 12, so the number in a caption is one above the stored
    // index: "13 Paper Customer" is index 12.
    QCOMPARE(w->backLayoutGroup()->count(), 13);
    QCOMPARE(w->backLayoutGroup()->button(12)->text(), QStringLiteral("13 Paper Customer 8.5\" * 11\""));
    QCOMPARE(w->backLayoutGroup()->button(3)->text(), QStringLiteral("4    Paper Long [code] 8.5\" * 11\" "));
    QCOMPARE(w->slipLayoutGroup()->button(5)->text(), QStringLiteral("6  Customer "));
    w->editButton()->click();
    QVERIFY(!w->topBox()->isReadOnly());
    // The layout is changed in the failing cases too, so an update that got through in part would
    // alter the row.
    w->backLayoutGroup()->button(12)->click();
    w->slipLayoutGroup()->button(4)->click();
    w->topBox()->setText(top);
    w->chequeLeftBox()->setText(QStringLiteral("3.25"));
    if (fail)
        Query::failAfter(1);
    w->saveButton()->click();
    Query::failAfter(0);
    QCOMPARE(g_programEnds, 0);
    if (!message.isEmpty()) {
        QCOMPARE(prompt.messages(), QStringList{message});
        QCOMPARE(settingsRow(t), before);
        QVERIFY(w->saveButton()->isEnabled());
        return;
    }
    // A successful save is silent and returns the window to its locked state, with Edit available
    // again.
    QCOMPARE(prompt.messages(), QStringList{});
    QVERIFY(!w->saveButton()->isEnabled() && w->editButton()->isEnabled());
    QCOMPARE(column(t, "LINE5"), QStringLiteral("12"));
    // Button 4 is the fifth slip item and goes to LINE6, while the back layout goes to LINE5.
    QCOMPARE(column(t, "LINE6"), QStringLiteral("4"));
    SettingsRow row;
    row.load(t.db());
    // Compared as numbers, so it does not matter how the column writes them: 60 and 60.00 are
    // equal.
    QCOMPARE(row.number("PRN_TOP"), top.toDouble());
    QCOMPARE(row.number("PRN_C_LEFT"), 3.25);
    // Reopened, the window shows what was stored.
    auto again = open<TRef_Print>();
    // Compared as text: the box must show 60 or 12.5 just as it was typed, without added zeros.
    QCOMPARE(again->topBox()->text(), top);
    QCOMPARE(again->backLayoutGroup()->itemIndex(), 12);
}

// A margin of 10 MB (the box holds 12 characters, a caller may pass more) is quoted by its head
// only, on one line; nothing is written.
void TestSettingsWindows::printRefusalQuotesAHead()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    pointAt(t);
    const QString before = settingsRow(t);
    PrintSettingsValues v;
    // The other values are loaded from the row, so the left margin is the only reason to refuse.
    QVERIFY(PrintSettings::load(t.db(), v));
    v.left = QStringLiteral("1\n") + QString(10 * 1024 * 1024, u'x');
    QString message;
    QCOMPARE(int(PrintSettings::save(t.db(), v, &message)), int(PrintSettings::SaveResult::Refused));
    // The quoted head is 40 characters: the 1, a ? in place of the line break, and 38 of the x
    // characters. Dots mark the rest as cut.
    QCOMPARE(message, QStringLiteral("ระยะการพิมพ์ต้องเป็นตัวเลข (1?%1...)").arg(QString(38, u'x')));
    QCOMPARE(settingsRow(t), before);
}

// English captions by language, with the exact items.
void TestSettingsWindows::englishCaptions()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    pointAt(t);
    // Set before the windows open, since each takes its captions from the language in force when
    // it is opened.
    UiLanguage = QStringLiteral("1");
    ScriptedPrompt prompt;
    auto sys = open<TRef_Sys_Sql>();
    QCOMPARE(sys->windowTitle(), QStringLiteral(" Setup OrbelSTORE "));
    QCOMPARE(sys->editButton()->text(), QStringLiteral("&Edit"));
    auto office = open<TRef_Office_Sql>();
    QCOMPARE(office->windowTitle(), QStringLiteral(" OFFICE "));
    auto print = open<TRef_Print>();
    QCOMPARE(print->windowTitle(), QStringLiteral(" Set Printing "));
    QCOMPARE(print->exitButton()->text(), QStringLiteral("E&xit"));
    auto heads = open<Tcheck_head>();
    QCOMPARE(heads->windowTitle(), QStringLiteral("Fix Bill No."));
    QCOMPARE(heads->processButton()->text(), QStringLiteral("&Process"));
    // Lao captions (language 2) keep the Thai window.
    UiLanguage = QStringLiteral("2");
    // The system window opened earlier is still in English; this new one is opened under language
    // 2.
    auto lao = open<TRef_Sys_Sql>();
    QCOMPARE(lao->windowTitle(), QStringLiteral(" ข้อมูลอ้างอิงตั้งค่าระบบ"));
    QCOMPARE(prompt.messages(), QStringList{});
}

// Version, database kind and the machine's addresses; a missing text file leaves the text empty.
void TestSettingsWindows::aboutBox()
{
    QTemporaryDir dir;
    // The slash is needed because file names are appended to AppFolder directly.
    AppFolder = dir.path() + QStringLiteral("/");
    // The label is not the stored text with a point put in: "788" must show as VER 7.89, and "787"
    // further down as VER 7.86.
    DatabaseVersionText = QStringLiteral("788");
    DatabaseKind = QStringLiteral("7");
    ScriptedPrompt prompt;
    auto w = open<TAboutMe>();
    QCOMPARE(w->versionLabel()->text(), QStringLiteral("VER 7.89"));
    // Kind "7" is displayed as "1", whereas "4" below is displayed unchanged.
    QCOMPARE(w->databaseKindLabel()->text(), QStringLiteral("1"));
    QCOMPARE(w->licenceText()->toPlainText(), QString());
    // Built from the addresses of the machine the test runs on, one per line. With no address the
    // label is just the IP prefix.
    QString ips = QStringLiteral("IP ");
    for (const QString &a : Shell::localIpv4Addresses())
        ips += a + u'\n';
    QCOMPARE(w->addressLabel()->text(), ips);
    QCOMPARE(TAboutMe::LocalIpAddresses(), Shell::localIpv4Addresses());
    QVERIFY(prompt.messages().isEmpty());

    // Written after the first window was checked with the file absent; the Thai text also shows
    // that the file is read as UTF-8.
    writeFile(AppFolder + QStringLiteral("tandoro70LC.txt"), "ใบอนุญาต 1 เครื่อง\n");
    DatabaseVersionText = QStringLiteral("787");
    DatabaseKind = QStringLiteral("4");
    // A new window is opened because the changed variables and the new file are expected to show
    // in a fresh one.
    auto second = open<TAboutMe>();
    QCOMPARE(second->versionLabel()->text(), QStringLiteral("VER 7.86"));
    QCOMPARE(second->databaseKindLabel()->text(), QStringLiteral("4"));
    QCOMPARE(second->licenceText()->toPlainText(), QStringLiteral("ใบอนุญาต 1 เครื่อง\n"));
}

void TestSettingsWindows::windowsFitAndClose_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("closer");
    // The second column is the object name of the widget that closes the window.
    QTest::newRow("system settings") << "TRef_Sys_Sql"
                                     << "SpeedButton2";
    QTest::newRow("office") << "TRef_Office_Sql"
                            << "SpeedButton2";
    QTest::newRow("print settings") << "TRef_Print"
                                    << "SpeedButton2";
    QTest::newRow("number heads") << "Tcheck_head"
                                  << "Button1";
    QTest::newRow("data reduction") << "TCut_Lankor"
                                    << "Button2";
    // The about box closes through a picture, not a push button, and the case handles it
    // separately.
    QTest::newRow("about box") << "TAboutMe"
                               << "Image1";
}

// Each window is registered under its key, opens inside the visible part of a 1366x768 main
// window's work area and its own exit closes its sub-window.
void TestSettingsWindows::windowsFitAndClose()
{
    QFETCH(QString, key);
    QFETCH(QString, closer);
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    pointAt(t);
    // Emptied first, so has(key) can be true only through registerSettingsForms.
    FormRegistry::instance().clear();
    registerSettingsForms();
    QVERIFY(FormRegistry::instance().has(key));
    ScriptedPrompt prompt;
    QMdiArea area;
    area.resize(1366, 768 - 90); // menu, toolbar and frame of the main window
    area.show();
    QWidget *w = FormRegistry::instance().create(key);
    QVERIFY(w);
    // Closing must also destroy: the sub-window owns the form once it is added, and the guarded
    // pointer turns null when the sub-window is deleted.
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> sub = area.addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    // Lets the pending show and layout events run, so the geometry measured below is final.
    QCoreApplication::processEvents();
    const QRect visible = area.viewport()->rect();
    QVERIFY2(
        visible.contains(sub->geometry()),
        qPrintable(QStringLiteral("%1x%2+%3+%4").arg(sub->width()).arg(sub->height()).arg(sub->x()).arg(sub->y())));
    // A window shrunk to almost nothing would also fit the area, so a least size is required.
    QVERIFY(sub->width() >= 300 && sub->height() >= 200);
    // Nothing is cut off: the contents fit or scroll.
    if (auto *scroll = w->findChild<QScrollArea *>(QStringLiteral("ScrollBox")))
        QVERIFY(scroll->widget()->minimumSizeHint().height() <= visible.height() ||
                scroll->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
    // Taken before the exit is used, because the sub-window no longer exists afterwards.
    saveScreenshot(sub, key);
    QWidget *exit = w->findChild<QWidget *>(closer);
    QVERIFY(exit);
    // A push button is clicked as usual. The remaining closer is the ClickablePicture of the about
    // box, whose signal is raised directly; a new row with another kind of closer would break the
    // cast.
    if (auto *button = qobject_cast<QPushButton *>(exit))
        button->click();
    else
        static_cast<ClickablePicture *>(exit)->clicked();
    // Deletion on close happens later in the event loop, so the check is repeated until it holds
    // or times out.
    QTRY_VERIFY(sub.isNull());
    QVERIFY(prompt.messages().isEmpty());
    FormRegistry::instance().clear();
}

void TestSettingsWindows::escapeClosesUnlessEditsAreKept_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("system settings") << "TRef_Sys_Sql";
    QTest::newRow("office") << "TRef_Office_Sql";
    QTest::newRow("print settings") << "TRef_Print";
}

// By keyboard: Esc closes a settings window that is not editing, as a dialog closes; while editing
// it asks first, and No (the default) keeps the window in its edit.
void TestSettingsWindows::escapeClosesUnlessEditsAreKept()
{
    QFETCH(QString, key);
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    pointAt(t);
    FormRegistry::instance().clear();
    registerSettingsForms();
    ScriptedPrompt prompt;
    QMdiArea area;
    area.resize(1366, 768 - 90);
    area.show();
    area.activateWindow();
    // Keyboard focus exists only in an active window, so without this wait focusWidget() could
    // return null.
    QVERIFY(QTest::qWaitForWindowActive(&area));
    // Hides the template of the same name: here the form comes from the registry and lives in a
    // sub-window that deletes itself. The guarded pointer lets the caller see that happen.
    auto open = [&] {
        QWidget *w = FormRegistry::instance().create(key);
        w->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow *sub = area.addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        area.setActiveSubWindow(sub);
        QCoreApplication::processEvents();
        return QPointer<QMdiSubWindow>(sub);
    };
    // Esc where the keyboard is: a box of the window.
    auto escape = [&](QMdiSubWindow *sub) {
        // If the focus is already inside the sub-window it is used as it is. Otherwise the first
        // visible, enabled child that accepts focus gets it, because Esc has to arrive from within
        // the form.
        QWidget *focus = QApplication::focusWidget();
        if (!focus || !sub->isAncestorOf(focus)) {
            for (QWidget *c : sub->widget()->findChildren<QWidget *>())
                if (c->isVisible() && c->isEnabled() && c->focusPolicy() != Qt::NoFocus) {
                    c->setFocus();
                    break;
                }
            // Asked again, as setFocus may not have taken effect or may have passed the focus on
            // to another widget.
            focus = QApplication::focusWidget();
        }
        QVERIFY(focus && sub->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_Escape);
        QCoreApplication::processEvents();
    };
    QPointer<QMdiSubWindow> sub = open();
    escape(sub);
    QTRY_VERIFY(sub.isNull());
    // Nothing was being edited, so the window must close without asking.
    QVERIFY(prompt.questions().isEmpty());

    // The first sub-window has been deleted, so the second half needs a new one.
    sub = open();
    auto *edit = sub->widget()->findChild<QPushButton *>(QStringLiteral("SpeedButton3"));
    QVERIFY(edit);
    edit->click();
    // Edit switches itself off while an edit is running, which makes its state a sign of the mode.
    QVERIFY(!edit->isEnabled()); // editing
    escape(sub);
    // No answer was queued for this question, so the default No applies and the sub-window
    // survives.
    QVERIFY(!sub.isNull());
    QCOMPARE(prompt.questions(), QStringList{WindowKit::discardEditsQuestion()});
    QVERIFY(!edit->isEnabled()); // still editing
    // Queued before Esc is pressed, because the question is answered while the key is being
    // handled.
    prompt.answerYes();
    escape(sub);
    QTRY_VERIFY(sub.isNull());
    // The list keeps the question from the refused close and adds the one from this close, which
    // makes two.
    QCOMPARE(prompt.questions().size(), 2);
    // The registry is global, so the forms registered here are taken out again at the end.
    FormRegistry::instance().clear();
}

QTEST_MAIN(TestSettingsWindows)
#include "tst_settingswindows.moc"
