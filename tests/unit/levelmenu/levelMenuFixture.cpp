/*
 * Writes a small game database to a temporary directory once per suite, then builds an Ogre scene
 * and a café around it for each test. The constructor registers that directory as a resource
 * location, so the suite set-up has to run first and the directory has to outlast the fixtures.
 * Key presses go through the router and camera turns through the camera's node, so tests drive the
 * same paths the views listen to.
 */
#include "levelMenuFixture.h"

#include "Data/cGameDb.h"
#include "Game/cGameProfile.h"
#include "tezTestPaths.h"

#include <OgreCamera.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <filesystem>
#include <fstream>

namespace levelmenu::test
{
    namespace fs = std::filesystem;

    namespace
    {
        // Owned by the suite, not by a fixture: null outside the span from SetUpTestSuite to
        // TearDownTestSuite, and the constructor dereferences it unchecked.
        tez::test::cTempDir* gData = nullptr;

        // Both strings are pasted in unescaped, so an apostrophe in _id would end the attribute
        // early. The tip test relies on the "Device <id>" form of the name.
        std::string device(const std::string& _id, int _level, const std::string& _extra = "")
        {
            return "<DeviceItem Id='" + _id + "' Name='Device " + _id + "' Price='10' SellPrice='5' AccessLevel='" +
                   std::to_string(_level) + "' IsEmbed='false' Geometry='game/devices/Aquarium.xml' " + _extra +
                   "/>";
        }

        std::string database()
        {
            return "<GameDb StartMoney='300' StartCrystal='5'><LevelList>"
                   "<Level Id='0' Exp='0' Money='0' Real='0'/>"
                   "<Level Id='1' Exp='50' Money='100' Real='2'/>"
                   "<Level Id='2' Exp='80' Money='20' Real='0'/>"
                   "<Level Id='3' Exp='100' Money='0' Real='300'/>"
                   "</LevelList><DeviceList><Device>" +
                   device("a_parent", 0) + device("b_two", 0) + device("c_three", 0) + device("d_four", 0) +
                   device("e_five", 0) + device("f_six", 0) + device("g_child", 0, "Parent='a_parent' Upgrade='2'") +
                   device("h_later", 1) + device("i_later", 1) +
                   "</Device><Furniture>" + device("chair", 5) + device("flowers3_0", 5) +
                   "</Furniture><Dress>" + device("apron", 5) +
                   "</Dress></DeviceList><Expansions>"
                   "<Expansion Id='0' Level='0' LeftUp='0 0' RightDown='0 0'/>"
                   "<Expansion Id='1' Level='0' LeftUp='-4 3' RightDown='4 -3'/>"
                   "</Expansions></GameDb>";
        }
    }

    void cLevelMenuTest::SetUpTestSuite()
    {
        gData = new tez::test::cTempDir();
        const fs::path path = fs::path(gData->path()) / "game" / "gamedb.xml";
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test can open it.
        std::ofstream(path) << database();
    }

    void cLevelMenuTest::TearDownTestSuite()
    {
        delete gData;
        gData = nullptr;
    }

    cLevelMenuTest::cLevelMenuTest()
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        // The test database is found before the game's own.
        groups.addResourceLocation(gData->path(), "FileSystem", "GameData", true);
        groups.addResourceLocation(tez::String(tez::test::kSourceDir) + "/data/game", "FileSystem", "GameData", true);
        mDb = std::make_unique<cGameDb>();
        Ogre::MaterialManager::getSingleton().initialise();
        // Comes before the camera, whose frustum needs a buffer manager for its vertices.
        mBuffers = std::make_unique<Ogre::DefaultHardwareBufferManager>();
        mScene = mOgre.createSceneManager();
        mCamera = mScene->createCamera("Default");
        mCameraNode = mScene->getRootSceneNode()->createChildSceneNode();
        mCameraNode->attachObject(mCamera);
        lookAlong(Ogre::Vector3(0, -1, -1));
        // Seated before the café is made, so that it starts from a filled visit, and again
        // afterwards to take in what now stands.
        mVisit.seatStanding();
        mCafe = new cGameProfile(mVisit);
        mVisit.seatStanding();
    }

    // The views (the café among them) go in the fixture's tear-down.
    cLevelMenuTest::~cLevelMenuTest()
    {
        // Runs in the body because the members, mBuffers and mOgre among them, are destroyed after
        // it; the camera and its node go with the scene.
        mOgre.destroySceneManager(mScene);
    }

    void cLevelMenuTest::pressKey(OIS::KeyCode _key)
    {
        mRouter.keyPressed(OIS::KeyEvent(nullptr, _key, 0));
    }

    void cLevelMenuTest::setExpansion(tez::Int _index)
    {
        mCafe->setExpansion(_index, true);
    }

    void cLevelMenuTest::lookAlong(const Ogre::Vector3& _direction)
    {
        // World space makes the result independent of how the node was turned before.
        mCameraNode->setDirection(_direction, Ogre::Node::TS_WORLD);
    }
}
