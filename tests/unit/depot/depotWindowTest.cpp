// The depot window as the player meets it: the reload total and its
// caption, refilling everything or one product, buying a bigger store,
// scrolling to a product, the money counter refreshing it and the HUD's
// depot button opening it; and the crystal market the shop opens for lack of
// crystals. Without those windows the HUD's depot button only logs.
#include "Base/cGamePrice.h"
#include "Base/cScrollableList.h"
#include "Data/cPriceDiscounter.h"
#include "Data/cGameDb.h"
#include "Data/sDepotProductConfig.h"
#include "Data/sDeviceConfig.h"
#include "Shop/cAMachineBox.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "Windows/cCrystalMarket.h"
#include "Windows/cDepotBox.h"
#include "Windows/cGameDepot.h"
#include "depotFixture.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiControl.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiScrollBox.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
    using depot::test::cDepotTest;

    // Compares the price's current colour with its own grey, so the check needs no colour constant
    // and serves the refill total and the upgrade price alike.
    bool isGrey(const cGamePrice& _price)
    {
        return _price.getColor() == _price.getGrayTextColor();
    }

    // Adds a starting stock, an opening step and a click by coordinates to the shared fixture. It
    // holds no state of its own, so each test makes the windows it needs.
    class DepotWindow : public cDepotTest
    {
    protected:
        // The depot with coffee beans (20 of 30) and milk (25 of 30) stocked,
        // everything else not: 10 x 12 + 5 x 8 = 160 to refill.
        cGameDepot* makeHalfEmptyDepot()
        {
            cGameDepot* depot = makeDepot();
            boxOf(*depot, product("coffee_beans")).setStocked(true);
            boxOf(*depot, product("milk_can")).setStocked(true);
            depot->setCargo(product("coffee_beans"), 20);
            depot->setCargo(product("milk_can"), 25);
            // Tea stays empty and without the stocked flag. A refill that went by the count alone
            // would charge for tea too and miss the 160 the tests expect.
            depot->setCargo(product("tea_leaves"), 0);
            return depot;
        }

        // The depot shown and enabled, as its opener leaves it.
        void open(cGameDepot* _depot)
        {
            // The content is brought up to date before the window shows, so whatever money and
            // cargo a test set beforehand is already in the total and the buttons.
            _depot->updateContent();
            _depot->showAnimated(true);
            // The show is animated, so frames have to run before the window can be expected to
            // take clicks.
            frames(64);
            // A failing ASSERT_TRUE returns from this helper alone; the calling test still goes on
            // to its next line.
            ASSERT_TRUE(_depot->isEnabledInChain());
        }

        // Clicks at the view's centre by position instead of calling its handler. The view must
        // therefore be in sight and uncovered there, which is why the tests open the window, and
        // scroll if needed, first.
        void clickView(const tez::cControl& _view)
        {
            tez::Float x = 0, y = 0;
            centreOf(_view, x, y);
            click(x, y);
        }
    };

    // Follows one depot through four states: short by a coin, exactly enough, discounted, and
    // full. The order matters, as each step builds on the money and cargo left by the one before.
    TEST_F(DepotWindow, TheTotalPricesTheStockedProductsMissingUnitsGreyWhileTheMoneyIsShortAndNothingWhenFull)
    {
        cGameDepot* depot = makeHalfEmptyDepot();
        // The button's place is noted before the first update and serves as the reference for the
        // caption, which stands 38 above it while there is a total and right on it when everything
        // is full.
        const tez::cVector2 button = depot->getReloadButton()->getPosition();

        // One coin below the 160 needed, so a comparison that is off by one shows up in the
        // colour.
        mMoney->setMoney(159, true);
        depot->updateContent();
        EXPECT_EQ(160, depot->getReloadTotal()) << "the empty tea is not stocked and costs nothing";
        EXPECT_TRUE(depot->getTotal()->isOwnVisible());
        EXPECT_EQ("160", depot->getTotal()->getString().asUTF8());
        EXPECT_TRUE(isGrey(*depot->getTotal()));
        // Lack of money greys the total but leaves the button enabled; it is disabled further
        // down, when nothing is missing.
        EXPECT_TRUE(depot->getReloadButton()->isOwnEnabled());
        EXPECT_EQ("Refill everything missing:", depot->getCaption()->getString().asUTF8());
        EXPECT_FLOAT_EQ(button.x, depot->getCaption()->getPosition().x);
        EXPECT_FLOAT_EQ(button.y - 38, depot->getCaption()->getPosition().y);

        // The money counter refreshes a shown depot: exactly enough is not grey.
        open(depot);
        // 159 + 1 = 160. The test does not call updateContent after this, so the colour can change
        // here only if the money counter itself refreshes the depot.
        mMoney->addMoney(1, true);
        EXPECT_FALSE(isGrey(*depot->getTotal()));

        // A discount on the beans lowers the total.
        mDiscounter->addDiscountItem(mDiscounter->makeDiscountItem("coffee_beans", 50, 3600.0f));
        depot->updateContent();
        // Half price on the beans makes 10 x 6 = 60, and the milk stays at 5 x 8 = 40.
        EXPECT_EQ(100, depot->getReloadTotal());

        // Everything stocked full: no total, the full caption on the disabled button.
        depot->setCargo(product("coffee_beans"), 30);
        depot->setCargo(product("milk_can"), 30);
        depot->updateContent();
        // Tea is still empty at this point, so a total of 0 also shows that "full" is judged by
        // the stocked products.
        EXPECT_EQ(0, depot->getReloadTotal());
        EXPECT_FALSE(depot->getTotal()->isOwnVisible());
        EXPECT_FALSE(depot->getReloadButton()->isOwnEnabled());
        EXPECT_EQ("Everything is full", depot->getCaption()->getString().asUTF8());
        EXPECT_FLOAT_EQ(button.x, depot->getCaption()->getPosition().x);
        EXPECT_FLOAT_EQ(button.y, depot->getCaption()->getPosition().y);
    }

    // Tries the refill button without enough money, then a click on one product's box, then the
    // refill button again. The amounts carry over from step to step: 159, then 500, 380 and 340.
    TEST_F(DepotWindow, RefillingPaysForWhatIsMissingOnlyWhenTheMoneyIsThere)
    {
        cGameDepot* depot = makeHalfEmptyDepot();
        cDepotBox& beans = boxOf(*depot, product("coffee_beans"));
        cDepotBox& milk = boxOf(*depot, product("milk_can"));
        cDepotBox& tea = boxOf(*depot, product("tea_leaves"));
        mMoney->setMoney(159, true);
        open(depot);

        // Short by one coin: nothing moves.
        clickView(*depot->getReloadButton());
        // The refill is all or nothing: 159 would have paid for the beans alone (120), yet neither
        // the money nor the beans change.
        EXPECT_EQ(159, mMoney->getMoney());
        EXPECT_EQ(20, beans.getCount());

        // One product: its missing units at its price.
        mMoney->setMoney(500, true);
        // The box has to be in view before its centre is worked out, as the click below goes by
        // position.
        depot->scrollToProduct("coffee_beans");
        tez::Float x = 0, y = 0;
        centreOf(beans, x, y);
        click(x - 98, y);    // on its icon, clear of its "Bigger" button
        // 10 missing beans at 12 each cost 120, and 500 - 120 = 380.
        EXPECT_EQ(380, mMoney->getMoney());
        EXPECT_EQ(30, beans.getCount());
        EXPECT_EQ(25, milk.getCount());
        // What is left is the milk, 5 x 8 = 40. The test calls no updateContent between the click
        // and this line.
        EXPECT_EQ(40, depot->getReloadTotal()) << "paying refreshed the shown depot";

        // Everything at once; the product not stocked stays empty.
        clickView(*depot->getReloadButton());
        // The milk's 40 comes off: 380 - 40 = 340. Tea adds nothing to the price and gets no
        // units.
        EXPECT_EQ(340, mMoney->getMoney());
        EXPECT_EQ(30, milk.getCount());
        EXPECT_EQ(0, tea.getCount());
        EXPECT_EQ(0, depot->getReloadTotal());
        EXPECT_TRUE(mLog.contains("Depot: every stocked product refilled for 40"));
    }

    // Buys every upgrade in turn. Called with the product alone, setUpgrade returns the level the
    // store stands at, which the test follows from 0 to 3.
    TEST_F(DepotWindow, ABiggerStoreCostsItsUpgradesPriceInCoinsOrCrystalsAndGivesItsRoom)
    {
        cGameDepot* depot = makeHalfEmptyDepot();
        const sDepotProductConfig& beans = product("coffee_beans");
        cDepotBox& box = boxOf(*depot, beans);
        // Entry 0 is the store the product starts with, so four entries mean three purchases: 0 to
        // 1, 1 to 2 and 2 to 3. The indices 1 and 3 used below rely on this size.
        ASSERT_EQ(4u, beans.mUpgrades.size());
        // Both balances are set one short of a price: the coins for the first upgrade, the
        // crystals for the last.
        mMoney->setMoney(299, true);
        mMoney->setCrystals(11);
        open(depot);

        // One coin short: the button is off and a click does nothing.
        EXPECT_FALSE(box.getUpgradeButton()->isOwnEnabled());
        EXPECT_TRUE(isGrey(*box.getUpgradePrice()));
        clickView(*box.getUpgradeButton());
        // Still level 0, so the click on the disabled button bought nothing.
        EXPECT_EQ(0, depot->setUpgrade(beans));

        mMoney->setMoney(1200, true);
        // No updateContent is called here: setting the money is enough to enable the button of a
        // shown depot.
        EXPECT_TRUE(box.getUpgradeButton()->isOwnEnabled());
        clickView(*box.getUpgradeButton());
        EXPECT_EQ(1, depot->setUpgrade(beans));
        // The box and the depot each report the capacity, and both must move to the new entry
        // together.
        EXPECT_EQ(beans.mUpgrades[1].mVolume, box.getCapacity());
        EXPECT_EQ(beans.mUpgrades[1].mVolume, depot->getVolume(beans));
        // The expected balance is worked out from the product's own record, so a changed price in
        // the data does not break the test.
        EXPECT_EQ(1200 - beans.mUpgrades[1].mPrice, mMoney->getMoney());
        EXPECT_EQ(20, box.getCount()) << "a bigger store keeps what it holds";
        EXPECT_EQ("20/" + std::to_string(beans.mUpgrades[1].mVolume), box.getFillText()->getString().asUTF8());

        clickView(*box.getUpgradeButton());
        // The second upgrade is paid from what the first one left of the 1200 coins.
        EXPECT_EQ(2, depot->setUpgrade(beans));
        // The last upgrade costs crystals: one short.
        EXPECT_EQ(cGamePrice::CURRENCY_CRYSTAL, box.getUpgradePrice()->getCurrency());
        EXPECT_FALSE(box.getUpgradeButton()->isOwnEnabled());
        // Exactly the price is given, so the purchase has to succeed at equality and leave 0
        // crystals.
        mMoney->setCrystals(beans.mUpgrades[3].mCrystals);
        // The button was disabled for lack of crystals, and the test refreshes the depot itself
        // before it clicks again.
        depot->updateContent();
        clickView(*box.getUpgradeButton());
        EXPECT_EQ(3, depot->setUpgrade(beans));
        EXPECT_EQ(0, mMoney->getCrystals());
        EXPECT_FALSE(box.getUpgradeButton()->isOwnVisible()) << "no bigger store after the last";
    }

    // Measures the list while it stands at its start, then checks the container's position after
    // each scroll. Scrolling down moves the container up, so the expected y is top minus the
    // distance.
    TEST_F(DepotWindow, ScrollingToAProductBringsItsRowToTheTopFromWhereverTheListStands)
    {
        cGameDepot* depot = makeDepot();
        cScrollableList* list = depot->getList();
        // Six boxes, two to a row, give the three rows that the indices 0 to 4 need.
        ASSERT_GE(depot->getBoxes().size(), 6u);
        const tez::Float top = list->getContainer()->getPosition().y;
        // One row is the height of a box plus the gap the list leaves between rows.
        const tez::Float row = depot->getBoxes().front()->getSize().y + list->getDelta();
        // The part of the container that does not fit in the list, and so the farthest it may
        // scroll.
        const tez::Float overflow = list->getContainer()->getSize().y - list->getSize().y;
        // With more than one row of overflow, indices 2 and 3 can reach the top in full. Index 4
        // wants two rows and may be stopped by the end, hence the min in its case.
        ASSERT_GT(overflow, row) << "the default depot overflows by more than a row";

        struct sCase
        {
            int index;
            tez::Float down;
        };
        // Two boxes a row; never past the list's end.
        const sCase cases[] = {{0, 0}, {1, 0}, {2, row}, {3, row}, {4, std::min(2 * row, overflow)}, {0, 0}};
        // The list is not reset between cases, so each scroll starts where the last one ended. The
        // final case goes from index 4 back to 0 and so covers scrolling up.
        for (const sCase& c : cases)
        {
            const sDepotProductConfig* wanted = depot->getBoxes()[size_t(c.index)]->getProduct();
            EXPECT_EQ(depot->getBoxes()[size_t(c.index)], depot->scrollToProduct(wanted->mId)) << c.index;
            EXPECT_NEAR(top - c.down, list->getContainer()->getPosition().y, 0.01) << c.index;
        }
        const tez::Float before = list->getContainer()->getPosition().y;
        EXPECT_EQ(nullptr, depot->scrollToProduct("no_such_product"));
        EXPECT_FLOAT_EQ(before, list->getContainer()->getPosition().y) << "an unknown product does not scroll";
    }

    // The same button handler runs first without a depot and then with one. The no-depot steps
    // must come first, since the depot stays once it is made.
    TEST_F(DepotWindow, TheHudsDepotButtonOpensTheDepotOverAStoppedSceneAndOnlyLogsWithoutOne)
    {
        // A money change without a depot refreshes nothing of it.
        mMoney->addMoney(10, true);
        EXPECT_EQ(10, mMoney->getMoney());

        // The handler is called directly with no sender, and it must cope with a null one.
        cGameUI::onDepot(nullptr);
        EXPECT_TRUE(mLog.contains("cGameUI::showDepot: the café has no depot window to show"));
        EXPECT_TRUE(mHud->getPanelHost().isHudEnabled()) << "without a depot the HUD stays with the player";

        cGameDepot* depot = makeDepot();
        EXPECT_TRUE(mHud->getDepotButtonBack()->isOwnVisible()) << "the depot's plaque shows with a depot";
        // The tip is put up first so that opening the depot has something to clear; the check
        // after the click would otherwise prove nothing.
        depot->showNoGoodsTip(product("milk_can"));
        ASSERT_TRUE(depot->getNoGoodsTip()->isOwnVisible());
        cGameUI::onDepot(nullptr);
        frames(64);
        EXPECT_TRUE(depot->isVisible());
        EXPECT_TRUE(depot->isEnabledInChain());
        EXPECT_FALSE(mHud->getPanelHost().isHudEnabled());
        EXPECT_FALSE(depot->getNoGoodsTip()->isOwnVisible());

        clickView(*depot->getCloseButton());
        frames(64);
        EXPECT_FALSE(depot->isVisible());
        EXPECT_TRUE(mHud->getPanelHost().isHudEnabled()) << "closing gives the HUD back";
    }

    // The tip goes away on two conditions: the changed product is the one it points at, and its
    // new count is above 0. Beans at 3 fail the first, milk at 0 the second, and milk at 4 meets
    // both.
    TEST_F(DepotWindow, AFillingCountHidesTheNoGoodsTipThatPointsAtItsProductOnly)
    {
        cGameDepot* depot = makeDepot();
        depot->showNoGoodsTip(product("milk_can"));
        depot->setCargo(product("coffee_beans"), 3);
        EXPECT_TRUE(depot->getNoGoodsTip()->isOwnVisible()) << "another product";
        depot->setCargo(product("milk_can"), 0);
        EXPECT_TRUE(depot->getNoGoodsTip()->isOwnVisible()) << "still none";
        depot->setCargo(product("milk_can"), 4);
        EXPECT_FALSE(depot->getNoGoodsTip()->isOwnVisible());
    }

    // Shows the same market twice, first for a calling view and then for none. What it disables
    // while shown, and gives back when closed, is the caller in the first case and the HUD in the
    // second.
    TEST_F(DepotWindow, TheCrystalMarketShowsForItsCallerWithASaleWhileCrystalsAreDiscounted)
    {
        cCrystalMarket* market = new cCrystalMarket(mRoot, mKit);
        // Constructing the window is enough to make it the shared instance; no further call
        // registers it.
        EXPECT_EQ(market, cCrystalMarket::getInstance());
        EXPECT_EQ(3u, market->getOffers().size());

        tez::cView* caller = new tez::cView(mRoot);
        // The caller starts shown and enabled, so finding it disabled afterwards is the market's
        // doing.
        caller->show();
        caller->enable();
        market->startShowing(caller);
        frames(64);
        EXPECT_TRUE(market->isVisible());
        EXPECT_FALSE(caller->isOwnEnabled());
        EXPECT_FALSE(market->hasSale());
        EXPECT_FALSE(market->getSaleSticker()->isOwnVisible());
        EXPECT_TRUE(mHud->getPanelHost().isHudEnabled()) << "with a caller the HUD is left alone";
        clickView(*market->getCloseButton());
        frames(64);
        EXPECT_FALSE(market->isVisible());
        EXPECT_TRUE(caller->isOwnEnabled());

        // Without a caller: the HUD stops behind it; a crystal discount shows the sale.
        mDiscounter->addDiscountItem(mDiscounter->makeDiscountItem("crystal", 20, 3600.0f));
        // The discount is added between the two showings, so the sale expected below can come from
        // nothing else.
        market->startShowing(nullptr);
        frames(64);
        EXPECT_TRUE(market->hasSale());
        EXPECT_TRUE(market->getSaleSticker()->isOwnVisible());
        EXPECT_FALSE(mHud->getPanelHost().isHudEnabled());
        clickView(*market->getCloseButton());
        frames(64);
        EXPECT_TRUE(mHud->getPanelHost().isHudEnabled());
    }

    // Presses the unlock button twice with 5 crystals against a price of 20, first with no market
    // and then with one.
    TEST_F(DepotWindow, TheShopsUnlockButtonShortOfCrystalsOpensTheCrystalMarketAndOnlyLogsWithoutOne)
    {
        // A machine that unlocks for 20 crystals, and a player with 5.
        const sDeviceConfig* record = mDb->findDevice("espresso");
        ASSERT_NE(nullptr, record);
        // A copy, so raising the unlock price leaves the database's record alone. The box gets
        // this copy's address, so it must outlive the box's use of it.
        sDeviceConfig machine = *record;
        machine.mUnblockPrice = 20;
        mMoney->setCrystals(5);
        const std::unique_ptr<tez::cXml> element =
            tez::test::layout("<AMachineBox Visible='1' Enable='1' Picture='box.png' Position='0 0' Size='140 194'/>");
        cAMachineBox* box = new cAMachineBox(mRoot, mKit, &machine);
        box->loadXML(element.get());

        // The handler gets the box's real button, not null as with onDepot, and its message names
        // that box's machine.
        cDeviceBox::onUnlockButton(box->getUnlockButton());
        EXPECT_TRUE(mLog.contains("cDeviceBox::onUnlockButton: no crystal market window to sell crystals for espresso"));
        EXPECT_TRUE(mHud->getPanelHost().isHudEnabled());

        // Without a shop to disable, the crystal market stops the HUD behind it.
        cCrystalMarket* market = new cCrystalMarket(mRoot, mKit);
        mWindows.attach(*market);
        cDeviceBox::onUnlockButton(box->getUnlockButton());
        frames(64);
        EXPECT_TRUE(market->isVisible());
        // A null caller leads to the same HUD stop as startShowing(nullptr) in the test before.
        EXPECT_EQ(nullptr, market->getCaller());
        EXPECT_FALSE(mHud->getPanelHost().isHudEnabled());
    }
}
