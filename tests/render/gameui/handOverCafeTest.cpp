// The player's hand over the café room in the running engine with the
// shipped data: a new café, its HUD open, and the hand taking a latte with
// caramel (espresso, milk, caramel syrup), a cheesecake and a vanilla ice
// cream, each flying in from the middle of the room. The fingers slide into
// their places at the bottom-left edge with the tray behind them, clear of
// the HUD's buttons; the screenshot "hand_full.png" stays next to the test
// binaries for a person to look at. A visitor given three products at once
// sends its bonus coin flying from where it stands to the money counter
// ("hand_bonus.png" half-way).
#include "Base/cLevelDepButton.h"
#include "Data/cGameDb.h"
#include "Data/sProductConfig.h"
#include "Effects/cArcMoveEffect.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/ui/cGameFinger.h"
#include "Game/ui/cGameHand.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "Hud/tHidenUI.h"
#include "core/tezEngine.h"
#include "ui/uiUI.h"
#include "ui/views/uiAnimButton.h"
#include "tezTestCafeGround.h"
#include "tezTestPixels.h"
#include "tezTestWait.h"

#include <OgreRenderWindow.h>

#include <fstream>
#include <iostream>

using namespace tez;
using namespace tez::test;

namespace
{
    class HandOverCafe : public cCafeGroundTest
    {
    protected:
        HandOverCafe() : cCafeGroundTest("Talvory/HandOverCafe")
        {
            mGame.mOnShutdown = [this] {
                closeCafe();
                closeGround();
            };
        }

        void SetUp() override
        {
            cEngineTest::SetUp();
            if (!isStarted())
                return;
            openGround();
            openCafe({{"moving_action_point", nullptr},
                      {"out", nullptr},
                      {"move_to_table", nullptr},
                      {"wait_friend", nullptr},
                      {"free_action_point", nullptr},
                      {"personal_idle", nullptr}},
                     cCafeRegime::REGIME_INITIAL);
        }

        const sProductConfig& product(const char* _id) const
        {
            const sProductConfig* found = mDb->findProduct(_id);
            EXPECT_NE(nullptr, found) << _id;
            return *found;
        }

        // The HUD's right panel has slid away.
        bool hudSettled() const
        {
            return mHud->getRightPanel()->getSlideState() == cGameUI::tSlidingPanel::SLIDE_HIDDEN;
        }

        // Every finger and the tray stand still and every picture has flown in.
        bool settled() const
        {
            if (mHand->isPanelMoving())
                return false;
            for (UInt i = 0; i < cGameHand::kFingerCount; ++i)
            {
                const cGameFinger& finger = *mHand->getFinger(i);
                if (finger.isMoving() || finger.getProductPicture()->getAlpha() < 1)
                    return false;
                for (UInt slot = 0; slot < finger.getUsedComponentSlots(); ++slot)
                    if (finger.getComponentPicture(slot)->getAlpha() < 1)
                        return false;
            }
            return true;
        }

    };
}

TEST_F(HandOverCafe, TheHandHoldsADrinkWithTwoComponentsACakeAndAnIceCreamAtTheBottomEdge)
{
    if (!isStarted())
        return;
    mHud->getRegime().setGameRegime(cCafeRegime::REGIME_OPEN, false);
    ASSERT_TRUE(runUntil([&] { return hudSettled(); }));
    const cWindowPixels empty = screenshot("hand_empty.png");

    const cVector2 room(512, 360);
    mHand->addProduct(product("espresso"), room);
    mHand->selectFinger(sRecipeConfig::KIND_DRINK);
    mHand->addProduct(product("milk"), room);
    mHand->selectFinger(sRecipeConfig::KIND_DRINK);
    mHand->addProduct(product("caramel_syrup"), room);
    mHand->addProduct(product("cheesecake"), room);
    mHand->addProduct(product("vanilla_icecream"), room);
    ASSERT_TRUE(runUntil([&] { return settled(); }));
    const cWindowPixels full = screenshot("hand_full.png");

    const cGameFinger& drink = *mHand->getFinger(sRecipeConfig::KIND_DRINK);
    ASSERT_EQ(2u, drink.getUsedComponentSlots());
    EXPECT_EQ("milk", drink.getComponent(0)->mId);
    EXPECT_EQ("caramel_syrup", drink.getComponent(1)->mId);
    for (UInt i = 0; i < cGameHand::kFingerCount; ++i)
    {
        SCOPED_TRACE(i);
        const cGameFinger& finger = *mHand->getFinger(i);
        EXPECT_TRUE(finger.isVisible());
        EXPECT_EQ(mHand->getPlace(i).mPos, finger.getPosition()) << "the drink, the cake, the ice cream";
        const cVector2 at = finger.getProductPicture()->getPosition();
        EXPECT_NE(pixelAt(empty, at), pixelAt(full, at)) << "the product shows";
        // Along the bottom edge, left of the recipe book in the corner.
        const cRect button = finger.getButton()->getRect();
        EXPECT_GT(button.bottom, 700.0f);
        EXPECT_LE(button.bottom, 768.0f);
        EXPECT_LT(button.right, mHud->getRecipesButton()->getRect().left);
    }
    for (UInt slot = 0; slot < 2; ++slot)
    {
        const cVector2 at = drink.getComponentPicture(slot)->getPosition();
        EXPECT_NE(pixelAt(empty, at), pixelAt(full, at)) << "component " << slot << " shows";
    }
    EXPECT_TRUE(mHand->getHandPanel()->isVisible());
    EXPECT_LT(mHand->getHandPanel()->getRect().right, mHud->getRecipesButton()->getRect().left);

    // Every file the hand names was found and read.
    mRun.shutdown();
    std::ifstream log(mRun.userFolder() + "tez.log");
    for (std::string line; std::getline(log, line);)
        EXPECT_EQ(std::string::npos, line.find("Error")) << line;
}

TEST_F(HandOverCafe, ThreeProductsAtOnceSendTheBonusCoinFromTheVisitorToTheMoneyCounter)
{
    if (!isStarted())
        return;
    mHud->getRegime().setGameRegime(cCafeRegime::REGIME_OPEN, false);
    ASSERT_TRUE(runUntil([&] { return hudSettled(); }));
    cGameVisitor* guest = mCafe->pushVisitor("student", "BonusGuest", cGameVisitor::kNoGroup, nullptr, false);
    ASSERT_NE(nullptr, guest);
    guest->setArrived(true);
    ASSERT_TRUE(mRun.frame());
    const cVector2 start = guest->getScreenPos();
    const cVector2 panel = mMoney->getMoneyPanelPos();

    guest->setHandCount(3);
    Int money = 0;
    Int tip = 0;
    guest->rewardResolve(money, tip);
    cArcMoveEffect* flight = nullptr;
    mHud->getChildren().forEach([&](cView* _child) {
        if (auto* effect = dynamic_cast<cArcMoveEffect*>(_child))
            flight = effect;
    });
    ASSERT_NE(nullptr, flight) << "the coin flies over the HUD";
    const uint64_t serial = flight->getSerial();
    EXPECT_EQ(panel, flight->getParams().mTarget);
    EXPECT_NEAR(start.x, flight->getStart().x, 0.5);
    EXPECT_NEAR(start.y, flight->getStart().y, 0.5);
    EXPECT_EQ(cVector2(30, 30), flight->getSize());
    EXPECT_GT(flight->getDeep(), mHand->getDeep()) << "over the hand";
    ASSERT_GT(flight->getFlightTime(), 0.2f);

    // Half-way it is drawn between the visitor and the money counter: held
    // there, hiding it changes the window round it.
    ASSERT_TRUE(runUntil([&] { return flight->getElapsed() >= flight->getFlightTime() * 0.5f; }));
    flight->disable();
    const cVector2 at = flight->getPosition();
    const cVector2 path(panel.x - start.x, panel.y - start.y);
    const Float along = ((at.x - start.x) * path.x + (at.y - start.y) * path.y) / (path.x * path.x + path.y * path.y);
    EXPECT_GT(along, 0.2f);
    EXPECT_LT(along, 0.8f);
    ASSERT_TRUE(mRun.frame());
    const cWindowPixels shown = screenshot("hand_bonus.png");
    flight->hide();
    ASSERT_TRUE(mRun.frame());
    cWindowPixels hidden;
    hidden.read(cEngine::getInstance()->getRenderWindow(), true);
    flight->show();
    flight->enable();
    int changed = 0;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx)
        {
            const cVector2 point(at.x + Float(dx), at.y + Float(dy));
            if (!nearColour(pixelAt(shown, point), pixelAt(hidden, point), 0.05f))
                ++changed;
        }
    EXPECT_GT(changed, 200) << "of the 625 pixels round the coin";

    // It lands on the money counter and goes.
    ASSERT_TRUE(runUntil([&] { return !cUI::getAllViews().containsKey(serial); }));
}
