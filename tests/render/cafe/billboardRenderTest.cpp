// Billboards in the running engine over scene1's room: a sheet of four
// coloured cells shows the cell of the frame it is set to, rows counted from
// the top, and its material clones and quad are gone once its actor is
// destroyed; the order props of the data set stand on the floor facing the
// camera. The screenshots stay next to the test binaries for a person to
// look at.
#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cOrderPlate.h"
#include "Game/scene/cOrderProgress.h"
#include "billboardSheet.h"
#include "core/tezEngine.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneCameraActor.h"
#include "scene/sceneScene.h"
#include "tezTestCafeGround.h"
#include "tezTestPixels.h"
#include "tezTestUi.h"
#include "ui/input/uiInputManager.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreCamera.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>

#include <iostream>

using namespace tez;
using namespace tez::test;

namespace
{
    const char* const kSheet = "BillboardTestSheet";
    const Color* const kCells = kSheetCells;

    // The cafe ground with the four-cell sheet added as a material. The base SetUp can end without
    // a started engine, so SetUp here and each test ask isStarted before they touch the scene.
    class BillboardRender : public cCafeGroundOnlyTest
    {
    protected:
        BillboardRender() : cCafeGroundOnlyTest("Talvory/BillboardRender") {}

        void SetUp() override
        {
            cCafeGroundOnlyTest::SetUp();
            if (isStarted())
                makeSheetMaterial(kSheet, "billboard_test_sheet");
        }

        // The test:: is needed: a plain pixelOf would find this method and not the free function.
        Ogre::Vector2 pixelOf(const Vector3& _world) const { return test::pixelOf(*mScene, _world); }

        Color colourAtMiddle(const cBillboardAnimation& _animation)
        {
            return test::colourAtMiddle(mRun, mPixels, *mScene, _animation);
        }

        // A node element standing on the floor cell (_column, _row) with _children.
        static std::string onCell(const std::string& _name, int _column, int _row, const std::string& _children)
        {
            // The name and the children go in as they are, so a quote in the name or unbalanced
            // children would break the XML.
            return "<node name='" + _name + "' CellX='" + std::to_string(_column) + "' CellY='" +
                   std::to_string(_row) + "'>" + _children + "</node>";
        }

        cWindowPixels mPixels;
    };
}

TEST_F(BillboardRender, ASheetShowsTheCellOfItsFrameAndLeavesNothingBehind)
{
    if (!isStarted())
        return;
    cBillboardActor* sign = new cBillboardActor("Sheet", mVisit);
    mScene->addActor(sign);
    // The parsed layout is a temporary that lives until loadXML returns.
    sign->loadXML(layout(onCell("Sheet", 12, 10,
                                "<Billboard MaterialName='" + std::string(kSheet) +
                                    "' FramesCount='4' AnimColumns='2' AnimRows='2' Size='12 12' "
                                    "Offset='0 1 0' Visible='true'/>"))
                      .get(),
                  kSheet, -1);
    cBillboardAnimation& animation = *sign->getAnimation();
    EXPECT_FLOAT_EQ(1.0f, animation.getTexFraction().x) << "the GL textures are not padded";
    EXPECT_TRUE(sign->getOrientation().equals(mScene->getActor("Camera")->getOrientation(), Ogre::Radian(1e-4f)))
        << "it faces the camera";
    for (unsigned frame = 0; frame < 4; ++frame)
    {
        animation.setFrame(frame);
        // The tolerance lets a channel be off by up to 12 of 255 steps (0.05 x 255 = 12.75).
        EXPECT_TRUE(nearColour(kCells[frame], colourAtMiddle(animation), 0.05f)) << "frame " << frame;
        if (frame == 2)
            std::cout << "screenshot: " << mPixels.save("billboard_sheet.png") << std::endl;
    }
    // Tips point at the quad's bottom centre: the node's place plus the offset, on screen in UI units.
    cVector2 screen;
    animation.getScreenPos(screen);
    // The same point worked out another way: the derived position counts in the parent nodes, (0,
    // 1, 0) is the Offset of the layout above, and the pixels are turned into UI units because
    // getScreenPos answers in those.
    const Ogre::Vector2 bottom = pixelOf(sign->getSceneNode()->_getDerivedPosition() + Vector3(0, 1, 0));
    const cVector2 expected = cInputManagerUI::screenToUI(cVector2(bottom.x, bottom.y));
    EXPECT_NEAR(expected.x, screen.x, 0.5f);
    EXPECT_NEAR(expected.y, screen.y, 0.5f);
    // UI y grows downwards, so the higher point has the smaller y.
    EXPECT_GT(sign->getScreenPos().y, screen.y) << "the offset lifts the point above the actor's own";

    // Highlighted, the blue cell keeps no red or green and gets 2 x 0.58 of its blue (clamped to 1).
    animation.setFrame(2);
    animation.setHighlighted(true);
    // A reference into the live material, so the check after the highlight is taken off reads the
    // new state without fetching it again.
    const Ogre::LayerBlendModeEx& blend =
        sign->getBillboardMaterial()->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getColourBlendMode();
    EXPECT_EQ(Ogre::LBX_MODULATE_X2, blend.operation);
    EXPECT_FLOAT_EQ(0.58f, blend.colourArg2.r);
    // A blue of 1 / 1.16, about 0.86, or more ends at full blue.
    EXPECT_TRUE(nearColour(Color(0, 0, 1, 1), colourAtMiddle(animation), 0.05f));
    animation.setHighlighted(false);
    EXPECT_EQ(Ogre::LBX_MODULATE, blend.operation);
    animation.setFrame(3);
    animation.setHighlighted(true);
    animation.setHighlighted(false);
    EXPECT_TRUE(nearColour(kCells[3], colourAtMiddle(animation), 0.05f)) << "the plain texture again";

    animation.setVisible(false);
    // With the quad gone the pixel shows what lies behind, so this cell's colour must differ from
    // the room's there by more than the tolerance.
    EXPECT_FALSE(nearColour(kCells[3], colourAtMiddle(animation), 0.05f)) << "a hidden quad is not drawn";

    // Copies of the names, taken now since sign and animation may not be used once the actor is
    // destroyed.
    const String actorClone = sign->getBillboardMaterial()->getName();
    const String quad = animation.getObject()->getName();
    cActorManager::getInstance()->destroyActor(sign);
    // A whole frame passes before the checks, so they do not ask for the removal to happen inside
    // destroyActor itself.
    ASSERT_TRUE(mRun.frame());
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists(actorClone, Ogre::RGN_DEFAULT));
    // Looks through every material, not just the clone known by name, so others left behind show
    // up; a clone of anything else with "_cloned" in its name would fail here too.
    for (const auto& material : Ogre::MaterialManager::getSingleton().getResourceIterator())
        EXPECT_EQ(String::npos, material.second->getName().find("_cloned")) << material.second->getName();
    EXPECT_FALSE(cEngine::getInstance()->getSceneManager()->hasManualObject(quad));
}

TEST_F(BillboardRender, TheOrderPropsOfTheDataSetStandOnTheFloor)
{
    if (!isStarted())
        return;
    XmlResourcePtr smellFile(cXmlManager::getXmlResource("game/devices/orderSmell.xml"));
    XmlResourcePtr progressFile(cXmlManager::getXmlResource("game/devices/orderProgress.xml"));
    XmlResourcePtr plateFile(cXmlManager::getXmlResource("game/devices/orderPlate.xml"));

    cBillboardActor* smell = new cBillboardActor("smell", mVisit);
    mScene->addActor(smell);
    smell->loadXML(smellFile->getXml(), "Garbage2", -1);
    cOrderProgress* progress = new cOrderProgress("progress", mVisit);
    mScene->addActor(progress);
    progress->loadXML(progressFile->getXml(), -1);
    cOrderPlate* plate = new cOrderPlate("plate", mVisit);
    mScene->addActor(plate);
    plate->loadXML(plateFile->getXml(), "plate", kSheet, -1);

    const sPoleCell* cell = mPole->getCell(12, 10);
    // The cell's numbers are used next, so a missing cell has to end the test here.
    ASSERT_NE(nullptr, cell);
    const Vector3 middle(cell->mX, mPole->getFloorLevel(), cell->mZ);
    plate->setPosition(middle);
    progress->setPosition(middle);
    // The smell stands 8 units aside so that it does not share the point where the plate's colour
    // is read.
    smell->setPosition(middle + Vector3(-8, 0, 0));
    // Taken while all three props are hidden, so it is the bare floor. It has to stay ahead of the
    // loop that shows them.
    const Color floorPixel = colourAtMiddle(*plate->getAnimation());
    for (cBillboardActor* prop : {static_cast<cBillboardActor*>(plate), static_cast<cBillboardActor*>(progress), smell})
    {
        EXPECT_FALSE(prop->getAnimation()->isVisible()) << "hidden until the order shows it";
        prop->setVisible(true, true);
    }
    EXPECT_EQ(8u, smell->getAnimation()->getFramesCount());
    EXPECT_EQ(9u, progress->getAnimation()->getFramesCount());
    progress->setProgress(0.5f);
    smell->getAnimation()->setFrame(3);

    const Color platePixel = colourAtMiddle(*plate->getAnimation());
    std::cout << "screenshot: " << mPixels.save("billboard_order_props.png") << std::endl;
    // Half of the way through frames 0 to 8: 0.5 x 8 = 4.
    EXPECT_EQ(4u, progress->getAnimation()->getFrame());
    // The props' pictures are data, so no exact colour is expected, only a change from the floor
    // at the same point.
    EXPECT_FALSE(nearColour(floorPixel, platePixel, 0.05f)) << "the plate and its icon cover the floor";
    EXPECT_TRUE(plate->getRecipe()->getOrientation().equals(plate->getOrientation(), Ogre::Radian(1e-4f)))
        << "the icon faces the camera as the plate does";
}
