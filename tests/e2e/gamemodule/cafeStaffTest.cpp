// A barista at work in the played café, on the headless clock, with real
// mouse events: hired as the café opens (a test aid), it comes in through
// the entrance, walks to its place behind the bar and idles there; the
// player drags it onto another free cell, where it stands; on its payday
// the money counter falls by its salary and the salary flies off the hand;
// the café saved at the end holds the money left. The log tells where the
// staff stand and each payday (a test aid). Screenshots of each stage are
// kept in the tests' folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPaths.h"
#include "tezTestWait.h"

#include <chrono>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::cGameDbText;
    using cafePlay::cPlayedCafe;
    using cafePlay::lastMatch;
    using cafePlay::cStageShots;

    // Every how many frames the played café writes a screenshot.
    const int kStaffSeries = 5;
    // A fifth of a second a frame: the longest frame a walk takes whole.
    const int kStaffSpeed = 12;

    class CafeStaff : public CafePlay
    {
    protected:
        // The floor's entrance cell, "<column> <row>".
        static std::string entrance()
        {
            const std::string pole =
                tez::test::readTextFile(std::string(tez::test::kSourceDir) + "/data/game/game/pole.xml");
            std::smatch x, y;
            std::regex_search(pole, x, std::regex("EnterPointX=\"([0-9]+)\""));
            std::regex_search(pole, y, std::regex("EnterPointY=\"([0-9]+)\""));
            return x[1].str() + " " + y[1].str();
        }
    };

    TEST_F(CafeStaff, AHiredBaristaWalksToItsPlaceIsDraggedElsewhereAndIsPaidOnItsPayday)
    {
        const cGameDbText db;
        const std::string record = db.element("Personal", "barista1", "PreferCellX");
        ASSERT_FALSE(record.empty());
        const std::string home = cGameDbText::attribute(record, "PreferCellX") + " " +
                                 cGameDbText::attribute(record, "PreferCellY");
        // Hired at its first salary step.
        std::smatch first;
        ASSERT_TRUE(std::regex_search(db.text(), first,
                                      std::regex("<Personal Id=\"barista1\"[\\s\\S]*?<Level salary=\"([0-9]+)\"")));
        const int salary = std::stoi(first[1]);

        // A new café, saved after a moment: the money to start from.
        ASSERT_EQ(0, play(60)) << log();
        const uint32_t start = cafePlay::countersOf(saveBlob()).money;

        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_staff", kStaffSeries);
        std::vector<std::string> variables = env(1000000);
        variables.push_back("TEZ_TEST_HIRE=barista1");
        cPlayedCafe game(variables, kStaffSpeed, shots.series(), kStaffSeries);
        ASSERT_TRUE(game.hasWindow()) << log();

        // In through the entrance, then home, idling.
        std::vector<std::string> at;
        const std::string idleAtHome = "Test aid: staff 'barista1' on " + home + " at ([0-9]+) ([0-9]+) idle";
        ASSERT_TRUE(tez::test::waitUntil([&] { return lastMatch(log(), idleAtHome, at); }, 60s)) << log();
        const std::string played = log();
        std::smatch entered;
        ASSERT_TRUE(std::regex_search(played, entered, std::regex("Test aid: staff 'barista1' on ([0-9]+ [0-9]+) at")));
        EXPECT_EQ(entrance(), entered[1].str()) << "it appears on the floor's entrance cell";
        const int x = std::stoi(at[1]), y = std::stoi(at[2]);
        ASSERT_TRUE(shots.keep("home"));

        // Dragged with the mouse onto the free cell in front of the bar.
        std::vector<std::string> drop;
        ASSERT_TRUE(lastMatch(log(), "Test aid: staff 'barista1' drop cell ([0-9]+ [0-9]+) at ([0-9]+) ([0-9]+)", drop))
            << log();
        const std::string dropCell = drop[1];
        const int toX = std::stoi(drop[2]), toY = std::stoi(drop[3]);
        ASSERT_TRUE(game.drag(x, y, toX, toY, [&] { return shots.lastFrame(); })) << log();
        ASSERT_TRUE(tez::test::waitUntil(
            [&] { return log().find("Test aid: staff 'barista1' on " + dropCell + " at") != std::string::npos; }, 30s))
            << log();
        ASSERT_TRUE(shots.keep("dragged"));

        // Its payday: the money counter falls by the salary and the salary flies.
        std::vector<std::string> payday;
        const std::string paid = "Test aid: staff 'barista1' payday, money ([0-9]+), salaries flying ([0-9]+)";
        ASSERT_TRUE(tez::test::waitUntil([&] { return lastMatch(log(), paid, payday); }, 120s)) << log();
        EXPECT_EQ(int(start) - salary, std::stoi(payday[1])) << "the start money less one salary";
        EXPECT_GE(std::stoi(payday[2]), 1) << "the salary flies off the hand";
        ASSERT_TRUE(shots.keep("payday"));

        ASSERT_EQ(0, game.close()) << log();
        const cafePlay::sCounters saved = cafePlay::countersOf(saveBlob());
        EXPECT_EQ(start - uint32_t(salary), saved.money) << "the saved café holds the money left";
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
    }
}
