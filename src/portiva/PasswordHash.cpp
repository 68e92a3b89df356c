#include "portiva/PasswordHash.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace Portiva {

static_assert(PasswordHash::kOpsLimit >= crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE);
static_assert(PasswordHash::kMemLimit >= crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE);

PasswordHash::Limits PasswordHash::s_limits{PasswordHash::kOpsLimit, PasswordHash::kMemLimit};

namespace {

// A hash string as libsodium reads it: NUL-terminated inside a buffer of its full size.
using SodiumString = std::array<char, crypto_pwhash_STRBYTES>;

void ensureSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("The password library could not be started.");
}

// The password's bytes, wiped when they go.
class Secret {
public:
    explicit Secret(const QString &password)
        : m_bytes(password.toUtf8())
    {
    }
    ~Secret() { sodium_memzero(m_bytes.data(), size_t(m_bytes.size())); }
    Secret(const Secret &) = delete;
    Secret &operator=(const Secret &) = delete;

    const char *data() const { return m_bytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(m_bytes.size()); }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// False when the text cannot be a libsodium hash string (too long, not ASCII).
bool toSodiumString(const QString &stored, SodiumString &out)
{
    out.fill('\0');
    if (stored.isEmpty() || stored.size() >= qsizetype(out.size()))
        return false;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const char16_t c = stored.at(i).unicode();
        if (c == 0 || c > 0x7e)
            return false;
        out[size_t(i)] = char(c);
    }
    return true;
}

// A well-formed libsodium string (Argon2id, or the Argon2i of older libsodium users).
bool isSodiumHash(const SodiumString &hash)
{
    return crypto_pwhash_str_needs_rehash(hash.data(), PasswordHash::kOpsLimit, PasswordHash::kMemLimit) >= 0;
}

// A hash of the given limits that nothing typed matches: checking against it costs
// what checking a real account costs. Made by the same code as any other hash; the
// text below saves that work for the program's limits.
SodiumString makeDummyHash(unsigned long long ops, std::size_t mem)
{
    SodiumString s;
    toSodiumString(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$jag2T4/9bvPmr/H4mhVaNw$"
                                  "EGVRc7C2+So1ZtLFMkKvusxvhb7UalrpsQK65aWgO/w"),
        s);
    if (crypto_pwhash_str_needs_rehash(s.data(), ops, mem) != 0) {
        std::array<unsigned char, 32> random;
        randombytes_buf(random.data(), random.size());
        if (crypto_pwhash_str_alg(s.data(), reinterpret_cast<const char *>(random.data()), random.size(), ops, mem,
                crypto_pwhash_ALG_ARGON2ID13)
            != 0)
            throw std::runtime_error("The password could not be checked: not enough memory.");
    }
    return s;
}

// The hashes of earlier versions: pbkdf2-sha256$<iterations>$<salt>$<key>.
namespace pbkdf2 {

const QLatin1String kMethod("pbkdf2-sha256");
// A stored count above this is treated as damage, not as a reason to work for minutes.
constexpr int kMaxIterations = 10000000;
constexpr int kKeyBytes = 32;

struct Parsed {
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

QByteArray fromBase64(const QString &text, bool *ok)
{
    const auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    *ok = bool(result) && !result.decoded.isEmpty();
    return result.decoded;
}

bool parse(const QString &stored, Parsed &out)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    bool ok = parts.size() == 4 && parts.at(0) == kMethod;
    if (ok)
        out.iterations = parts.at(1).toInt(&ok);
    ok = ok && out.iterations > 0 && out.iterations <= kMaxIterations;
    if (ok)
        out.salt = fromBase64(parts.at(2), &ok);
    if (ok)
        out.key = fromBase64(parts.at(3), &ok);
    return ok;
}

using Block = std::array<unsigned char, crypto_auth_hmacsha256_BYTES>;
static_assert(kKeyBytes == crypto_auth_hmacsha256_BYTES, "the stored key is one PBKDF2 block");

// PBKDF2-HMAC-SHA256 (RFC 8018) of one block, the length of the stored keys. Done with
// libsodium's HMAC, so checking an old hash needs no library beyond the one that
// checks the new ones. The keyed HMAC state is made once and copied for each round.
Block deriveKey(const Secret &password, const QByteArray &salt, int iterations)
{
    crypto_auth_hmacsha256_state keyed;
    crypto_auth_hmacsha256_init(
        &keyed, reinterpret_cast<const unsigned char *>(password.data()), size_t(password.size()));

    static constexpr std::array<unsigned char, 4> kFirstBlock{0, 0, 0, 1};
    Block round;
    crypto_auth_hmacsha256_state state = keyed;
    crypto_auth_hmacsha256_update(
        &state, reinterpret_cast<const unsigned char *>(salt.constData()), size_t(salt.size()));
    crypto_auth_hmacsha256_update(&state, kFirstBlock.data(), kFirstBlock.size());
    crypto_auth_hmacsha256_final(&state, round.data());

    Block key = round;
    for (int i = 1; i < iterations; ++i) {
        state = keyed;
        crypto_auth_hmacsha256_update(&state, round.data(), round.size());
        crypto_auth_hmacsha256_final(&state, round.data());
        for (size_t b = 0; b < key.size(); ++b)
            key[b] ^= round[b];
    }
    sodium_memzero(&keyed, sizeof keyed);
    sodium_memzero(&state, sizeof state);
    sodium_memzero(round.data(), round.size());
    return key;
}

bool matches(const Secret &password, const Parsed &hash)
{
    Block key = deriveKey(password, hash.salt, hash.iterations);
    const bool same
        = qsizetype(key.size()) == hash.key.size() && sodium_memcmp(key.data(), hash.key.constData(), key.size()) == 0;
    sodium_memzero(key.data(), key.size());
    return same;
}

} // namespace pbkdf2

// The memory (KiB) and passes an Argon2id string names.
bool argonLimits(const SodiumString &hash, qulonglong &kib, qulonglong &passes)
{
    // $argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash>
    const QList<QByteArray> parts = QByteArray(hash.data()).split('$');
    if (parts.size() != 6 || parts.at(1) != "argon2id")
        return false;
    const QList<QByteArray> limits = parts.at(3).split(',');
    if (limits.size() != 3 || !limits.at(0).startsWith("m=") || !limits.at(1).startsWith("t="))
        return false;
    bool kibOk = false;
    bool passesOk = false;
    kib = limits.at(0).mid(2).toULongLong(&kibOk);
    passes = limits.at(1).mid(2).toULongLong(&passesOk);
    return kibOk && passesOk;
}

} // namespace

QString PasswordHash::create(const QString &password)
{
    ensureSodium();
    const Secret secret(password);
    SodiumString out;
    if (crypto_pwhash_str_alg(
            out.data(), secret.data(), secret.size(), s_limits.ops, s_limits.mem, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw std::runtime_error("The password could not be stored: not enough memory.");
    return QString::fromLatin1(out.data());
}

bool PasswordHash::verify(const QString &password, const QString &stored)
{
    ensureSodium();
    const Secret secret(password);

    pbkdf2::Parsed older;
    if (pbkdf2::parse(stored, older))
        return pbkdf2::matches(secret, older);

    SodiumString hash;
    const bool known = toSodiumString(stored, hash) && isSodiumHash(hash);
    if (!known) {
        // The limits in force are read once for both: they change only between tests.
        const Limits limits = s_limits;
        static const SodiumString dummy = makeDummyHash(kOpsLimit, kMemLimit);
        const bool program = limits.ops == kOpsLimit && limits.mem == kMemLimit;
        const SodiumString lowered = program ? SodiumString{} : makeDummyHash(limits.ops, limits.mem);
        // The work of a real check; nothing typed matches the stand-in.
        [[maybe_unused]] const int checked
            = crypto_pwhash_str_verify(program ? dummy.data() : lowered.data(), secret.data(), secret.size());
        return false;
    }
    return crypto_pwhash_str_verify(hash.data(), secret.data(), secret.size()) == 0;
}

bool PasswordHash::needsRehash(const QString &stored)
{
    ensureSodium();
    SodiumString hash;
    if (!stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX)) || !toSodiumString(stored, hash))
        return true;
    const Limits limits = s_limits;
    const int differs = crypto_pwhash_str_needs_rehash(hash.data(), limits.ops, limits.mem);
    if (differs <= 0)
        return differs < 0;
    // Other limits than the current ones: replace only lower ones.
    qulonglong kib = 0;
    qulonglong passes = 0;
    return !argonLimits(hash, kib, passes) || kib * 1024 < limits.mem || passes < limits.ops;
}

} // namespace Portiva
