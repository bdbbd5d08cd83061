// The inventory as rewards and the player meet it: a depot product fills its
// depot slot first and only the rest is kept, the same item adds up and
// becomes the newest, the window lists the newest first with the amounts,
// the tabs only highlight, and an item's panel pours a kept good into the
// depot. Without an inventory an item reward and the HUD's inventory button
// only log.
#include "Base/cBookmark.h"
#include "Base/cScrollableList.h"
#include "Data/sDepotProductConfig.h"
#include "Data/sInventoryItem.h"
#include "Data/sRewardInfo.h"
#include "Game/cRewardManager.h"
#include "Hud/cGameUI.h"
#include "Windows/cGameDepot.h"
#include "Windows/cInventoryItem.h"
#include "Windows/cInventoryManager.h"
#include "Windows/cInventoryPanel.h"
#include "Windows/cInventoryWindow.h"
#include "depotFixture.h"
#include "ui/views/uiControl.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
    using depot::test::cDepotTest;

    // Builds an item from the three values a test chooses. The order stamp is left alone here, as
    // the manager gives it when the item is added.
    sInventoryItem item(const std::string& _name, tez::Int _amount, tez::Int _kind)
    {
        sInventoryItem made;
        made.mName = _name;
        made.mAmount = _amount;
        made.mKind = _kind;
        return made;
    }

    // Adds ways to read the window's list and to click in it. The managers and depots are made in
    // each test, because whether they exist is part of what is tested.
    class Inventory : public cDepotTest
    {
    protected:
        // The names the window lists, in its order.
        std::vector<std::string> listed(const cInventoryWindow& _window) const
        {
            std::vector<std::string> names;
            // Views of other types in the list are skipped, and the order of the rest is kept, so
            // the result can be compared with the expected order directly.
            for (const tez::cView* view : _window.getList()->getItems())
                if (const cInventoryItem* button = dynamic_cast<const cInventoryItem*>(view))
                    names.push_back(button->getItemName());
            return names;
        }

        // Finds a listed item by name, or gives null when it is not there. The tests look a button
        // up again after the inventory changes instead of holding on to an earlier pointer.
        const cInventoryItem* button(const cInventoryWindow& _window, const std::string& _name) const
        {
            for (const tez::cView* view : _window.getList()->getItems())
                if (const cInventoryItem* found = dynamic_cast<const cInventoryItem*>(view))
                    if (found->getItemName() == _name)
                        return found;
            return nullptr;
        }

        // Clicks by position, so the item must be listed, in sight and not behind an open panel.
        void clickView(const tez::cControl& _view)
        {
            tez::Float x = 0, y = 0;
            centreOf(_view, x, y);
            click(x, y);
        }
    };

    // Runs a table of cases against the starting room of 30, then one case against a bigger store.
    TEST_F(Inventory, ADepotProductFillsItsSlotFirstAndOnlyTheRestIsKept)
    {
        struct sCase
        {
            const char* name;
            tez::Int cargo;    // in the slot before, room 30
            tez::Int amount;
            tez::Int cargoAfter;
            tez::Int kept;     // 0: nothing kept
        };
        // In the first case 27 + 5 = 32 is 2 over the room of 30, so the slot ends full and 2 are
        // kept. The third case fits exactly and must leave nothing behind.
        const sCase cases[] = {
            {"room for 3, 5 given", 27, 5, 30, 2},
            {"room for 3, 2 given", 27, 2, 29, 0},
            {"room for 3, 3 given", 27, 3, 30, 0},
            {"no room", 30, 4, 30, 4},
            {"an empty slot", 0, 12, 12, 0},
        };
        cGameDepot* depot = makeDepot();
        const sDepotProductConfig& beans = product("coffee_beans");
        for (const sCase& c : cases)
        {
            // A new manager for each case keeps the amounts left over from adding up across cases.
            // The depot is shared, so its cargo is set anew each time.
            cInventoryManager inventory(mRoot, mKit);
            depot->setCargo(beans, c.cargo);
            inventory.addItem(item("coffee_beans", c.amount, sInventoryItem::KIND_DEPOT_PRODUCT));
            EXPECT_EQ(c.cargoAfter, depot->getCargo(beans)) << c.name;
            const sInventoryItem* kept = inventory.findItem("coffee_beans");
            EXPECT_EQ(c.kept, kept ? kept->mAmount : 0) << c.name;
            // Checked apart from the amount, as an entry left behind with amount 0 would pass the
            // line above.
            EXPECT_EQ(c.kept == 0, kept == nullptr) << c.name;
        }

        // A bigger store has more room.
        cInventoryManager inventory(mRoot, mKit);
        // The upgrade is applied directly, so no money is needed.
        depot->applyUpgrade(boxOf(*depot, beans), 1);
        // 30 is all the first store could hold, so whatever goes in now uses the new room.
        depot->setCargo(beans, 30);
        inventory.addItem(item("coffee_beans", 20, sInventoryItem::KIND_DEPOT_PRODUCT));
        EXPECT_EQ(beans.mUpgrades[1].mVolume, depot->getCargo(beans));
        ASSERT_NE(nullptr, inventory.findItem("coffee_beans"));
        // 30 in the slot and 20 given make 50 in all, and what the new volume cannot take is kept.
        // The data must put that volume below 50 for there to be a rest.
        EXPECT_EQ(50 - beans.mUpgrades[1].mVolume, inventory.findItem("coffee_beans")->mAmount);
    }

    // The first good arrives before any depot exists, the second when there is a depot that does
    // not know it. Neither may be lost.
    TEST_F(Inventory, WithoutADepotOrForAnUnknownGoodEverythingIsKeptAndNothingOfNoAmount)
    {
        cInventoryManager inventory(mRoot, mKit);
        inventory.addItem(item("coffee_beans", 5, sInventoryItem::KIND_DEPOT_PRODUCT));
        ASSERT_NE(nullptr, inventory.findItem("coffee_beans"));
        EXPECT_EQ(5, inventory.findItem("coffee_beans")->mAmount);
        EXPECT_TRUE(mLog.contains("the café has no depot window"));

        // Made after the beans were kept, so the next item meets a depot.
        makeDepot();
        // The item has the depot kind but no depot product of that name, so the whole 3 stay in
        // the inventory.
        inventory.addItem(item("golden_beans", 3, sInventoryItem::KIND_DEPOT_PRODUCT));
        ASSERT_NE(nullptr, inventory.findItem("golden_beans"));
        EXPECT_EQ(3, inventory.findItem("golden_beans")->mAmount);

        // Amounts of zero and below are dropped before an entry is made, so the rose cannot be
        // found afterwards.
        inventory.addItem(item("rose", 0, sInventoryItem::KIND_GIFT));
        inventory.addItem(item("rose", -2, sInventoryItem::KIND_GIFT));
        EXPECT_EQ(nullptr, inventory.findItem("rose"));
        // The two entries are the coffee beans and the golden beans. The beans are still there, so
        // making a depot does not pour kept goods into it by itself.
        EXPECT_EQ(2u, inventory.getItems().size());
    }

    // Adds three items, then the first one again, and checks the merged entry before looking at
    // how the window lists it.
    TEST_F(Inventory, TheSameItemAddsUpAndBecomesTheNewestListedFirstWithItsAmount)
    {
        cInventoryManager inventory(mRoot, mKit);
        inventory.addItem(item("rose", 1, sInventoryItem::KIND_GIFT));
        inventory.addItem(item("teddy", 1, sInventoryItem::KIND_GIFT));
        inventory.addItem(item("ribbon", 1, sInventoryItem::KIND_TASK_ITEM));
        // The third item gets stamp 3: two are stored when it arrives, plus one.
        EXPECT_EQ(3, inventory.findItem("ribbon")->mOrderStamp);
        // The second rose comes with another kind on purpose, to show that adding to an entry
        // changes its amount and stamp but not its kind.
        inventory.addItem(item("rose", 1, sInventoryItem::KIND_DEVICE));
        const sInventoryItem* rose = inventory.findItem("rose");
        ASSERT_NE(nullptr, rose);
        EXPECT_EQ(2, rose->mAmount);
        // Three entries are stored when the rose returns, so its stamp goes from 1 to 4 and passes
        // the ribbon's 3.
        EXPECT_EQ(4, rose->mOrderStamp) << "stored items + 1";
        EXPECT_EQ(sInventoryItem::KIND_GIFT, rose->mKind) << "the kind stays";

        cInventoryWindow& window = *inventory.getWindow();
        // The list is filled by the window's update, so it has to run before the names are read.
        window.update(0);
        // Highest stamp first: rose 4, ribbon 3, teddy 2.
        EXPECT_EQ((std::vector<std::string>{"rose", "ribbon", "teddy"}), listed(window));
        const cInventoryItem* roses = button(window, "rose");
        const cInventoryItem* teddy = button(window, "teddy");
        ASSERT_TRUE(roses && teddy);
        EXPECT_EQ("2", roses->getAmountText()->getString().asUTF8());
        EXPECT_EQ("", teddy->getAmountText()->getString().asUTF8()) << "one shows the prototype's text";
        // The expected picture goes by the item's kind and not its name, unlike a depot product's
        // crate, which has a picture of its own.
        EXPECT_EQ(pictureOf("game/ui/inventory_gift.png"), teddy->getIcon()->getPictureName());

        // Another tab highlights itself and lists the same.
        ASSERT_EQ(2u, window.getGroups().size());
        window.update(1);
        // Status 1 marks the highlighted tab; the first tab must lose it when the second takes it.
        EXPECT_EQ(1, window.getGroups()[1]->getStatus());
        EXPECT_NE(1, window.getGroups()[0]->getStatus());
        EXPECT_EQ(1u, window.getCurrentGroup());
        EXPECT_EQ((std::vector<std::string>{"rose", "ribbon", "teddy"}), listed(window));
    }

    // Walks the whole path: the window opens, a gift's panel offers no use, and the milk's panel
    // is used twice, first for part of the amount and then for the rest.
    TEST_F(Inventory, AKeptGoodShowsItsCrateAndItsPanelPoursItIntoTheDepot)
    {
        cGameDepot* depot = makeDepot();
        const sDepotProductConfig& milk = product("milk_can");
        // The slot is full before the milk is given, so all 8 cans are kept.
        depot->setCargo(milk, 30);
        std::unique_ptr<cInventoryManager> inventory = std::make_unique<cInventoryManager>(mRoot, mKit);
        inventory->addItem(item("milk_can", 8, sInventoryItem::KIND_DEPOT_PRODUCT));
        inventory->addItem(item("rose", 1, sInventoryItem::KIND_GIFT));
        cInventoryWindow& window = *inventory->getWindow();

        // Called with no sender, as from the HUD; the handler finds the inventory by itself.
        cInventoryManager::onInventoryButton(nullptr);
        frames(64);
        ASSERT_TRUE(window.isVisible());
        EXPECT_FALSE(mHud->getPanelHost().isHudEnabled());
        const cInventoryItem* crate = button(window, "milk_can");
        ASSERT_NE(nullptr, crate);
        EXPECT_EQ(pictureOf("game/ui/depot_milk_can.png"), crate->getIcon()->getPictureName());
        EXPECT_EQ("8", crate->getAmountText()->getString().asUTF8());

        // A gift's panel has nothing to use.
        clickView(*button(window, "rose"));
        frames(64);
        // The same panel serves every item, so this reference stays in use for the milk further
        // down.
        cInventoryPanel& panel = *inventory->getPanel();
        ASSERT_TRUE(panel.isVisible());
        EXPECT_EQ("rose", panel.getSelected().mName);
        EXPECT_FALSE(window.isOwnEnabled()) << "the panel disables its window";
        EXPECT_EQ(panel.getStoredText().asUTF8(), panel.getText()->getString().asUTF8());
        // Use pours a good into the depot, so for a gift the button is hidden, not merely
        // disabled.
        EXPECT_FALSE(panel.getUseButton()->isOwnVisible());
        clickView(*panel.getCloseButton());
        frames(64);
        EXPECT_FALSE(panel.isVisible());
        // Closing the panel has to enable the window again, or the next click on the list would do
        // nothing.
        EXPECT_TRUE(window.isOwnEnabled());

        // Room for 5 of the 8 kept: 3 stay.
        depot->setCargo(milk, 25);
        clickView(*button(window, "milk_can"));
        frames(64);
        ASSERT_TRUE(panel.getUseButton()->isOwnVisible());
        clickView(*panel.getUseButton());
        frames(64);
        // 25 + 5 = 30 fills the slot, which leaves 8 - 5 = 3 in the inventory.
        EXPECT_EQ(30, depot->getCargo(milk));
        ASSERT_NE(nullptr, inventory->findItem("milk_can"));
        EXPECT_EQ(3, inventory->findItem("milk_can")->mAmount);
        // The button is looked up afresh, and the test calls no update: using the good must
        // refresh the list itself.
        EXPECT_EQ("3", button(window, "milk_can")->getAmountText()->getString().asUTF8());

        // All of it fits: the good is gone from the list.
        depot->setCargo(milk, 0);
        // The panel keeps its window disabled while open, so this click counts on the first use
        // having ended that.
        clickView(*button(window, "milk_can"));
        frames(64);
        clickView(*panel.getUseButton());
        frames(64);
        // The last 3 go into an empty slot with room to spare, and the entry is removed instead of
        // staying at 0.
        EXPECT_EQ(3, depot->getCargo(milk));
        EXPECT_EQ(nullptr, inventory->findItem("milk_can"));
        EXPECT_EQ((std::vector<std::string>{"rose"}), listed(window));

        clickView(*window.getCloseButton());
        frames(64);
        EXPECT_TRUE(mHud->getPanelHost().isHudEnabled());
    }

    // Applies the same four rewards twice, first with no inventory and then with a new one for
    // each.
    TEST_F(Inventory, ItemRewardsGoToTheInventoryByKindAndAreOnlyLoggedWithoutOne)
    {
        struct sCase
        {
            const char* reward;
            tez::Int kind;
        };
        const sCase cases[] = {{"depot_product_item", sInventoryItem::KIND_DEPOT_PRODUCT},
                               {"device_item", sInventoryItem::KIND_DEVICE},
                               {"task_item", sInventoryItem::KIND_TASK_ITEM},
                               {"gift_item", sInventoryItem::KIND_GIFT}};
        // One reward is reused, and the loops change just its id; the item and its amount of 2
        // stay the same.
        sRewardInfo reward;
        reward.mItemId = "parcel";
        reward.mAmount = 2;

        for (const sCase& c : cases)
        {
            reward.mId = c.reward;
            cRewardManager::applyReward(reward, nullptr, mVisit);
            // The log is not cleared between cases, but each message quotes its own reward id, so
            // an earlier line cannot satisfy a later check.
            EXPECT_TRUE(mLog.contains("The reward \"" + std::string(c.reward) +
                                      "\" of 'parcel' is an inventory item, and the café has no inventory"))
                << c.reward;
        }
        cInventoryManager::onInventoryButton(nullptr);
        EXPECT_TRUE(mLog.contains("cInventoryManager::onInventoryButton: the café has no inventory to show"));
        // With nothing to show, the HUD must stay enabled, or the player would be left without
        // controls.
        EXPECT_TRUE(mHud->getPanelHost().isHudEnabled());

        for (const sCase& c : cases)
        {
            // Lives for one pass of the loop, so the parcels do not add up and each kind is read
            // from a new entry. An entry kept from the pass before would hold on to its first
            // kind.
            cInventoryManager inventory(mRoot, mKit);
            mWindows.attach(inventory);
            reward.mId = c.reward;
            cRewardManager::applyReward(reward, nullptr, mVisit);
            const sInventoryItem* kept = inventory.findItem("parcel");
            ASSERT_NE(nullptr, kept) << c.reward;
            // All 2 are kept even for the depot product, since this test makes no depot to take
            // them.
            EXPECT_EQ(2, kept->mAmount) << c.reward;
            EXPECT_EQ(c.kind, kept->mKind) << c.reward;
        }
    }
}
