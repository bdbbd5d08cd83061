// The café played by hand under the test display, on the headless clock,
// with real clicks as a player makes them: every customer wishes one recipe
// (a test aid), the log tells where the seated visitors and the devices'
// outputs are seen, each drawn alone off screen (a test aid), and the
// player's own hand carries the products. A click takes the order, a click on the espresso machine
// starts a batch, a click on its output takes the cup into the hand, a
// component joins it from its device after the drink finger is pressed, and
// a click on the visitor hands the recipe over; the visitor pays, eats and
// leaves, and the saved money and experience rise by what it paid and gave.
// A screenshot of each stage is kept in the tests' folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"

#include <chrono>
#include <gtest/gtest.h>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::cGameDbText;
    using cafePlay::cPlayedCafe;
    using cafePlay::pointOf;
    using cafePlay::cStageShots;
    using cafePlay::kDrinkFinger;
    using cafePlay::sCounters;
    using cafePlay::sVisitLog;

    // Every how many frames the played café writes a screenshot.
    const int kSeries = 20;

    class CafeByHand : public CafePlay
    {
    protected:
        // A café whose customers all wish _recipe is served it by hand: the
        // espresso machine's cup, joined by _component's product from the
        // device _component (a new café's extra one, on the cell _cell) when
        // not empty. Screenshots "cafe_hand_<_case>_<stage>.png".
        void serveByHand(const std::string& _case, const std::string& _recipe, const std::string& _component,
                         const std::string& _cell)
        {
            const cGameDbText db;
            std::vector<std::string> aids = {"TEZ_TEST_WISH=" + _recipe, "TEZ_TEST_SHOW_PLACES=1"};
            if (!_component.empty())
                aids.push_back("TEZ_TEST_DEVICE=" + _component + " " + _cell);

            // A new café, saved after a moment: the counters to start from.
            std::vector<std::string> first = env(60);
            first.insert(first.end(), aids.begin(), aids.end());
            ASSERT_EQ(0, playWith(first)) << log();
            const sCounters before = cafePlay::countersOf(saveBlob());

            cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_hand_" + _case, kSeries);
            std::vector<std::string> variables = env(1000000);
            variables.insert(variables.end(), aids.begin(), aids.end());
            cPlayedCafe game(variables, 3, shots.series(), kSeries);
            ASSERT_TRUE(game.hasWindow()) << log();

            // The first visitor to sit down, and where the devices are.
            std::string name;
            sVisitLog::sVisitor seat;
            int x = 0, y = 0;
            ASSERT_TRUE(tez::test::waitUntil(
                [&] {
                    const sVisitLog visits(log());
                    for (const auto& [visitor, v] : visits.visitors)
                        if (v.sits >= 0 && name.empty())
                        {
                            name = visitor;
                            seat = v;
                        }
                    return !name.empty() && pointOf(log(), "device 'espresso'", x, y);
                },
                120s))
                << log();
            EXPECT_TRUE(shots.keep("seated"));

            // A click takes the order.
            ASSERT_TRUE(tez::test::waitUntil([&] { return log().find(name + ".hello") != std::string::npos; }, 60s,
                                             [&] { game.click(name, seat); }))
                << log();

            // A click on the machine starts a batch; its cup goes into the hand.
            const std::string machine = "Device 'espresso' ";
            ASSERT_TRUE(tez::test::waitUntil([&] { return log().find(machine + "cooks") != std::string::npos; }, 30s,
                                             [&] { game.clickAt(x, y); }))
                << log();
            EXPECT_TRUE(shots.keep("brewing"));
            ASSERT_TRUE(tez::test::waitForText(userFolder() + "tez.log", machine + "has cooked its batch", 60s)) << log();
            EXPECT_TRUE(shots.keep("brewed"));
            ASSERT_TRUE(pointOf(log(), "device 'espresso' output 0", x, y)) << log();
            ASSERT_TRUE(tez::test::waitUntil(
                [&] { return log().find(machine + "gives 'espresso' into the player's hand") != std::string::npos; },
                30s, [&] { game.clickAt(x, y); }))
                << log();
            EXPECT_TRUE(shots.keep("cup_in_hand"));

            if (!_component.empty())
            {
                // The drink finger pressed, then the component's output
                // clicked until it gives (the finger again if it never does:
                // a second press lets the finger go).
                ASSERT_TRUE(pointOf(log(), "device '" + _component + "' output 0", x, y)) << log();
                const auto given = [&] { return log().find("Device '" + _component + "' gives") != std::string::npos; };
                ASSERT_TRUE(tez::test::waitUntil(
                    [&] {
                        game.clickAt(kDrinkFinger[0], kDrinkFinger[1]);
                        return tez::test::waitUntil(given, 1s, [&] { game.clickAt(x, y); });
                    },
                    30s))
                    << log();
                EXPECT_TRUE(shots.keep("component_in_hand"));
            }

            // A click on the visitor hands the recipe over: it pays, eats and leaves.
            ASSERT_TRUE(tez::test::waitUntil(
                [&] { return sVisitLog(log()).visitors[name].pays >= 0; }, 60s, [&] { game.click(name, seat); }))
                << log();
            EXPECT_TRUE(shots.keep("paid"));
            ASSERT_TRUE(tez::test::waitUntil([&] { return sVisitLog(log()).visitors[name].left >= 0; }, 120s))
                << log();
            EXPECT_TRUE(shots.keep("left"));
            ASSERT_EQ(0, game.close()) << log();

            const std::string text = log();
            EXPECT_EQ(std::string::npos, text.find("Error")) << text;
            EXPECT_NE(std::string::npos, text.find(name + ".eating")) << "it ate what it was served";
            const sVisitLog visits(text);
            EXPECT_TRUE(visits.visitors.at(name).leftServed);
            const auto paid = std::find_if(visits.payments.begin(), visits.payments.end(),
                                           [&](const sVisitLog::sPayment& _payment) { return _payment.visitor == name; });
            ASSERT_NE(visits.payments.end(), paid) << text;
            EXPECT_EQ(std::vector<std::string>{_recipe}, paid->recipes);
            EXPECT_EQ(db.price(_recipe), paid->money) << "the recipe's price";
            const auto given = std::find_if(visits.experience.begin(), visits.experience.end(),
                                            [&](const sVisitLog::sExperience& _given) { return _given.visitor == name; });
            ASSERT_NE(visits.experience.end(), given) << text;

            // Nobody else paid or gave: the counters rose by this visit alone.
            const auto [money, experience] = cafePlay::checkPayments(db, visits);
            const sCounters after = cafePlay::countersOf(saveBlob());
            std::cout << _case << ": money " << before.money << " -> " << after.money << " (price " << paid->money
                      << ", tip " << paid->tip << "), experience " << before.experience << " -> " << after.experience
                      << " (" << given->amount << " at " << given->mood << ")" << std::endl;
            EXPECT_EQ(paid->money + paid->tip, money);
            EXPECT_EQ(given->amount, experience);
            EXPECT_EQ(before.money + uint32_t(money), after.money);
            EXPECT_EQ(before.experience + experience, after.experience);
        }
    };
}

// An espresso: the machine brews it at a click, a click takes the cup.
TEST_F(CafeByHand, AVisitorServedAnEspressoByHandPaysItsPriceEatsAndLeaves)
{
    serveByHand("single", "espresso", "", "");
}

// An espresso with chocolate syrup: the drink finger pressed, a click on the
// syrup's output adds it to the cup.
TEST_F(CafeByHand, AVisitorServedATwoPartRecipeByHandGetsTheCupWithItsSyrup)
{
    serveByHand("two_part", "espresso1", "syrup_chocolate", "9 0");
}

// A cup put on the serving table from the hand stands there as a cooked
// order, and comes back on the table with the saved café.
TEST_F(CafeByHand, ACupFromTheHandStandsOnTheServingTableAndComesBackWithTheCafe)
{
    const std::vector<std::string> aids = {"TEZ_TEST_WISH=espresso", "TEZ_TEST_SHOW_PLACES=1",
                                           "TEZ_TEST_DEVICE=oficiant_table0_0 13 1"};
    cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_hand_table", kSeries);
    std::vector<std::string> variables = env(1000000);
    variables.insert(variables.end(), aids.begin(), aids.end());
    {
        cPlayedCafe game(variables, 3, shots.series(), kSeries);
        ASSERT_TRUE(game.hasWindow()) << log();
        int x = 0, y = 0, tableX = 0, tableY = 0;
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                return pointOf(log(), "device 'espresso'", x, y) &&
                       pointOf(log(), "device 'oficiant_table0_0'", tableX, tableY);
            },
            120s))
            << log();

        // The machine brews at a click and a click takes its cup.
        const std::string machine = "Device 'espresso' ";
        ASSERT_TRUE(tez::test::waitUntil([&] { return log().find(machine + "cooks") != std::string::npos; }, 30s,
                                         [&] { game.clickAt(x, y); }))
            << log();
        ASSERT_TRUE(tez::test::waitForText(userFolder() + "tez.log", machine + "has cooked its batch", 60s)) << log();
        ASSERT_TRUE(pointOf(log(), "device 'espresso' output 0", x, y)) << log();
        ASSERT_TRUE(tez::test::waitUntil(
            [&] { return log().find(machine + "gives 'espresso' into the player's hand") != std::string::npos; },
            30s, [&] { game.clickAt(x, y); }))
            << log();

        // A click on the table puts the cup there as a cooked espresso.
        const std::string put = "cGameOrderTable::addOrder( cGamePersonal* _dealer ) add table_order";
        ASSERT_TRUE(tez::test::waitUntil([&] { return log().find(put) != std::string::npos; }, 30s,
                                         [&] { game.clickAt(tableX, tableY); }))
            << log();
        EXPECT_TRUE(shots.keep("on_table"));
        ASSERT_EQ(0, game.close()) << log();
    }
    EXPECT_EQ(std::string::npos, log().find("Error")) << log();

    // Played again, the saved café puts the order back on its table.
    ASSERT_EQ(0, playWith(env(60))) << log();
    const std::string text = log();
    EXPECT_NE(std::string::npos, text.find("cGameOrderTable::serialize add table_order")) << text;
    EXPECT_EQ(std::string::npos, text.find("Error")) << text;
}
