#pragma once

#include "portiva/PasswordHash.h"

#include <sodium.h>

namespace Portiva {

// The password hash limits of a test process. Tests that make accounts and log in, but
// do not test the hash, make them with libsodium's least limits: a hash at the
// program's limits costs a large part of a second on a busy machine. The tests of the
// hash and of the log-in's upgrade of old hashes keep the program's limits.
//
// Only tests include this: the program always hashes at PasswordHash's own limits.
class PasswordHashTesting {
public:
    static void useLeastLimits()
    {
        PasswordHash::s_limits = {crypto_pwhash_argon2id_OPSLIMIT_MIN, crypto_pwhash_argon2id_MEMLIMIT_MIN};
    }
    static void useProgramLimits() { PasswordHash::s_limits = {PasswordHash::kOpsLimit, PasswordHash::kMemLimit}; }
};

} // namespace Portiva
