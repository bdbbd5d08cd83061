// Runs the cafe executable under the test display as a player would start it.
#include "tezTestDisplay.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace
{
    using tez::test::cProcess;
    using tez::test::readTextFile;
    using tez::test::waitForText;
    namespace fs = std::filesystem;

    std::string windowTitle()
    {
        const std::string constants = readTextFile(std::string(tez::test::kSourceDir) + "/data/game/common/constants.xml");
        std::smatch match;
        std::regex_search(constants, match, std::regex("window_title=\"([^\"]*)\""));
        return match[1];
    }

    // Width and height from a PNG file's header.
    std::pair<uint32_t, uint32_t> pngSize(const std::string& _path)
    {
        const std::string data = readTextFile(_path);
        if (data.size() < 24)
            return {0, 0};
        auto be32 = [&](size_t at) {
            return uint32_t(uint8_t(data[at])) << 24 | uint32_t(uint8_t(data[at + 1])) << 16 |
                   uint32_t(uint8_t(data[at + 2])) << 8 | uint32_t(uint8_t(data[at + 3]));
        };
        return {be32(16), be32(20)};
    }

    class CafeTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
        }

        std::vector<std::string> env() const { return {"XDG_DATA_HOME=" + mHome.path()}; }
        std::string userFolder() const { return mHome.path() + "/Talvory/Glimmerbrookly/"; }
        std::string cafe() const { return std::string(tez::test::kRuntimeDir) + "/cafe"; }

        tez::test::cTempDir mHome;
    };
}

TEST_F(CafeTest, RunsAsASingleInstanceAndClosesOnACloseRequest)
{
    const std::string log = userFolder() + "tez.log";
    cProcess game({cafe()}, env());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitForText(log, "-*- Initialize main loop -*-", tez::test::kStallLimit)) << readTextFile(log);
    EXPECT_NE(std::string::npos, readTextFile(log).find("-*- Initialize engine version: 0.1.0 (cantoravelin) rev. 0 -*-"));

    // The first copy goes on writing (its screen loads as it shows); a
    // second start would begin the log anew or add an engine start of its own.
    const std::string before = readTextFile(log);
    cProcess second({cafe()}, env());
    EXPECT_EQ(0, second.wait(tez::test::kStallLimit)) << "a second start must end at once";
    const std::string after = readTextFile(log);
    EXPECT_EQ(before, after.substr(0, before.size())) << "a second start must not touch the log";
    const std::string engineStart = "-*- Initialize engine version:";
    EXPECT_EQ(after.find(engineStart), after.rfind(engineStart)) << "one engine start in the log";

    cProcess close({std::string(tez::test::kTestsDir) + "/wmclose", windowTitle(), "--timeout", "20"}, {});
    EXPECT_EQ(0, close.wait(tez::test::kStallLimit));
    EXPECT_EQ(0, game.wait(tez::test::kStallLimit));
    const std::string text = readTextFile(log);
    EXPECT_NE(std::string::npos, text.find("-*- Shutdown main loop -*-"));
    EXPECT_NE(std::string::npos, text.find("-*- Shutdown engine -*-"));
    EXPECT_TRUE(fs::exists(userFolder() + "common/settings.xml"));
}

TEST_F(CafeTest, OpensAtTheSavedResolution)
{
    fs::create_directories(userFolder() + "common");
    std::ofstream(userFolder() + "common/settings.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><main><graph full_screen=\"0\" fsaa=\"0\" "
           "resolution=\"800 600\" vsync=\"1\"/><sound music_volume=\"50\" sound_volume=\"50\"/></main>";
    const std::string shot = mHome.path() + "/shot.png";
    cProcess game({cafe()}, {"XDG_DATA_HOME=" + mHome.path(), "TEZ_HEADLESS_FRAMES=3",
                             "TEZ_HEADLESS_SCREENSHOT=" + shot});
    EXPECT_EQ(0, game.wait(tez::test::kStallLimit)) << readTextFile(userFolder() + "tez.log");
    EXPECT_EQ(std::make_pair(800u, 600u), pngSize(shot));
}

TEST_F(CafeTest, AFatalErrorIsTracedAndEndsWithAFailureCode)
{
    // A copy of the game without its data folder cannot mount its packs.
    tez::test::cTempDir bare;
    fs::copy_file(cafe(), bare.path() + "/cafe");
    fs::permissions(bare.path() + "/cafe", fs::perms::owner_all);
    cProcess game({bare.path() + "/cafe"}, env());
    EXPECT_NE(0, game.wait(tez::test::kStallLimit));
    const std::string text = readTextFile(userFolder() + "tez.log");
    EXPECT_NE(std::string::npos, text.find("Call stack: \n")) << text;
    EXPECT_NE(std::string::npos, text.find("\"Restart game please\""));
    // What had started is stopped again before the error is reported.
    EXPECT_LT(text.find("-*- Shutdown engine -*-"), text.find("Call stack: \n")) << text;
}

TEST_F(CafeTest, KeepsTheConsoleQuietAndTheWholeLogInTheFile)
{
    // OpenAL's null output, and ALSA on a machine without a sound card (as
    // test machines are; a machine with one opens it and says nothing of it).
    const struct
    {
        const char* drivers;
        bool soundOff;
    } cases[] = {{"null", false}, {"alsa", !fs::exists("/proc/asound/card0")}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.drivers);
        const std::string console = mHome.path() + "/console.txt";
        // Set by env: the shell would let the test's own value win.
        const std::string command = "exec env ALSOFT_DRIVERS=" + std::string(c.drivers) + " '" + cafe() + "' >'" +
                                    console + "' 2>&1";
        cProcess game({"/bin/sh", "-c", command}, {"XDG_DATA_HOME=" + mHome.path(), "TEZ_HEADLESS_FRAMES=3"});
        ASSERT_EQ(0, game.wait(tez::test::kStallLimit)) << readTextFile(console);
        EXPECT_EQ("", readTextFile(console));
        const std::string log = readTextFile(userFolder() + "tez.log");
        EXPECT_NE(std::string::npos, log.find("-*- Shutdown engine -*-"));
        // OGRE's own lines stay in the log file.
        EXPECT_NE(std::string::npos, log.find("GL_VERSION")) << log;
        const std::string off = "Warning: Sound is off: no audio device";
        EXPECT_EQ(c.soundOff, log.find(off) != std::string::npos) << log;
        EXPECT_EQ(log.find(off), log.rfind(off)) << "said once";
    }
}
