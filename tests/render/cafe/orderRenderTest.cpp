// A cooked order of the data set on the floor of scene1's room, ageing in
// the running engine: its freshness bar moves on to the later frames of its
// strip, its smell rises once it is no longer fresh, and at its death the
// leftovers stand where it stood. The screenshots stay next to the test
// binaries for a person to look at.
#include "Data/cGameDb.h"
#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGarbage.h"
#include "Game/scene/cOrderModels.h"
#include "Game/scene/cOrderPlate.h"
#include "Game/scene/cOrderProgress.h"
#include "billboardSheet.h"
#include "scene/sceneScene.h"
#include "tezTestCafeGround.h"
#include "tezTestPixels.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreEntity.h>
#include <OgreManualObject.h>

#include <iostream>
#include <memory>

using namespace tez;
using namespace tez::test;

namespace
{
    // Frames before the test gives up waiting for the order's death.
    const int kOrderFrameLimit = 600;

    class OrderRender : public cCafeGroundOnlyTest
    {
    protected:
        OrderRender() : cCafeGroundOnlyTest("Talvory/OrderRender") {}

        // A cooked cappuccino from the data set's model on the floor cell (_column, _row).
        cGameOrder* cookedOrder(int _column, int _row)
        {
            cGameOrder* order = new cGameOrder("table_order_render", mVisit);
            order->setRecipe(mDb->findRecipe("cappuccino"));
            order->setReady(true);
            mScene->addActor(order);
            XmlResourcePtr model(cXmlManager::getXmlResource(mOrderModels->getModel("espresso")));
            order->loadXML(model->getXml());
            const sPoleCell* cell = mPole->getCell(_column, _row);
            EXPECT_NE(nullptr, cell);
            order->setPosition(Vector3(cell->mX, mPole->getFloorLevel(), cell->mZ));
            order->setActive(true);
            return order;
        }

        Color colourAtMiddle(const cBillboardAnimation& _animation)
        {
            return test::colourAtMiddle(mRun, mPixels, *mScene, _animation);
        }

        // The window's colour where the middle of _order's own mesh is drawn.
        Color colourAtOrder(const cGameOrder& _order)
        {
            EXPECT_TRUE(mRun.frame());
            mPixels.read(cEngine::getInstance()->getRenderWindow(), true);
            const Ogre::Vector2 at = pixelOf(*mScene, _order.getEntity()->getWorldBoundingBox(true).getCenter());
            return mPixels.pixel(int(at.x), int(at.y));
        }

        cWindowPixels mPixels;
    };
}

TEST_F(OrderRender, AnOrderOnTheFloorAgesSmellsAndTurnsToLeftovers)
{
    if (!isStarted())
        return;
    cGameOrder* order = cookedOrder(12, 10);
    ASSERT_NE(nullptr, order->getPlate());
    cOrderProgress* bar = order->getProgress();
    cBillboardActor* smell = order->getSmell();

    // Fresh: the bar's first frame, no smell.
    const Color smellPlaceBefore = colourAtMiddle(*smell->getAnimation());
    const Color freshBar = colourAtMiddle(*bar->getAnimation());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(0u, bar->getAnimation()->getFrame());
    EXPECT_FALSE(smell->isVisible());
    const Color freshOrder = colourAtOrder(*order);
    std::cout << "screenshot: " << mPixels.save("order_fresh.png") << std::endl;

    // Two thirds of its time gone: a later frame of the bar, and the smell.
    order->setElapsedTime(order->getDeathTime() * 2 / 3);
    const Color oldBar = colourAtMiddle(*bar->getAnimation());
    EXPECT_GE(bar->getAnimation()->getFrame(), 5u);
    EXPECT_LT(order->getFreshness(), order->getGreenValue());
    EXPECT_TRUE(smell->isVisible());
    EXPECT_FALSE(nearColour(freshBar, oldBar, 0.05f)) << "the bar's picture changes as the order ages";
    EXPECT_FALSE(nearColour(smellPlaceBefore, colourAtMiddle(*smell->getAnimation()), 0.02f))
        << "the smell shows over the order";
    std::cout << "screenshot: " << mPixels.save("order_smelling.png") << std::endl;

    // Its last moment: the order dies within a few frames.
    order->setElapsedTime(order->getDeathTime() - 0.001f);
    int frames = 0;
    while (!order->isDead() && frames++ < kOrderFrameLimit)
        ASSERT_TRUE(mRun.frame());
    ASSERT_TRUE(order->isDead());
    EXPECT_TRUE(order->getGarbage()->isVisible());
    EXPECT_FALSE(order->getEntity()->getVisible());
    EXPECT_FALSE(smell->isVisible());
    EXPECT_FALSE(nearColour(freshOrder, colourAtOrder(*order), 0.05f)) << "the leftovers stand in its place";
    std::cout << "screenshot: " << mPixels.save("order_leftovers.png") << std::endl;
}
