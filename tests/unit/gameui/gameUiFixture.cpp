#include "gameUiFixture.h"

#include "Base/cGlobalShadow.h"
#include "Game/cTutorial.h"
#include "Data/cGameDb.h"
#include "Hud/cGameUI.h"
#include "tezTestDiscard.h"
#include "tezTestPaths.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiButtonPrototype.h"

#include <OgreException.h>
#include <OgreResourceGroupManager.h>

namespace gameui::test
{
    Ogre::ResourcePtr cHudResources::getTexture(const tez::String&)
    {
        return tez::test::makeTexture(64, 64, 64, 64);
    }

    Ogre::ResourcePtr cHudResources::getFont(const tez::String& _name)
    {
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "no fonts in these tests: " + _name, "cHudResources");
    }

    Ogre::ResourcePtr cHudResources::getXmlResource(const tez::String& _name)
    {
        return tez::cXmlManager::getXmlResource(_name);
    }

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
        mTutorial = new cTutorial();
        mShadow = new cGlobalShadow();
        mRoot = new tez::cView(nullptr);
        mRoot->show();
        mRoot->enable();
        mHud = new cGameUI(nullptr);
        mHud->show();
        mHud->enable();
    }

    cGameUITest::~cGameUITest() = default;

    void cGameUITest::TearDown()
    {
        tez::test::discardNow(mHud);
        tez::test::discardNow(mShadow);
        tez::test::discardNow(mTutorial);
        tez::test::cUITest::TearDown();
        EXPECT_NO_THROW(mRouter.shutdown()) << "a handler was left bound";
    }

    void cGameUITest::frames(int _count, tez::Float _dt)
    {
        for (int i = 0; i < _count; ++i)
        {
            tick(_dt);
            mLogic.process(_dt);
        }
    }

    cProbePanel* cGameUITest::panel(tez::Float _deep)
    {
        cProbePanel* probe = new cProbePanel(mRoot);
        probe->setDeep(_deep);
        return probe;
    }

    void cGameUITest::pressKey(OIS::KeyCode _key)
    {
        mRouter.keyPressed(OIS::KeyEvent(nullptr, _key, 0));
    }
}
