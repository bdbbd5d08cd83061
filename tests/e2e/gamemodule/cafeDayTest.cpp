// The café's day and its growth in the played café, on the headless clock,
// with real mouse events. A day runs out: the staff walk out, the café
// closes for arranging, its sign stands by the door and the street lamp's
// glow fades in; a click on the sign opens the café again, the glow fades
// out, the wall clock turns and the staff come back. A player with the
// level and the money of the first expansion buys it while the café is
// closed: exactly its price goes, the side terrace opens (more free cells,
// the floor drawn where the pavement was) and the spot of the next
// expansion takes its place; the grown café comes back from its save. The
// log tells the day (a test aid) and screenshots of each stage are kept in
// the tests' folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPaths.h"
#include "tezTestImageReading.h"
#include "tezTestPixels.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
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

    // Every how many frames the played café writes a screenshot.
    const int kDaySeries = 5;
    // A fifth of a second a frame: a day of a few minutes is over in moments.
    const int kDaySpeed = 12;
    // The first expansion: its level and price in the game database.
    const uint32_t kExpansionLevel = 6;
    const int kExpansionPrice = 3000;

    // The log's lines from the first at or after _from that matches _pattern.
    size_t dayLineOf(const std::string& _log, const std::string& _pattern, size_t _from = 0)
    {
        std::smatch m;
        const std::string rest = _log.substr(std::min(_from, _log.size()));
        if (!std::regex_search(rest, m, std::regex(_pattern)))
            return std::string::npos;
        return _from + size_t(m.position(0));
    }

    // The groups of the first match of _pattern at or after _from.
    bool dayMatchFrom(const std::string& _log, const std::string& _pattern, size_t _from,
                      std::vector<std::string>& _groups)
    {
        std::smatch m;
        const std::string rest = _log.substr(std::min(_from, _log.size()));
        if (!std::regex_search(rest, m, std::regex(_pattern)))
            return false;
        _groups.assign(m.begin(), m.end());
        return true;
    }

    class CafeDay : public CafePlay
    {
    protected:
        // A played café that tells its day, with a barista at work.
        std::vector<std::string> dayEnv() const
        {
            std::vector<std::string> variables = env(1000000);
            variables.push_back("TEZ_TEST_WATCH_DAY=1");
            variables.push_back("TEZ_TEST_HIRE=barista1");
            return variables;
        }

        // Waits until the log has a line matching _pattern after _from; its
        // place in the log.
        size_t waitFor(const std::string& _pattern, size_t _from, std::chrono::seconds _limit = 120s)
        {
            size_t at = std::string::npos;
            tez::test::waitUntil([&] { return (at = dayLineOf(log(), _pattern, _from)) != std::string::npos; }, _limit);
            return at;
        }
    };

    TEST_F(CafeDay, TheDayEndsTheSignOpensTheCafeAgainTheClockTurnsAndTheStaffComeBack)
    {
        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_day", kDaySeries);
        cPlayedCafe game(dayEnv(), kDaySpeed, shots.series(), kDaySeries);
        ASSERT_TRUE(game.hasWindow()) << log();

        // The morning: the café open, the glow fading out to nothing, the
        // barista at work.
        const size_t opened = waitFor("Game regime 0", 0);
        ASSERT_NE(std::string::npos, opened) << log();
        ASSERT_NE(std::string::npos, waitFor("Test aid: street light state 0 alpha 0.000", opened)) << log();
        ASSERT_NE(std::string::npos, waitFor("Test aid: staff 'barista1' on [0-9]+ [0-9]+ at [0-9]+ [0-9]+ idle", 0))
            << log();

        // The day ends: the clock stops, the glow fades in to its full
        // strength, the staff go and the café closes with its sign shown.
        const size_t dayEnd = waitFor("Game regime 6", opened, 180s);
        ASSERT_NE(std::string::npos, dayEnd) << log();
        ASSERT_NE(std::string::npos, waitFor("Test aid: clock stopped", dayEnd)) << log();
        const size_t fading = waitFor("Test aid: street light state 1 alpha", dayEnd);
        ASSERT_NE(std::string::npos, fading) << log();
        ASSERT_NE(std::string::npos, waitFor("Test aid: street light state 2 alpha 0.900", fading)) << log();
        const size_t closed = waitFor("Game regime 8", dayEnd, 180s);
        ASSERT_NE(std::string::npos, closed) << log();
        ASSERT_NE(std::string::npos, waitFor("Test aid: staff 'barista1' gone", dayEnd)) << log();
        std::vector<std::string> sign;
        ASSERT_TRUE(tez::test::waitUntil(
            [&] { return dayMatchFrom(log(), "Test aid: sign shown at ([0-9]+) ([0-9]+)", closed, sign); }, 30s))
            << log();
        ASSERT_TRUE(shots.keep("closed"));

        // A click on the sign opens the café: the sign goes, the glow fades
        // out, the clock turns on and the barista comes back to work.
        const int x = std::stoi(sign[1]), y = std::stoi(sign[2]);
        size_t reopened = std::string::npos;
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                game.clickAt(x, y);
                return (reopened = dayLineOf(log(), "Game regime 0", closed)) != std::string::npos;
            },
            30s))
            << log();
        ASSERT_NE(std::string::npos, waitFor("Test aid: sign hidden", reopened)) << log();
        ASSERT_NE(std::string::npos, waitFor("Test aid: street light state 3 alpha 0.900", reopened)) << log();
        ASSERT_NE(std::string::npos, waitFor("Test aid: street light state 0 alpha 0.000", reopened)) << log();
        const size_t running = waitFor("Test aid: clock running angle", reopened);
        ASSERT_NE(std::string::npos, running) << log();
        std::vector<std::string> first, later;
        ASSERT_TRUE(dayMatchFrom(log(), "Test aid: clock running angle (-?[0-9.]+)", running, first));
        ASSERT_TRUE(tez::test::waitUntil(
            [&] { return lastMatch(log().substr(running), "Test aid: clock running angle (-?[0-9.]+)", later) &&
                         std::stod(later[1]) < std::stod(first[1]) - 0.25; },
            60s))
            << "the hand turns clockwise: " << log();
        ASSERT_NE(std::string::npos, waitFor("Test aid: staff 'barista1' back", reopened)) << log();
        ASSERT_NE(std::string::npos,
                  waitFor("Test aid: staff 'barista1' on [0-9]+ [0-9]+ at [0-9]+ [0-9]+ idle", reopened, 60s))
            << "the barista is back at its place: " << log();
        ASSERT_TRUE(shots.keep("reopened"));

        ASSERT_EQ(0, game.close()) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
    }

    TEST_F(CafeDay, BuyingTheFirstExpansionTakesItsPriceOpensTheTerraceAndSurvivesTheSave)
    {
        // A new café, then a player of the expansion's level with its price
        // and more.
        ASSERT_EQ(0, play(60)) << log();
        std::string blob = saveBlob();
        cafePlay::setLevel(blob, kExpansionLevel);
        const uint32_t money = 5000;
        std::memcpy(&blob[cafePlay::kMoneyAt], &money, 4);
        setSaveBlob(blob);
        std::filesystem::remove(userFolder() + "tez.log");

        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_expansion", kDaySeries);
        int freeBefore = 0;
        int screenX = 0, screenY = 0;
        {
            cPlayedCafe game(dayEnv(), kDaySpeed, shots.series(), kDaySeries);
            ASSERT_TRUE(game.hasWindow()) << log();
            std::vector<std::string> screen;
            ASSERT_TRUE(tez::test::waitUntil(
                [&] { return lastMatch(log(), "Test aid: screen 'expansion_screen1' at ([0-9]+) ([0-9]+)", screen); },
                60s))
                << log();
            screenX = std::stoi(screen[1]);
            screenY = std::stoi(screen[2]);

            // The spot's price and buy button show once the café closes.
            const size_t closed = waitFor("Game regime 8", 0, 240s);
            ASSERT_NE(std::string::npos, closed) << log();
            std::vector<std::string> buy;
            ASSERT_TRUE(tez::test::waitUntil(
                [&] {
                    return lastMatch(log(), "Test aid: expansion buy '(side_terrace[0-9]+)' shown at ([0-9]+) ([0-9]+)",
                                     buy);
                },
                30s))
                << log();
            std::vector<std::string> cells, cash;
            ASSERT_TRUE(lastMatch(log(), "Test aid: floor free cells ([0-9]+)", cells));
            freeBefore = std::stoi(cells[1]);
            ASSERT_TRUE(shots.keep("before"));
            const std::string before = shots.series().substr(0, shots.series().size() - 10) + "before.png";

            // The buy button asks; Yes buys. A click the café missed is made again.
            const int buyX = std::stoi(buy[2]), buyY = std::stoi(buy[3]);
            ASSERT_TRUE(lastMatch(log(), "Test aid: money ([0-9]+)", cash));
            const int moneyAtYes = std::stoi(cash[1]);
            bool bought = false;
            for (int attempt = 0; attempt < 3 && !bought; ++attempt)
            {
                game.clickAt(buyX, buyY);
                ASSERT_TRUE(shots.keep("question"));
                // The question's Yes button, where its layout puts it.
                bought = tez::test::waitUntil(
                    [&] {
                        game.clickAt(422, 450);
                        return log().find("Test aid: expansion 1") != std::string::npos;
                    },
                    10s);
            }
            ASSERT_TRUE(bought) << log();

            // Exactly the price is paid, the terrace's cells are free, and
            // the front terrace's spot sells the next expansion.
            std::vector<std::string> after;
            ASSERT_TRUE(tez::test::waitUntil(
                [&] {
                    return lastMatch(log(), "Test aid: money ([0-9]+)", after) && std::stoi(after[1]) != moneyAtYes;
                },
                30s))
                << log();
            EXPECT_EQ(moneyAtYes - kExpansionPrice, std::stoi(after[1])) << log();
            ASSERT_TRUE(tez::test::waitUntil(
                [&] {
                    return lastMatch(log(), "Test aid: floor free cells ([0-9]+)", cells) &&
                           std::stoi(cells[1]) > freeBefore;
                },
                30s))
                << log();
            EXPECT_GE(std::stoi(cells[1]) - freeBefore, 40) << "the side terrace opens: " << log();
            ASSERT_TRUE(tez::test::waitUntil(
                [&] {
                    return dayLineOf(log(), "Test aid: expansion buy 'front_terrace[0-9]+' shown at", 0) !=
                           std::string::npos;
                },
                30s))
                << log();
            const size_t grown = dayLineOf(log(), "Test aid: expansion 1");
            EXPECT_EQ(std::string::npos, dayLineOf(log(), "Test aid: screen 'expansion_screen1'", grown))
                << "the side terrace's screen is gone";
            // Where the terrace's pavement lay, the room's floor shows once
            // the question has faded away (a slow run may still catch it).
            const std::string afterShot = shots.series().substr(0, shots.series().size() - 10) + "after.png";
            const Ogre::Image was = tez::test::loadPng(before);
            ASSERT_EQ(1024u, was.getWidth());
            int changed = 0;
            tez::test::waitUntil(
                [&] {
                    if (!shots.keep("after"))
                        return false;
                    changed = cafePlay::changedPixels(was, tez::test::loadPng(afterShot), screenX - 20, screenY + 20, 60, 40,
                                                      0.05f);
                    return changed > 1200;
                },
                60s);
            EXPECT_GT(changed, 1200) << "the floor is drawn where the pavement was";
            ASSERT_EQ(0, game.close()) << log();
        }
        const int freeAfter = [&] {
            std::vector<std::string> cells;
            lastMatch(log(), "Test aid: floor free cells ([0-9]+)", cells);
            return std::stoi(cells[1]);
        }();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();

        // The grown café comes back from its save.
        std::filesystem::remove(userFolder() + "tez.log");
        cPlayedCafe again(dayEnv(), kDaySpeed, shots.series(), kDaySeries);
        ASSERT_TRUE(again.hasWindow()) << log();
        ASSERT_NE(std::string::npos, waitFor("Test aid: expansion 1", 0, 60s)) << log();
        ASSERT_NE(std::string::npos, waitFor("Test aid: screen 'expansion_screen2'", 0, 60s)) << log();
        ASSERT_NE(std::string::npos, waitFor("Test aid: floor free cells " + std::to_string(freeAfter), 0, 60s))
            << log();
        EXPECT_EQ(std::string::npos, log().find("Test aid: screen 'expansion_screen1'")) << log();
        ASSERT_EQ(0, again.close()) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
    }
}
