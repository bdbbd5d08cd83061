// The device shop in the played café, with real clicks on the headless
// clock. Once the day is over and the café closes for arranging, the HUD's
// shop button slides the shop in on the machines, where the first box's info
// button opens its tip; the furniture and decor
// tabs switch the strip to their records; back on the machines, which run
// past the screen, a drag scrolls the strip within its clamps, and so do
// the mouse wheel and the scroll bar under the strip (a press on its track,
// then its knob dragged to the end); the close button slides the shop out.
// Screenshots of each stage are kept in the tests' folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPaths.h"
#include "tezTestWait.h"

#include <algorithm>
#include <chrono>
#include <cstring>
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
    using cafePlay::kShopButton;
    using cafePlay::kShopCloseButton;
    using cafePlay::kShopFurnitureTab;

    // Every how many frames the played café writes a screenshot.
    const int kShopSeries = 5;
    // A fifth of a second a frame: the day is over in moments.
    const int kShopSpeed = 12;

    // Where the player clicks, in window pixels of the 1024 x 768 layout
    // (the shop button, the furniture tab and the close button are the
    // shared ones): the other tabs of the shown shop.
    const int kDecorTab[2] = {412, 510};
    const int kMachinesTab[2] = {100, 510};
    // The row of boxes on the shown strip, and the info button of its first
    // box while the strip starts at its origin.
    const int kBoxRow = 646;
    const int kFirstInfoButton[2] = {129, 566};
    // The scroll bar's track along the strip's bottom edge, 600 wide.
    const int kTrackY = 760;
    const int kTrackLeft = 212;
    const int kTrackWidth = 600;

    class CafeShop : public CafePlay
    {
    protected:
        // The log from _from on.
        std::string logFrom(size_t _from) const
        {
            const std::string text = log();
            return text.substr(std::min(_from, text.size()));
        }

        // Waits for the log to tell, after its place _from, that _what
        // moved the strip; the offset it tells, -1 when it did not.
        int waitForScroll(const std::string& _what, size_t _from, int _limit)
        {
            const std::regex moved("Device shop: " + _what + " to ([0-9]+) of " + std::to_string(_limit));
            int offset = -1;
            tez::test::waitUntil(
                [&] {
                    const std::string rest = logFrom(_from);
                    std::smatch m;
                    if (!std::regex_search(rest, m, moved))
                        return false;
                    offset = std::stoi(m[1]);
                    return true;
                },
                30s);
            return offset;
        }

        // Waits for the shop to show group _group after the log's place
        // _from; the boxes it shows, -1 when it did not.
        int waitForGroup(int _group, size_t _from)
        {
            const std::regex shows("Device shop: group " + std::to_string(_group) + " shows ([0-9]+) boxes");
            int boxes = -1;
            tez::test::waitUntil(
                [&] {
                    const std::string rest = logFrom(_from);
                    std::smatch m;
                    if (!std::regex_search(rest, m, shows))
                        return false;
                    boxes = std::stoi(m[1]);
                    return true;
                },
                30s);
            return boxes;
        }
    };

    TEST_F(CafeShop, TheShopButtonSlidesTheShopInItsTabsSwitchAndTheMachinesDragWithinTheStrip)
    {
        // A new café, then a player of level 8 with money to spend.
        ASSERT_EQ(0, play(60)) << log();
        std::string blob = saveBlob();
        cafePlay::setLevel(blob, 8);
        const uint32_t money = 5000;
        std::memcpy(&blob[cafePlay::kMoneyAt], &money, 4);
        setSaveBlob(blob);

        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_shop", kShopSeries);
        cPlayedCafe game(env(1000000), kShopSpeed, shots.series(), kShopSeries);
        ASSERT_TRUE(game.hasWindow()) << log();
        size_t at = 0;
        ASSERT_TRUE(tez::test::waitUntil([&] { return (at = log().find("Game regime 8")) != std::string::npos; }, 360s))
            << log();
        ASSERT_TRUE(shots.keep("closed"));

        // The shop button: the shop slides in on the machines.
        at = log().size();
        game.clickAt(kShopButton[0], kShopButton[1]);
        const int machines = waitForGroup(0, at);
        ASSERT_GT(machines, 6) << "the machines run past a windowed page\n" << log();
        ASSERT_TRUE(shots.keep("machines"));
        // The first box's info button opens its tip.
        at = log().size();
        game.clickAt(kFirstInfoButton[0], kFirstInfoButton[1]);
        ASSERT_TRUE(tez::test::waitUntil(
            [&] { return logFrom(at).find("Device shop: the tip of 'espresso' shows") != std::string::npos; }, 30s))
            << log();
        ASSERT_TRUE(shots.keep("tip"));

        // The tabs.
        at = log().size();
        game.clickAt(kShopFurnitureTab[0], kShopFurnitureTab[1]);
        EXPECT_GT(waitForGroup(1, at), 0) << log();
        ASSERT_TRUE(shots.keep("furniture"));
        at = log().size();
        game.clickAt(kDecorTab[0], kDecorTab[1]);
        EXPECT_GT(waitForGroup(2, at), 0) << log();
        ASSERT_TRUE(shots.keep("decor"));
        at = log().size();
        game.clickAt(kMachinesTab[0], kMachinesTab[1]);
        EXPECT_EQ(machines, waitForGroup(0, at)) << log();

        // A drag to the left scrolls the machines, never past the last box.
        at = log().size();
        ASSERT_TRUE(game.drag(900, kBoxRow, 200, kBoxRow, [&] { return shots.lastFrame(); })) << log();
        std::smatch dragged;
        std::string rest;
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                rest = logFrom(at);
                return std::regex_search(rest, dragged, std::regex("Device shop: strip dragged to ([0-9]+) of ([0-9]+)"));
            },
            30s))
            << log();
        const int offset = std::stoi(dragged[1]), limit = std::stoi(dragged[2]);
        EXPECT_GT(offset, 0);
        EXPECT_LE(offset, limit);
        EXPECT_EQ(machines * 150 - 1024, limit) << "the strip's overflow";
        ASSERT_TRUE(shots.keep("dragged"));

        // The wheel: a notch down moves the strip a box on, two up a box
        // back each.
        const struct
        {
            bool up;
            int offset;
        } notches[] = {{false, std::min(offset + 150, limit)},
                       {true, std::min(offset + 150, limit) - 150},
                       {true, std::max(std::min(offset + 150, limit) - 300, 0)}};
        for (const auto& notch : notches)
        {
            at = log().size();
            game.wheelAt(600, kBoxRow, notch.up);
            EXPECT_EQ(notch.offset, waitForScroll("wheel scrolled the strip", at, limit)) << log();
        }
        ASSERT_TRUE(shots.keep("wheeled"));

        // The scroll bar: a press on its track a quarter along brings the
        // strip a quarter of the way; its knob dragged past the track's end
        // takes the strip to its end.
        const int quarter = kTrackLeft + kTrackWidth / 4;
        at = log().size();
        ASSERT_TRUE(game.drag(quarter, kTrackY, quarter, kTrackY, [&] { return shots.lastFrame(); })) << log();
        const int byTrack = waitForScroll("scroll bar moved the strip", at, limit);
        EXPECT_NEAR(limit / 4, byTrack, 3) << log();
        ASSERT_TRUE(shots.keep("scroll_track"));
        at = log().size();
        const int knob = kTrackLeft + kTrackWidth * byTrack / limit;
        ASSERT_TRUE(game.drag(knob, kTrackY, kTrackLeft + kTrackWidth + 80, kTrackY, [&] { return shots.lastFrame(); }))
            << log();
        EXPECT_EQ(limit, waitForScroll("scroll bar moved the strip", at, limit)) << log();
        EXPECT_EQ(std::string::npos, logFrom(at).find("strip dragged")) << "the bar is not the strip";
        ASSERT_TRUE(shots.keep("scroll_knob"));

        // The close button slides it out again.
        game.clickAt(kShopCloseButton[0], kShopCloseButton[1]);
        ASSERT_TRUE(shots.keep("closed_again"));

        ASSERT_EQ(0, game.close()) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
    }
}
