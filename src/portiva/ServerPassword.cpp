/*
 * Computes the SCRAM-SHA-256 verifier of a password: a fresh 16-byte salt, the NFKC form of the
 * password as UTF-8 stretched by one block of PBKDF2-HMAC-SHA256, and from that result the stored
 * and server keys, formatted with the iteration count and salt.
 */
#include "portiva/ServerPassword.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace Portiva {

namespace {

// PBKDF2-HMAC-SHA256 (RFC 8018) of one block, the length SCRAM uses.
QByteArray saltedPassword(const QByteArray &password, const QByteArray &salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    // The block index 1 as four big-endian bytes, which PBKDF2 appends to the salt for its first
    // block.
    mac.addData("\0\0\0\1", 4);
    QByteArray round = mac.result();
    QByteArray key = round;
    // key already holds the first round; each further round hashes the previous one and XORs it
    // in, so 1 iteration, or fewer, gives the first round alone.
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(round);
        round = mac.result();
        for (qsizetype b = 0; b < key.size(); ++b)
            key[b] = char(key[b] ^ round[b]);
    }
    return key;
}

} // namespace

QString ServerPassword::verifier(const QString &password)
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    // The server's client library normalises the password (SASLprep) before hashing;
    // NFKC is that normalisation for every password a keyboard types.
    QByteArray utf8 = password.normalized(QString::NormalizationForm_KC).toUtf8();
    const QByteArray salted = saltedPassword(utf8, salt, kIterations);
    utf8.fill('\0');
    const QByteArray clientKey = QMessageAuthenticationCode::hash("Client Key", salted, QCryptographicHash::Sha256);
    const QByteArray storedKey = QCryptographicHash::hash(clientKey, QCryptographicHash::Sha256);
    const QByteArray serverKey = QMessageAuthenticationCode::hash("Server Key", salted, QCryptographicHash::Sha256);
    return QStringLiteral("SCRAM-SHA-256$%1:%2$%3:%4")
        .arg(QString::number(kIterations), QString::fromLatin1(salt.toBase64()),
            QString::fromLatin1(storedKey.toBase64()), QString::fromLatin1(serverKey.toBase64()));
}

} // namespace Portiva
