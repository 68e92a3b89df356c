#pragma once

#include <QString>

#include <cstddef>

namespace Portiva {

// Password hashes for the accounts of the embedded database.
//
// New hashes are libsodium Argon2id strings, which name their own method, version,
// memory and work limits and salt:
//   $argon2id$v=19$m=<KiB>,t=<passes>,p=1$<salt>$<hash>
// Hashes written by earlier versions keep verifying:
//   pbkdf2-sha256$<iterations>$<salt, base64>$<derived key, base64>
// After a successful log-in such a hash (or an Argon2id one of lower limits) is
// replaced: see needsRehash().
class PasswordHash {
public:
    // The limits of new hashes: libsodium's interactive ones (passes, bytes of memory).
    static constexpr unsigned long long kOpsLimit = 2;
    static constexpr std::size_t kMemLimit = std::size_t(64) << 20;

    // A new Argon2id hash of the password with a fresh random salt. Throws
    // std::runtime_error when the hash cannot be made (no memory for it).
    static QString create(const QString &password);

    // Whether the password matches the stored hash. A stored text that is not a hash
    // of a known form (empty, damaged, another method) matches nothing, but costs the
    // same work as checking a current hash, so a missing account cannot be told from
    // a wrong password by the time it takes.
    static bool verify(const QString &password, const QString &stored);

    // Whether a stored hash should be replaced by a new one of the current limits: an
    // earlier method, or an Argon2id hash whose limits are below the current ones.
    // Hashes of higher limits are kept.
    static bool needsRehash(const QString &stored);

private:
    // The limits in force: always kOpsLimit and kMemLimit in the program. Only the test
    // support (PasswordHashTesting, which the program does not have) lowers them, for
    // the tests that make accounts without testing the hash.
    struct Limits {
        unsigned long long ops;
        std::size_t mem;
    };
    static Limits s_limits;
    friend class PasswordHashTesting;
};

} // namespace Portiva
