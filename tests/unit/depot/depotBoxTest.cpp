// A depot box's sums and looks: what a reload costs after the discounts,
// which fill bar a count shows and when the "running low" marker shows, and
// how a stocked and a missing product look.
#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Data/sDepotProductConfig.h"
#include "Windows/cDepotBox.h"
#include "Windows/cGameDepot.h"
#include "depotFixture.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiProgressFloat.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{
    using depot::test::cDepotTest;

    class DepotBox : public cDepotTest
    {
    };

    // The discount is worked out on the whole sum and loses its fraction before it is subtracted.
    // Three units cost 36, 15 percent of that is 5.4, cut to 5, which leaves 31; cutting the final
    // price of 30.6 would give 30. Two discounts of 60 are held at 100 percent, so the price stops
    // at 0 instead of turning negative.
    TEST_F(DepotBox, AReloadCostsEveryUnitAtThePriceLessTheDiscountsOfThatProduct)
    {
        struct sCase
        {
            const char* name;
            std::vector<std::pair<std::string, tez::Int>> discounts;
            tez::Int units;
            tez::Int expected;
        };
        // Coffee beans cost 12 a unit.
        const sCase cases[] = {
            {"no discount", {}, 5, 60},
            {"ten percent off", {{"coffee_beans", 10}}, 5, 54},
            {"the discount truncates toward 0", {{"coffee_beans", 15}}, 3, 31},
            {"discounts add up to at most 100", {{"coffee_beans", 60}, {"coffee_beans", 60}}, 5, 0},
            {"another product's discount", {{"milk_can", 50}}, 5, 60},
            {"nothing missing", {{"coffee_beans", 10}}, 0, 0},
        };
        cGameDepot* depot = makeDepot();
        const cDepotBox& box = boxOf(*depot, product("coffee_beans"));
        for (const sCase& c : cases)
        {
            // make_unique builds the new object before the assignment destroys the old one, so
            // without the reset two discounters would exist for a moment. The box is made once
            // before the loop, so its price has to follow the discounter that stands at the time
            // of the call.
            mDiscounter.reset();
            mDiscounter = std::make_unique<cPriceDiscounter>();
            for (const auto& [id, percent] : c.discounts)
                mDiscounter->addDiscountItem(mDiscounter->makeDiscountItem(id, percent, 3600.0f));
            EXPECT_EQ(c.expected, box.getReloadPrice(c.units)) << c.name;
        }
    }

    // The rows sit on both sides of each limit, and every limit belongs to the state it opens: 21
    // is still full and 20 is not, 9 is already low and 10 is not. A quarter of 30 is 7.5, cut to
    // 7, so the marker shows at 7 but not at 8.
    TEST_F(DepotBox, TheFillBarIsFullFromTheHighFractionLowUpToTheLowOneAndTheMarkerShowsAtTheThreshold)
    {
        struct sCase
        {
            tez::Int count;
            const char* bar;
            bool marker;
        };
        // Room 30 at upgrade 0; high 0.7 (21), low 0.3 (9), threshold a quarter (7).
        const sCase cases[] = {
            {30, "game/ui/depot_bar_full.png", false},  {21, "game/ui/depot_bar_full.png", false},
            {20, "game/ui/depot_bar_middle.png", false}, {10, "game/ui/depot_bar_middle.png", false},
            {9, "game/ui/depot_bar_low.png", false},    {8, "game/ui/depot_bar_low.png", false},
            {7, "game/ui/depot_bar_low.png", true},     {0, "game/ui/depot_bar_low.png", true},
        };
        cGameDepot* depot = makeDepot();
        cDepotBox& box = boxOf(*depot, product("coffee_beans"));
        // These two stop the test, since the rows were worked out for a room of 30 and a threshold
        // of 7 and mean nothing with other data.
        ASSERT_EQ(30, box.getCapacity());
        ASSERT_EQ(7, box.getThreshold());
        // A product that is not stocked hides its fill and marker, so this has to come before the
        // loop.
        box.setStocked(true);
        for (const sCase& c : cases)
        {
            box.setCountValue(c.count);
            box.update();
            // The view holds the name of a texture, not the file name, so the expected file goes
            // through the same fake resources before the two are compared.
            EXPECT_EQ(pictureOf(c.bar), box.getFill()->getPictureName()) << c.count;
            EXPECT_FLOAT_EQ(tez::Float(c.count), box.getFill()->getCurrentValue()) << c.count;
            EXPECT_FLOAT_EQ(30.0f, box.getFill()->getMaxValue()) << c.count;
            EXPECT_EQ(c.marker, box.getMarker()->isOwnVisible()) << c.count;
            EXPECT_EQ(std::to_string(c.count) + "/30", box.getFillText()->getString().asUTF8()) << c.count;
        }
        // A product without room counts as empty.
        box.setCapacity(0);
        // Count over room would be 0 / 0 here, so this settles which bar is picked when there is
        // no fraction to compare.
        box.setCountValue(0);
        EXPECT_EQ(pictureOf("game/ui/depot_bar_low.png"), box.getFill()->getPictureName());
    }

    TEST_F(DepotBox, AStockedProductShowsItsFillAndAMissingOneItsReasonGreyed)
    {
        cGameDepot* depot = makeDepot();
        const sDepotProductConfig& beans = product("coffee_beans");
        cDepotBox& box = boxOf(*depot, beans);
        // This load equals the room checked in the test above, so the box begins full.
        ASSERT_EQ(30, box.getCount()) << "a product starts with its DefaultLoad";

        box.setStocked(true);
        box.update();
        EXPECT_EQ(beans.mName, box.getTitle()->getString().asUTF8());
        EXPECT_EQ(pictureOf("game/ui/depot_coffee_beans.png"), box.getIcon()->getPictureName());
        EXPECT_TRUE(box.getFill()->isOwnVisible());
        EXPECT_TRUE(box.getFillText()->isOwnVisible());
        EXPECT_FALSE(box.getUnavailableText()->isOwnVisible());
        // Frame 0 is the normal look and 1 the look under the mouse. Once the product is missing
        // both are 2, so pointing at the box changes nothing.
        EXPECT_EQ(0u, box.getFrameNormal());
        EXPECT_EQ(1u, box.getFrameHover());
        EXPECT_TRUE(box.getUpgradeButton()->isOwnVisible()) << "a bigger store is on offer";

        // The same box is switched over, not a new one made, so update() has to undo what it
        // showed before: the fill and its text go, the reason appears, the icon becomes the lock
        // and the upgrade is withdrawn.
        box.setStocked(false);
        box.update();
        EXPECT_FALSE(box.getFill()->isOwnVisible());
        EXPECT_FALSE(box.getFillText()->isOwnVisible());
        EXPECT_FALSE(box.getMarker()->isOwnVisible());
        EXPECT_TRUE(box.getUnavailableText()->isOwnVisible());
        // The reason is the product's own text from its configuration, not one shared by all
        // boxes.
        EXPECT_EQ(beans.mDescUnavailable, box.getUnavailableText()->getString().asUTF8());
        EXPECT_EQ(pictureOf("game/ui/depot_locked.png"), box.getIcon()->getPictureName());
        EXPECT_EQ(2u, box.getFrameNormal());
        EXPECT_EQ(2u, box.getFrameHover());
        EXPECT_FALSE(box.getUpgradeButton()->isOwnVisible());
    }
}
