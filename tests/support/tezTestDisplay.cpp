/*
 * Decides from two environment variables whether window tests may run, and words the failure when
 * no display is there.
 */
#include "tezTestDisplay.h"

#include <cstdlib>
#include <cstring>

namespace tez::test
{
    eDisplay checkDisplay()
    {
        const char* skip = std::getenv("TEZ_SKIP_WINDOW_TESTS");
        // Only the exact value 1 skips, even when DISPLAY is set; 0, true or an empty value does
        // not.
        if (skip && std::strcmp(skip, "1") == 0)
            return eDisplay::SKIPPED;
        const char* display = std::getenv("DISPLAY");
        // An empty DISPLAY counts as missing, the same as an unset one.
        return display && *display ? eDisplay::READY : eDisplay::MISSING;
    }

    namespace
    {
        std::string& displayError()
        {
            static std::string error;
            return error;
        }
    }

    std::string missingDisplayMessage()
    {
        if (!displayError().empty())
            return "this test's own X server did not start (" + displayError() +
                   "); set TEZ_SKIP_WINDOW_TESTS=1 to skip window tests";
        return "this test needs an X display and DISPLAY is not set: window tests start one of their own when "
               "Xvfb is installed; set TEZ_SKIP_WINDOW_TESTS=1 to skip window tests";
    }

    void setDisplayError(const std::string& _error)
    {
        displayError() = _error;
    }
}
