// A new player follows the tutorial's tips and nothing else, from an empty
// folder: after the welcome's OK every click goes where the tip's arrow is
// seen pointing on the screenshots (no test aid tells where anything is).
// After each step the test checks what the player sees: the order taken,
// the espresso brewing, the cup in the hand, the guest served and paying,
// the money counted into the café's save. The first paid espresso comes
// within a minute of play from the café's first frame. Screenshots of each
// step are kept in the tests' folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tutorialArrow.h"

#include <gtest/gtest.h>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

namespace tutorial_tips_test
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::cArrowFinder;
    using cafePlay::cPlayedCafe;
    using cafePlay::cStageShots;
    using cafePlay::sArrowSight;

    const int kTipsSeries = 3;
    // A fifteenth of a second a frame.
    const int kTipsSpeed = 4;
    // The welcome's OK button: the window at the tip's Point, the button
    // where its layout puts it, in a window of the UI's size.
    const int kWelcomeOkX = 512, kWelcomeOkY = 446;
    // How many sights of the bobbing arrow are taken before a click.
    const int kSights = 5;
    // Clicks go from the spot the arrow points at on along its way, this
    // many pixels apart on each axis, up to this many.
    const int kStep = 5, kClicks = 8;
    // The game time a click is given to show its effect.
    const double kClickSeconds = 1.5;

    class CafeTutorialTips : public CafePlay
    {
    protected:
        bool logged(const std::string& _text) const { return log().find(_text) != std::string::npos; }
        // Where _text is first told in the log; npos when it is not.
        size_t at(const std::string& _text) const { return log().find(_text); }

        // The frames played when the log first told _text (the headless
        // frame count told last before it); -1 when it has not.
        int frameOf(const std::string& _text) const
        {
            const std::string text = log();
            const size_t found = text.find(_text);
            if (found == std::string::npos)
                return -1;
            std::vector<std::string> groups;
            if (!cafePlay::lastMatch(text.substr(0, found), "Headless play: ([0-9]+) frames", groups))
                return 0;
            return std::stoi(groups[1]);
        }

        // The arrow seen on _sights screenshots in a row of the series
        // (kept as "<_stage>_<n>"), nearest to what it points at.
        sArrowSight lookAtArrow(cStageShots& _shots, const std::string& _stage)
        {
            std::vector<sArrowSight> sights;
            for (int look = 0; look < kSights; ++look)
            {
                const std::string stage = _stage + "_" + std::to_string(look);
                if (!_shots.keep(stage))
                    break;
                sights.push_back(mArrow.find(_shots.stage(stage)));
            }
            return cafePlay::nearestSight(sights);
        }

        // Clicks where the current tip's arrow points, then on along its
        // way, until the log tells _effect; false when no click brings it.
        bool followArrow(cPlayedCafe& _game, cStageShots& _shots, const std::string& _stage,
                         const std::string& _effect)
        {
            int x = 0, y = 0;
            return followArrow(_game, _shots, _stage, _effect, x, y);
        }
        // The same; (_x, _y): where the click that brought it went.
        bool followArrow(cPlayedCafe& _game, cStageShots& _shots, const std::string& _stage,
                         const std::string& _effect, int& _x, int& _y)
        {
            const sArrowSight arrow = lookAtArrow(_shots, _stage);
            EXPECT_TRUE(arrow.found) << "no arrow is seen at " << _stage;
            if (!arrow.found)
                return false;
            std::cout << _stage << ": the arrow points at " << arrow.cornerX << " " << arrow.cornerY << " towards "
                      << arrow.dirX << " " << arrow.dirY << std::endl;
            for (int click = 0; click < kClicks; ++click)
            {
                const int x = arrow.cornerX + arrow.dirX * kStep * click;
                const int y = arrow.cornerY + arrow.dirY * kStep * click;
                if (!_game.clickAt(x, y))
                    continue;
                if (_game.waitFor([&] { return logged(_effect); }, kClickSeconds))
                {
                    std::cout << _stage << ": clicked at " << x << " " << y << std::endl;
                    _x = x;
                    _y = y;
                    return true;
                }
            }
            return logged(_effect);
        }

        bool waitForTip(cPlayedCafe& _game, const std::string& _id, double _seconds = 60)
        {
            return _game.waitFor([&] { return logged("Tutorial tip '" + _id + "' shows"); }, _seconds);
        }

        cArrowFinder mArrow;
    };

    TEST_F(CafeTutorialTips, FollowingOnlyTheTipsServesAndPaysTheFirstEspressoWithinAMinute)
    {
        ASSERT_TRUE(mArrow.ready()) << "the arrow's picture";
        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_tutorial_tips", kTipsSeries);
        cPlayedCafe game(env(1000000), kTipsSpeed, shots.series(), kTipsSeries, false);
        ASSERT_TRUE(game.hasWindow()) << log();

        // The welcome: its OK button.
        ASSERT_TRUE(waitForTip(game, "welcome")) << log();
        ASSERT_TRUE(game.clickUntilLogged(kWelcomeOkX, kWelcomeOkY, "Tutorial tip 'welcome' done")) << log();

        // The first guest waits: the arrow points at her, a click takes her order.
        ASSERT_TRUE(waitForTip(game, "get_order")) << log();
        ASSERT_TRUE(followArrow(game, shots, "get_order", "Tutorial tip 'get_order' done")) << log();

        // She wishes an espresso: the arrow points at the machine, a click
        // brews one. The step ends with the brewing, not before.
        ASSERT_TRUE(waitForTip(game, "click_cofem")) << log();
        ASSERT_TRUE(followArrow(game, shots, "click_cofem", "' cooks 1 at the player's click")) << log();
        ASSERT_TRUE(game.waitFor([&] { return logged("Tutorial tip 'click_cofem' done"); }, 1)) << log();
        EXPECT_LT(at("' cooks 1 at the player's click"), at("Tutorial tip 'click_cofem' done"));

        // The pixels of the hand's drink finger that kept stage _stage
        // shows changed from the empty hand of the first order.
        const auto drinkFingerChangedOn = [&](const std::string& _stage) {
            const Ogre::Image empty = tez::test::loadPng(shots.stage("get_order_0"));
            const Ogre::Image shown = tez::test::loadPng(shots.stage(_stage));
            return cafePlay::changedPixels(empty, shown, cafePlay::kDrinkFinger[0] - 20, cafePlay::kDrinkFinger[1] - 20,
                                           40, 40, 0.1f);
        };

        // The cup is ready: the arrow points at the machine again, a click
        // puts the cup into the hand, and only then is the step done.
        ASSERT_TRUE(waitForTip(game, "take_cup")) << log();
        ASSERT_TRUE(followArrow(game, shots, "take_cup", "gives 'espresso' into the player's hand")) << log();
        ASSERT_TRUE(game.waitFor([&] { return logged("Tutorial tip 'take_cup' done"); }, 1)) << log();
        EXPECT_LT(at("gives 'espresso' into the player's hand"), at("Tutorial tip 'take_cup' done"));
        {
            // The hand's drink finger shows the cup where it was empty.
            ASSERT_TRUE(shots.keep("cup_in_hand"));
            EXPECT_GT(drinkFingerChangedOn("cup_in_hand"), 400) << "the cup in the hand";
        }

        // The arrow points at the guest: a click hands her the espresso,
        // and the step ends with the handing over.
        ASSERT_TRUE(waitForTip(game, "give_task")) << log();
        int guestX = 0, guestY = 0;
        ASSERT_TRUE(followArrow(game, shots, "give_task", "Tutorial tip 'give_task' done", guestX, guestY)) << log();
        {
            // The cup has left the hand: once the finger has slid away it
            // looks as it did empty.
            game.waitFor([] { return false; }, 1);
            ASSERT_TRUE(shots.keep("handed_over"));
            EXPECT_LT(drinkFingerChangedOn("handed_over"), 100) << "the cup went to the guest";
        }

        // She wished a lemon ice cream as well: the arrow points at the
        // pastry case, a click there takes it, a click on her (where she
        // sat, the tip said so) hands it over.
        const bool sweet = std::regex_search(log(), std::regex("wishing 'espresso' 'icecream_lemon'"));
        if (sweet)
        {
            ASSERT_TRUE(waitForTip(game, "give_cruassan")) << log();
            ASSERT_TRUE(followArrow(game, shots, "give_cruassan", "gives 'lemon_icecream' into the player's hand"))
                << log();
            EXPECT_TRUE(logged("Tutorial tip 'give_cruassan' done")) << log();
            ASSERT_TRUE(game.waitFor(
                [&] {
                    game.clickAt(guestX, guestY);
                    return logged(") pays ");
                },
                10))
                << log();
        }
        // She pays.
        ASSERT_TRUE(game.waitFor([&] { return logged(") pays "); }, 10)) << log();
        ASSERT_TRUE(shots.keep("paid"));
        const cafePlay::sVisitLog visits(log());
        ASSERT_EQ(1u, visits.payments.size()) << log();
        const cafePlay::sVisitLog::sPayment& paid = visits.payments.front();
        const std::vector<std::string> wished =
            sweet ? std::vector<std::string>{"espresso", "icecream_lemon"} : std::vector<std::string>{"espresso"};
        EXPECT_EQ(wished, paid.recipes);
        EXPECT_GT(paid.money, 0);
        EXPECT_FALSE(logged("not served")) << "no guest leaves unserved";

        // Within a minute of play from the café's first frame.
        const int first = frameOf("Game regime 0");
        const int pays = frameOf(") pays ");
        ASSERT_GE(first, 0) << log();
        const double seconds = double(pays - first) * kTipsSpeed / 60.0;
        std::cout << "The first espresso was paid after " << seconds << " s of play" << std::endl;
        EXPECT_LT(seconds, 60.0);

        // Nothing brings a pastry into the hand that no guest wishes: the
        // pastry case's tip waits for a guest who wants something of it.
        if (!sweet)
        {
            game.waitFor([] { return false; }, 5);
            if (logged("Tutorial tip 'give_cruassan' shows"))
            {
                EXPECT_TRUE(std::regex_search(log().substr(0, at("Tutorial tip 'give_cruassan' shows")),
                                              std::regex("wishing [^\n]*'(croissant|icecream_lemon)")))
                    << log();
            }
        }
        EXPECT_FALSE(logged("gives 'croissant' into the player's hand")) << log();

        // The money the guest paid is the café's: it is in the save.
        EXPECT_EQ(0, game.close());
        std::smatch root;
        const cafePlay::cGameDbText db;
        ASSERT_TRUE(std::regex_search(db.text(), root, std::regex("<GameDb [^>]*>")));
        const int start = int(cafePlay::cGameDbText::number(root.str(), "StartMoney"));
        EXPECT_EQ(uint32_t(start + paid.money + paid.tip), cafePlay::countersOf(saveBlob()).money);
        EXPECT_FALSE(logged("Error")) << log();
    }
}
