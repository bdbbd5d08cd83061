// Time since the process was launched. A runner that sets BENCH_LAUNCH_NS to
// the wall clock in nanoseconds (date +%s%N) just before it starts the
// program gets the whole start, the loader included; without it the time
// counts from the first call.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>

inline double benchSecondsSinceLaunch()
{
    using namespace std::chrono;
    static const int64_t launched = [] {
        const char* given = std::getenv("BENCH_LAUNCH_NS");
        return given ? std::strtoll(given, nullptr, 10)
                     : duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    }();
    const int64_t now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return double(now - launched) * 1e-9;
}
