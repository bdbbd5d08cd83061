// The café's pick strategy choosing among café actors that answer the click
// test as the test says: click priority first, then distance from the
// camera, and the actors it must never pick.
#include "Game/scene/cGamePickStrategy.h"
#include "Game/scene/cGameActor.h"
#include "pickingTestWorld.h"
#include "tezTestCafeVisit.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>
#include <optional>

using namespace tez;
using namespace tez::test;

namespace
{
    // A café actor whose click test answers _index wherever the pointer is,
    // counting how often it is asked.
    class cFakeGameActor : public cGameActor
    {
    public:
        cFakeGameActor(const String& _name, cCafeVisit& _visit, Int _index) : cGameActor(_name, _visit), mIndex(_index)
        {
        }

        Int hitTest(const cVector2&) override
        {
            ++mHitTests;
            return mIndex;
        }

        Int mIndex;
        int mHitTests = 0;
    };

    // One actor of a case: where it stands (the camera is at the origin,
    // looking down -z), its priority and click answer, and its switches.
    struct sActor
    {
        const char* name;
        Vector3 position;
        Int priority = 0;
        Int index = 0;
        bool hoverable = true;
        bool visible = true;
        bool enabled = true;
    };

    class cGamePickStrategyTest : public cPickingTest
    {
    protected:
        cGamePickStrategyTest()
        {
            mVisit.seatStanding();
            mStrategy.setSceneSource([this] { return mScene.get(); });
            mScene->setProcessing(true);
            frame();
        }

        ~cGamePickStrategyTest() override { removeActors(); }

        void addActors(const std::vector<sActor>& _actors)
        {
            for (const sActor& a : _actors)
            {
                cFakeGameActor* actor = new cFakeGameActor(a.name, mVisit, a.index);
                actor->setPosition(a.position);
                actor->setClickPriority(a.priority);
                actor->setHoverable(a.hoverable);
                actor->setVisible(a.visible, true);
                actor->setEnabled(a.enabled, true);
                mActors.push_back(actor);
            }
        }

        void removeActors()
        {
            for (cFakeGameActor* actor : mActors)
                destroyNow(actor);
            mActors.clear();
        }

        // The name of the actor picked, or "none".
        std::string pick()
        {
            sPickInfo* info = mStrategy.getPickInfo();
            return info ? info->mActor->getName() : "none";
        }

        cFakeGameActor* fake(const std::string& _name) const
        {
            for (cFakeGameActor* actor : mActors)
                if (actor->getName() == _name)
                    return actor;
            return nullptr;
        }

        cTestCafeVisit mVisit;
        cGamePickStrategy mStrategy{mHost};
        std::vector<cFakeGameActor*> mActors;
    };
}

TEST_F(cGamePickStrategyTest, PriorityThenDistanceChoose)
{
    struct sCase
    {
        const char* what;
        std::vector<sActor> actors;
        const char* picked;
    };
    const Vector3 near(0, 0, -10), far(0, 0, -20);
    const sCase cases[] = {
        {"priority beats distance", {{"Near", near, 0}, {"Far", far, 1}}, "Far"},
        {"priority beats distance, either order", {{"Far", far, 1}, {"Near", near, 0}}, "Far"},
        {"equal priority: the nearer", {{"Far", far, 2}, {"Near", near, 2}}, "Near"},
        {"an exact tie keeps the first listed", {{"Left", Vector3(-3, 0, -10)}, {"Right", Vector3(3, 0, -10)}}, "Left"},
        {"level with the camera", {{"Beside", Vector3(5, 0, 0)}}, "none"},
        {"behind the camera", {{"Behind", Vector3(0, 0, 5)}}, "none"},
        {"the lowest priority there is", {{"Lowest", near, -1000000}}, "Lowest"},
        {"below the lowest priority", {{"Lower", near, -1000001}}, "none"},
        {"a miss does not raise the bar", {{"Miss", near, 5, -1}, {"Far", far, 0}}, "Far"},
        {"hidden", {{"Hidden", near, 9, 0, true, false}, {"Far", far}}, "Far"},
        {"disabled", {{"Disabled", near, 9, 0, true, true, false}, {"Far", far}}, "Far"},
        {"not hoverable", {{"Flat", near, 9, 0, false}, {"Far", far}}, "Far"},
        {"nothing at all", {}, "none"},
    };
    for (const sCase& c : cases)
    {
        addActors(c.actors);
        EXPECT_EQ(pick(), c.picked) << c.what;
        removeActors();
    }
}

TEST_F(cGamePickStrategyTest, TheRecordCarriesThePartThatWasHit)
{
    addActors({{"Machine", Vector3(0, 0, -10), 0, 2}});
    sPickInfo* info = mStrategy.getPickInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->mActor, fake("Machine"));
    EXPECT_EQ(info->mSubIndex, 2);
}

TEST_F(cGamePickStrategyTest, TheClickTestRunsOnlyForActorsThatWouldWin)
{
    addActors({{"Near", Vector3(0, 0, -10), 1}, {"Farther", Vector3(0, 0, -30), 1}, {"Lower", Vector3(0, 0, -5), 0},
               {"Higher", Vector3(0, 0, -40), 3}});
    EXPECT_EQ(pick(), "Higher");
    EXPECT_EQ(fake("Near")->mHitTests, 1);
    EXPECT_EQ(fake("Farther")->mHitTests, 0);
    EXPECT_EQ(fake("Lower")->mHitTests, 0);
    EXPECT_EQ(fake("Higher")->mHitTests, 1);
}

TEST_F(cGamePickStrategyTest, TheCameraMayHaveMovedAndTurned)
{
    // The camera on a node at (0, 0, -50), turned to look down +z.
    Ogre::Camera* eye = camera();
    Ogre::SceneNode* root = sceneManager()->getRootSceneNode();
    root->detachObject(eye);
    Ogre::SceneNode* node = root->createChildSceneNode(Vector3(0, 0, -50));
    node->yaw(Ogre::Degree(180));
    node->attachObject(eye);
    node->_update(true, false);

    // Seen from the origin looking down -z it would be the other way round.
    addActors({{"Front", Vector3(0, 0, 20)}, {"Back", Vector3(0, 0, -55)}});
    EXPECT_EQ(pick(), "Front");

    node->detachObject(eye);
    sceneManager()->destroySceneNode(node);
    root->attachObject(eye);
}

TEST_F(cGamePickStrategyTest, NothingIsPickedOutsideAProcessingCafeScene)
{
    addActors({{"Cup", Vector3(0, 0, -10)}});
    ASSERT_EQ(pick(), "Cup");
    // A modal window has switched the scene's processing off.
    mScene->setProcessing(false);
    EXPECT_EQ(pick(), "none");
    mScene->setProcessing(true);
    // No café is loaded.
    mStrategy.setSceneSource([] { return static_cast<cScene*>(nullptr); });
    EXPECT_EQ(pick(), "none");
    mStrategy.setSceneSource(nullptr);
    EXPECT_EQ(pick(), "none");
}
