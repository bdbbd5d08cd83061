// The quest dialog's help buttons in the played game, with real clicks: a
// story quest about serving tables (test aids begin it as the café opens,
// which has a serving table)
// offers help for hiring a waiter and for putting a product on the serving
// table. The staff-hiring help closes the dialog and opens the staff window
// on the waiters' tab with an arrow at the hire button; the serving-table
// help points at the table. Screenshots of every stage are kept.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPaths.h"
#include "tezTestWait.h"

#include <chrono>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::cPlayedCafe;
    using cafePlay::cStageShots;

    const int kHintSeries = 20;
    const char* const kHintQuest = "story3_table_service";
    // The window's pixels (the UI's units in the 1024 x 768 window) of the
    // help buttons of a quest of three tasks ("game/ui/questdlg.xml": the
    // rows' places and the help button's place in a row), and of the staff
    // window's back button ("game/ui/staffsview.xml").
    const int kHelpX = 640, kSecondHelpY = 378, kThirdHelpY = 454;
    const int kStaffBackX = 512, kStaffBackY = 622;

    // Where the quest column last showed the quest's button; false when it
    // showed none.
    bool questButton(const std::string& _log, const std::string& _id, int& _x, int& _y)
    {
        const std::regex line("Quest column:([^\n]*)");
        std::string last;
        const std::string told = cafePlay::linesWith(_log, "Quest column:");
        for (std::sregex_iterator it(told.begin(), told.end(), line), end; it != end; ++it)
            last = (*it)[1];
        std::smatch match;
        if (!std::regex_search(last, match, std::regex("'" + _id + "' at (-?[0-9]+) (-?[0-9]+);")))
            return false;
        _x = std::stoi(match[1]);
        _y = std::stoi(match[2]);
        return true;
    }

    size_t timesLogged(const std::string& _text, const std::string& _what)
    {
        size_t found = 0;
        for (size_t at = _text.find(_what); at != std::string::npos; at = _text.find(_what, at + 1))
            ++found;
        return found;
    }

    class CafeQuestHints : public CafePlay
    {
    };
}

TEST_F(CafeQuestHints, TheHelpButtonsCloseTheDialogAndPointAtTheStaffPageAndTheServingTable)
{
    cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_quest_hints", kHintSeries);
    std::vector<std::string> variables = env(1000000);
    variables.push_back(std::string("TEZ_TEST_QUESTS=") + kHintQuest);
    variables.push_back("TEZ_TEST_DEVICE=oficiant_table0_0 13 1");
    cPlayedCafe game(variables, 1, shots.series(), kHintSeries);
    ASSERT_TRUE(game.hasWindow()) << log();

    int questX = 0, questY = 0;
    ASSERT_TRUE(tez::test::waitUntil([&] { return questButton(log(), kHintQuest, questX, questY); }, 120s)) << log();
    const std::string dialog = std::string("Quest dialog: '") + kHintQuest + "', 3 rows";

    // The waiter's help: the staff window on the waiters' tab, an arrow at
    // the hire button, the dialog gone.
    ASSERT_TRUE(tez::test::waitUntil([&] { return log().find(dialog) != std::string::npos; }, 30s,
                                     [&] { game.clickAt(questX, questY); }))
        << log();
    ASSERT_TRUE(shots.keep("dialog"));
    ASSERT_TRUE(tez::test::waitUntil([&] {
        return log().find("Quest hint 'hire_personnel': arrow at the hire button of 'waiter1'") != std::string::npos;
    }, 30s, [&] { game.clickAt(kHelpX, kSecondHelpY); })) << log();
    EXPECT_TRUE(tez::test::waitUntil([&] { return log().find("Staff window shown at tab 1") != std::string::npos; }, 30s))
        << log();
    ASSERT_TRUE(shots.keep("staff_window"));

    // Back in the café, the dialog again: the serving table's help.
    ASSERT_TRUE(tez::test::waitUntil([&] { return log().find("Staff window closed") != std::string::npos; }, 30s,
                                     [&] { game.clickAt(kStaffBackX, kStaffBackY); }))
        << log();
    ASSERT_TRUE(tez::test::waitUntil([&] { return timesLogged(log(), dialog) >= 2; }, 30s,
                                     [&] { game.clickAt(questX, questY); }))
        << log();
    ASSERT_TRUE(tez::test::waitUntil([&] {
        return log().find("Quest hint 'put_item_officiant_table': arrow at the serving table") != std::string::npos;
    }, 30s, [&] { game.clickAt(kHelpX, kThirdHelpY); })) << log();
    ASSERT_TRUE(shots.keep("serving_table"));

    // The dialog is shut: the quest's button opens it once more.
    EXPECT_TRUE(tez::test::waitUntil([&] { return timesLogged(log(), dialog) >= 3; }, 30s,
                                     [&] { game.clickAt(questX, questY); }))
        << log();
    EXPECT_EQ(0, game.close());
    EXPECT_EQ(std::string::npos, log().find("Error")) << log();
}
