/*
 * Turns a typed password into a self-describing PBKDF2 string and checks a typed password against
 * such a string or a plain value. make() and matches() both go through derive(), so folding,
 * digest and key length agree on both sides. parse() alone decides whether a stored value counts
 * as a hash.
 */
#include "core/passwordhash.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringList>

namespace
{
const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

// Changing the folding, the encoding or the digest here makes every hash already stored stop
// matching.
QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toCaseFolded().toUtf8(), salt,
                                              iterations, kKeyBytes);
}

struct Parsed {
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

// Base64 has no '$', so a value from make() splits into exactly four parts. On false, *out may be
// partly filled.
bool parse(const QString &stored, Parsed *out)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool ok = false;
    out->iterations = parts[1].toInt(&ok);
    if (!ok || out->iterations < 1)
        return false;
    out->salt = QByteArray::fromBase64(parts[2].toLatin1());
    out->key = QByteArray::fromBase64(parts[3].toLatin1());
    return !out->salt.isEmpty() && out->key.size() == kKeyBytes;
}

// Compares without leaking where the first difference is.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Differences are gathered with OR and no early exit, so the loop runs the full length
    // wherever the bytes differ.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
} // namespace

QString PasswordHash::make(const QString &password, int iterations)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // Filled as 32-bit words: 16 / 4 = 4 of them. kSaltBytes must stay a multiple of 4, or the
    // last bytes remain uninitialized.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), kSaltBytes / 4);
    const QByteArray key = derive(password, salt, iterations);
    return kScheme + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(key.toBase64());
}

bool PasswordHash::isHash(const QString &stored)
{
    Parsed p;
    return parse(stored, &p);
}

bool PasswordHash::matches(const QString &password, const QString &stored)
{
    Parsed p;
    if (parse(stored, &p))
        return sameBytes(derive(password, p.salt, p.iterations), p.key);
    return QString::compare(password, stored, Qt::CaseInsensitive) == 0;
}

QString initialAdminPassword(const QString &appFolder)
{
    // QDir takes an empty path as the current directory, so an empty folder skips the ini.
    if (!appFolder.isEmpty()) {
        const QString ini = QDir(appFolder).filePath(QStringLiteral("tandoro.ini"));
        if (QFileInfo::exists(ini)) {
            QSettings settings(ini, QSettings::IniFormat);
            const QString value = settings.value(QStringLiteral("Users/AdminPassword")).toString();
            if (!value.isEmpty())
                return value;
        }
    }
    const QString env = qEnvironmentVariable("TANDORO_ADMIN_PASSWORD");
    if (!env.isEmpty())
        return env;
    return seedAdminPassword();
}
