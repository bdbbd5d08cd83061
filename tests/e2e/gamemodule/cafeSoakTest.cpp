// The soak of the running café in a short game time: scripts/soak.sh plays
// the largest café with its whole staff at a high game speed and checks that
// its memory stays flat after warm-up, its frames stay steady, its log holds
// no "Error", no visit or staff member gets stuck and the café serves. The
// full hour is the script's default, run by hand; here the frame times are
// only told, as other tests share the machine. A speed at which the walkers
// skip their frames is refused before any game starts.
#include "cafePlay.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"

#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <vector>
#include <unistd.h>

namespace
{
    using cafePlay::CafePlay;

    // Nine minutes of play at a fifth of a second a frame: the memory has
    // warmed up by the second quarter.
    const char* const kSoakSeconds = "540";
    const char* const kSoakSpeed = "12";

    class CafeSoak : public CafePlay
    {
    };

    // What the soak script prints until it ends; _status its exit status.
    std::string runSoak(const std::vector<std::string>& _arguments, const std::string& _cafe, const std::string& _out,
                        int& _status)
    {
        std::vector<std::string> command = {"/bin/bash", std::string(tez::test::kSourceDir) + "/scripts/soak.sh",
                                            "--cafe", _cafe, "--out", _out};
        command.insert(command.end(), _arguments.begin(), _arguments.end());
        tez::test::cProcess soak(command, {}, true);
        EXPECT_TRUE(soak.started());
        // Nine minutes of play take long on a loaded machine: the wait goes
        // on while the soaked game tells of new frames.
        _status = cafePlay::waitForEnd(soak, _out + "/home/Talvory/Glimmerbrookly/tez.log");
        std::string report;
        char buffer[4096];
        for (ssize_t got; (got = ::read(soak.output(), buffer, sizeof(buffer))) > 0;)
            report.append(buffer, size_t(got));
        return report;
    }

    TEST_F(CafeSoak, TheLargestCafeRunsFlatSteadyAndWithoutStuckVisits)
    {
        int status = -1;
        const std::string report = runSoak({"--seconds", kSoakSeconds, "--speed", kSoakSpeed, "--short"}, cafe(),
                                           mHome.path() + "/soak", status);
        std::cout << report;
        EXPECT_EQ(0, status) << report;
        for (const char* line : {"soak: resident memory", "soak: frame time", "soak: longest visit", "soak: visits:",
                                 "soak: stuck: 0"})
            EXPECT_NE(std::string::npos, report.find(line)) << "the soak told no '" << line << "'";
    }

    TEST_F(CafeSoak, ASpeedAtWhichTheWalkersSkipFramesIsRefused)
    {
        // 13/60 s a frame is over the 0.2 s a walker takes.
        int status = -1;
        const std::string report =
            runSoak({"--seconds", "60", "--speed", "13"}, cafe(), mHome.path() + "/fast", status);
        EXPECT_EQ(2, status) << "refused as a wrong use " << report;
        EXPECT_NE(0, ::access((mHome.path() + "/fast/rss.txt").c_str(), F_OK)) << "no game was started";
    }
}
