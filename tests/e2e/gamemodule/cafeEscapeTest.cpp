// Escape in the played café, with real clicks and keys, while the café is
// closed for arranging: the recipe book, the staff window and the quest
// dialog, each opened by its button where it is drawn, close on Escape and
// the café is seen again; the game menu's award window closes on Escape
// back to the menu, and Escape closes the menu.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestImageReading.h"
#include "tezTestPaths.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::cPlayedCafe;
    using cafePlay::cStageShots;

    const int kEscapeSeries = 5;
    const int kEscapeSpeed = 12;
    // The middle of the 1024 x 768 window, which every window covers.
    const cafePlay::sScreenBox kMiddle = {312, 260, 400, 250};
    // The HUD's buttons where they are drawn while the café is closed, the
    // first place of the quest column and the game menu's awards button.
    const int kRecipesButton[2] = {966, 708};
    const int kStaffButton[2] = {968, 520};
    const int kFirstQuest[2] = {56, 232};
    const int kMenuAwards[2] = {512, 378};

    class CafeEscape : public CafePlay
    {
    protected:
        // The share of the middle that differs between the café as seen
        // now and _cafe.
        float coveredShare(cStageShots& _shots, const Ogre::Image& _cafe, const std::string& _stage)
        {
            if (!_shots.keep(_stage))
                return -1.0f;
            const Ogre::Image now = tez::test::loadPng(_shots.stage(_stage));
            return float(cafePlay::changedPixels(now, _cafe, kMiddle.left, kMiddle.top, kMiddle.width,
                                                 kMiddle.height, 0.05f)) /
                   float(kMiddle.width * kMiddle.height);
        }
        bool covered(cStageShots& _shots, const Ogre::Image& _cafe, const std::string& _stage)
        {
            return coveredShare(_shots, _cafe, _stage) > 0.3f;
        }
        bool clear(cStageShots& _shots, const Ogre::Image& _cafe, const std::string& _stage)
        {
            const float share = coveredShare(_shots, _cafe, _stage);
            return share >= 0.0f && share < 0.03f;
        }
        // Clicks (_x, _y), a click at a time, until a window covers the middle.
        bool open(cPlayedCafe& _game, cStageShots& _shots, const Ogre::Image& _cafe, int _x, int _y,
                  const std::string& _stage)
        {
            for (int attempt = 0; attempt < 5; ++attempt)
            {
                _game.clickAt(_x, _y);
                if (tez::test::waitUntil([&] { return covered(_shots, _cafe, _stage); }, 15s))
                    return true;
            }
            return false;
        }
    };

    TEST_F(CafeEscape, EscapeClosesEveryWindowThatCanBeClosed)
    {
        ASSERT_EQ(0, play(60, "", 0, {"TEZ_TEST_QUESTS=story0_tidy"})) << log();
        // Level 2 opens the staff window.
        std::string blob = saveBlob();
        const uint32_t level = 2, experience = 160;
        cafePlay::setLevel(blob, level);
        std::memcpy(&blob[cafePlay::kExperienceAt], &experience, 4);
        setSaveBlob(blob);
        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_escape", kEscapeSeries);
        std::vector<std::string> variables = env(1000000);
        variables.push_back("TEZ_TEST_WATCH_DAY=1");
        cPlayedCafe game(variables, kEscapeSpeed, shots.series(), kEscapeSeries);
        ASSERT_TRUE(game.hasWindow()) << log();
        // The café closed, its HUD slid in and at rest.
        ASSERT_TRUE(tez::test::waitUntil([&] { return log().find("Game regime 8") != std::string::npos; }, 240s))
            << log();
        Ogre::Image cafe;
        ASSERT_TRUE(tez::test::waitUntil([&] {
            if (!shots.keep("cafe"))
                return false;
            Ogre::Image now = tez::test::loadPng(shots.stage("cafe"));
            const bool still = cafe.getWidth() > 0 && cafePlay::changedPixels(now, cafe, 0, 0, 1024, 768, 0.05f) < 200;
            cafe = now;
            return still;
        }, 120s));
        tez::test::cXdotool keys(cafePlay::gameWindow());

        struct sWindow
        {
            const char* name;
            const int* button;
        };
        for (const sWindow& window : {sWindow{"recipes", kRecipesButton}, sWindow{"staff", kStaffButton},
                                      sWindow{"quest", kFirstQuest}})
        {
            SCOPED_TRACE(window.name);
            const std::string stage = std::string(window.name);
            ASSERT_TRUE(open(game, shots, cafe, window.button[0], window.button[1], stage + "_open")) << log();
            keys.key("Escape");
            EXPECT_TRUE(tez::test::waitUntil([&] { return clear(shots, cafe, stage + "_closed"); }, 60s));
        }

        // The game menu (Escape on the HUD), its award window, Escape back
        // to the menu, Escape back to the café.
        const size_t at = log().size();
        keys.key("Escape");
        ASSERT_TRUE(tez::test::waitUntil([&] { return covered(shots, cafe, "menu"); }, 60s));
        ASSERT_TRUE(tez::test::waitUntil(
            [&] { return log().find("The award progress opens", at) != std::string::npos; }, 60s,
            [&] { game.clickAt(kMenuAwards[0], kMenuAwards[1]); }))
            << log().substr(at);
        ASSERT_TRUE(shots.keep("awards"));
        keys.key("Escape");
        ASSERT_TRUE(tez::test::waitUntil(
            [&] { return log().find("The award progress closes", at) != std::string::npos; }, 60s))
            << log().substr(at);
        // The menu is back over the café.
        EXPECT_TRUE(tez::test::waitUntil([&] { return covered(shots, cafe, "menu_again"); }, 60s));
        keys.key("Escape");
        EXPECT_TRUE(tez::test::waitUntil([&] { return clear(shots, cafe, "menu_closed"); }, 60s));

        ASSERT_EQ(0, game.close()) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
    }
}
