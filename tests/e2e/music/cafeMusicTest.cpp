// The game plays its background music from the shipped data, with OpenAL on
// its null output, and logs no sound error.
#include "tezTestDisplay.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace
{
    // Log lines that report a failure of the sound service or of a sound file.
    std::vector<std::string> soundErrors(const std::string& _log)
    {
        std::vector<std::string> errors;
        std::istringstream lines(_log);
        for (std::string line; std::getline(lines, line);)
        {
            // Both kinds of word must stand on one line: "Warning: no music/a.ogg" counts, "Error:
            // bad mesh" does not. The search is case-sensitive, so the list below holds "Sound" as
            // well as "sound".
            const bool error = line.find("Error") != std::string::npos || line.find("Warning") != std::string::npos;
            bool sound = false;
            for (const char* word : {"Sound", "sound", "Music", "music", ".ogg", ".wav", "OpenAL", "Audio", "audio"})
                sound = sound || line.find(word) != std::string::npos;
            if (error && sound)
                errors.push_back(line);
        }
        return errors;
    }

    class CafeMusicTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
        }

        std::string log() const
        {
            // Starts at the same temporary folder the test hands the game as XDG_DATA_HOME; the
            // two must change together.
            return tez::test::readTextFile(mHome.path() + "/Talvory/Glimmerbrookly/tez.log");
        }

        tez::test::cTempDir mHome;
    };
}

TEST_F(CafeMusicTest, PlaysTheCafeThemeWithoutASoundError)
{
    tez::test::cProcess game({std::string(tez::test::kRuntimeDir) + "/cafe"},
                             {"XDG_DATA_HOME=" + mHome.path(), "ALSOFT_DRIVERS=null", "TEZ_HEADLESS_FRAMES=120"});
    ASSERT_TRUE(game.started());
    // Wait for the process to end before reading the log for the checks below, as one of them
    // expects the shutdown line. A nonzero exit code stops the test here, with the log in the
    // message.
    ASSERT_EQ(0, game.wait(tez::test::kStallLimit)) << log();

    const std::string text = log();
    EXPECT_NE(std::string::npos, text.find("-*- Initialize Sound manager -*-")) << text;
    EXPECT_NE(std::string::npos, text.find("Ambient music 'music/cafe_theme.ogg' playing")) << text;
    EXPECT_NE(std::string::npos, text.find("-*- Shutdown Sound manager -*-")) << text;
    // Comparing with an empty list, instead of asking for empty(), makes gtest print the offending
    // lines.
    EXPECT_EQ(soundErrors(text), std::vector<std::string>{}) << text;
}
