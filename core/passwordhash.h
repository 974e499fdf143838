#pragma once

#include <QString>

// How user passwords are kept in `market.passwd`: a salted, slow hash, never the typed text.
// Login has always compared passwords without regard to case, so the text is case-folded
// before it is hashed.
//
// Stored form: "pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>" (about 90 characters).
// Anything else in the column is a plain password written by an older installation.
class PasswordHash
{
public:
    static constexpr int DefaultIterations = 100000;

    static QString make(const QString &password, int iterations = DefaultIterations);
    static bool isHash(const QString &stored);
    // True when password is the one stored: a hash is recomputed with its own salt and count,
    // a plain value is compared without regard to case.
    static bool matches(const QString &password, const QString &stored);
};

// The initial password of the administrator "admin" of a new database. The seed rows hold the
// default as plain text; a shop chooses its own here. Looked up in this order:
//   1. key `Users/AdminPassword` in <appFolder>/tandoro.ini, when present and not empty;
//   2. the environment variable TANDORO_ADMIN_PASSWORD, when set and not empty;
//   3. the default "7391".
QString initialAdminPassword(const QString &appFolder);
// The plain value the seed rows give the administrator.
inline QString seedAdminPassword()
{
    return QStringLiteral("7391");
}
