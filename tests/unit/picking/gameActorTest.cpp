// The café actor as picking sees it: what its XML says about picking, the
// registry of live café actors, and the click test around its place on
// screen.
#include "Game/scene/cGameActor.h"
#include "pickingTestWorld.h"
#include "tezTestButtons.h"
#include "tezTestCafeVisit.h"
#include "tezTestUi.h"

#include <OgreSceneNode.h>
#include <vector>

using namespace tez;
using namespace tez::test;

namespace
{
    class cGameActorTest : public cPickingTest
    {
    protected:
        cGameActorTest() { mVisit.seatStanding(); }
        // The café actors go before their visit.
        ~cGameActorTest() override { mScene.reset(); }

        // A café actor loaded from _xml (a "node" element) and added to the scene.
        cGameActor* addGameActor(const std::string& _xml)
        {
            cGameActor* actor = new cGameActor("", mVisit);
            actor->loadXML(layout(_xml).get());
            mScene->addActor(actor);
            return actor;
        }

        static std::vector<cGameActor*> liveActors()
        {
            std::vector<cGameActor*> live;
            for (const auto& entry : cGameActor::getInstances())
                live.push_back(cGameActor::fromInstance(entry.second));
            return live;
        }

        cTestCafeVisit mVisit;
    };
}

TEST_F(cGameActorTest, XmlSaysWhetherAndHowItIsPicked)
{
    struct sCase
    {
        const char* attributes;
        bool hoverable;
        int priority;
    };
    const sCase cases[] = {
        {"", false, 0},
        {"Hoverable='true'", true, 0},
        {"Hoverable='false' ClickPriority='5'", false, 5},
        {"Hoverable='1' ClickPriority='-3'", true, -3},
    };
    for (const sCase& c : cases)
    {
        cGameActor* actor =
            addGameActor(std::string("<node name='Cup' ") + c.attributes + "><position x='1' y='2' z='3'/></node>");
        EXPECT_EQ(actor->isHoverable(), c.hoverable) << c.attributes;
        EXPECT_EQ(actor->getClickPriority(), c.priority) << c.attributes;
        // The node itself is the entity actor's.
        EXPECT_EQ(actor->getName(), "Cup");
        EXPECT_EQ(actor->getPosition(), Vector3(1, 2, 3));
        EXPECT_EQ(actor->getType(), 32u);
        destroyNow(actor);
    }
}

TEST_F(cGameActorTest, LiveActorsAreListedInCreationOrderWhileTheyExist)
{
    const std::vector<cGameActor*> before = liveActors();
    cGameActor* first = addGameActor("<node name='First' Hoverable='true' ClickPriority='4'/>");
    cGameActor* second = addGameActor("<node name='Second'/>");
    cGameActor* copy = new cGameActor(*first);

    std::vector<cGameActor*> expected = before;
    expected.insert(expected.end(), {first, second, copy});
    EXPECT_EQ(liveActors(), expected);
    // A copy keeps the prototype's "Hoverable", not its click priority.
    EXPECT_TRUE(copy->isHoverable());
    EXPECT_EQ(copy->getClickPriority(), 0);

    destroyNow(second);
    expected.erase(expected.end() - 2);
    EXPECT_EQ(liveActors(), expected);
    destroyNow(first);
    destroyNow(copy);
    EXPECT_EQ(liveActors(), before);
}

TEST_F(cGameActorTest, ClickMaskBoxSitsAroundTheScreenPosition)
{
    load(kPixelCamera);
    // On screen at (612, 334).
    cGameActor* plain = addGameActor("<node name='Plain'><position x='100' y='50' z='0'/></node>");
    // Its 20 x 10 box is centred 30 pixels to the right: (642, 334).
    cGameActor* offset = addGameActor(
        "<node name='Offset' MaskOffset='30 0' MaskSize='20 10' MaskId='3'><position x='100' y='50' z='0'/></node>");
    frame();

    EXPECT_NEAR(plain->getScreenPos().x, 612, 0.01);
    EXPECT_NEAR(plain->getScreenPos().y, 334, 0.01);
    struct sCase
    {
        float x, y;
        int plain, offset;
    };
    const sCase cases[] = {
        {612, 334, 0, -1},     // the plain actor's centre
        {617, 339, 0, -1},     // its bottom-right corner: edges belong to the box
        {617.5f, 334, -1, -1}, // just right of its box
        {612, 328.5f, -1, -1}, // just above it
        {642, 334, -1, 3},     // the offset box's centre reports its id
        {652, 329, -1, 3},     // its top-right corner
        {653, 334, -1, -1},
    };
    for (const sCase& c : cases)
    {
        EXPECT_EQ(plain->hitTest(cVector2(c.x, c.y)), c.plain) << c.x << "," << c.y;
        EXPECT_EQ(offset->hitTest(cVector2(c.x, c.y)), c.offset) << c.x << "," << c.y;
    }
}

TEST_F(cGameActorTest, MaskBitsDecideInsideTheBox)
{
    cButtonResources resources;
    mVisit.seatStanding();
    // 4 x 2 bits, only the left half set.
    resources.addMask(makeMask("half.mask", 4, 2, [](UInt _x, UInt) { return _x < 2; }));
    load(kPixelCamera);
    cGameActor* actor = addGameActor("<node name='Masked' Mask='half.mask' MaskSize='40 20' MaskId='2'/>");
    frame();

    ASSERT_TRUE(actor->getMask().mMask);
    // The box spans x 492..532 and y 374..394; the bits lie on its edges and
    // evenly between: bit column = the nearest to 3 * (x - 492) / 40.
    EXPECT_EQ(actor->hitTest(cVector2(492, 374)), 2);
    EXPECT_EQ(actor->hitTest(cVector2(511, 394)), 2);    // 3 * 19 / 40 = 1.425: column 1
    EXPECT_EQ(actor->hitTest(cVector2(512, 384)), -1);   // 3 * 20 / 40 = 1.5: column 2
    EXPECT_EQ(actor->hitTest(cVector2(532, 394)), -1);   // the last bit, not past it
    EXPECT_EQ(actor->hitTest(cVector2(533, 384)), -1);   // outside the box
}

TEST_F(cGameActorTest, AMaskOfViewsIsTestedInTheViewsAroundWhereTheActorStands)
{
    // 81 views of a box 40 x 1 units (2 rows each); the actor stands in the
    // middle of the view, whose view is the 41st (row 4, column 4 of the grid).
    cButtonResources resources;
    mVisit.seatStanding();
    resources.addMask(makeMask("middle.mask", 4, 162, [](UInt, UInt _y) { return _y / 2 == 40; }));
    resources.addMask(makeMask("corner.mask", 4, 162, [](UInt, UInt _y) { return _y / 2 == 0; }));
    load(kPixelCamera);
    cGameActor* middle = addGameActor("<node name='Middle' Mask='middle.mask' MaskSize='40 1' MaskId='1'/>");
    cGameActor* corner = addGameActor("<node name='Corner' Mask='corner.mask' MaskSize='40 1' MaskId='1'/>");
    frame();

    EXPECT_EQ(middle->hitTest(cVector2(500, 384)), 1);
    EXPECT_EQ(corner->hitTest(cVector2(500, 384)), -1);
}

TEST_F(cGameActorTest, WithoutACameraNothingIsHit)
{
    cGameActor* outside = new cGameActor("Outside", mVisit);
    cGameActor* inScene = addGameActor("<node name='NoCamera'/>");
    frame();
    for (cGameActor* actor : {outside, inScene})
    {
        EXPECT_FALSE(actor->hasScreenPos());
        EXPECT_EQ(actor->hitTest(cVector2(512, 384)), -1);
    }
    destroyNow(outside);
}

TEST_F(cGameActorTest, AnUnknownMaskIsAResourceError)
{
    cButtonResources resources;
    mVisit.seatStanding();
    cGameActor* actor = new cGameActor("Broken", mVisit);
    EXPECT_THROW(actor->loadXML(layout("<node name='Broken' Mask='missing.mask'/>").get()), String);
    destroyNow(actor);
}
