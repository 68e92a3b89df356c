#pragma once

#include <QtGlobal>

#include <memory>

// How many generated employees a benchmark's database holds: BENCH_EMPLOYEES in the
// environment (for instance 1000, 10000 or 100000), 10,000 when it is not set.
inline int benchEmployees()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("BENCH_EMPLOYEES", &ok);
    return ok && count > 0 ? count : 10000;
}

// The fixtures of the two engines, each made from `postgres` on first use and kept for
// the run (a database of many employees is slow to make); a benchmark that holds
// widgets or connections releases them before its application ends.
template <class Fixture> std::unique_ptr<Fixture> (&engineFixtures())[2]
{
    static std::unique_ptr<Fixture> fixtures[2];
    return fixtures;
}

template <class Fixture> Fixture &engineFixture(bool postgres)
{
    auto &f = engineFixtures<Fixture>()[postgres ? 1 : 0];
    if (!f)
        f = std::make_unique<Fixture>(postgres);
    return *f;
}

template <class Fixture> void releaseEngineFixtures()
{
    for (auto &f : engineFixtures<Fixture>())
        f.reset();
}
