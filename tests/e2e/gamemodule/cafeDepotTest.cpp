// The depot and the inventory in the played café, on the headless clock,
// with real mouse events. The game never makes them; a test asks for them
// (TEZ_TEST_DEPOT) and grants the café item rewards as it opens: forty
// coffee beans (the beans' slot is full, so all of them are kept) and two
// roses. The player brings the HUD's panels in, opens the depot from its
// button, buys the beans a bigger store and closes it; then opens the
// inventory, where the beans and the roses lie, newest first, and pours the
// beans into the depot from their panel: what fits goes in, the rest stays.
// The log tells each step; screenshots of each stage are kept in the tests'
// folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPaths.h"
#include "tezTestWait.h"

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

    const int kDepotSeries = 5;
    const int kDepotSpeed = 4;
    // Where the HUD and the windows put their buttons (UI points).
    const int kHideX = 656, kHideY = 52;
    const int kDepotX = 968, kDepotY = 330;
    const int kInventoryX = 802, kInventoryY = 52;
    // From the depot box's centre to its "Bigger" button (depot.xml).
    const int kUpgradeDX = -6, kUpgradeDY = -4;
    const int kDepotCloseX = 760, kDepotCloseY = 626;
    const int kUseX = 422, kUseY = 458;
    const int kInventoryCloseX = 512, kInventoryCloseY = 598;

    class CafeDepot : public CafePlay
    {
    protected:
        // The line after _from that matches _pattern; its groups (the whole
        // match first) into _groups.
        size_t lineOf(const std::string& _pattern, size_t _from, std::vector<std::string>* _groups = nullptr) const
        {
            const std::string text = log();
            if (_from >= text.size())
                return std::string::npos;
            std::smatch m;
            const std::string rest = text.substr(_from);
            if (!std::regex_search(rest, m, std::regex(_pattern)))
                return std::string::npos;
            if (_groups)
                _groups->assign(m.begin(), m.end());
            return _from + size_t(m.position(0)) + 1;
        }
        size_t waitFor(const std::string& _pattern, size_t _from, std::vector<std::string>* _groups = nullptr)
        {
            size_t at = std::string::npos;
            tez::test::waitUntil([&] { return (at = lineOf(_pattern, _from, _groups)) != std::string::npos; }, 60s);
            return at;
        }
        // Clicks (_x, _y) until a line matching _pattern comes after _from.
        size_t clickUntil(cPlayedCafe& _game, int _x, int _y, const std::string& _pattern, size_t _from,
                          std::vector<std::string>* _groups = nullptr)
        {
            size_t at = std::string::npos;
            tez::test::waitUntil(
                [&] {
                    if ((at = lineOf(_pattern, _from, _groups)) != std::string::npos)
                        return true;
                    _game.clickAt(_x, _y);
                    return false;
                },
                60s);
            return at;
        }
        // For a click that must count once: clicks (_x, _y), then waits a
        // while for a line matching _pattern before clicking again.
        size_t clickOnceUntil(cPlayedCafe& _game, int _x, int _y, const std::string& _pattern, size_t _from)
        {
            size_t at = std::string::npos;
            for (int attempt = 0; attempt < 6 && at == std::string::npos; ++attempt)
            {
                _game.clickAt(_x, _y);
                tez::test::waitUntil([&] { return (at = lineOf(_pattern, _from)) != std::string::npos; }, 10s);
            }
            return at;
        }
    };

    TEST_F(CafeDepot, TheDepotGetsABiggerStoreAndAKeptGoodIsPouredIntoItFromTheInventory)
    {
        // A new café with the money for a bigger store.
        ASSERT_EQ(0, play(60)) << log();
        std::string blob = saveBlob();
        const uint32_t money = 2000;
        ASSERT_GE(blob.size(), cafePlay::kMoneyAt + 4);
        std::memcpy(&blob[cafePlay::kMoneyAt], &money, 4);
        setSaveBlob(blob);

        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_depot", kDepotSeries);
        std::vector<std::string> variables = env(1000000);
        variables.push_back("TEZ_TEST_DEPOT=1");
        variables.push_back("TEZ_TEST_REWARD=depot_product_item:coffee_beans:40 gift_item:rose:1 gift_item:rose:1");
        cPlayedCafe game(variables, kDepotSpeed, shots.series(), kDepotSeries);
        ASSERT_TRUE(game.hasWindow()) << log();

        // The rewards: the beans' slot is full, so all forty are kept.
        const size_t kept = waitFor("Inventory: 'rose' now 2", 0);
        ASSERT_NE(std::string::npos, kept) << log();
        ASSERT_NE(std::string::npos, lineOf("0 of 'coffee_beans' poured into the depot, 40 left", 0)) << log();

        // The open café keeps its side panels away: the hide button brings
        // them in, and the depot's button on its plaque opens the depot.
        // The hide button toggles them (its first click only folds the
        // group it thinks is out), so it is clicked every three seconds and
        // the depot's button in between.
        std::vector<std::string> depot;
        size_t shown = std::string::npos;
        auto lastHide = std::chrono::steady_clock::now() - 1h;
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                if ((shown = lineOf("Depot window shown:.* coffee_beans 30/30 at ([0-9]+) ([0-9]+);", kept, &depot)) !=
                    std::string::npos)
                    return true;
                if (std::chrono::steady_clock::now() - lastHide > 3s)
                {
                    game.clickAt(kHideX, kHideY);
                    lastHide = std::chrono::steady_clock::now();
                }
                else
                    game.clickAt(kDepotX, kDepotY);
                return false;
            },
            90s))
            << log();
        ASSERT_TRUE(shots.keep("depot"));

        // A bigger store for the beans: 300 coins, room 45, the 30 kept.
        const int boxX = std::stoi(depot[1]), boxY = std::stoi(depot[2]);
        const size_t upgraded = clickOnceUntil(game, boxX + kUpgradeDX, boxY + kUpgradeDY,
                                           "Depot: 'coffee_beans' upgraded to 1, room 45 for 300", shown);
        ASSERT_NE(std::string::npos, upgraded) << log();
        EXPECT_EQ(std::string::npos, lineOf("upgraded to 2", upgraded)) << "one click, one upgrade";
        ASSERT_TRUE(shots.keep("bigger_store"));
        const size_t closed = clickUntil(game, kDepotCloseX, kDepotCloseY, "Depot window closed", upgraded);
        ASSERT_NE(std::string::npos, closed) << log();

        // The inventory: the roses came last, so they come first.
        std::vector<std::string> inventory;
        const size_t listed =
            clickUntil(game, kInventoryX, kInventoryY,
                       "Inventory window shown: rose x2 at [0-9]+ [0-9]+; coffee_beans x40 at ([0-9]+) ([0-9]+);",
                       closed, &inventory);
        ASSERT_NE(std::string::npos, listed) << log();
        ASSERT_TRUE(shots.keep("inventory"));

        // The beans' panel pours what fits: 15 go in, 25 stay.
        const int beansX = std::stoi(inventory[1]), beansY = std::stoi(inventory[2]);
        const size_t panel =
            clickUntil(game, beansX, beansY, "Inventory item panel shown for 'coffee_beans'", listed);
        ASSERT_NE(std::string::npos, panel) << log();
        ASSERT_TRUE(shots.keep("beans_panel"));
        const size_t poured =
            clickOnceUntil(game, kUseX, kUseY, "15 of 'coffee_beans' poured into the depot, 25 left", panel);
        ASSERT_NE(std::string::npos, poured) << log();
        ASSERT_NE(std::string::npos, waitFor("Inventory window group 0: rose coffee_beans", poured)) << log();
        ASSERT_TRUE(shots.keep("poured"));
        ASSERT_NE(std::string::npos, clickUntil(game, kInventoryCloseX, kInventoryCloseY, "Inventory window closed",
                                                poured))
            << log();

        ASSERT_EQ(0, game.close()) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
    }
}
