// The espresso machine's tip in the running engine over scene1's room: laid
// out from the machine's "Tip" element, shown, it follows the machine as it
// rises on the screen, standing above it with its pointer down, and flips
// below it, its pointer up, once there is no room left at the top; when the
// camera pans, the tip goes along with the machine across the screen. The
// screenshots stay next to the test binaries for a person to look at.
#include "Base/cClipPicture.h"
#include "Base/iScreenAnchor.h"
#include "Game/scene/cDeviceTip.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePole.h"
#include "core/tezEngine.h"
#include "scene/sceneScene.h"
#include "tezTestCafeGround.h"
#include "tezTestPixels.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreSceneNode.h>
#include <iostream>

using namespace tez;
using namespace tez::test;

namespace
{
    // Frames of 1/60 s before the test gives up waiting.
    const int kTipFrameLimit = 900;

    class DeviceTip : public cCafeGroundOnlyTest
    {
    protected:
        DeviceTip() : cCafeGroundOnlyTest("Talvory/DeviceTip") {}

        void SetUp() override
        {
            cCafeGroundOnlyTest::SetUp();
            if (isStarted())
                mPole->resetCells();
        }

        void screenshot(const char* _file)
        {
            mPixels.read(cEngine::getInstance()->getRenderWindow(), true);
            std::cout << "screenshot: " << mPixels.save(_file) << std::endl;
        }

        cWindowPixels mPixels;
    };
}

TEST_F(DeviceTip, TheEspressoTipFollowsItsMachineAndFlipsAtTheTopEdge)
{
    if (!isStarted())
        return;
    XmlResourcePtr file(cXmlManager::getXmlResource("game/devices/espresso.xml"));
    cGameDevice* machine = new cGameDevice("Espresso", mVisit);
    machine->loadXML(file->getXml());
    mScene->addActor(machine);
    const sCellPoint& entrance = mPole->getEnterPoint();
    machine->setCellPos(entrance.mX + 3, entrance.mY);

    cDeviceTip* tip = machine->getTip();
    ASSERT_NE(nullptr, tip);
    EXPECT_EQ(static_cast<iScreenAnchor*>(machine), tip->getAnchorActor());
    ASSERT_NE(nullptr, tip->getSubPicture(UTFString("icon")));
    ASSERT_NE(nullptr, tip->getSubText(UTFString("name")));
    EXPECT_EQ(UTFString("Espresso"), tip->getSubText(UTFString("name"))->getString());
    EXPECT_TRUE(tip->isAutoPos());
    ASSERT_TRUE(tip->canFlipVertical());
    EXPECT_FALSE(tip->isOwnVisible()) << "hidden until the machine shows it";
    const cVector2 offset = tip->getOffset();
    const Float halfHeight = tip->getSize().y * 0.5f;
    ASSERT_GT(offset.y, 0);

    tip->showAnimated(true);
    int frames = 0;
    while (!(tip->getTransformState() == cUnion::TRANSFORM_IDLE && tip->isOwnEnabled()) && frames < kTipFrameLimit)
    {
        ASSERT_TRUE(mRun.frame());
        ++frames;
    }
    ASSERT_TRUE(tip->isOwnEnabled()) << "shown after its delay and show time";

    bool sawAbove = false;
    bool sawBelow = false;
    while (!(sawAbove && sawBelow) && frames < kTipFrameLimit)
    {
        // The machine rises a little every frame; the tip follows it by itself.
        machine->setPosition(machine->getPosition() + Vector3(0, 1.5f, 0));
        ASSERT_TRUE(mRun.frame());
        ++frames;
        const cVector2 at = machine->maskCentre(machine->getOutputMask(0));
        cVector2 output;
        ASSERT_TRUE(machine->getOutputScreenPos(0, output));
        ASSERT_EQ(at, output);
        const bool room = !((at.y - offset.y) - halfHeight < 0);
        const cVector2 expected(at.x + offset.x, room ? at.y - offset.y : at.y + offset.y);
        ASSERT_NEAR(expected.x, tip->getPosition().x, 0.01f) << "frame " << frames;
        ASSERT_NEAR(expected.y, tip->getPosition().y, 0.01f) << "frame " << frames;
        ASSERT_EQ(room, tip->getInverceY()) << "frame " << frames << ": the pointer faces the machine";
        EXPECT_FALSE(tip->getInverceX()) << "no horizontal flip";
        if (room && !sawAbove)
        {
            sawAbove = true;
            screenshot("device_tip_above.png");
        }
        if (!room && sawAbove && !sawBelow)
        {
            sawBelow = true;
            screenshot("device_tip_below.png");
        }
    }
    EXPECT_TRUE(sawAbove) << "the shown tip stands above the machine within " << kTipFrameLimit << " frames";
    EXPECT_TRUE(sawBelow) << "the machine reaches the top edge within " << kTipFrameLimit << " frames";

    // The camera pans sideways: the machine moves across the screen and its
    // tip goes with it.
    const Float before = tip->getPosition().x;
    for (int pan = 0; pan < 10; ++pan)
    {
        mScene->getActor("Camera")->getSceneNode()->translate(Vector3(2, 0, 0), Ogre::Node::TS_LOCAL);
        ASSERT_TRUE(mRun.frame());
        cVector2 output;
        ASSERT_TRUE(machine->getOutputScreenPos(0, output));
        ASSERT_NEAR(output.x + offset.x, tip->getPosition().x, 0.01f) << "pan " << pan;
    }
    EXPECT_LT(tip->getPosition().x, before - 10) << "the machine moved left on the screen with its tip";
}
