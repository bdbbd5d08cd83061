// The café's actor factories as the actor manager uses them: registered by
// type name and kind code, making devices and walking characters, copying
// them under a new name, and refusing to copy an actor of another class.
#include "Game/cGameDeviceFactory.h"
#include "Game/cGamePersonageFactory.h"
#include "Game/scene/cGameVisitor.h"
#include "scene/sceneActorManager.h"
#include "tezTestCafeVisit.h"
#include "tezTestSceneWorld.h"

#include <OgreException.h>

using namespace tez;
using namespace tez::test;

namespace
{
    class cGameActorFactoryTest : public cSceneTest
    {
    protected:
        cGameActorFactoryTest()
        {
            // The visit gets its parts first, because both factories are built on mVisit and the
            // actors they make are given the same visit.
            mVisit.seatStanding();
            mActors->registerActorFactory(std::make_unique<cGamePersonageFactory>(mVisit));
            mActors->registerActorFactory(std::make_unique<cGameDeviceFactory>(mVisit));
        }

        ~cGameActorFactoryTest() override
        {
            // The actor manager is a singleton that outlives the test. A factory left in it would
            // make the next fixture's registration of the same name throw, so both are taken out
            // here. mScene belongs to the base class and would otherwise be destroyed after
            // mVisit, hence the explicit reset.
            for (const char* name : {"GameDevice", "GamePersonage"})
                if (mActors->hasActorFactory(name))
                    mActors->unregisterActorFactory(name);
            // The café actors go before their visit.
            mScene.reset();
        }

        cTestCafeVisit mVisit;
        cActorManager* mActors = cActorManager::getInstance();
    };
}

TEST_F(cGameActorFactoryTest, RegisteredByTheirExactTypeNames)
{
    EXPECT_TRUE(mActors->hasActorFactory("GameDevice"));
    EXPECT_TRUE(mActors->hasActorFactory("GamePersonage"));
    EXPECT_FALSE(mActors->hasActorFactory("gamedevice"));
    EXPECT_FALSE(mActors->hasActorFactory("GAMEPERSONAGE"));
    // The constructor has already registered a cGameDeviceFactory, so this second one must be
    // refused.
    EXPECT_THROW(mActors->registerActorFactory(std::make_unique<cGameDeviceFactory>(mVisit)), Ogre::Exception)
        << "a second registration under the same name";
}

TEST_F(cGameActorFactoryTest, ACopyIsAnIndependentActorUnderItsNewName)
{
    cGameDevice* device = new cGameDevice("Stove", mVisit);
    device->setId(7);
    device->getSceneNode()->setPosition(Ogre::Vector3(3, 0, 4));
    mScene->addActor(device);

    cActor* copy = mActors->cloneActor("StoveCopy", device);
    ASSERT_NE(copy, nullptr);
    cGameDevice* copied = dynamic_cast<cGameDevice*>(copy);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->getName(), "StoveCopy");
    EXPECT_EQ(device->getName(), "Stove");
    EXPECT_EQ(copied->getId(), 7u);
    EXPECT_EQ(copied->getSceneNode()->getPosition(), Ogre::Vector3(3, 0, 4));

    // Changing the copy to id 9 and the origin must leave the source at id 7 and (3, 0, 4), which
    // fails if the two share a scene node.
    copied->setId(9);
    copied->getSceneNode()->setPosition(Ogre::Vector3::ZERO);
    EXPECT_EQ(device->getId(), 7u);
    EXPECT_EQ(device->getSceneNode()->getPosition(), Ogre::Vector3(3, 0, 4));

    cGamePersonage* walker = new cGamePersonage("Walker", mVisit);
    cActor* walkerCopy = mActors->cloneActor("WalkerCopy", walker);
    EXPECT_NE(dynamic_cast<cGamePersonage*>(walkerCopy), nullptr);
    EXPECT_EQ(walkerCopy->getName(), "WalkerCopy");
    // The device is left out because it was added to mScene, which the fixture's destructor
    // resets. The others were not added by this test and are destroyed by hand.
    for (cActor* actor : std::initializer_list<cActor*>{copy, walker, walkerCopy})
        destroyNow(actor);
}

TEST_F(cGameActorFactoryTest, AnActorOfAnotherClassIsNotCopied)
{
    // The factories are called directly and not through the manager, so each refusal comes from
    // the factory's own check on its source.
    cGameDeviceFactory devices(mVisit);
    cGamePersonageFactory personages(mVisit);
    cGamePersonage* walker = new cGamePersonage("Walker", mVisit);
    cGameVisitor* visitor = new cGameVisitor("Visitor", mVisit);
    cGameDevice* device = new cGameDevice("Device", mVisit);

    EXPECT_THROW(devices.clone("X", walker), Ogre::ItemIdentityException);
    EXPECT_THROW(personages.clone("X", device), Ogre::ItemIdentityException);
    EXPECT_THROW(personages.clone("X", visitor), Ogre::ItemIdentityException) << "a visitor is not a plain walker";
    // A null source must raise the same exception as a wrong class.
    EXPECT_THROW(personages.clone("X", nullptr), Ogre::ItemIdentityException);
    for (cActor* actor : std::initializer_list<cActor*>{walker, visitor, device})
        destroyNow(actor);
}
