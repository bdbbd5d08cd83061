// The front end played as a player meets it, in the cafe executable under
// the test display from an empty per-user folder: the logos (skipped by
// keys), the new player's name, the game-mode question, the main menu with
// the name, the options (a dragged slider changes the stored volume, the
// box switches the window to full screen, where the interface is drawn to
// the screen's size, and back to a window of its old size and place, which
// the settings keep), Play behind the loading screen, the café, the
// in-game menu's way back to the main menu, and the exit question (Escape
// stays, Yes ends the program with status 0). Every step waits for what the
// player would see: a log line, the window's size, pixels coming to rest.
// A per-user folder whose profiles cannot be written: the new player is
// told once, in a message naming the folder, and plays on.
#include "tezTestDisplay.h"
#include "tezTestEnv.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"
#include "tezTestXvfb.h"
#include "utils/tezTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <csignal>
#include <functional>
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
            char buffer[4096];
            size_t read = 0;
            while ((read = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
                text.append(buffer, read);
            pclose(pipe);
        }
        return text;
    }

    // The command that writes what a window (0: the whole screen) shows now
    // to _file ("-": as PPM on its output).
    std::string grabWindow(unsigned long _window, const std::string& _file)
    {
        return std::string(tez::test::kTestsDir) + "/grabwindow " + (_window ? std::to_string(_window) : "root") + " " +
               _file + " 2>/dev/null";
    }

    unsigned long gameWindow()
    {
        return std::strtoul(outputOf("xdotool search --name 'Glimmerbrook Cafe' 2>/dev/null").c_str(), nullptr, 10);
    }

    // Where the X server has a window (0: the screen): its top-left corner on the screen and its size.
    struct sGeometry
    {
        int left = 0, top = 0, width = 0, height = 0;
        std::string text() const
        {
            return std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(left) + "+" +
                   std::to_string(top);
        }
    };

    sGeometry geometryOf(unsigned long _window)
    {
        const std::string info =
            outputOf("xwininfo " + (_window ? "-id " + std::to_string(_window) : std::string("-root")) + " 2>/dev/null");
        const auto field = [&](const char* _name) {
            std::smatch match;
            return std::regex_search(info, match, std::regex(std::string(_name) + ": +(-?[0-9]+)")) ? std::stoi(match[1])
                                                                                                     : -1;
        };
        return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
    }

    // What a window (0: the whole screen) shows now, read back from the X server.
    class cGrab
    {
    public:
        explicit cGrab(unsigned long _window)
        {
            const std::string ppm = outputOf(grabWindow(_window, "-"));
            // "P6", width, height, 255, each followed by one blank, then the pixels.
            int width = 0, height = 0, depth = 0, headerSize = 0;
            if (std::sscanf(ppm.substr(0, 64).c_str(), "P6 %d %d %d%n", &width, &height, &depth, &headerSize) != 3 ||
                depth != 255 || ppm.size() < size_t(headerSize) + 1 + size_t(width) * size_t(height) * 3)
                return;
            mWidth = width;
            mHeight = height;
            mPixels = ppm.substr(size_t(headerSize) + 1);
        }

        int width() const { return mWidth; }
        // Channel _channel (0 red, 1 green, 2 blue) of pixel (_x, _y), 0 to 255; -1 outside.
        int at(int _x, int _y, int _channel) const
        {
            if (_x < 0 || _y < 0 || _x >= mWidth || _y >= mHeight)
                return -1;
            return uint8_t(mPixels[(size_t(_y) * size_t(mWidth) + size_t(_x)) * 3 + size_t(_channel)]);
        }
        // Pixel (_x, _y) here and pixel (_otherX, _otherY) of _other differ by at most _tolerance per channel.
        bool same(int _x, int _y, const cGrab& _other, int _otherX, int _otherY, int _tolerance = 24) const
        {
            for (int channel = 0; channel < 3; ++channel)
            {
                const int mine = at(_x, _y, channel), theirs = _other.at(_otherX, _otherY, channel);
                if (mine < 0 || theirs < 0 || std::abs(mine - theirs) > _tolerance)
                    return false;
            }
            return true;
        }
        // The box (_left, _top, _width, _height) holds the same pixels in both.
        bool sameBox(const cGrab& _other, int _left, int _top, int _width, int _height) const
        {
            for (int y = _top; y < _top + _height; ++y)
                for (int x = _left; x < _left + _width; ++x)
                    if (!same(x, y, _other, x, y, 0))
                        return false;
            return true;
        }
        // Every channel of pixel (_x, _y) is at least _least.
        bool light(int _x, int _y, int _least) const
        {
            return at(_x, _y, 0) >= _least && at(_x, _y, 1) >= _least && at(_x, _y, 2) >= _least;
        }

    private:
        int mWidth = 0;
        int mHeight = 0;
        std::string mPixels;
    };

    // Waits until the box of the window shows the same in two reads one after
    // the other: whatever fades or slides there has come to rest.
    bool cameToRest(unsigned long _window, int _left, int _top, int _width, int _height)
    {
        std::unique_ptr<cGrab> last = std::make_unique<cGrab>(_window);
        return test::waitUntil([&] {
            auto now = std::make_unique<cGrab>(_window);
            const bool rest = now->width() > 0 && now->sameBox(*last, _left, _top, _width, _height);
            last = std::move(now);
            return rest;
        });
    }

    // Points of the options panel (UI units, which are the window's pixels in
    // a window) whose colours tell the panel apart: its face under the title
    // and beside the slider, its frame, the OK button, and the main menu
    // around it.
    struct sPoint
    {
        int x, y;
    };
    const sPoint OPTIONS_POINTS[] = {{512, 262}, {330, 320}, {740, 400}, {460, 500}, {850, 600}, {150, 120}};
    // The HUD money counter's light field in the café.
    const sPoint MONEY_FIELD = {140, 36};

    // The pointer moves off and onto the spot, then a click: the menus pick
    // what is under the pointer when it moves.
    void clickAt(const test::cXdotool& _input, int _x, int _y)
    {
        _input.moveTo(_x + 1, _y);
        _input.moveTo(_x, _y);
        _input.click();
    }

    class FrontEndPlay : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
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
        // Clicks (_x, _y) until the log holds _text _times times; false when it never does.
        bool clickUntilLogged(const test::cXdotool& _input, int _x, int _y, const std::string& _text, size_t _times = 1)
        {
            for (int attempt = 0; attempt < 10 && count(_text) < _times; ++attempt)
            {
                clickAt(_input, _x, _y);
                test::waitUntil([&] { return count(_text) >= _times; }, 1s);
            }
            return logged(_text, _times);
        }
        // Clicks (_x, _y) until _done holds; false when it never does.
        bool clickUntil(const test::cXdotool& _input, int _x, int _y, const std::function<bool()>& _done)
        {
            for (int attempt = 0; attempt < 10 && !_done(); ++attempt)
            {
                clickAt(_input, _x, _y);
                test::waitUntil(_done, 1s);
            }
            return _done();
        }
        // A screenshot of the game's window (0: of the whole screen).
        std::string screenshot(const std::string& _name, unsigned long _window) const
        {
            const std::string path = std::string(test::kRuntimeDir) + "/" + _name;
            std::system(grabWindow(_window, path).c_str());
            std::cout << "screenshot: " << path << std::endl;
            return path;
        }
        std::string screenshot(const std::string& _name) const { return screenshot(_name, mWindow); }

        // Whether _shown shows the options panel as _windowed did, its UI
        // mapped by _scale from the top-left corner (_left, _top).
        static bool showsOptions(const cGrab& _shown, const cGrab& _windowed, double _scale, int _left, int _top)
        {
            for (const sPoint& point : OPTIONS_POINTS)
                if (!_shown.same(_left + int(point.x * _scale), _top + int(point.y * _scale), _windowed, point.x,
                                 point.y))
                    return false;
            return true;
        }

        // A played game's environment: the test's per-user folder, no
        // sound, the tutorial taught and the comics seen.
        std::vector<std::string> taughtEnv() const
        {
            return {"XDG_DATA_HOME=" + mHome.path(), "ALSOFT_DRIVERS=null", "TEZ_TEST_TUTORIAL_TAUGHT=1",
                    "TEZ_TEST_COMICS_SEEN=1"};
        }
        // Once the game's window stands and shows the logos: the window's
        // input, focused; nullptr when either never comes.
        std::unique_ptr<test::cXdotool> logosInput()
        {
            if (!test::waitUntil([&] { return (mWindow = gameWindow()) != 0; }, test::kStallLimit))
                return nullptr;
            auto input = std::make_unique<test::cXdotool>(mWindow);
            input->focus();
            return logged("Module 'splash' is current") ? std::move(input) : nullptr;
        }
        // Keys through the logos to the main menu, which asks a new player
        // for a name: _name is typed; true once the game mode is asked.
        bool nameNewPlayer(test::cXdotool& _input, const std::string& _name)
        {
            for (int press = 0; press < 8 && log().find("Module 'mainmenu' is current") == std::string::npos; ++press)
            {
                _input.key("space");
                test::waitUntil([&] { return log().find("Module 'mainmenu' is current") != std::string::npos; }, 2s);
            }
            if (!logged("the new-profile screen asks for a name"))
                return false;
            _input.type(_name);
            _input.key("Return");
            return logged("the game mode is asked");
        }

        test::cTempDir mHome;
        unsigned long mWindow = 0;
    };
}

TEST_F(FrontEndPlay, FromTheLogosThroughTheMainMenuAndTheCafeBackToTheExitQuestion)
{
    test::cProcess game({std::string(test::kRuntimeDir) + "/cafe"}, taughtEnv());
    const std::unique_ptr<test::cXdotool> logos = logosInput();
    ASSERT_TRUE(logos) << log();
    test::cXdotool& input = *logos;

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
    ASSERT_TRUE(clickUntilLogged(input, 422, 468, "game mode 1 chosen")) << log();
    ASSERT_TRUE(logged("Main menu: up for 'Mia'")) << log();
    screenshot("frontend_main_menu.png");

    // Awards: six tiles, nothing reached yet; the close button brings the
    // menu back (a click the window missed while showing is made again).
    const size_t upsBeforeAwards = count("Main menu: up for 'Mia'");
    ASSERT_TRUE(clickUntilLogged(input, 760, 458, "The award progress opens: 6 awards, 0%")) << log();
    ASSERT_TRUE(cameToRest(mWindow, 256, 150, 512, 468));
    screenshot("frontend_awards.png");
    ASSERT_TRUE(clickUntilLogged(input, 512, 654, "The award progress closes")) << log();
    ASSERT_TRUE(logged("Main menu: up for 'Mia'", upsBeforeAwards + 1)) << log();

    // Options: the sound slider dragged three quarters along, once the panel has come to rest.
    ASSERT_TRUE(clickUntilLogged(input, 760, 396, "Options: open")) << log();
    ASSERT_TRUE(cameToRest(mWindow, 256, 200, 512, 400));
    const cGrab beforeDrag(mWindow);
    input.moveTo(512, 320);
    input.press();
    for (int x = 520; x <= 587; x += 8)
        input.moveTo(x, 320);
    input.moveTo(587, 320);
    // The knob follows the pointer before it is let go.
    EXPECT_TRUE(test::waitUntil([&] { return !cGrab(mWindow).sameBox(beforeDrag, 560, 305, 40, 30); }));
    input.release();
    ASSERT_TRUE(cameToRest(mWindow, 256, 200, 512, 400));
    screenshot("frontend_options.png");

    // The box switches to full screen: the window covers the screen, and the
    // panel is drawn over the largest 4:3 area in its middle, scaled to it.
    const sGeometry windowed = geometryOf(mWindow);
    EXPECT_EQ(1024, windowed.width);
    EXPECT_EQ(768, windowed.height);
    const cGrab windowedOptions(mWindow);
    ASSERT_TRUE(showsOptions(windowedOptions, windowedOptions, 1, 0, 0));
    const sGeometry screen = geometryOf(0);
    const double scale = std::min(screen.width / 1024.0, screen.height / 768.0);
    const int uiLeft = int(screen.width - 1024 * scale) / 2, uiTop = int(screen.height - 768 * scale) / 2;
    clickAt(input, 410, 436);
    ASSERT_TRUE(logged("Options: full screen")) << log();
    EXPECT_TRUE(test::waitUntil([&] { return geometryOf(mWindow).text() == screen.text(); }))
        << geometryOf(mWindow).text() << " on a screen of " << screen.text();
    EXPECT_TRUE(test::waitUntil([&] { return showsOptions(cGrab(0), windowedOptions, scale, uiLeft, uiTop); }))
        << "the panel scaled by " << scale << " from (" << uiLeft << ", " << uiTop << ")";
    screenshot("frontend_full_screen.png", 0);

    // The box where it is drawn now switches back: the window has its size
    // and place again, and the panel its pixels.
    clickAt(input, uiLeft + int(410 * scale), uiTop + int(436 * scale));
    ASSERT_TRUE(logged("Options: in a window")) << log();
    EXPECT_TRUE(test::waitUntil([&] { return geometryOf(mWindow).text() == windowed.text(); }))
        << geometryOf(mWindow).text() << " instead of " << windowed.text();
    EXPECT_TRUE(test::waitUntil([&] { return showsOptions(cGrab(mWindow), windowedOptions, 1, 0, 0); }));
    screenshot("frontend_windowed_again.png");
    input.key("Escape");
    ASSERT_TRUE(logged("Options: sound")) << log();
    std::smatch volume;
    const std::string afterOptions = log();
    ASSERT_TRUE(std::regex_search(afterOptions, volume, std::regex("Options: sound ([0-9]+), music ([0-9]+)")));
    const int sound = std::stoi(volume[1]);
    EXPECT_GT(sound, 60) << "the dragged slider";
    EXPECT_LT(sound, 90);
    EXPECT_EQ(50, std::stoi(volume[2])) << "the music slider was left alone";

    // Play: the loading screen with its hints and bar, then the café once its HUD shows.
    const cGrab mainMenu(mWindow);
    ASSERT_TRUE(clickUntilLogged(input, 760, 334, "Module 'game' is current")) << log();
    EXPECT_TRUE(test::waitUntil([&] { return !cGrab(mWindow).same(512, 384, mainMenu, 512, 384); }));
    screenshot("frontend_loading.png");
    ASSERT_TRUE(logged("startRunning", 1, 60s)) << log();
    ASSERT_TRUE(test::waitUntil([&] { return cGrab(mWindow).light(MONEY_FIELD.x, MONEY_FIELD.y, 210); }));
    screenshot("frontend_cafe.png");

    // The game menu's "Main menu", then Yes: back to the main menu. The menu
    // shades the HUD behind it; the question covers the menu's button.
    const size_t menuUps = count("Main menu: up for 'Mia'");
    const auto shaded = [&] { return !cGrab(mWindow).light(MONEY_FIELD.x, MONEY_FIELD.y, 210); };
    for (int attempt = 0; attempt < 10 && !shaded(); ++attempt)
    {
        input.key("Escape");
        test::waitUntil(shaded, 1s);
    }
    ASSERT_TRUE(shaded());
    ASSERT_TRUE(cameToRest(mWindow, 256, 150, 512, 468));
    screenshot("frontend_game_menu.png");
    const cGrab gameMenu(mWindow);
    ASSERT_TRUE(clickUntil(input, 512, 442, [&] { return !cGrab(mWindow).sameBox(gameMenu, 412, 440, 20, 20); }));
    ASSERT_TRUE(cameToRest(mWindow, 256, 150, 512, 468));
    ASSERT_TRUE(clickUntilLogged(input, 422, 450, "Module 'mainmenu' is current", 2)) << log();
    ASSERT_TRUE(logged("Main menu: up for 'Mia'", menuUps + 1, 60s)) << log();

    // Exit: Escape on the question stays, Yes ends the game.
    ASSERT_TRUE(clickUntilLogged(input, 760, 644, "Main menu: the exit question is asked")) << log();
    ASSERT_TRUE(cameToRest(mWindow, 256, 150, 512, 468));
    screenshot("frontend_exit.png");
    input.key("Escape");
    ASSERT_TRUE(logged("Main menu: the player stays")) << log();
    ASSERT_TRUE(logged("Main menu: up for 'Mia'", menuUps + 2)) << log();
    input.key("Escape");
    ASSERT_TRUE(logged("Main menu: the exit question is asked", 2)) << log();
    ASSERT_TRUE(clickUntilLogged(input, 422, 480, "Main menu: the player leaves the game")) << log();
    EXPECT_EQ(0, game.wait(test::kStallLimit));

    // The window the player went back to is the one the next start opens.
    EXPECT_NE(std::string::npos,
              test::readTextFile(userFolder() + "common/settings.xml").find("full_screen=\"0\""));
    // The dragged volume is the player's.
    const std::string profile = test::readTextFile(userFolder() + "profiles/00000001.xml");
    EXPECT_NE(std::string::npos, profile.find("\"SoundVolume\" Val=\"" + std::to_string(sound) + "\"")) << profile;
    EXPECT_EQ(std::string::npos, log().find("Error")) << log();
}

TEST_F(FrontEndPlay, AProfilesFolderThatCannotBeWrittenIsToldOnceAndTheCafePlaysOn)
{
    // The tests run as root, whom file modes do not stop: a plain file
    // where the profiles' folder belongs keeps it from being written.
    std::filesystem::create_directories(userFolder());
    std::ofstream(userFolder() + "profiles") << "not a folder";
    test::cProcess game({std::string(test::kRuntimeDir) + "/cafe"}, taughtEnv());
    const std::unique_ptr<test::cXdotool> logos = logosInput();
    ASSERT_TRUE(logos) << log();
    test::cXdotool& input = *logos;
    ASSERT_TRUE(nameNewPlayer(input, "Mia")) << log();
    ASSERT_TRUE(clickUntilLogged(input, 422, 468, "game mode 1 chosen")) << log();

    // One message names the folder; its OK gives the main menu with the name.
    ASSERT_TRUE(logged("Main menu: the player is told that progress cannot be saved in " + userFolder() + "profiles/"))
        << log();
    ASSERT_TRUE(cameToRest(mWindow, 256, 250, 512, 268));
    screenshot("frontend_not_saving.png");
    // The message is drawn over the middle: its light face beside the OK button.
    EXPECT_TRUE(cGrab(mWindow).light(340, 460, 200));
    ASSERT_TRUE(clickUntilLogged(input, 512, 452, "Main menu: up for 'Mia'")) << log();

    // The café plays.
    ASSERT_TRUE(clickUntilLogged(input, 760, 334, "Module 'game' is current")) << log();
    ASSERT_TRUE(logged("startRunning", 1, 60s)) << log();
    ASSERT_TRUE(test::waitUntil([&] { return cGrab(mWindow).light(MONEY_FIELD.x, MONEY_FIELD.y, 210); }));
    screenshot("frontend_not_saving_cafe.png");
    EXPECT_EQ(1u, count("the player is told that progress cannot be saved")) << log();
    EXPECT_EQ(1u, count("the new-profile screen asks for a name")) << "the name is asked once: " << log();
    game.signal(SIGTERM);
    EXPECT_EQ(0, game.wait(test::kStallLimit)) << log();
}

TEST_F(FrontEndPlay, OnA1280x800ScreenFullScreenOffGivesTheWindowWithoutTheMessage)
{
    // A laptop's 16:10 screen of its own; every program the test starts meets it.
    test::cXvfb laptop("1280x800");
    ASSERT_FALSE(laptop.display().empty()) << laptop.error();
    test::cScopedEnv display("DISPLAY", laptop.display().c_str());
    // A returning player who left the game full screen.
    std::filesystem::create_directories(userFolder() + "common");
    std::ofstream(userFolder() + "common/settings.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><main><graph full_screen=\"1\" fsaa=\"0\" "
           "resolution=\"1024 768\" vsync=\"1\"/><sound music_volume=\"50\" sound_volume=\"50\"/></main>";

    test::cProcess game({std::string(test::kRuntimeDir) + "/cafe"}, taughtEnv());
    const std::unique_ptr<test::cXdotool> logos = logosInput();
    ASSERT_TRUE(logos) << log();
    test::cXdotool& input = *logos;
    ASSERT_EQ("1280x800+0+0", geometryOf(mWindow).text()) << "full screen";
    ASSERT_TRUE(nameNewPlayer(input, "Mia")) << log();

    // The interface fills the screen's 1066.7 x 800 middle: a UI point lies
    // at 106.7 + x × 25/24, y × 25/24 on the screen.
    const auto onScreen = [](int _x, int _y) { return sPoint{int(106.67 + _x * 25.0 / 24), int(_y * 25.0 / 24)}; };
    const sPoint mode = onScreen(422, 468), options = onScreen(760, 396), box = onScreen(410, 436);
    ASSERT_TRUE(clickUntilLogged(input, mode.x, mode.y, "game mode 1 chosen")) << log();
    ASSERT_TRUE(logged("Main menu: up for 'Mia'")) << log();

    // The backdrop's wings go on with its brick front: the rows of the left
    // wing are no single stretched column of pixels (whose lamp glow and
    // mortar lines would run across it as flat bands), and they meet the
    // backdrop at its edge without a step.
    ASSERT_TRUE(cameToRest(mWindow, 0, 100, 107, 560));
    screenshot("frontend_1280x800_main_menu.png", 0);
    const cGrab menu(0);
    const auto luminance = [&](int _x, int _y) {
        return (menu.at(_x, _y, 0) * 299 + menu.at(_x, _y, 1) * 587 + menu.at(_x, _y, 2) * 114) / 1000;
    };
    int flatRows = 0, rows = 0, seam = 0;
    // The brick front from under the sky to above the pavement: UI rows 100 to 630.
    for (int y = onScreen(0, 100).y; y < onScreen(0, 630).y; ++y, ++rows)
    {
        int least = 255, most = 0;
        for (int x = 0; x < 104; ++x)
        {
            least = std::min(least, luminance(x, y));
            most = std::max(most, luminance(x, y));
        }
        flatRows += most - least <= 2 ? 1 : 0;
        seam += std::abs(luminance(105, y) - luminance(108, y));
    }
    EXPECT_LT(flatRows, rows / 4) << "rows of the wing drawn as one stretched pixel";
    EXPECT_LT(seam / rows, 12) << "the mean step across the backdrop's edge";
    ASSERT_TRUE(clickUntilLogged(input, options.x, options.y, "Options: open")) << log();
    ASSERT_TRUE(cameToRest(mWindow, onScreen(256, 200).x, onScreen(256, 200).y, 533, 416));
    screenshot("frontend_1280x800_options.png", 0);

    // The box off: a 1024 x 768 window, no message that it would not fit.
    clickAt(input, box.x, box.y);
    ASSERT_TRUE(logged("Options: in a window")) << log();
    EXPECT_TRUE(test::waitUntil([&] {
        const sGeometry now = geometryOf(mWindow);
        return now.width == 1024 && now.height == 768;
    })) << geometryOf(mWindow).text();
    screenshot("frontend_1280x800_windowed.png", 0);
    EXPECT_EQ(0u, count("would not fit")) << log();
    game.signal(SIGTERM);
    EXPECT_EQ(0, game.wait(test::kStallLimit)) << log();
    EXPECT_NE(std::string::npos, test::readTextFile(userFolder() + "common/settings.xml").find("full_screen=\"0\""));
}
