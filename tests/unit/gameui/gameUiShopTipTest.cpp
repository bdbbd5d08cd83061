// The tutorial's pausing tip that points at the device shop: the rest of the
// HUD is taken away but the shop button, on its sliding panel, still takes a
// real click, and that click ends the tip and gives the HUD back whole.
#include "gameUiFixture.h"
#include "tezTestTutorial.h"

#include "Base/cExpandButton.h"
#include "Base/cExperienceDependentButton.h"
#include "Base/cLevelDepButton.h"
#include "Game/cTutorial.h"
#include "Hud/cGameUI.h"
#include "ui/views/uiTextAnimButton.h"

#include <OISMouse.h>

namespace gameui::test
{
    namespace
    {
        // The views whose answering the shop tip decides: all but the shop
        // button are taken while it is up, the menu button never.
        struct sShopTipPart
        {
            const char* name;
            tez::cView* view;
            bool answersDuringTip;
        };
    }

    TEST_F(cGameUITest, TheShopTipLeavesOnlyTheShopButtonAnsweringAndItsClickGivesTheHudBack)
    {
        cLevelDepButton* shop = mHud->getShopButton();
        ASSERT_NE(nullptr, shop);
        shop->setStatus(1);
        ASSERT_NE(shop->getParent(), static_cast<tez::cView*>(mHud)) << "the button stands on a panel of the HUD";
        mHud->onHide(true);
        frames(60);

        tez::test::setTipDone(*mTutorial, "click_shop", false);
        ASSERT_TRUE(tez::test::showTip(*mTutorial, "click_shop"));
        const sTutorialTip* tip = mTutorial->getCurrentTip();
        ASSERT_NE(nullptr, tip);
        ASSERT_TRUE(tip->mPause);
        frames(60);
        ASSERT_TRUE(mTutorial->isShown());

        const sShopTipPart parts[] = {
            {"shop", shop, true},
            {"menu", mHud->getMenuButton(), true},
            {"recipes", mHud->getRecipesButton(), false},
            {"personnel", mHud->getPersonnelButton(), false},
            {"exterior shop", mHud->getExteriorShopButton(), false},
            {"photo", mHud->getPhotoButton(), false},
            {"hide", mHud->getHideButton(), false},
        };
        for (const sShopTipPart& part : parts)
        {
            ASSERT_NE(nullptr, part.view) << part.name;
            EXPECT_EQ(part.answersDuringTip, part.view->isEnabledInChain()) << part.name;
        }

        // A press and a release of the left button at the shop button's centre.
        tez::cVector2 centre;
        shop->getAlignedPosition(centre);
        OIS::MouseState state;
        state.X.abs = int(centre.x);
        state.Y.abs = int(centre.y);
        state.width = 1024;
        state.height = 768;
        mRouter.mouseMoved(OIS::MouseEvent(nullptr, state));
        frames(1);
        mRouter.mousePressed(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
        frames(1);
        mRouter.mouseReleased(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
        frames(1);

        EXPECT_EQ(nullptr, mTutorial->getCurrentTip()) << "the click ended the tip";
        EXPECT_TRUE(tez::test::tipDone(*mTutorial, "click_shop"));
        for (const sShopTipPart& part : parts)
            EXPECT_TRUE(part.view->isEnabledInChain()) << part.name << " is given back";
    }
}
