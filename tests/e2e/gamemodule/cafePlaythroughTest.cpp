// The whole game as a new player meets it, in windowed plays under the test
// display with real keys and clicks, on the headless clock from the logos on
// (every frame a set stretch of game time, so that they run in minutes) and in
// step with the test (the game plays only a few frames between two looks of
// the test, so that a slow machine makes the plays longer, never different). The first play starts from an empty per-user folder:
// the logos, a new profile, the main menu and Play; the opening comics
// skipped; the tutorial's first tips followed (the welcome, the first
// guest's order, the espresso brewed, taken and handed over, the pastry
// case, the quest tip that opens the first story quest's dialog); guests
// served by hand until that quest is complete, its reward paid and the next
// quest in its place; the day run out and the café opened again through its
// sign; a second day served by hand, after which the tutorial points at the
// shop and a second espresso machine is bought and placed; days served by
// hand until two level-ups have been looked at and closed (the player's
// level 2); all along, the garbage guests leave is cleared and an award
// panel that comes up is closed; the café left through the game menu and
// the game ended from the main menu. Started again, the café comes back as
// it was left: its counters, its machines, its quests and the tutorial's
// progress. The second play, "the fixture run", starts from a café raised
// by the test to the first expansion's level with the money for it (hand
// play earns neither in minutes): a chocolate syrup pump bought from the
// shop, a guest who wishes a two-part recipe with it served by hand, a
// barista hired from the staff window, the first expansion bought, a day
// opened by the sign and run out, the game left through the menus; started
// again, the café keeps its pump, its barista, its terrace and its counters.
// The log tells where to click (test aids that only tell places); each
// stage keeps a screenshot "playthrough-<nn>-<stage>.png" in the tests' folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPaths.h"
#include "tezTestPlaySteps.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <iomanip>
#include <iostream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::pointOf;
    using cafePlay::sCounters;
    using cafePlay::sVisitLog;

    // Every frame lasts this many sixtieths of a second of game time: hand
    // play keeps up with the guests; the fixture run serves only the guest
    // it waits for. (The walkers skip a frame longer than 0.2 s of play: a
    // frame of real time raised by a speed would stop them on a slow machine.)
    const char* const kThroughPlaySpeed = "TEZ_HEADLESS_SPEED=4";
    const char* const kFixturePlaySpeed = "TEZ_HEADLESS_SPEED=8";
    // The frames the windowed plays go on between two looks of the test
    // (the last of them drawn): about a quarter or half of a second of
    // play, as a player's eye and hand follow the café.
    const int kFramesPerLook = 4;
    // The level the first play reaches by hand.
    const uint32_t kThroughLevel = 2;
    // Window pixels of the 1024 x 768 layouts: the game-mode question's
    // first mode, the main menu's Play and Exit, the comics' Skip, the
    // welcome tip's OK, the quest dialog's OK, the game menu's "Main menu"
    // and the questions' Yes.
    const int kThroughGameModeX = 422, kThroughGameModeY = 468;
    const int kThroughPlayX = 760, kThroughPlayY = 334;
    const int kThroughExitX = 760, kThroughExitY = 644;
    const int kThroughSkipX = 144, kThroughSkipY = 700;
    const int kThroughTipOkX = 512, kThroughTipOkY = 446;
    const int kThroughDialogOkX = 512, kThroughDialogOkY = 662;
    const int kThroughMenuMainX = 512, kThroughMenuMainY = 442;
    const int kThroughLeaveYesX = 422, kThroughLeaveYesY = 450;
    const int kThroughExitYesX = 422, kThroughExitYesY = 480;
    // The HUD's staff button, and the staff window's Hire and Back.
    const int kFixtureStaffX = 968, kFixtureStaffY = 520;
    const int kFixtureHireX = 640, kFixtureHireY = 512;
    const int kFixtureBackX = 512, kFixtureBackY = 622;

    // The lines a failure tells first, before the whole log that CI cuts:
    // the tips, the garbage, the days, the quests and the levels.
    const char* const kStory = "Tutorial tip|garbage|Game regime 8|Quest '|evel";

    // What an award panel paid, as the log tells it.
    const char* const kAwardPays = "Award panel pays ([0-9]+) experience, ([0-9]+) money";

    // The experience and money of every line of _text that _pattern (two
    // groups: experience, money) matches, summed.
    std::pair<unsigned, int> rewardsIn(const std::string& _text, const std::string& _pattern)
    {
        const std::regex line(_pattern);
        std::pair<unsigned, int> sum{0, 0};
        for (std::sregex_iterator it(_text.begin(), _text.end(), line), end; it != end; ++it)
        {
            sum.first += unsigned(std::stoul((*it)[1]));
            sum.second += std::stoi((*it)[2]);
        }
        return sum;
    }

    // A story quest's saved state: its record in the café save is its Id
    // (a 4-byte length and the characters) followed by its state.
    const uint32_t kThroughQuestActive = 1, kThroughQuestCompleted = 2;
    int64_t questState(const std::string& _blob, const std::string& _quest)
    {
        const size_t at = _blob.find(_quest);
        if (at == std::string::npos || at + _quest.size() + 4 > _blob.size())
            return -1;
        uint32_t state = 0;
        std::memcpy(&state, &_blob[at + _quest.size()], 4);
        return state;
    }

    class Playthrough : public CafePlay
    {
    protected:
        // What a failure tells: the play's story, then the whole log.
        std::string failureStory() const { return "story:\n" + cafePlay::linesMatching(log(), kStory) + "log:\n" + log(); }
        // How often the log holds _text.
        size_t count(const std::string& _text) const
        {
            const std::string text = log();
            size_t found = 0;
            for (size_t at = text.find(_text); at != std::string::npos; at = text.find(_text, at + 1))
                ++found;
            return found;
        }
        bool logged(const std::string& _text, size_t _times = 1) const { return count(_text) >= _times; }
        // Waits until the log holds _text _times times.
        bool waitFor(const std::string& _text, std::chrono::milliseconds _limit = 60s, size_t _times = 1) const
        {
            return tez::test::waitUntil([&] { return logged(_text, _times); }, _limit);
        }
        // The log from its place _from on.
        std::string logFrom(size_t _from) const
        {
            const std::string text = log();
            return text.substr(std::min(_from, text.size()));
        }

        // The game started with _env from its logos on the headless clock,
        // its window found and focused; until it has ended (leaveTheGame) it
        // plays in step with the test: every wait of the test lets it play
        // kFramesPerLook frames between two looks and counts its frames.
        std::unique_ptr<tez::test::cProcess> start(std::vector<std::string> _env)
        {
            mSteps = std::make_unique<tez::test::cPlaySteps>(mHome.path() + "/steps", kFramesPerLook);
            _env.insert(_env.end(), {"TEZ_HEADLESS_FRAMES=2000000000", "TEZ_HEADLESS_FROM_LOGOS=1", mSteps->variable()});
            auto game = std::make_unique<tez::test::cProcess>(std::vector<std::string>{cafe()}, _env);
            // A slow start on a loaded machine is no fault; only one that never ends is.
            EXPECT_TRUE(tez::test::waitUntil([&] { return (mWindow = cafePlay::gameWindow()) != 0; },
                                             tez::test::kStallLimit));
            mClock = std::make_unique<tez::test::cPlayClock>([this] { return mSteps->played(); }, mSteps.get());
            mInput = std::make_unique<tez::test::cXdotool>(mWindow);
            mInput->focus();
            return game;
        }

        // The logos, a key skipping each, until the main menu is current.
        bool throughLogos() const
        {
            return tez::test::waitUntil(
                [&] {
                    if (logged("Module 'mainmenu' is current"))
                        return true;
                    mInput->key("space");
                    return tez::test::waitUntil([&] { return logged("Module 'mainmenu' is current"); }, 1s);
                },
                60s);
        }

        // Clicks the window's pixel as a hand does, moving onto it first (the
        // café picks what is under the pointer when it moves).
        void click(int _x, int _y) const
        {
            mInput->moveTo(_x + 1, _y);
            mInput->moveTo(_x, _y);
            mInput->click();
        }
        // Clicks (_x, _y) every half second until _done() holds, running
        // _before() ahead of each click.
        template <typename tDone, typename tBefore>
        bool clickEvery(int _x, int _y, tDone _done, tBefore _before, std::chrono::milliseconds _limit)
        {
            return tez::test::waitUntil(
                [&] {
                    if (_done())
                        return true;
                    _before();
                    click(_x, _y);
                    return tez::test::waitUntil(_done, 500ms);
                },
                _limit);
        }
        // Clicks (_x, _y) every half second until _done() holds: a window
        // still sliding in misses a click. A level-up window or an award
        // panel that stands in the way is answered first.
        template <typename tDone>
        bool clickUntilDone(int _x, int _y, tDone _done, std::chrono::milliseconds _limit = 30s)
        {
            return clickEvery(_x, _y, _done, [this] { answerWindows(); }, _limit);
        }
        // Clicks (_x, _y) until the log holds _text _times times.
        bool clickUntil(int _x, int _y, const std::string& _text, std::chrono::milliseconds _limit = 30s,
                        size_t _times = 1)
        {
            return clickUntilDone(_x, _y, [&] { return logged(_text, _times); }, _limit);
        }

        // The window as the player sees it now, kept as stage _number.
        void screenshot(int _number, const std::string& _stage) const
        {
            std::ostringstream path;
            path << tez::test::kTestsDir << "/playthrough-" << std::setw(2) << std::setfill('0') << _number << "-"
                 << _stage << ".png";
            tez::test::cProcess grab({std::string(tez::test::kTestsDir) + "/grabwindow", std::to_string(mWindow), path.str()},
                                     {});
            EXPECT_EQ(0, grab.wait(30s)) << "no screenshot for " << _stage;
            std::cout << "screenshot: " << path.str() << std::endl;
        }

        // The windows play brings up on its own, answered as a player does.
        void answerWindows()
        {
            answerLevelUp();
            answerAward();
        }

        // An award panel that came up (it paid its stage when it showed) is
        // closed by its OK.
        void answerAward()
        {
            const size_t reached = count("\" reaches stage ");
            if (reached <= count("Award panel confirmed"))
                return;
            const auto confirmed = [&] { return logged("Award panel confirmed", reached); };
            EXPECT_TRUE(clickEvery(cafePlay::kAwardOk[0], cafePlay::kAwardOk[1], confirmed, [] {}, 30s)) << failureStory();
        }

        // A level-up window that came up is looked at once it stands (the
        // first one kept as a stage) and closed by its OK.
        void answerLevelUp()
        {
            const size_t shown = count("Level-up window shows");
            if (shown <= count("Level-up window closed"))
                return;
            if (waitFor("Level-up window stands", 30s, shown) && !mLevelUpKept)
            {
                screenshot(mLevelUpStage, "level_up");
                mLevelUpKept = true;
            }
            const auto closed = [&] { return logged("Level-up window closed", shown); };
            EXPECT_TRUE(clickEvery(cafePlay::kLevelUpOk[0], cafePlay::kLevelUpOk[1], closed, [] {}, 30s)) << failureStory();
        }

        // The first visitor seated after the log's first _from characters,
        // with where it sits; false when none sat within the limit.
        bool nextSeated(size_t _from, std::string& _name, sVisitLog::sVisitor& _seat) const
        {
            return tez::test::waitUntil(
                [&] {
                    const std::string text = log();
                    const std::string rest =
                        cafePlay::linesWith(text.substr(std::min(_from, text.size())), "Test aid: visitor '");
                    std::smatch m;
                    if (!std::regex_search(rest, m, std::regex("Test aid: visitor '(\\w+)' sits at")))
                        return false;
                    _name = m[1];
                    _seat = sVisitLog(text).visitors[_name];
                    return true;
                },
                120s);
        }

        // What the visitor wished as it came in.
        std::vector<std::string> wishesOf(const std::string& _name) const
        {
            std::smatch m;
            const std::string text = log();
            std::vector<std::string> wishes;
            if (!std::regex_search(text, m, std::regex("Visitor '" + _name + "' \\(\\w+\\) comes in [^\n]*wishing([^,\n]*)")))
                return wishes;
            const std::string named = m[1];
            const std::regex wish("'(\\w+)'");
            for (std::sregex_iterator it(named.begin(), named.end(), wish), end; it != end; ++it)
                wishes.push_back((*it)[1]);
            return wishes;
        }

        // Takes the products of _wishes into the hand as a player does: the
        // espresso machine brews at a click and a click on its output takes
        // the cup; the pastry case holds croissants (output 0) and lemon ice
        // cream (output 1) ready to take; chocolate syrup joins a cup in the
        // hand once the drink's finger is pressed and the pump clicked.
        void take(const std::vector<std::string>& _wishes)
        {
            for (const std::string& wish : _wishes)
            {
                SCOPED_TRACE(wish);
                // A product already in the hand is handed over as it is.
                if (const auto held = mHeld.find(wish); held != mHeld.end())
                {
                    mHeld.erase(held);
                    continue;
                }
                if (wish == "espresso1")
                {
                    take({"espresso"});
                    if (HasFatalFailure())
                        return;
                    int x = 0, y = 0;
                    ASSERT_TRUE(pointOf(log(), "device 'syrup_chocolate' output 0", x, y)) << failureStory();
                    const std::string given = "Device 'syrup_chocolate' gives";
                    const size_t before = count(given);
                    ASSERT_TRUE(tez::test::waitUntil(
                        [&] {
                            click(cafePlay::kDrinkFinger[0], cafePlay::kDrinkFinger[1]);
                            return clickUntil(x, y, given, 1s, before + 1);
                        },
                        30s))
                        << failureStory();
                    continue;
                }
                const bool brews = wish == "espresso";
                ASSERT_TRUE(brews || wish == "croissant" || wish == "icecream_lemon")
                    << "a wish the new café cannot make";
                const std::string device = brews ? "espresso" : "icecream_case1";
                const std::string output = wish == "icecream_lemon" ? "1" : "0";
                int x = 0, y = 0;
                ASSERT_TRUE(tez::test::waitUntil([&] { return pointOf(log(), "device '" + device + "'", x, y); }, 30s))
                    << failureStory();
                const std::string said = "Device '" + device + "' ";
                if (brews)
                {
                    const size_t cooked = count(said + "has cooked its batch");
                    const size_t cooks = count(said + "cooks"), gives = count(said + "gives");
                    // A click that came before the last one was seen may have
                    // left a cup brewed: the machine's body then gives it.
                    ASSERT_TRUE(clickUntilDone(
                        x, y, [&] { return logged(said + "cooks", cooks + 1) || logged(said + "gives", gives + 1); },
                        90s))
                        << failureStory();
                    if (logged(said + "gives", gives + 1))
                        continue;
                    // A level-up window or an award panel that comes meanwhile
                    // stops the café until closed.
                    ASSERT_TRUE(tez::test::waitUntil(
                        [&] {
                            answerWindows();
                            return logged(said + "has cooked its batch", cooked + 1);
                        },
                        60s))
                        << failureStory();
                }
                ASSERT_TRUE(pointOf(log(), "device '" + device + "' output " + output, x, y)) << failureStory();
                ASSERT_TRUE(clickUntil(x, y, said + "gives", 30s, count(said + "gives") + 1)) << failureStory();
            }
        }

        // The start of the log's line that tells the visitor paid.
        std::string paysLine(const std::string& _name) const
        {
            return "Visitor '" + _name + "' (" + sVisitLog(log()).visitors[_name].kind + ") pays";
        }

        // Clicks the visitor where it sits until the log holds _text.
        bool handOver(const std::string& _name, const std::string& _text)
        {
            const sVisitLog::sVisitor seat = sVisitLog(log()).visitors[_name];
            return clickUntil(seat.x, seat.y, _text);
        }

        // A seated visitor waiting to be served (one that came alone with
        // _alone), waited for.
        bool waitingVisitor(std::string& _name, bool _alone = false) const
        {
            return tez::test::waitUntil([&] { return longestWaiting(_name, _alone); }, 120s);
        }
        // Whether the pastry case has run out of what _wish takes (it gives
        // its last one, then reloads): a guest wishing it is not served.
        bool soldOut(const std::string& _wish) const
        {
            if (_wish == "espresso" || mHeld.count(_wish) > 0)
                return false;
            const std::string product = _wish == "icecream_lemon" ? "lemon_icecream" : _wish;
            std::vector<std::string> left;
            return cafePlay::lastMatch(log(), "gives '" + product + "' into the player's hand, ([0-9]+) left", left) &&
                   left[1] == "0";
        }
        // The visitor seated longest of those (that came alone with _alone)
        // that came in as the log tells (a café restored from its save has
        // guests who came in before), have not been served, paid or left yet
        // and wish what the café has; false when none waits.
        bool longestWaiting(std::string& _name, bool _alone = false) const
        {
            const std::string text = log();
            int longest = -1;
            for (const auto& [name, v] : sVisitLog(text).visitors)
            {
                if (!waitsToBeServed(text, name, v, _alone) || (longest >= 0 && v.sits >= longest))
                    continue;
                const std::vector<std::string> wishes = wishesOf(name);
                const auto isSoldOut = [&](const std::string& _wish) { return soldOut(_wish); };
                if (std::none_of(wishes.begin(), wishes.end(), isSoldOut))
                {
                    longest = v.sits;
                    _name = name;
                }
            }
            return longest >= 0;
        }

        // Whether the visitor _name of the log _text came in as the log
        // tells (alone with _alone), sits, wishes something and has not been
        // served, paid or left yet.
        static bool waitsToBeServed(const std::string& _text, const std::string& _name, const sVisitLog::sVisitor& _v,
                                    bool _alone)
        {
            return _v.comesIn >= 0 && _v.sits >= 0 && _v.pays < 0 && _v.left < 0 && !_v.turnedAway &&
                   !_v.wishesNothing && !(_alone && _v.group != 0) &&
                   _text.find(_name + ".eating") == std::string::npos;
        }
        // A seated visitor that came alone, has not been served, paid or
        // left yet and wishes the espresso with chocolate syrup (a two-part
        // recipe), besides only what the pastry case still holds; false
        // when none waits.
        bool twoPartWaiting(std::string& _name) const
        {
            const std::string text = log();
            for (const auto& [name, v] : sVisitLog(text).visitors)
            {
                if (!waitsToBeServed(text, name, v, true))
                    continue;
                const std::vector<std::string> wishes = wishesOf(name);
                const auto byHand = [&](const std::string& _wish) {
                    return _wish == "espresso1" ||
                           ((_wish == "croissant" || _wish == "icecream_lemon") && !soldOut(_wish));
                };
                if (std::count(wishes.begin(), wishes.end(), "espresso1") == 1 &&
                    std::all_of(wishes.begin(), wishes.end(), byHand))
                {
                    _name = name;
                    return true;
                }
            }
            return false;
        }

        // A visitor served by hand: a click takes its order, the products it
        // wished go into the hand, and clicks on it hand them over until it
        // pays (or, in a group that one of its members pays for, eats).
        void serve(const std::string& _name)
        {
            SCOPED_TRACE(_name);
            if (!logged(_name + ".hello"))
            {
                ASSERT_TRUE(handOver(_name, _name + ".hello")) << failureStory();
            }
            const std::vector<std::string> wishes = wishesOf(_name);
            ASSERT_FALSE(wishes.empty()) << failureStory();
            take(wishes);
            if (HasFatalFailure())
                return;
            const sVisitLog::sVisitor seat = sVisitLog(log()).visitors[_name];
            const std::string pays = paysLine(_name), eats = _name + ".eating";
            ASSERT_TRUE(clickUntilDone(seat.x, seat.y, [&] { return logged(pays) || logged(eats); })) << failureStory();
        }

        // The garbage piles guests left that the player has not cleared yet.
        size_t pilesLeft() const { return count("leaves garbage on its seat") - mPilesCleared; }
        // The garbage piles the player's clicks have cleared: a click on a
        // table hides one, a click on a pile clears it away.
        size_t pilesClearedByClicks() const
        {
            return count("clears away a garbage pile at the player's click") +
                   count("is cleared away at the player's click");
        }

        // Every garbage pile a guest left is cleared as a player clears it
        // (the tutorial points at the first): one click on its table (the
        // seating nearest to where the guest sat; the pile on it may take
        // the click) a pile, in the order they were left, until the café
        // closes (_closed() holds), which takes no clicks on its tables. A
        // guest seated at the table may stand in the way of the clicks: that
        // pile and the ones after it wait for the next call.
        template <typename tClosed>
        void clearGarbage(tClosed _closed)
        {
            const std::regex leaves("Visitor '(\\w+)' leaves garbage on its seat");
            const std::regex seating("Test aid: device '(?:table|bar|sofa)\\w*' at ([0-9]+) ([0-9]+),");
            while (pilesLeft() > 0)
            {
                const std::string text = log();
                const std::string left = cafePlay::linesWith(text, "' leaves garbage on its seat");
                const std::string seatings = cafePlay::linesWith(text, "Test aid: device '");
                std::vector<std::string> guests;
                for (std::sregex_iterator it(left.begin(), left.end(), leaves), end; it != end; ++it)
                    guests.push_back((*it)[1]);
                ASSERT_LT(mPilesCleared, guests.size()) << text;
                const sVisitLog::sVisitor seat = sVisitLog(text).visitors[guests[mPilesCleared]];
                int tableX = 0, tableY = 0;
                long nearest = -1;
                for (std::sregex_iterator it(seatings.begin(), seatings.end(), seating), end; it != end; ++it)
                {
                    const int x = std::stoi((*it)[1]), y = std::stoi((*it)[2]);
                    const long distance = long(x - seat.x) * (x - seat.x) + long(y - seat.y) * (y - seat.y);
                    if (nearest < 0 || distance < nearest)
                    {
                        nearest = distance;
                        tableX = x;
                        tableY = y;
                    }
                }
                ASSERT_GE(nearest, 0) << text;
                // A new player reads the tip on the first pile before clicking.
                if (!logged("Tutorial tip 'click_garbage' done"))
                    waitFor("Tutorial tip 'click_garbage' shows", 5s);
                const size_t cleared = pilesClearedByClicks();
                clickUntilDone(tableX, tableY, [&] { return pilesClearedByClicks() > cleared || _closed(); }, 3s);
                if (pilesClearedByClicks() == cleared)
                    return;
                ++mPilesCleared;
            }
        }

        // Guests served by hand, the longest seated first, until the day
        // that was open at the log's place _from has run out and the café
        // stands closed; the garbage guests leave is cleared as it comes.
        void serveUntilClosed(size_t _from)
        {
            const auto closed = [&] { return logFrom(_from).find("Game regime 8") != std::string::npos; };
            for (;;)
            {
                std::string name;
                ASSERT_TRUE(tez::test::waitUntil(
                    [&] {
                        answerWindows();
                        return closed() || longestWaiting(name) || pilesLeft() > 0;
                    },
                    240s))
                    << failureStory();
                // What guests left as the café closed is cleared once it
                // opens again.
                if (closed())
                    return;
                clearGarbage(closed);
                if (HasFatalFailure())
                    return;
                if (!name.empty())
                    serve(name);
                if (HasFatalFailure())
                    return;
            }
        }

        // Where the sign stands once the café has closed after the log's place _from.
        bool signAfter(size_t _from, int& _x, int& _y) const
        {
            return tez::test::waitUntil(
                [&] {
                    const std::string rest = logFrom(_from);
                    const size_t closed = rest.find("Game regime 8");
                    return closed != std::string::npos && pointOf(rest.substr(closed), "sign shown", _x, _y);
                },
                240s);
        }

        // The sign opens the café for a new day.
        bool openWithSign(int _x, int _y)
        {
            const size_t from = log().size();
            return clickUntilDone(_x, _y, [&] { return logFrom(from).find("Game regime 0") != std::string::npos; },
                                  60s);
        }

        // The game menu's way back to the main menu: Escape opens the menu
        // (again if it never came), "Main menu" asks once the menu stands,
        // Yes leaves once the question stands: a click on a menu still
        // hopping in would land on a button under it.
        bool leaveToMainMenu(size_t _menus)
        {
            const std::string menu = "Module 'mainmenu' is current";
            const size_t stood = count("Game menu stands"), asked = count("Leave question stands");
            for (int attempt = 0; attempt < 3 && !logged("Game menu stands", stood + 1); ++attempt)
            {
                mInput->key("Escape");
                waitFor("Game menu stands", 10s, stood + 1);
            }
            return clickUntil(kThroughMenuMainX, kThroughMenuMainY, "Leave question stands", 30s, asked + 1) &&
                   clickUntil(kThroughLeaveYesX, kThroughLeaveYesY, menu, 30s, _menus + 1);
        }

        // Out of the café through the game menu, then the main menu's exit
        // question answered yes: the game ends well.
        void leaveTheGame(tez::test::cProcess& _game, int _mainMenuStage)
        {
            const size_t menus = count("Main menu: up for '");
            ASSERT_TRUE(leaveToMainMenu(count("Module 'mainmenu' is current"))) << failureStory();
            ASSERT_TRUE(waitFor("Main menu: up for '", 60s, menus + 1)) << failureStory();
            screenshot(_mainMenuStage, "back_in_main_menu");
            ASSERT_TRUE(clickUntil(kThroughExitX, kThroughExitY, "Main menu: the exit question is asked")) << failureStory();
            ASSERT_TRUE(clickUntil(kThroughExitYesX, kThroughExitYesY, "Main menu: the player leaves the game"))
                << failureStory();
            ASSERT_EQ(0, cafePlay::waitForEnd(_game, userFolder() + "tez.log")) << failureStory();
            mClock.reset();
            mSteps.reset();
            EXPECT_EQ(std::string::npos, log().find("Error")) << failureStory();
        }

        // The game started again headless with the aids _aids, its log.
        std::string playAgain(const std::vector<std::string>& _aids = {})
        {
            std::filesystem::remove(userFolder() + "tez.log");
            std::vector<std::string> variables{"XDG_DATA_HOME=" + mHome.path(), "ALSOFT_DRIVERS=null",
                                               "TEZ_HEADLESS_FRAMES=240"};
            variables.insert(variables.end(), _aids.begin(), _aids.end());
            EXPECT_EQ(0, playWith(variables)) << failureStory();
            return log();
        }

        // Every "Test aid: money <n>" in _text, in order.
        static std::vector<int> moneyIn(const std::string& _text)
        {
            const std::regex money("Test aid: money ([0-9]+)");
            std::vector<int> values;
            for (auto it = std::sregex_iterator(_text.begin(), _text.end(), money); it != std::sregex_iterator(); ++it)
                values.push_back(std::stoi((*it)[1]));
            return values;
        }

        // The stage the first level-up window is kept as.
        int mLevelUpStage = 21;
        bool mLevelUpKept = false;
        // The garbage piles the player has cleared.
        size_t mPilesCleared = 0;
        // The products taken into the hand before a guest wished them.
        std::multiset<std::string> mHeld;
        std::unique_ptr<tez::test::cXdotool> mInput;
        unsigned long mWindow = 0;
        // The windowed play's steps and clock while it runs.
        std::unique_ptr<tez::test::cPlaySteps> mSteps;
        std::unique_ptr<tez::test::cPlayClock> mClock;
    };
}

TEST_F(Playthrough, ANewPlayerPlaysFromTheLogosThroughTheFirstGuestsAMachineAndTwoLevelsAndTheCafeComesBackAsLeft)
{
    const cafePlay::cGameDbText db;
    const int machinePrice = int(cafePlay::cGameDbText::number(db.element("DeviceItem", "espresso", "Price"), "Price"));
    sCounters left{};
    std::string leftBlob, machineCell;
    {
        const std::unique_ptr<tez::test::cProcess> game =
            start({"XDG_DATA_HOME=" + mHome.path(), "ALSOFT_DRIVERS=null", kThroughPlaySpeed, "TEZ_TEST_SHOW_PLACES=1",
                   "TEZ_TEST_WATCH_DAY=1"});
        ASSERT_NE(0u, mWindow) << failureStory();

        // The logos: a key skips each.
        ASSERT_TRUE(waitFor("Module 'splash' is current")) << failureStory();
        screenshot(1, "logos");
        ASSERT_TRUE(throughLogos()) << failureStory();

        // Nobody has played yet: a name, then the game mode.
        ASSERT_TRUE(waitFor("the new-profile screen asks for a name")) << failureStory();
        screenshot(2, "new_profile");
        mInput->type("Mia");
        mInput->key("Return");
        ASSERT_TRUE(waitFor("the game mode is asked")) << failureStory();
        ASSERT_TRUE(clickUntil(kThroughGameModeX, kThroughGameModeY, "game mode 1 chosen")) << failureStory();
        ASSERT_TRUE(waitFor("Main menu: up for 'Mia'")) << failureStory();
        screenshot(3, "main_menu");

        // Play: the café loads and its story begins; Skip ends each scene.
        ASSERT_TRUE(clickUntil(kThroughPlayX, kThroughPlayY, "Module 'game' is current")) << failureStory();
        ASSERT_TRUE(waitFor("Comics episode 1 plays", 120s)) << failureStory();
        EXPECT_FALSE(logged("Game regime 0")) << "the café waits for its story";
        screenshot(4, "comics");
        ASSERT_TRUE(clickUntil(kThroughSkipX, kThroughSkipY, "Comics episode 1 ends", 60s)) << failureStory();
        ASSERT_TRUE(waitFor("Game regime 0")) << failureStory();

        // The welcome holds the new café until OK.
        ASSERT_TRUE(waitFor("Tutorial tip 'welcome' shows")) << failureStory();
        screenshot(5, "welcome");
        ASSERT_TRUE(clickUntil(kThroughTipOkX, kThroughTipOkY, "Tutorial tip 'welcome' done")) << failureStory();

        // The first guest: the tip points at her; a click takes her order.
        ASSERT_TRUE(waitFor("Tutorial tip 'get_order' shows", 120s)) << failureStory();
        std::string first;
        sVisitLog::sVisitor seat;
        ASSERT_TRUE(nextSeated(0, first, seat)) << failureStory();
        screenshot(6, "first_guest");
        ASSERT_TRUE(clickUntil(seat.x, seat.y, "Tutorial tip 'get_order' done")) << failureStory();

        // She wishes an espresso: the machine brews at a click, a click takes
        // the cup, a click on her hands it over.
        ASSERT_TRUE(waitFor("Tutorial tip 'click_cofem' shows")) << failureStory();
        screenshot(7, "brew_tip");
        // A drink first, then maybe an ice cream.
        const std::vector<std::string> wishes = wishesOf(first);
        ASSERT_FALSE(wishes.empty()) << failureStory();
        EXPECT_EQ("espresso", wishes[0]) << failureStory();
        take({"espresso"});
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(logged("Tutorial tip 'click_cofem' done")) << failureStory();
        EXPECT_TRUE(logged("Tutorial tip 'take_cup' done")) << failureStory();
        ASSERT_TRUE(waitFor("Tutorial tip 'give_task' shows")) << failureStory();
        screenshot(8, "cup_in_hand");
        ASSERT_TRUE(handOver(first, "Tutorial tip 'give_task' done")) << failureStory();

        // The rest of her wishes from the pastry case: she pays.
        take(std::vector<std::string>(wishes.begin() + 1, wishes.end()));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(handOver(first, paysLine(first))) << failureStory();
        screenshot(9, "first_guest_paid");

        // The tutorial points at the pastry case: a click takes a croissant
        // into the hand for a guest who will wish one.
        if (logged("Tutorial tip 'give_cruassan' shows") && !logged("Tutorial tip 'give_cruassan' done"))
        {
            int x = 0, y = 0;
            ASSERT_TRUE(pointOf(log(), "device 'icecream_case1' output 0", x, y)) << failureStory();
            ASSERT_TRUE(clickUntil(x, y, "Tutorial tip 'give_cruassan' done")) << failureStory();
            mHeld.insert("croissant");
        }

        // The tutorial points at the quest column: its first story quest's
        // button opens the quest's dialog, OK closes it.
        ASSERT_TRUE(waitFor("Tutorial tip 'see_service' shows")) << failureStory();
        int questX = 0, questY = 0;
        {
            std::vector<std::string> column;
            ASSERT_TRUE(cafePlay::lastMatch(log(), "Quest column: 'story0_client_service' at ([0-9]+) ([0-9]+);", column))
                << failureStory();
            questX = std::stoi(column[1]);
            questY = std::stoi(column[2]);
        }
        screenshot(10, "quest_tip");
        ASSERT_TRUE(clickUntil(questX, questY, "Quest dialog: 'story0_client_service', 1 rows: 1/3")) << failureStory();
        EXPECT_TRUE(waitFor("Tutorial tip 'see_service' done")) << failureStory();
        screenshot(11, "quest_dialog");
        ASSERT_TRUE(clickUntil(kThroughDialogOkX, kThroughDialogOkY, "Quest dialog closed")) << failureStory();

        // Two more guests served by hand complete the first story quest: its
        // reward is paid and the next story quest takes its place.
        for (int served = 1; served < 3; ++served)
        {
            std::string name;
            ASSERT_TRUE(waitingVisitor(name)) << failureStory();
            serve(name);
            if (HasFatalFailure())
                return;
            screenshot(11 + served, "guest_" + std::to_string(served + 1) + "_paid");
        }
        ASSERT_TRUE(waitFor("Quest 'story0_client_service' is complete")) << failureStory();
        ASSERT_TRUE(waitFor("Quest 'story0_first_brew' begins")) << failureStory();
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                std::vector<std::string> column;
                return cafePlay::lastMatch(log(), "Quest column:([^\n]*)", column) &&
                       column[1].find("story0_first_brew") != std::string::npos &&
                       column[1].find("story0_client_service") == std::string::npos;
            },
            30s))
            << failureStory();
        screenshot(14, "first_quest_done");

        // A guest left garbage on her table: the tutorial points at it, a
        // click clears it. Guests are served until the day runs out.
        serveUntilClosed(0);
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(logged("Tutorial tip 'click_garbage' done")) << failureStory();

        // The day has run out: the café closes for arranging with its sign
        // by the door, which the tutorial points at.
        int signX = 0, signY = 0;
        ASSERT_TRUE(signAfter(0, signX, signY)) << failureStory();
        EXPECT_TRUE(waitFor("Tutorial tip 'click_open' shows")) << failureStory();
        screenshot(15, "day_over");

        // The sign opens the café for a new day.
        const size_t dayTwo = log().size();
        ASSERT_TRUE(openWithSign(signX, signY)) << failureStory();
        EXPECT_TRUE(logged("Tutorial tip 'click_open' done")) << failureStory();
        screenshot(16, "new_day");

        // The second day is served by hand until it runs out.
        serveUntilClosed(dayTwo);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(signAfter(dayTwo, signX, signY)) << failureStory();
        screenshot(17, "second_day_over");

        // Closed again, the tutorial points at the shop: its button slides
        // the shop in on the machines.
        ASSERT_TRUE(waitFor("Tutorial tip 'click_shop' shows")) << failureStory();
        screenshot(18, "shop_tip");
        size_t at = log().size();
        ASSERT_TRUE(clickUntilDone(cafePlay::kShopButton[0], cafePlay::kShopButton[1],
                                   [&] { return logFrom(at).find("Device shop: group 0 shows") != std::string::npos; }))
            << failureStory();
        EXPECT_TRUE(logged("Tutorial tip 'click_shop' done")) << failureStory();
        const int espressoX = cafePlay::shopBoxX(cafePlay::shopBoxes(logFrom(at), 0), "espresso");
        ASSERT_GT(espressoX, 0) << logFrom(at);

        // A second espresso machine: the café puts it on a free spot and asks.
        at = log().size();
        ASSERT_TRUE(clickUntil(espressoX, cafePlay::kShopBuyRow, "cDeviceBox::onBuyButtonespresso")) << logFrom(at);
        int x = 0, y = 0;
        ASSERT_TRUE(cafePlay::restingPlace([&] { return logFrom(at); }, "Put-device", x, y)) << logFrom(at);
        screenshot(19, "machine_placing");

        // Yes: it stands where it was put, its price (no discount runs in
        // a new café) taken once.
        const std::vector<int> moneyBefore = moneyIn(log());
        ASSERT_FALSE(moneyBefore.empty()) << failureStory();
        at = log().size();
        ASSERT_TRUE(clickUntil(x + cafePlay::kConfirmYesAt[0], y + cafePlay::kConfirmYesAt[1], "Bought 'espresso'"))
            << logFrom(at);
        std::vector<std::string> bought;
        ASSERT_TRUE(cafePlay::lastMatch(
            log(), "Bought 'espresso' \\(1\\) for ([0-9]+) money and 0 crystals, at (cell [0-9]+ [0-9]+)", bought))
            << logFrom(at);
        EXPECT_EQ(machinePrice, std::stoi(bought[1]));
        machineCell = bought[2];
        EXPECT_TRUE(waitFor("Tutorial tip 'buy_element' done")) << failureStory();
        ASSERT_TRUE(tez::test::waitUntil([&] { return !moneyIn(logFrom(at)).empty(); }, 30s)) << logFrom(at);
        EXPECT_EQ(moneyBefore.back() - std::stoi(bought[1]), moneyIn(logFrom(at)).front()) << "the price, once";
        screenshot(20, "machine_bought");

        // The shop slides in again after yes; its close button slides it out.
        ASSERT_TRUE(tez::test::waitUntil(
            [&] { return logFrom(at).find("Device shop: group") != std::string::npos; }, 30s))
            << logFrom(at);
        ASSERT_TRUE(clickUntil(cafePlay::kShopCloseButton[0], cafePlay::kShopCloseButton[1], "Device shop: slid out",
                               30s, count("Device shop: slid out") + 1))
            << logFrom(at);

        // The level-ups to levels 1 and 2 come from the guests, the quests
        // and the machine; the café opens day after day until both have come
        // and their windows have been looked at and closed.
        for (int day = 3; !logged("Level-up window shows level " + std::to_string(kThroughLevel)) && day < 16; ++day)
        {
            const size_t open = log().size();
            ASSERT_TRUE(openWithSign(signX, signY)) << failureStory();
            serveUntilClosed(open);
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(signAfter(open, signX, signY)) << failureStory();
        }
        answerWindows();
        ASSERT_TRUE(logged("Level-up window shows level 1")) << failureStory();
        ASSERT_TRUE(logged("Level-up window shows level " + std::to_string(kThroughLevel))) << failureStory();
        EXPECT_EQ(size_t(kThroughLevel), count("Level-up window closed")) << failureStory();
        EXPECT_TRUE(mLevelUpKept);
        screenshot(22, "furnished_at_level_" + std::to_string(kThroughLevel));

        // Out through the game menu and the main menu's exit question.
        leaveTheGame(*game, 23);
        if (HasFatalFailure())
            return;

        // What the player earned is in the save: the guests' pay and
        // experience, the quests' and awards' rewards, the levels' money, the
        // machine's price and its experience.
        const auto [money, experience] = cafePlay::checkPayments(db, sVisitLog(log()));
        const std::string text = log();
        const auto [questExperience, questMoney] =
            rewardsIn(text, "Quest '\\w+' is complete: ([0-9]+) experience, ([0-9]+) money");
        const auto [awardExperience, awardMoney] = rewardsIn(text, kAwardPays);
        leftBlob = saveBlob();
        left = cafePlay::countersOf(leftBlob);
        std::cout << "left: level " << left.level << ", experience " << left.experience << " (" << experience
                  << " from guests, " << questExperience << " from quests, " << awardExperience
                  << " from awards), money " << left.money << " (" << money << " from guests, " << questMoney
                  << " from quests, " << awardMoney << " from awards)" << std::endl;
        EXPECT_GT(money, 0);
        EXPECT_EQ(kThroughLevel, left.level);
        const unsigned machineExperience =
            unsigned(cafePlay::cGameDbText::number(db.element("DeviceItem", "espresso", "Bonus"), "Bonus"));
        // The save counts the experience past the levels reached; each
        // level-up paid its money.
        unsigned levelExperience = 0;
        int levelMoney = 0;
        for (uint32_t level = 1; level <= kThroughLevel; ++level)
        {
            const std::string id = std::to_string(level);
            levelExperience += unsigned(cafePlay::cGameDbText::number(db.element("Level", id, "Exp"), "Exp"));
            levelMoney += int(cafePlay::cGameDbText::number(db.element("Level", id, "Money"), "Money"));
        }
        EXPECT_EQ(experience + questExperience + awardExperience + machineExperience,
                  levelExperience + left.experience);
        const std::vector<int> shown = moneyIn(log());
        ASSERT_FALSE(shown.empty()) << failureStory();
        EXPECT_EQ(uint32_t(shown.back()), left.money) << "the money the café showed last";
        EXPECT_GE(int(left.money), 300 + money + questMoney + awardMoney + levelMoney - machinePrice - 20)
            << "the start, the guests' pay, the rewards and the machine";
        EXPECT_EQ(1u, count("Bought '")) << "one purchase, paid once";
    }

    // Started again, the café comes back as it was left.
    const std::string again = playAgain();
    EXPECT_NE(std::string::npos, again.find("(restored)")) << again;
    EXPECT_EQ(std::string::npos, again.find("Comics episode 1 plays")) << "the story was seen";
    for (const char* tip : {"welcome", "get_order", "click_cofem", "take_cup", "give_task", "see_service", "click_open",
                            "click_shop", "buy_element"})
        EXPECT_EQ(std::string::npos, again.find("Tutorial tip '" + std::string(tip) + "' shows"))
            << tip << " was followed: " << again;
    // Both machines stand, the bought one where it was put.
    std::vector<std::string> restored;
    ASSERT_TRUE(cafePlay::lastMatch(again, "The saved café is restored in the styles ([^\n]*)", restored)) << again;
    size_t machines = 0;
    for (size_t at = restored[1].find(" espresso at cell"); at != std::string::npos;
         at = restored[1].find(" espresso at cell", at + 1))
        ++machines;
    EXPECT_EQ(2u, machines) << restored[1];
    EXPECT_NE(std::string::npos, restored[1].find(" espresso at " + machineCell + ",")) << restored[1];
    // The first story quest is done and the next one is under way, as left.
    const std::string blob = saveBlob();
    EXPECT_EQ(kThroughQuestCompleted, questState(leftBlob, "story0_client_service"));
    for (const char* quest : {"story0_client_service", "story0_first_brew", "story0_croissants"})
        EXPECT_EQ(questState(leftBlob, quest), questState(blob, quest)) << quest;
    // An award stage whose count was reached as the café was left (the
    // count is saved) is paid as soon as the café runs again.
    const auto [awardExperience, awardMoney] = rewardsIn(again, kAwardPays);
    const sCounters back = cafePlay::countersOf(blob);
    EXPECT_EQ(left.level, back.level) << again;
    EXPECT_EQ(left.experience + awardExperience, back.experience) << again;
    EXPECT_EQ(int(left.money) + awardMoney, int(back.money)) << again;
    EXPECT_EQ(std::string::npos, again.find("Error")) << again;
}

// The fixture run: a café raised past what hand play earns in minutes.
TEST_F(Playthrough, ARaisedCafeBuysAPumpServesATwoPartRecipeHiresABaristaBuysTheFirstExpansionAndComesBackAsLeft)
{
    const cafePlay::cGameDbText db;
    const int pumpPrice =
        int(cafePlay::cGameDbText::number(db.element("DeviceItem", "syrup_chocolate", "Price"), "Price"));
    const int hirePrice =
        int(cafePlay::cGameDbText::number(db.element("Personal", "barista1", "hire_price"), "hire_price"));
    const std::string expansion = db.element("Expansion", "1", "Price");
    const int expansionPrice = int(cafePlay::cGameDbText::number(expansion, "Price"));
    const uint32_t expansionLevel = uint32_t(cafePlay::cGameDbText::number(expansion, "Level"));
    ASSERT_GT(pumpPrice, 0);
    ASSERT_GT(hirePrice, 0);
    ASSERT_GT(expansionPrice, 0);

    // A new café, played a little, then given the experience of every level
    // up to the first expansion's (the pump's and the barista's are below
    // it) and the money for all three and more: as it opens, it climbs
    // level by level, each level-up opening what that level brings.
    ASSERT_EQ(0, play(60)) << failureStory();
    std::string blob = saveBlob();
    ASSERT_EQ(0u, cafePlay::countersOf(blob).level);
    uint32_t experience = 0;
    for (uint32_t level = 1; level <= expansionLevel; ++level)
        experience +=
            uint32_t(cafePlay::cGameDbText::number(db.element("Level", std::to_string(level), "Exp"), "Exp"));
    const uint32_t startMoney = 5000;
    std::memcpy(&blob[cafePlay::kExperienceAt], &experience, 4);
    std::memcpy(&blob[cafePlay::kMoneyAt], &startMoney, 4);
    setSaveBlob(blob);
    std::filesystem::remove(userFolder() + "tez.log");

    sCounters left{};
    int freeCells = 0;
    std::string pumpCell;
    {
        const std::unique_ptr<tez::test::cProcess> game = start({"XDG_DATA_HOME=" + mHome.path(), "ALSOFT_DRIVERS=null",
                                                                 kFixturePlaySpeed, "TEZ_TEST_WATCH_DAY=1",
                                                                 "TEZ_TEST_SHOW_PLACES=1"});
        ASSERT_NE(0u, mWindow) << failureStory();
        ASSERT_TRUE(throughLogos()) << failureStory();
        // The profile the test made has no game mode yet.
        ASSERT_TRUE(waitFor("the game mode is asked")) << failureStory();
        ASSERT_TRUE(clickUntil(kThroughGameModeX, kThroughGameModeY, "game mode 1 chosen")) << failureStory();
        ASSERT_TRUE(waitFor("Main menu: up for '")) << failureStory();
        ASSERT_TRUE(clickUntil(kThroughPlayX, kThroughPlayY, "Module 'game' is current")) << failureStory();

        // The café climbs to the expansion's level, each level-up window
        // looked at and closed.
        mLevelUpStage = 29;
        const std::string reached = "Level-up window shows level " + std::to_string(expansionLevel);
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                answerWindows();
                return logged(reached) && count("Level-up window shows") == count("Level-up window closed");
            },
            180s))
            << failureStory();
        EXPECT_EQ(size_t(expansionLevel), count("Level-up window shows")) << "one window a level";

        // The day runs out; closed for arranging, the shop, the staff and
        // the expansions are in reach.
        int signX = 0, signY = 0;
        ASSERT_TRUE(signAfter(0, signX, signY)) << failureStory();
        screenshot(30, "fixture_closed");

        // The shop's machines hold the chocolate syrup pump: bought, it
        // stands on a free spot for its price, taken once.
        size_t at = log().size();
        std::vector<std::string> shown;
        ASSERT_TRUE(clickUntilDone(cafePlay::kShopButton[0], cafePlay::kShopButton[1],
                                   [&] {
                                       return cafePlay::lastMatch(logFrom(at), "Device shop: group ([0-9]+) shows",
                                                                  shown);
                                   }))
            << failureStory();
        ASSERT_EQ("0", shown[1]) << "the shop opens on its machines: " << logFrom(at);
        const std::vector<std::string> machines = cafePlay::shopBoxes(logFrom(at), 0);
        const int pumpX = cafePlay::shopBoxX(machines, "syrup_chocolate");
        ASSERT_GT(pumpX, 0) << logFrom(at);
        ASSERT_LT(pumpX, 1024) << "the pump's box is in sight: " << logFrom(at);
        const size_t shopAt = at;
        at = log().size();
        ASSERT_TRUE(clickUntil(pumpX, cafePlay::kShopBuyRow, "cDeviceBox::onBuyButtonsyrup_chocolate"))
            << logFrom(shopAt);
        int x = 0, y = 0;
        ASSERT_TRUE(cafePlay::restingPlace([&] { return logFrom(at); }, "Put-device", x, y)) << logFrom(at);
        const std::vector<int> moneyAtPump = moneyIn(log());
        ASSERT_FALSE(moneyAtPump.empty()) << failureStory();
        at = log().size();
        ASSERT_TRUE(
            clickUntil(x + cafePlay::kConfirmYesAt[0], y + cafePlay::kConfirmYesAt[1], "Bought 'syrup_chocolate'"))
            << logFrom(at);
        std::vector<std::string> bought;
        ASSERT_TRUE(cafePlay::lastMatch(
            log(), "Bought 'syrup_chocolate' \\(1\\) for ([0-9]+) money and 0 crystals, at (cell [0-9]+ [0-9]+)",
            bought))
            << logFrom(at);
        EXPECT_EQ(pumpPrice, std::stoi(bought[1]));
        pumpCell = bought[2];
        ASSERT_TRUE(tez::test::waitUntil([&] { return !moneyIn(logFrom(at)).empty(); }, 30s)) << logFrom(at);
        EXPECT_EQ(moneyAtPump.back() - pumpPrice, moneyIn(logFrom(at)).front()) << "the price, once";

        // The pump makes three recipes of the café's espresso and pastry case
        // new: their panel takes the shop's place and tells of them until
        // its button closes it.
        std::vector<std::string> told;
        ASSERT_TRUE(
            tez::test::waitUntil([&] { return cafePlay::lastMatch(logFrom(at), "New recipes:([^\n]*)", told); }, 30s))
            << logFrom(at);
        EXPECT_EQ(" croissant_chocolate espresso1 icecream_lemon1", told[1]);
        screenshot(31, "new_recipes");
        ASSERT_TRUE(clickUntil(cafePlay::kNewRecipesBackX, cafePlay::kNewRecipesBackY[2], "New recipes panel closed"))
            << logFrom(at);
        screenshot(32, "pump_bought");

        // Open again: with the pump in the café, a guest's drink may be
        // the espresso with chocolate syrup. The first who comes alone
        // wishing it is served by hand (the cup, then the pump) and pays
        // its price; days are opened until one has.
        std::string guest;
        for (int day = 0; guest.empty() && day < 6; ++day)
        {
            const size_t open = log().size();
            ASSERT_TRUE(openWithSign(signX, signY)) << failureStory();
            const auto closed = [&] { return logFrom(open).find("Game regime 8") != std::string::npos; };
            ASSERT_TRUE(tez::test::waitUntil([&] { return twoPartWaiting(guest) || closed(); }, 240s)) << failureStory();
            if (!guest.empty())
            {
                serve(guest);
                if (HasFatalFailure())
                    return;
                ASSERT_TRUE(waitFor(paysLine(guest))) << failureStory();
            }
            ASSERT_TRUE(signAfter(open, signX, signY)) << failureStory();
        }
        ASSERT_FALSE(guest.empty()) << "nobody wished the two-part recipe in six days: " << failureStory();
        const std::vector<sVisitLog::sPayment> payments = sVisitLog(log()).payments;
        const auto paid = std::find_if(payments.begin(), payments.end(),
                                       [&](const sVisitLog::sPayment& _payment) { return _payment.visitor == guest; });
        ASSERT_NE(payments.end(), paid) << failureStory();
        std::vector<std::string> wished = wishesOf(guest), recipes = paid->recipes;
        std::sort(wished.begin(), wished.end());
        std::sort(recipes.begin(), recipes.end());
        EXPECT_EQ(wished, recipes);
        int price = 0;
        for (const std::string& recipe : paid->recipes)
            price += db.price(recipe);
        EXPECT_EQ(price, paid->money);
        screenshot(33, "two_part_recipe_served");

        // The HUD's staff button opens the staff window; Hire takes the
        // barista's price and she comes in through the entrance.
        ASSERT_TRUE(clickUntil(kFixtureStaffX, kFixtureStaffY, "Staff window shown at tab 0")) << failureStory();
        screenshot(34, "staff_window");
        at = log().size();
        const std::string hired = "Staff window: 'barista1' hired for " + std::to_string(hirePrice) + ", money left ";
        const std::vector<int> moneyAtHire = moneyIn(log());
        ASSERT_FALSE(moneyAtHire.empty()) << failureStory();
        const int afterHire = moneyAtHire.back() - hirePrice;
        ASSERT_TRUE(clickUntil(kFixtureHireX, kFixtureHireY, hired + std::to_string(afterHire))) << failureStory();
        ASSERT_TRUE(tez::test::waitUntil([&] { return !moneyIn(logFrom(at)).empty(); }, 30s)) << logFrom(at);
        EXPECT_EQ(std::vector<int>{afterHire}, moneyIn(logFrom(at))) << "the price, once";
        screenshot(35, "barista_hired");
        ASSERT_TRUE(clickUntil(kFixtureBackX, kFixtureBackY, "Staff window closed")) << failureStory();

        // The side terrace's buy button asks; Yes buys it for its price and
        // its cells join the floor.
        std::vector<std::string> buy, cells;
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                return cafePlay::lastMatch(
                    log(), "Test aid: expansion buy '(side_terrace[0-9]+)' shown at ([0-9]+) ([0-9]+)", buy);
            },
            30s))
            << failureStory();
        ASSERT_TRUE(cafePlay::lastMatch(log(), "Test aid: floor free cells ([0-9]+)", cells)) << failureStory();
        const int freeBefore = std::stoi(cells[1]);
        const std::vector<int> moneyBefore = moneyIn(log());
        ASSERT_FALSE(moneyBefore.empty()) << failureStory();
        const int moneyAtYes = moneyBefore.back();
        at = log().size();
        const auto grown = [&] { return logged("Test aid: expansion 1"); };
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                click(std::stoi(buy[2]), std::stoi(buy[3]));
                return clickUntilDone(kThroughLeaveYesX, kThroughLeaveYesY, grown, 5s);
            },
            60s))
            << logFrom(at);
        ASSERT_TRUE(tez::test::waitUntil([&] { return !moneyIn(logFrom(at)).empty(); }, 30s)) << logFrom(at);
        EXPECT_EQ(std::vector<int>{moneyAtYes - expansionPrice}, moneyIn(logFrom(at))) << "the price, once";
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                return cafePlay::lastMatch(log(), "Test aid: floor free cells ([0-9]+)", cells) &&
                       std::stoi(cells[1]) > freeBefore;
            },
            30s))
            << failureStory();
        EXPECT_GE(std::stoi(cells[1]) - freeBefore, 40) << "the side terrace opens: " << logFrom(at);
        freeCells = std::stoi(cells[1]);
        screenshot(36, "expansion_bought");

        // The sign opens the café and the barista comes to work; the day
        // runs out and the café closes again.
        const size_t open = log().size();
        ASSERT_TRUE(openWithSign(signX, signY)) << failureStory();
        ASSERT_TRUE(tez::test::waitUntil(
            [&] { return logFrom(open).find("Test aid: staff 'barista1' back") != std::string::npos; }, 60s))
            << logFrom(open);
        screenshot(37, "fixture_open");
        ASSERT_TRUE(signAfter(open, signX, signY)) << failureStory();
        screenshot(38, "fixture_closed_again");

        leaveTheGame(*game, 39);
        if (HasFatalFailure())
            return;
        left = cafePlay::countersOf(saveBlob());
        EXPECT_EQ(expansionLevel, left.level);
        EXPECT_EQ(uint32_t(moneyIn(log()).back()), left.money) << "the money the café showed last";
    }

    // Started again, the café keeps its pump, its barista, its terrace and
    // its counters.
    const std::string again = playAgain({"TEZ_TEST_WATCH_DAY=1"});
    EXPECT_NE(std::string::npos, again.find("(restored)")) << again;
    EXPECT_NE(std::string::npos, again.find(" syrup_chocolate at " + pumpCell + ",")) << again;
    EXPECT_NE(std::string::npos, again.find("Test aid: expansion 1")) << again;
    EXPECT_NE(std::string::npos, again.find("Test aid: floor free cells " + std::to_string(freeCells))) << again;
    EXPECT_NE(std::string::npos, again.find("Test aid: staff 'barista1'")) << again;
    const auto [awardExperience, awardMoney] = rewardsIn(again, kAwardPays);
    const sCounters back = cafePlay::countersOf(saveBlob());
    EXPECT_EQ(left.level, back.level) << again;
    EXPECT_EQ(left.experience + awardExperience, back.experience) << again;
    EXPECT_EQ(int(left.money) + awardMoney, int(back.money)) << again;
    EXPECT_EQ(std::string::npos, again.find("Tutorial tip")) << "the tutorial was taught: " << again;
    EXPECT_EQ(std::string::npos, again.find("Error")) << again;
}
