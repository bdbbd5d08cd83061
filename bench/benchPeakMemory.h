// The process's peak resident memory so far, in megabytes, as the UI frame
// benchmarks print it beside their frame time.
#pragma once

#include <sys/resource.h>

inline double benchPeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}
