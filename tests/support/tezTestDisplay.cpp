#include "tezTestDisplay.h"

#include <cstdlib>
#include <cstring>

namespace tez::test
{
    eDisplay checkDisplay()
    {
        const char* skip = std::getenv("TEZ_SKIP_WINDOW_TESTS");
        if (skip && std::strcmp(skip, "1") == 0)
            return eDisplay::SKIPPED;
        const char* display = std::getenv("DISPLAY");
        return display && *display ? eDisplay::READY : eDisplay::MISSING;
    }

    std::string missingDisplayMessage()
    {
        return "this test needs an X display and DISPLAY is not set: run it through scripts/test.sh, or under "
               "Xvfb (source scripts/xvfb.sh && xvfb_start), or set TEZ_SKIP_WINDOW_TESTS=1 to skip window tests";
    }
}
