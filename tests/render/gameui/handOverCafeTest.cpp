// The player's hand over the café room in the running engine with the
// shipped data: a new café, its HUD open, and the hand taking a latte with
// caramel (espresso, milk, caramel syrup), a cheesecake and a vanilla ice
// cream, each flying in from the middle of the room. The fingers slide into
// their places at the bottom-left edge with the tray behind them, clear of
// the HUD's buttons; the screenshot "hand_full.png" stays next to the test
// binaries for a person to look at.
#include "Base/cLevelDepButton.h"
#include "Data/cGameDb.h"
#include "Data/sProductConfig.h"
#include "Effects/cArcMoveEffect.h"
#include "Game/ui/cGameFinger.h"
#include "Game/ui/cGameHand.h"
#include "Hud/cGameUI.h"
#include "Hud/tHidenUI.h"
#include "core/tezEngine.h"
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
    mHud->setGameRegime(cCafeRegime::REGIME_OPEN, false);
    ASSERT_TRUE(runUntil([&] { return mHud->getRightPanel()->getSlideState() == cGameUI::tSlidingPanel::SLIDE_HIDDEN; }));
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
