// The props visitors eat with, in the running engine over scene1's room with
// the shipped data: a visitor of each kind seated at a table for two gets a
// recipe of each look (cups, mug and glass, fork, pastries, cone and sundae)
// and runs "eating"; half through its eating animation, the moment each prop
// is modelled for, the prop hangs on the hand bone its description names,
// stands by that hand, and shows on the screen round the hand: hiding it
// changes the pixels there. The screenshots (the room, and a close look at
// each hand) stay next to the test binaries for a person to judge the props'
// places and sizes.
#include "Data/cGameDb.h"
#include "tezTestCafeRoom.h"
#include "Data/sRecipeConfig.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/logic/cActorTaskManager.h"
#include "Hud/cCafeViews.h"
#include "core/tezEngine.h"
#include "scene/sceneScene.h"
#include "tezTestUiRender.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreAnimationState.h>
#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreTagPoint.h>
#include <OgreViewport.h>

#include <cmath>
#include <iostream>
#include <memory>

using namespace tez;
using namespace tez::test;

// A namespace of its own: the unity build puts the render tests of the café
// into one source.
namespace eatingPropsRender
{
    const char* const kTableMesh = "models/devices/table2_style0.mesh";
    // A table for two seats its guests a cell either side of its middle.
    const Float kChairX = 5.0f;
    // The seated guests turn this far from +x towards the room's camera.
    const Ogre::Degree kTowardsCamera(-55.0f);
    // A prop stands within this many units of the middle of the hand.
    const Float kHandReach = 3.0f;
    // The close look's field of view, and how many of its pixels the prop
    // must cover at least.
    const Ogre::Radian kCloseUp(0.12f);
    const int kPropPixels = 300;

    struct sCase
    {
        const char* customer;
        const char* recipe;
    };
    // A recipe of every look, each with another kind of visitor (the child
    // among them, whose hands are smaller).
    const sCase kCases[] = {{"studentka", "cappuccino"},        {"grandpa", "tea1"},
                            {"student", "cocoa_cream"},          {"office_worker", "orange_juice"},
                            {"mother", "chocolate_cake_cream"}, {"girlfriend", "croissant"},
                            {"grandma", "muffin_cream"},         {"child", "icecream_lemon1"},
                            {"tourist", "sundae"}};

    class EatingPropsRender : public cCafeRoomTest
    {
    protected:
        EatingPropsRender()
        {
            mGame.mOnShutdown = [this] {
                mScene.reset();
                mViews.reset();
                mTasks.reset();
                closeRoom();
            };
        }

        void SetUp() override
        {
            cCafeRoomTest::SetUp();
            if (!isStarted())
                return;
            mTasks = std::make_unique<cActorTaskManager>();
            mTasks->registerTasks();
            mVisit.seatStanding();
            mCamera = window()->getViewport(0)->getCamera();
        }

        static Ogre::SceneManager* scenes() { return cEngine::getInstance()->getSceneManager(); }
        static Ogre::RenderWindow* window() { return cEngine::getInstance()->getRenderWindow(); }

        // A visitor of that kind on the left chair of a table for two at
        // _table, facing it, the whole table turned towards the camera.
        cGameVisitor* seat(const String& _kind, const Vector3& _table)
        {
            const Ogre::Quaternion turn(kTowardsCamera, Ogre::Vector3::UNIT_Y);
            Ogre::SceneNode* table = scenes()->getRootSceneNode()->createChildSceneNode(_table, turn);
            table->attachObject(scenes()->createEntity(kTableMesh));

            cGameVisitor* guest = new cGameVisitor(_kind + "_eating", mVisit);
            guest->setCustomer(mDb->findCustomer(_kind));
            XmlResourcePtr description(cXmlManager::getXmlResource(guest->getCustomer()->mGeometry));
            guest->loadXML(description->getXml());
            guest->setVisible(true, true);
            guest->setEnabled(true, true);
            guest->setPosition(_table + turn * Vector3(-kChairX, 0.0f, 0.0f));
            guest->setOrientation(turn);
            mScene->addActor(guest);
            guest->setArrived(true);
            return guest;
        }

        static Ogre::Vector3 boneInWorld(Ogre::Entity* _body, const String& _bone)
        {
            return _body->getParentSceneNode()->_getFullTransform() *
                   _body->getSkeleton()->getBone(_bone)->_getDerivedPosition();
        }

        // Looks closely at _target and reads the window with the prop shown
        // and hidden: how many pixels differ, and their middle. The camera
        // is put back.
        int coverage(Ogre::MovableObject& _prop, const Ogre::Vector3& _target, Ogre::Vector2& _middle,
                     const String& _screenshot)
        {
            Ogre::SceneNode* eye = mCamera->getParentSceneNode();
            const Ogre::Quaternion looking = eye->getOrientation();
            const Ogre::Radian field = mCamera->getFOVy();
            mCamera->setFOVy(kCloseUp);
            eye->lookAt(_target, Ogre::Node::TS_WORLD);
            cWindowPixels shown;
            shown.read(window(), true);
            std::cout << "screenshot: " << shown.save(_screenshot) << std::endl;
            _prop.setVisible(false);
            cWindowPixels hidden;
            hidden.read(window(), true);
            _prop.setVisible(true);
            int count = 0;
            Ogre::Vector2 sum(0.0f, 0.0f);
            for (int y = 0; y < int(window()->getHeight()); ++y)
                for (int x = 0; x < int(window()->getWidth()); ++x)
                {
                    const Color a = shown.pixel(x, y);
                    const Color b = hidden.pixel(x, y);
                    if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.06f)
                    {
                        ++count;
                        sum += Ogre::Vector2(Float(x), Float(y));
                    }
                }
            _middle = count ? sum / Float(count) : Ogre::Vector2(-1.0f, -1.0f);
            mCamera->setFOVy(field);
            eye->setOrientation(looking);
            return count;
        }

        std::unique_ptr<cActorTaskManager> mTasks;
        Ogre::Camera* mCamera = nullptr;
    };
}

using eatingPropsRender::EatingPropsRender;
using eatingPropsRender::kCases;
using eatingPropsRender::kHandReach;
using eatingPropsRender::kPropPixels;
using eatingPropsRender::sCase;

TEST_F(EatingPropsRender, EveryKindOfPropIsInTheHandItsDescriptionNamesAndShowsThere)
{
    if (!isStarted())
        return;
    int index = 0;
    for (const sCase& c : kCases)
    {
        SCOPED_TRACE(String(c.customer) + " eating " + c.recipe);
        const sRecipeConfig* recipe = mDb->findRecipe(c.recipe);
        ASSERT_NE(nullptr, recipe);
        const Vector3 table(-36.0f + 24.0f * Float(index % 4), 0.0f, -18.0f + 18.0f * Float(index / 4));
        ++index;
        cGameVisitor* guest = seat(c.customer, table);
        const sEatingProp* expected = guest->findEatingProp(c.recipe);
        ASSERT_NE(nullptr, expected) << "the description has no prop for the recipe";
        guest->addGotRecipe(0, *recipe, true);
        ASSERT_TRUE(mTasks->runTask("eating", guest));

        // Half through the eating animation: the moment the prop is made for.
        Ogre::Entity* body = guest->getEntity();
        const String animation = guest->getAnimation(
            cGameVisitor::eAnimation(cGameVisitor::ANIMATION_EATING_COFFEE + recipe->mType));
        Ogre::AnimationState* state = body->getAnimationState(animation);
        ASSERT_TRUE(runUntil([&] { return state->getTimePosition() >= state->getLength() * 0.5f; }))
            << animation << " never got half through";
        EXPECT_EQ("eating", guest->getTask().mName);

        ASSERT_EQ(1u, body->getAttachedObjects().size()) << "no prop in a hand";
        auto* prop = static_cast<Ogre::Entity*>(body->getAttachedObjects()[0]);
        EXPECT_EQ(expected->mMesh, prop->getMesh()->getName());
        const String hand = expected->mLeftHand ? cGameVisitor::kLeftHandBone : cGameVisitor::kRightHandBone;
        const auto* tag = static_cast<const Ogre::TagPoint*>(prop->getParentNode());
        EXPECT_EQ(hand, tag->getParent()->getName());

        const Ogre::Vector3 middleOfHand = boneInWorld(body, hand);
        const Ogre::Vector3 propMiddle = prop->getWorldBoundingBox(true).getCenter();
        EXPECT_LT(propMiddle.distance(middleOfHand), kHandReach) << "the prop is away from the hand";

        Ogre::Vector2 shownAt;
        const int pixels = coverage(*prop, propMiddle, shownAt, String("eating_prop_") + c.recipe + ".png");
        EXPECT_GT(pixels, kPropPixels) << "the prop hardly shows";
        // Looking at the prop's middle, the pixels it covers are round the
        // screen's middle.
        const Ogre::Vector2 centre(window()->getWidth() * 0.5f, window()->getHeight() * 0.5f);
        EXPECT_LT(shownAt.distance(centre), window()->getHeight() * 0.25f)
            << "the prop shows away from where it is: behind the body";
    }
    cWindowPixels room;
    room.read(window(), true);
    std::cout << "screenshot: " << room.save("eating_props.png") << std::endl;
}
