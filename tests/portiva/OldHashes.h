#pragma once

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QString>

#include <sodium.h>

#include <stdexcept>

// Stored hashes as earlier versions (or other limits) wrote them, for the upgrade tests.
namespace OldHashes {

// pbkdf2-sha256$<iterations>$<salt>$<key>, the form of the previous versions.
// Made with Qt's own PBKDF2, as those versions did.
inline QString pbkdf2(const QString &password, int iterations = 210000, const QByteArray &salt = "0123456789abcdef")
{
    const QByteArray key
        = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, 32);
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(QString::number(iterations), QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64()));
}

// A libsodium hash of the given algorithm and limits.
inline QString sodium(
    const QString &password, unsigned long long ops, size_t mem, int algorithm = crypto_pwhash_ALG_ARGON2ID13)
{
    if (sodium_init() < 0)
        throw std::runtime_error("sodium_init");
    const QByteArray bytes = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, bytes.constData(), bytes.size(), ops, mem, algorithm) != 0)
        throw std::runtime_error("crypto_pwhash_str_alg");
    return QString::fromLatin1(out);
}

} // namespace OldHashes
