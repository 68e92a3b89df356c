#pragma once

#include <QtGlobal>

// How many generated employees a benchmark's database holds: BENCH_EMPLOYEES in the
// environment (for instance 1000, 10000 or 100000), 10,000 when it is not set.
inline int benchEmployees()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("BENCH_EMPLOYEES", &ok);
    return ok && count > 0 ? count : 10000;
}
