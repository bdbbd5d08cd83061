// The confirmation of a device being put down claims the pointer over its
// yes and no buttons and over the device it stands by, and only while it is
// open: a press there answers the panel or drags the device, and the camera
// scroll leaves the view where it is. Anywhere else the press is the
// camera's.
#include "purchaseWorld.h"

#include "Game/cCafeRegime.h"
#include "Game/scene/cGameDevice.h"
#include "Hud/cGameScroll.h"
#include "Hud/cGameUI.h"
#include "Shop/cPutDevice.h"
#include "scene/scenePickInfo.h"
#include "ui/input/uiInputManager.h"
#include "ui/views/uiTextAnimButton.h"

#include <OISMouse.h>
#include <gtest/gtest.h>

namespace purchase_test
{
    namespace
    {
        class cPutPanelPointerTest : public cPurchaseTest
        {
        protected:
            // The pointer moves to the UI point _at through the router.
            void pointAt(const tez::cVector2& _at)
            {
                mState.X.abs = int(_at.x);
                mState.Y.abs = int(_at.y);
                mState.width = 1024;
                mState.height = 768;
                mKit.get().getInput().mouseMoved(OIS::MouseEvent(nullptr, mState));
            }

            // The middle of a button of the panel.
            static tez::cVector2 middleOf(const tez::cTextAnimButton& _button) { return _button.getRect().getCenter(); }

            OIS::MouseState mState;
        };
    }

    TEST_F(cPutPanelPointerTest, ThePanelClaimsThePointerOverItsButtonsAndItsDeviceWhileItIsOpen)
    {
        cGameDevice* kit = place("kit", 3, 3);
        ASSERT_NE(nullptr, kit);
        for (tez::cTextAnimButton* button : {mPut->getYesButton(), mPut->getNoButton()})
            button->setSize(tez::cVector2(40, 40));
        mPut->getYesButton()->setPosition(tez::cVector2(-26, -4));
        mPut->getNoButton()->setPosition(tez::cVector2(26, -4));
        mCafe->getRegime().set(cCafeRegime::REGIME_MOVING, false);
        kit->mount(false, false);
        mHud->getDeviceMover().setMovingActor(kit);
        mPut->placeAt(tez::cVector2(300, 400), tez::cRect());
        const tez::cVector2 yes = middleOf(*mPut->getYesButton());
        const tez::cVector2 away(700, 200);

        const struct
        {
            const char* what;
            tez::cVector2 at;
            bool claimed;
        } cases[] = {{"yes", yes, true}, {"away", away, false}};
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.what);
            pointAt(c.at);
            EXPECT_EQ(c.claimed, mPut->isMouseOver());
            EXPECT_EQ(c.claimed, cGameScroll::isMouseCaptured()) << "the camera takes the press where the panel does not";
        }

        // The no button hovered or pressed, the pointer away.
        for (const tez::eButtonState state : {tez::BS_HOVER, tez::BS_PRESSED})
        {
            mPut->getNoButton()->setState(state);
            EXPECT_TRUE(mPut->isMouseOver()) << state;
            EXPECT_TRUE(cGameScroll::isMouseCaptured()) << state;
        }
        mPut->getNoButton()->setState(tez::BS_NORMAL);
        EXPECT_FALSE(mPut->isMouseOver());

        // The device being put down, under the pointer away from the buttons.
        tez::sPickInfo& pick = kit->getPickInfo();
        kit->hovered(OIS::MouseEvent(nullptr, mState), pick);
        EXPECT_TRUE(mPut->isMouseOver());
        EXPECT_TRUE(cGameScroll::isMouseCaptured());
        kit->unhovered(OIS::MouseEvent(nullptr, mState), pick);
        EXPECT_FALSE(mPut->isMouseOver());

        // Let go, the panel claims nothing where its buttons stood.
        mHud->getDeviceMover().setMovingActor(nullptr);
        pointAt(yes);
        EXPECT_FALSE(mPut->isMouseOver());
        mCafe->removeDevice(kit);
        mCafe->getRegime().set(cCafeRegime::REGIME_CLOSED, false);
    }
}
