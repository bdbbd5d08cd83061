// Picking by bounding boxes, without a window: boxes that overlap on screen,
// the mouse at several places, and what the nearest box carries.
#include "pickingTestWorld.h"
#include "scene/picking/pickStrategyAABB.h"
#include "scene/scenePickFlags.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

using namespace tez;
using namespace tez::test;

namespace
{
    class cBoundingBoxTest : public cPickingTest
    {
    protected:
        cBoundingBoxTest()
        {
            load(kPixelCamera);
            mStrategy.activate();
        }

        ~cBoundingBoxTest() override { mStrategy.deactivate(); }

        // The full name of the actor picked with the mouse at window pixel
        // (_x, _y), or "none".
        std::string pickAt(float _x, float _y)
        {
            mHost.mMouse = cVector2(_x, _y);
            frame();
            mStrategy.update(0.1f);
            sPickInfo* info = mStrategy.getPickInfo();
            return info ? info->mActor->getFullName() : "none";
        }

        // A bare entity on its own node at _position, pickable by its query
        // flags, carrying _value as its user value.
        Ogre::Entity* addLooseEntity(const Vector3& _position, const Ogre::Any& _value)
        {
            Ogre::Entity* entity = sceneManager()->createEntity("box.mesh");
            Ogre::SceneNode* node = sceneManager()->getRootSceneNode()->createChildSceneNode(_position);
            node->setScale(40, 40, 40);
            node->attachObject(entity);
            entity->setQueryFlags(PICK_QUERY_FLAGS);
            entity->getUserObjectBindings().setUserAny(_value);
            mLoose.push_back(node);
            return entity;
        }

        void TearDown() override
        {
            for (Ogre::SceneNode* node : mLoose)
            {
                Ogre::Entity* entity = static_cast<Ogre::Entity*>(node->getAttachedObject(0));
                node->detachAllObjects();
                sceneManager()->destroyEntity(entity);
                sceneManager()->destroySceneNode(node);
            }
        }

        cPickStrategyAABB mStrategy;
        std::vector<Ogre::SceneNode*> mLoose;
    };
}

TEST_F(cBoundingBoxTest, TheNearestBoxUnderTheMouseDecides)
{
    // On screen "Near" covers x 462..562, "Far" (behind it) 522..622; both y 334..434.
    addBox("Near", Vector3(0, 0, 0), Vector3(100, 100, 100));
    addBox("Far", Vector3(60, 0, -200), Vector3(100, 100, 100));
    // Not pickable, in front of both: the ray passes through it.
    cEntityActor* glass = addBox("Glass", Vector3(0, 0, 80), Vector3(300, 300, 10));
    glass->setPickable(false, true);

    struct sCase
    {
        float x, y;
        const char* picked;
    };
    const sCase cases[] = {
        {480, 384, "Near"},  // Near alone
        {540, 384, "Near"},  // both: the nearer box
        {600, 384, "Far"},   // Far alone
        {622, 434, "Far"},   // Far's corner
        {700, 384, "none"},  // beside both
        {540, 300, "none"},  // above both
    };
    for (const sCase& c : cases)
        EXPECT_EQ(pickAt(c.x, c.y), c.picked) << c.x << "," << c.y;
}

TEST_F(cBoundingBoxTest, TheNearestObjectWithoutAPickRecordGivesNone)
{
    addBox("Behind", Vector3(0, 0, -100), Vector3(100, 100, 100));
    struct sCase
    {
        const char* what;
        Ogre::Any value;
    };
    const sCase cases[] = {
        {"no user value", Ogre::Any()},
        // Another kind of user value does not stop the mouse handling.
        {"a user value of another type", Ogre::Any(42)},
    };
    for (const sCase& c : cases)
    {
        Ogre::Entity* loose = addLooseEntity(Vector3(0, 0, 0), c.value);
        EXPECT_EQ(pickAt(512, 384), "none") << c.what;
        // Once it is out of the way the box behind it is found.
        loose->setQueryFlags(NOT_PICKABLE_QUERY_FLAGS);
        EXPECT_EQ(pickAt(512, 384), "Behind") << c.what;
    }
}
