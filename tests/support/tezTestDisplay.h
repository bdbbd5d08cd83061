// Whether a window test runs: every window-test program starts a display of
// its own (Xvfb, support/window/tezTestOwnDisplay.cpp), so a missing one is a
// fault of the run, not a reason to pass. Window tests are skipped only when
// TEZ_SKIP_WINDOW_TESTS=1 asks for it.
#pragma once

#include <gtest/gtest.h>
#include <string>

namespace tez::test
{
    enum class eDisplay
    {
        READY,     // DISPLAY is set
        SKIPPED,   // TEZ_SKIP_WINDOW_TESTS=1
        MISSING    // neither: the test fails
    };

    eDisplay checkDisplay();
    // Whether a window may be opened now (READY): for set-ups shared by a
    // whole test program, which leave the verdict to TEZ_REQUIRE_DISPLAY.
    inline bool displayReady() { return checkDisplay() == eDisplay::READY; }
    // The failure message of a run without a display.
    std::string missingDisplayMessage();
    // Why the program's own display could not be started, for that message.
    void setDisplayError(const std::string& _error);
}

// In a test or a fixture's SetUp: skips the test when asked to, fails it
// when no display is set, goes on otherwise.
#define TEZ_REQUIRE_DISPLAY()                                                                        \
    do                                                                                               \
    {                                                                                                \
        const ::tez::test::eDisplay tezDisplay = ::tez::test::checkDisplay();                        \
        if (tezDisplay == ::tez::test::eDisplay::SKIPPED)                                            \
            GTEST_SKIP() << "window tests skipped: TEZ_SKIP_WINDOW_TESTS=1";                         \
        if (tezDisplay == ::tez::test::eDisplay::MISSING)                                            \
            FAIL() << ::tez::test::missingDisplayMessage();                                          \
    } while (false)
