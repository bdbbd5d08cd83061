// The widget kit through ui_harness on the test display: the yes/no game panel
// of "game/ui/exitgame.xml" fades in over its show time and answers exactly
// once to a real click; the locked-button tip flips to the other side of a
// button near the bottom edge; the modal shadow darkens the HUD but not the
// window it stands behind. Screenshots stay next to the test binaries.
#include "tezTestDisplay.h"
#include "tezTestHarness.h"
#include "tezTestXdotool.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <thread>

using namespace tez::test;
using namespace std::chrono_literals;

namespace
{
    struct sRgb
    {
        int r = -1, g = -1, b = -1;
    };

    std::string testsFile(const std::string& _name)
    {
        const std::string path = std::string(kTestsDir) + "/" + _name;
        std::filesystem::remove(path);
        return path;
    }

    // Numbers after a line's first _skip words.
    std::vector<double> numbersOf(const std::string& _line, int _skip)
    {
        std::istringstream words(_line);
        std::string word;
        for (int i = 0; i < _skip; ++i)
            words >> word;
        std::vector<double> numbers;
        for (std::string token; words >> token;)
            if (token.find_first_not_of("-0123456789.e") == std::string::npos)
                numbers.push_back(std::atof(token.c_str()));
        return numbers;
    }

    class WidgetScreens : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
        }

        // Writes the layout and starts the harness on it; waits for its first
        // frame. _focus gives the window the input focus, for clicks.
        void start(const std::string& _layout, std::vector<std::string> _arguments, bool _focus = false)
        {
            // Each run its own home: its output file starts empty.
            const std::string home = mHome.path() + "/run" + std::to_string(++mRuns);
            std::filesystem::create_directories(home);
            const std::string path = home + "/widgets_layout.xml";
            std::ofstream(path) << _layout;
            _arguments.insert(_arguments.begin(), path);
            mHarness = std::make_unique<cHarness>(_arguments, home);
            const std::string ready = mHarness->waitUntilReady();
            ASSERT_FALSE(ready.empty()) << "the harness did not start";
            mWindow = ready.substr(13, ready.find(' ', 13) - 13);
            mHarness->rewind();
            if (_focus)
                cXdotool(mWindow).focus();
        }

        // Stops the harness and reads the probed pixels it printed on its way out.
        std::map<std::pair<int, int>, sRgb> stopAndReadPixels()
        {
            EXPECT_EQ(0, mHarness->stop());
            std::map<std::pair<int, int>, sRgb> pixels;
            mHarness->rewind();
            for (std::string line = mHarness->waitForLine("pixel ", 5s); !line.empty();
                 line = mHarness->waitForLine("pixel ", 0ms))
            {
                const std::vector<double> n = numbersOf(line, 1);
                if (n.size() == 5)
                    pixels[{int(n[0]), int(n[1])}] = sRgb{int(n[2]), int(n[3]), int(n[4])};
            }
            return pixels;
        }

        cTempDir mHome;
        int mRuns = 0;
        std::unique_ptr<cHarness> mHarness;
        std::string mWindow;
    };

    const char* const kBackground = "<Back Visible='1' Position='512 384' Size='1024 768' Color='FF6B4A35'/>";

    // A cream or latte bubble or panel face.
    bool isCreamy(const sRgb& _pixel)
    {
        return _pixel.r > 200 && _pixel.g > 170 && _pixel.b > 130 && _pixel.r >= _pixel.b;
    }
}

TEST_F(WidgetScreens, TheYesNoPanelFadesInOverItsShowTimeAndAnswersOnceToAClick)
{
    const std::string shown = testsFile("widgets_yesno_shown.png");
    const std::string screenshot = testsFile("widgets_yesno_answered.png");
    start(std::string("<Layout>") + kBackground +
              "<Question Kind='GamePanelYesNo' Layout='game/ui/exitgame.xml' Screenshot='" + shown +
              "'/></Layout>",
          {"--screenshot", screenshot}, true);
    const std::string yes = mHarness->waitForPlace("YesButton");
    ASSERT_FALSE(yes.empty());
    ASSERT_FALSE(mHarness->waitForLine("panel shown", 20s).empty()) << "the panel never finished its show";

    // Every frame of the show: alpha = time / 0.4, rising to 1 at 0.4 s.
    mHarness->rewind();
    std::vector<std::pair<double, double>> fade;
    for (std::string line = mHarness->waitForLine("panel alpha ", 0ms); !line.empty();
         line = mHarness->waitForLine("panel alpha ", 0ms))
    {
        const std::vector<double> n = numbersOf(line, 2);
        ASSERT_EQ(2u, n.size()) << line;
        fade.emplace_back(n[0], n[1]);
    }
    ASSERT_GE(fade.size(), 20u) << "a fade, not a jump";
    EXPECT_LT(fade.front().first, 0.1);
    for (size_t i = 0; i < fade.size(); ++i)
    {
        EXPECT_NEAR(fade[i].second / 0.4, fade[i].first, 0.01) << "frame " << i;
        if (i > 0)
        {
            EXPECT_GT(fade[i].second, fade[i - 1].second);
        }
    }
    EXPECT_NEAR(0.4, fade.back().second, 1e-4);
    EXPECT_DOUBLE_EQ(1.0, fade.back().first);

    mHarness->clickAt(yes);
    EXPECT_EQ("answer yes", mHarness->waitForLine("answer ", 10s));
    ASSERT_FALSE(mHarness->waitForLine("panel hidden again", 10s).empty());
    // The second hide ran its end at once: a repeated answer would be printed by now.
    mHarness->rewind();
    mHarness->waitForLine("answer ", 0ms);
    EXPECT_EQ("", mHarness->waitForLine("answer ", 0ms)) << "one answer per question";
    EXPECT_EQ(0, mHarness->stop());
    EXPECT_TRUE(std::filesystem::exists(shown));
    EXPECT_TRUE(std::filesystem::exists(screenshot));
}

TEST_F(WidgetScreens, ATipAnchoredToAButtonFlipsToStayOnTheScreen)
{
    struct sCase
    {
        int buttonY;
        int tipY;          // button y + 96 near the top, - 96 near the bottom
        const char* mirror;
        int pointerY;      // where the bubble's pointer lies between tip and button
        int bodyY;         // clear of the texts
        const char* screenshot;
    };
    const sCase cases[] = {
        {60, 156, "0 0", 112, 205, "widgets_tip_top.png"},
        {700, 604, "0 1", 648, 555, "widgets_tip_bottom.png"},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.buttonY);
        const std::string screenshot = testsFile(test.screenshot);
        const std::string button = "<Locked Kind='Button' Visible='1' Enable='1' Picture='ui/button_normal.png' "
                                   "Position='512 " + std::to_string(test.buttonY) + "' Size='160 44' Deep='100'/>";
        start(std::string("<Layout>") + kBackground + button +
                  "<Tip Kind='TipBase' Layout='game/tips/UnavaliableTip.xml' Anchor='Locked'/></Layout>",
              {"--screenshot", screenshot, "--probe", "512", std::to_string(test.pointerY), "--probe", "470",
               std::to_string(test.bodyY), "--probe", "300", std::to_string(test.bodyY)});
        EXPECT_EQ("tip at 512 " + std::to_string(test.tipY) + " mirror " + test.mirror,
                  mHarness->waitForLine("tip at ", 10s));
        ASSERT_FALSE(mHarness->waitForLine("tip shown", 10s).empty());
        std::map<std::pair<int, int>, sRgb> pixels = stopAndReadPixels();
        EXPECT_TRUE(isCreamy(pixels[{512, test.pointerY}])) << "the pointer faces the button";
        EXPECT_TRUE(isCreamy(pixels[{470, test.bodyY}])) << "the bubble";
        EXPECT_FALSE(isCreamy(pixels[{300, test.bodyY}])) << "beside the bubble";
        EXPECT_TRUE(std::filesystem::exists(screenshot));
    }
}

TEST_F(WidgetScreens, TheShadowStandsBetweenTheWindowAndTheHud)
{
    const std::string screenshot = testsFile("widgets_shadow.png");
    start(std::string("<Layout>") + kBackground +
              "<Hud Visible='1' Position='100 60' Size='160 80' Color='FFE04020' Deep='200'/>"
              "<Window Visible='1' Position='512 384' Size='300 200' Color='FF40C060' Deep='600'/>"
              "<Shadow Kind='GlobalShadow' Behind='Window'/></Layout>",
          {"--screenshot", screenshot, "--probe", "100", "60", "--probe", "512", "384", "--probe", "900", "700",
           "--probe", "512", "200"});
    EXPECT_EQ("shadow depth 599", mHarness->waitForLine("shadow depth ", 10s));
    std::map<std::pair<int, int>, sRgb> pixels = stopAndReadPixels();
    const sRgb hud = pixels[{100, 60}];
    const sRgb window = pixels[{512, 384}];
    const sRgb back = pixels[{900, 700}];
    const sRgb aboveWindow = pixels[{512, 200}];
    EXPECT_NEAR(0x40, window.r, 8) << "the window stands over the shadow";
    EXPECT_NEAR(0xC0, window.g, 8);
    EXPECT_NEAR(0x60, window.b, 8);
    EXPECT_LT(hud.r, 0xE0 * 6 / 10) << "the HUD lies under the shadow";
    EXPECT_GT(hud.r, 30) << "dimmed, not hidden";
    EXPECT_GT(hud.r, hud.b);
    EXPECT_LT(back.r, 0x6B * 6 / 10);
    EXPECT_LT(aboveWindow.r, 0x6B * 7 / 10) << "the shadow covers the whole screen (lightest in the middle)";
    EXPECT_TRUE(std::filesystem::exists(screenshot));
}
