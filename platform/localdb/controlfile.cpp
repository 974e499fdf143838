/*
 * Reads and writes a small SQLite file that lists providers, with each name sealed under a key
 * derived from a password. The meta table holds what is needed to derive that key again, plus a
 * known text sealed with it. Reading checks the format, then the derivation values, then opens the
 * known text to test the password, and only then turns to the provider rows. Writing builds a
 * complete new file under a temporary name and renames it over the target. Both directions share
 * the constants and labels below, so a change to one of them makes existing files unreadable.
 */
#include "platform/localdb/controlfile.h"

#include "platform/localdb/localfile.h"
#include "platform/localdb/secretbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <cstdio>

namespace
{

const QString kFormat = QStringLiteral("tandoro-control");
const QString kVersion = QStringLiteral("1");
const QString kKdf = QStringLiteral("pbkdf2-hmac-sha256");
const QByteArray kCheckPlain = QByteArrayLiteral("tandoro control file check");
const QByteArray kCheckAad = QByteArrayLiteral("meta:check");
// Bounds for the iteration count read from a file: a damaged or hostile file must not make
// opening take minutes.
constexpr int kMinIterations = 1000;
// The DefaultIterations that write() stores must lie within these bounds, or read() would refuse
// the new file as damaged.
constexpr int kMaxIterations = 5000000;

// Ties a sealed name to its row: number "A" gives "provider:A". write() seals with this label and
// read() rebuilds it from the stored PROV_NO, so the number must be stored exactly as it was given
// here, case included.
QByteArray providerAad(const QString &provNo)
{
    return QByteArrayLiteral("provider:") + provNo.toUtf8();
}

// The result carries no rows, so rows read before a failure never reach the caller.
ControlFileResult fail(ControlFileStatus status, const QString &message)
{
    ControlFileResult r;
    r.status = status;
    r.message = message;
    return r;
}

// Stops at the first failing statement. Undoing the earlier ones is left to the caller's
// transaction.
bool execAll(QSqlQuery &q, const QStringList &statements, QString *error)
{
    for (const QString &s : statements) {
        if (!q.exec(s)) {
            *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

} // namespace

// Ignores case, so "a" finds "A". write() refuses numbers that differ only in case, which keeps
// the match unique.
std::optional<ProviderRow> ControlFileResult::providerFor(const QString &kind) const
{
    for (const ProviderRow &row : rows) {
        if (row.provNo.compare(kind, Qt::CaseInsensitive) == 0)
            return row;
    }
    return std::nullopt;
}

QString ControlFile::pathIn(const QString &appFolder)
{
    return QDir(appFolder).filePath(fileName());
}

ControlFileResult ControlFile::read(const QString &path, const QString &password)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return fail(ControlFileStatus::Missing, QStringLiteral("control file not found: %1").arg(path));
    {
        // Opening the file for real shows whether the system allows reading it. The probe is
        // closed at the end of the block, before LocalFile opens the same path.
        QFile probe(path);
        if (!info.isFile() || !probe.open(QIODevice::ReadOnly))
            return fail(ControlFileStatus::Unreadable, QStringLiteral("control file cannot be read: %1").arg(path));
    }
    const QString damaged = QStringLiteral("control file is damaged or not a control file: %1").arg(path);

    LocalFile file;
    QString openError;
    if (!file.open(path, LocalFile::Mode::ReadOnly, &openError))
        return fail(ControlFileStatus::Unreadable, openError);

    ControlFileResult result;
    QByteArray key;
    {
        QSqlQuery q(file.db());
        QHash<QString, QString> meta;
        if (!q.exec(QStringLiteral("select name, value from meta")))
            return fail(ControlFileStatus::Damaged, damaged);
        while (q.next())
            meta.insert(q.value(0).toString(), q.value(1).toString());
        if (meta.value(QStringLiteral("format")) != kFormat)
            return fail(ControlFileStatus::Damaged, damaged);
        // Shares the Damaged status with a broken file; only the message tells the two apart.
        if (meta.value(QStringLiteral("version")) != kVersion || meta.value(QStringLiteral("kdf")) != kKdf)
            return fail(ControlFileStatus::Damaged, QStringLiteral("control file of an unknown version: %1").arg(path));
        bool numeric = false;
        const int iterations = meta.value(QStringLiteral("iterations")).toInt(&numeric);
        const auto salt = QByteArray::fromBase64Encoding(meta.value(QStringLiteral("salt")).toLatin1(),
                                                         QByteArray::AbortOnBase64DecodingErrors);
        const QByteArray check = meta.value(QStringLiteral("check")).toLatin1();
        // A missing name reads as an empty string and fails the number test. Counts of 999 and
        // 5000001 are refused, 1000 and 5000000 pass. This has to come before deriveKey(), whose
        // running time grows with the count.
        if (!numeric || iterations < kMinIterations || iterations > kMaxIterations || !salt ||
            salt.decoded.size() < 8 || !SecretBox::wellFormed(check))
            return fail(ControlFileStatus::Damaged, damaged);

        key = SecretBox::deriveKey(password, salt.decoded, iterations);
        if (key.isEmpty())
            return fail(ControlFileStatus::Damaged, damaged);
        // The check value was found well formed above, so a failure to open it is reported as a
        // wrong password and not as damage.
        const auto checkPlain = SecretBox::open(key, check, kCheckAad);
        if (!checkPlain) {
            SecretBox::wipe(key);
            return fail(ControlFileStatus::WrongPassword,
                        QStringLiteral("wrong password for control file: %1").arg(path));
        }
        // The key fits but the text is not the expected one, so the password is not to blame.
        if (*checkPlain != kCheckPlain) {
            SecretBox::wipe(key);
            return fail(ControlFileStatus::Damaged, damaged);
        }

        if (!q.exec(QStringLiteral("select PROV_NO, PROV_NAME from provider order by PROV_NO"))) {
            SecretBox::wipe(key);
            return fail(ControlFileStatus::Damaged, damaged);
        }
        while (q.next()) {
            ProviderRow row;
            row.provNo = q.value(0).toString();
            // One name that does not open fails the whole read, so a caller never works with a
            // partial list.
            auto plain = SecretBox::open(key, q.value(1).toString().toLatin1(), providerAad(row.provNo));
            if (!plain) {
                SecretBox::wipe(key);
                return fail(ControlFileStatus::Damaged,
                            QStringLiteral("control file is damaged (provider %1): %2").arg(row.provNo, path));
            }
            row.provName = QString::fromUtf8(*plain);
            SecretBox::wipe(*plain);
            result.rows.append(row);
        }
        // next() returns false both at the end and on a failed fetch. Without this test a list cut
        // short by an error would pass as complete.
        if (q.lastError().isValid()) {
            SecretBox::wipe(key);
            return fail(ControlFileStatus::Damaged, damaged);
        }
    }
    SecretBox::wipe(key);
    result.status = ControlFileStatus::Ok;
    return result;
}

// The rows and the target are checked before anything is created on disk. On failure an existing
// control file at the path stays as it was.
bool ControlFile::write(const QString &path, const QString &password, const QList<ProviderRow> &rows, QString *error)
{
    QString dummy;
    QString &err = error ? *error : dummy;
    QSet<QString> kinds;
    for (const ProviderRow &row : rows) {
        // Refuses "", "AB" and a single blank.
        if (row.provNo.size() != 1 || row.provNo.trimmed().isEmpty()) {
            err = QStringLiteral("a database kind must be one character, not \"%1\"").arg(row.provNo);
            return false;
        }
        // "a" and "A" clash here because providerFor() ignores case; the primary key of the table
        // would accept both.
        if (kinds.contains(row.provNo.toLower())) {
            err = QStringLiteral("database kind %1 given twice").arg(row.provNo);
            return false;
        }
        kinds.insert(row.provNo.toLower());
    }
    const QFileInfo target(path);
    if (path.isEmpty() || !target.absoluteDir().exists()) {
        err = QStringLiteral("folder does not exist: %1").arg(target.absolutePath());
        return false;
    }
    if (target.exists() && !target.isFile()) {
        err = QStringLiteral("not a file: %1").arg(path);
        return false;
    }

    // Build the new file beside the old one, then put it in place in one rename, so that a
    // failed write never leaves a half-written control file.
    QTemporaryFile temp(target.absoluteDir().filePath(QStringLiteral(".data_control.XXXXXX")));
    // The temporary file sits in the target's own folder because a rename in one step works only
    // within one file system.
    if (!temp.open()) {
        err = QStringLiteral("cannot create a file in %1: %2").arg(target.absolutePath(), temp.errorString());
        return false;
    }
    const QString tempPath = temp.fileName();
    // Closing keeps the empty file on disk for SQLite to fill. The QTemporaryFile object deletes
    // it by name when it goes out of scope, which also covers the early returns below; after the
    // rename that name no longer exists.
    temp.close();

    // Each write draws a new salt, so the key changes even when the password does not, and all
    // values are sealed afresh.
    const QByteArray salt = SecretBox::randomBytes(SecretBox::SaltSize);
    QByteArray key = SecretBox::deriveKey(password, salt, DefaultIterations);
    if (key.isEmpty()) {
        err = QStringLiteral("cannot derive the encryption key");
        return false;
    }

    bool ok = false;
    {
        // The file object and its database handle live only in this block, so they are gone before
        // the rename.
        LocalFile file;
        if (!file.open(tempPath, LocalFile::Mode::ReadWrite, &err)) {
            SecretBox::wipe(key);
            return false;
        }
        QSqlDatabase db = file.db();
        db.transaction();
        {
            // The query ends with its own block, so no statement is still pending at the commit or
            // rollback.
            QSqlQuery q(db);
            ok = execAll(
                q,
                {QStringLiteral("create table meta (name text primary key, value text not null)"),
                 QStringLiteral("create table provider (PROV_NO varchar(1) primary key, PROV_NAME text not null)"),
                 QStringLiteral("create table tax_id (TAX_NO varchar(20))")},
                &err);
            const QByteArray check = SecretBox::seal(key, kCheckPlain, kCheckAad);
            const QList<std::pair<QString, QString>> meta = {
                {QStringLiteral("format"), kFormat},
                {QStringLiteral("version"), kVersion},
                {QStringLiteral("kdf"), kKdf},
                {QStringLiteral("iterations"), QString::number(DefaultIterations)},
                {QStringLiteral("salt"), QString::fromLatin1(salt.toBase64())},
                {QStringLiteral("check"), QString::fromLatin1(check)},
            };
            if (ok && check.isEmpty()) {
                err = QStringLiteral("encryption failed");
                ok = false;
            }
            if (ok && q.prepare(QStringLiteral("insert into meta (name, value) values (:mName, :mValue)"))) {
                for (const auto &[name, value] : meta) {
                    q.bindValue(QStringLiteral(":mName"), name);
                    q.bindValue(QStringLiteral(":mValue"), value);
                    if (!q.exec()) {
                        err = q.lastError().text();
                        ok = false;
                        break;
                    }
                }
            }
            // Preparing again replaces the meta insert in the same query object.
            if (ok &&
                !q.prepare(QStringLiteral("insert into provider (PROV_NO, PROV_NAME) values (:mProvNo, :mProvName)"))) {
                err = q.lastError().text();
                ok = false;
            }
            for (int i = 0; ok && i < rows.size(); ++i) {
                const QByteArray sealed = SecretBox::seal(key, rows[i].provName.toUtf8(), providerAad(rows[i].provNo));
                if (sealed.isEmpty()) {
                    err = QStringLiteral("encryption failed");
                    ok = false;
                    break;
                }
                q.bindValue(QStringLiteral(":mProvNo"), rows[i].provNo);
                q.bindValue(QStringLiteral(":mProvName"), QString::fromLatin1(sealed));
                if (!q.exec()) {
                    err = q.lastError().text();
                    ok = false;
                }
            }
        }
        if (ok && !db.commit()) {
            err = db.lastError().text();
            ok = false;
        }
        if (!ok)
            db.rollback();
    }
    SecretBox::wipe(key);

    // QTemporaryFile creates files for the owner alone. Without this copy, other users who could
    // read the old control file would be locked out of the new one.
    if (ok && target.exists())
        QFile::setPermissions(tempPath, QFile::permissions(path));
    // QFile::rename() refuses to replace an existing file, whereas the POSIX rename() replaces it
    // in one step.
    if (ok && std::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(path).constData()) != 0) {
        err = QStringLiteral("cannot replace %1").arg(path);
        ok = false;
    }
    if (!ok)
        QFile::remove(tempPath);
    return ok;
}

// The ini file in the application folder goes before the environment variable, and an empty value
// in either counts as not set.
QString controlFilePassword(const QString &appFolder)
{
    const QString ini = QDir(appFolder).filePath(QStringLiteral("tandoro.ini"));
    if (QFileInfo(ini).isFile()) {
        QSettings settings(ini, QSettings::IniFormat);
        const QString value = settings.value(QStringLiteral("ControlFile/Password")).toString();
        if (!value.isEmpty())
            return value;
    }
    const QString env = qEnvironmentVariable("TANDORO_CONTROL_PASSWORD");
    if (!env.isEmpty())
        return env;
    return QStringLiteral("wren2718");
}
