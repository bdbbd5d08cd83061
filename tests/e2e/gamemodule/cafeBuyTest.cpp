// Buying in the played café, with real clicks on the headless clock, once
// the day is over and the café is being arranged: a machine bought from the
// shop stands in the café after yes and its price is taken once; its
// experience raises the café a level, whose window unlocks the restyles; a
// table the café holds its limit of opens the limit panel, and Escape gives
// the shop back; a restyle of the two-seat tables previews the new tables,
// no brings the old ones back for nothing and yes keeps the new ones for
// the style's price, once. Saved and started again, the café stands as it
// was furnished, and opened, a click on the bought machine makes it cook.
// Screenshots of each stage are kept in the tests' folder. A machine bought
// and waiting for its yes keeps the arrange button from starting: yes then
// pays it and it stands where it was drawn, and stays there. A bought
// machine is dragged from where it appears to the middle of the floor,
// its panel following it, and yes keeps it there. While the café is
// arranged a table is pressed where it is drawn and dragged to a free
// place; yes keeps it there, and it is there after the café is started
// again.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestImageReading.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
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
    using cafePlay::kConfirmNoAt;
    using cafePlay::kConfirmYesAt;
    using cafePlay::kLevelUpOk;
    using cafePlay::kShopBuyRow;
    using cafePlay::kShopButton;
    // The HUD's arrange button.
    const int kArrangeButton[2] = {720, 52};
    using cafePlay::kShopFurnitureTab;
    // The arranging bar's own button, which ends the arranging.
    const int kDoneArranging[2] = {360, 130};
    using cafePlay::shopBoxX;

    const int kBuySeries = 5;
    const int kBuySpeed = 12;
    // Green pixels that tell the put-device panel's yes button is drawn: the
    // darker part of its green, which the lighting and the hover change (150
    // was seen where it was drawn whole).
    const int kYesPixels = 80;
    const uint32_t kStartMoney = 5000;
    // A level short of the fifth by the espresso machine's experience: its
    // purchase raises the café to the level that unlocks the first restyle.
    const uint32_t kStartLevel = 4;
    const uint32_t kStartExperience = 395;

    class CafeBuy : public CafePlay
    {
    protected:
        // A new café saved at level 2, short of level 3 by more than the
        // espresso machine's experience, with the start's money.
        bool openAtLevelTwo()
        {
            if (play(60) != 0)
                return false;
            std::string blob = saveBlob();
            const uint32_t level = 2, experience = 160;
            cafePlay::setLevel(blob, level);
            std::memcpy(&blob[cafePlay::kExperienceAt], &experience, 4);
            std::memcpy(&blob[cafePlay::kMoneyAt], &kStartMoney, 4);
            setSaveBlob(blob);
            return true;
        }

        std::string logFrom(size_t _from) const
        {
            const std::string text = log();
            return text.substr(std::min(_from, text.size()));
        }

        // The first match of _pattern in the log after _from, waited for.
        bool waitFor(const std::string& _pattern, size_t _from, std::smatch& _match, std::string& _rest)
        {
            const std::regex pattern(_pattern);
            return tez::test::waitUntil(
                [&] {
                    _rest = logFrom(_from);
                    return std::regex_search(_rest, _match, pattern);
                },
                60s);
        }

        bool waitFor(const std::string& _pattern, size_t _from)
        {
            std::smatch match;
            std::string rest;
            return waitFor(_pattern, _from, match, rest);
        }

        // Clicks (_x, _y) until _pattern comes in the log after _from.
        bool clickUntil(cPlayedCafe& _game, int _x, int _y, const std::string& _pattern, size_t _from)
        {
            const std::regex pattern(_pattern);
            return tez::test::waitUntil(
                [&] {
                    const std::string rest = logFrom(_from);
                    if (std::regex_search(rest, pattern))
                        return true;
                    _game.clickAt(_x, _y);
                    return false;
                },
                60s);
        }

        // The boxes group _group shows once it is shown after _from, by
        // their devices' Ids; empty when it is not shown.
        std::vector<std::string> waitForGroup(int _group, size_t _from)
        {
            if (!waitFor("Device shop: group " + std::to_string(_group) + " shows", _from))
                return {};
            return cafePlay::shopBoxes(logFrom(_from), _group);
        }

        // Where the confirmation named _panel came to rest after _from.
        bool restingPlace(const std::string& _panel, size_t _from, int& _x, int& _y)
        {
            return cafePlay::restingPlace([&] { return logFrom(_from); }, _panel, _x, _y);
        }

        // Every "Test aid: money <n>" after _from, in order.
        std::vector<int> moneyAfter(size_t _from) const
        {
            const std::string rest = logFrom(_from);
            const std::regex money("Test aid: money ([0-9]+)");
            std::vector<int> values;
            for (auto it = std::sregex_iterator(rest.begin(), rest.end(), money); it != std::sregex_iterator(); ++it)
                values.push_back(std::stoi((*it)[1]));
            return values;
        }

        static size_t count(const std::string& _text, const std::string& _what)
        {
            size_t found = 0;
            for (size_t pos = _text.find(_what); pos != std::string::npos; pos = _text.find(_what, pos + 1))
                ++found;
            return found;
        }

        // The green of a table's chairs drawn in a box of a screenshot: how
        // many pixels, and their middle. Nothing else in the café's room is
        // that green.
        struct sChairs
        {
            int pixels = 0;
            int x = 0, y = 0;
        };
        // The green of the put-device panel's yes button, which is the
        // chairs' green, drawn about where the panel standing at (_x, _y)
        // holds it.
        static sChairs yesButtonAt(const Ogre::Image& _shot, int _x, int _y)
        {
            return chairsIn(_shot, {_x + kConfirmYesAt[0] - 20, _y + kConfirmYesAt[1] - 20, 40, 40});
        }
        static sChairs chairsIn(const Ogre::Image& _shot, const cafePlay::sScreenBox& _box)
        {
            sChairs chairs;
            long sumX = 0, sumY = 0;
            for (int y = std::max(0, _box.top); y < std::min(768, _box.top + _box.height); ++y)
                for (int x = std::max(0, _box.left); x < std::min(1024, _box.left + _box.width); ++x)
                {
                    const Ogre::ColourValue c = _shot.getColourAt(size_t(x), size_t(y), 0);
                    if (c.r < 0.4f && c.g - c.r > 0.15f && c.g - c.b > 0.05f)
                    {
                        ++chairs.pixels;
                        sumX += x;
                        sumY += y;
                    }
                }
            if (chairs.pixels > 0)
            {
                chairs.x = int(sumX / chairs.pixels);
                chairs.y = int(sumY / chairs.pixels);
            }
            return chairs;
        }
    };

    TEST_F(CafeBuy, AMachineIsBoughtATableAtItsLimitIsRefusedAndARestyleIsPreviewedRefusedKeptAndSaved)
    {
        ASSERT_EQ(0, play(60)) << log();
        std::string blob = saveBlob();
        cafePlay::setLevel(blob, kStartLevel);
        std::memcpy(&blob[cafePlay::kExperienceAt], &kStartExperience, 4);
        std::memcpy(&blob[cafePlay::kMoneyAt], &kStartMoney, 4);
        setSaveBlob(blob);
        const cafePlay::cGameDbText db;
        const int stylePrice = int(cafePlay::cGameDbText::number(db.element("DeviceItem", "table_style_1", "Price"),
                                                                 "Price"));

        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_buy", kBuySeries);
        std::vector<std::string> variables = env(1000000);
        variables.push_back("TEZ_TEST_WATCH_DAY=1");
        cPlayedCafe game(variables, kBuySpeed, shots.series(), kBuySeries);
        ASSERT_TRUE(game.hasWindow()) << log();
        ASSERT_TRUE(tez::test::waitUntil([&] { return log().find("Game regime 8") != std::string::npos; }, 240s))
            << log();

        // The machines: the espresso machine's box. The HUD may still be
        // waking up: the button is clicked until the shop shows.
        size_t at = log().size();
        ASSERT_TRUE(clickUntil(game, kShopButton[0], kShopButton[1], "Device shop: group 0 shows", at))
            << logFrom(at);
        const std::vector<std::string> machines = waitForGroup(0, at);
        const int espressoX = shopBoxX(machines, "espresso");
        ASSERT_GT(espressoX, 0) << logFrom(at);
        at = log().size();
        // The strip may still be sliding in: the buy button is clicked until it answers.
        ASSERT_TRUE(clickUntil(game, espressoX, kShopBuyRow, "cDeviceBox::onBuyButtonespresso", at)) << logFrom(at);
        int x = 0, y = 0;
        ASSERT_TRUE(restingPlace("Put-device", at, x, y)) << logFrom(at);
        ASSERT_TRUE(shots.keep("machine_placed"));
        const size_t placed = log().size();
        std::smatch bought;
        std::string rest;
        game.clickAt(x + kConfirmYesAt[0], y + kConfirmYesAt[1]);
        ASSERT_TRUE(waitFor("Bought 'espresso' \\(1\\) for 150 money and 0 crystals, at (cell [0-9]+ [0-9]+)", placed,
                            bought, rest))
            << logFrom(placed);
        const std::string machineCell = bought[1];
        // The shop slides in again after yes.
        EXPECT_FALSE(waitForGroup(0, placed).empty()) << logFrom(placed);
        ASSERT_TRUE(shots.keep("machine_bought"));

        // Its experience raises the café to level 5, which unlocks the
        // first restyles.
        ASSERT_TRUE(waitFor("Level-up window shows level 5", placed)) << logFrom(placed);
        ASSERT_TRUE(shots.keep("level_up"));
        ASSERT_TRUE(clickUntil(game, kLevelUpOk[0], kLevelUpOk[1], "Level-up window closed", placed))
            << logFrom(placed);

        // The two-seat tables: the café holds the expansion's four already.
        at = log().size();
        ASSERT_TRUE(clickUntil(game, kShopFurnitureTab[0], kShopFurnitureTab[1], "Device shop: group 1 shows", at))
            << logFrom(at);
        const std::vector<std::string> furniture = waitForGroup(1, at);
        ASSERT_GT(shopBoxX(furniture, "table2_style0"), 0) << logFrom(at);
        at = log().size();
        game.clickAt(shopBoxX(furniture, "table2_style0"), kShopBuyRow);
        ASSERT_TRUE(waitFor("The purchase of 'table2_style0' is refused: the café holds its limit of 4", at))
            << logFrom(at);
        ASSERT_TRUE(shots.keep("table_limit"));
        at = log().size();
        tez::test::cXdotool keys(cafePlay::gameWindow());
        // Once: a second Escape would reach the game menu behind the shop.
        keys.key("Escape");
        ASSERT_TRUE(waitFor("Rule panel 'game/ui/limitdevice.xml' hid: the shop takes input again", at)) << logFrom(at);
        ASSERT_TRUE(shots.keep("limit_gone"));

        // The restyle of the two-seat tables, offered since the level-up:
        // the new tables stand in place of the old ones with the panel by
        // the first; no brings the old ones back and takes nothing.
        const int styleX = shopBoxX(furniture, "table_style_1");
        ASSERT_GT(styleX, 0) << "the restyle is offered: " << logFrom(0);
        at = log().size();
        game.clickAt(styleX, kShopBuyRow);
        ASSERT_TRUE(waitFor("cDeviceBox::onBuyButtontable_style_1", at)) << logFrom(at);
        ASSERT_TRUE(restingPlace("Apply-style", at, x, y)) << logFrom(at);
        ASSERT_TRUE(shots.keep("style_preview"));
        const size_t refused = log().size();
        ASSERT_TRUE(
            clickUntil(game, x + kConfirmNoAt[0], y + kConfirmNoAt[1], "Restyle given up: [0-9]+ new pieces removed",
                       refused))
            << logFrom(refused);
        std::smatch given;
        ASSERT_TRUE(waitFor("Restyle given up: ([0-9]+) new pieces removed", refused, given, rest));
        // Every two-seat table of the café.
        const std::string tables = given[1];
        EXPECT_GE(std::stoi(tables), 4) << "the expansion's tables at least";
        // A stage later than the first whole shot after the click.
        ASSERT_TRUE(shots.keep("style_refused") && shots.keep("style_refused"));
        EXPECT_TRUE(moneyAfter(refused).empty()) << "no money moves: " << logFrom(refused);
        const int previewX = x, previewY = y;

        // Bought again, yes keeps the new tables for the style's price.
        at = log().size();
        ASSERT_TRUE(clickUntil(game, kShopButton[0], kShopButton[1], "Device shop: group [0-9] shows", at))
            << logFrom(at);
        at = log().size();
        ASSERT_TRUE(clickUntil(game, kShopFurnitureTab[0], kShopFurnitureTab[1], "Device shop: group 1 shows", at))
            << logFrom(at);
        const int againX = shopBoxX(waitForGroup(1, at), "table_style_1");
        ASSERT_GT(againX, 0) << logFrom(at);
        at = log().size();
        game.clickAt(againX, kShopBuyRow);
        ASSERT_TRUE(waitFor("cDeviceBox::onBuyButtontable_style_1", at)) << logFrom(at);
        ASSERT_TRUE(restingPlace("Apply-style", at, x, y)) << logFrom(at);
        const size_t kept = log().size();
        const std::vector<int> moneyBefore = moneyAfter(0);
        ASSERT_FALSE(moneyBefore.empty()) << log();
        ASSERT_TRUE(clickUntil(game, x + kConfirmYesAt[0], y + kConfirmYesAt[1],
                               "Restyle kept: " + tables + " new pieces for " + std::to_string(stylePrice) + " money",
                               kept))
            << logFrom(kept);
        ASSERT_TRUE(waitFor("Test aid: money", kept)) << logFrom(kept);
        ASSERT_TRUE(shots.keep("style_applied"));
        EXPECT_EQ(std::vector<int>{moneyBefore.back() - stylePrice}, moneyAfter(kept)) << "the style's price, once";
        EXPECT_EQ(kStartMoney - 150 + 200, uint32_t(moneyBefore.back())) << "the machine's price and the level's money";

        // The preview showed the new tables; after no the old ones stood
        // there again, and after yes the new ones stand for good.
        {
            const Ogre::Image preview = tez::test::loadPng(shots.stage("style_preview"));
            const Ogre::Image refusedShot = tez::test::loadPng(shots.stage("style_refused"));
            const Ogre::Image applied = tez::test::loadPng(shots.stage("style_applied"));
            EXPECT_EQ(previewX, x);
            EXPECT_EQ(previewY, y);
            // The panel stands under the first new table by the table's
            // PutDialogOffset: the tables are drawn about the table's place
            // above the panel, and below it, above the shop's strip.
            std::smatch offset;
            const std::string geometry = tez::test::readTextFile(std::string(tez::test::kSourceDir) +
                                                                 "/data/game/game/devices/table2_style1.xml");
            ASSERT_TRUE(std::regex_search(geometry, offset, std::regex("PutDialogOffset=\"-?[0-9.]+ (-?[0-9.]+)\"")));
            const int place = y - int(std::stof(offset[1]));
            const cafePlay::sScreenBox boxes[] = {{x - 120, place - 60, 240, 70}, {x - 100, y + 34, 200, 50}};
            const auto changed = [&](const Ogre::Image& _a, const Ogre::Image& _b) {
                int pixels = 0;
                for (const cafePlay::sScreenBox& box : boxes)
                    pixels += cafePlay::changedPixels(_a, _b, box.left, box.top, box.width, box.height, 0.05f);
                return pixels;
            };
            EXPECT_GT(changed(preview, refusedShot), 1000) << "no took the new tables back";
            EXPECT_GT(changed(applied, refusedShot), 1000) << "yes kept the new tables";
            EXPECT_LT(changed(applied, preview), 200) << "the kept tables are the previewed ones";
        }

        ASSERT_EQ(0, game.close()) << log();
        std::string text = log();
        EXPECT_EQ(std::string::npos, text.find("Error")) << text;
        EXPECT_EQ(1u, count(text, "Bought '")) << "one purchase, paid once";
        EXPECT_EQ(1u, count(text, "Restyle kept")) << "one restyle, paid once";
        const std::vector<int> money = moneyAfter(0);
        EXPECT_EQ(uint32_t(money.back()), cafePlay::countersOf(saveBlob()).money) << "the money saved";

        // Started again, the café stands as it was furnished.
        ASSERT_EQ(0, play(120)) << log();
        text = log();
        EXPECT_EQ(std::string::npos, text.find("Error")) << text;
        std::vector<std::string> restored;
        ASSERT_TRUE(cafePlay::lastMatch(text, "The saved café is restored in the styles ([^\n]*)", restored)) << text;
        const std::string furnished = restored[1];
        EXPECT_EQ(0u, furnished.rfind("table_style_1 ", 0)) << furnished;
        EXPECT_EQ(size_t(std::stoi(tables)), count(furnished, " table2_style1 at cell")) << furnished;
        EXPECT_EQ(0u, count(furnished, " table2_style0 ")) << furnished;
        EXPECT_EQ(1u, count(furnished, " espresso at " + machineCell + ",")) << furnished;
        EXPECT_EQ(2u, count(furnished, " espresso at cell")) << furnished;

        // Opened by its sign, the café is played: a click on the bought
        // machine, told from the other by its cell, starts a batch there.
        variables = env(1000000);
        variables.push_back("TEZ_TEST_WATCH_DAY=1");
        variables.push_back("TEZ_TEST_SHOW_PLACES=1");
        // The new run numbers its frames anew: its stages have a series of their own.
        cStageShots openShots(std::string(tez::test::kTestsDir) + "/cafe_buy_open", kBuySeries);
        cPlayedCafe opened(variables, kBuySpeed, openShots.series(), kBuySeries);
        // Each run writes its log anew; by its window, this one's.
        at = 0;
        ASSERT_TRUE(opened.hasWindow()) << logFrom(at);
        std::smatch sign;
        ASSERT_TRUE(waitFor("Test aid: sign shown at ([0-9]+) ([0-9]+)", at, sign, rest)) << logFrom(at);
        ASSERT_TRUE(clickUntil(opened, std::stoi(sign[1]), std::stoi(sign[2]), "Game regime 0", at)) << logFrom(at);
        std::smatch machine;
        ASSERT_TRUE(waitFor("Test aid: device 'espresso' at ([0-9]+) ([0-9]+), " + machineCell + "\n", at, machine,
                            rest))
            << logFrom(at);
        ASSERT_TRUE(clickUntil(opened, std::stoi(machine[1]), std::stoi(machine[2]),
                               "Device 'espresso' cooks [0-9]+ at the player's click, at " + machineCell + "\n", at))
            << logFrom(at);
        ASSERT_TRUE(openShots.keep("machine_cooks"));
        ASSERT_EQ(0, opened.close()) << logFrom(at);
        EXPECT_EQ(std::string::npos, logFrom(at).find("Error")) << logFrom(at);
    }

    TEST_F(CafeBuy, AMachineWaitingForItsYesIsPaidAndPlacedInSightWhenArrangeIsPressedFirst)
    {
        ASSERT_TRUE(openAtLevelTwo()) << log();
        const cafePlay::cGameDbText db;
        const int price = int(cafePlay::cGameDbText::number(db.element("DeviceItem", "espresso", "Price"), "Price"));
        ASSERT_GT(price, 0);

        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_buy_arrange", kBuySeries);
        std::vector<std::string> variables = env(1000000);
        variables.push_back("TEZ_TEST_WATCH_DAY=1");
        cPlayedCafe game(variables, kBuySpeed, shots.series(), kBuySeries);
        ASSERT_TRUE(game.hasWindow()) << log();
        ASSERT_TRUE(tez::test::waitUntil([&] { return log().find("Game regime 8") != std::string::npos; }, 240s))
            << log();
        ASSERT_TRUE(shots.keep("before"));

        size_t at = log().size();
        ASSERT_TRUE(clickUntil(game, kShopButton[0], kShopButton[1], "Device shop: group 0 shows", at))
            << logFrom(at);
        const int machineX = shopBoxX(waitForGroup(0, at), "espresso");
        ASSERT_GT(machineX, 0) << logFrom(at);
        at = log().size();
        // The strip may still be sliding in: the buy button is clicked until it answers.
        ASSERT_TRUE(clickUntil(game, machineX, kShopBuyRow, "cDeviceBox::onBuyButtonespresso", at)) << logFrom(at);
        int x = 0, y = 0;
        ASSERT_TRUE(restingPlace("Put-device", at, x, y)) << logFrom(at);
        // The panel stands by the machine, both in sight.
        EXPECT_GT(x, 0);
        EXPECT_LT(x, 1024);
        EXPECT_GT(y, 0);
        EXPECT_LT(y, 768);

        ASSERT_TRUE(shots.keep("placing"));

        // The arrange button waits while the machine waits for its answer.
        const size_t arranged = log().size();
        ASSERT_TRUE(clickUntil(game, kArrangeButton[0], kArrangeButton[1], "The arrange button waits", arranged))
            << logFrom(arranged);
        EXPECT_EQ(std::string::npos, logFrom(arranged).find("Game regime 1")) << logFrom(arranged);

        // Yes: paid once, placed where it stood.
        const size_t placed = log().size();
        std::smatch bought;
        std::string rest;
        ASSERT_TRUE(clickUntil(game, x + kConfirmYesAt[0], y + kConfirmYesAt[1], "Bought 'espresso'", placed))
            << logFrom(placed);
        ASSERT_TRUE(waitFor("Bought 'espresso' \\(1\\) for " + std::to_string(price) +
                                " money and 0 crystals, at (cell ([0-9]+) ([0-9]+))",
                            placed, bought, rest))
            << logFrom(placed);
        const std::string cell = bought[1];
        ASSERT_TRUE(waitFor("Test aid: money", placed)) << logFrom(placed);
        EXPECT_EQ(std::vector<int>{int(kStartMoney) - price}, moneyAfter(placed)) << "its price, once";
        ASSERT_TRUE(shots.keep("bought"));
        {
            // The "Closed for arranging" sign, which hangs over the back of
            // the café where the machine stands, made way while it was
            // placed and is back after yes.
            const Ogre::Image before = tez::test::loadPng(shots.stage("before"));
            const Ogre::Image placing = tez::test::loadPng(shots.stage("placing"));
            const Ogre::Image after = tez::test::loadPng(shots.stage("bought"));
            const cafePlay::sScreenBox sign = {340, 140, 340, 75};
            EXPECT_GT(cafePlay::changedPixels(before, placing, sign.left, sign.top, sign.width, sign.height, 0.05f),
                      sign.width * sign.height / 2);
            EXPECT_LT(cafePlay::changedPixels(before, after, sign.left, sign.top, sign.width, sign.height, 0.05f),
                      sign.width * sign.height / 20);
        }
        ASSERT_EQ(0, game.close()) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
        EXPECT_EQ(1u, count(log(), "Bought '")) << log();

        // Started again, it stands on its own cell, not in another device.
        ASSERT_EQ(0, play(60)) << log();
        std::vector<std::string> restored;
        ASSERT_TRUE(cafePlay::lastMatch(log(), "The saved café is restored in the styles ([^\n]*)", restored)) << log();
        const std::string furnished = restored[1];
        EXPECT_EQ(1u, count(furnished, " espresso at " + cell + ",")) << furnished;
        EXPECT_EQ(2u, count(furnished, " espresso at cell")) << "the café's own and the bought one: " << furnished;
        EXPECT_EQ(1u, count(furnished, " at " + cell + ",")) << "no other device on its cell: " << furnished;
        EXPECT_EQ(cafePlay::countersOf(saveBlob()).money, kStartMoney - uint32_t(price));
    }

    TEST_F(CafeBuy, ABoughtMachineIsDraggedToAFreePlaceInSightAndKeptThere)
    {
        ASSERT_TRUE(openAtLevelTwo()) << log();

        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_buy_drag", kBuySeries);
        std::vector<std::string> variables = env(1000000);
        variables.push_back("TEZ_TEST_WATCH_DAY=1");
        cPlayedCafe game(variables, kBuySpeed, shots.series(), kBuySeries);
        ASSERT_TRUE(game.hasWindow()) << log();
        ASSERT_TRUE(tez::test::waitUntil([&] { return log().find("Game regime 8") != std::string::npos; }, 240s))
            << log();
        size_t at = log().size();
        ASSERT_TRUE(clickUntil(game, kShopButton[0], kShopButton[1], "Device shop: group 0 shows", at))
            << logFrom(at);
        const int machineX = shopBoxX(waitForGroup(0, at), "espresso");
        ASSERT_GT(machineX, 0) << logFrom(at);
        at = log().size();
        // The strip may still be sliding in: the buy button is clicked until it answers.
        ASSERT_TRUE(clickUntil(game, machineX, kShopBuyRow, "cDeviceBox::onBuyButtonespresso", at)) << logFrom(at);
        int x = 0, y = 0;
        ASSERT_TRUE(restingPlace("Put-device", at, x, y)) << logFrom(at);
        ASSERT_TRUE(shots.keep("appeared"));
        // The panel's green yes is drawn where the panel stands.
        const sChairs appeared = yesButtonAt(tez::test::loadPng(shots.stage("appeared")), x, y);
        ASSERT_GT(appeared.pixels, kYesPixels) << "no yes button drawn by " << x << " " << y;

        const int toX = 470, toY = 400;
        const size_t dragged = log().size();
        // The panel stands below the machine, clear of its body: pressed on
        // the body above the panel and dragged to the middle of the floor, the
        // machine takes its panel along. The points of the body are tried in
        // turn until one picks the machine.
        int movedX = 0, movedY = 0;
        const int body[][2] = {{0, -55}, {0, -70}, {-10, -85}, {10, -60}};
        bool moved = false;
        for (const auto& point : body)
        {
            const size_t from = log().size();
            ASSERT_TRUE(game.drag(x + point[0], y + point[1], toX, toY, [&] { return shots.lastFrame(); }));
            if ((moved = logFrom(from).find("Put-device panel stands at") != std::string::npos))
                break;
        }
        ASSERT_TRUE(moved) << logFrom(dragged);
        ASSERT_TRUE(restingPlace("Put-device", dragged, movedX, movedY)) << logFrom(dragged);
        // Down the floor toward the middle, in sight.
        EXPECT_GT(movedY, y + 100) << "from " << x << " " << y;
        EXPECT_LT(std::abs(movedX - toX), 120) << movedX;
        EXPECT_LT(movedY, 768);
        ASSERT_TRUE(shots.keep("dragged"));
        const sChairs yes = yesButtonAt(tez::test::loadPng(shots.stage("dragged")), movedX, movedY);
        ASSERT_GT(yes.pixels, kYesPixels) << "no yes button drawn by " << movedX << " " << movedY;

        // Yes keeps it there, paid.
        const size_t placed = log().size();
        std::smatch bought;
        std::string rest;
        ASSERT_TRUE(clickUntil(game, yes.x, yes.y, "Bought 'espresso'", placed))
            << logFrom(placed);
        ASSERT_TRUE(waitFor("Bought 'espresso' \\(1\\) for 150 money and 0 crystals, at (cell [0-9]+ [0-9]+)", placed,
                            bought, rest))
            << logFrom(placed);
        const std::string cell = bought[1];
        ASSERT_EQ(0, game.close()) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();

        ASSERT_EQ(0, play(60)) << log();
        std::vector<std::string> restored;
        ASSERT_TRUE(cafePlay::lastMatch(log(), "The saved café is restored in the styles ([^\n]*)", restored)) << log();
        EXPECT_EQ(1u, count(restored[1], " espresso at " + cell + ",")) << restored[1];
        EXPECT_EQ(1u, count(restored[1], " at " + cell + ",")) << "no other device on its cell: " << restored[1];
    }

    TEST_F(CafeBuy, ATableIsDraggedToAFreePlaceWhileArrangingAndStaysThereAfterYesAndARestart)
    {
        ASSERT_EQ(0, play(60)) << log();

        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_arrange_table", kBuySeries);
        std::vector<std::string> variables = env(1000000);
        variables.push_back("TEZ_TEST_SHOW_PLACES=1");
        cPlayedCafe game(variables, kBuySpeed, shots.series(), kBuySeries);
        ASSERT_TRUE(game.hasWindow()) << log();
        std::vector<std::string> restored;
        ASSERT_TRUE(tez::test::waitUntil(
            [&] { return cafePlay::lastMatch(log(), "The saved café is restored in the styles ([^\n]*)", restored); },
            120s))
            << log();
        const std::string before = restored[1];

        // Once a visitor sits the log tells where each table stands; the
        // one farthest back has free floor on its left.
        struct sTable
        {
            int x = 0, y = 1 << 20;
            std::string cell;
        } table;
        const std::regex place("Test aid: device 'table2_style0' at ([0-9]+) ([0-9]+), (cell [0-9]+ [0-9]+)");
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                const std::string text = log();
                for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator(); ++it)
                    if (std::stoi((*it)[2]) < table.y)
                        table = {std::stoi((*it)[1]), std::stoi((*it)[2]), (*it)[3]};
                return !table.cell.empty();
            },
            120s))
            << log();
        ASSERT_EQ(1u, count(before, " table2_style0 at " + table.cell + ",")) << before;

        size_t at = log().size();
        ASSERT_TRUE(clickUntil(game, kArrangeButton[0], kArrangeButton[1], "Game regime 1", at)) << logFrom(at);
        const int arranged = shots.lastFrame();
        ASSERT_TRUE(tez::test::waitUntil([&] { return shots.lastFrame() >= arranged + 2 * kBuySeries; }, 60s));
        ASSERT_TRUE(shots.keep("arranging"));

        // Found on the screenshot by its chairs, near where the log says it
        // stands; pressed there and dragged a hundred pixels to the left.
        const Ogre::Image arranging = tez::test::loadPng(shots.stage("arranging"));
        const sChairs found = chairsIn(arranging, {table.x - 80, table.y - 40, 120, 80});
        ASSERT_GT(found.pixels, 100) << "the table's chairs are drawn near " << table.x << " " << table.y;
        const int bodyX = found.x, bodyY = found.y;
        const int toX = bodyX - 100, toY = bodyY;
        const size_t dragged = log().size();
        ASSERT_TRUE(game.drag(bodyX, bodyY, toX, toY, [&] { return shots.lastFrame(); }));
        int x = 0, y = 0;
        ASSERT_TRUE(restingPlace("Put-device", dragged, x, y)) << logFrom(dragged);
        // The panel stands under the table, in sight.
        EXPECT_GT(y, toY) << logFrom(dragged);
        EXPECT_LT(y, 768);
        EXPECT_LT(std::abs(x - toX), 120) << x;

        // Yes keeps it on its new cell, a free one.
        const size_t placed = log().size();
        std::smatch moved;
        std::string rest;
        ASSERT_TRUE(clickUntil(game, x + kConfirmYesAt[0], y + kConfirmYesAt[1], "Device 'table2_style0' is moved to",
                               placed))
            << logFrom(placed);
        ASSERT_TRUE(waitFor("Device 'table2_style0' is moved to (cell [0-9]+ [0-9]+)", placed, moved, rest));
        const std::string cell = moved[1];
        EXPECT_NE(table.cell, cell) << "it left its cell";
        EXPECT_EQ(0u, count(before, " at " + cell + ",")) << "no device stood there: " << before;
        const int kept = shots.lastFrame();
        ASSERT_TRUE(tez::test::waitUntil([&] { return shots.lastFrame() >= kept + 2 * kBuySeries; }, 60s));
        ASSERT_TRUE(shots.keep("moved"));
        {
            // On the screenshot: its chairs are gone from where it was
            // pressed and drawn where it was dropped.
            const Ogre::Image moved = tez::test::loadPng(shots.stage("moved"));
            const cafePlay::sScreenBox left = {bodyX - 30, bodyY - 30, 60, 60};
            const cafePlay::sScreenBox dropped = {toX - 40, toY - 40, 80, 80};
            EXPECT_LT(chairsIn(moved, left).pixels, chairsIn(arranging, left).pixels / 4)
                << "the table left the place it was pressed at";
            EXPECT_GT(chairsIn(moved, dropped).pixels, found.pixels / 2) << "the table stands where it was dropped";
        }

        // Done arranging: the café opens again and is saved as it stands.
        at = log().size();
        ASSERT_TRUE(clickUntil(game, kDoneArranging[0], kDoneArranging[1], "Game regime 0", at)) << logFrom(at);
        ASSERT_EQ(0, game.close()) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();

        ASSERT_EQ(0, play(60)) << log();
        ASSERT_TRUE(cafePlay::lastMatch(log(), "The saved café is restored in the styles ([^\n]*)", restored)) << log();
        const std::string after = restored[1];
        EXPECT_EQ(1u, count(after, " table2_style0 at " + cell + ",")) << after;
        EXPECT_EQ(1u, count(after, " at " + cell + ",")) << "no other device on its cell: " << after;
        EXPECT_EQ(0u, count(after, " at " + table.cell + ",")) << "its old cell is free: " << after;
        EXPECT_EQ(count(before, " table2_style0 at "), count(after, " table2_style0 at ")) << after;
    }
}
