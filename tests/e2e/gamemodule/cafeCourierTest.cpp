// Phone orders in the played café, on the headless clock, with real clicks
// as a player makes them. A courier hired as the café opens and a phone (test
// aids): the phone rings, a click on it opens the order, "Take it" sends the
// courier to the phone, and the player's hand gives it the order's products
// one by one (brewed at the espresso machine, taken from the pastry case).
// It sets off with the delivery; the café closed while it is away and
// played again, it comes back and pays the order's price into the money.
// An order accepted and never handed over is lost: the courier walks home.
// The log tells where the phone, the devices and the courier are seen
// (test aids) and what the phone and the courier do. Screenshots
// of each stage are kept in the tests' folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::cPlayedCafe;
    using cafePlay::cStageShots;
    using cafePlay::lastMatch;
    using cafePlay::pointOf;

    // A fifth of a second a frame.
    const int kCourierSpeed = 12;
    const int kCourierSeries = 10;
    // The phone stands on (3, 5); the courier waits at its use cell below it.
    const char* const kPhone = "TEZ_TEST_DEVICE=phone 3 5";
    const char* const kAtPhone = "3 6";
    // The "Take it" button of "game/tips/PhoneTip.xml", in pixels of the
    // game's 1024 x 768 window.
    const int kTakeItX = 432;
    const int kTakeItY = 484;

    // Where the player's hand finds each product an order of the new café
    // may ask for: a device's output, and whether the device brews it at a
    // click first.
    struct sSource
    {
        std::string device;
        int output;
        bool brewed;
    };
    const std::map<std::string, sSource> kSources = {{"espresso", {"espresso", 0, true}},
                                                     {"croissant", {"icecream_case1", 0, false}},
                                                     {"icecream_lemon", {"icecream_case1", 1, false}}};

    // The order the phone offered last: each recipe and its portions.
    std::vector<std::pair<std::string, int>> offeredOrder(const std::string& _log)
    {
        std::vector<std::string> offer;
        std::vector<std::pair<std::string, int>> items;
        if (!lastMatch(_log, "The phone offers an order of((?: '\\w+' x[0-9]+)+) for [0-9]+", offer))
            return items;
        const std::regex item("'(\\w+)' x([0-9]+)");
        for (std::sregex_iterator it(offer[1].begin(), offer[1].end(), item), end; it != end; ++it)
            items.push_back({(*it)[1], std::stoi((*it)[2])});
        return items;
    }

    size_t count(const std::string& _text, const std::string& _what)
    {
        size_t found = 0;
        for (size_t at = _text.find(_what); at != std::string::npos; at = _text.find(_what, at + 1))
            ++found;
        return found;
    }

    class CafeCourier : public CafePlay
    {
    protected:
        // The phone rings; clicks on it until it offers an order, then on
        // "Take it" until the courier takes it.
        void acceptAnOrder(cPlayedCafe& _game)
        {
            const size_t offers = count(log(), "The phone offers an order");
            const size_t taken = count(log(), "Staff 'courier1' takes the phone order");
            ASSERT_TRUE(tez::test::waitUntil([&] { return count(log(), "The phone rings") > 0; }, 120s)) << log();
            int x = 0, y = 0;
            ASSERT_TRUE(pointOf(log(), "device 'phone'", x, y)) << log();
            ASSERT_TRUE(tez::test::waitUntil([&] { return count(log(), "The phone offers an order") > offers; }, 120s,
                                             [&] { _game.clickAt(x, y); }))
                << log();
            ASSERT_TRUE(tez::test::waitUntil(
                [&] { return count(log(), "Staff 'courier1' takes the phone order") > taken; }, 60s,
                [&] { _game.clickAt(kTakeItX, kTakeItY); }))
                << log();
        }

        // The hand takes one _recipe from its device.
        void takeIntoHand(cPlayedCafe& _game, const std::string& _recipe)
        {
            const auto source = kSources.find(_recipe);
            ASSERT_NE(kSources.end(), source) << "an order of " << _recipe << " the test cannot fetch";
            const std::string device = "Device '" + source->second.device + "' ";
            int x = 0, y = 0;
            const size_t given = count(log(), device + "gives '");
            if (source->second.brewed)
            {
                const size_t cooked = count(log(), device + "has cooked its batch");
                ASSERT_TRUE(pointOf(log(), "device '" + source->second.device + "'", x, y)) << log();
                // A click that came before the last one was seen may have
                // left a cup brewed: the machine's body then gives it.
                ASSERT_TRUE(tez::test::waitUntil(
                    [&] {
                        return count(log(), device + "has cooked its batch") > cooked ||
                               count(log(), device + "gives '") > given;
                    },
                    60s, [&] { _game.clickAt(x, y); }))
                    << log();
                if (count(log(), device + "gives '") > given)
                    return;
            }
            ASSERT_TRUE(pointOf(log(), "device '" + source->second.device + "' output " +
                                           std::to_string(source->second.output),
                                x, y))
                << log();
            ASSERT_TRUE(tez::test::waitUntil([&] { return count(log(), device + "gives '") > given; }, 60s,
                                             [&] { _game.clickAt(x, y); }))
                << log();
        }
    };

    TEST_F(CafeCourier, TheCourierDeliversAnAcceptedOrderAndComesBackAfterASaveToPayItsPrice)
    {
        const std::vector<std::string> aids = {"TEZ_TEST_HIRE=courier1", kPhone, "TEZ_TEST_SHOW_PLACES=1"};
        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_courier", kCourierSeries);
        std::vector<std::string> variables = env(1000000);
        variables.insert(variables.end(), aids.begin(), aids.end());
        int price = 0;
        {
            cPlayedCafe game(variables, kCourierSpeed, shots.series(), kCourierSeries);
            ASSERT_TRUE(game.hasWindow()) << log();
            // The devices' places are told as the first visitor sits.
            int x = 0, y = 0;
            ASSERT_TRUE(tez::test::waitUntil([&] { return pointOf(log(), "device 'phone'", x, y); }, 120s)) << log();
            ASSERT_TRUE(tez::test::waitUntil([&] { return count(log(), "The phone rings") > 0; }, 120s)) << log();
            ASSERT_TRUE(shots.keep("ringing"));
            acceptAnOrder(game);
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(shots.keep("accepted"));
            const std::vector<std::pair<std::string, int>> order = offeredOrder(log());
            ASSERT_FALSE(order.empty()) << log();
            std::vector<std::string> offer;
            ASSERT_TRUE(lastMatch(log(), "The phone offers an order of(?: '\\w+' x[0-9]+)+ for ([0-9]+)", offer));
            price = std::stoi(offer[1]);
            EXPECT_GT(price, 0);

            // At the phone, it takes each portion from the player's hand,
            // clicked where it is seen standing there.
            std::vector<std::string> at;
            const std::string atPhone = "Test aid: staff 'courier1' on " + std::string(kAtPhone) +
                                        " at [0-9]+ [0-9]+.*\n[0-9:]+: Test aid: staff 'courier1' stands at ([0-9]+) ([0-9]+)";
            ASSERT_TRUE(tez::test::waitUntil([&] { return lastMatch(log(), atPhone, at); }, 60s))
                << log();
            ASSERT_TRUE(shots.keep("waiting"));
            const int courierX = std::stoi(at[1]), courierY = std::stoi(at[2]);
            for (const auto& [recipe, portions] : order)
                for (int portion = 0; portion < portions; ++portion)
                {
                    SCOPED_TRACE(recipe);
                    takeIntoHand(game, recipe);
                    if (HasFatalFailure())
                        return;
                    const std::string handed = "Staff 'courier1' is handed '" + recipe + "'";
                    const size_t before = count(log(), handed);
                    ASSERT_TRUE(tez::test::waitUntil([&] { return count(log(), handed) > before; }, 60s,
                                                     [&] { game.clickAt(courierX, courierY); }))
                        << log();
                }
            ASSERT_TRUE(tez::test::waitForText(userFolder() + "tez.log", "Staff 'courier1' sets off with the delivery",
                                               30s))
                << log();
            ASSERT_TRUE(shots.keep("delivering"));
            // Closed while it is away: the save holds the delivery.
            ASSERT_EQ(0, game.close()) << log();
        }
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
        const uint32_t saved = cafePlay::countersOf(saveBlob()).money;

        // Played again, the courier comes back from the delivery and pays.
        std::filesystem::remove(userFolder() + "tez.log");
        cPlayedCafe game(variables, kCourierSpeed, shots.series(), kCourierSeries);
        ASSERT_TRUE(game.hasWindow()) << log();
        const std::string brings = "Staff 'courier1' brings " + std::to_string(price) + " for the delivery";
        ASSERT_TRUE(tez::test::waitForText(userFolder() + "tez.log", brings, 120s)) << log();
        ASSERT_TRUE(shots.keep("paid"));

        ASSERT_EQ(0, game.close()) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
        // The price came in, and nothing else: nobody else was served.
        EXPECT_EQ(int64_t(saved) + price, int64_t(cafePlay::countersOf(saveBlob()).money));
    }

    TEST_F(CafeCourier, AnOrderNotHandedOverInTimeIsLostAndTheCourierWalksHome)
    {
        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_courier_lost", kCourierSeries);
        std::vector<std::string> variables = env(1000000);
        variables.insert(variables.end(), {"TEZ_TEST_HIRE=courier1", kPhone, "TEZ_TEST_SHOW_PLACES=1"});
        cPlayedCafe game(variables, kCourierSpeed, shots.series(), kCourierSeries);
        ASSERT_TRUE(game.hasWindow()) << log();
        int x = 0, y = 0;
        ASSERT_TRUE(tez::test::waitUntil([&] { return pointOf(log(), "device 'phone'", x, y); }, 120s)) << log();
        acceptAnOrder(game);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(tez::test::waitForText(userFolder() + "tez.log", "Staff 'courier1' lost the order", 120s)) << log();
        ASSERT_TRUE(shots.keep("lost"));
        const std::string home = "Test aid: staff 'courier1' on 1 6 at [0-9]+ [0-9]+ idle";
        const size_t lost = log().find("lost the order");
        ASSERT_TRUE(tez::test::waitUntil([&] { return std::regex_search(log().substr(lost), std::regex(home)); }, 60s))
            << log();
        ASSERT_TRUE(shots.keep("home"));
        EXPECT_EQ(std::string::npos, log().find("sets off with the delivery")) << "nothing to deliver";
        ASSERT_EQ(0, game.close()) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
    }
}
