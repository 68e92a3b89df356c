#include "portiva/PasswordHash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace Portiva {

namespace {

const QLatin1String kMethod("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
// A stored count above this is treated as damage, not as a reason to work for minutes.
constexpr int kMaxIterations = 10000000;

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, kKeyBytes);
}

QByteArray randomSalt()
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return salt;
}

// Compares without stopping at the first difference.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

QByteArray fromBase64(const QString &text, bool *ok)
{
    const auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    *ok = bool(result) && !result.decoded.isEmpty();
    return result.decoded;
}

} // namespace

QString PasswordHash::create(const QString &password)
{
    const QByteArray salt = randomSalt();
    const QByteArray key = derive(password, salt, kIterations);
    return QStringList{kMethod, QString::number(kIterations), QString::fromLatin1(salt.toBase64()),
        QString::fromLatin1(key.toBase64())}
        .join(QLatin1Char('$'));
}

bool PasswordHash::verify(const QString &password, const QString &stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    bool ok = parts.size() == 4 && parts.at(0) == kMethod;
    int iterations = 0;
    QByteArray salt;
    QByteArray expected;
    if (ok)
        iterations = parts.at(1).toInt(&ok);
    ok = ok && iterations > 0 && iterations <= kMaxIterations;
    if (ok)
        salt = fromBase64(parts.at(2), &ok);
    if (ok)
        expected = fromBase64(parts.at(3), &ok);

    if (!ok) {
        derive(password, randomSalt(), kIterations);
        return false;
    }
    return sameBytes(derive(password, salt, iterations), expected);
}

} // namespace Portiva
