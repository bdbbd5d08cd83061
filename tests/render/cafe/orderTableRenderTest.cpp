// The data set's wide serving table in scene1's room with three orders on its
// places, drawn by the running engine: a cooked cappuccino, a slip still to
// be cooked and a loose cake stand on the table top, each where its place
// was bare before. The screenshot stays next to the test binaries for a
// person to look at.
#include "Data/cGameDb.h"
#include "Data/sDeviceConfig.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cGamePole.h"
#include "billboardSheet.h"
#include "scene/sceneScene.h"
#include "tezTestCafeGround.h"
#include "tezTestPixels.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreEntity.h>

#include <iostream>
#include <vector>

using namespace tez;
using namespace tez::test;

namespace
{
    class OrderTableRender : public cCafeGroundOnlyTest
    {
    protected:
        OrderTableRender() : cCafeGroundOnlyTest("Talvory/OrderTableRender") {}

        // The serving table _configId of the data set on the floor cell (_column, _row).
        cGameOrderTable* servingTable(const char* _configId, int _column, int _row)
        {
            const sDeviceConfig* config = mDb->findDevice(_configId);
            EXPECT_NE(nullptr, config);
            XmlResourcePtr geometry(cXmlManager::getXmlResource(config->mGeometry));
            cGameOrderTable* table = new cGameOrderTable("serving_table_render");
            table->setConfig(config);
            table->loadXML(geometry->getXml());
            table->setVisible(true, true);
            table->setEnabled(true, true);
            table->setCellPos(_column, _row);
            mScene->addActor(table);
            return table;
        }

        // The window's colour at the world point _at, after a frame.
        Color colourAt(const Vector3& _at)
        {
            EXPECT_TRUE(mRun.frame());
            mPixels.read(cEngine::getInstance()->getRenderWindow(), true);
            const Ogre::Vector2 pixel = pixelOf(*mScene, _at);
            return mPixels.pixel(int(pixel.x), int(pixel.y));
        }

        cWindowPixels mPixels;
    };
}

TEST_F(OrderTableRender, ThreeOrdersStandOnTheTableTopWhereItsPlacesWereBare)
{
    if (!isStarted())
        return;
    cGameOrderTable* table = servingTable("oficiant_table0_1", 11, 8);
    ASSERT_EQ(5u, table->getCapacity());
    const Ogre::AxisAlignedBox tableBox = table->getEntity()->getWorldBoundingBox(true);
    // An order's card stands 4 units high on its place: its middle is 2 above.
    const Vector3 cardMiddle(0, 2, 0);
    std::vector<Color> bare;
    for (UInt place = 0; place < 3; ++place)
        bare.push_back(colourAt(table->getPlacePosition(place) + cardMiddle));
    std::cout << "screenshot: " << mPixels.save("order_table_empty.png") << std::endl;

    const sProductConfig* cake = mDb->findProduct("chocolate_cake");
    ASSERT_NE(nullptr, cake);
    ASSERT_EQ(0, table->addOrder(nullptr, mDb->findRecipe("cappuccino"), true));
    ASSERT_EQ(1, table->addOrder(nullptr, mDb->findRecipe("tea"), false));
    ASSERT_EQ(2, table->addOrder(cake, nullptr, 0));
    for (UInt place = 0; place < 3; ++place)
    {
        const cGameOrder* order = table->findOrder(Int(place));
        ASSERT_NE(nullptr, order);
        const Ogre::AxisAlignedBox box = order->getEntity()->getWorldBoundingBox(true);
        EXPECT_NEAR(tableBox.getMaximum().y, box.getMinimum().y, 0.5f) << "place " << place << " on the table top";
        EXPECT_GT(box.getCenter().x, tableBox.getMinimum().x) << "place " << place;
        EXPECT_LT(box.getCenter().x, tableBox.getMaximum().x) << "place " << place;
        EXPECT_FALSE(nearColour(bare[place], colourAt(table->getPlacePosition(place) + cardMiddle), 0.05f))
            << "the order on place " << place << " is drawn where the place was bare";
    }
    std::cout << "screenshot: " << mPixels.save("order_table.png") << std::endl;
}
