#pragma once

#include <QString>

namespace Portiva {

// A PostgreSQL log-in's password in the form the server stores it (a SCRAM-SHA-256
// verifier), computed here so that the password itself never travels to the server
// or into its logs.
//   SCRAM-SHA-256$<iterations>:<salt>$<StoredKey>:<ServerKey>   (base64 parts)
class ServerPassword {
public:
    static constexpr int kIterations = 4096; // the server's own default

    static QString verifier(const QString &password);
};

} // namespace Portiva
