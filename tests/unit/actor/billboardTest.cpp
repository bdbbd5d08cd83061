// Billboard animations and the billboard props without a window: the frame
// a time position shows, the sheet's clamps, showing and hiding, the part of
// a texture an image fills, the freshness bar's frames and the order plate
// carrying its recipe icon. The quad's picture is checked under a window
// (tests/render/cafe/billboardRenderTest.cpp).
#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/cOrderPlate.h"
#include "Game/scene/cOrderProgress.h"
#include "actorWorld.h"

#include <OgreHardwareBufferManager.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreSceneNode.h>
#include <array>
#include <memory>
#include <vector>

using namespace actor_test;

namespace
{
    // Materials the props clone; without a texture, as the headless world
    // has no texture manager.
    const char* const kPlain = "billboardTestPlain";
    // The freshness bar's loadXML is given no material name, unlike that of the other props, so a
    // material under this fixed name has to be there as well.
    const char* const kStrip = "stateProgress";

    class cBillboardTest : public cActorTest
    {
    protected:
        // The material manager keeps its materials from one test to the next, and creating a name
        // twice throws, so each is made only when it is missing.
        cBillboardTest()
        {
            for (const char* name : {kPlain, kStrip})
                if (!Ogre::MaterialManager::getSingleton().resourceExists(name, "General"))
                    Ogre::MaterialManager::getSingleton().create(name, "General");
        }

        // A billboard of a plain actor read from the attributes _attributes.
        std::unique_ptr<cBillboardAnimation> billboard(const std::string& _attributes)
        {
            // The counter gives each owner its own name, so a test can ask for several billboards.
            // The scene gets the actor, while the caller owns the animation, which goes at the end
            // of the test body, before the fixture takes down the scene.
            cGameActor* owner = addActor("<node name='owner" + std::to_string(++mOwners) + "'/>");
            auto animation = std::make_unique<cBillboardAnimation>(owner, 1, 50);
            animation->loadXML(tez::test::layout("<Billboard " + _attributes + "/>").get());
            return animation;
        }

        int mOwners = 0;
    };

    // The quad's four corners as (x, y, u, v), in the order it was built.
    std::vector<std::array<float, 4>> corners(const cBillboardAnimation& _animation)
    {
        std::vector<std::array<float, 4>> result;
        Ogre::ManualObject* quad = _animation.getObject();
        if (quad->getSections().empty())
            return result;
        Ogre::RenderOperation operation;
        quad->getSections()[0]->getRenderOperation(operation);
        const Ogre::VertexDeclaration* declaration = operation.vertexData->vertexDeclaration;
        // The offsets come from the vertex declaration, so the layout inside a vertex may change.
        // Both elements are read from buffer 0, though; moving the texture coordinates to a buffer
        // of their own would break this.
        const Ogre::VertexElement* position = declaration->findElementBySemantic(Ogre::VES_POSITION);
        const Ogre::VertexElement* uv = declaration->findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES);
        Ogre::HardwareVertexBufferSharedPtr buffer = operation.vertexData->vertexBufferBinding->getBuffer(0);
        // The buffer stays locked until the unlock below, so no return may be put in between.
        const auto* bytes = static_cast<const unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
        for (size_t i = 0; i < operation.vertexData->vertexCount; ++i)
        {
            const unsigned char* vertex = bytes + i * buffer->getVertexSize();
            const auto* xyz = reinterpret_cast<const float*>(vertex + position->getOffset());
            const auto* st = reinterpret_cast<const float*>(vertex + uv->getOffset());
            result.push_back({xyz[0], xyz[1], st[0], st[1]});
        }
        buffer->unlock();
        return result;
    }

    // Four frames in one second: each lasts 0.25, in a sheet of two by two cells.
    const char* const kFourFrames = "AnimLength='1' FramesCount='4' AnimColumns='2' AnimRows='2'";
}

TEST_F(cBillboardTest, TimePositionsGiveTruncatedFramesAndHoldTheLast)
{
    auto animation = billboard(kFourFrames);
    // The frame is position / length * count, cut to a whole number: 0.24 gives 0.96 and so frame
    // 0, 0.99 gives 3.96 and so frame 3. Position 1 would give frame 4, which does not exist, so
    // the last one is held there and beyond.
    const struct { float mPosition; unsigned mFrame; } cases[] = {
        {0.0f, 0}, {0.24f, 0}, {0.25f, 1}, {0.99f, 3}, {1.0f, 3}, {7.5f, 3}};
    for (const auto& c : cases)
    {
        animation->setPosition(c.mPosition);
        EXPECT_EQ(c.mFrame, animation->getFrame()) << "position " << c.mPosition;
    }
}

TEST_F(cBillboardTest, FramesCountIsClampedToTheSheetAndEmptySheetsCountAsOneCell)
{
    // A column or row count of 0 is taken as 1 first, then the frame count is limited to the
    // number of cells, and 0 frames means all cells. So 10 frames on 3 by 3 become 9, 0 on 2 by 4
    // become 8, 5 on 4 by 2 stay 5, and 5 on an empty sheet become 1.
    const struct { const char* mAttributes; unsigned mColumns, mRows, mFrames; } cases[] = {
        {"FramesCount='10' AnimColumns='3' AnimRows='3'", 3, 3, 9},
        {"FramesCount='0' AnimColumns='2' AnimRows='4'", 2, 4, 8},
        {"FramesCount='5' AnimColumns='4' AnimRows='2'", 4, 2, 5},
        {"FramesCount='5' AnimColumns='0' AnimRows='0'", 1, 1, 1},
        {"FramesCount='0' AnimColumns='0' AnimRows='3'", 1, 3, 3},
    };
    for (const auto& c : cases)
    {
        auto animation = billboard(c.mAttributes);
        EXPECT_EQ(c.mColumns, animation->getAnimColumns()) << c.mAttributes;
        EXPECT_EQ(c.mRows, animation->getAnimRows()) << c.mAttributes;
        EXPECT_EQ(c.mFrames, animation->getFramesCount()) << c.mAttributes;
        // The last frame must be reachable and read back unchanged. These sheets give no
        // AnimLength, so this also relies on the length a billboard has by default.
        animation->setFrame(c.mFrames - 1);
        EXPECT_EQ(c.mFrames - 1, animation->getFrame()) << c.mAttributes;
    }
}

TEST_F(cBillboardTest, SetFrameMovesToTheFramesStartAndClampsPastTheEnd)
{
    // Two seconds over four frames make 0.5 per frame, so frame 2 starts at 1.0. Frame 4 lands on
    // 2.0, the end, where frame 3 is held; frame 40 would be 20 and is cut back to 2.0.
    auto animation = billboard("AnimLength='2' FramesCount='4' AnimColumns='4' AnimPosition='0.3'");
    EXPECT_FLOAT_EQ(0.3f, animation->getPosition());
    animation->setFrame(2);
    EXPECT_FLOAT_EQ(1.0f, animation->getPosition());
    EXPECT_EQ(2u, animation->getFrame());
    animation->setFrame(4);
    EXPECT_FLOAT_EQ(2.0f, animation->getPosition()) << "FramesCount is the end of the sheet";
    EXPECT_EQ(3u, animation->getFrame());
    animation->setFrame(40);
    EXPECT_FLOAT_EQ(2.0f, animation->getPosition()) << "clamped to AnimLength";
    EXPECT_EQ(3u, animation->getFrame());
    animation->setFrame(0);
    EXPECT_FLOAT_EQ(0.0f, animation->getPosition());
}

TEST_F(cBillboardTest, ReadsEveryAttributeAndIsHiddenUnlessTheXmlShowsIt)
{
    // No Visible attribute: the billboard starts hidden, and its quad is not attached to the node,
    // so nothing of it is drawn.
    auto hidden = billboard("Offset='1 2 3' Deep='0.5' Size='4 5' AnimLoop='false'");
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(hidden->getObject()->isAttached());
    EXPECT_EQ(tez::Vector3(1, 2, 3), hidden->getOffset());
    // Only Deep goes into the node's position. Offset is kept apart and moves the quad's corners,
    // as the test of the quad below shows.
    EXPECT_EQ(tez::Vector3(0, 0, 0.5f), hidden->getNode()->getPosition()) << "the node sits Deep from its owner";
    EXPECT_FLOAT_EQ(4.0f, hidden->getSize().x);
    EXPECT_FLOAT_EQ(5.0f, hidden->getSize().y);
    EXPECT_FALSE(hidden->isAnimLoop());
    EXPECT_EQ(1, hidden->getPickInfo().mSubIndex);

    auto shown = billboard("Visible='true'");
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->getObject()->isAttached());
    shown->setVisible(false);
    // Hiding twice on purpose: the second call finds the quad already detached and must leave it
    // so.
    shown->setVisible(false);
    EXPECT_FALSE(shown->getObject()->isAttached());
    shown->setVisible(true);
    EXPECT_EQ(shown->getNode(), shown->getObject()->getParentSceneNode());
}

TEST_F(cBillboardTest, DestructionTakesTheNodeAndTheQuadAway)
{
    auto animation = billboard("Visible='true'");
    // All that is needed afterwards is fetched now, since the animation cannot be asked once it is
    // gone. The parent node is not the animation's own and stays, with one child fewer.
    Ogre::SceneNode* node = animation->getNode();
    Ogre::SceneNode* parent = node->getParentSceneNode();
    const std::string quad = animation->getObject()->getName();
    Ogre::SceneManager* manager = parent->getCreator();
    const unsigned children = parent->numChildren();
    animation.reset();
    EXPECT_EQ(children - 1, parent->numChildren());
    EXPECT_FALSE(manager->hasManualObject(quad));
}

TEST_F(cBillboardTest, TexFractionIsTheImagesShareOfItsTexture)
{
    // The first image fills 400 / 512 = 0.78125 of the width and 300 / 512 = 0.5859375 of the
    // height. A texture of size 0 gives the full share of 1 instead of a division by zero.
    const struct { tez::cVector2 mSource, mTexture, mFraction; } cases[] = {
        {{400, 300}, {512, 512}, {400.0f / 512, 300.0f / 512}},
        {{256, 64}, {256, 64}, {1, 1}},
        {{10, 10}, {0, 0}, {1, 1}},
    };
    for (const auto& c : cases)
    {
        const tez::cVector2 fraction = cBillboardAnimation::texFraction(c.mSource, c.mTexture);
        EXPECT_FLOAT_EQ(c.mFraction.x, fraction.x);
        EXPECT_FLOAT_EQ(c.mFraction.y, fraction.y);
    }
}

TEST_F(cBillboardTest, FreshnessBarShowsTheTruncatedShareOfItsStripAndHoldsIt)
{
    cOrderProgress* bar = new cOrderProgress("progress", mVisit);
    bar->loadXML(
        tez::test::layout("<node name='bar'><Billboard FramesCount='9' AnimColumns='9' AnimRows='1'/></node>").get(), -1);
    EXPECT_EQ(50, bar->getAnimation()->getObject()->getRenderQueueGroup());
    mScene->addActor(bar);
    cBillboardAnimation* strip = bar->getAnimation();
    // The frame is the fraction times 9, cut to a whole number: 0.5 gives 4.5 and so frame 4, 0.12
    // gives 1.08 and so frame 1. A full bar would be frame 9 and is held at 8. A negative fraction
    // shows the same frame as its positive value: -0.5 also gives 4.
    const struct { float mFraction; unsigned mFrame; } cases[] = {
        {0.0f, 0}, {0.5f, 4}, {0.99f, 8}, {1.0f, 8}, {-0.5f, 4}, {0.12f, 1}};
    for (const auto& c : cases)
    {
        bar->setProgress(c.mFraction);
        EXPECT_EQ(c.mFrame, strip->getFrame()) << "fraction " << c.mFraction;
    }
    // The last case left frame 1. Ten seconds of scene time must not move it, although the strip
    // is an animation with several frames.
    step(10.0f);
    EXPECT_EQ(1u, strip->getFrame()) << "the bar moves only through setProgress";
}

TEST_F(cBillboardTest, PropsDrawInGroup51PlusTheirOffsetAndShowTheirBillboardWithThemselves)
{
    cBillboardActor* smell = new cBillboardActor("smell", mVisit);
    smell->loadXML(tez::test::layout("<node name='smell'><Billboard Visible='true'/><node name='puff'/></node>").get(),
                   kPlain, -1);
    mScene->addActor(smell);
    // The offset passed to loadXML is -1, so the quad is drawn in group 51 - 1 = 50.
    EXPECT_EQ(50, smell->getAnimation()->getObject()->getRenderQueueGroup());
    ASSERT_TRUE(smell->getBillboardMaterial());
    // The actor draws with a clone under a name of its own, so a change to its material does not
    // reach other props made from the same one.
    EXPECT_NE(std::string(kPlain), smell->getBillboardMaterial()->getName());

    smell->setVisible(false, false);
    EXPECT_FALSE(smell->getAnimation()->isVisible());
    EXPECT_FALSE(smell->getAnimation()->getObject()->isAttached());
    ASSERT_EQ(1u, smell->getChildren().size());
    EXPECT_FALSE(smell->getChildren().front()->isVisible()) << "hiding cascades whatever the caller asks";
    // Showing works like hiding here: the quad is attached again and the child comes back, even
    // with false as the second argument.
    smell->setVisible(true, false);
    EXPECT_TRUE(smell->getAnimation()->getObject()->isAttached());
    EXPECT_TRUE(smell->getChildren().front()->isVisible());
}

TEST_F(cBillboardTest, PlateCarriesItsRecipeIconOverItself)
{
    cOrderPlate* plate = new cOrderPlate("plate", mVisit);
    // The plate joins the scene before it is loaded, and the icon made while loading must end up
    // in that same scene.
    mScene->addActor(plate);
    plate->loadXML(tez::test::layout("<node name='plate'><Billboard Size='1 1'/>"
                                     "<Recipe name='icon'><Billboard Size='0.5 0.5'/></Recipe></node>")
                       .get(),
                   kPlain, kPlain, -1);
    cBillboardActor* recipe = plate->getRecipe();
    ASSERT_NE(nullptr, recipe);
    EXPECT_EQ(mScene.get(), recipe->getScene());
    EXPECT_TRUE(recipe->isVisible());
    EXPECT_EQ(50, plate->getAnimation()->getObject()->getRenderQueueGroup());
    // The icon draws two groups above its plate. Ogre draws lower groups first, so the icon comes
    // out on top of the plate.
    EXPECT_EQ(52, recipe->getAnimation()->getObject()->getRenderQueueGroup());

    plate->setPosition(tez::Vector3(3, 0, 2));
    // The icon takes over the plate's position when the plate moves, so the two stay together
    // without the caller moving both.
    EXPECT_EQ(tez::Vector3(3, 0, 2), recipe->getPosition());
    // Visibility does not follow in the same way: even with true as the second argument, hiding
    // the plate leaves the icon shown.
    plate->setVisible(false, true);
    EXPECT_TRUE(recipe->isVisible()) << "the order shows and hides the icon itself";
}

TEST_F(cBillboardTest, QuadShowsItsFramesCellCountingRowsFromTheTopAndCarriesThePickRecord)
{
    cBillboardActor* sheet = new cBillboardActor("sheet", mVisit);
    sheet->loadXML(tez::test::layout("<node name='sheet'><Billboard AnimLength='1' FramesCount='4' AnimColumns='2' "
                                     "AnimRows='2' Offset='1 2 0' Deep='0.5' Size='4 2'/></node>")
                       .get(),
                   kPlain, 0);
    mScene->addActor(sheet);
    cBillboardAnimation& animation = *sheet->getAnimation();
    EXPECT_EQ(sheet->getBillboardMaterial(), animation.getMaterial()) << "the quad draws in the actor's clone";
    ASSERT_EQ(1u, animation.getObject()->getSections().size());
    const Ogre::Any& record = animation.getObject()->getSections()[0]->getUserObjectBindings().getUserAny();
    ASSERT_TRUE(record.has_value());
    // The section carries a pointer to the record, so the cast has to name the pointer type;
    // any_cast to another type would fail. The record leads from a picked quad back to its actor.
    const tez::sPickInfo* pick = Ogre::any_cast<tez::sPickInfo*>(record);
    EXPECT_EQ(sheet, pick->mActor);
    EXPECT_EQ(1, pick->mSubIndex);

    // Frame 2 is the first cell of the second row: u 0 to 0.5, v 0.5 to 1.
    animation.setFrame(2);
    // The corners run bottom left, bottom right, top right, top left. Offset (1, 2) and size (4,
    // 2) put x from 1 - 2 = -1 to 1 + 2 = 3, centred, while y starts at the offset and runs from 2
    // to 4. All values have exact float forms, so they can be compared without a tolerance.
    const std::vector<std::array<float, 4>> expected = {
        {-1, 2, 0.0f, 1.0f}, {3, 2, 0.5f, 1.0f}, {3, 4, 0.5f, 0.5f}, {-1, 4, 0.0f, 0.5f}};
    EXPECT_EQ(expected, corners(animation));
    const Ogre::AxisAlignedBox& box = animation.getObject()->getBoundingBox();
    // The box reaches 0.01 to either side of Deep, so the flat quad still has a little thickness
    // in z.
    EXPECT_EQ(tez::Vector3(-1, 2, 0.49f), box.getMinimum());
    EXPECT_EQ(tez::Vector3(3, 4, 0.51f), box.getMaximum());

    // A new size waits for the next rebuild; a time inside the frame does not rebuild.
    animation.setSize(tez::cVector2(8, 8));
    // 0.6 * 4 = 2.4 is still frame 2, so the corners keep the old size.
    animation.setPosition(0.6f);
    EXPECT_EQ(expected, corners(animation));
    animation.setPosition(0.8f);
    // 0.8 * 4 = 3.2 moves on to frame 3. Corner 1 is the bottom right: with the new width of 8 its
    // x is 1 + 4 = 5, and its u is 1 because frame 3 lies in the right column.
    EXPECT_FLOAT_EQ(5.0f, corners(animation)[1][0]) << "frame 3 rebuilt with the new size";
    EXPECT_FLOAT_EQ(1.0f, corners(animation)[1][2]);
}
