/*
 * Runs StartUp::run() and Shutdown against throw-away folders and test databases, and checks the
 * outcome, the messages shown, the shared variables filled and the backup files left on disk. A
 * start-up test builds an Installation, writes its control file, spoils one thing, puts a
 * ScriptedPrompt in place and then calls run() on the working folder. The shutdown tests skip
 * start-up and set the shared variables or pass the folder by hand. The shared variables are
 * globals that outlast a test, so init() resets them.
 */
#include "core/sharedvars.h"
#include "core/startup.h"
#include "platform/db/query.h"
#include "platform/localdb/controlfile.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// QVERIFY leaves just the function it stands in, so a file that can't be opened marks the test
// failed but the caller runs on. Truncate lets a test overwrite a file that the Installation
// constructor already wrote; the data is flushed when f goes out of scope.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// An installation folder: the working directory holds app_path.txt naming the program folder.
struct Installation {
    QTemporaryDir work;
    QString folder() const { return work.path() + QStringLiteral("/prog/"); }
    Installation()
    {
        QDir(work.path()).mkpath(QStringLiteral("prog/backup"));
        writeFile(work.filePath(QStringLiteral("app_path.txt")), folder().toUtf8());
        writeFile(folder() + QStringLiteral("App_Database.txt"), " 3\r\n");
        writeFile(folder() + QStringLiteral("App_Branch.txt"), "001\n");
        writeFile(folder() + QStringLiteral("App_Cash.txt"), " 1 ");
        writeFile(folder() + QStringLiteral("App_Tax.txt"), "7\n");
    }
    // Each row pairs a database kind with its connection string, and start-up needs the row whose
    // kind matches App_Database.txt. The default password is the one start-up can open the file
    // with; fileCases() passes another to get the refusal.
    void control(const QList<ProviderRow> &rows, const QString &password = QStringLiteral("wren2718"))
    {
        QString err;
        QVERIFY2(ControlFile::write(folder() + QStringLiteral("data_control.abs"), password, rows, &err),
                 qPrintable(err));
    }
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this before each data row, not just once per test. Without it a row would start
    // with the values an earlier Ready row or closeQuestions() left behind.
    void init() { ResetSharedVariables(); }
    void fileCases_data();
    void fileCases();
    void databaseCases_data();
    void databaseCases();
    void closeQuestions_data();
    void closeQuestions();
    void backupIsConsistentAndRotates();
    void failedBackupKeepsPreviousCopy();
};

// Cases decided before any database is reached.
void TestStartup::fileCases_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message"); // a part of the one message shown; empty: none
    QTest::newRow("untrimmed value files are trimmed") << "" << int(StartUp::Outcome::Ready) << "";
    // The folder text is not trimmed, unlike the value files: the line break becomes part of the
    // path, so App_Database.txt is reported as the problem although it exists.
    QTest::newRow("line break after the folder")
        << "app_path_newline" << int(StartUp::Outcome::Incomplete) << "App_Database.txt";
    QTest::newRow("no app_path.txt") << "no_app_path" << int(StartUp::Outcome::Incomplete) << "app_path.txt";
    QTest::newRow("no App_Tax.txt") << "no_tax" << int(StartUp::Outcome::Incomplete) << "App_Tax.txt";
    QTest::newRow("control file wrong password")
        << "control_password" << int(StartUp::Outcome::Incomplete) << "data_control.abs";
    QTest::newRow("control file damaged")
        << "control_damaged" << int(StartUp::Outcome::Incomplete) << "data_control.abs";
    QTest::newRow("control file missing")
        << "control_missing" << int(StartUp::Outcome::Incomplete) << "data_control.abs";
    QTest::newRow("vat rate not a number") << "vat_word" << int(StartUp::Outcome::Ready) << "";
    QTest::newRow("layout words in tandoro.ini") << "layout_words" << int(StartUp::Outcome::Ready) << "";
}

void TestStartup::fileCases()
{
    QFETCH(QString, damage);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    Installation inst;
    inst.control({{QStringLiteral("3"), t.connectionString()}},
                 damage == QLatin1String("control_password") ? QStringLiteral("other") : QStringLiteral("wren2718"));
    // The damage comes after a complete installation is written, so each case differs from a
    // working one in a single point. An empty name changes nothing, and control_password was
    // already dealt with above.
    if (damage == QLatin1String("app_path_newline"))
        writeFile(inst.work.filePath(QStringLiteral("app_path.txt")),
                  (inst.folder() + QStringLiteral("\r\n")).toUtf8());
    else if (damage == QLatin1String("no_app_path"))
        QFile::remove(inst.work.filePath(QStringLiteral("app_path.txt")));
    else if (damage == QLatin1String("no_tax"))
        QFile::remove(inst.folder() + QStringLiteral("App_Tax.txt"));
    else if (damage == QLatin1String("control_damaged"))
        writeFile(inst.folder() + QStringLiteral("data_control.abs"), QByteArray(3000, '\x5a'));
    else if (damage == QLatin1String("control_missing"))
        QFile::remove(inst.folder() + QStringLiteral("data_control.abs"));
    else if (damage == QLatin1String("vat_word"))
        writeFile(inst.folder() + QStringLiteral("App_Tax.txt"), " seven ");
    else if (damage == QLatin1String("layout_words"))
        writeFile(inst.folder() + QStringLiteral("tandoro.ini"), "[Print]\nCustomerLayouts=loan-slip,set-a\n");

    ScriptedPrompt prompt;
    QCOMPARE(int(StartUp::run(inst.work.path())), outcome);
    if (message.isEmpty()) {
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'|')));
    } else {
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(prompt.messages().first().contains(message), qPrintable(prompt.messages().first()));
    }
    if (outcome == int(StartUp::Outcome::Ready)) {
        QCOMPARE(AppFolder, inst.folder());
        QCOMPARE(DatabaseKind, QStringLiteral("3"));
        QCOMPARE(BranchCode, QStringLiteral("001"));
        QCOMPARE(OfficeCode, QStringLiteral("001"));
        QCOMPARE(CashDrawerPort, QStringLiteral("1"));
        QCOMPARE(ConnectionString, t.connectionString());
        // None of the installation's files holds 788. The version row of databaseCases() sets
        // of_version in kelvosys to 787 and expects the program to end.
        QCOMPARE(DatabaseVersionText, QStringLiteral("788"));
        QCOMPARE(UiLanguage, QStringLiteral("0"));
        // The comma has to survive as part of one string; a reader that splits INI values at
        // commas, as QSettings does, would see a list here. Without tandoro.ini the variable stays
        // empty.
        QCOMPARE(CustomerLayouts,
                 damage == QLatin1String("layout_words") ? QStringLiteral("loan-slip,set-a") : QString());
        // A rate that is no number does not stop start-up: the trimmed text is kept in VatRateText
        // while VatRate is 0.
        if (damage == QLatin1String("vat_word")) {
            QCOMPARE(VatRateText, QStringLiteral("seven"));
            QCOMPARE(VatRate, 0.0);
        } else {
            QCOMPARE(VatRate, 7.0);
        }
    }
}

void TestStartup::databaseCases_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("outcome");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": ready")) << b << "" << QStringList() << int(StartUp::Outcome::Ready);
        // Two messages in this order: the failed lookup, opening with the kind 4 read from
        // App_Database.txt, and then the general refusal. The other failures show one message
        // each.
        QTest::newRow(qPrintable(b + ": no provider row"))
            << b << "no_provider"
            << QStringList{QStringLiteral("4   ไม่พบข้อมูล PROVIDER ..."), QStringLiteral("ฐานข้อมูลไม่รองรับ ...")}
            << int(StartUp::Outcome::EndProgram);
        QTest::newRow(qPrintable(b + ": unreachable"))
            << b << "unreachable" << QStringList{QStringLiteral("ฐานข้อมูลไม่รองรับ ...")}
            << int(StartUp::Outcome::EndProgram);
        QTest::newRow(qPrintable(b + ": no database named"))
            << b << "no_database" << QStringList{QStringLiteral("ฐานข้อมูลไม่รองรับ ...")}
            << int(StartUp::Outcome::EndProgram);
        QTest::newRow(qPrintable(b + ": no settings table"))
            << b << "no_kelvosys" << QStringList{QStringLiteral("ฐานข้อมูลไม่รองรับ ...")}
            << int(StartUp::Outcome::EndProgram);
        QTest::newRow(qPrintable(b + ": other version"))
            << b << "version" << QStringList{QStringLiteral("ระบบฐานข้อมูลไม่รองรับ (7.88) ...")}
            << int(StartUp::Outcome::EndProgram);
    }
}

void TestStartup::databaseCases()
{
    QFETCH(QString, backend);
    QFETCH(QString, damage);
    QFETCH(QStringList, messages);
    QFETCH(int, outcome);
    TANDORO_OPEN_DB(t, backend);
    Installation inst;
    const QString kind = t.databaseKind();
    writeFile(inst.folder() + QStringLiteral("App_Database.txt"), (kind + QStringLiteral("\n")).toUtf8());
    QString conn = t.connectionString();
    // SQLite creates a missing file but not a missing folder, so the path needs a folder that does
    // not exist. For a server, port 1 on the local machine relies on nothing listening there. The
    // no_database string leaves out the Database entry altogether.
    if (damage == QLatin1String("unreachable"))
        conn = backend == QLatin1String("sqlite") ? QStringLiteral("Data Source=/nonexistent/data.s3db")
                                                  : QStringLiteral("Server=127.0.0.1;Port=1;Database=x;Uid=u;Pwd=p");
    else if (damage == QLatin1String("no_database"))
        conn = QStringLiteral("Server=127.0.0.1;Uid=u;Pwd=p");
    else if (damage == QLatin1String("no_kelvosys"))
        QVERIFY(t.exec(QStringLiteral("drop table kelvosys;")));
    else if (damage == QLatin1String("version"))
        QVERIFY(t.exec(QStringLiteral("update kelvosys set of_version = '787' where of_id = 1;")));
    // Kind 4 is asked for while the control file lists just kind 3, so no row can match, whichever
    // backend is tested.
    if (damage == QLatin1String("no_provider")) {
        writeFile(inst.folder() + QStringLiteral("App_Database.txt"), "4");
        inst.control({{QStringLiteral("3"), conn}});
    } else {
        inst.control({{kind, conn}});
    }
    // Closed after the damage statements, which need the connection, and before run(), which opens
    // its own to the same database.
    t.connection().close();

    ScriptedPrompt prompt;
    QCOMPARE(int(StartUp::run(inst.work.path())), outcome);
    QCOMPARE(prompt.messages(), messages);
    // Start-up leaves no connection of its own open.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("TMAIN_Database1")));
}

void TestStartup::closeQuestions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("copied");
    // %1: the installation's backup folder with dataxx.s3db, where the copy really goes.
    const QString thaiBackup =
        QStringLiteral("ต้องการสำรองข้อมูลนี้ตอนนี้ หรือไม่ ? (เฉพาะฐานข้อมูล SQlite เท่านั้น) ข้อมูลจะเก็บอยู่ที่ %1 อักษร xx คือวันที่ ที่ "
                       "Backup เวลานำกลับมา Restore จะต้องลบ xx ออกก่อนจึงจะใช้ได้ ");
    // The folder is unknown until the test opens its database, hence the %1. The texts are
    // compared whole, so doubled and trailing blanks count.
    const QString engBackup = QStringLiteral(
        "Backup data now ? (for SQlite Database only) data store at %1  ( xx = date ) When restore must delete xx. ");
    QTest::newRow("thai no") << "0" << QList<bool>{false} << QStringList{QStringLiteral("ต้องการเลิกการทำงาน ?")} << false
                             << false;
    QTest::newRow("thai yes, backup yes")
        << "0" << QList<bool>{true, true} << QStringList{QStringLiteral("ต้องการเลิกการทำงาน ?"), thaiBackup} << true
        << true;
    QTest::newRow("thai yes, backup no") << "0" << QList<bool>{true, false}
                                         << QStringList{QStringLiteral("ต้องการเลิกการทำงาน ?"), thaiBackup} << true
                                         << false;
    QTest::newRow("english yes, backup yes")
        << "1" << QList<bool>{true, true} << QStringList{QStringLiteral("Close Application ?"), engBackup} << true
        << true;
    QTest::newRow("lao: english exit, copy without asking")
        << "2" << QList<bool>{true} << QStringList{QStringLiteral("Close Application ?")} << true << true;
}

void TestStartup::closeQuestions()
{
    QFETCH(QString, language);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, questions);
    QFETCH(bool, closes);
    QFETCH(bool, copied);
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    // run() is not called here, so the folder is set by hand, with the trailing slash that
    // start-up would give it. The language of the questions is set the same way below.
    AppFolder = t.folder() + u'/';
    QDir(t.folder()).mkpath(QStringLiteral("backup"));
    UiLanguage = language;
    ScriptedPrompt prompt;
    for (bool a : answers)
        prompt.answerYes(a);
    QCOMPARE(Shutdown::confirmClose(QDate(2026, 12, 31)), closes);
    const QString where = QDir::toNativeSeparators(t.folder() + QStringLiteral("/backup/dataxx.s3db"));
    for (QString &q : questions)
        if (q.contains(QLatin1String("%1")))
            q = q.arg(where);
    QCOMPARE(prompt.questions(), questions);
    QCOMPARE(QFile::exists(t.folder() + QStringLiteral("/backup/data31.s3db")), copied);
}

// The copy holds committed data still in the WAL, replaces the copy of the same day, and a missing
// backup folder is silently ignored.
void TestStartup::backupIsConsistentAndRotates()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(t.exec(QStringLiteral("update kelvosys set of_name = 'ร้านทดสอบ' where of_id = 1;")));
    const QString folder = t.folder() + u'/';
    QVERIFY(!Shutdown::backupDatabase(folder, QDate(2027, 1, 1))); // no backup folder yet
    QDir(t.folder()).mkpath(QStringLiteral("backup"));
    // Eight bytes that are no database: if the copy of 1 January did not replace them, the select
    // in the loop would fail.
    writeFile(t.folder() + QStringLiteral("/backup/data1.s3db"), "old copy");
    QVERIFY(Shutdown::backupDatabase(folder, QDate(2027, 1, 1)));
    QVERIFY(Shutdown::backupDatabase(folder, QDate(2027, 1, 5)));
    QCOMPARE(Shutdown::backupFileName(QDate(2027, 1, 5)), QStringLiteral("data5.s3db"));
    QVERIFY(!QFile::exists(t.folder() + QStringLiteral("/backup/data1.s3db.part")));
    // Counts the copies of the 1st and the 5th, and would also catch a leftover -wal or journal
    // file. It runs before the copies are opened, since opening one can add such files.
    QCOMPARE(QDir(t.folder() + QStringLiteral("/backup")).entryList(QDir::Files).size(), 2);
    for (const QString &name : {QStringLiteral("data1.s3db"), QStringLiteral("data5.s3db")}) {
        Connection c;
        QVERIFY(
            c.open(DbKind::SQLite, QStringLiteral("Data Source=") + t.folder() + QStringLiteral("/backup/") + name));
        Query q(c.db());
        QVERIFY2(q.exec(QStringLiteral("select of_name from kelvosys")), qPrintable(q.errorText()));
        QVERIFY(q.next());
        QCOMPARE(q.text(0), QStringLiteral("ร้านทดสอบ"));
    }
}

// A copy that cannot be made leaves the day's previous copy as it was: the old one is only ever
// replaced by a rename of a complete new one.
void TestStartup::failedBackupKeepsPreviousCopy()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    const QString folder = t.folder() + u'/';
    QDir(t.folder()).mkpath(QStringLiteral("backup"));
    const QString target = t.folder() + QStringLiteral("/backup/data7.s3db");
    QVERIFY(Shutdown::backupDatabase(folder, QDate(2027, 1, 7)));
    // The lambda closes the file on return, so an open handle cannot be what makes the second
    // backup fail. An unreadable file gives an empty array, which the header check then refuses.
    const QByteArray good = [&] {
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(good.startsWith("SQLite format 3"));
    // The scratch name is taken by a folder with a file in it: neither a copy nor a rename can happen.
    QVERIFY(QDir(t.folder()).mkpath(QStringLiteral("backup/data7.s3db.part")));
    // The file inside keeps a plain folder removal from clearing the way, as that works on empty
    // folders only.
    writeFile(target + QStringLiteral(".part/keep"), "x");
    // Changes the data, so a copy written in spite of the blocked name would differ from the first
    // one and show up in the last comparison.
    QVERIFY(t.exec(QStringLiteral("update kelvosys set of_name = 'ใหม่' where of_id = 1;")));
    QVERIFY(!Shutdown::backupDatabase(folder, QDate(2027, 1, 7)));
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), good);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
