// The purchase rules and the confirmations that finish them, in the running
// café: what a click on a box's buy button decides, what yes and no do, and
// that a purchase is paid once and only while the player can pay it.
#include "purchaseWorld.h"

#include "Data/cPriceDiscounter.h"
#include "Data/sDeviceConfig.h"
#include "Data/sPoleCell.h"
#include "Game/cCafeRegime.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "Shop/cApplyStyleConfirmation.h"
#include "Shop/cDevicePurchase.h"
#include "Shop/cLimitDevice.h"
#include "Shop/cNoCupBoard.h"
#include "Shop/cNoFlowerTable.h"
#include "Shop/cNoMountDevice.h"
#include "Shop/cNoOldStyleDevices.h"
#include "Shop/cPutDevice.h"
#include "Shop/cUpgradeDevice.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextAnimButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using purchase_test::cPurchaseTest;

namespace
{
    typedef cDevicePurchase::eOutcome eOutcome;

    // One row of the decision table: what the wallet holds, what already stands in the café and
    // the outcome the click has to give. An empty placed list leaves the limits and the parent
    // rule nothing to count.
    struct sBuyCase
    {
        const char* what;
        const char* device;
        tez::Int money;
        tez::Int crystals;
        // Devices placed (mounted) before the click, on cells of their own.
        std::vector<const char*> placed;
        eOutcome outcome;
    };

    // GoogleTest prints a parameter through this operator, found because it stands in the same
    // namespace as the struct. Without it a failing row would show up as raw bytes instead of its
    // sentence.
    std::ostream& operator<<(std::ostream& _out, const sBuyCase& _case)
    {
        return _out << _case.what;
    }

    // Several rows break two rules at once or sit right at a bound, so they fix the order and the
    // edges. A second "vase" meets its MaxCount of 1 and also lacks a flower point, and the limit
    // has to win. "seat2" allows 99 by its record, but the expansion's 2 refuses the third.
    // "sofa_seat" with one standing would be full as a sofa (1) yet has room as a two-seat table
    // (2).
    const sBuyCase kBuyCases[] = {
        {"exactly the price buys", "kit", 100, 0, {}, cDevicePurchase::OUT_PLACING},
        {"one less refuses silently", "kit", 99, 0, {}, cDevicePurchase::OUT_CANNOT_PAY},
        {"both prices are needed: the crystals", "gem_lamp", 50, 2, {}, cDevicePurchase::OUT_CANNOT_PAY},
        {"both prices are needed: the money", "gem_lamp", 49, 3, {}, cDevicePurchase::OUT_CANNOT_PAY},
        {"both prices held", "gem_lamp", 50, 3, {}, cDevicePurchase::OUT_PLACING},
        {"the limit comes before the missing flower point", "vase", 500, 0, {"vase"}, cDevicePurchase::OUT_LIMIT},
        {"a flower piece without a free flower point", "vase", 500, 0, {}, cDevicePurchase::OUT_NO_FLOWER_POINT},
        {"a hinged piece without a free hinged point", "mug", 500, 0, {}, cDevicePurchase::OUT_NO_HINGED_POINT},
        {"an embedded piece without a free embed point", "jar", 500, 0, {}, cDevicePurchase::OUT_NO_PLACE},
        {"the expansion's two-seat tables cap MaxCount", "seat2", 0, 0, {"seat2", "seat2"}, cDevicePurchase::OUT_LIMIT},
        {"under the expansion's two-seat tables", "seat2", 0, 0, {"seat2"}, cDevicePurchase::OUT_PLACING},
        {"sofa and two-seat table: the table's count wins", "sofa_seat", 0, 0, {"sofa_seat"},
         cDevicePurchase::OUT_PLACING},
        {"a sofa at the expansion's sofas", "couch", 0, 0, {"couch"}, cDevicePurchase::OUT_LIMIT},
        {"the bar seats lift a MaxCount of 1", "stool", 0, 0, {"stool"}, cDevicePurchase::OUT_PLACING},
        {"an upgrade whose parent stands", "mixer2", 0, 0, {"mixer1"}, cDevicePurchase::OUT_UPGRADING},
        {"an upgrade without its parent is a new device", "mixer2", 0, 0, {}, cDevicePurchase::OUT_PLACING},
        {"a style without pieces of the current style", "tables_1", 500, 0, {}, cDevicePurchase::OUT_NO_OLD_STYLE},
        {"a style with a piece of the current style", "tables_1", 500, 0, {"table2_style0"},
         cDevicePurchase::OUT_RESTYLING},
    };

    // The plain tests use cPurchaseTest without a parameter, so the parameter is mixed in here
    // rather than in the shared fixture.
    class cBuyDecisionTest : public cPurchaseTest, public ::testing::WithParamInterface<sBuyCase>
    {
    };
}

TEST_P(cBuyDecisionTest, TheClickDecidesWhatThePurchaseIs)
{
    const sBuyCase& c = GetParam();
    // The three rows about a missing point mean something only while the café offers no free one.
    // A point added to the base scene stops the test here instead of turning those rows into
    // puzzling failures.
    ASSERT_EQ(nullptr, mPoints->findFreeFlowersPoint());
    ASSERT_EQ(nullptr, mPoints->findFreeHingedPoint());
    ASSERT_EQ(nullptr, mPoints->findFreeEmbedPoint());
    // Devices go side by side along row 6, the first in column 1 and the second in column 2, so
    // none takes the cell of another.
    tez::Int column = 1;
    for (const char* id : c.placed)
        place(id, column++, 6);
    setWallet(c.money, c.crystals);
    // Counted after the row's own devices are placed, so the difference below comes from the click
    // alone.
    const size_t before = mCafe->getDevices().size();

    EXPECT_EQ(c.outcome, cDevicePurchase::buy(record(c.device)));

    // Comparing two truth values checks both directions: a purchase that goes ahead adds exactly
    // one device, and a refused one must not. One is right for the upgrade and restyle rows too,
    // as they place a single old piece and that piece stays in the list beside its preview.
    EXPECT_EQ(c.outcome == cDevicePurchase::OUT_PLACING || c.outcome == cDevicePurchase::OUT_UPGRADING ||
                  c.outcome == cDevicePurchase::OUT_RESTYLING,
              mCafe->getDevices().size() == before + 1)
        << "only a purchase that goes ahead adds its device or preview";
    // Each panel is compared with its own outcome in every row, so a second panel opening beside
    // the right one fails as well.
    EXPECT_EQ(c.outcome == cDevicePurchase::OUT_PLACING, mPut->isVisible());
    EXPECT_EQ(c.outcome == cDevicePurchase::OUT_UPGRADING, mUpgrade->isVisible());
    EXPECT_EQ(c.outcome == cDevicePurchase::OUT_RESTYLING, mStyle->isVisible());
    EXPECT_EQ(c.outcome == cDevicePurchase::OUT_LIMIT, mLimit->isVisible());
    EXPECT_EQ(c.outcome == cDevicePurchase::OUT_NO_FLOWER_POINT, mNoFlower->isVisible());
    EXPECT_EQ(c.outcome == cDevicePurchase::OUT_NO_HINGED_POINT, mNoCupBoard->isVisible());
    EXPECT_EQ(c.outcome == cDevicePurchase::OUT_NO_PLACE, mNoMount->isVisible());
    EXPECT_EQ(c.outcome == cDevicePurchase::OUT_NO_OLD_STYLE, mNoOldStyle->isVisible());
    // A restyle previews its pieces without leaving the closed regime; placing and upgrading
    // switch to the placing regime.
    const tez::Int regime = mHud->getRegime().getGameRegime();
    EXPECT_EQ(c.outcome == cDevicePurchase::OUT_PLACING || c.outcome == cDevicePurchase::OUT_UPGRADING
                  ? tez::Int(cCafeRegime::REGIME_PLACING)
                  : tez::Int(cCafeRegime::REGIME_CLOSED),
              regime);
    EXPECT_EQ(c.money, mMoney->getMoney()) << "the click itself never pays";
}

// Each row becomes a test of its own with a new fixture object, so one failing row does not stop
// the others.
INSTANTIATE_TEST_SUITE_P(Purchase, cBuyDecisionTest, ::testing::ValuesIn(kBuyCases));

TEST_F(cPurchaseTest, AStyleNamesThePieceThatReplacesEachOldOne)
{
    // An empty piece means the style has nothing to put in place of the old device. "kit" and
    // "couch" carry no Style in their records, so they stay, although "couch" is flagged as a sofa
    // just like "sofa0". The waiter table goes from "oficiant_table0_1" to "oficiant_table2_1":
    // the style digit changes and the last digit is kept.
    const struct
    {
        const char* style;
        const char* old;
        const char* piece;
    } cases[] = {
        {"tables_1", "table2_style0", "table2_style1"},
        {"bar_2", "bar_counter0", "bar_counter2"},
        {"bar_2", "oficiant_table0_1", "oficiant_table2_1"},
        {"bar_2", "cup_board0", "cup_board2"},
        {"bar_2", "kit", ""},
        {"sofas_1", "sofa0", "sofa1"},
        {"sofas_1", "couch", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.piece, cDevicePurchase::replacementId(record(c.style), record(c.old))) << c.style << " " << c.old;
}

TEST_F(cPurchaseTest, YesPaysTheDiscountedPriceOnceForEveryCopyAndReportsOnce)
{
    // Half off the price of 30 leaves 15 to pay, so 100 becomes 85. Paying for each of the three
    // copies would leave 55, and forgetting the discount would leave 70.
    mDiscounter->addDiscountItem(mDiscounter->makeDiscountItem("triple", 50, 1000));
    setWallet(100, 0);
    ASSERT_EQ(cDevicePurchase::OUT_PLACING, cDevicePurchase::buy(record("triple")));
    // All three copies are in the café before yes is pressed. One is held by the device mover and
    // the other two are the panel's extra devices, so yes has to finish both kinds.
    ASSERT_EQ(3, count("triple"));
    EXPECT_EQ(2u, mPut->getExtraDevices().size());
    cGameDevice* first = mHud->getDeviceMover().getMovingActor();
    ASSERT_NE(nullptr, first);

    cPutDevice::onYesButton(mPut->getYesButton());

    EXPECT_EQ(85, mMoney->getMoney()) << "30 less half of it, once";
    EXPECT_EQ(3, count("triple"));
    // Devices of other records pass by the first half of the condition; a "triple" has to be
    // mounted, the extra copies included.
    for (const cGameDevice* device : mCafe->getDevices())
        EXPECT_TRUE(device->getConfigId() != "triple" || device->isMounted());
    EXPECT_TRUE(mPut->getExtraDevices().empty());
    // Three copies make one purchase event. The second event has an empty Id, which is why its
    // text ends in a space.
    EXPECT_EQ((std::vector<std::string>{"buy_device_xxx triple", "items_on_location_xxx "}), questEvents());
    EXPECT_EQ(tez::Int(cCafeRegime::REGIME_CLOSED), mHud->getRegime().getGameRegime());
    EXPECT_EQ(nullptr, mHud->getDeviceMover().getMovingActor());
    EXPECT_FALSE(mPut->isVisible());
}

TEST_F(cPurchaseTest, NoOrCloseTakesEveryCopyAwayUnpaid)
{
    // Both ways out run in the same café, so the second round also needs the first to have cleared
    // up: the mount area has three cells for three copies, and a copy left behind would take one.
    for (const bool viaClose : {false, true})
    {
        SCOPED_TRACE(viaClose ? "close" : "no");
        setWallet(100, 0);
        ASSERT_EQ(cDevicePurchase::OUT_PLACING, cDevicePurchase::buy(record("triple")));
        if (viaClose)
            mPut->close();
        else
            cPutDevice::onNoButton(mPut->getNoButton());
        EXPECT_EQ(0, count("triple"));
        EXPECT_TRUE(mPut->getExtraDevices().empty());
        EXPECT_EQ(100, mMoney->getMoney());
        EXPECT_TRUE(questEvents().empty());
        EXPECT_EQ(tez::Int(cCafeRegime::REGIME_CLOSED), mHud->getRegime().getGameRegime());
    }
}

TEST_F(cPurchaseTest, YesRefusesAPurchaseThePlayerCanNoLongerPay)
{
    setWallet(100, 0);
    ASSERT_EQ(cDevicePurchase::OUT_PLACING, cDevicePurchase::buy(record("kit")));
    // The wallet drops between the click and yes, from 100 to 60 against a price of 100. The
    // click's own check has passed by then, so yes has to check again.
    setWallet(60, 0);

    cPutDevice::onYesButton(mPut->getYesButton());

    // Refusing at yes also takes the waiting device away, so the player does not keep an unpaid
    // one.
    EXPECT_EQ(0, count("kit"));
    EXPECT_EQ(60, mMoney->getMoney()) << "nothing is taken, not even down to 0";
    EXPECT_TRUE(questEvents().empty());
}

TEST_F(cPurchaseTest, ACopyWithoutRoomTakesTheWholePurchaseBack)
{
    setWallet(100, 0);
    // The wallet covers the price of 30, so what refuses here is room: the mount area has two
    // cells for three copies. The outcome and the panel are the ones an embedded piece without a
    // place gets.
    EXPECT_EQ(cDevicePurchase::OUT_NO_PLACE, cDevicePurchase::buy(record("triple_tight")));
    EXPECT_EQ(0, count("triple_tight")) << "no device of the click stays";
    EXPECT_TRUE(mPut->getExtraDevices().empty());
    EXPECT_EQ(nullptr, mHud->getDeviceMover().getMovingActor());
    EXPECT_TRUE(mNoMount->isVisible());
    EXPECT_EQ(100, mMoney->getMoney());
}

TEST_F(cPurchaseTest, AMovedDeviceGoesHomeOnNoAndStaysOnYes)
{
    for (const bool yes : {false, true})
    {
        SCOPED_TRACE(yes ? "yes" : "no");
        cGameDevice* kit = place("kit", 3, 3);
        ASSERT_NE(nullptr, kit);
        // No purchase is involved in this test. The regime and the mover are set by hand, and the
        // same panel then has to treat yes and no as the end of a move.
        mCafe->getRegime().set(cCafeRegime::REGIME_MOVING, false);
        // Picked up as the move regime's press does.
        kit->setSavedCell(kit->getCellPos());
        // The saved cell is taken while the kit still stands on (3, 3). Saving it after the move
        // to (5, 5) would leave no with nowhere else to send it back to.
        kit->mount(false, false);
        mHud->getDeviceMover().setMovingActor(kit);
        // Giving the mover a device is enough to bring up the panel; nothing here shows it
        // directly.
        ASSERT_TRUE(mPut->isVisible());
        kit->setCellPos(5, 5);

        if (yes)
            cPutDevice::onYesButton(mPut->getYesButton());
        else
            cPutDevice::onNoButton(mPut->getNoButton());

        const sPoleCell* cell = kit->getCellPos();
        ASSERT_NE(nullptr, cell);
        // No sends the kit back to (3, 3) and yes leaves it on (5, 5).
        EXPECT_EQ(yes ? 5 : 3, cell->mColumn);
        EXPECT_EQ(yes ? 5 : 3, cell->mRow);
        EXPECT_EQ(cell, kit->getSavedCell()) << "the cell it stands on is its home now";
        EXPECT_TRUE(kit->isMounted());
        EXPECT_EQ(nullptr, mHud->getDeviceMover().getMovingActor());
        EXPECT_EQ(tez::Int(cCafeRegime::REGIME_MOVING), mHud->getRegime().getGameRegime()) << "the move regime goes on";
        // The next round places a new kit on the same cell and sets the moving regime again, so
        // both are put back first.
        mCafe->removeDevice(kit);
        mCafe->getRegime().set(cCafeRegime::REGIME_CLOSED, false);
    }
}

TEST_F(cPurchaseTest, ARestylePreviewsAndYesKeepsItForTheDiscountedPrice)
{
    // The number is the share taken off, not the share left: 25 on a price of 100 gives 75.
    mDiscounter->addDiscountItem(mDiscounter->makeDiscountItem("tables_1", 25, 1000));
    cGameDevice* oldA = place("table2_style0", 2, 6);
    cGameDevice* oldB = place("table2_style0", 4, 6);
    setWallet(100, 0);
    ASSERT_EQ(cDevicePurchase::OUT_RESTYLING, cDevicePurchase::buy(record("tables_1")));
    EXPECT_EQ(75, mStyle->getPrice());
    EXPECT_EQ(7, mStyle->getExperience());
    // During the preview the old tables are hidden but still in the café, so no can bring them
    // back. They are removed when yes is pressed.
    EXPECT_FALSE(oldA->isVisible());
    EXPECT_FALSE(oldB->isVisible());
    EXPECT_EQ(2, count("table2_style1"));
    ASSERT_NE(nullptr, mStyle->getFirstNewDevice());
    EXPECT_EQ("table2_style1", mStyle->getFirstNewDevice()->getConfigId());

    cApplyStyleConfirmation::onYesButton(mStyle->getYesButton());

    // The style is paid for once, not per table: two tables are replaced and 100 - 75 leaves 25.
    EXPECT_EQ(25, mMoney->getMoney());
    EXPECT_EQ(0, count("table2_style0"));
    EXPECT_EQ(2, count("table2_style1"));
    // Yes has to mount the previews too; a piece left as a mere preview would show up here.
    for (const cGameDevice* device : mCafe->getDevices())
        EXPECT_TRUE(device->isMounted()) << device->getConfigId();
    EXPECT_EQ("tables_1", mCafe->getTableStyle());
    EXPECT_EQ((std::vector<std::string>{"upgrade_device_xxx tables_1"}), questEvents());
    EXPECT_FALSE(mStyle->isVisible());
    EXPECT_TRUE(mStyle->getNewDevices().empty());
    EXPECT_TRUE(mStyle->getOldDevices().empty());
}

TEST_F(cPurchaseTest, NoOnARestyleLeavesTheCafeAsItWas)
{
    // The sofas preview like every other group, so no can undo them too.
    const struct
    {
        const char* style;
        const char* old;
        const char* piece;
    } cases[] = {{"tables_1", "table2_style0", "table2_style1"}, {"sofas_1", "sofa0", "sofa1"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.style);
        cGameDevice* old = place(c.old, 2, 6);
        // Joining the two names lets one comparison cover both styles, whichever of them the
        // round's item belongs to.
        const std::string styles = mCafe->getTableStyle() + mCafe->getSofaStyle();
        setWallet(500, 0);
        ASSERT_EQ(cDevicePurchase::OUT_RESTYLING, cDevicePurchase::buy(record(c.style)));
        EXPECT_EQ(1, count(c.piece));
        EXPECT_FALSE(old->isVisible());

        cApplyStyleConfirmation::onNoButton(mStyle->getNoButton());

        EXPECT_EQ(0, count(c.piece));
        // count also sees hidden devices, so the visibility check that follows is needed to tell a
        // restored piece from one still hidden.
        EXPECT_EQ(1, count(c.old));
        EXPECT_TRUE(old->isVisible());
        EXPECT_TRUE(old->isMounted());
        EXPECT_EQ(styles, mCafe->getTableStyle() + mCafe->getSofaStyle());
        EXPECT_EQ(500, mMoney->getMoney());
        EXPECT_FALSE(mStyle->isVisible());
        // Each round starts without the old piece of the round before, so the counts of 1 hold
        // again.
        mCafe->removeDevice(old);
    }
}

TEST_F(cPurchaseTest, ASofaRestyleIsKeptOnlyOnYes)
{
    place("sofa0", 2, 6);
    setWallet(500, 0);
    ASSERT_EQ(cDevicePurchase::OUT_RESTYLING, cDevicePurchase::buy(record("sofas_1")));
    EXPECT_EQ("sofas_0", mCafe->getSofaStyle()) << "nothing is final before yes";

    cApplyStyleConfirmation::onYesButton(mStyle->getYesButton());

    EXPECT_EQ(0, count("sofa0"));
    EXPECT_EQ(1, count("sofa1"));
    EXPECT_EQ("sofas_1", mCafe->getSofaStyle());
    // There is no discount in this test, so the full price of 20 comes off 500.
    EXPECT_EQ(480, mMoney->getMoney());
}

TEST_F(cPurchaseTest, TheBarRestyleStandsByTheNewCounterAndKeepsTheWaiterTableSize)
{
    // The waiter table is placed before the counter on purpose: the panel's first new device has
    // to be the counter all the same, so taking the first piece replaced would not do.
    place("oficiant_table0_1", 2, 6);
    place("bar_counter0", 4, 6);
    place("kit", 6, 6);
    setWallet(500, 0);
    ASSERT_EQ(cDevicePurchase::OUT_RESTYLING, cDevicePurchase::buy(record("bar_2")));
    EXPECT_EQ(1, count("oficiant_table2_1"));
    EXPECT_EQ(1, count("bar_counter2"));
    ASSERT_NE(nullptr, mStyle->getFirstNewDevice());
    EXPECT_EQ("bar_counter2", mStyle->getFirstNewDevice()->getConfigId());
    // Three devices stand here and two belong to "bar_0". The kit is neither hidden for the
    // preview nor replaced, and it is still there after yes.
    EXPECT_EQ(2u, mStyle->getOldDevices().size()) << "the kit has no style";

    cApplyStyleConfirmation::onYesButton(mStyle->getYesButton());
    EXPECT_EQ("bar_2", mCafe->getBarStyle());
    EXPECT_EQ(0, count("bar_counter0"));
    EXPECT_EQ(1, count("kit"));
}

TEST_F(cPurchaseTest, UpgradeYesReplacesEveryDeviceOfTheOldRecordAndNoBringsItBack)
{
    for (const bool yes : {false, true})
    {
        SCOPED_TRACE(yes ? "yes" : "no");
        place("mixer1", 2, 6);
        place("mixer1", 4, 6);
        // The preview covers one of the two mixers, with one old and one new device on the panel.
        // Yes then has to replace the second as well, which is why the counts below go from 2 to 0
        // and from 0 to 2.
        ASSERT_EQ(cDevicePurchase::OUT_UPGRADING, cDevicePurchase::buy(record("mixer2")));
        ASSERT_NE(nullptr, mUpgrade->getNewDevice());
        EXPECT_FALSE(mUpgrade->getOldDevice()->isVisible());

        if (yes)
            cUpgradeDevice::onYesButton(mUpgrade->getYesButton());
        else
            cUpgradeDevice::onNoButton(mUpgrade->getNoButton());

        EXPECT_EQ(yes ? 0 : 2, count("mixer1"));
        EXPECT_EQ(yes ? 2 : 0, count("mixer2"));
        for (const cGameDevice* device : mCafe->getDevices())
        {
            EXPECT_TRUE(device->isVisible()) << device->getConfigId();
            EXPECT_TRUE(device->isMounted()) << device->getConfigId();
        }
        // Two devices are replaced but a single event is told, and no tells none.
        EXPECT_EQ(yes ? std::vector<std::string>{"upgrade_device_xxx mixer2"} : std::vector<std::string>{},
                  questEvents());
        EXPECT_EQ(tez::Int(cCafeRegime::REGIME_CLOSED), mHud->getRegime().getGameRegime());
        // Removing a device shrinks the list being read, so the loop takes the front one again
        // until none is left instead of iterating. The next round needs an empty café for its
        // counts.
        while (!mCafe->getDevices().empty())
            mCafe->removeDevice(mCafe->getDevices().front());
    }
}

TEST_F(cPurchaseTest, ARulePanelHidesOnEscapeOrOkAndShowsItsTextAsWritten)
{
    mLimit->startShowing();
    // The placeholder stays in the text: the panel shows its format string without filling
    // anything in.
    EXPECT_EQ(tez::UTFString("Enough {0} of these"), mLimit->getText()->getString());
    // A key that does nothing is still reported as handled, so it goes no further, and the panel
    // stays up.
    EXPECT_TRUE(cRulePanel::onKeyPressed(mLimit, OIS::KeyEvent(nullptr, OIS::KC_A, 0))) << "every key is taken";
    EXPECT_NE(cUnion::TRANSFORM_HIDING, mLimit->getTransformState());
    EXPECT_TRUE(cRulePanel::onKeyPressed(mLimit, OIS::KeyEvent(nullptr, OIS::KC_ESCAPE, 0)));
    // Hiding is animated, so the test looks for the hiding state and not for a panel that is
    // already invisible.
    EXPECT_EQ(cUnion::TRANSFORM_HIDING, mLimit->getTransformState());

    mNoMount->showAnimated(true);
    cRulePanel::onOkButton(mNoMount->getOkButton());
    EXPECT_EQ(cUnion::TRANSFORM_HIDING, mNoMount->getTransformState());
}

TEST_F(cPurchaseTest, ARulePanelHoldsTheHudUntilItHasGone)
{
    // The HUD's own Escape would open the game menu behind the panel.
    ASSERT_TRUE(mHud->isOwnEnabled());
    mNoFlower->showAnimated(true);
    EXPECT_FALSE(mHud->isOwnEnabled());
    mNoFlower->close();
    EXPECT_FALSE(mNoFlower->isVisible());
    EXPECT_TRUE(mHud->isOwnEnabled());

    // Here the HUD was already off when the panel opened. Closing the panel may give back only
    // what it took, or it would switch on a HUD that something else had disabled.
    mHud->disable();
    mNoFlower->showAnimated(true);
    mNoFlower->close();
    EXPECT_FALSE(mHud->isOwnEnabled()) << "a HUD the panel did not take stays as it was";
}
