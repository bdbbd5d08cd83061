// The tree of actors inside a scene: renaming, moving between parents and out
// of the scene, the registry of live entity actors, and deferred destruction.
#include "tezTestSceneWorld.h"

#include "scene/sceneActorManager.h"
#include "scene/sceneEntityActor.h"
#include "scene/sceneStorage.h"

#include <OgreSceneNode.h>

using namespace tez;
using namespace tez::test;

namespace
{
    // Each test starts with two top-level actors, Room and Shelf, and with Cup two levels down, so
    // that effects on grandchildren can be seen.
    class cActorTreeTest : public cSceneTest
    {
    protected:
        cActorTreeTest()
        {
            load("<node name='Room'><node name='Table'><node name='Cup'/></node></node><node name='Shelf'/>");
        }
    };
}

TEST_F(cActorTreeTest, RenameReindexesTheActorAndItsChildren)
{
    // The scene finds actors by full name, and a full name contains the names of the parents.
    // Renaming Table must therefore move the entry of Cup too, from Room/Table/Cup to
    // Room/Desk/Cup.
    actor("Room/Table").setActorName("Desk");
    EXPECT_TRUE(mScene->hasActor("Room/Desk"));
    EXPECT_TRUE(mScene->hasActor("Room/Desk/Cup"));
    EXPECT_FALSE(mScene->hasActor("Room/Table"));
    EXPECT_FALSE(mScene->hasActor("Room/Table/Cup"));
    EXPECT_EQ("Room/Desk/Cup", actor("Room/Desk/Cup").getFullName());

    actor("Shelf").setActorName("Shelf");  // unchanged: nothing happens
    EXPECT_TRUE(mScene->hasActor("Shelf"));
}

TEST_F(cActorTreeTest, RenameOntoATakenNameFails)
{
    cActor& cup = actor("Room/Table/Cup");
    cActor* saucer = new cActor("Saucer");
    // Joining a parent that is in the scene also enters the actor in the scene's index, which is
    // what makes the name taken.
    saucer->setParent(&actor("Room/Table"));
    try
    {
        // The check has to come before any change to the index, because the error must leave both
        // actors reachable under their old names.
        cup.setActorName("Saucer");
        FAIL() << "no error";
    }
    catch (const String&)
    {
    }
    EXPECT_TRUE(log().contains("Actor with name 'Room/Table/Saucer' already exists in scene"));
    EXPECT_TRUE(mScene->hasActor("Room/Table/Cup")) << "the index is unchanged";
    EXPECT_EQ(saucer, &actor("Room/Table/Saucer"));
}

TEST_F(cActorTreeTest, UnknownNamesFail)
{
    // An unknown name is an error, not a null result. Code that is unsure must ask hasActor()
    // first.
    EXPECT_THROW(mScene->getActor("Room/Chair"), Ogre::ItemIdentityException);
    cActor* stranger = new cActor("Stranger");
    try
    {
        mScene->removeActor(stranger);
        FAIL() << "no error";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ("Actor 'Stranger' isn't not exist in scene 'Test'.Use 'bool cScene::hasActor(cActor *actor)' "
                  "function to check if it exist",
                  e.getDescription());
    }
    // The actor never joined a scene, so no scene will delete it and the test has to.
    destroyNow(stranger);
}

TEST_F(cActorTreeTest, SetParent)
{
    // These references stay good through all the moves below, since moving an actor changes its
    // place and name but not the object.
    cActor& room = actor("Room");
    cActor& table = actor("Room/Table");
    cActor& shelf = actor("Shelf");

    // Between two parents of the same scene: the actor stays, its node moves.
    table.setParent(&shelf);
    EXPECT_TRUE(mScene->hasActor("Shelf/Table/Cup"));
    EXPECT_FALSE(mScene->hasActor("Room/Table"));
    EXPECT_EQ(mScene.get(), table.getScene());
    EXPECT_EQ(shelf.getSceneNode(), table.getSceneNode()->getParentSceneNode());
    // The old parent must forget the child, or it would be listed under two parents.
    EXPECT_FALSE(room.getChildren().size());

    // A top-level actor under another: its node leaves the scene's root node
    // first (a node has one parent).
    room.setParent(&shelf);
    EXPECT_EQ(shelf.getSceneNode(), room.getSceneNode()->getParentSceneNode());
    EXPECT_TRUE(mScene->hasActor("Shelf/Room"));
    // Children are listed in the order they joined: Table first, then Room.
    EXPECT_EQ((cActor::ActorList{&table, &room}), shelf.getChildren());

    // To none: out of the scene with its children, its full name its own.
    table.setParent(nullptr);
    EXPECT_EQ(nullptr, table.getScene());
    // Without a parent the full name is just the actor's own name, and the names of its children
    // get shorter with it.
    EXPECT_EQ("Table", table.getFullName());
    EXPECT_EQ("Table/Cup", table.getChildren().front()->getFullName());
    EXPECT_EQ(nullptr, table.getChildren().front()->getScene());
    EXPECT_FALSE(mScene->hasActor("Shelf/Table"));
    // Cup has to leave the index as well, since an entry left behind would lead to an actor that
    // is no longer in the scene.
    EXPECT_FALSE(mScene->hasActor("Shelf/Table/Cup"));
    EXPECT_EQ(cActor::ActorList{&room}, shelf.getChildren());

    // Back into the scene at the top: joins with its children.
    mScene->addActor(&table);
    EXPECT_TRUE(mScene->hasActor("Table/Cup"));
    // A top-level actor has no parent actor, but its node still hangs under the scene's root node.
    EXPECT_EQ(mScene->getRootNode(), table.getSceneNode()->getParentSceneNode());
}

TEST_F(cActorTreeTest, AddingAnActorOfAnotherSceneMovesIt)
{
    cScene other("Other");
    cActor& shelf = actor("Shelf");
    // No removal is needed first: adding takes the actor out of the old scene's index and moves
    // its node under the new root.
    other.addActor(&shelf);
    EXPECT_EQ(&other, shelf.getScene());
    EXPECT_FALSE(mScene->hasActor("Shelf"));
    EXPECT_EQ(other.getRootNode(), shelf.getSceneNode()->getParentSceneNode());
    cActor* twin = new cActor("Shelf");
    // Full names are unique within a scene. The refused actor stays outside, so the test still
    // owns it and destroys it below.
    EXPECT_THROW(other.addActor(twin), Ogre::ItemIdentityException);
    destroyNow(twin);
}

TEST_F(cActorTreeTest, DestroyedActorLeavesAtOnceAndIsDeletedNextFrame)
{
    mScene->setProcessing(true);
    cProbeActor* lamp = addProbe("Lamp");
    cProbeActor* bulb = new cProbeActor("Bulb");
    bulb->setParent(lamp);
    // The counter is shared by all probes and runs on from test to test, so only the difference
    // means anything.
    const int deleted = cProbeActor::msDeleted;
    frame();

    // Takes the actor and its children out of the scene now, but only queues the deletion, so code
    // still holding a pointer in this frame does not touch freed memory.
    cActorManager::getInstance()->destroyActor(lamp);
    EXPECT_FALSE(mScene->hasActor("Lamp"));
    EXPECT_FALSE(mScene->hasActor("Lamp/Bulb"));
    EXPECT_THROW(mScene->getActor("Lamp"), Ogre::ItemIdentityException);
    // Still a valid object until the next frame.
    EXPECT_TRUE(lamp->isPendingDestroy());
    EXPECT_TRUE(bulb->isPendingDestroy()) << "children are queued after their parent";
    // The link is cut when the child is queued, so each of the two is deleted once, from its own
    // place in the queue.
    EXPECT_EQ(nullptr, bulb->getParent());
    EXPECT_EQ("Lamp", lamp->getName());
    EXPECT_EQ(deleted, cProbeActor::msDeleted);
    try
    {
        // Asking twice is an error, because a second entry in the queue would mean deleting the
        // same object twice.
        cActorManager::getInstance()->destroyActor(lamp);
        FAIL() << "no error";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ("Actor already pending to be destroyed", e.getDescription());
    }

    frame();
    // Lamp and Bulb go in the same frame. Neither pointer may be used from here on.
    EXPECT_EQ(deleted + 2, cProbeActor::msDeleted);
}

TEST_F(cActorTreeTest, LiveEntityActorsAreListedOldestFirst)
{
    typedef cStorage<cEntityActor, 0> tStored;
    // Other entity actors may be alive already, so the test compares with this count and looks
    // only at the end of the list.
    const size_t before = tStored::getInstances().size();
    tStored* first = new tStored("First");
    tStored* second = new tStored("Second");
    // Makes the younger actor the parent, so a list ordered by the tree would put Second before
    // First.
    first->setParent(second);  // the tree does not matter
    std::vector<cActor*> listed;
    for (const auto& entry : tStored::getInstances())
        listed.push_back(entry.second);
    // Stops the test on a wrong count, since the lines below index from the end of the list.
    ASSERT_EQ(before + 2, listed.size());
    EXPECT_EQ(first, listed[listed.size() - 2]);
    EXPECT_EQ(second, listed.back());
    // Destroying the parent takes its child First with it, so neither pointer is valid afterwards.
    destroyNow(second);
    EXPECT_EQ(before, tStored::getInstances().size()) << "both are deleted and gone from the list";
}

TEST_F(cActorTreeTest, SceneDestructionDeletesEveryActor)
{
    const int deleted = cProbeActor::msDeleted;
    cProbeActor* probe = addProbe("Probe");
    cProbeActor* child = new cProbeActor("Child");
    child->setParent(probe);
    mScene->setProcessing(true);
    // Unlike destroyActor(), this does not wait for a frame: both probes, the child included, are
    // gone when the scene is.
    mScene.reset();
    EXPECT_EQ(deleted + 2, cProbeActor::msDeleted);
}
