/*
 * Sets up a widget test's surroundings and plays the mouse for it. The constructor registers the
 * game data and a temporary layout directory as resources, then makes the root view that widgets
 * are loaded under. The mouse helpers all fill one shared mouse state and pass it to the input
 * router, so the pointer's place carries over from call to call. On tear-down the views go first,
 * and only then is the router shut down.
 */
#include "hudWidgetFixture.h"

#include "Data/cGameDb.h"
#include "tezTestPaths.h"
#include "ui/views/uiButtonPrototype.h"

#include <OgreResourceGroupManager.h>
#include <filesystem>
#include <fstream>

namespace hudwidgets::test
{
    namespace fs = std::filesystem;

    cHudWidgetTest::cHudWidgetTest()
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(tez::String(tez::test::kSourceDir) + "/data/game", "FileSystem", "GameData",
                                   true);
        // The directory has to exist before it is added as a location below.
        fs::create_directories(fs::path(mTemp.path()) / "layouts" / "test");
        groups.addResourceLocation(mTemp.path() + "/layouts", "FileSystem", "GameData", true);
        tez::cButtonPrototype::resetFrameState();
        mRoot = new tez::cView(nullptr);
        mRoot->show();
        mRoot->enable();
        mRoot->absoluteEnable();
        // The pointer rests away from every test widget.
        move(1000, 740);
    }

    // Defined here, where cGameDb is a complete type, as the unique_ptr to it needs that to delete
    // it.
    cHudWidgetTest::~cHudWidgetTest() = default;

    void cHudWidgetTest::TearDown()
    {
        // Must come first: widgets still alive would have their handlers bound, and the shutdown
        // below would report them.
        tez::test::cUITest::TearDown();
        EXPECT_NO_THROW(mRouter.shutdown()) << "a widget left a handler bound";
    }

    const OIS::MouseState& cHudWidgetTest::at(int _x, int _y, int _wheel)
    {
        mState.X.abs = _x;
        mState.Y.abs = _y;
        // Written on every call, so a wheel turn does not leak into the next move or press.
        mState.Z.rel = _wheel;
        mState.width = 1024;
        mState.height = 768;
        return mState;
    }

    void cHudWidgetTest::move(int _x, int _y)
    {
        mRouter.mouseMoved(OIS::MouseEvent(nullptr, at(_x, _y, 0)));
    }

    void cHudWidgetTest::press(int _x, int _y)
    {
        mRouter.mousePressed(OIS::MouseEvent(nullptr, at(_x, _y, 0)), OIS::MB_Left);
    }

    void cHudWidgetTest::release(int _x, int _y)
    {
        mRouter.mouseReleased(OIS::MouseEvent(nullptr, at(_x, _y, 0)), OIS::MB_Left);
    }

    void cHudWidgetTest::wheel(int _notches)
    {
        // OIS reports the wheel as a mouse move with a relative Z; -2 notches give -240 at an
        // unchanged position.
        mRouter.mouseMoved(OIS::MouseEvent(nullptr, at(mState.X.abs, mState.Y.abs, 120 * _notches)));
    }

    void cHudWidgetTest::writeLayout(const std::string& _name, const std::string& _xml) const
    {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the location is listed again.
        std::ofstream(fs::path(mTemp.path()) / "layouts" / "test" / _name) << _xml;
        // A location lists its files when it is added: add it again.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.removeResourceLocation(mTemp.path() + "/layouts", "GameData");
        groups.addResourceLocation(mTemp.path() + "/layouts", "FileSystem", "GameData", true);
    }

    void cHudWidgetTest::loadDatabase()
    {
        mDb = std::make_unique<cGameDb>();
    }
}
