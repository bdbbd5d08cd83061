/*
 * Puts up the data, HUD, café and money counter that a depot test stands on, and takes them down
 * again in an order that respects who refers to whom. The constructor builds them before the test
 * body runs, and TearDown discards the raw pointers itself. The depot and the money counter are
 * made under mRoot and are not discarded on their own. Clicks travel from click() through at()
 * into the router, with UI frames run in between.
 */
#include "depotFixture.h"

#include "Base/cGlobalShadow.h"
#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Data/sDepotProductConfig.h"
#include "Game/cGameProfile.h"
#include "Game/cTutorial.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "Windows/cDepotBox.h"
#include "Windows/cGameDepot.h"
#include "tezTestDiscard.h"
#include "tezTestPaths.h"
#include "ui/views/uiButtonPrototype.h"
#include "ui/views/uiControl.h"
#include "ui/views/uiView.h"

#include <OgreResourceGroupManager.h>

namespace depot::test
{
    cDepotTest::cDepotTest()
    {
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(
            tez::String(tez::test::kSourceDir) + "/data/game", "FileSystem", "GameData", true);
        // Called on the class, not on a button, so nothing one test left in the shared state
        // reaches the next.
        tez::cButtonPrototype::resetFrameState();
        mDb = std::make_unique<cGameDb>();
        mDiscounter = std::make_unique<cPriceDiscounter>();
        mVisit.seatStanding();
        mTutorial = new cTutorial(mKit, mVisit);
        // With every tip done, none is left waiting to step into a test.
        for (const auto& tip : mDb->getTutorialItems())
            mTutorial->setDone(tip.second, true);
        mShadow = new cGlobalShadow(mKit);
        mRoot = new tez::cView(nullptr);
        mRoot->show();
        mRoot->enable();
        mHud = new cGameUI(nullptr, mKit);
        mHud->show();
        mHud->enable();
        // Seating takes in what stands at the moment of the call, so it is repeated now that the
        // HUD exists and before the café is made from mVisit.
        mVisit.seatStanding();
        mCafe = new cGameProfile(mVisit);
        mHud->attachCafe(*mCafe);
        mMoney = new cGameMoney(mRoot, mKit);
        mVisit.seatStanding();
        mCafe->setWindows(mWindows);
        mHud->setWindows(mWindows);
        mMoney->setWindows(mWindows);
    }

    // Defined here because the unique_ptr members need the full types of cGameDb and
    // cPriceDiscounter, which the header only declares.
    cDepotTest::~cDepotTest() = default;

    void cDepotTest::TearDown()
    {
        // Goes first, so that mWindows keeps no pointer to a window about to be discarded with
        // mRoot.
        mWindows.forgetAll();
        tez::test::discardNow(mRoot);
        tez::test::discardNow(mHud);
        mVisit.seatStanding();
        tez::test::discardNow(mCafe);
        tez::test::discardNow(mShadow);
        tez::test::discardNow(mTutorial);
        tez::test::cUITest::TearDown();
        // Runs after the widgets are gone, so a handler still bound belongs to something that did
        // not unbind itself.
        EXPECT_NO_THROW(mRouter.shutdown()) << "a handler was left bound";
    }

    cGameDepot* cDepotTest::makeDepot()
    {
        cGameDepot* depot = new cGameDepot(mRoot, mKit);
        mWindows.attach(*depot);
        return depot;
    }

    const sDepotProductConfig& cDepotTest::product(const std::string& _id) const
    {
        const sDepotProductConfig* found = mDb->findDepotProduct(_id);
        EXPECT_NE(nullptr, found) << _id;
        // EXPECT_NE records the failure without stopping, and a reference must refer to something,
        // so the first product stands in.
        return found ? *found : *mDb->getDepotOrder().front();
    }

    cDepotBox& cDepotTest::boxOf(const cGameDepot& _depot, const sDepotProductConfig& _product)
    {
        cDepotBox* box = _depot.findBox(_product);
        EXPECT_NE(nullptr, box) << _product.mId;
        return box ? *box : *_depot.getBoxes().front();
    }

    std::string cDepotTest::pictureOf(const std::string& _name)
    {
        return mResources.getTexture(_name)->getName();
    }

    void cDepotTest::centreOf(const tez::cControl& _view, tez::Float& _x, tez::Float& _y)
    {
        // The position is taken as the centre as it is, with no half size added.
        _x = _view.getPosition().x;
        _y = _view.getPosition().y;
    }

    const OIS::MouseEvent& cDepotTest::at(tez::Float _x, tez::Float _y)
    {
        // Fractions are cut, so 100.7 becomes 100. An OIS event refers to its state instead of
        // copying it, hence the member mState. The returned event lasts until the next call
        // replaces it.
        mState.X.abs = int(_x);
        mState.Y.abs = int(_y);
        mState.width = 1024;
        mState.height = 768;
        mEvent = std::make_unique<OIS::MouseEvent>(nullptr, mState);
        return *mEvent;
    }

    void cDepotTest::click(tez::Float _x, tez::Float _y)
    {
        // The move and its frame come first so that the view under the point can notice the mouse
        // before the button goes down.
        mRouter.mouseMoved(at(_x, _y));
        frames(1);
        mRouter.mousePressed(at(_x, _y), OIS::MB_Left);
        frames(1);
        mRouter.mouseReleased(at(_x, _y), OIS::MB_Left);
        frames(1);
    }
}
