/*
 * Takes the till from its working directory to filled shared variables, and also handles staff
 * login and the questions asked on exit. Startup is a chain in which each step feeds a later one:
 * the path file gives the application folder, the database kind selects the provider in the
 * control file, and that provider's connection string opens the database from which the settings
 * are read. A step that cannot read or open its source ends the run with false, and variables set
 * by earlier steps keep their new values.
 */
#include "pos/posstartup.h"

#include "core/installsettings.h"
#include "core/lang.h"
#include "core/messages.h"
#include "core/prompt.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "core/startup.h"
#include "core/userstore.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/localdb/controlfile.h"
#include "platform/serial/serialportmap.h"

#include <QDir>
#include <QFileInfo>

namespace
{

// Passed as a function to the file reader as well as called directly, so both kinds of start file
// fail with the same wording.
QString openFailed(const QString &path, const QString &reason)
{
    return QStringLiteral("ไม่สามารถเปิดแฟ้ม %1 ได้ (%2)").arg(path, reason);
}

// The till's start messages are Thai: the language setting is read after these files.
bool readInto(const QString &name, QString &target)
{
    return StartUp::readAppFile(name, target, &openFailed);
}

// Text that is empty, not a whole number or too large for an int becomes 0: " 3 " gives 3, "2.5"
// gives 0.
int wholeNumber(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

bool PosStartUp::run(const QString &workingDirectory)
{
    ThaiFormatSettings = QLocale(QLocale::Thai, QLocale::Thailand);
    {
        bool ok = false;
        QString err;
        // The working directory is used for this one file only; AppFolder, read from it, must be
        // set before the customer layouts are looked up.
        const QString path = QDir(workingDirectory).filePath(QStringLiteral("app_path.txt"));
        AppFolder = StartUp::readValueFile(path, false, &ok, &err);
        if (!ok) {
            Prompt::current().warn(openFailed(path, err));
            return false;
        }
    }
    // The installation may map COM1..COM8 to other devices (tandoro.ini, Serial/COM<n>).
    SerialPortMap::loadFromIni(StartUp::appFile(QStringLiteral("tandoro.ini")));
    CustomerLayouts = InstallSettings::customerLayouts(AppFolder);
    if (!readInto(QStringLiteral("App_Database.txt"), DatabaseKind))
        return false;
    {
        const QString path = StartUp::appFile(ControlFile::fileName());
        const ControlFileResult cf = ControlFile::read(path, controlFilePassword(QFileInfo(path).absolutePath()));
        if (!cf.ok()) {
            // The back office's words, never the reader's developer text.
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
            Prompt::current().warn(StartUp::fileOpenMessage(path, reason));
            return false;
        }
        // DatabaseKind must already be read here, as it is the key to the provider row.
        if (const auto row = cf.providerFor(DatabaseKind)) {
            ConnectionString = row->provName;
        } else {
            // A missing provider does not end the start by itself: the string is cleared so that
            // no earlier value is used, and the open call below decides.
            Prompt::current().warn(DatabaseKind + QStringLiteral("   ไม่พบข้อมูล PROVIDER ..."));
            ConnectionString.clear();
        }
    }
    if (!readInto(QStringLiteral("App_Branch.txt"), BranchCode))
        return false;
    OfficeCode = BranchCode;
    if (!readInto(QStringLiteral("App_Cash.txt"), CashDrawerPort))
        return false;
    if (!readInto(QStringLiteral("App_Tax.txt"), VatRateText))
        return false;

    Connection database1;
    // A database that cannot be opened or read gets the back office's words, not the driver's.
    const QString unusable = QStringLiteral("ฐานข้อมูลไม่รองรับ ...");
    if (!database1.open(DatabaseKind, ConnectionString, QStringLiteral("OrbelPOS_Database1"))) {
        Prompt::current().warn(unusable);
        return false;
    }
    {
        // The inner block ends the query before database1 is closed. A failing select stops the
        // start, while an empty table only leaves the version text empty.
        Query q(database1.db());
        if (!q.exec(QStringLiteral("select of_version from kelvosys"))) {
            Prompt::current().warn(unusable);
            return false;
        }
        DatabaseVersionText = q.next() ? q.text(0).trimmed() : QString();
    }
    if (!loadSettings(database1.db())) {
        Prompt::current().warn(unusable);
        return false;
    }
    // This connection serves the start alone; login and later calls are given a database by their
    // caller.
    database1.close();
    return true;
}

// A failed load returns before the assignments below, so this function then leaves the shared
// settings as they were. The numeric settings fall back to 0 when unreadable, while POS_CONFIRM,
// POS_PASS and TOUCH are kept as the text the row returns.
bool PosStartUp::loadSettings(const QSqlDatabase &db, QString *error)
{
    SettingsRow row;
    if (!row.load(db, error))
        return false;
    row.copyToSharedVariables();
    PrintCopies = wholeNumber(row.value(QStringLiteral("PRINT_COPY")));
    PosConfirm = row.value(QStringLiteral("POS_CONFIRM"));
    PosPass = row.value(QStringLiteral("POS_PASS"));
    CashPageSetting = wholeNumber(row.value(QStringLiteral("SKIN_BUSINESS")));
    TouchMode = row.value(QStringLiteral("TOUCH"));
    return true;
}

// The result is the answer to the first question alone: declining the backup still lets the
// program exit, and declining the exit skips the backup question.
bool PosStartUp::confirmExit(const QDate &today)
{
    if (!Prompt::current().askYesNo(QStringLiteral("ต้องการเลิกการทำงาน ?")))
        return false;
    // The folder the copy really goes to, named as the back office names it.
    const QString where = Shutdown::backupPattern(AppFolder);
    bool backup = false;
    if (UiIsEnglish())
        backup =
            Prompt::current().askYesNo(QStringLiteral("Backup data now ? (for SQlite Database only) data store at ") +
                                       where + QStringLiteral("  ( xx = date ) When restore must delete xx. "));
    else
        backup = Prompt::current().askYesNo(
            QStringLiteral("ต้องการสำรองข้อมูลนี้ตอนนี้ หรือไม่ ? (เฉพาะฐานข้อมูล SQlite เท่านั้น) ข้อมูลจะเก็บอยู่ที่ ") + where +
            QStringLiteral(" อักษร xx คือวันที่ ที่ Backup เวลานำกลับมา Restore จะต้องลบ xx ออกก่อนจึงจะใช้ได้ "));
    // The backup runs before true is returned, so it is done before the caller goes on to close.
    // The date comes from the caller, not from the clock here.
    if (backup)
        Shutdown::backupDatabase(AppFolder, today);
    return true;
}

PosLogin::Result PosLogin::login(const QSqlDatabase &db, const QString &userName, const QString &password,
                                 QString *error)
{
    UserStore users(db, AppFolder);
    QString why;
    const auto row = users.authenticate(userName, password, &why);
    if (!row) {
        // A reason text tells a check that could not be carried out from a refused login: with
        // text the result is Failed, without it WrongPassword. The caller may pass no error
        // pointer.
        if (!why.isEmpty()) {
            if (error)
                *error = why;
            return Result::Failed;
        }
        return Result::WrongPassword;
    }
    // Right 15 has to be exactly 1. It is tested before the shared login variables are written, so
    // a refused user leaves the previous staff number and name in place.
    if (row->right(15) != 1)
        return Result::NoRight;
    LoginStaffNo = row->perNo;
    // The name is looked up by the staff number of the authenticated row, not by the user name
    // typed.
    LoginStaffName = StaffNameOf(db, row->perNo);
    return Result::LoggedIn;
}

QString PosLogin::StaffNameOf(const QSqlDatabase &db, const QString &staffNo)
{
    Query q(db, QStringLiteral(" select sale_name from sale where sale_no = :mSale_No "));
    q.bind(QStringLiteral(":mSale_No"), staffNo);
    // A failed query and an unknown number both give an empty name, so login still succeeds when
    // the sale table has no row for the user.
    if (!q.exec() || !q.next())
        return {};
    return q.text(0);
}
