/*
 * Puts one placement grid into a café under a camera looking straight down and translates between
 * floor points, window pixels and drawn colours. The suite set-up writes the grid file from the
 * same colour constants the tests compare with, publishes the data and registers the factory for
 * the grid's overlay. The grid is made by the first call of grid(), which drawnCells and mouseAt
 * go through as well. The destructor discards it before the camera goes back to the root node, and
 * the tear-down reverses the set-up.
 */
#include "gridWorld.h"

#include "Data/cGameDb.h"
#include "tezTestDiscard.h"
#include "utils/tezRenderGridFactory.h"

#include <OgreCamera.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace actor_test
{
    // The eight colours stay different when rounded to bytes, so a drawn colour identifies one
    // state.
    const tez::Color kHiddenColour(0.1f, 0.1f, 0.1f, 0.0f);
    const tez::Color kFreeColour(0.0f, 1.0f, 0.0f, 0.5f);
    const tez::Color kTakenColour(1.0f, 0.0f, 0.0f, 0.5f);
    const tez::Color kMarkedColour(1.0f, 1.0f, 0.0f, 0.5f);
    const tez::Color kHiddenHighColour(0.2f, 0.2f, 0.2f, 0.4f);
    const tez::Color kFreeHighColour(0.4f, 1.0f, 0.4f, 1.0f);
    const tez::Color kTakenHighColour(1.0f, 0.4f, 0.4f, 1.0f);
    const tez::Color kMarkedHighColour(1.0f, 1.0f, 0.6f, 1.0f);

    namespace
    {
        cGameDataFolder* gGridData = nullptr;
        tez::cRenderGridFactory* gGridFactory = nullptr;

        std::string text(const tez::Color& _colour)
        {
            // std::to_string writes six decimals, 0.4f as 0.400000, which reads back as the same
            // float; the tests compare colours exactly.
            return std::to_string(_colour.r) + " " + std::to_string(_colour.g) + " " + std::to_string(_colour.b) + " " +
                   std::to_string(_colour.a);
        }
    }

    void cGridWorldTest::SetUpTestSuite()
    {
        cActorTest::SetUpTestSuite();
        gGridData = new cGameDataFolder();
        gGridData->write("game/scene/grid.xml",
                         "<Grid Visible='false' Org='0 0 0' CellSize='1 1' CellCountX='6' CellCountY='4' "
                         "FloorLevel='0.25' HidenColor='" + text(kHiddenColour) + "' GreenColor='" + text(kFreeColour) +
                             "' RedColor='" + text(kTakenColour) + "' YellowColor='" + text(kMarkedColour) +
                             "' HidenHighColor='" + text(kHiddenHighColour) + "' GreenHighColor='" +
                             text(kFreeHighColour) + "' RedHighColor='" + text(kTakenHighColour) +
                             "' YellowHighColor='" + text(kMarkedHighColour) + "'/>");
        gGridData->write("game/gamedb.xml", "<GameDb><LevelList><Level Id='0'/></LevelList><Expansions>"
                                            "<Expansion Id='0'/><Expansion Id='1'/><Expansion Id='2'/>"
                                            "</Expansions></GameDb>");
        gGridData->write("Game/Sounds.xml", "<Sounds/>");
        gGridData->publish();
        gGridFactory = new tez::cRenderGridFactory();
        Ogre::Root::getSingleton().addMovableObjectFactory(gGridFactory);
    }

    void cGridWorldTest::TearDownTestSuite()
    {
        // Ogre keeps a plain pointer to the factory and does not own it, so it is unregistered
        // before it is deleted.
        Ogre::Root::getSingleton().removeMovableObjectFactory(gGridFactory);
        delete gGridFactory;
        gGridFactory = nullptr;
        delete gGridData;
        gGridData = nullptr;
        cActorTest::TearDownTestSuite();
    }

    cGridWorldTest::cGridWorldTest()
    {
        mDb = std::make_unique<cGameDb>();
        mCafe.mScene = mScene.get();
        Ogre::Camera* eye = camera();
        // A movable object can hang from one node at a time, so the camera leaves its old node
        // first.
        eye->detachFromParent();
        mEye = sceneManager()->getRootSceneNode()->createChildSceneNode(tez::Vector3(3, 10, 2));
        // An Ogre camera looks along -z; pitched by -90 degrees it looks along -y, and its top
        // points to -z.
        mEye->pitch(Ogre::Degree(-90));
        mEye->attachObject(eye);
        eye->setAspectRatio(mHost.mViewportSize.x / mHost.mViewportSize.y);
        eye->setNearClipDistance(0.1f);
    }

    cGridWorldTest::~cGridWorldTest()
    {
        tez::test::discardNow(mGrid);
        mVisit.seatStanding();
        Ogre::Camera* eye = camera();
        eye->detachFromParent();
        // The camera is off the node by now, so destroying the node cannot affect it.
        sceneManager()->destroySceneNode(mEye);
        sceneManager()->getRootSceneNode()->attachObject(eye);
    }

    cGrid& cGridWorldTest::grid()
    {
        if (!mGrid)
        {
            mVisit.seatStanding();
            mGrid = new cGrid(mVisit);
            mVisit.seatStanding();
        }
        return *mGrid;
    }

    std::vector<uint32_t> cGridWorldTest::drawnCells()
    {
        return tez::test::drawnGridCellColours(*grid().getRenderGrid());
    }

    tez::cVector2 cGridWorldTest::pixelOf(const tez::Vector3& _point) const
    {
        const Ogre::Camera& eye = *camera();
        // Multiplying a vector by an Ogre Matrix4 divides by w, so x and y come out between -1 and
        // 1 for points in view.
        const tez::Vector3 p = eye.getProjectionMatrix() * eye.getViewMatrix() * _point;
        // Pixels count downwards, hence 1 - y. The point (3, 0, 2) right below the camera projects
        // to (0, 0) and lands on pixel (512, 384).
        return tez::cVector2((p.x + 1) * 0.5f * mHost.mViewportSize.x, (1 - p.y) * 0.5f * mHost.mViewportSize.y);
    }

    void cGridWorldTest::mouseAt(const tez::cVector2& _pixel)
    {
        // The mouse is placed before the frame runs, so this very frame sees the new position.
        mHost.mMouse = _pixel;
        grid().process();
    }
}
