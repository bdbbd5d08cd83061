// The walking character: its description, its animation lists with the
// random pick, its numbers, and the walking task "move_to".
#include "actorWorld.h"
#include "fakeCafe.h"
#include "fakeViews.h"

#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "Game/scene/iCafe.h"
#include "utils/tezCallStack.h"

#include <OgreEntity.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMath.h>
#include <OgreMeshManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreVertexIndexData.h>
#include <cstdlib>
#include <vector>

using namespace actor_test;

namespace
{
    // The fixture supplies the shadow material in its constructor, and its two static helpers look
    // at the square under a character through its scene node and mesh, so the tests can examine it
    // without any accessor on the character.
    class cPersonageTest : public cActorTest
    {
    protected:
        cPersonageTest()
        {
            // The material manager can still hold the material from an earlier test, and Ogre
            // refuses a second create under the same name. The check lets each test build this
            // fixture again.
            if (!Ogre::MaterialManager::getSingleton().resourceExists("personageshadow", Ogre::RGN_DEFAULT))
                Ogre::MaterialManager::getSingleton().create("personageshadow", Ogre::RGN_DEFAULT);
        }

        // The extent of the positions of _mesh's shared vertices.
        static Ogre::Vector3 squareSpan(const Ogre::Mesh& _mesh)
        {
            // Reads the vertex data shared by the submeshes, so the mesh must have some; vertices
            // a submesh keeps for itself would not be counted.
            const Ogre::VertexData& vertices = *_mesh.sharedVertexData;
            const Ogre::VertexElement* position =
                vertices.vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
            const Ogre::HardwareVertexBufferSharedPtr buffer =
                vertices.vertexBufferBinding->getBuffer(position->getSource());
            // The guard unlocks the buffer on leaving the function, also by an exception.
            Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
            Ogre::AxisAlignedBox box;
            for (size_t i = 0; i < vertices.vertexCount; ++i)
            {
                float* xyz = nullptr;
                // Vertex i begins i * vertex size bytes into the buffer, and the element adds its
                // own offset within the vertex. Both are needed because positions may share the
                // buffer with other vertex data.
                position->baseVertexPointerToElement(static_cast<char*>(lock.pData) + i * buffer->getVertexSize(),
                                                     &xyz);
                // A new box is null, so the first merge makes it that one point and the origin is
                // not counted in by accident.
                box.merge(Ogre::Vector3(xyz[0], xyz[1], xyz[2]));
            }
            return box.getSize();
        }

        // The node's object made from the mesh "ground", or null.
        static Ogre::Entity* groundOf(const cGamePersonage& _walker)
        {
            // A node may carry objects that are no entities; the cast gives null for them and the
            // search goes on to the next.
            for (Ogre::MovableObject* object : _walker.getSceneNode()->getAttachedObjects())
                if (Ogre::Entity* entity = dynamic_cast<Ogre::Entity*>(object))
                    if (entity->getMesh()->getName() == "ground")
                        return entity;
            return nullptr;
        }
    };
}

TEST_F(cPersonageTest, TheDescriptionGivesListsAWalkAndOneSharedGroundMesh)
{
    cGamePersonage* first = addWalker(
        "First", 1, 10,
        "<IdleAnimations><a s='Idle'/><a s='Wave'/></IdleAnimations><IdleSeatAnimations><a s='Sit'/></IdleSeatAnimations>");
    cGamePersonage* second = addWalker("Second");
    EXPECT_EQ(35u, first->getType());
    EXPECT_EQ((cGamePersonage::tAnimationList{"Idle", "Wave"}), first->getIdleAnimations());
    EXPECT_EQ(cGamePersonage::tAnimationList{"Sit"}, first->getSeatAnimations());
    // A list the description leaves out is simply empty. The walk is the exception, as the end of
    // this test shows.
    EXPECT_TRUE(first->getSeatWaitOficiantAnimations().empty());
    EXPECT_EQ("Wave", first->getMoveAnimation());
    EXPECT_FLOAT_EQ(2.0f, first->getMoveAnimationSpeed());
    // A character that has not walked yet reports the same-cell result and a finished spline, so
    // nothing reads as a walk under way.
    EXPECT_EQ(cGamePersonage::PATH_SAME_CELL, first->getPathFindResult());
    EXPECT_TRUE(first->getMoveSpline().isEndReached());

    // Both characters stand on the one mesh "ground", each with its own entity.
    Ogre::Entity* ground = groundOf(*first);
    ASSERT_NE(nullptr, ground);
    ASSERT_NE(nullptr, groundOf(*second));
    EXPECT_NE(ground, groundOf(*second));
    EXPECT_EQ(ground->getMesh(), groundOf(*second)->getMesh());
    // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
    // name is left open.
    EXPECT_EQ(0u, ground->getName().rfind("GroundEntityg", 0)) << ground->getName();
    EXPECT_EQ("personageshadow", ground->getSubEntity(0)->getMaterialName());
    // The square spans 70 units, but its bounds hold only the middle its
    // shadow darkens, so that a character off screen is culled.
    EXPECT_EQ(Ogre::Vector3(70, 0, 70), squareSpan(*ground->getMesh()));
    EXPECT_EQ(Ogre::AxisAlignedBox(-5, 0, -5, 5, 0, 5), ground->getMesh()->getBounds());
    // The radius follows the bounds and not the vertices: a half side of 5 puts the corner at 5 *
    // sqrt(2), about 7.07, where the full square would give 35 * sqrt(2), about 49.5.
    EXPECT_FLOAT_EQ(5 * Ogre::Math::Sqrt(2), ground->getMesh()->getBoundingSphereRadius());

    // Without a walk the description is refused.
    cTestWalker* lame = new cTestWalker("Lame", mVisit);
    try
    {
        // The list element is present but empty, so it is the lack of entries that gets the
        // description refused.
        lame->loadXML(tez::test::layout("<node name='Lame'><MoveAnimations/></node>").get());
        // Reached only when loadXML returned. ADD_FAILURE does not leave the test, so the walker
        // is still destroyed below.
        ADD_FAILURE() << "a character without a walk loaded";
    }
    catch (const tez::String&)
    {
        EXPECT_NE(tez::String::npos,
                  tez::lastErrorCause().find("There are no move animations for personage Lame"));
    }
    destroyNow(lame);
}

TEST_F(cPersonageTest, PersonagesAreNumberedOneAfterAnother)
{
    cGamePersonage* first = addWalker("First");
    cGamePersonage* second = addWalker("Second");
    // The numbers are compared with each other and not with constants, since characters made
    // earlier may have moved the counter on.
    EXPECT_EQ(first->getPersonageId() + 1, second->getPersonageId());
    // The counter holds the next number to give: if the two got 5 and 6, it stands at 7.
    EXPECT_EQ(second->getPersonageId() + 1, cGamePersonage::getInstanceCounter());
}

TEST_F(cPersonageTest, TheRandomPickAvoidsTheLastOneUnlessTheListHasOne)
{
    std::srand(7);
    cGamePersonage* walker = addWalker("Picky", 1, 10,
                                       "<IdleAnimations><a s='Idle'/><a s='Wave'/></IdleAnimations>"
                                       "<IdleSeatAnimations><a s='Sit'/></IdleSeatAnimations>");
    // Starts empty, which equals neither name, so the first draw passes whichever one it is.
    tez::String previous;
    for (int i = 0; i < 30; ++i)
    {
        tez::String idle;
        ASSERT_TRUE(walker->getRandomIdleAnimation(idle));
        EXPECT_NE(previous, idle) << "draw " << i;
        previous = idle;
        tez::String seat;
        // With one entry there is nothing else to pick, so the same name must come back on every
        // draw instead of a failure.
        ASSERT_TRUE(walker->getRandomSeatAnimation(seat)) << "each list remembers its own";
        EXPECT_EQ("Sit", seat);
    }
    // An empty list answers false and must leave the caller's string as it was; the preset text
    // shows that.
    tez::String untouched = "kept";
    EXPECT_FALSE(walker->getRandomSeatWaitOficiantAnimation(untouched));
    EXPECT_EQ("kept", untouched);
}

TEST_F(cPersonageTest, MoveToWalksAlongTheFloorsPathAndTakesTheCell)
{
    cGamePersonage* walker = addWalker("Walker", 2.0f, 20.0f);
    walker->setCellPos(1, 1);
    walker->setTargetCell(cell(3, 1));   // (2, 1) is blocked: round it
    ASSERT_TRUE(mTasks.runTask("move_to", walker));
    EXPECT_EQ(cGamePersonage::PATH_FOUND, walker->getPathFindResult());
    EXPECT_EQ("Wave", walker->getAnimationName()) << "the walk plays";
    // The loop below would pass on an empty path and prove nothing, so the length is asserted
    // first.
    ASSERT_GE(walker->getMoveSpline().getPath().size(), 3u);
    // Cells are compared by address, so the path must hold the floor's own cells and not copies.
    for (const sPoleCell* passed : walker->getMoveSpline().getPath())
        EXPECT_NE(cell(2, 1), passed);
    int frames = 0;
    // The cap of 200 steps of 0.05, 10 in all, keeps a walk that does not end from hanging the
    // test; the check after the loop then reports it.
    while (walker->isTaskActive() && frames < 200)
    {
        step(0.05f);
        ++frames;
        const tez::cVector2& at = walker->getMoveSpline().getPos();
        // The spline lies in the floor plane: its y becomes the world's z, and the height stays 0.
        EXPECT_TRUE(walker->getPosition().positionEquals(tez::Vector3(at.x, 0, at.y), 1e-5f)) << frames;
        // The angle turns from +x towards +z, so 0 faces (1, 0, 0) and a quarter turn faces (0, 0,
        // 1).
        const float angle = walker->getMoveSpline().getAngle();
        EXPECT_TRUE(walker->getFacing().positionEquals(tez::Vector3(std::cos(angle), 0, std::sin(angle)), 1e-4f));
    }
    EXPECT_FALSE(walker->isTaskActive());
    EXPECT_EQ(cell(3, 1), walker->getCellPos()) << "the end of the walk takes the cell";
    // A cell is one unit wide and the walk ends in its middle: (3, 1) gives x 3.5 and z 1.5.
    EXPECT_TRUE(walker->getPosition().positionEquals(tez::Vector3(3.5f, 0, 1.5f), 1e-5f));
}

TEST_F(cPersonageTest, AWalkWithoutPathEndsAtOnceAndOnlyAVisitorLeaves)
{
    cFakeCafe cafe;
    // Declared after the café it refers to, so it is destroyed before it.
    tCafeVisitSeat<iCafe> cafeSeat(mVisit, cafe);
    cGamePersonage* walker = addWalker("Walker");
    struct sCase
    {
        const char* what;
        std::pair<int, int> target;
        bool visitor;
        int result;
    };
    for (const sCase& c : {sCase{"same cell", {4, 2}, true, cGamePersonage::PATH_SAME_CELL},
                           sCase{"staff, blocked target", {2, 1}, false, cGamePersonage::PATH_NONE},
                           sCase{"visitor, blocked target", {2, 1}, true, cGamePersonage::PATH_NONE}})
    {
        // One walker and one café serve all the cases, so the questions, the log and the starting
        // cell are reset for each.
        cafe.mAsked.clear();
        cafe.mIsVisitor = c.visitor;
        log().clear();
        walker->setCellPos(4, 2);
        walker->setTargetCell(cell(c.target.first, c.target.second));
        mTasks.runTask("move_to", walker);
        EXPECT_EQ(c.result, walker->getPathFindResult()) << c.what;
        EXPECT_EQ("Wave", walker->getAnimationName()) << c.what << ": the walk plays in every case";
        step(0.05f);
        EXPECT_FALSE(walker->isTaskActive()) << c.what << ": over in the first frame";
        EXPECT_EQ(cell(4, 2), walker->getCellPos()) << c.what;
        // The café is asked once when no path is found, for staff and visitor alike, and not at
        // all when the walker already stands on its target.
        EXPECT_EQ(c.result == cGamePersonage::PATH_NONE ? 1u : 0u, cafe.mAsked.size()) << c.what;
        EXPECT_EQ(c.visitor && c.result == cGamePersonage::PATH_NONE,
                  log().contains("Try to push visitor, cGamePersonage::startMove can`t find path to: 2 1"))
            << c.what;
    }
}

TEST_F(cPersonageTest, AFailedWalkDoesNotSnapTheCharacterBackToAnOldCell)
{
    cGamePersonage* walker = addWalker("Walker", 5.0f, 50.0f);
    walker->setCellPos(0, 0);
    walker->setTargetCell(cell(1, 0));
    mTasks.runTask("move_to", walker);
    for (int i = 0; i < 40 && walker->isTaskActive(); ++i)
        step(0.05f);
    ASSERT_EQ(cell(1, 0), walker->getCellPos());
    // The spline may still hold the finished walk to (1, 0). If the failed walk ended by taking
    // that path's last cell, the character would jump there from (5, 3).
    walker->setCellPos(5, 3);   // placed elsewhere since
    walker->setTargetCell(cell(2, 1));
    mTasks.runTask("move_to", walker);
    step(0.05f);
    EXPECT_EQ(cell(5, 3), walker->getCellPos());
}

TEST_F(cPersonageTest, TheSaveSectionAndProfileValuesCarryTheWalk)
{
    // With two idle animations and one remembered, the next draw has a single outcome, which makes
    // the memory testable.
    cGamePersonage* saved = addWalker("Saved", 1, 10, "<IdleAnimations><a s='Idle'/><a s='Wave'/></IdleAnimations>");
    tez::String idle;
    saved->getRandomIdleAnimation(idle);
    saved->setCellPos(0, 0);
    saved->setTargetCell(cell(5, 0));
    mTasks.runTask("move_to", saved);
    // Stops part of the way to (5, 0), so that a walk still under way is what gets saved.
    for (int i = 0; i < 5; ++i)
        step(0.1f);

    cDataWriter writer;
    saved->serialize(writer);
    cGamePersonage* loaded = addWalker("Loaded", 1, 10, "<IdleAnimations><a s='Idle'/><a s='Wave'/></IdleAnimations>");
    cDataReader reader;
    // The writer's position after saving is the length of the data.
    reader.setData(writer.getData(), writer.getPosition());
    loaded->serialize(reader);
    EXPECT_FALSE(reader.hasFailed());
    EXPECT_EQ(saved->getPersonageId(), loaded->getPersonageId());
    EXPECT_EQ(cGamePersonage::PATH_FOUND, loaded->getPathFindResult());
    EXPECT_EQ(saved->getMoveSpline().getPath(), loaded->getMoveSpline().getPath());
    EXPECT_TRUE(loaded->isTaskActive());
    tez::String next;
    loaded->getRandomIdleAnimation(next);
    EXPECT_NE(idle, next) << "the remembered idle animation came along";

    saved->saveToProfile("walker");
    EXPECT_EQ(tez::UInt(cGamePersonage::PATH_FOUND), mProfile->getUInt("walker.pathFindResult"));
    EXPECT_EQ(tez::ULong(saved->getPersonageId()), mProfile->getULong("walker.personageId"));
    // The later draw was made on the loaded walker, so the saved one still remembers its first
    // pick.
    EXPECT_EQ(idle, mProfile->getString("walker.prevIdleAnimation"));
    EXPECT_EQ(1u, mProfile->getUInt("walker.cellPosId"));
    cGamePersonage* fromProfile = addWalker("FromProfile");
    fromProfile->loadFromProfile("walker");
    EXPECT_EQ(saved->getPersonageId(), fromProfile->getPersonageId());
    EXPECT_EQ(saved->getMoveSpline().getPath(), fromProfile->getMoveSpline().getPath());
    // Both walkers are waited for. The loaded one has the same description and started from the
    // same state as the saved one, so it arrives along with it.
    for (int i = 0; i < 100 && (saved->isTaskActive() || fromProfile->isTaskActive()); ++i)
        step(0.1f);
    EXPECT_EQ(cell(5, 0), saved->getCellPos());
    EXPECT_EQ(cell(5, 0), fromProfile->getCellPos()) << "the walk restored from the profile goes on";
    EXPECT_EQ(cell(5, 0), loaded->getCellPos()) << "and the one restored from the save";
}

TEST_F(cPersonageTest, TheTutorialArrowPointsAtTheCharacterInTheGameView)
{
    cGamePersonage* walker = addWalker("Walker");
    walker->showTutorialArrow();   // no views: nothing to show, nothing to fail
    cFakeViews views;
    tCafeVisitSeat<iCafeViews> viewsSeat(mVisit, views);
    walker->showTutorialArrow();
    // A single entry also shows that the call made without views was not kept for later.
    EXPECT_EQ(std::vector<std::string>{"Walker game/tutorial/VisitorArrow.xml"}, views.mArrows);
}
