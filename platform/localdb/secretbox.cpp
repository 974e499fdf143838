/*
 * Turns a password into a key and uses that key to seal short byte strings as base64 text and open
 * them again. deriveKey() stretches password and salt into the 32-byte key that seal() and open()
 * both demand. seal() draws a new IV for each value and stores it in front of the ciphertext, so
 * open() needs only the text, the same key and the same associated data. Failure is reported as an
 * empty array or nullopt, never as partly decrypted text.
 */
#include "platform/localdb/secretbox.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace
{

struct CtxFree {
    void operator()(EVP_CIPHER_CTX *c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// Shared by open() and wellFormed(), so both accept the same shape. The shortest accepted value is
// 12 + 16 = 28 bytes, which is a sealed empty string; open() relies on this for a ciphertext
// length that is not negative.
std::optional<QByteArray> decodeSealed(const QByteArray &sealed)
{
    const auto decoded = QByteArray::fromBase64Encoding(sealed, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < SecretBox::IvSize + SecretBox::TagSize)
        return std::nullopt;
    return decoded.decoded;
}

} // namespace

QByteArray SecretBox::randomBytes(int count)
{
    QByteArray out(count, Qt::Uninitialized);
    if (count <= 0 || RAND_bytes(reinterpret_cast<unsigned char *>(out.data()), count) != 1)
        return {};
    return out;
}

QByteArray SecretBox::deriveKey(const QString &password, const QByteArray &salt, int iterations)
{
    if (iterations < 1 || salt.isEmpty())
        return {};
    QByteArray pass = password.toUtf8();
    QByteArray key(KeySize, Qt::Uninitialized);
    const int ok = PKCS5_PBKDF2_HMAC(pass.constData(), int(pass.size()),
                                     reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                                     iterations, EVP_sha256(), KeySize, reinterpret_cast<unsigned char *>(key.data()));
    // toUtf8() made a separate copy of the password; it is overwritten here before the result is
    // looked at, so the failure path clears it too.
    wipe(pass);
    if (ok != 1)
        return {};
    return key;
}

QByteArray SecretBox::seal(const QByteArray &key, const QByteArray &plain, const QByteArray &aad)
{
    if (key.size() != KeySize)
        return {};
    const QByteArray iv = randomBytes(IvSize);
    if (iv.size() != IvSize)
        return {};
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return {};
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *v = reinterpret_cast<const unsigned char *>(iv.constData());
    // The order matters: the cipher is chosen first, then the IV length, and only then are key and
    // IV loaded, because the IV is read with the length set at that moment.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, IvSize, nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, k, v) != 1)
        return {};
    int len = 0;
    // With a null output pointer the bytes are authenticated but not encrypted. open() must feed
    // the same bytes or the tag will not match.
    if (!aad.isEmpty() &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char *>(aad.constData()),
                          int(aad.size())) != 1)
        return {};
    QByteArray out = iv;
    // Room for all three parts at once: 20 bytes of plain text give 12 + 20 + 16 = 48 bytes, or 64
    // characters of base64.
    out.resize(IvSize + plain.size() + TagSize);
    auto *ct = reinterpret_cast<unsigned char *>(out.data()) + IvSize;
    int total = 0;
    if (!plain.isEmpty()) {
        if (EVP_EncryptUpdate(ctx.get(), ct, &len, reinterpret_cast<const unsigned char *>(plain.constData()),
                              int(plain.size())) != 1)
            return {};
        total = len;
    }
    if (EVP_EncryptFinal_ex(ctx.get(), ct + total, &len) != 1)
        return {};
    total += len;
    // The tag exists only after the final step. GCM adds no padding, so the ciphertext must be
    // exactly as long as the plain text, and the tag goes right behind it.
    if (total != plain.size() || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TagSize, ct + total) != 1)
        return {};
    return out.toBase64();
}

std::optional<QByteArray> SecretBox::open(const QByteArray &key, const QByteArray &sealed, const QByteArray &aad)
{
    if (key.size() != KeySize)
        return std::nullopt;
    const auto raw = decodeSealed(sealed);
    if (!raw)
        return std::nullopt;
    const auto *bytes = reinterpret_cast<const unsigned char *>(raw->constData());
    const int ctLen = int(raw->size()) - IvSize - TagSize;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return std::nullopt;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, IvSize, nullptr) != 1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                           bytes) != 1)
        return std::nullopt;
    int len = 0;
    if (!aad.isEmpty() &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char *>(aad.constData()),
                          int(aad.size())) != 1)
        return std::nullopt;
    // Until the tag has been checked these bytes are unverified, so the failure paths below wipe
    // them instead of returning them.
    QByteArray plain(ctLen, Qt::Uninitialized);
    int total = 0;
    if (ctLen > 0) {
        if (EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(plain.data()), &len, bytes + IvSize,
                              ctLen) != 1) {
            wipe(plain);
            return std::nullopt;
        }
        total = len;
    }
    // The tag must be set before the final step, which is where GCM checks it.
    QByteArray tag = raw->right(TagSize);
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(plain.data()) + total, &len) != 1) {
        wipe(plain);
        return std::nullopt;
    }
    total += len;
    plain.truncate(total);
    return plain;
}

bool SecretBox::wellFormed(const QByteArray &sealed)
{
    return decodeSealed(sealed).has_value();
}

void SecretBox::wipe(QByteArray &bytes)
{
    // data() detaches a shared array first, so only a buffer that no other QByteArray shares is
    // really overwritten. The cleanse call is used because a plain memset before release may be
    // optimized away.
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}
