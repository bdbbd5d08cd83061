// The tutorial of a new café as the player meets it, on the headless clock,
// with real mouse events: after its delay the welcome opens over the dimmed
// café and holds it still (a barista hired as the café opens does not take a
// step), until the player presses its OK button; then the café plays on and
// the next tip points its arrow at the first guest, until the player clicks
// her. The log tells which tip shows and ends, where the staff stand and
// where the guest sits. Screenshots of each stage are kept in the tests'
// folder.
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
    using cafePlay::cPlayedCafe;
    using cafePlay::cStageShots;

    // Every how many frames the played café writes a screenshot.
    const int kTutorialSeries = 5;
    // A fifteenth of a second a frame.
    const int kTutorialSpeed = 4;
    // Where the welcome's OK button stands: the window at the tip's Point,
    // the button where the layout puts it, in a window of the UI's size.
    const int kOkX = 512;
    const int kOkY = 446;

    class CafeTutorial : public CafePlay
    {
    protected:
        bool logged(const std::string& _text) const { return log().find(_text) != std::string::npos; }

        // How many times the log tells where the barista stands.
        int baristaPlaces() const
        {
            static const std::regex stands("Test aid: staff 'barista1' on ");
            const std::string text = cafePlay::linesWith(log(), "Test aid: staff 'barista1' on ");
            return int(std::distance(std::sregex_iterator(text.begin(), text.end(), stands), std::sregex_iterator()));
        }
    };

    TEST_F(CafeTutorial, TheWelcomeHoldsANewCafeStillUntilThePlayerPressesOk)
    {
        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_tutorial", kTutorialSeries);
        std::vector<std::string> variables = env(1000000);
        variables.push_back("TEZ_TEST_HIRE=barista1");
        variables.push_back("TEZ_TEST_SHOW_PLACES=1");
        cPlayedCafe game(variables, kTutorialSpeed, shots.series(), kTutorialSeries, false);
        ASSERT_TRUE(game.hasWindow()) << log();

        // After its delay the welcome opens over the dimmed café.
        ASSERT_TRUE(tez::test::waitUntil([&] { return logged("Tutorial tip 'welcome' shows"); }, 60s)) << log();
        ASSERT_TRUE(shots.keep("welcome"));
        EXPECT_TRUE(logged("cTutorial::process show shadow"));

        // Three seconds of play later nobody has moved.
        const int places = baristaPlaces();
        const int from = shots.lastFrame();
        ASSERT_TRUE(tez::test::waitUntil([&] { return shots.lastFrame() >= from + 45; }, 60s));
        EXPECT_EQ(places, baristaPlaces()) << "the barista stands still under the welcome";
        EXPECT_FALSE(std::regex_search(log(), std::regex("staff 'barista1' on [0-9]+ [0-9]+ at [0-9]+ [0-9]+ idle")))
            << "it has not reached its place";

        // OK: the welcome goes and the café plays on.
        game.clickAt(kOkX, kOkY);
        ASSERT_TRUE(tez::test::waitUntil([&] { return baristaPlaces() > places; }, 60s)) << log();
        ASSERT_TRUE(shots.keep("after_ok"));

        // The next tip points at the first guest once she waits to order.
        ASSERT_TRUE(tez::test::waitUntil([&] { return logged("Tutorial tip 'get_order' shows"); }, 90s)) << log();
        ASSERT_TRUE(shots.keep("get_order"));
        EXPECT_FALSE(logged("Tutorial tip 'welcome' stopped"));
        EXPECT_TRUE(logged("Tutorial tip 'welcome' done"));

        // A click on her takes her order and ends the tip.
        int x = 0, y = 0;
        ASSERT_TRUE(cafePlay::pointOf(log(), "visitor '\\w+' sits", x, y)) << log();
        game.clickAt(x, y);
        ASSERT_TRUE(tez::test::waitUntil([&] { return logged("Tutorial tip 'get_order' done"); }, 30s)) << log();
        ASSERT_TRUE(shots.keep("order_taken"));

        EXPECT_EQ(0, game.close());
        EXPECT_FALSE(logged("Error")) << log();
    }
}
