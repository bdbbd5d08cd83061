// The front end played as a player meets it, in the cafe executable under
// the test display from an empty per-user folder: the logos (skipped by
// keys), the new player's name, the game-mode question, the main menu with
// the name, the options (a dragged slider changes the stored volume, the
// box switches the window to full screen and back to a window, which the
// settings keep), Play behind the loading
// screen, the café, the in-game menu's way back to the main menu, and the
// exit question (Escape stays, Yes ends the program with status 0).
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"
#include "utils/tezTypes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>

using namespace std::chrono_literals;
using namespace tez;

namespace
{
    // A shell command's whole output.
    std::string outputOf(const std::string& _command)
    {
        std::string text;
        if (FILE* pipe = popen(_command.c_str(), "r"))
        {
            char buffer[256];
            while (std::fgets(buffer, sizeof(buffer), pipe))
                text += buffer;
            pclose(pipe);
        }
        return text;
    }

    unsigned long gameWindow()
    {
        return std::strtoul(outputOf("xdotool search --name 'Glimmerbrook Cafe' 2>/dev/null").c_str(), nullptr, 10);
    }

    // The window's width in pixels (xwininfo).
    int windowWidth(unsigned long _window)
    {
        std::smatch match;
        const std::string info = outputOf("xwininfo -id " + std::to_string(_window) + " 2>/dev/null");
        return std::regex_search(info, match, std::regex("Width: ([0-9]+)")) ? std::stoi(match[1]) : 0;
    }

    // A press and a release a moment apart, as a hand clicks.
    void clickAt(const test::cXdotool& _input, int _x, int _y)
    {
        _input.moveTo(_x, _y);
        test::waitUntil([] { return false; }, 150ms);
        _input.press();
        test::waitUntil([] { return false; }, 150ms);
        _input.release();
    }

    int screenWidth()
    {
        std::smatch match;
        const std::string info = outputOf("xwininfo -root 2>/dev/null");
        return std::regex_search(info, match, std::regex("Width: ([0-9]+)")) ? std::stoi(match[1]) : 0;
    }

    class FrontEndPlay : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            if (!std::getenv("DISPLAY"))
                GTEST_SKIP() << "needs a display";
        }

        std::string userFolder() const { return mHome.path() + "/Talvory/Glimmerbrookly/"; }
        std::string log() const { return test::readTextFile(userFolder() + "tez.log"); }
        // How often the log holds _text.
        size_t count(const std::string& _text) const
        {
            const std::string text = log();
            size_t found = 0;
            for (size_t at = text.find(_text); at != std::string::npos; at = text.find(_text, at + 1))
                ++found;
            return found;
        }
        // Waits until the log holds _text at least _times times.
        bool logged(const std::string& _text, size_t _times = 1, std::chrono::milliseconds _limit = 30s)
        {
            return test::waitUntil([&] { return count(_text) >= _times; }, _limit);
        }
        std::string screenshot(const std::string& _name) const
        {
            const std::string path = std::string(test::kRuntimeDir) + "/" + _name;
            std::system(("import -window " + std::to_string(mWindow) + " " + path + " 2>/dev/null").c_str());
            std::cout << "screenshot: " << path << std::endl;
            return path;
        }

        test::cTempDir mHome;
        unsigned long mWindow = 0;
    };
}

TEST_F(FrontEndPlay, FromTheLogosThroughTheMainMenuAndTheCafeBackToTheExitQuestion)
{
    test::cProcess game({std::string(test::kRuntimeDir) + "/cafe"},
                        {"XDG_DATA_HOME=" + mHome.path(), "ALSOFT_DRIVERS=null", "TEZ_TEST_TUTORIAL_TAUGHT=1",
                         "TEZ_TEST_COMICS_SEEN=1"});
    ASSERT_TRUE(test::waitUntil([&] { return (mWindow = gameWindow()) != 0; }, 30s));
    test::cXdotool input(mWindow);
    input.focus();
    ASSERT_TRUE(logged("Module 'splash' is current")) << log();

    // The logos: a key skips each.
    ASSERT_TRUE(test::waitUntil([&] { return log().find("Loading resource group 'splash'") != std::string::npos ||
                                             log().find("splash/logo_studio.png") != std::string::npos; },
                                30s));
    screenshot("frontend_logo.png");
    for (int press = 0; press < 4 && log().find("Module 'mainmenu' is current") == std::string::npos; ++press)
    {
        input.key("space");
        test::waitUntil([&] { return log().find("Module 'mainmenu' is current") != std::string::npos; }, 2s);
    }
    ASSERT_TRUE(logged("Module 'mainmenu' is current")) << log();

    // Nobody has played yet: a name, then the game mode.
    ASSERT_TRUE(logged("the new-profile screen asks for a name")) << log();
    screenshot("frontend_new_profile.png");
    input.type("Mia");
    input.key("Return");
    ASSERT_TRUE(logged("the game mode is asked")) << log();
    screenshot("frontend_game_mode.png");
    // The question takes clicks once it has shown: a click it missed is made again.
    for (int attempt = 0; attempt < 10 && count("game mode 1 chosen") == 0; ++attempt)
    {
        clickAt(input, 422, 468);
        test::waitUntil([&] { return count("game mode 1 chosen") > 0; }, 1s);
    }
    ASSERT_TRUE(logged("game mode 1 chosen")) << log();
    ASSERT_TRUE(logged("Main menu: up for 'Mia'")) << log();
    screenshot("frontend_main_menu.png");

    // Awards: six tiles, nothing reached yet; the close button brings the
    // menu back (a click the window missed while showing is made again).
    const size_t upsBeforeAwards = count("Main menu: up for 'Mia'");
    clickAt(input, 760, 458);
    ASSERT_TRUE(logged("The award progress opens: 6 awards, 0%")) << log();
    screenshot("frontend_awards.png");
    for (int attempt = 0; attempt < 10 && count("The award progress closes") == 0; ++attempt)
    {
        clickAt(input, 512, 654);
        test::waitUntil([&] { return count("The award progress closes") > 0; }, 1s);
    }
    ASSERT_TRUE(logged("Main menu: up for 'Mia'", upsBeforeAwards + 1)) << log();

    // Options: the sound slider dragged three quarters along, the box twice.
    for (int attempt = 0; attempt < 10 && count("Options: open") == 0; ++attempt)
    {
        clickAt(input, 760, 396);
        test::waitUntil([&] { return count("Options: open") > 0; }, 1s);
    }
    ASSERT_TRUE(logged("Options: open")) << log();
    test::waitUntil([] { return false; }, 500ms);
    input.moveTo(512, 320);
    input.press();
    for (int x = 520; x <= 587; x += 8)
        input.moveTo(x, 320);
    input.moveTo(587, 320);
    test::waitUntil([] { return false; }, 300ms);
    input.release();
    screenshot("frontend_options.png");
    const int windowed = windowWidth(mWindow);
    EXPECT_EQ(1024, windowed);
    clickAt(input, 410, 436);
    ASSERT_TRUE(logged("Options: full screen")) << log();
    EXPECT_TRUE(test::waitUntil([&] { return windowWidth(mWindow) == screenWidth(); }, 10s))
        << windowWidth(mWindow) << " of " << screenWidth();
    test::waitUntil([] { return false; }, 800ms);
    screenshot("frontend_full_screen.png");
    // The interface keeps its place and size on the whole screen.
    clickAt(input, 410, 436);
    ASSERT_TRUE(logged("Options: in a window")) << log();
    input.key("Escape");
    ASSERT_TRUE(logged("Options: sound")) << log();
    std::smatch volume;
    const std::string afterOptions = log();
    ASSERT_TRUE(std::regex_search(afterOptions, volume, std::regex("Options: sound ([0-9]+), music ([0-9]+)")));
    const int sound = std::stoi(volume[1]);
    EXPECT_GT(sound, 60) << "the dragged slider";
    EXPECT_LT(sound, 90);
    EXPECT_EQ(50, std::stoi(volume[2])) << "the music slider was left alone";

    // Play: the loading screen with its hints and bar, then the café.
    clickAt(input, 760, 334);
    ASSERT_TRUE(logged("Module 'game' is current")) << log();
    test::waitUntil([] { return false; }, 300ms);
    screenshot("frontend_loading.png");
    ASSERT_TRUE(logged("startRunning", 1, 60s)) << log();
    test::waitUntil([] { return false; }, 1500ms);
    screenshot("frontend_cafe.png");

    // The game menu's "Main menu", then Yes: back to the main menu.
    const size_t menuUps = count("Main menu: up for 'Mia'");
    input.key("Escape");
    test::waitUntil([] { return false; }, 1000ms);
    clickAt(input, 512, 570);
    test::waitUntil([] { return false; }, 1000ms);
    clickAt(input, 422, 450);
    ASSERT_TRUE(logged("Module 'mainmenu' is current", 2, 60s)) << log();
    ASSERT_TRUE(logged("Main menu: up for 'Mia'", menuUps + 1, 60s)) << log();

    // Exit: Escape on the question stays, Yes ends the game.
    clickAt(input, 760, 644);
    ASSERT_TRUE(logged("Main menu: the exit question is asked")) << log();
    test::waitUntil([] { return false; }, 800ms);
    screenshot("frontend_exit.png");
    input.key("Escape");
    ASSERT_TRUE(logged("Main menu: the player stays")) << log();
    ASSERT_TRUE(logged("Main menu: up for 'Mia'", menuUps + 2)) << log();
    input.key("Escape");
    ASSERT_TRUE(logged("Main menu: the exit question is asked", 2)) << log();
    test::waitUntil([] { return false; }, 800ms);
    clickAt(input, 422, 480);
    ASSERT_TRUE(logged("Main menu: the player leaves the game")) << log();
    EXPECT_EQ(0, game.wait(30s));

    // The window the player went back to is the one the next start opens.
    EXPECT_NE(std::string::npos,
              test::readTextFile(userFolder() + "common/settings.xml").find("full_screen=\"0\""));
    // The dragged volume is the player's.
    const std::string profile = test::readTextFile(userFolder() + "profiles/00000001.xml");
    EXPECT_NE(std::string::npos, profile.find("\"SoundVolume\" Val=\"" + std::to_string(sound) + "\"")) << profile;
    EXPECT_EQ(std::string::npos, log().find("Error")) << log();
}
