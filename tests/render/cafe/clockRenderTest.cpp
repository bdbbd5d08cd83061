// The wall clock in the running engine over scene1's room, where a new café
// hangs it: while its hands turn through a day, the face stays on the wall
// and the hands' hub stays drawn at the face's centre. Each quarter turn's
// screenshot stays next to the test binaries for a person to look at.
#include "Game/scene/cClock.h"
#include "Game/scene/cGamePole.h"
#include "core/tezEngine.h"
#include "scene/sceneScene.h"
#include "tezTestCafeGround.h"
#include "tezTestPixels.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreSceneNode.h>
#include <cmath>
#include <iostream>
#include <string>

using namespace tez;
using namespace tez::test;

namespace
{
    class WallClock : public cCafeGroundOnlyTest
    {
    protected:
        WallClock() : cCafeGroundOnlyTest("Talvory/WallClock") {}

        void SetUp() override
        {
            cCafeGroundOnlyTest::SetUp();
            if (isStarted())
                mPole->resetCells();
        }

        // The frame drawn now, saved as _file.
        void drawn(const std::string& _file)
        {
            ASSERT_TRUE(mRun.frame());
            mPixels.read(cEngine::getInstance()->getRenderWindow(), true);
            std::cout << "screenshot: " << mPixels.save(_file) << std::endl;
        }

        cWindowPixels mPixels;
    };

    // The hub's brass: much more red than blue.
    bool brass(const Color& _colour)
    {
        return _colour.r > 0.35f && _colour.r > _colour.b + 0.2f && _colour.g > _colour.b;
    }
}

TEST_F(WallClock, TheFaceStaysOnTheWallWhileTheHandsTurnAboutItsCentre)
{
    if (!isStarted())
        return;
    XmlResourcePtr file(cXmlManager::getXmlResource("game/devices/clock_arrow.xml"));
    cClock* clock = new cClock("Clock", mVisit);
    clock->loadXML(file->getXml());
    mScene->addActor(clock);
    // Where the new café hangs it: on the back wall, beside the window.
    clock->setCellPos(13, 0);
    clock->setSpeed(Ogre::Math::TWO_PI / 300.0f);

    ASSERT_TRUE(mRun.frame());
    Ogre::SceneNode* node = clock->getSceneNode();
    const Vector3 centre = node->_getDerivedPosition() + node->_getDerivedOrientation() * clock->getHandsCentre();
    const cVector2 face = clock->worldToUI(centre);
    const Ogre::Quaternion placed = node->_getDerivedOrientation();
    // A point of the face beyond the hands' reach and between the hour marks.
    const cVector2 dial = clock->worldToUI(centre + placed * Vector3(0, -2.4f, 0));
    for (int quarter = 0; quarter < 4; ++quarter)
    {
        SCOPED_TRACE("quarter " + std::to_string(quarter));
        ASSERT_NO_FATAL_FAILURE(drawn("wall_clock_" + std::to_string(quarter) + ".png"));
        // A window of the layout's size: UI units are its pixels.
        ASSERT_TRUE(brass(mPixels.pixel(int(face.x), int(face.y)))) << mPixels.pixel(int(face.x), int(face.y));
        const Color paper = mPixels.pixel(int(dial.x), int(dial.y));
        EXPECT_GT(paper.r + paper.g + paper.b, 1.8f) << "the face's light paper: " << paper;
        EXPECT_TRUE(node->_getDerivedOrientation() == placed) << "the clock itself does not turn";
        // A quarter of the day: the hands a quarter turn on.
        clock->advance(75.0f);
    }
    EXPECT_NEAR(0.0f, std::fabs(clock->getHandsOrientation().getRoll().valueRadians()), 1e-3f) << "a whole turn";
}
