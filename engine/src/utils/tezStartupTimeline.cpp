/*
 * Measures time from a steady clock reading taken during static initialisation, and logs a
 * milestone by name the first time it is marked.
 */
#include "tezStartupTimeline.h"

#include "utils/tezLog.h"

#include <chrono>
#include <cstdio>
#include <set>

namespace tez
{
    namespace startup
    {
        namespace
        {
            // Taken while the program's statics are made, before main runs.
            const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

            std::set<String>& marked()
            {
                // Built on the first call and kept until exit, so names stay known for the whole
                // run.
                static std::set<String> milestones;
                return milestones;
            }
        }

        Float elapsedMs()
        {
            return std::chrono::duration<Float, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
        }

        void mark(const String& _milestone)
        {
            // The insertion fails for a name already in the set, which ends repeated calls before
            // anything is formatted.
            if (!marked().insert(_milestone).second)
                return;
            char ms[32];
            std::snprintf(ms, sizeof(ms), "%.1f", double(elapsedMs()));
            log::verbose("Start-up: " + _milestone + " at " + ms + " ms");
        }
    }
}
