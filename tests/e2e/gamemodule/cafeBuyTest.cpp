// Buying in the played café, with real clicks on the headless clock, once
// the day is over and the café is being arranged: a machine bought from the
// shop stands in the café after yes and its price is taken once; a table the
// café holds its limit of opens the limit panel, and Escape gives the shop
// back. Screenshots of each stage are kept in the tests' folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestPaths.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"

#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::cPlayedCafe;
    using cafePlay::cStageShots;

    const int kBuySeries = 5;
    const int kBuySpeed = 12;
    const uint32_t kStartMoney = 5000;

    // Window pixels of the 1024 x 768 layout: the HUD's shop button, the
    // furniture tab, the buy button of a box centred at x, and where the yes
    // button sits on a confirmation standing at (x, y).
    const int kBuyShopButton[2] = {968, 610};
    const int kBuyFurnitureTab[2] = {256, 510};
    const int kBuyRow = 720;
    const int kYesAt[2] = {-26, -4};

    class CafeBuy : public CafePlay
    {
    protected:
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

        // The boxes group _group shows once it is shown after _from; -1 when not.
        int waitForGroup(int _group, size_t _from)
        {
            std::smatch match;
            std::string rest;
            if (!waitFor("Device shop: group " + std::to_string(_group) + " shows ([0-9]+) boxes", _from, match, rest))
                return -1;
            return std::stoi(match[1]);
        }

        // The x of box _index of _count shown: up to a windowed page centred,
        // more from the strip's origin.
        static int boxX(int _index, int _count)
        {
            if (_count <= 6)
                return 512 - (_count - 1) * 75 + 150 * _index;
            return 75 + 150 * _index;
        }

        // Where the confirmation named _panel came to rest after _from: its
        // last logged place once three looks a frame apart see no new one.
        bool restingPlace(const std::string& _panel, size_t _from, int& _x, int& _y)
        {
            const std::regex stands(_panel + " panel stands at (-?[0-9]+) (-?[0-9]+)");
            size_t seen = 0;
            int still = 0;
            return tez::test::waitUntil(
                [&] {
                    const std::string rest = logFrom(_from);
                    size_t count = 0;
                    for (auto it = std::sregex_iterator(rest.begin(), rest.end(), stands); it != std::sregex_iterator();
                         ++it)
                    {
                        ++count;
                        _x = std::stoi((*it)[1]);
                        _y = std::stoi((*it)[2]);
                    }
                    still = count > 0 && count == seen ? still + 1 : 0;
                    seen = count;
                    return still >= 3;
                },
                60s);
        }
    };

    TEST_F(CafeBuy, AMachineIsBoughtAndPaidOnceAndATableAtItsLimitIsRefusedUntilEscape)
    {
        ASSERT_EQ(0, play(60)) << log();
        std::string blob = saveBlob();
        cafePlay::setLevel(blob, 8);
        std::memcpy(&blob[cafePlay::kMoneyAt], &kStartMoney, 4);
        setSaveBlob(blob);

        cStageShots shots(std::string(tez::test::kTestsDir) + "/cafe_buy", kBuySeries);
        cPlayedCafe game(env(1000000), kBuySpeed, shots.series(), kBuySeries);
        ASSERT_TRUE(game.hasWindow()) << log();
        ASSERT_TRUE(tez::test::waitUntil([&] { return log().find("Game regime 8") != std::string::npos; }, 240s))
            << log();

        // The machines: the espresso machine is the first box.
        // The HUD may still be waking up: the button is clicked until the
        // shop shows.
        size_t at = log().size();
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                game.clickAt(kBuyShopButton[0], kBuyShopButton[1]);
                return logFrom(at).find("Device shop: group 0 shows") != std::string::npos;
            },
            60s))
            << logFrom(at);
        const int machines = waitForGroup(0, at);
        ASSERT_GT(machines, 0) << log();
        at = log().size();
        game.clickAt(boxX(0, machines), kBuyRow);
        ASSERT_TRUE(waitFor("cDeviceBox::onBuyButtonespresso", at)) << logFrom(at);
        int x = 0, y = 0;
        ASSERT_TRUE(restingPlace("Put-device", at, x, y)) << logFrom(at);
        ASSERT_TRUE(shots.keep("machine_placed"));
        const size_t placed = log().size();
        game.clickAt(x + kYesAt[0], y + kYesAt[1]);
        ASSERT_TRUE(waitFor("Bought 'espresso' \\(1\\) for 150 money and 0 crystals", placed)) << logFrom(placed);
        // The shop slides in again after yes.
        EXPECT_GT(waitForGroup(0, placed), 0) << logFrom(placed);
        ASSERT_TRUE(shots.keep("machine_bought"));

        // The two-seat tables: the café holds the expansion's four already.
        at = log().size();
        game.clickAt(kBuyFurnitureTab[0], kBuyFurnitureTab[1]);
        const int furniture = waitForGroup(1, at);
        ASSERT_GT(furniture, 1) << logFrom(at);
        at = log().size();
        game.clickAt(boxX(1, furniture), kBuyRow);
        ASSERT_TRUE(waitFor("The purchase of 'table2_style0' is refused: the café holds its limit of 4", at))
            << logFrom(at);
        ASSERT_TRUE(shots.keep("table_limit"));
        at = log().size();
        tez::test::cXdotool keys(cafePlay::gameWindow());
        // Once: a second Escape would reach the game menu behind the shop.
        keys.key("Escape");
        ASSERT_TRUE(waitFor("Rule panel 'game/ui/limitdevice.xml' hid: the shop takes input again", at)) << logFrom(at);
        ASSERT_TRUE(shots.keep("limit_gone"));

        ASSERT_EQ(0, game.close()) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
        const std::string text = log();
        size_t bought = 0;
        for (size_t pos = text.find("Bought '"); pos != std::string::npos; pos = text.find("Bought '", pos + 1))
            ++bought;
        EXPECT_EQ(1u, bought) << "one purchase, paid once";
        EXPECT_EQ(kStartMoney - 150, cafePlay::countersOf(saveBlob()).money) << "the machine's price, once";
    }
}
