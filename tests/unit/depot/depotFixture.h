// The setting of the depot and inventory tests: the game's own data (its
// database and the windows' layouts), pictures of any name and no fonts, the
// frame clock, the UI frame and the UI input router, the price discounter,
// the tutorial (every tip done), the modal shadow, the HUD attached to a
// café that is never shown, and the money counter. The depot, the crystal
// market and the inventory are made by the test that needs them, as a test
// of the game does. The café is made in mVisit, seated with what stands.
#pragma once

#include "Windows/cCafeWindows.h"
#include "tezTestCafeVisit.h"
#include "tezTestFakeResources.h"
#include "tezTestUi.h"
#include "tezTestWidgetKit.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiLogicUI.h"
#include "utils/tezXmlManager.h"

#include <OgreRoot.h>
#include <OISMouse.h>
#include <memory>
#include <string>

namespace tez
{
    class cControl;
}

class cDepotBox;
class cGameDb;
class cGameDepot;
class cGameMoney;
class cGameProfile;
class cGameUI;
class cGlobalShadow;
class cPriceDiscounter;
class cTutorial;
struct sDepotProductConfig;

namespace depot::test
{
    class cDepotTest : public tez::test::cUITest
    {
    protected:
        cDepotTest();
        ~cDepotTest() override;

        void TearDown() override;

        // UI frames of _dt seconds.
        void frames(int _count, tez::Float _dt = 1.0f / 64) { mFrames.frames(_count, _dt); }
        // A click (press and release) through the router at the UI point
        // (_x, _y), one frame apart.
        void click(tez::Float _x, tez::Float _y);
        // The centre of _view on the screen.
        static void centreOf(const tez::cControl& _view, tez::Float& _x, tez::Float& _y);

        // The depot window under the test's root, as a test of the game makes it.
        cGameDepot* makeDepot();
        // The database's depot product _id (the test fails without it).
        const sDepotProductConfig& product(const std::string& _id) const;
        // The name of the texture the fake resources serve for the picture _name.
        std::string pictureOf(const std::string& _name);
        // The box of _id in _depot.
        static cDepotBox& boxOf(const cGameDepot& _depot, const sDepotProductConfig& _product);

        tez::test::cTestCafeVisit mVisit;
        Ogre::Root mOgre{"", "", ""};
        tez::cXmlManager mXml;
        tez::test::cFakeResources mResources;
        tez::cInputManagerUI mRouter;
        tez::test::cTestWidgetKit mKit{mClock, mResources, mRouter};
        tez::cLogicUI mLogic;
        tez::test::cFakeFrameLoop mFrames{mClock, mLogic};
        std::unique_ptr<cGameDb> mDb;
        std::unique_ptr<cPriceDiscounter> mDiscounter;
        cTutorial* mTutorial = nullptr;
        cGlobalShadow* mShadow = nullptr;
        cGameUI* mHud = nullptr;
        cGameProfile* mCafe = nullptr;
        cGameMoney* mMoney = nullptr;
        // The windows of the café, the HUD and the money: the depot made by
        // makeDepot, and what a test attaches.
        cCafeWindows mWindows;
        tez::cView* mRoot = nullptr;

    private:
        const OIS::MouseEvent& at(tez::Float _x, tez::Float _y);

        OIS::MouseState mState;
        std::unique_ptr<OIS::MouseEvent> mEvent;
    };
}
