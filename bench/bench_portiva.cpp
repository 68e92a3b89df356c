// The cost of a password check on log-in: a new Argon2id hash, a check against it,
// and the PBKDF2 check of earlier versions for comparison.
//
//   cmake -S . -B build -G Ninja -DMIRRANE_BUILD_BENCH=ON && cmake --build build --target bench_portiva
//   build/bench/bench_portiva

#include "portiva/PasswordHash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>

#include <benchmark/benchmark.h>

namespace {

const QString kPassword = QStringLiteral("Correct horse 7!");

void BM_PasswordHash_Create(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Portiva::PasswordHash::create(kPassword));
}
BENCHMARK(BM_PasswordHash_Create)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PasswordHash_Verify(benchmark::State &state)
{
    const QString stored = Portiva::PasswordHash::create(kPassword);
    for (auto _ : state)
        benchmark::DoNotOptimize(Portiva::PasswordHash::verify(kPassword, stored));
}
BENCHMARK(BM_PasswordHash_Verify)->Unit(benchmark::kMillisecond)->UseRealTime();

// An unknown user: the check against no stored hash.
void BM_PasswordHash_VerifyNoAccount(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Portiva::PasswordHash::verify(kPassword, QString()));
}
BENCHMARK(BM_PasswordHash_VerifyNoAccount)->Unit(benchmark::kMillisecond)->UseRealTime();

// The earlier hashes: PBKDF2-HMAC-SHA256, 210,000 iterations.
void BM_PasswordHash_Pbkdf2(benchmark::State &state)
{
    const QByteArray password = kPassword.toUtf8();
    const QByteArray salt("0123456789abcdef");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt, 210000, 32));
}
BENCHMARK(BM_PasswordHash_Pbkdf2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The log-in check of such a hash, as the program does it (before it replaces the hash).
void BM_PasswordHash_VerifyPbkdf2(benchmark::State &state)
{
    const QByteArray salt("0123456789abcdef");
    const QByteArray key
        = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, kPassword.toUtf8(), salt, 210000, 32);
    const QString stored = QStringLiteral("pbkdf2-sha256$210000$%1$%2")
                               .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64()));
    for (auto _ : state)
        benchmark::DoNotOptimize(Portiva::PasswordHash::verify(kPassword, stored));
}
BENCHMARK(BM_PasswordHash_VerifyPbkdf2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
