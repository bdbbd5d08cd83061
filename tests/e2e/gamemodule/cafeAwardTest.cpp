// An award in the played café, with real mouse events: a counter that
// crosses bronze (a test aid counts the money award up to its bronze
// threshold as the café opens) is announced in the award panel over the
// stopped café; its experience and money are paid once; OK gives the café
// back; the in-game menu's awards button shows the progress window with the
// bronze medal, whose Close brings the menu back; the saved profile holds
// the award's stage and counter.
// Screenshots of each stage are kept in the tests' folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPaths.h"
#include "tezTestWait.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::cPlayedCafe;
    using cafePlay::cStageShots;

    const int kAwardSeries = 5;
    // The money award's bronze threshold and rewards in the game's database.
    const int kMoneyBronze = 1000;
    const uint32_t kBronzeExperience = 20, kBronzeMoney = 100;
    // Window pixels of the 1024 x 768 screen: the HUD's menu button and the
    // in-game menu's awards button, as their layouts place them.
    const int kAwardMenuX = 972, kAwardMenuY = 52;
    const int kAwardsX = 512, kAwardsY = 378;
    const int kCloseX = 512, kCloseY = 654;
    // The café around the panel, away from it and the HUD: the café's front
    // below the panel, the bar right of it.
    const cafePlay::sScreenBox kCafeAroundPanel[] = {{250, 600, 500, 90}, {810, 250, 100, 200}};

    class CafeAwards : public CafePlay
    {
    protected:
        bool logged(const std::string& _line) const { return log().find(_line) != std::string::npos; }
    };

    TEST_F(CafeAwards, ABronzeStageIsAnnouncedPaidOnceAndShownInTheProgress)
    {
        // A new café, saved after a moment: the counters to start from.
        ASSERT_EQ(0, play(60)) << log();
        const cafePlay::sCounters start = cafePlay::countersOf(saveBlob());

        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_awards", kAwardSeries);
        std::vector<std::string> variables = env(1000000);
        variables.push_back("TEZ_TEST_AWARD=1 " + std::to_string(kMoneyBronze));
        cPlayedCafe game(variables, 1, shots.series(), kAwardSeries);
        ASSERT_TRUE(game.hasWindow()) << log();

        const std::string granted = "Award \"AWARD02_X_MONEY_EARNED\" reaches stage 1";
        ASSERT_TRUE(tez::test::waitUntil([&] { return logged(granted); }, 60s)) << log();
        ASSERT_TRUE(shots.keep("announced"));

        ASSERT_TRUE(tez::test::waitUntil([&] { return logged("Award panel confirmed"); }, 30s,
                                         [&] { game.clickAt(cafePlay::kAwardOk[0], cafePlay::kAwardOk[1]); }))
            << log();
        ASSERT_TRUE(shots.keep("confirmed"));

        // The HUD's menu button brings the in-game menu in (again if it
        // never came); its awards button, once the menu stands, the progress.
        for (int attempt = 0; attempt < 3 && !logged("Game menu stands"); ++attempt)
        {
            game.clickAt(kAwardMenuX, kAwardMenuY);
            tez::test::waitUntil([&] { return logged("Game menu stands"); }, 10s);
        }
        ASSERT_TRUE(logged("Game menu stands")) << log();
        ASSERT_TRUE(tez::test::waitUntil([&] { return logged("The award progress opens"); }, 30s,
                                         [&] { game.clickAt(kAwardsX, kAwardsY); }))
            << log();
        // The menu's hide and the window's show have ended a second later.
        const int opened = shots.lastFrame();
        ASSERT_TRUE(tez::test::waitUntil([&] { return shots.lastFrame() > opened + 60; }, 30s));
        ASSERT_TRUE(shots.keep("progress"));

        // Closed, it gives the in-game menu back.
        ASSERT_TRUE(tez::test::waitUntil([&] { return logged("The award progress closes"); }, 30s,
                                         [&] { game.clickAt(kCloseX, kCloseY); }))
            << log();
        const int closed = shots.lastFrame();
        ASSERT_TRUE(tez::test::waitUntil([&] { return shots.lastFrame() > closed + 60; }, 30s));
        ASSERT_TRUE(shots.keep("menu_again"));

        ASSERT_EQ(0, game.close()) << log();
        // The modal shadow darkened the café around the announcement, the
        // café still in sight under it.
        cafePlay::expectShadowOver(shots.stage("announced"), shots.stage("confirmed"), kCafeAroundPanel);
        const cafePlay::sCounters saved = cafePlay::countersOf(saveBlob());
        EXPECT_EQ(start.money + kBronzeMoney, saved.money) << "the bronze money, paid once";
        EXPECT_EQ(start.experience + kBronzeExperience, saved.experience) << "the bronze experience, paid once";
        const std::string profile = profiles();
        EXPECT_NE(std::string::npos, profile.find("\"AWARD02_X_MONEY_EARNEDstage\" Val=\"1\"")) << profile;
        // The test aid's count and the bronze money, which counts as earned.
        EXPECT_NE(std::string::npos,
                  profile.find("\"AWARD02_X_MONEY_EARNEDcounter\" Val=\"" +
                               std::to_string(kMoneyBronze + int(kBronzeMoney)) + "\""))
            << profile;
        EXPECT_EQ(1u, [&] {
            const std::string all = log();
            size_t count = 0;
            for (size_t at = all.find("reaches stage"); at != std::string::npos; at = all.find("reaches stage", at + 1))
                ++count;
            return count;
        }()) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
    }
}
