// The setting of the HUD widget tests: the game's layouts (data/game of the
// source tree) and layouts written per test, pictures of any name (64 x 64)
// and no fonts, the frame clock, the UI frame and the UI input router fed
// with mouse events, the widget kit over them, a shown, enabled and absolutely enabled root for
// the widgets, and a HUD stand-in that hands out its buttons and records the panel slides asked
// of it (plugged into the kit by the tests that want it).
#pragma once

#include "Base/cExpandButton.h"
#include "Base/iHudButtonHost.h"
#include "tezTestCafeVisit.h"
#include "tezTestFakeResources.h"
#include "tezTestUi.h"
#include "tezTestWidgetKit.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiLogicUI.h"
#include "utils/tezXmlManager.h"

#include <OgreRoot.h>
#include <memory>
#include <string>
#include <vector>

class cGameDb;

namespace hudwidgets::test
{
    class cFakeHud : public iHudButtonHost
    {
    public:
        cExpandButton* getHideButton() const override { return mHide; }
        cLevelDepButton* getPhotoButton() const override { return mPhoto; }
        cLevelDepButton* getInventoryButton() const override { return mInventory; }
        cLevelDepButton* getMoveButton() const override { return mMove; }
        cLevelDepButton* getRecipesButton() const override { return nullptr; }
        tez::cTextAnimButton* getMenuButton() const override { return nullptr; }
        tez::cAnimButton* getDepotButton() const override { return nullptr; }
        tez::cPicture* getDepotButtonBack() const override { return nullptr; }
        void onHide(tez::Bool _expanded) override { mSlides.push_back(_expanded); }
        void updateRecipeButton() override {}
        void enableWindowButtons(tez::Bool) override {}

        cExpandButton* mHide = nullptr;
        cLevelDepButton* mPhoto = nullptr;
        cLevelDepButton* mInventory = nullptr;
        cLevelDepButton* mMove = nullptr;
        std::vector<bool> mSlides;
    };

    class cHudWidgetTest : public tez::test::cUITest
    {
    protected:
        cHudWidgetTest();
        ~cHudWidgetTest() override;

        // Deletes the views, then checks that no handler is left bound.
        void TearDown() override;

        // A view of class T under the root, from one layout element; made
        // with the kit when T takes one.
        template <typename T>
        T* load(const std::string& _xml)
        {
            if constexpr (tez::test::tTakesKit<T>::value)
                return tez::test::loadWidget<T>(mRoot, mKit, _xml);
            else
                return tez::test::loadView<T>(mRoot, _xml);
        }

        // Mouse events through the router at UI point (x, y); a wheel turn of
        // _notches (OIS: 120 per notch) at the pointer's place.
        void move(int _x, int _y);
        void press(int _x, int _y);
        void release(int _x, int _y);
        void wheel(int _notches);
        // UI frames (tez::test::cFakeFrameLoop).
        void frames(int _count, tez::Float _dt = 1.0f / 64) { mFrames.frames(_count, _dt); }
        void run(tez::Float _seconds, tez::Float _dt = 1.0f / 64) { mFrames.run(_seconds, _dt); }
        // Writes a layout file "test/<_name>" into the game data.
        void writeLayout(const std::string& _name, const std::string& _xml) const;
        // The game database (data/game), for the experience counter.
        void loadDatabase();

        Ogre::Root mOgre{"", "", ""};
        tez::cXmlManager mXml;
        tez::test::cFakeResources mResources;
        tez::cInputManagerUI mRouter;
        tez::test::cTestWidgetKit mKit{mClock, mResources, mRouter};
        tez::cLogicUI mLogic;
        tez::test::cFakeFrameLoop mFrames{mClock, mLogic};
        tez::cView* mRoot = nullptr;
        // The visit the café widgets under test are made in, the parts
        // above seated.
        tez::test::cTestCafeVisit mVisit;

    private:
        const OIS::MouseState& at(int _x, int _y, int _wheel);

        OIS::MouseState mState;
        tez::test::cTempDir mTemp;
        std::unique_ptr<cGameDb> mDb;
    };
}
