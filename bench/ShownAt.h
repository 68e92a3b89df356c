#pragma once

#include <chrono>
#include <cstdio>

// Prints the wall-clock time in nanoseconds since the epoch, as `date +%s%N` gives it:
// bench/startup.sh takes the start of the process from it.
inline void printShownAt()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
}
