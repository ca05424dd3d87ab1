/*
 * Derives a file's key from its password and salt, and keeps the result in one table for the whole
 * process. The path serves only to read the salt, so copies that begin with the same 16 bytes
 * share an entry. A mutex guards the table but is not held during the slow derivation, so other
 * threads can still look up their keys.
 */
#include "data/file_key.h"

#include <QFile>
#include <QHash>

#include <openssl/evp.h>

#include <mutex>

namespace brivol {
namespace {

constexpr qsizetype saltBytes = 16;
constexpr int rounds = 64000;
constexpr int keyBytes = 32;
/// Files of a few competitions and their copies; a process that met more derives again.
constexpr qsizetype keysKept = 64;

struct Keys {
    std::mutex lock;
    QHash<QByteArray, QByteArray> bySaltAndPassword;
};

Keys& keys() {
    static Keys kept;
    return kept;
}

std::optional<QByteArray> saltOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray salt = file.read(saltBytes);
    // A file shorter than 16 bytes, such as one just created, gives no salt.
    return salt.size() == saltBytes ? std::optional(salt) : std::nullopt;
}

QByteArray keptAs(const QByteArray& salt, const QString& password) {
    // The salt's fixed length keeps the joined name unambiguous: whatever follows byte 16 is the
    // password.
    return salt + password.toUtf8();
}

} // namespace

std::optional<QByteArray> fileKey(const QString& path, const QString& password) {
    const std::optional<QByteArray> salt = saltOf(path);
    if (!salt)
        return std::nullopt;
    const QByteArray name = keptAs(*salt, password);
    Keys& kept = keys();
    {
        // Two threads that both miss here derive the same key, and the later insert replaces it
        // with an equal one.
        const std::scoped_lock guard(kept.lock);
        if (const auto found = kept.bySaltAndPassword.constFind(name); found != kept.bySaltAndPassword.cend())
            return *found;
    }
    const QByteArray secret = password.toUtf8();
    QByteArray derived(keyBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt->constData()), int(salt->size()),
                          rounds, EVP_sha1(), keyBytes,
                          reinterpret_cast<unsigned char*>(derived.data())) != 1)
        return std::nullopt;
    // The 32 bytes become 64 hexadecimal digits, 67 characters with the x and the quotes.
    const QByteArray key = "x'" + derived.toHex() + "'";
    const std::scoped_lock guard(kept.lock);
    if (kept.bySaltAndPassword.size() >= keysKept)
        kept.bySaltAndPassword.clear();
    kept.bySaltAndPassword.insert(name, key);
    return key;
}

void forgetFileKeys() {
    const std::scoped_lock guard(keys().lock);
    keys().bySaltAndPassword.clear();
}

void forgetFileKey(const QString& path, const QString& password) {
    // The salt is read from the file as it is now; if it cannot be read, nothing is forgotten.
    if (const std::optional<QByteArray> salt = saltOf(path)) {
        const std::scoped_lock guard(keys().lock);
        keys().bySaltAndPassword.remove(keptAs(*salt, password));
    }
}

} // namespace brivol
