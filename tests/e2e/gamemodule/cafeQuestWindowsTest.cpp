// The quest windows in the played game, with real clicks: five story quests
// (a test aid begins them as the café opens) stand in the HUD's quest
// column, four at a time; the column's arrow moves it one place; clicking a
// quest's button opens its dialog with one row per task and its progress;
// buying the tasks with crystals advances the quest and completes it, and
// the completed quest's button shrinks away while the column closes the
// gap. Started again from its save, the café shows its quests in the column
// at once, at their places, and their buttons open their dialogs.
// Screenshots of every stage are kept.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPaths.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"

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

    const int kQuestSeries = 20;
    const char* const kQuestIds = "story0_client_service story0_first_brew story0_croissants story0_tidy story1_two_hands";
    // The window's pixels (the UI's units in the 1024 x 768 window) of the
    // column's back arrow, of the first place and the step between places
    // ("game/ui/questbuttonspanel.xml"), and of the buy buttons of a quest
    // of two tasks ("game/ui/questdlg.xml").
    const int kQuestBackX = 56, kQuestBackY = 168;
    const int kQuestFirstPlaceY = 232, kQuestPlaceStep = 94;
    const int kQuestBuyX = 704, kQuestFirstBuyY = 340, kQuestSecondBuyY = 416;

    struct sShownQuestButton
    {
        std::string id;
        int x = 0, y = 0;
    };

    // The buttons the column showed when it last came to rest.
    std::vector<sShownQuestButton> shownQuestButtons(const std::string& _log, size_t* _lines = nullptr)
    {
        std::vector<sShownQuestButton> buttons;
        const std::regex line("Quest column:([^\n]*)");
        size_t count = 0;
        std::string last;
        const std::string told = cafePlay::linesWith(_log, "Quest column:");
        for (std::sregex_iterator it(told.begin(), told.end(), line), end; it != end; ++it, ++count)
            last = (*it)[1];
        const std::regex entry("'([^']+)' at (-?[0-9]+) (-?[0-9]+);");
        for (std::sregex_iterator it(last.begin(), last.end(), entry), end; it != end; ++it)
            buttons.push_back({(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3])});
        if (_lines)
            *_lines = count;
        return buttons;
    }

    const sShownQuestButton* findShown(const std::vector<sShownQuestButton>& _buttons, const std::string& _id)
    {
        for (const sShownQuestButton& button : _buttons)
            if (button.id == _id)
                return &button;
        return nullptr;
    }

    class CafeQuestWindows : public CafePlay
    {
    };
}

TEST_F(CafeQuestWindows, TheColumnScrollsOpensTheDialogAndClosesTheGapOfABoughtQuest)
{
    cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_quest_windows", kQuestSeries);
    std::vector<std::string> variables = env(1000000);
    variables.push_back(std::string("TEZ_TEST_QUESTS=") + kQuestIds);
    cPlayedCafe game(variables, 1, shots.series(), kQuestSeries);
    ASSERT_TRUE(game.hasWindow()) << log();

    // Five quests, four places: the last activation scrolled the column so
    // that the quest first begun shows at the bottom.
    ASSERT_TRUE(tez::test::waitUntil([&] {
        return log().find("Quest 'story1_two_hands' begins") != std::string::npos && shownQuestButtons(log()).size() == 4 &&
               findShown(shownQuestButtons(log()), "story0_client_service");
    }, 120s)) << log();
    ASSERT_TRUE(shots.keep("column"));
    std::vector<sShownQuestButton> shown = shownQuestButtons(log());
    EXPECT_EQ(nullptr, findShown(shown, "story1_two_hands")) << "the newest story quest stands first, above the window";
    for (const sShownQuestButton& button : shown)
        EXPECT_EQ(56, button.x) << button.id;

    // The back arrow brings the first place into view.
    size_t lines = 0;
    shownQuestButtons(log(), &lines);
    ASSERT_TRUE(tez::test::waitUntil([&] {
        size_t now = 0;
        const std::vector<sShownQuestButton> buttons = shownQuestButtons(log(), &now);
        return now > lines && findShown(buttons, "story1_two_hands");
    }, 30s, [&] { game.clickAt(kQuestBackX, kQuestBackY); })) << log();
    shown = shownQuestButtons(log());
    ASSERT_EQ(4u, shown.size());
    EXPECT_EQ("story1_two_hands", shown[0].id);
    EXPECT_EQ(kQuestFirstPlaceY, shown[0].y);
    EXPECT_EQ(nullptr, findShown(shown, "story0_client_service"));
    ASSERT_TRUE(shots.keep("scrolled"));

    // The tidy-up quest's dialog: two rows, nothing done yet.
    const sShownQuestButton* tidy = findShown(shown, "story0_tidy");
    ASSERT_NE(nullptr, tidy) << log();
    const int tidyX = tidy->x, tidyY = tidy->y;
    ASSERT_TRUE(tez::test::waitUntil([&] { return log().find("Quest dialog: 'story0_tidy', 2 rows: 0/4 0/6") != std::string::npos; },
                                     30s, [&] { game.clickAt(tidyX, tidyY); }))
        << log();
    ASSERT_TRUE(shots.keep("dialog"));

    // Each task costs 2 of the new café's 5 crystals: the first one bought
    // advances the quest, the second completes it and the dialog goes.
    ASSERT_TRUE(tez::test::waitUntil([&] { return log().find("Quest 'story0_tidy': 1/2 tasks done") != std::string::npos; },
                                     30s, [&] { game.clickAt(kQuestBuyX, kQuestFirstBuyY); }))
        << log();
    ASSERT_TRUE(shots.keep("bought"));
    ASSERT_TRUE(tez::test::waitUntil([&] { return log().find("Quest 'story0_tidy' is complete") != std::string::npos; },
                                     30s, [&] { game.clickAt(kQuestBuyX, kQuestSecondBuyY); }))
        << log();

    // Its reward flies, then its button shrinks away and the column closes
    // the gap: the four other quests stand at the first four places.
    ASSERT_TRUE(tez::test::waitUntil([&] {
        const std::vector<sShownQuestButton> buttons = shownQuestButtons(log());
        return buttons.size() == 4 && !findShown(buttons, "story0_tidy") && buttons[3].y == kQuestFirstPlaceY + 3 * kQuestPlaceStep;
    }, 60s)) << log();
    shown = shownQuestButtons(log());
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(kQuestFirstPlaceY + int(i) * kQuestPlaceStep, shown[i].y) << shown[i].id;
    EXPECT_TRUE(findShown(shown, "story0_client_service")) << "the quest below moved up into view";
    ASSERT_TRUE(shots.keep("gap_closed"));

    // The column takes clicks again: the quest that moved up opens its dialog.
    const sShownQuestButton* moved = findShown(shown, "story0_client_service");
    const int movedX = moved->x, movedY = moved->y;
    EXPECT_TRUE(tez::test::waitUntil([&] { return log().find("Quest dialog: 'story0_client_service'") != std::string::npos; },
                                     30s, [&] { game.clickAt(movedX, movedY); }))
        << log();
    EXPECT_EQ(0, game.close());
    EXPECT_EQ(std::string::npos, log().find("Error")) << log();
}

TEST_F(CafeQuestWindows, AfterARestartTheColumnShowsTheSavedQuestsAndTheirButtonsOpenThem)
{
    ASSERT_EQ(0, play(120, "", 0, {"TEZ_TEST_QUESTS=story0_client_service story0_tidy"})) << log();
    const std::vector<sShownQuestButton> saved = shownQuestButtons(log());
    ASSERT_EQ(2u, saved.size()) << log();

    cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_quest_restart", kQuestSeries);
    cPlayedCafe game(env(1000000), 1, shots.series(), kQuestSeries);
    ASSERT_TRUE(game.hasWindow()) << log();
    ASSERT_TRUE(tez::test::waitUntil([&] { return shownQuestButtons(log()).size() == saved.size(); }, 120s)) << log();
    const std::vector<sShownQuestButton> shown = shownQuestButtons(log());
    for (size_t i = 0; i < shown.size(); ++i)
    {
        EXPECT_EQ(saved[i].id, shown[i].id);
        EXPECT_EQ(56, shown[i].x) << shown[i].id;
        EXPECT_EQ(kQuestFirstPlaceY + int(i) * kQuestPlaceStep, shown[i].y) << shown[i].id;
    }
    ASSERT_TRUE(shots.keep("column"));

    // Each button, clicked at its place in the column, opens its quest.
    tez::test::cXdotool keys(cafePlay::gameWindow());
    for (size_t i = 0; i < shown.size(); ++i)
    {
        const std::string opened = "Quest dialog: '" + shown[i].id + "'";
        const int y = kQuestFirstPlaceY + int(i) * kQuestPlaceStep;
        EXPECT_TRUE(tez::test::waitUntil([&] { return log().find(opened) != std::string::npos; }, 30s,
                                         [&] { game.clickAt(56, y); }))
            << log();
        ASSERT_TRUE(shots.keep("dialog_" + std::to_string(i)));
        keys.key("Escape");
        ASSERT_TRUE(shots.keep("closed_" + std::to_string(i)));
    }
    EXPECT_EQ(0, game.close());
    EXPECT_EQ(std::string::npos, log().find("no quest button")) << log();
    EXPECT_EQ(std::string::npos, log().find("Error")) << log();
}
