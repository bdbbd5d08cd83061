/*
 * Builds a running HUD around a café for each test and takes it apart again. The constructor works
 * in dependency order: the game data location, the database, the tutorial, the shadow, the root
 * view, the HUD and finally the café, which the HUD is then attached to. Parts that look each
 * other up do so through mVisit, so it is seated again after new ones are made. Key presses go
 * through mRouter, whose shutdown at the end also checks that no handler is left.
 */
#include "gameUiFixture.h"

#include "Base/cGlobalShadow.h"
#include "Game/cTutorial.h"
#include "Data/cGameDb.h"
#include "Game/cGameProfile.h"
#include "Hud/cGameUI.h"
#include "tezTestDiscard.h"
#include "tezTestPaths.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiButtonPrototype.h"

#include <OgreResourceGroupManager.h>

namespace gameui::test
{
    void cProbePanel::close()
    {
        ++mCloses;
        cGamePanel::close();
    }

    void cProbePanel::onModal()
    {
        ++mModals;
    }

    cGameUITest::cGameUITest()
    {
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(
            tez::String(tez::test::kSourceDir) + "/data/game", "FileSystem", "GameData", true);
        tez::cButtonPrototype::resetFrameState();
        mDb = std::make_unique<cGameDb>();
        mVisit.seatStanding();
        mTutorial = new cTutorial(mKit, mVisit);
        for (const auto& tip : mDb->getTutorialItems())
            mTutorial->setDone(tip.second, true);
        mShadow = new cGlobalShadow(mKit);
        mRoot = new tez::cView(nullptr);
        mRoot->show();
        mRoot->enable();
        makeHud();
        mHud->show();
        mHud->enable();
        mVisit.seatStanding();
        mCafe = new cGameProfile(mVisit);
        mVisit.seatStanding();
        mHud->attachCafe(*mCafe);
    }

    cGameUITest::~cGameUITest() = default;

    void cGameUITest::TearDown()
    {
        // The HUD goes first because it is attached to the café and uses the shadow and the
        // tutorial discarded below.
        dropHud();
        mVisit.seatStanding();
        tez::test::discardNow(mCafe);
        tez::test::discardNow(mShadow);
        tez::test::discardNow(mTutorial);
        tez::test::cUITest::TearDown();
        EXPECT_NO_THROW(mRouter.shutdown()) << "a handler was left bound";
    }

    cProbePanel* cGameUITest::panel(tez::Float _deep)
    {
        cProbePanel* probe = new cProbePanel(mRoot, mKit);
        probe->setDeep(_deep);
        return probe;
    }

    void cGameUITest::pressKey(OIS::KeyCode _key)
    {
        mRouter.keyPressed(OIS::KeyEvent(nullptr, _key, 0));
    }

    void cGameUITest::makeHud()
    {
        mHud = new cGameUI(nullptr, mKit);
        mTutorialHudSeat.take(mVisit, mHud->getTutorialHud());
    }

    void cGameUITest::dropHud()
    {
        mTutorialHudSeat.release();
        tez::test::discardNow(mHud);
        mHud = nullptr;
    }
}
