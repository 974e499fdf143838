#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Authenticated encryption of short secrets (connection strings) for local files.
// AES-256-GCM with a 12-byte random IV per value; the stored form is
// base64(iv | ciphertext | 16-byte tag). The associated data binds a value to where it is
// stored, so a value copied to another row does not decrypt.
class SecretBox
{
public:
    static constexpr int KeySize = 32;
    static constexpr int SaltSize = 16;
    static constexpr int IvSize = 12;
    static constexpr int TagSize = 16;

    static QByteArray randomBytes(int count); // empty on failure of the system's generator
    // PBKDF2-HMAC-SHA256; empty on failure.
    static QByteArray deriveKey(const QString &password, const QByteArray &salt, int iterations);

    // Empty on failure (bad key size, cipher error).
    static QByteArray seal(const QByteArray &key, const QByteArray &plain, const QByteArray &aad);
    // nullopt when the text is not well-formed base64 of the right length or the tag does not
    // match (wrong key, changed bytes, other associated data).
    static std::optional<QByteArray> open(const QByteArray &key, const QByteArray &sealed, const QByteArray &aad);
    // True when the text has the shape of a sealed value (base64, long enough), whatever the key.
    static bool wellFormed(const QByteArray &sealed);

    static void wipe(QByteArray &bytes);
};
