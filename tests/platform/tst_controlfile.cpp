/*
 * Checks the control file, a SQLite database that keeps provider connection strings sealed under a
 * password. Most tests write sampleRows with ControlFile::write, change the file, its permissions
 * or the password, and then compare the status, rows and message that ControlFile::read returns.
 * The helpers runOn and scalar go around ControlFile and touch the stored values directly, which
 * is how damage is planted. Every test works in a fresh temporary folder, and cleanup() then
 * demands that no database connection is left registered. The last test covers where the password
 * comes from: ini file, environment or built-in default.
 */
#include "platform/localdb/controlfile.h"
#include "platform/localdb/localfile.h"
#include "platform/localdb/secretbox.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// Lets a QList of ProviderRow serve as a test data column in
// writeRejectsBadRowsAndKeepsOldFile_data.
Q_DECLARE_METATYPE(ProviderRow)

namespace
{

// The same text as the built-in default that passwordSetting_data expects; the two have to change
// together.
const QString kPassword = QStringLiteral("wren2718");
// Carries a password and a driver name that the tests look for in the raw file, and the password
// also in error messages, where neither may appear.
const QString kPgConn =
    QStringLiteral("Provider=MSDASQL.1;Password=s3cr3t-Pg;Persist Security Info=True;"
                   "User ID=shop;Extended Properties=\"DRIVER={PostgreSQL Unicode};SERVER=10.0.0.5\"");
const QString kLiteConn = QStringLiteral("Data Source=/opt/ร้าน ไทย/data.s3db");

QList<ProviderRow> sampleRows()
{
    // Deliberately out of order, 4 before 3, so that a read returning 3 before 4 proves the
    // sorting.
    return {{QStringLiteral("4"), kPgConn}, {QStringLiteral("3"), kLiteConn}};
}

// Runs one statement on a file through a connection of its own (to change a written file).
bool runOn(const QString &path, const QString &sql, const QVariantList &binds = {})
{
    // The file is declared before the query, so the query is destroyed first and the connection
    // closes with nothing still using it. ReadWrite also has to create a missing file, since the
    // "notables" case calls this just after removing the old one.
    LocalFile f;
    if (!f.open(path, LocalFile::Mode::ReadWrite))
        return false;
    QSqlQuery q(f.db());
    if (!q.prepare(sql))
        return false;
    for (const QVariant &v : binds)
        q.addBindValue(v);
    return q.exec();
}

// First column of the first row as text. A failed open, a failed query and an empty result all
// give an empty string, so a caller that depends on the value has to check it.
QString scalar(const QString &path, const QString &sql)
{
    LocalFile f;
    if (!f.open(path, LocalFile::Mode::ReadOnly))
        return {};
    QSqlQuery q(f.db());
    return q.exec(sql) && q.next() ? q.value(0).toString() : QString();
}

// Changes one bit of the sealed bytes, for example 0x5A to 0x5B. Length and base64 form stay
// valid, so a reader can notice the change only by verifying the content. The input must decode to
// at least one byte.
QString flipLastByte(const QString &sealed)
{
    QByteArray raw = QByteArray::fromBase64(sealed.toLatin1());
    raw[raw.size() - 1] = char(raw[raw.size() - 1] ^ 0x01);
    return QString::fromLatin1(raw.toBase64());
}

} // namespace

// init() and cleanup() run around each test, and for data-driven tests around each row, so no row
// sees a file left by another.
class TestControlFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void roundTripAndLookup();
    void connectionStringIsNotStoredInClear();
    void wrongPasswordIsToldApartFromDamage();
    void missingAndUnreadable();
    void badFilesAreDamagedNotCrashes_data();
    void badFilesAreDamagedNotCrashes();
    void readLeavesFileUntouchedAndShared();
    void writeRejectsBadRowsAndKeepsOldFile_data();
    void writeRejectsBadRowsAndKeepsOldFile();
    void writeReplacesOldFile();
    void passwordSetting_data();
    void passwordSetting();

private:
    // Held by pointer so that init() can make a new folder for every run; resetting it deletes the
    // folder and its content.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path() const { return m_dir->filePath(QStringLiteral("data_control.abs")); }
};

void TestControlFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestControlFile::cleanup()
{
    m_dir.reset();
    // Every read and write must give its connection back.
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
}

void TestControlFile::roundTripAndLookup()
{
    QString error;
    QVERIFY2(ControlFile::write(path(), kPassword, sampleRows(), &error), qPrintable(error));
    const ControlFileResult r = ControlFile::read(path(), kPassword);
    QCOMPARE(r.status, ControlFileStatus::Ok);
    QVERIFY(r.message.isEmpty());
    // In PROV_NO order, as the lookup query of start-up orders them.
    QCOMPARE(r.rows, (QList<ProviderRow>{{QStringLiteral("3"), kLiteConn}, {QStringLiteral("4"), kPgConn}}));
    QCOMPARE(r.providerFor(QStringLiteral("4"))->provName, kPgConn);
    QCOMPARE(r.providerFor(QStringLiteral("3"))->provName, kLiteConn);
    QVERIFY(!r.providerFor(QStringLiteral("2")));
    // The kind is matched as given, without trimming: a leading space makes it a different kind.
    QVERIFY(!r.providerFor(QStringLiteral(" 4")));
    QVERIFY(!r.providerFor(QString()));

    // PROV_NO is compared without regard to case.
    QVERIFY(ControlFile::write(path(), kPassword, {{QStringLiteral("a"), QStringLiteral("x=1")}}, &error));
    const ControlFileResult r2 = ControlFile::read(path(), kPassword);
    QCOMPARE(r2.status, ControlFileStatus::Ok);
    QCOMPARE(r2.providerFor(QStringLiteral("A"))->provName, QStringLiteral("x=1"));

    // A file with no rows at all is a valid control file; the caller reports the missing kind.
    QVERIFY(ControlFile::write(path(), QStringLiteral(""), {}, &error));
    const ControlFileResult r3 = ControlFile::read(path(), QString());
    QCOMPARE(r3.status, ControlFileStatus::Ok);
    QVERIFY(r3.rows.isEmpty());
    QCOMPARE(ControlFile::pathIn(QStringLiteral("/opt/shop/")), QStringLiteral("/opt/shop/data_control.abs"));
}

void TestControlFile::connectionStringIsNotStoredInClear()
{
    QString error;
    QVERIFY(ControlFile::write(path(), kPassword, sampleRows(), &error));
    QFile f(path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The raw bytes are searched rather than the tables, so text left over in unused parts of the
    // database pages would be found too.
    const QByteArray bytes = f.readAll();
    QVERIFY(!bytes.contains("s3cr3t-Pg"));
    QVERIFY(!bytes.contains("PostgreSQL Unicode"));
    QVERIFY(!bytes.contains(kLiteConn.toUtf8()));
    QVERIFY(!bytes.contains(kPassword.toUtf8()));
    // The same string written twice is sealed differently (fresh IV and salt each time).
    const QString first = scalar(path(), QStringLiteral("select PROV_NAME from provider where PROV_NO = '4'"));
    QVERIFY(ControlFile::write(path(), kPassword, sampleRows(), &error));
    const QString second = scalar(path(), QStringLiteral("select PROV_NAME from provider where PROV_NO = '4'"));
    // scalar() gives an empty string on failure, and an empty first value would differ from a good
    // second one without proving anything.
    QVERIFY(!first.isEmpty());
    QVERIFY(first != second);
}

void TestControlFile::wrongPasswordIsToldApartFromDamage()
{
    QString error;
    QVERIFY(ControlFile::write(path(), kPassword, sampleRows(), &error));
    // Differs from the right password in its last character alone. The file is intact, so the
    // answer must be WrongPassword and not Damaged, with no rows and no piece of a connection
    // string in the message.
    const ControlFileResult r = ControlFile::read(path(), QStringLiteral("wren2719"));
    QCOMPARE(r.status, ControlFileStatus::WrongPassword);
    QVERIFY(r.rows.isEmpty());
    QVERIFY(!r.message.isEmpty());
    QVERIFY(!r.message.contains(QStringLiteral("s3cr3t")));
    QCOMPARE(ControlFile::read(path(), QString()).status, ControlFileStatus::WrongPassword);
    QCOMPARE(ControlFile::read(path(), kPassword).status, ControlFileStatus::Ok);
}

void TestControlFile::missingAndUnreadable()
{
    const ControlFileResult missing = ControlFile::read(path(), kPassword);
    QCOMPARE(missing.status, ControlFileStatus::Missing);
    QVERIFY(missing.message.contains(path()));
    QCOMPARE(ControlFile::read(QString(), kPassword).status, ControlFileStatus::Missing);
    // A folder where the file should be.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("data_control.abs")));
    QCOMPARE(ControlFile::read(path(), kPassword).status, ControlFileStatus::Unreadable);
    // The folder has to go, or the write below could not put a file at the same path.
    QVERIFY(QDir(m_dir->path()).rmdir(QStringLiteral("data_control.abs")));

    if (::geteuid() == 0)
        return; // root reads files whatever their permissions
    QString error;
    QVERIFY(ControlFile::write(path(), kPassword, sampleRows(), &error));
    // Leaves the owner the write permission alone, so the file exists but opening it for reading
    // fails; that must not be reported as Missing.
    QVERIFY(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    QCOMPARE(ControlFile::read(path(), kPassword).status, ControlFileStatus::Unreadable);
}

void TestControlFile::badFilesAreDamagedNotCrashes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("expected");
    // Carried as int because the column is declared that way; the test casts the status it gets
    // before comparing.
    const int damaged = int(ControlFileStatus::Damaged);
    QTest::newRow("random bytes") << "random" << damaged;
    QTest::newRow("empty file") << "empty" << damaged;
    QTest::newRow("truncated to 1 KiB") << "truncate1k" << damaged;
    QTest::newRow("truncated to half") << "truncatehalf" << damaged;
    QTest::newRow("sqlite file without the tables") << "notables" << damaged;
    QTest::newRow("provider table missing") << "noprovider" << damaged;
    QTest::newRow("tag of a value flipped") << "fliptag" << damaged;
    QTest::newRow("value not base64") << "notbase64" << damaged;
    QTest::newRow("value moved to another kind") << "moved" << damaged;
    QTest::newRow("salt missing") << "nosalt" << damaged;
    QTest::newRow("huge iteration count") << "hugeiterations" << damaged;
    QTest::newRow("check value cut short") << "shortcheck" << damaged;
    QTest::newRow("newer format version") << "version" << damaged;
    // A check value that decrypts under no key looks exactly like a wrong password.
    QTest::newRow("check tag flipped") << "flipcheck" << int(ControlFileStatus::WrongPassword);
}

void TestControlFile::badFilesAreDamagedNotCrashes()
{
    QFETCH(QString, kind);
    QFETCH(int, expected);
    QString error;
    QVERIFY(ControlFile::write(path(), kPassword, sampleRows(), &error));
    auto rewrite = [&](const QByteArray &bytes) {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    // Read whole and closed before any damage is done, because the truncating cases overwrite the
    // file with a part of these bytes.
    QFile original(path());
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray whole = original.readAll();
    original.close();

    if (kind == QLatin1String("random")) {
        QByteArray noise(8192, Qt::Uninitialized);
        // The fixed seed gives the same noise on every run, so a failure can be repeated.
        // bounded(256) yields 0 to 255, the full range of a byte.
        QRandomGenerator gen(42);
        for (char &c : noise)
            c = char(gen.bounded(256));
        rewrite(noise);
    } else if (kind == QLatin1String("empty")) {
        rewrite({});
    } else if (kind == QLatin1String("truncate1k")) {
        // SQLite's 100-byte header survives this cut, so the file still looks like a database at
        // its start and the damage shows up further on.
        rewrite(whole.left(1024));
    } else if (kind == QLatin1String("truncatehalf")) {
        rewrite(whole.left(whole.size() / 2));
    } else if (kind == QLatin1String("notables")) {
        // Removed first so that runOn starts a new database: a sound SQLite file that has neither
        // the meta nor the provider table.
        QFile::remove(path());
        QVERIFY(runOn(path(), QStringLiteral("create table other (x text)")));
    } else if (kind == QLatin1String("noprovider")) {
        QVERIFY(runOn(path(), QStringLiteral("drop table provider")));
    } else if (kind == QLatin1String("fliptag")) {
        const QString v = scalar(path(), QStringLiteral("select PROV_NAME from provider where PROV_NO = '4'"));
        QVERIFY(
            runOn(path(), QStringLiteral("update provider set PROV_NAME = ? where PROV_NO = '4'"), {flipLastByte(v)}));
    } else if (kind == QLatin1String("notbase64")) {
        // The equals sign in the middle, the space and the semicolon do not belong in base64, so a
        // connection string typed in plain is refused and not used as it stands.
        QVERIFY(
            runOn(path(), QStringLiteral("update provider set PROV_NAME = 'Data Source=plain;' where PROV_NO = '3'")));
    } else if (kind == QLatin1String("moved")) {
        // The value itself is unharmed, just stored under kind 3 instead of 4. It is refused only
        // if the sealing ties a value to its kind.
        const QString v = scalar(path(), QStringLiteral("select PROV_NAME from provider where PROV_NO = '4'"));
        QVERIFY(runOn(path(), QStringLiteral("update provider set PROV_NAME = ? where PROV_NO = '3'"), {v}));
    } else if (kind == QLatin1String("nosalt")) {
        QVERIFY(runOn(path(), QStringLiteral("delete from meta where name = 'salt'")));
    } else if (kind == QLatin1String("hugeiterations")) {
        // Deriving a key with this count would take very long, so the reader has to reject the
        // number before it starts the work.
        QVERIFY(runOn(path(), QStringLiteral("update meta set value = '2000000000' where name = 'iterations'")));
    } else if (kind == QLatin1String("shortcheck")) {
        QVERIFY(runOn(path(), QStringLiteral("update meta set value = 'AAAA' where name = 'check'")));
    } else if (kind == QLatin1String("version")) {
        QVERIFY(runOn(path(), QStringLiteral("update meta set value = '2' where name = 'version'")));
    } else if (kind == QLatin1String("flipcheck")) {
        const QString v = scalar(path(), QStringLiteral("select value from meta where name = 'check'"));
        QVERIFY(runOn(path(), QStringLiteral("update meta set value = ? where name = 'check'"), {flipLastByte(v)}));
    }

    const ControlFileResult r = ControlFile::read(path(), kPassword);
    QCOMPARE(int(r.status), expected);
    // One bad value spoils the whole read. In the flipped-tag case the row of kind 3 is still
    // intact, yet no rows may come back, so a caller cannot go on with half a list.
    QVERIFY(r.rows.isEmpty());
    QVERIFY(!r.message.isEmpty());
    QVERIFY(!r.message.contains(QStringLiteral("s3cr3t")));
}

void TestControlFile::readLeavesFileUntouchedAndShared()
{
    QString error;
    QVERIFY(ControlFile::write(path(), kPassword, sampleRows(), &error));
    QFile f(path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    // Another program holds the file open (as the other till would) while we read it twice.
    LocalFile other;
    QVERIFY(other.open(path(), LocalFile::Mode::ReadOnly));
    QCOMPARE(ControlFile::read(path(), kPassword).status, ControlFileStatus::Ok);
    QCOMPARE(ControlFile::read(path(), kPassword).status, ControlFileStatus::Ok);
    other.close();

    // A file the program may not write to is still readable.
    QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    QCOMPARE(ControlFile::read(path(), kPassword).status, ControlFileStatus::Ok);

    QVERIFY(f.open(QIODevice::ReadOnly));
    // Byte for byte the same after three reads. The listing then includes hidden files, so a
    // journal or temporary file left beside the database would show up as well.
    QCOMPARE(f.readAll(), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("data_control.abs")});
}

void TestControlFile::writeRejectsBadRowsAndKeepsOldFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QList<ProviderRow>>("rows");
    QTest::newRow("kind twice") << "" << QList<ProviderRow>{{"3", "a=1"}, {"3", "b=2"}};
    // Lookups ignore case, so x and X would name the same provider and cannot both be stored.
    QTest::newRow("kind twice, other case") << "" << QList<ProviderRow>{{"x", "a=1"}, {"X", "b=2"}};
    QTest::newRow("kind of two characters") << "" << QList<ProviderRow>{{"34", "a=1"}};
    QTest::newRow("empty kind") << "" << QList<ProviderRow>{{"", "a=1"}};
    QTest::newRow("blank kind") << "" << QList<ProviderRow>{{" ", "a=1"}};
    // The rows are valid here; the write fails because it must not create the missing folder.
    QTest::newRow("folder missing") << "nofolder/data_control.abs" << QList<ProviderRow>{{"3", "a=1"}};
}

void TestControlFile::writeRejectsBadRowsAndKeepsOldFile()
{
    QFETCH(QString, target);
    QFETCH(QList<ProviderRow>, rows);
    QString error;
    QVERIFY(ControlFile::write(path(), kPassword, sampleRows(), &error));
    const QString where = target.isEmpty() ? path() : m_dir->filePath(target);
    // Emptied so that a non-empty text afterwards can only come from the refused write and not
    // from the one before it.
    error.clear();
    QVERIFY(!ControlFile::write(where, kPassword, rows, &error));
    QVERIFY(!error.isEmpty());
    const ControlFileResult r = ControlFile::read(path(), kPassword);
    QCOMPARE(r.status, ControlFileStatus::Ok);
    // The two sample rows, not the single row or pair of the refused call: the good file has to
    // survive a failed write.
    QCOMPARE(r.rows.size(), 2);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("data_control.abs")});
}

void TestControlFile::writeReplacesOldFile()
{
    QString error;
    QVERIFY(ControlFile::write(path(), QStringLiteral("old"), sampleRows(), &error));
    // Adds group read on top of the owner's rights, so that the check at the end can tell kept
    // permissions from freshly made ones.
    QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    QVERIFY2(ControlFile::write(path(), QStringLiteral("new"),
                                {{QStringLiteral("2"), QStringLiteral("Driver={SQL Server};Pwd=x")}}, &error),
             qPrintable(error));
    // The old password no longer opens the file, which shows that the second write sealed
    // everything under the new one.
    QCOMPARE(ControlFile::read(path(), QStringLiteral("old")).status, ControlFileStatus::WrongPassword);
    const ControlFileResult r = ControlFile::read(path(), QStringLiteral("new"));
    QCOMPARE(r.status, ControlFileStatus::Ok);
    QCOMPARE(r.rows, (QList<ProviderRow>{{QStringLiteral("2"), QStringLiteral("Driver={SQL Server};Pwd=x")}}));
    // The permissions an administrator gave the old file are kept.
    QCOMPARE(QFile::permissions(path()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions(QFileDevice::ReadGroup));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("data_control.abs")});
}

void TestControlFile::passwordSetting_data()
{
    QTest::addColumn<QString>("ini"); // "-" no ini file; otherwise its ControlFile/Password value ("" key absent)
    QTest::addColumn<QString>("env"); // "-" unset
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing set: default") << "-"
                                          << "-"
                                          << "wren2718";
    QTest::newRow("environment") << "-"
                                 << "fromEnv"
                                 << "fromEnv";
    QTest::newRow("ini wins over environment") << "fromIni ก"
                                               << "fromEnv"
                                               << "fromIni ก";
    // The ini file exists here but lacks the password key, which must fall through to the
    // environment and not count as an empty password.
    QTest::newRow("ini without the key") << ""
                                         << "fromEnv"
                                         << "fromEnv";
    QTest::newRow("ini without the key, no environment") << ""
                                                         << "-"
                                                         << "wren2718";
}

void TestControlFile::passwordSetting()
{
    QFETCH(QString, ini);
    QFETCH(QString, env);
    QFETCH(QString, expected);
    // qgetenv gives an empty result for an unset variable and for an empty one, so the flag is
    // needed to restore the right state later.
    const QByteArray saved = qgetenv("TANDORO_CONTROL_PASSWORD");
    const bool hadEnv = qEnvironmentVariableIsSet("TANDORO_CONTROL_PASSWORD");
    if (env == QLatin1String("-"))
        qunsetenv("TANDORO_CONTROL_PASSWORD");
    else
        qputenv("TANDORO_CONTROL_PASSWORD", env.toUtf8());
    if (ini != QLatin1String("-")) {
        QSettings s(m_dir->filePath(QStringLiteral("tandoro.ini")), QSettings::IniFormat);
        // An unrelated key makes sure that the ini file is written even in the rows without a
        // password. Leaving the block destroys the QSettings object, which saves the file to disk
        // before controlFilePassword looks for it.
        s.setValue(QStringLiteral("Serial/COM1"), QStringLiteral("/dev/ttyUSB0"));
        if (!ini.isEmpty())
            s.setValue(QStringLiteral("ControlFile/Password"), ini);
    }
    // The folder as app_path.txt gives it, with its trailing separator.
    const QString got = controlFilePassword(m_dir->path() + QLatin1Char('/'));
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the changed variable to whatever runs next.
    if (hadEnv)
        qputenv("TANDORO_CONTROL_PASSWORD", saved);
    else
        qunsetenv("TANDORO_CONTROL_PASSWORD");
    QCOMPARE(got, expected);
}

QTEST_GUILESS_MAIN(TestControlFile)
#include "tst_controlfile.moc"
