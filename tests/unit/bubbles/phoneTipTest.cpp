// The phone's order dialog: the mm:ss time table, an order's slots (an entry
// without a recipe leaves its slot empty, a fourth has none), the price and
// time texts, a timeout that declines even after an earlier accept, the
// return buttons (Yes calls the courier back for its crystals, No declines),
// and the reload bar, which never counts among the HUD's open panels.
#include "Base/timeToString.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/sPhoneOrder.h"
#include "Hud/cGameMoney.h"
#include "Hud/cPhoneTip.h"
#include "Hud/cReloadProgress.h"
#include "bubbleFixture.h"
#include "tezTestDiscard.h"
#include "ui/views/uiProgressFloat.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezXmlResource.h"

#include <OgreException.h>

using namespace tez;
using namespace tez::test;
using namespace bubbles::test;

namespace
{
    // The dialog under test reports through two plain function callbacks, which append "yes" or
    // "no" to this list, so both the number and the order of answers can be checked. The fixture
    // plugs a fake panel host into the widget kit, builds one dialog per test and empties the
    // list. ask() then takes the dialog through filling, enabling and showing, with time advanced
    // by run(). The fake host records open panels and a journal of calls, from which the tests
    // read what the dialog did to the HUD and the scene.
    std::vector<std::string> answers;
    void onYes(cGamePanelYesNo*) { answers.push_back("yes"); }
    void onNo(cGamePanelYesNo*) { answers.push_back("no"); }

    class PhoneTip : public cBubbleTest
    {
    protected:
        // The members are ready before this body runs, so the fake host is already plugged into
        // the kit when the dialog is created. The list of answers outlives a single test and has
        // to be emptied here.
        PhoneTip()
        {
            answers.clear();
            mTip = new cPhoneTip(mKit);
            XmlResourcePtr document(mResources.getXmlResource("game/tips/PhoneTip.xml"));
            mTip->loadXML(document->getXml());
            mTip->onYes = onYes;
            mTip->onNo = onNo;
        }
        void TearDown() override
        {
            // The dialog goes first, while the host plug and the base fixture it was built on
            // still exist.
            discardNow(mTip);
            cBubbleTest::TearDown();
        }

        // The phone's way of asking: fill, enable, show.
        void ask(const sPhoneOrder& _order)
        {
            mTip->showOrder(_order);
            mTip->enable();
            mTip->showAnimated(true);
            // This second counts towards the dialog's visible time; the timeout test subtracts it.
            run(1);
        }

        // The default time of 75 s reads as 01:15 in the dialog.
        sPhoneOrder order(std::vector<std::pair<const sRecipeConfig*, UInt>> _entries, UInt _price = 120,
                          UInt _time = 75)
        {
            sPhoneOrder result;
            result.mPrice = _price;
            result.mEntries = std::move(_entries);
            result.mTime = _time;
            return result;
        }

        cFakePanelHost mHost;
        // Declared after mHost because it refers to it: members are built in this order and
        // destroyed in reverse, so the plug is gone before the host.
        tWidgetKitPlug<iPanelHost> mHostPlug{mKit, mHost};
        cPhoneTip* mTip = nullptr;
    };
}

TEST(PhoneTime, MinutesAndSecondsWithTwoDigitsEach)
{
    // Fractions are cut, not rounded, and negative times read as zero. Minutes are not folded into
    // hours: 3725 s is 62 * 60 + 5. The huge value stops at the largest 32-bit unsigned number,
    // 4294967295 = 71582788 * 60 + 15.
    const std::vector<std::pair<tez::Float, std::string>> cases = {
        {75.0f, "01:15"}, {75.9f, "01:15"}, {600.0f, "10:00"}, {3725.0f, "62:05"}, {0.0f, "00:00"},
        {59.99f, "00:59"}, {6000.0f, "100:00"}, {-3.0f, "00:00"}, {1e12f, "71582788:15"}};
    for (const auto& test : cases)
        EXPECT_EQ(test.second, timeToString(test.first)) << test.first;
}

TEST_F(PhoneTip, AnOrderFillsItsSlotsByIndexWithPriceAndTime)
{
    EXPECT_FALSE(mTip->isOwnVisible()) << "hidden once loaded";
    ask(order({{&mCake, 2}, {&mTea, 1}}, 340, 3725));
    for (UInt k = 0; k < 2; ++k)
    {
        EXPECT_TRUE(mTip->getIcon(k)->isOwnVisible()) << k;
        EXPECT_TRUE(mTip->getRecipeText(k)->isOwnVisible()) << k;
    }
    EXPECT_EQ("2 x", mTip->getCountText(0)->getString().asUTF8());
    EXPECT_EQ("1 x", mTip->getCountText(1)->getString().asUTF8());
    EXPECT_EQ("A slice of cake", mTip->getRecipeText(0)->getString().asUTF8());
    EXPECT_FALSE(mTip->getIcon(2)->isOwnVisible());
    EXPECT_EQ("340", mTip->getOrderText("Price")->getString().asUTF8());
    EXPECT_EQ("62:05", mTip->getOrderText("Time")->getString().asUTF8());
    // An order asks with the plain Yes button; the return button and the delivery text belong to
    // another view of the same dialog and must be hidden.
    EXPECT_FALSE(mTip->getReturnYesButton()->isOwnVisible());
    EXPECT_TRUE(mTip->getYesButton()->isOwnVisible());
    EXPECT_TRUE(mTip->getOrderPicture("Clock")->isOwnVisible());
    EXPECT_FALSE(mTip->getDeliverText("Left")->isOwnVisible());
    EXPECT_EQ(1u, mHost.mOpen.count(mTip));

    // Slots are not compacted; a fourth entry has no slot.
    ask(order({{nullptr, 3}, {&mTea, 1}, {&mCake, 1}, {&mMuffin, 5}}));
    // The null entry keeps index 0, so tea stays in slot 1 and cake in slot 2. The icon and count
    // shown there by the previous order must be hidden again.
    EXPECT_FALSE(mTip->getIcon(0)->isOwnVisible());
    EXPECT_FALSE(mTip->getCountText(0)->isOwnVisible());
    EXPECT_EQ("A pot of tea", mTip->getRecipeText(1)->getString().asUTF8());
    EXPECT_EQ("A slice of cake", mTip->getRecipeText(2)->getString().asUTF8());
    EXPECT_TRUE(mLog.contains("Warning: The bubble 'game/tips/PhoneTip.xml' shows 3 of 4 order entries"));
}

TEST_F(PhoneTip, ATimeoutDeclinesEvenAfterAnEarlierAccept)
{
    ask(order({{&mTea, 1}}));
    // The handler is called directly, without a mouse event.
    cGamePanelYesNo::onYesButton(mTip->getYesButton());
    run(1);
    EXPECT_EQ(std::vector<std::string>{"yes"}, answers);
    EXPECT_FALSE(mTip->isOwnVisible());

    ask(order({{&mCake, 2}}));
    // The next line subtracts more than a second from this time, so a shorter one would make the
    // test meaningless.
    ASSERT_GT(mTip->getVisibleTime(), 1.0f);
    // ask() has used 1 s, so this stops 0.1 s before the timeout. With a visible time of 5 s it
    // runs 3.9 s, reaching 4.9; the next run ends at 5.9, which leaves 0.9 s for the hide to
    // finish.
    run(mTip->getVisibleTime() - 1.0f - 0.1f);
    EXPECT_TRUE(mTip->isOwnVisible()) << "not yet";
    run(1.0f);
    // The earlier "yes" must not count as the answer to this second order.
    EXPECT_EQ((std::vector<std::string>{"yes", "no"}), answers) << "unanswered is declined";
    EXPECT_FALSE(mTip->isOwnVisible());
    EXPECT_FALSE(mTip->isOwnEnabled()) << "hidden and disabled";
    // An assertion, because with fewer than two entries the unsigned size() - 2 below would wrap
    // around.
    ASSERT_LE(2u, mHost.mJournal.size());
    EXPECT_EQ("enableInterface", mHost.mJournal[mHost.mJournal.size() - 2]) << "the HUD and the scene come back";
    EXPECT_EQ("scene on", mHost.mJournal.back());
}

TEST_F(PhoneTip, TheReturnNoButtonDeclinesLikeNo)
{
    ask(order({{&mTea, 1}}));
    mTip->getReturnNoButton()->getOnClick()(mTip->getReturnNoButton());
    run(1);
    EXPECT_EQ(std::vector<std::string>{"no"}, answers);
}

TEST_F(PhoneTip, ASecondDialogIsRefused)
{
    // The fixture's own dialog is still alive, and that is what makes a second one a duplicate.
    // The constructor throws, so there is no object to discard.
    EXPECT_THROW(new cPhoneTip(mKit), Ogre::ItemIdentityException);
}

TEST_F(PhoneTip, TheReloadBarIsNoOpenPanel)
{
    cReloadProgress* bar = new cReloadProgress(mKit);
    bar->getBar()->setMaxValue(4);
    bar->showAnimated(true);
    run(1);
    EXPECT_EQ(0u, mHost.mOpen.count(bar));
    // The direct hide and show are a second way to become visible beside showAnimated(), and must
    // not register the bar with the host either.
    bar->hide();
    bar->show();
    EXPECT_EQ(0u, mHost.mOpen.count(bar));
    EXPECT_FLOAT_EQ(4, bar->getBar()->getMaxValue());
    discardNow(bar);
}

TEST_F(PhoneTip, TheReturnYesCallsTheCourierBackOnlyForItsPriceInCrystals)
{
    // Only its delivery time counts here: a manager in no café.
    cCafeVisit noCafe;
    cCourierManager couriers(noCafe);
    cGameMoney* money = new cGameMoney(nullptr, mKit);
    struct sCase
    {
        const char* what;
        Float delivery;
        Int price, crystals;
        Float deliveryAfter;
        Int crystalsAfter;
    } cases[] = {
        {"paid", 40.0f, 3, 5, 0.0f, 2},
        {"with every crystal", 40.0f, 3, 3, 0.0f, 0},
        {"free of charge", 40.0f, 0, 0, 0.0f, 0},
        {"too few crystals", 40.0f, 3, 2, 40.0f, 2},
        {"no delivery runs", cCourierManager::kNoDelivery, 3, 5, cCourierManager::kNoDelivery, 5},
        {"the delivery is over", 0.0f, 3, 5, 0.0f, 5},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every case sets time, crystals and price anew, so none depends on what the one before
        // left behind.
        couriers.setDeliveryTime(c.delivery);
        money->setCrystals(c.crystals);
        mTip->setReturnPrice(c.price);
        mTip->getReturnYesButton()->getOnClick()(mTip->getReturnYesButton());
        EXPECT_FLOAT_EQ(c.deliveryAfter, couriers.getDeliveryTime());
        EXPECT_EQ(c.crystalsAfter, money->getCrystals());
    }
    discardNow(money);
}
