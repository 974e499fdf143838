#pragma once

#include <QList>
#include <QString>

#include <optional>

// One row of the control file's table `provider`: the database kind and the connection
// string of the business database for that kind.
struct ProviderRow {
    QString provNo;   // `PROV_NO`, one character: "2", "3", "4" ...
    QString provName; // `PROV_NAME`, the whole connection string (holds a password: never show or log it)
    bool operator==(const ProviderRow &) const = default;
};

enum class ControlFileStatus {
    Ok,
    Missing,       // no file at that path
    Unreadable,    // there is a file, but it cannot be opened for reading
    WrongPassword, // a control file, but the password does not open it
    Damaged,       // not a control file, or changed or cut short since it was written
};

struct ControlFileResult {
    ControlFileStatus status = ControlFileStatus::Missing;
    QString message;         // what went wrong, for the user or a log; never holds a connection string
    QList<ProviderRow> rows; // in `PROV_NO` order; empty unless status is Ok

    bool ok() const { return status == ControlFileStatus::Ok; }
    // The first row whose `PROV_NO` equals kind without regard to case.
    std::optional<ProviderRow> providerFor(const QString &kind) const;
};

// The control file `data_control.abs`: an SQLite file with the tables `provider`, `tax_id`
// and `meta`. `PROV_NAME` is stored encrypted (AES-256-GCM, key from the control-file
// password by PBKDF2-HMAC-SHA256 with a per-file salt kept in `meta`); an encrypted check
// value in `meta` tells a wrong password apart from a damaged file.
class ControlFile
{
public:
    static constexpr int DefaultIterations = 20000;

    static QString fileName() { return QStringLiteral("data_control.abs"); }
    static QString pathIn(const QString &appFolder); // appFolder joined with fileName()

    // Opens the file read-only and shared (other programs may read it at the same time).
    // Never crashes on a file that is not a control file: such a file is Damaged.
    static ControlFileResult read(const QString &path, const QString &password);

    // Writes a new file in place of any old one; the old file stays as it was when writing
    // fails. Each `PROV_NO` must be one character, and no kind may appear twice.
    static bool write(const QString &path, const QString &password, const QList<ProviderRow> &rows, QString *error);
};

// The control-file password of an installation. It is a setting so that a shop can choose
// its own; both programs must use the same value. Looked up in this order:
//   1. key `ControlFile/Password` in <appFolder>/tandoro.ini (ini format), when present and not empty;
//   2. the environment variable TANDORO_CONTROL_PASSWORD, when set and not empty;
//   3. the built-in default "wren2718".
QString controlFilePassword(const QString &appFolder);
