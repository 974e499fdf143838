/*
 * Takes the program from a working directory to filled shared variables, and at the end handles
 * the closing questions and the backup. Start-up is a strict chain: app_path.txt gives the folder
 * in which the other files are found, the database kind picks the connection string, and the
 * connection gives the version and the settings row. It stops at the first step it cannot do
 * without and keeps what was set until then. Closing asks first, then writes the copy under a
 * temporary name and renames it.
 */
#include "core/startup.h"
#include "core/installsettings.h"

#include "core/appfiles.h"
#include "core/lang.h"
#include "core/messages.h"
#include "core/prompt.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/localdb/controlfile.h"
#include "platform/serial/serialportmap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

// Both markers are filled in one call, so a "%2" inside the path is not taken for the second
// marker.
QString StartUp::fileOpenMessage(const QString &path, const QString &reason)
{
    return tr2(QStringLiteral("ไม่สามารถเปิดแฟ้ม %1 ได้ (%2)"), QStringLiteral("Cannot open file %1 (%2)"))
        .arg(path, reason);
}

// The target is overwritten on failure too, with empty text. The warning is shown here, so callers
// only have to stop.
bool StartUp::readAppFile(const QString &name, QString &target, FileOpenMessage message)
{
    bool ok = false;
    QString err;
    const QString path = appFile(name);
    target = readValueFile(path, true, &ok, &err);
    if (!ok)
        Prompt::current().warn(message(path, err));
    return ok;
}

// "C:/shop" and "C:/shop/" both give "C:/shop/x.txt"; an empty AppFolder gives the bare name,
// relative to the current directory.
QString StartUp::appFile(const QString &name)
{
    // app_path.txt holds the folder as a prefix; a folder without the trailing separator still works.
    if (AppFolder.isEmpty() || AppFolder.endsWith(u'/') || AppFolder.endsWith(u'\\'))
        return AppFolder + name;
    return AppFolder + u'/' + name;
}

// ok must point to a bool, error may be null. An empty file counts as read and gives empty text;
// only a file that does not open is a failure.
QString StartUp::readValueFile(const QString &path, bool trim, bool *ok, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *ok = false;
        if (error)
            *error = f.errorString();
        return {};
    }
    *ok = true;
    const QString text = QString::fromUtf8(f.readAll());
    return trim ? text.trimmed() : text;
}

// Incomplete means that a start-up file could not be read, EndProgram that the database did not
// answer or does not fit. Either way the user has already been warned when this returns.
StartUp::Outcome StartUp::run(const QString &workingDirectory)
{
    // 1. date and time conventions of the date routines
    ThaiFormatSettings = QLocale(QLocale::Thai, QLocale::Thailand);

    // 3. the program folder, untrimmed
    {
        bool ok = false;
        QString err;
        const QString path = QDir(workingDirectory).filePath(QStringLiteral("app_path.txt"));
        AppFolder = readValueFile(path, false, &ok, &err);
        if (!ok) {
            Prompt::current().warn(fileOpenMessage(path, err));
            return Outcome::Incomplete;
        }
    }
    // The installation may map COM1..COM8 to other devices (tandoro.ini, Serial/COM<n>).
    SerialPortMap::loadFromIni(StartUp::appFile(QStringLiteral("tandoro.ini")));
    CustomerLayouts = InstallSettings::customerLayouts(AppFolder);
    // 4. database kind
    if (!readAppFile(QStringLiteral("App_Database.txt"), DatabaseKind))
        return Outcome::Incomplete;

    // 5. connection string from the control file
    {
        const QString path = appFile(QStringLiteral("data_control.abs"));
        const ControlFileResult cf = ControlFile::read(path, controlFilePassword(QFileInfo(path).absolutePath()));
        if (!cf.ok()) {
            QString reason;
            switch (cf.status) {
            case ControlFileStatus::WrongPassword:
                reason = Msg::controlFileWrongPassword();
                break;
            case ControlFileStatus::Damaged:
                reason = Msg::controlFileDamaged();
                break;
            case ControlFileStatus::Missing:
                reason = Msg::fileNotFound();
                break;
            default:
                reason = cf.message;
            }
            Prompt::current().warn(fileOpenMessage(path, reason));
            return Outcome::Incomplete;
        }
        // A kind without a provider row does not stop the start here: the connection string stays
        // empty and the probe in step 10 decides.
        const auto row = cf.providerFor(DatabaseKind);
        if (row) {
            ConnectionString = row->provName;
        } else {
            Prompt::current().warn(DatabaseKind + QStringLiteral("   ไม่พบข้อมูล PROVIDER ..."));
            ConnectionString.clear();
        }
    }
    // 6-8. branch, drawer port, VAT rate
    if (!readAppFile(QStringLiteral("App_Branch.txt"), BranchCode))
        return Outcome::Incomplete;
    if (!readAppFile(AppFiles::CashDrawerPort, CashDrawerPort))
        return Outcome::Incomplete;
    if (!readAppFile(AppFiles::VatRate, VatRateText))
        return Outcome::Incomplete;
    {
        bool ok = false;
        const double rate = VatRateText.toDouble(&ok);
        // Text that is no number, such as "7%", leaves VatRate as it was.
        if (ok)
            VatRate = rate;
    }
    // 9. the main window's own connection, closed again before returning
    OfficeCode = BranchCode;
    Connection database1;
    const bool opened = database1.open(DatabaseKind, ConnectionString, QStringLiteral("TMAIN_Database1"));

    // 10. version probe
    {
        bool probed = false;
        if (opened) {
            Query q(database1.db());
            if (q.exec(QStringLiteral(" select of_version from kelvosys "))) {
                probed = true;
                // A table without rows still counts as probed, with an empty version; loading the
                // settings row below then ends the start.
                DatabaseVersionText = q.next() ? q.text(0).trimmed() : QString();
            }
        }
        if (!probed) {
            Prompt::current().warn(QStringLiteral("ฐานข้อมูลไม่รองรับ ..."));
            return Outcome::EndProgram;
        }
    }
    // 12-13. settings row
    SettingsRow settings;
    if (!settings.load(database1.db())) {
        Prompt::current().warn(QStringLiteral("ฐานข้อมูลไม่รองรับ ..."));
        return Outcome::EndProgram;
    }
    settings.copyToSharedVariables();
    // Compared as text after trimming: "788" passes, "7.88" does not. The shared variables are
    // already filled at this point, even when the start is refused.
    if (settings.value(QStringLiteral("OF_VERSION")).trimmed() != QLatin1String("788")) {
        Prompt::current().warn(QStringLiteral("ระบบฐานข้อมูลไม่รองรับ (7.88) ..."));
        return Outcome::EndProgram;
    }
    // 15. no connection stays open after start-up
    database1.close();
    return Outcome::Ready;
}

namespace
{

// The standard library wants the system's own path form: wide characters on Windows, encoded bytes
// elsewhere. A narrow string on Windows could lose Thai letters in a folder name.
std::filesystem::path fsPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// The copy's bytes on the disk before the rename makes it the day's backup.
bool syncFile(const QString &path)
{
    // ReadWrite keeps the content; WriteOnly alone would cut the fresh copy to nothing.
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(f.handle()) == 0;
#else
    return f.flush();
#endif
}

// A rename is a change to the folder, so the folder is synced as well. This is best effort: a
// failure is not reported, as the copy is already complete.
void syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

} // namespace

QString Shutdown::backupFileName(const QDate &today)
{
    // The day has no leading zero: the 5th gives data5.s3db. The 5th of the next month replaces
    // it, so there are at most 31 such files.
    return QStringLiteral("data%1.s3db").arg(today.day());
}

QString Shutdown::backupPattern(const QString &appFolder)
{
    // appFile reads the global folder, so the argument takes its place for one call and the old
    // value is put back. Nothing between the two may return early.
    const QString saved = AppFolder;
    AppFolder = appFolder;
    const QString folder = StartUp::appFile(QStringLiteral("backup"));
    AppFolder = saved;
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(folder).absoluteFilePath(QStringLiteral("dataxx.s3db"))));
}

// Only a No to the first question keeps the program open; the answer about the backup does not
// change the result. Where the language is neither Thai nor English, no backup question is asked
// and the copy is made.
bool Shutdown::confirmClose(const QDate &today)
{
    const bool thai = uiLang() == UiLang::Thai;
    if (!Prompt::current().askYesNo(thai ? QStringLiteral("ต้องการเลิกการทำงาน ?")
                                         : QStringLiteral("Close Application ?")))
        return false;
    bool backup = true;
    // The question names the folder the copy really goes to.
    const QString where = backupPattern(AppFolder);
    if (uiLang() == UiLang::Thai)
        backup = Prompt::current().askYesNo(
            QStringLiteral("ต้องการสำรองข้อมูลนี้ตอนนี้ หรือไม่ ? (เฉพาะฐานข้อมูล SQlite เท่านั้น) ข้อมูลจะเก็บอยู่ที่ ") + where +
            QStringLiteral(" อักษร xx คือวันที่ ที่ Backup เวลานำกลับมา Restore จะต้องลบ xx ออกก่อนจึงจะใช้ได้ "));
    else if (UiIsEnglish())
        backup =
            Prompt::current().askYesNo(QStringLiteral("Backup data now ? (for SQlite Database only) data store at ") +
                                       where + QStringLiteral("  ( xx = date ) When restore must delete xx. "));
    if (backup)
        backupDatabase(AppFolder, today);
    return true;
}

// True only when the new copy stands under its final name. A failure after copying has begun
// removes the partial file and leaves the earlier backup of that name as it was.
bool Shutdown::backupDatabase(const QString &appFolder, const QDate &today)
{
    const QString saved = AppFolder;
    AppFolder = appFolder;
    const QString source = StartUp::appFile(QStringLiteral("data.s3db"));
    const QString folder = StartUp::appFile(QStringLiteral("backup"));
    AppFolder = saved;
    // The backup folder is not created here; without it, or without data.s3db, nothing is
    // attempted.
    if (!QFileInfo(source).isFile() || !QFileInfo(folder).isDir())
        return false;
    const QString target = QDir(folder).filePath(backupFileName(today));
    // The partial file lies in the same folder as the target, so the rename does not cross file
    // systems.
    const QString partial = target + QStringLiteral(".part");
    // VACUUM INTO refuses a target that already has content, so the remains of an interrupted run
    // must go first.
    QFile::remove(partial);

    // A plain file copy of a WAL database can miss committed pages; VACUUM INTO makes a
    // consistent copy. Anything that is not an SQLite file is copied as it is.
    bool ok = false;
    {
        const QString name = QStringLiteral("tandoro_backup");
        {
            // The inner block ends db and q before removeDatabase runs, which needs a connection
            // that nobody uses any more.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(source);
            // Waits up to ten seconds for a lock held by another connection.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("VACUUM INTO :target"));
                q.bindValue(QStringLiteral(":target"), partial);
                ok = q.exec();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
    }
    if (!ok) {
        // QFile::copy does not overwrite, so whatever the failed attempt left behind has to go.
        QFile::remove(partial);
        ok = QFile::copy(source, partial);
    }
    if (!ok || !syncFile(partial)) {
        QFile::remove(partial);
        return false;
    }
    // One rename replaces the day's previous copy: at every moment a complete copy exists.
    std::error_code ec;
    // This rename replaces an existing target, which QFile::rename would refuse, and with an error
    // code it does not throw.
    std::filesystem::rename(fsPath(partial), fsPath(target), ec);
    if (ec) {
        QFile::remove(partial);
        return false;
    }
    syncFolder(folder);
    return true;
}
