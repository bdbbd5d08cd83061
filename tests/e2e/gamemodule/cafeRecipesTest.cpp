// The recipe windows and the arranging bar as the player meets them, on the
// headless clock, with real mouse events. A new café gets a chocolate-syrup
// stand that is mounted the way a bought device is (a test aid): the
// new-recipes panel announces the recipes it makes possible; its button
// closes it and the recipes button shows the new recipes; the recipe book it
// opens lists what the café can make first and shows each new recipe once.
// In the arranging bar's sell mode a click on a table and Yes sell it: the
// money rises by its sell price and its cells are free again. The log tells
// the new recipes, each page the book shows, the device a sell dialog is
// for, the money and the free cells.
// Screenshots of each stage are kept in the tests' folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPaths.h"
#include "tezTestWait.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::cGameDbText;
    using cafePlay::cPlayedCafe;
    using cafePlay::cStageShots;
    using cafePlay::lastMatch;

    const int kRecipesSeries = 5;
    const int kRecipesSpeed = 4;
    // Where the layouts put the buttons, in a window of the UI's size.
    const int kRecipesButtonX = 966, kRecipesButtonY = 708;
    const int kBookBackX = 770, kBookBackY = 598;
    const int kArrangeX = 720, kArrangeY = 52;
    const int kSellModeX = 590, kSellModeY = 130;
    const int kDoneX = 360, kDoneY = 130;
    const int kYesX = 422, kYesY = 448;

    class CafeRecipes : public CafePlay
    {
    protected:
        bool logged(const std::string& _text) const { return log().find(_text) != std::string::npos; }

        // The pages the book has shown so far, each a list of "<Id><+|-><*?>".
        std::vector<std::vector<std::string>> pages() const
        {
            std::vector<std::vector<std::string>> all;
            static const std::regex page("Recipe book tab [0-9]+:([^\n]*)");
            const std::string text = cafePlay::linesWith(log(), "Recipe book tab ");
            for (auto it = std::sregex_iterator(text.begin(), text.end(), page); it != std::sregex_iterator(); ++it)
            {
                std::istringstream words((*it)[1].str());
                std::vector<std::string> entries;
                for (std::string word; words >> word;)
                    entries.push_back(word);
                all.push_back(entries);
            }
            return all;
        }

        // Two series of frames played on: a window's show has ended.
        static bool settle(const cStageShots& _shots)
        {
            const int from = _shots.lastFrame();
            return tez::test::waitUntil([&] { return _shots.lastFrame() >= from + 2 * kRecipesSeries; }, 60s);
        }

        // Presses (_x, _y) every second until _done holds; false after a minute.
        template <typename tDone>
        bool clickUntil(cPlayedCafe& _game, int _x, int _y, tDone _done)
        {
            return tez::test::waitUntil(
                [&] {
                    _game.clickAt(_x, _y);
                    return tez::test::waitUntil(_done, 1s);
                },
                60s);
        }
    };

    TEST_F(CafeRecipes, AMountedDeviceAnnouncesItsRecipesAndTheBookShowsWhatTheCafeMakesFirst)
    {
        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_recipes", kRecipesSeries);
        std::vector<std::string> variables = env(1000000);
        variables.push_back("TEZ_TEST_DEVICE=syrup_chocolate 9 0");
        variables.push_back("TEZ_TEST_NEW_RECIPES=1");
        cPlayedCafe game(variables, kRecipesSpeed, shots.series(), kRecipesSeries);
        ASSERT_TRUE(game.hasWindow()) << log();

        std::vector<std::string> told;
        ASSERT_TRUE(tez::test::waitUntil([&] { return lastMatch(log(), "New recipes:([^\n]*)", told); }, 60s))
            << log();
        std::istringstream words(told[1]);
        std::vector<std::string> fresh;
        for (std::string word; words >> word;)
            fresh.push_back(word);
        ASSERT_FALSE(fresh.empty());
        EXPECT_NE(std::find(fresh.begin(), fresh.end(), "espresso1"), fresh.end())
            << "espresso with chocolate syrup: the café has the espresso machine";
        ASSERT_TRUE(shots.keep("new_recipes"));

        // Its button closes it; then the book opens on the first new recipe's group.
        const size_t cards = std::min<size_t>(fresh.size(), 4);
        const std::string before = log();
        ASSERT_TRUE(clickUntil(game, cafePlay::kNewRecipesBackX, cafePlay::kNewRecipesBackY[cards - 1], [&] {
            game.clickAt(kRecipesButtonX, kRecipesButtonY);
            return !pages().empty();
        })) << log();
        ASSERT_TRUE(settle(shots));
        ASSERT_TRUE(shots.keep("book"));
        const std::vector<std::string> first = pages().back();
        ASSERT_FALSE(first.empty());
        // Makeable first: no "+" after a "-".
        bool seenUnmakeable = false;
        int newOnPage = 0;
        for (const std::string& entry : first)
        {
            const bool makeable = entry.find('+') != std::string::npos;
            EXPECT_FALSE(makeable && seenUnmakeable) << entry << " comes after a recipe the café cannot make";
            seenUnmakeable = seenUnmakeable || !makeable;
            newOnPage += entry.find('*') != std::string::npos ? 1 : 0;
        }
        EXPECT_GE(newOnPage, 1) << "the page shows a new recipe";

        // Closed and opened again (on the group of a new recipe left, if
        // any), the recipes the first page showed new are new no more.
        const size_t shown = pages().size();
        ASSERT_TRUE(clickUntil(game, kBookBackX, kBookBackY, [&] {
            game.clickAt(kRecipesButtonX, kRecipesButtonY);
            return pages().size() > shown;
        })) << log();
        ASSERT_TRUE(settle(shots));
        ASSERT_TRUE(shots.keep("book_again"));
        const std::vector<std::string> again = pages().back();
        for (const std::string& entry : first)
        {
            if (entry.find('*') == std::string::npos)
                continue;
            for (const std::string& later : again)
                EXPECT_NE(entry, later) << "still new";
        }

        EXPECT_EQ(0, game.close());
        EXPECT_FALSE(logged("Error")) << log();
    }

    TEST_F(CafeRecipes, InTheSellModeATableIsSoldForItsPriceAndItsCellsAreFree)
    {
        const cGameDbText db;
        const std::string table = db.element("DeviceItem", "table2_style0", "SellPrice");
        ASSERT_FALSE(table.empty());
        const int price = std::stoi(cGameDbText::attribute(table, "SellPrice"));

        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_arrange", kRecipesSeries);
        std::vector<std::string> variables = env(1000000);
        variables.push_back("TEZ_TEST_SHOW_PLACES=1");
        variables.push_back("TEZ_TEST_WATCH_DAY=1");
        cPlayedCafe game(variables, kRecipesSpeed, shots.series(), kRecipesSeries);
        ASSERT_TRUE(game.hasWindow()) << log();

        // A seated visitor makes the log tell where the devices are.
        int x = 0, y = 0;
        ASSERT_TRUE(tez::test::waitUntil([&] { return cafePlay::pointOf(log(), "device 'table2_style0'", x, y); }, 120s))
            << log();
        std::vector<std::string> cash, cells;
        ASSERT_TRUE(tez::test::waitUntil([&] { return lastMatch(log(), "Test aid: money ([0-9]+)", cash); }, 30s));
        ASSERT_TRUE(lastMatch(log(), "Test aid: floor free cells ([0-9]+)", cells)) << log();
        const int money = std::stoi(cash[1]);
        const int free = std::stoi(cells[1]);

        ASSERT_TRUE(clickUntil(game, kArrangeX, kArrangeY, [&] { return logged("Game regime 1"); })) << log();
        ASSERT_TRUE(clickUntil(game, kSellModeX, kSellModeY, [&] { return logged("Game regime 3"); })) << log();
        ASSERT_TRUE(shots.keep("sell_mode"));
        // The table; once the dialog over it has shown, its Yes.
        ASSERT_TRUE(clickUntil(game, x, y, [&] { return logged("Sell dialog for 'table2_style0'"); })) << log();
        const int clicked = shots.lastFrame();
        ASSERT_TRUE(tez::test::waitUntil([&] { return shots.lastFrame() >= clicked + 4 * kRecipesSeries; }, 60s));
        ASSERT_TRUE(shots.keep("sell_dialog"));
        std::vector<std::string> after;
        ASSERT_TRUE(clickUntil(game, kYesX, kYesY, [&] {
            return lastMatch(log(), "Test aid: money ([0-9]+)", after) && std::stoi(after[1]) != money;
        })) << log();
        EXPECT_EQ(money + price, std::stoi(after[1])) << "paid the table's sell price";
        ASSERT_TRUE(tez::test::waitUntil(
            [&] { return lastMatch(log(), "Test aid: floor free cells ([0-9]+)", cells) && std::stoi(cells[1]) > free; },
            30s))
            << log();
        ASSERT_TRUE(shots.keep("sold"));

        // The bar's own button opens the café again.
        ASSERT_TRUE(clickUntil(game, kDoneX, kDoneY, [&] {
            return std::regex_search(log().substr(log().rfind("Game regime 3")), std::regex("Game regime 0"));
        })) << log();
        EXPECT_EQ(0, game.close());
        EXPECT_FALSE(logged("Error")) << log();
    }
}
