// The data set's wide serving table in scene1's room with three orders on its
// places, drawn by the running engine: a cooked cappuccino, a slip still to
// be cooked and a loose cake stand on the table top, each where its place
// was bare before; and the serving-table list opened beside it over a fresh,
// an ageing and a spoilt order. The screenshots stay next to the test
// binaries for a person to look at.
#include "Data/cGameDb.h"
#include "Data/sDeviceConfig.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cGamePole.h"
#include "Game/ui/cBoxScroll.h"
#include "Game/ui/cOficiantTableList.h"
#include "Game/ui/cTableBox.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiProgressFloat.h"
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
            cGameOrderTable* table = new cGameOrderTable("serving_table_render", mVisit);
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

        // The window's colour at the UI point _at (a 1024 x 768 interface),
        // after a frame.
        Color colourAtUi(const cVector2& _at)
        {
            EXPECT_TRUE(mRun.frame());
            mPixels.read(cEngine::getInstance()->getRenderWindow(), true);
            return mPixels.pixel(int(_at.x * mPixels.width() / 1024), int(_at.y * mPixels.height() / 768));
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

TEST_F(OrderTableRender, TheListOpensBesideTheTableWithAFreshAnAgeingAndASpoiltOrder)
{
    if (!isStarted())
        return;
    cGameOrderTable* table = servingTable("oficiant_table0_1", 11, 8);
    const sRecipeConfig* recipes[] = {mDb->findRecipe("cappuccino"), mDb->findRecipe("tea"),
                                      mDb->findRecipe("chocolate_cake")};
    // Fresh, three fifths gone (yellow), past its time (spoilt).
    const Float ages[] = {0.0f, 0.6f, 1.0f};
    for (UInt i = 0; i < 3; ++i)
    {
        ASSERT_NE(nullptr, recipes[i]);
        ASSERT_EQ(Int(i), table->addOrder(nullptr, recipes[i], true));
        cGameOrder* order = table->findOrder(Int(i));
        order->setElapsedTime(ages[i] * order->getDeathTime());
    }
    mVisit.seatStanding();
    cOficiantTableList* list = new cOficiantTableList(nullptr, *mKit, mVisit);
    mVisit.seatStanding();
    list->anchorAt(table);
    list->updatePos();
    const cVector2 centre = list->getPosition();
    const Color before = colourAtUi(centre);
    list->open();
    for (int frame = 0; frame < 300 && !(list->isShown() && list->isSettled() && table->findOrder(2)->isDead());
         ++frame)
        ASSERT_TRUE(mRun.frame());
    ASSERT_TRUE(list->isShown() && list->isSettled()) << "the list's show ends";
    ASSERT_TRUE(table->findOrder(2)->isDead());

    const std::vector<cTableBox*>& boxes = list->getBoxes();
    ASSERT_EQ(3u, boxes.size());
    const Color green = boxes[0]->getColour(cTableBox::COLOUR_GREEN);
    const Color yellow = boxes[1]->getColour(cTableBox::COLOUR_YELLOW);
    EXPECT_TRUE(nearColour(green, boxes[0]->getProgressBar()->getColor(), 0.01f));
    EXPECT_TRUE(nearColour(yellow, boxes[1]->getProgressBar()->getColor(), 0.01f));
    EXPECT_TRUE(boxes[2]->getGarbageIcon()->isVisible()) << "the spoilt order shows its garbage";
    EXPECT_FALSE(boxes[2]->getMainIcon()->isVisible());
    EXPECT_FALSE(nearColour(before, colourAtUi(centre), 0.05f)) << "the list's card is drawn over the café";
    // The bars: their left ends are filled in their colours.
    for (UInt i = 0; i < 2; ++i)
    {
        const tez::cProgressFloat* bar = boxes[i]->getProgressBar();
        const cVector2 left(bar->getPosition().x - bar->getSize().x * 0.4f, bar->getPosition().y);
        const Color drawn = colourAtUi(left);
        const Color tint = i == 0 ? green : yellow;
        EXPECT_GT(drawn.g, drawn.b + 0.15f) << "bar " << i << " is tinted, not the cream of the card";
        EXPECT_NEAR(tint.r > 0.8f ? 1.0f : 0.0f, drawn.r > 0.6f ? 1.0f : 0.0f, 0.01f) << "bar " << i << " red share";
    }
    std::cout << "screenshot: " << mPixels.save("serving_table_list.png") << std::endl;

    // Five orders fill more than the list shows: the scroll indicator comes,
    // and a wheel step moves the boxes up by one.
    ASSERT_EQ(3, table->addOrder(nullptr, recipes[0], false));
    ASSERT_EQ(4, table->addOrder(nullptr, recipes[1], true));
    list->updateContent();
    ASSERT_EQ(5u, boxes.size());
    EXPECT_TRUE(list->getVerticalScroll()->isVisible());
    const Float knobTop = list->getVerticalScroll()->getSlider()->getPosition().y;
    list->scroll(-120);
    EXPECT_FLOAT_EQ(list->getBoxOffset(), list->getScrollOffset());
    EXPECT_GT(list->getVerticalScroll()->getSlider()->getPosition().y, knobTop) << "the knob moves down";
    EXPECT_FALSE(boxes[0]->isVisible()) << "the first box went up out of view";
    EXPECT_TRUE(boxes[4]->isVisible());
    ASSERT_TRUE(mRun.frame());
    ASSERT_TRUE(mRun.frame());
    mPixels.read(cEngine::getInstance()->getRenderWindow(), true);
    std::cout << "screenshot: " << mPixels.save("serving_table_list_scrolled.png") << std::endl;
    tez::discard(list);
}
