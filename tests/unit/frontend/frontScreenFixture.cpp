/*
 * Builds the setting in which the front-end screens are tested. The constructor adds the test's
 * own folder and the source tree's data/game to one Ogre resource group and hands Ogre the
 * scripted random source; the destructor undoes both. A file written in the middle of a test
 * becomes findable because both folders are taken out and added again, and input events go
 * straight into the UI router without a device.
 */
#include "frontScreenFixture.h"

#include "tezTestPaths.h"

#include <OgreMath.h>
#include <OgreResourceGroupManager.h>
#include <OISMouse.h>
#include <filesystem>
#include <fstream>

namespace frontend::test
{
    namespace fs = std::filesystem;

    namespace
    {
        const char* const kGroup = "GameData";
    }

    cFrontScreenTest::cFrontScreenTest()
    {
        addLocations();
        Ogre::Math::SetRandomValueProvider(&mRandom);
    }

    cFrontScreenTest::~cFrontScreenTest()
    {
        // Ogre keeps only the pointer, so it is cleared while mRandom, a member of this fixture,
        // still exists.
        Ogre::Math::SetRandomValueProvider(nullptr);
        removeLocations();
    }

    void cFrontScreenTest::addLocations()
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(mData.path(), "FileSystem", kGroup, true);
        groups.addResourceLocation(tez::String(tez::test::kSourceDir) + "/data/game", "FileSystem", kGroup, true);
    }

    void cFrontScreenTest::removeLocations()
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.removeResourceLocation(tez::String(tez::test::kSourceDir) + "/data/game", kGroup);
        groups.removeResourceLocation(mData.path(), kGroup);
    }

    void cFrontScreenTest::writeData(const std::string& _name, const std::string& _text)
    {
        const fs::path path = fs::path(mData.path()) / _name;
        fs::create_directories(path.parent_path());
        // The stream is a temporary: the file is closed at the end of this statement, before the
        // folders are indexed again.
        std::ofstream(path) << _text;
        // Folders are indexed when they are added; a layout read before is
        // read anew.
        removeLocations();
        addLocations();
        if (mXml.resourceExists(_name, kGroup))
            mXml.remove(_name, kGroup);
    }

    void cFrontScreenTest::pressKey(OIS::KeyCode _key)
    {
        mRouter.keyPressed(OIS::KeyEvent(nullptr, _key, 0));
    }

    void cFrontScreenTest::pressMouse()
    {
        OIS::MouseState state;
        mRouter.mousePressed(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
    }
}
