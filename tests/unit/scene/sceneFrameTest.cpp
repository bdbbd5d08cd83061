// The scene frame and the scene logic: when actors and scenes join the
// processing, the order of one frame's steps, the objects tagged under the
// mouse ray, the pick records on objects, and how hover, press, release and
// move reach the actors. Tagging under the mouse ray is tested with a window
// (tests/render/scene).
#include "tezTestSceneWorld.h"

#include "scene/picking/pickManager.h"
#include "scene/picking/pickStrategy.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneEntityActor.h"
#include "scene/scenePickFlags.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <algorithm>
#include <map>
#include <utility>

using namespace tez;
using namespace tez::test;

namespace
{
    // The record the test put on the host's mouse position, looked up only
    // when the strategy updates, as the engine's own strategies do.
    class cSpotStrategy : public cPickStrategy
    {
    public:
        explicit cSpotStrategy(const cHeadlessSceneHost& _host) : mHost(_host) {}
        Bool isSupported() override { return true; }
        void update(Float) override
        {
            const auto spot = mSpots.find({mHost.mMouse.x, mHost.mMouse.y});
            mPicked = spot == mSpots.end() ? nullptr : spot->second;
        }
        sPickInfo* getPickInfo() override { return mPicked; }

        std::map<std::pair<Float, Float>, sPickInfo*> mSpots;

    private:
        const cHeadlessSceneHost& mHost;
        sPickInfo* mPicked = nullptr;
    };

    class cSceneFrameTest : public cSceneTest
    {
    protected:
        cSceneFrameTest() { mScene->setProcessing(true); }

        // The host's mouse goes to (_x, _y), as the engine's logic puts it
        // there before the scenes hear the event, and the event is made.
        const OIS::MouseEvent& pointAt(int _x, int _y)
        {
            mHost.mMouse = cVector2(Float(_x), Float(_y));
            return mouseAt(_x, _y);
        }

        // The pick record an object carries, or null (a value of another type: null too).
        static sPickInfo* pickInfoOf(const Ogre::UserObjectBindings& _bindings)
        {
            const Ogre::Any& value = _bindings.getUserAny();
            sPickInfo* const* info = Ogre::any_cast<sPickInfo*>(&value);
            return info ? *info : nullptr;
        }
    };
}

TEST_F(cSceneFrameTest, ActorsJoinTheProcessingNextFrame)
{
    frame();  // the scene joins the scene logic
    cProbeActor* first = addProbe("First");
    frame();
    EXPECT_EQ(1, first->count("process"));
    cProbeActor* late = addProbe("Late");
    frame();
    EXPECT_EQ(2, first->count("process"));
    EXPECT_EQ(1, late->count("process"));

    late->setEnabled(false, false);
    frame();
    EXPECT_EQ(1, late->count("process")) << "disabled actors are skipped";
    late->setEnabled(true, false);
    frame();
    EXPECT_EQ(2, late->count("process")) << "but kept";

    mScene->removeActor(first);
    frame();
    EXPECT_EQ(4, first->count("process")) << "removed: no longer processed";
    destroyNow(first);
}

TEST_F(cSceneFrameTest, ScenesJoinTheLogicNextFrame)
{
    cProbeActor* probe = addProbe("Probe");
    cSpotStrategy spots(mHost);
    spots.mSpots[{0, 0}] = &probe->getPickInfo();
    mLogic.getPickManager()->setCustomStrategy(&spots);
    EXPECT_TRUE(mScene->isProcessing());
    EXPECT_TRUE(mScene->onMouseMoved(mouseAt(0, 0), &probe->getPickInfo()));
    probe->mEvents.clear();
    // Still arriving: neither processed nor told of mouse events.
    EXPECT_FALSE(mLogic.mousePressed(mouseAt(0, 0), OIS::MB_Left));
    EXPECT_EQ(0, probe->count("pressed"));
    frame();
    EXPECT_EQ(1, probe->count("process"));
    EXPECT_TRUE(mLogic.mousePressed(mouseAt(0, 0), OIS::MB_Left));
    EXPECT_EQ(1, probe->count("pressed"));
    EXPECT_TRUE(mLogic.mouseReleased(mouseAt(0, 0), OIS::MB_Left));

    // Off and on within one frame: one entry.
    mScene->setProcessing(false);
    mScene->setProcessing(true);
    frame();
    EXPECT_EQ(2, probe->count("process"));
    try
    {
        mLogic.addScene(mScene.get());
        FAIL() << "no error";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ("Scene 'Test' already added for processing", e.getDescription());
    }

    cScene idle("Idle");
    try
    {
        mLogic.removeScene(&idle);
        FAIL() << "no error";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ("Scene 'Idle' doesn't exist", e.getDescription());
    }

    mScene->setProcessing(false);
    frame();
    EXPECT_EQ(2, probe->count("process"));
    EXPECT_FALSE(mLogic.mouseMoved(mouseAt(0, 0))) << "no processing scene: nobody uses the event";
}

TEST_F(cSceneFrameTest, SceneStateReachesChildrenOncePerAncestor)
{
    cProbeActor* room = addProbe("Room");
    cProbeActor* table = new cProbeActor("Table");
    table->setParent(room);
    mScene->setProcessing(false);
    EXPECT_EQ(1, room->count("state"));
    EXPECT_EQ(2, table->count("state")) << "once directly, once through its parent";
}

TEST_F(cSceneFrameTest, QueuedActorIsGoneTheNextFrame)
{
    cProbeActor* cup = addProbe("Cup");
    frame();
    const int deleted = cProbeActor::msDeleted;
    cActorManager::getInstance()->destroyActor(cup);
    EXPECT_EQ(deleted, cProbeActor::msDeleted);
    frame();
    EXPECT_EQ(deleted + 1, cProbeActor::msDeleted);
}

TEST_F(cSceneFrameTest, PickRecordsOnObjectsAndSubEntities)
{
    load("<node name='Cup'><entity meshFile='rigged.mesh'/></node>");
    auto& cup = dynamic_cast<cEntityActor&>(actor("Cup"));
    Ogre::Entity* entity = cup.getEntity();
    EXPECT_EQ(&cup.getPickInfo(), pickInfoOf(entity->getUserObjectBindings()));
    EXPECT_EQ(&cup.getPickInfo(), pickInfoOf(entity->getSubEntity(0)->getUserObjectBindings()));
    EXPECT_EQ(&cup, cup.getPickInfo().mActor);
    EXPECT_EQ(NOT_PICKABLE_QUERY_FLAGS, entity->getQueryFlags());
    EXPECT_FALSE(cup.getPickInfo().mPickable);

    cup.setPickable(true, false);
    EXPECT_EQ(PICK_QUERY_FLAGS, entity->getQueryFlags());
    EXPECT_TRUE(cup.getPickInfo().mPickable);

    // A value of another type means "not pickable", never an error.
    entity->getUserObjectBindings().setUserAny(Ogre::Any(String("something else")));
    EXPECT_EQ(nullptr, pickInfoOf(entity->getUserObjectBindings()));
}

TEST_F(cSceneFrameTest, HoverPressReleaseAndMove)
{
    cProbeActor* cup = addProbe("Cup");
    cProbeActor* plate = addProbe("Plate");
    frame();
    cup->mEvents.clear();
    plate->mEvents.clear();
    EXPECT_FALSE(mScene->onMouseMoved(mouseAt(1, 1), nullptr)) << "nothing was or is hovered";

    EXPECT_TRUE(mScene->onMouseMoved(mouseAt(1, 1), &cup->getPickInfo()));
    EXPECT_EQ((std::vector<std::string>{"hovered Cup"}), cup->mEvents) << "no move in the same event";
    EXPECT_TRUE(mScene->onMouseMoved(mouseAt(2, 2), &cup->getPickInfo()));
    EXPECT_EQ(1, cup->count("moved"));

    EXPECT_TRUE(mScene->onMousePressed(mouseAt(2, 2), OIS::MB_Left, &cup->getPickInfo()));
    EXPECT_TRUE(cup->isPressed());
    EXPECT_TRUE(mScene->onMousePressed(mouseAt(2, 2), OIS::MB_Right, &cup->getPickInfo()))
        << "a second press is not sent";
    EXPECT_EQ(1, cup->count("pressed"));

    // Over the plate while pressed: the hover moves, the press stays with the cup.
    mScene->onMouseMoved(mouseAt(3, 3), &plate->getPickInfo());
    EXPECT_EQ(1, cup->count("unhovered"));
    EXPECT_EQ(1, plate->count("hovered"));
    EXPECT_TRUE(mScene->onMouseReleased(mouseAt(3, 3), OIS::MB_Left));
    EXPECT_EQ(1, cup->count("released"));
    EXPECT_EQ(0, plate->count("released"));
    EXPECT_FALSE(cup->isPressed());
    EXPECT_TRUE(mScene->onMouseReleased(mouseAt(3, 3), OIS::MB_Left)) << "nothing pressed: nothing sent";
    EXPECT_EQ(1, cup->count("released"));

    mScene->onMouseMoved(mouseAt(4, 4), nullptr);
    EXPECT_EQ(1, plate->count("unhovered"));
    EXPECT_EQ(nullptr, mScene->getHoverPickInfo());
}

// Moves and presses reach the actor under their own point: a frame's pick
// looked at an older mouse, and a pointer may come to rest on an actor (or
// the scene change under it) without a move the scenes heard there.
TEST_F(cSceneFrameTest, MovesAndPressesPickAtTheirOwnPoint)
{
    cProbeActor* cup = addProbe("Cup");
    cProbeActor* plate = addProbe("Plate");
    cSpotStrategy spots(mHost);
    spots.mSpots[{1, 1}] = &cup->getPickInfo();
    spots.mSpots[{5, 5}] = &plate->getPickInfo();
    mLogic.getPickManager()->setCustomStrategy(&spots);
    frame();  // its pick looks at (0, 0): nothing
    cup->mEvents.clear();
    plate->mEvents.clear();

    mLogic.mouseMoved(pointAt(1, 1));
    EXPECT_EQ((std::vector<std::string>{"hovered Cup"}), cup->mEvents);

    // Pressed on the plate with no move there.
    mLogic.mousePressed(pointAt(5, 5), OIS::MB_Left);
    EXPECT_EQ((std::vector<std::string>{"hovered Cup", "unhovered Cup"}), cup->mEvents);
    EXPECT_EQ((std::vector<std::string>{"hovered Plate", "pressed Plate"}), plate->mEvents);
    mLogic.mouseReleased(pointAt(5, 5), OIS::MB_Left);
    EXPECT_FALSE(plate->isPressed());

    // The plate went away from under the resting pointer: a press there presses nothing.
    spots.mSpots.erase({5, 5});
    mLogic.mousePressed(pointAt(5, 5), OIS::MB_Left);
    EXPECT_EQ(nullptr, mScene->getHoverPickInfo());
    EXPECT_EQ(nullptr, mScene->getPressPickInfo());
    EXPECT_EQ(1, plate->count("pressed"));
    EXPECT_EQ(1, plate->count("unhovered"));
}

TEST_F(cSceneFrameTest, RemovingTheHoveredActorClearsTheRecordsSilently)
{
    cProbeActor* cup = addProbe("Cup");
    frame();
    mScene->onMouseMoved(mouseAt(1, 1), &cup->getPickInfo());
    mScene->onMousePressed(mouseAt(1, 1), OIS::MB_Left, &cup->getPickInfo());
    cup->mEvents.clear();
    mScene->removeActor(cup);
    EXPECT_EQ(nullptr, mScene->getHoverPickInfo());
    EXPECT_EQ(nullptr, mScene->getPressPickInfo());
    EXPECT_TRUE(cup->mEvents.empty()) << "no unhovered, no release";
    EXPECT_FALSE(cup->isHovered()) << "so it can be hovered again";
    mScene->addActor(cup);
    EXPECT_NO_THROW(mScene->onMouseMoved(mouseAt(1, 1), &cup->getPickInfo()));
    EXPECT_EQ(1, cup->count("hovered"));
}

TEST_F(cSceneFrameTest, SwitchingProcessingOffForgetsAPress)
{
    cProbeActor* cup = addProbe("Cup");
    frame();
    mScene->onMouseMoved(mouseAt(1, 1), &cup->getPickInfo());
    mScene->onMousePressed(mouseAt(1, 1), OIS::MB_Left, &cup->getPickInfo());
    mScene->setProcessing(false);
    EXPECT_FALSE(cup->isPressed());
    EXPECT_EQ(nullptr, mScene->getPressPickInfo());
    EXPECT_EQ(&cup->getPickInfo(), mScene->getHoverPickInfo()) << "the hover stays";
    mScene->onMouseReleased(mouseAt(1, 1), OIS::MB_Left);
    EXPECT_EQ(0, cup->count("released"));
}

TEST_F(cSceneFrameTest, InjectInputPassesEventsToTheParentWithTheChildsRecord)
{
    cProbeActor* table = addProbe("Table");
    cProbeActor* cup = new cProbeActor("Cup");
    cup->setParent(table);
    cup->setInjectInputToParent(true, false);
    frame();
    table->mEvents.clear();
    cup->mEvents.clear();
    mScene->onMouseMoved(mouseAt(1, 1), &cup->getPickInfo());
    mScene->onMousePressed(mouseAt(1, 1), OIS::MB_Left, &cup->getPickInfo());
    mScene->onMouseReleased(mouseAt(1, 1), OIS::MB_Left);
    EXPECT_EQ((std::vector<std::string>{"hovered Table/Cup", "pressed Table/Cup", "released Table/Cup"}),
              table->mEvents);
    EXPECT_EQ(table->mEvents, cup->mEvents) << "the child gets them as well";
}
