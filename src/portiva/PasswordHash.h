#pragma once

#include <QString>

namespace Portiva {

// Salted PBKDF2-HMAC-SHA256 password hashes for the accounts of the embedded database.
//
// The stored form names its own method and work factor, so the iteration count can
// rise later without making existing hashes unreadable:
//   pbkdf2-sha256$<iterations>$<salt, base64>$<derived key, base64>
class PasswordHash {
public:
    // The work factor of new hashes.
    static constexpr int kIterations = 210000;

    // A new hash of the password with a fresh random salt.
    static QString create(const QString &password);

    // Whether the password matches the stored hash. A stored text that is not a hash
    // of this form (empty, damaged, another method) matches nothing, but costs the
    // same work as a real check so a missing account cannot be told from a wrong
    // password by the time it takes.
    static bool verify(const QString &password, const QString &stored);
};

} // namespace Portiva
