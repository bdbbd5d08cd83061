// The soak of the running café in a short game time: scripts/soak.sh plays
// the largest café with its whole staff at a high game speed and checks that
// its memory stays flat after warm-up, its frames stay steady, its log holds
// no "Error" and no visit or staff member gets stuck. The full hour is the
// script's default, run by hand; here the frame times are only told, as
// other tests share the machine.
#include "cafePlay.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"

#include <chrono>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <unistd.h>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;

    // Nine minutes of play at a fifth of a second a frame: the memory has
    // warmed up by the second quarter.
    const char* const kSoakSeconds = "540";
    const char* const kSoakSpeed = "12";

    class CafeSoak : public CafePlay
    {
    };

    TEST_F(CafeSoak, TheLargestCafeRunsFlatSteadyAndWithoutStuckVisits)
    {
        const std::string script = std::string(tez::test::kSourceDir) + "/scripts/soak.sh";
        tez::test::cProcess soak({"/bin/bash", script, "--seconds", kSoakSeconds, "--speed", kSoakSpeed, "--cafe",
                                  cafe(), "--out", mHome.path() + "/soak", "--short"},
                                 {}, true);
        ASSERT_TRUE(soak.started());
        const int status = soak.wait(600s);
        std::string report;
        char buffer[4096];
        for (ssize_t got; (got = ::read(soak.output(), buffer, sizeof(buffer))) > 0;)
            report.append(buffer, size_t(got));
        std::cout << report;
        EXPECT_EQ(0, status) << report;
        for (const char* line : {"soak: resident memory", "soak: frame time", "soak: longest visit", "soak: visits:",
                                 "soak: stuck: 0"})
            EXPECT_NE(std::string::npos, report.find(line)) << "the soak told no '" << line << "'";
    }
}
