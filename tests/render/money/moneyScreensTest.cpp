// The HUD's counters through ui_harness on the test display: money, crystals,
// level and experience drawn with their values, and a money reward that hops
// out of the café, rests and flies into the money counter, whose number
// changes only when the coin lands. The screenshots of the start, the middle
// and the end of the flight stay next to the test binaries.
#include "tezTestDisplay.h"
#include "tezTestHarness.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

using namespace tez::test;
using namespace std::chrono_literals;

namespace
{
    struct sRgb
    {
        // -1 lies outside the range of a channel, so a colour that was never filled in is not
        // taken for black.
        int r = -1, g = -1, b = -1;
        bool operator==(const sRgb& _other) const { return r == _other.r && g == _other.g && b == _other.b; }
    };
    // The key is (x, y) in window pixels. Lookups use at(), which throws for a point that was not
    // captured, so the sizes are checked before the colours.
    typedef std::map<std::pair<int, int>, sRgb> tPixels;

    const char* const kBackground = "<Back Visible='1' Position='512 384' Size='1024 768' Color='FF6B4A35'/>";
    // Where the coin rests: the reward starts at (600, 500) and hops 90 up.
    const std::pair<int, int> kRest{590, 402};
    // The cream window of the money panel, right of the number.
    const std::pair<int, int> kPanel{205, 36};

    bool isGolden(const sRgb& _pixel)
    {
        // Gold needs blue below 120 and cream needs it above 130, so no pixel passes both tests.
        // (220, 170, 60) is golden; (240, 220, 180) is not, but it is creamy.
        return _pixel.r > 170 && _pixel.g > 100 && _pixel.b < 120 && _pixel.r > _pixel.b + 80;
    }

    bool isCreamy(const sRgb& _pixel)
    {
        return _pixel.r > 200 && _pixel.g > 170 && _pixel.b > 130;
    }

    // The pixels printed after "capture <_moment>", up to the next capture.
    tPixels capturedPixels(const std::vector<std::string>& _lines, const std::string& _moment)
    {
        tPixels pixels;
        // Each capture line switches this on or off, so pixel lines of other moments are skipped.
        // If the moment never comes, the map stays empty and the size check in the test fails.
        bool inside = false;
        for (const std::string& line : _lines)
        {
            if (line.rfind("capture ", 0) == 0)
                inside = line == "capture " + _moment;
            else if (inside && line.rfind("pixel ", 0) == 0)
            {
                // "pixel 590 402 220 170 60" loses its first six characters and gives the point
                // (590, 402) with the colour (220, 170, 60).
                std::istringstream words(line.substr(6));
                int x = 0, y = 0;
                sRgb rgb;
                words >> x >> y >> rgb.r >> rgb.g >> rgb.b;
                pixels[{x, y}] = rgb;
            }
        }
        return pixels;
    }

    // The probes of the money number: four rows across it.
    std::vector<std::pair<int, int>> numberProbes()
    {
        std::vector<std::pair<int, int>> probes;
        // y takes the values 28, 32, 36, 40 and 44, and x takes 40 values from 104 to 182, which
        // makes 200 points.
        for (int y = 28; y <= 44; y += 4)
            for (int x = 104; x <= 182; x += 2)
                probes.emplace_back(x, y);
        return probes;
    }

    // How many of the number's probes differ between two captures.
    int differences(const tPixels& _first, const tPixels& _second)
    {
        int count = 0;
        for (const std::pair<int, int>& probe : numberProbes())
            if (!(_first.at(probe) == _second.at(probe)))
                ++count;
        return count;
    }
}

TEST(MoneyScreens, ARewardFliesIntoTheMoneyCounterWhoseNumberChangesWhenItLands)
{
    TEZ_REQUIRE_DISPLAY();
    cTempDir home;
    const std::string prefix = std::string(kTestsDir) + "/money_reward_";
    // Pictures of an earlier run are removed first, so the check at the end of the test proves
    // that this run wrote them.
    for (const char* moment : {"start", "middle", "end"})
        std::filesystem::remove(prefix + moment + ".png");
    // The list is flat, x and y in turn: "590 402 205 36 104 28 106 28" and so on. The captures
    // must cover these points, since the checks look them up by the same coordinates.
    std::string probes = std::to_string(kRest.first) + " " + std::to_string(kRest.second) + " " +
                         std::to_string(kPanel.first) + " " + std::to_string(kPanel.second);
    for (const std::pair<int, int>& probe : numberProbes())
        probes += " " + std::to_string(probe.first) + " " + std::to_string(probe.second);
    const std::string layout = home.path() + "/money_layout.xml";
    std::ofstream(layout) << std::string("<Layout>") + kBackground +
                                 "<Counters Kind='MoneyCounters' Money='250' Crystals='12' Level='3' Experience='40'"
                                 " Reward='125' From='600 500' Screenshots='" + prefix + "' Probes='" + probes +
                                 "'/></Layout>";

    cHarness harness({layout}, home.path());
    ASSERT_FALSE(harness.waitUntilReady().empty()) << "the harness did not start";
    harness.rewind();
    // This wait comes before the one for "money text ", because the shorter prefix would match
    // those lines too.
    EXPECT_EQ("money 250 crystals 12", harness.waitForLine("money ", 10s));
    const std::string experience = harness.waitForLine("experience ", 10s);
    // Only the beginning is compared, level 3 and 40 points; what follows the slash is left open.
    EXPECT_EQ(0u, experience.rfind("experience 3 40/", 0)) << experience;

    // The waits follow the order of the flight: rest, departure, landing, final picture. An empty
    // line means that the time ran out.
    ASSERT_FALSE(harness.waitForLine("capture start", 20s).empty()) << "the coin never rested";
    ASSERT_FALSE(harness.waitForLine("capture middle", 20s).empty()) << "the coin never left";
    // 250 at the start and a reward of 125 make 375.
    EXPECT_EQ("money text 375", harness.waitForLine("money text ", 20s)) << "the number changes when it lands";
    ASSERT_FALSE(harness.waitForLine("capture end", 20s).empty());
    EXPECT_EQ(0, harness.stop());

    // The wait above ends at the "capture end" line itself, and its pixels are printed after it,
    // so the lines are collected only once the harness has stopped.
    const tPixels start = capturedPixels(harness.lines(), "start");
    const tPixels middle = capturedPixels(harness.lines(), "middle");
    const tPixels end = capturedPixels(harness.lines(), "end");
    // The 200 number probes plus the coin's and the panel's make 202 different points. With fewer,
    // at() would throw further down.
    ASSERT_EQ(numberProbes().size() + 2, start.size());
    ASSERT_EQ(start.size(), middle.size());
    ASSERT_EQ(start.size(), end.size());

    EXPECT_TRUE(isGolden(start.at(kRest))) << "the coin rests where it hopped to";
    EXPECT_FALSE(isGolden(middle.at(kRest))) << "the coin has left";
    EXPECT_FALSE(isGolden(end.at(kRest)));
    for (const tPixels* capture : {&start, &middle, &end})
        EXPECT_TRUE(isCreamy(capture->at(kPanel))) << "the money panel is drawn";

    // The comparison is exact: not one of the 200 probes may change while the coin is in the air.
    EXPECT_EQ(0, differences(start, middle)) << "the number waits for the coin";
    EXPECT_GT(differences(middle, end), 10) << "the number changed when the coin landed";
    // The number is drawn: dark glyphs on the cream window.
    int dark = 0;
    // The cream around the glyphs has red above 200, so a limit of 140 picks out only the dark
    // strokes and not the window.
    for (const std::pair<int, int>& probe : numberProbes())
        if (end.at(probe).r < 140)
            ++dark;
    EXPECT_GT(dark, 5);
    for (const char* moment : {"start", "middle", "end"})
        EXPECT_TRUE(std::filesystem::exists(prefix + moment + ".png")) << moment;
}

TEST(MoneyScreens, APopUpPlacesThePlusRightOfTheAmountAndTheTipRightOfThePlus)
{
    TEZ_REQUIRE_DISPLAY();
    cTempDir home;
    const std::string layout = home.path() + "/popup_layout.xml";
    std::ofstream(layout) << std::string("<Layout>") + kBackground +
                                 "<Counters Kind='MoneyCounters' Money='10' PopUpTip='120 15' PopUpAt='500 400'/>"
                                 "</Layout>";
    cHarness harness({layout}, home.path());
    ASSERT_FALSE(harness.waitUntilReady().empty()) << "the harness did not start";
    harness.rewind();
    const std::string line = harness.waitForLine("popup ", 10s);
    EXPECT_EQ(0, harness.stop());

    std::istringstream words(line);
    std::string word;
    double amountX = 0, amountWidth = 0, plusX = 0, plusWidth = 0, tipX = 0, tipWidth = 0;
    // The line holds three groups of a label, a centre and a width; the labels all go into the
    // same variable and are not checked. An empty line after a timeout makes the stream fail,
    // which the next check catches.
    words >> word >> amountX >> amountWidth >> word >> plusX >> plusWidth >> word >> tipX >> tipWidth;
    ASSERT_FALSE(words.fail()) << line;
    EXPECT_DOUBLE_EQ(500, amountX);
    EXPECT_GT(amountWidth, plusWidth) << "three digits are wider than a plus sign";
    EXPECT_GT(plusWidth, 0);
    // With widths of 60 and 20 the centres have to be 40 apart, so that the two touch without a
    // gap or an overlap. The tip follows the plus by the same rule.
    EXPECT_NEAR((amountWidth + plusWidth) / 2, plusX - amountX, 0.01) << "centre to centre, half the widths apart";
    EXPECT_NEAR((plusWidth + tipWidth) / 2, tipX - plusX, 0.01);
}
