/*
 * Builds and takes down the world the actor tests run in. The suite set-up writes the floor's XML
 * to a temporary folder and publishes it as a resource location, from which each test's fixture
 * then makes its own pole, tasks and profile. Order matters both ways: the folder is published
 * before a fixture is constructed, and the actors go before the parts they use. Tests add actors
 * and walkers through the helpers and advance time with step.
 */
#include "actorWorld.h"

#include "tezTestUi.h"

#include <OgreResourceGroupManager.h>
#include <filesystem>
#include <fstream>

namespace actor_test
{
    namespace
    {
        // Shared by all tests of a suite: made in SetUpTestSuite, deleted in TearDownTestSuite.
        cGameDataFolder* gData = nullptr;
    }

    void cGameDataFolder::publish()
    {
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(mDir.path(), "FileSystem", "GameData", true);
        mPublished = true;
    }

    cGameDataFolder::~cGameDataFolder()
    {
        // Runs before mDir is destroyed, so the location is taken out of the group while its
        // folder member still exists. A folder that was never published has nothing to remove.
        if (mPublished)
            Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(mDir.path(), "GameData");
    }

    void cGameDataFolder::write(const std::string& _name, const std::string& _text) const
    {
        const std::filesystem::path path = std::filesystem::path(mDir.path()) / _name;
        // An output stream does not create missing folders, so a name like "game/pole.xml" needs
        // its parent made first.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << _text;
    }

    void cActorTest::SetUpTestSuite()
    {
        cSceneTest::SetUpTestSuite();
        gData = new cGameDataFolder();
        gData->write("game/pole.xml",
                     "<Pole CellCountX='" + std::to_string(kColumns) + "' CellCountY='" + std::to_string(kRows) +
                         "' CellSize='1 1' EnterPointX='0' EnterPointY='1' ExitPointX='0' ExitPointY='2'>"
                         "<DefaultCells><cell x='2' y='1' s='2'/></DefaultCells>"
                         "<VisitorQueue><Points><p x='5' y='3'/><p x='4' y='3'/><p x='3' y='3'/></Points></VisitorQueue>"
                         "</Pole>");
        gData->publish();
    }

    void cActorTest::TearDownTestSuite()
    {
        // Goes before the base class tears down, because the destructor still calls the resource
        // group manager.
        delete gData;
        gData = nullptr;
        cSceneTest::TearDownTestSuite();
    }

    cActorTest::cActorTest()
    {
        mScene->setProcessing(true);
        mPole = std::make_unique<cGamePole>(mVisit);
        mPole->resetCells();
        mTasks.registerTasks();
        // The user folder is a static setting, so it is set before the profile is made, and the
        // destructor sets it back to empty for the tests that follow.
        tez::cProfile::setUserFolder(mProfileDir.path() + "/user");
        std::filesystem::create_directories(mProfileDir.path() + "/user/profiles");
        mProfile = std::make_unique<tez::cProfile>(tez::UTFString("Tester"));
    }

    cActorTest::~cActorTest()
    {
        // The actors go first, in a visit that holds what is left of the world.
        mVisit.seatStanding();
        // Reset by hand, because the scene is a base class member and would otherwise outlive the
        // pole, the tasks and the other members of this class.
        mScene.reset();
        mProfile.reset();
        tez::cProfile::setUserFolder(tez::String());
        tez::cProfile::clearAllProps();
    }

    void cActorTest::SetUp()
    {
        mVisit.seatStanding();
    }

    void cActorTest::TearDown()
    {
        mVisit.seatStanding();
    }

    cGameActor* cActorTest::addActor(const std::string& _xml)
    {
        cGameActor* actor = new cGameActor("", mVisit);
        actor->loadXML(tez::test::layout(_xml).get());
        mScene->addActor(actor);
        return actor;
    }

    cGamePersonage* cActorTest::addWalker(const std::string& _name, tez::Float _speed, tez::Float _rotSpeed,
                                          const std::string& _children)
    {
        cTestWalker* walker = new cTestWalker("", mVisit);
        walker->mWalkSpeed = _speed;
        walker->mTurnSpeed = _rotSpeed;
        walker->loadXML(tez::test::layout("<node name='" + _name + "'><entity meshFile='rigged.mesh'/>" + _children +
                                          "<MoveAnimations><a s='Wave' ts='2'/></MoveAnimations></node>")
                            .get());
        mScene->addActor(walker);
        return walker;
    }

    void cActorTest::step(tez::Float _seconds)
    {
        // The clock moves first, so whatever the actors read from it during the frame already
        // includes this step.
        mClock.update(_seconds);
        frame(_seconds);
    }
}
