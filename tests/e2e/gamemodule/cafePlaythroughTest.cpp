// The whole game as a new player meets it, in one windowed play under the
// test display with real keys and clicks, its clock raised by a test aid so
// that it runs in minutes: from an empty per-user folder the logos, a new
// profile, the main menu and Play; the opening comics skipped; the
// tutorial's first tips followed (the welcome, the first guest's order, the
// espresso brewed, taken and handed over, the pastry case, the quest tip
// that opens the first story quest's dialog); guests served by hand until
// that quest is complete, its reward paid and the next quest in its place;
// the day run out and the café opened again through its sign; the café left
// through the game menu and the game ended from the main menu. Started
// again, the café comes back as it was left: its counters, its quests and
// the tutorial's progress. The log tells where to click (test aids that
// only tell places); each stage keeps a screenshot
// "playthrough-<nn>-<stage>.png" in the tests' folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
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

    // Every frame lasts this many times its real time in game time.
    const char* const kThroughPlaySpeed = "TEZ_TEST_SPEED=4";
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
    const int kThroughMenuMainX = 512, kThroughMenuMainY = 570;
    const int kThroughLeaveYesX = 422, kThroughLeaveYesY = 450;
    const int kThroughExitYesX = 422, kThroughExitYesY = 480;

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

        // Clicks the window's pixel as a hand does, moving onto it first (the
        // café picks what is under the pointer when it moves).
        void click(int _x, int _y) const
        {
            mInput->moveTo(_x + 1, _y);
            mInput->moveTo(_x, _y);
            mInput->click();
        }
        // Clicks (_x, _y) every half second until the log holds _text
        // _times times: a window still sliding in misses a click.
        bool clickUntil(int _x, int _y, const std::string& _text, std::chrono::milliseconds _limit = 30s,
                        size_t _times = 1) const
        {
            return tez::test::waitUntil(
                [&] {
                    if (logged(_text, _times))
                        return true;
                    click(_x, _y);
                    return tez::test::waitUntil([&] { return logged(_text, _times); }, 500ms);
                },
                _limit);
        }

        // The window as the player sees it now, kept as stage _number.
        void screenshot(int _number, const std::string& _stage) const
        {
            std::ostringstream path;
            path << tez::test::kTestsDir << "/playthrough-" << std::setw(2) << std::setfill('0') << _number << "-"
                 << _stage << ".png";
            const std::string command = "import -window " + std::to_string(mWindow) + " " + path.str() + " 2>/dev/null";
            EXPECT_EQ(0, std::system(command.c_str())) << command;
            std::cout << "screenshot: " << path.str() << std::endl;
        }

        // The first visitor seated after the log's first _from characters,
        // with where it sits; false when none sat within the limit.
        bool nextSeated(size_t _from, std::string& _name, sVisitLog::sVisitor& _seat) const
        {
            return tez::test::waitUntil(
                [&] {
                    const std::string text = log();
                    const std::string rest = text.substr(std::min(_from, text.size()));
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
        // cream (output 1) ready to take.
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
                const bool brews = wish == "espresso";
                ASSERT_TRUE(brews || wish == "croissant" || wish == "icecream_lemon")
                    << "a wish the new café cannot make";
                const std::string device = brews ? "espresso" : "icecream_case1";
                const std::string output = wish == "icecream_lemon" ? "1" : "0";
                int x = 0, y = 0;
                ASSERT_TRUE(tez::test::waitUntil([&] { return pointOf(log(), "device '" + device + "'", x, y); }, 30s))
                    << log();
                const std::string said = "Device '" + device + "' ";
                if (brews)
                {
                    const size_t cooked = count(said + "has cooked its batch");
                    ASSERT_TRUE(clickUntil(x, y, said + "cooks", 30s, count(said + "cooks") + 1)) << log();
                    ASSERT_TRUE(waitFor(said + "has cooked its batch", 60s, cooked + 1)) << log();
                }
                ASSERT_TRUE(pointOf(log(), "device '" + device + "' output " + output, x, y)) << log();
                ASSERT_TRUE(clickUntil(x, y, said + "gives", 30s, count(said + "gives") + 1)) << log();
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

        // A seated visitor that has not paid or left yet, waited for.
        bool waitingVisitor(std::string& _name) const
        {
            return tez::test::waitUntil(
                [&] {
                    for (const auto& [name, v] : sVisitLog(log()).visitors)
                        if (v.sits >= 0 && v.pays < 0 && v.left < 0 && !v.turnedAway)
                        {
                            _name = name;
                            return true;
                        }
                    return false;
                },
                120s);
        }

        // A visitor served by hand: a click takes its order, the products it
        // wished go into the hand, and clicks on it hand them over until it pays.
        void serve(const std::string& _name)
        {
            SCOPED_TRACE(_name);
            if (!logged(_name + ".hello"))
            {
                ASSERT_TRUE(handOver(_name, _name + ".hello")) << log();
            }
            const std::vector<std::string> wishes = wishesOf(_name);
            ASSERT_FALSE(wishes.empty()) << log();
            take(wishes);
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(handOver(_name, paysLine(_name))) << log();
        }

        // The game menu's way back to the main menu: Escape opens the menu,
        // "Main menu" asks, Yes leaves. A click the sliding menu missed is
        // made again; Escape again if the menu never came.
        bool leaveToMainMenu(size_t _menus)
        {
            const std::string menu = "Module 'mainmenu' is current";
            for (int attempt = 0; attempt < 3 && !logged(menu, _menus + 1); ++attempt)
            {
                mInput->key("Escape");
                tez::test::waitUntil(
                    [&] {
                        if (logged(menu, _menus + 1))
                            return true;
                        click(kThroughMenuMainX, kThroughMenuMainY);
                        tez::test::waitUntil([&] { return logged(menu, _menus + 1); }, 500ms);
                        click(kThroughLeaveYesX, kThroughLeaveYesY);
                        return tez::test::waitUntil([&] { return logged(menu, _menus + 1); }, 500ms);
                    },
                    15s);
            }
            return logged(menu, _menus + 1);
        }

        // The products taken into the hand before a guest wished them.
        std::multiset<std::string> mHeld;
        std::unique_ptr<tez::test::cXdotool> mInput;
        unsigned long mWindow = 0;
    };
}

TEST_F(Playthrough, ANewPlayerPlaysFromTheLogosThroughTheFirstGuestsAndTheCafeComesBackAsLeft)
{
    const cafePlay::cGameDbText db;
    sCounters left{};
    std::string leftBlob;
    {
        tez::test::cProcess game({cafe()}, {"XDG_DATA_HOME=" + mHome.path(), "ALSOFT_DRIVERS=null", kThroughPlaySpeed,
                                            "TEZ_TEST_SHOW_PLACES=1", "TEZ_TEST_WATCH_DAY=1"});
        ASSERT_TRUE(tez::test::waitUntil([&] { return (mWindow = cafePlay::gameWindow()) != 0; }, 60s));
        mInput = std::make_unique<tez::test::cXdotool>(mWindow);
        mInput->focus();

        // The logos: a key skips each.
        ASSERT_TRUE(waitFor("Module 'splash' is current")) << log();
        screenshot(1, "logos");
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                if (logged("Module 'mainmenu' is current"))
                    return true;
                mInput->key("space");
                return tez::test::waitUntil([&] { return logged("Module 'mainmenu' is current"); }, 1s);
            },
            60s))
            << log();

        // Nobody has played yet: a name, then the game mode.
        ASSERT_TRUE(waitFor("the new-profile screen asks for a name")) << log();
        screenshot(2, "new_profile");
        mInput->type("Mia");
        mInput->key("Return");
        ASSERT_TRUE(waitFor("the game mode is asked")) << log();
        ASSERT_TRUE(clickUntil(kThroughGameModeX, kThroughGameModeY, "game mode 1 chosen")) << log();
        ASSERT_TRUE(waitFor("Main menu: up for 'Mia'")) << log();
        screenshot(3, "main_menu");

        // Play: the café loads and its story begins; Skip ends each scene.
        ASSERT_TRUE(clickUntil(kThroughPlayX, kThroughPlayY, "Module 'game' is current")) << log();
        ASSERT_TRUE(waitFor("Comics episode 1 plays", 120s)) << log();
        EXPECT_FALSE(logged("Game regime 0")) << "the café waits for its story";
        screenshot(4, "comics");
        ASSERT_TRUE(clickUntil(kThroughSkipX, kThroughSkipY, "Comics episode 1 ends", 60s)) << log();
        ASSERT_TRUE(waitFor("Game regime 0")) << log();

        // The welcome holds the new café until OK.
        ASSERT_TRUE(waitFor("Tutorial tip 'welcome' shows")) << log();
        screenshot(5, "welcome");
        ASSERT_TRUE(clickUntil(kThroughTipOkX, kThroughTipOkY, "Tutorial tip 'welcome' done")) << log();

        // The first guest: the tip points at her; a click takes her order.
        ASSERT_TRUE(waitFor("Tutorial tip 'get_order' shows", 120s)) << log();
        std::string first;
        sVisitLog::sVisitor seat;
        ASSERT_TRUE(nextSeated(0, first, seat)) << log();
        screenshot(6, "first_guest");
        ASSERT_TRUE(clickUntil(seat.x, seat.y, "Tutorial tip 'get_order' done")) << log();

        // She wishes an espresso: the machine brews at a click, a click takes
        // the cup, a click on her hands it over.
        ASSERT_TRUE(waitFor("Tutorial tip 'click_cofem' shows")) << log();
        screenshot(7, "brew_tip");
        // A drink first, then maybe an ice cream.
        const std::vector<std::string> wishes = wishesOf(first);
        ASSERT_FALSE(wishes.empty()) << log();
        EXPECT_EQ("espresso", wishes[0]) << log();
        take({"espresso"});
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(logged("Tutorial tip 'click_cofem' done")) << log();
        EXPECT_TRUE(logged("Tutorial tip 'take_cup' done")) << log();
        ASSERT_TRUE(waitFor("Tutorial tip 'give_task' shows")) << log();
        screenshot(8, "cup_in_hand");
        ASSERT_TRUE(handOver(first, "Tutorial tip 'give_task' done")) << log();

        // The rest of her wishes from the pastry case: she pays.
        take(std::vector<std::string>(wishes.begin() + 1, wishes.end()));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(handOver(first, paysLine(first))) << log();
        screenshot(9, "first_guest_paid");

        // The tutorial points at the pastry case: a click takes a croissant
        // into the hand for a guest who will wish one.
        if (logged("Tutorial tip 'give_cruassan' shows") && !logged("Tutorial tip 'give_cruassan' done"))
        {
            int x = 0, y = 0;
            ASSERT_TRUE(pointOf(log(), "device 'icecream_case1' output 0", x, y)) << log();
            ASSERT_TRUE(clickUntil(x, y, "Tutorial tip 'give_cruassan' done")) << log();
            mHeld.insert("croissant");
        }

        // The tutorial points at the quest column: its first story quest's
        // button opens the quest's dialog, OK closes it.
        ASSERT_TRUE(waitFor("Tutorial tip 'see_service' shows")) << log();
        int questX = 0, questY = 0;
        {
            std::vector<std::string> column;
            ASSERT_TRUE(cafePlay::lastMatch(log(), "Quest column: 'story0_client_service' at ([0-9]+) ([0-9]+);", column))
                << log();
            questX = std::stoi(column[1]);
            questY = std::stoi(column[2]);
        }
        screenshot(10, "quest_tip");
        ASSERT_TRUE(clickUntil(questX, questY, "Quest dialog: 'story0_client_service', 1 rows: 1/3")) << log();
        EXPECT_TRUE(waitFor("Tutorial tip 'see_service' done")) << log();
        screenshot(11, "quest_dialog");
        ASSERT_TRUE(clickUntil(kThroughDialogOkX, kThroughDialogOkY, "Quest dialog closed")) << log();

        // Two more guests served by hand complete the first story quest: its
        // reward is paid and the next story quest takes its place.
        for (int served = 1; served < 3; ++served)
        {
            std::string name;
            ASSERT_TRUE(waitingVisitor(name)) << log();
            serve(name);
            if (HasFatalFailure())
                return;
            screenshot(11 + served, "guest_" + std::to_string(served + 1) + "_paid");
        }
        ASSERT_TRUE(waitFor("Quest 'story0_client_service' is complete")) << log();
        ASSERT_TRUE(waitFor("Quest 'story0_first_brew' begins")) << log();
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                std::vector<std::string> column;
                return cafePlay::lastMatch(log(), "Quest column:([^\n]*)", column) &&
                       column[1].find("story0_first_brew") != std::string::npos &&
                       column[1].find("story0_client_service") == std::string::npos;
            },
            30s))
            << log();
        screenshot(14, "first_quest_done");

        // The day runs out: the café closes for arranging with its sign by the door.
        ASSERT_TRUE(waitFor("Game regime 8", 240s)) << log();
        int signX = 0, signY = 0;
        ASSERT_TRUE(tez::test::waitUntil([&] { return pointOf(log(), "sign shown", signX, signY); }, 30s)) << log();
        screenshot(15, "day_over");

        // The sign opens the café for a new day.
        const size_t from = log().size();
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                if (log().find("Game regime 0", from) != std::string::npos)
                    return true;
                click(signX, signY);
                return tez::test::waitUntil([&] { return log().find("Game regime 0", from) != std::string::npos; }, 1s);
            },
            60s))
            << log();
        screenshot(16, "new_day");

        // Back to the main menu through the game menu, then the exit question's Yes.
        ASSERT_TRUE(leaveToMainMenu(count("Module 'mainmenu' is current"))) << log();
        ASSERT_TRUE(waitFor("Main menu: up for 'Mia'", 60s, 2)) << log();
        screenshot(20, "back_in_main_menu");
        ASSERT_TRUE(clickUntil(kThroughExitX, kThroughExitY, "Main menu: the exit question is asked")) << log();
        ASSERT_TRUE(clickUntil(kThroughExitYesX, kThroughExitYesY, "Main menu: the player leaves the game")) << log();
        ASSERT_EQ(0, game.wait(60s)) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();

        // What the player earned by hand is in the save.
        const auto [money, experience] = cafePlay::checkPayments(db, sVisitLog(log()));
        leftBlob = saveBlob();
        left = cafePlay::countersOf(leftBlob);
        std::cout << "left: level " << left.level << ", experience " << left.experience << " (" << experience
                  << " from guests), money " << left.money << " (" << money << " from guests)" << std::endl;
        EXPECT_GT(money, 0);
        // The guests' experience and the first story quest's reward.
        EXPECT_EQ(experience + 15, left.experience);
        std::vector<std::string> shown;
        ASSERT_TRUE(cafePlay::lastMatch(log(), "Test aid: money ([0-9]+)", shown)) << log();
        EXPECT_EQ(std::stoul(shown[1]), left.money) << "the money the café showed last";
        EXPECT_GE(left.money, 300u + uint32_t(money) + 40u - 20u) << "the start, the guests' pay and the quest's reward";
    }

    // Started again, the café comes back as it was left.
    std::filesystem::remove(userFolder() + "tez.log");
    ASSERT_EQ(0, tez::test::cProcess({cafe()}, {"XDG_DATA_HOME=" + mHome.path(), "ALSOFT_DRIVERS=null",
                                                "TEZ_HEADLESS_FRAMES=240"})
                     .wait(120s))
        << log();
    const std::string again = log();
    EXPECT_NE(std::string::npos, again.find("(restored)")) << again;
    EXPECT_EQ(std::string::npos, again.find("Comics episode 1 plays")) << "the story was seen";
    for (const char* tip : {"welcome", "get_order", "click_cofem", "take_cup", "give_task", "see_service"})
        EXPECT_EQ(std::string::npos, again.find("Tutorial tip '" + std::string(tip) + "' shows"))
            << tip << " was followed: " << again;
    // The first story quest is done and the next one is under way, as left.
    const std::string blob = saveBlob();
    EXPECT_EQ(kThroughQuestCompleted, questState(leftBlob, "story0_client_service"));
    EXPECT_EQ(kThroughQuestActive, questState(leftBlob, "story0_first_brew"));
    EXPECT_EQ(kThroughQuestCompleted, questState(blob, "story0_client_service"));
    EXPECT_EQ(kThroughQuestActive, questState(blob, "story0_first_brew"));
    const sCounters back = cafePlay::countersOf(saveBlob());
    EXPECT_EQ(left.level, back.level);
    EXPECT_EQ(left.experience, back.experience);
    EXPECT_EQ(left.money, back.money);
    EXPECT_EQ(std::string::npos, again.find("Error")) << again;
}
