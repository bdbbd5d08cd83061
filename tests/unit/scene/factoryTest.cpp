// Actor factories and the actor manager: registration by name and code,
// unregistration, clones, the camera and light actors' copies, and what the
// manager reports at shutdown.
#include "tezTestSceneWorld.h"

#include "scene/sceneActorFactory.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneCameraActor.h"
#include "scene/sceneCameraActorFactory.h"
#include "scene/sceneEntityActor.h"
#include "scene/sceneLightActor.h"

#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

using namespace tez;
using namespace tez::test;

namespace
{
    // A café device as far as factories care: kind code 34.
    class cDeviceProbe : public cProbeActor
    {
    public:
        using cProbeActor::cProbeActor;
        // The manager picks the factory for a clone by this code, so a probe of this class needs a
        // factory registered under 34.
        UInt getType() const override { return 34; }

    protected:
        // Protected: test code can't delete a probe through this class and hands it to destroyNow
        // instead.
        ~cDeviceProbe() override = default;
    };

    // A factory of device probes under a name and code of the test's choice,
    // counting its deletions.
    class cProbeFactory : public tActorFactory<cDeviceProbe>
    {
    public:
        cProbeFactory(const String& _name, UInt _type) : mName(_name), mType(_type) {}
        // The count is how a test sees that the manager has really deleted a factory it was given.
        ~cProbeFactory() override { ++msDeleted; }
        String getTypeName() const override { return mName; }
        UInt getType() const override { return mType; }
        // Shared by the tests of one run and not set back between them, so a test compares it with
        // the value it read at its start.
        static int msDeleted;

    private:
        String mName;
        UInt mType;
    };
    int cProbeFactory::msDeleted = 0;

    class cFactoryTest : public cSceneTest
    {
    protected:
        // Looked up on each call, so no reference is kept across the shutdown and restart of the
        // logic in one of the tests.
        cActorManager& manager() { return *cActorManager::getInstance(); }
    };
}

TEST_F(cFactoryTest, EngineFactoriesAreRegisteredAtStart)
{
    for (const char* name : {"Entity", "Camera", "Light"})
        EXPECT_TRUE(manager().hasActorFactory(name)) << name;
    EXPECT_FALSE(manager().hasActorFactory("GameDevice"));
    try
    {
        // Names must be unique among the factories, while codes may be shared, as the camera and
        // light factories do.
        manager().registerActorFactory(std::make_unique<cProbeFactory>("Entity", 3));
        // Reached if nothing was thrown. FAIL records the failure and returns from the test; the
        // try block is there because the text of the error is checked too.
        FAIL() << "no error";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ("Actor factory 'Entity' already registered", e.getDescription());
    }
    EXPECT_TRUE(log().contains("Register: actor factory 'Light'"));
}

TEST_F(cFactoryTest, UnregisteringOneFactoryLeavesTheOtherOfTheSameCode)
{
    load("<node name='Lamp'><light visible='true'/></node>");
    // Camera and light factories both have code 0. Removal by name must take out one entry and
    // leave the code usable for the other.
    manager().unregisterActorFactory("Camera");
    EXPECT_FALSE(manager().hasActorFactory("Camera"));
    // Code 0 still belongs to the light factory.
    cActor* copy = manager().cloneActor("Lamp2", &actor("Lamp"));
    EXPECT_NE(nullptr, dynamic_cast<cLightActor*>(copy));
    destroyNow(copy);

    // Removal by code this time: the light factory is the one left under code 0, so it is the one
    // that goes.
    manager().unregisterActorFactory(cActor::TYPE_PLAIN);
    EXPECT_FALSE(manager().hasActorFactory("Light"));
    try
    {
        // With both factories of code 0 gone, the lookup by the lamp's code finds nothing and the
        // clone fails.
        manager().cloneActor("Lamp3", &actor("Lamp"));
        FAIL() << "no error";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ("There are no factory for type '0'", e.getDescription());
    }
    try
    {
        // Removing what is not there is an error in both forms, by name here and by code below,
        // each with its own message.
        manager().unregisterActorFactory("Light");
        FAIL() << "no error";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ("There are no actor factory 'Light'", e.getDescription());
    }
    try
    {
        manager().unregisterActorFactory(cActor::TYPE_PLAIN);
        FAIL() << "no error";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ("There are no actor factory for type '0'", e.getDescription());
    }
    EXPECT_TRUE(log().contains("Unregister: actor factory 'Camera'"));
}

TEST_F(cFactoryTest, TheManagerOwnsItsFactories)
{
    // Two deletions are expected from here on: one when 'GameDevice' is unregistered, one when the
    // shutdown deletes 'GamePersonage'.
    const int deleted = cProbeFactory::msDeleted;
    // 34 is the code cDeviceProbe returns, so this factory makes the copy below; 35 belongs to no
    // actor of this test.
    manager().registerActorFactory(std::make_unique<cProbeFactory>("GameDevice", 34));
    manager().registerActorFactory(std::make_unique<cProbeFactory>("GamePersonage", 35));
    cDeviceProbe* device = new cDeviceProbe("Device");
    cActor* copy = manager().cloneActor("", device);
    EXPECT_NE(nullptr, dynamic_cast<cDeviceProbe*>(copy)) << "cloned by the factory of its code";
    destroyNow(copy);
    destroyNow(device);
    manager().unregisterActorFactory("GameDevice");
    EXPECT_EQ(deleted + 1, cProbeFactory::msDeleted) << "unregistering deletes the factory";
    // Registered to the end: deleted by the shutdown, after its report.
    log().clear();
    // The scene goes before the logic is shut down, and the log was cleared first so that it holds
    // just what these two steps write.
    mScene.reset();
    mLogic.shutdown();
    EXPECT_EQ(deleted + 2, cProbeFactory::msDeleted);
    // The message is compared letter for letter, so the search has to spell it as the log does.
    EXPECT_TRUE(log().contains("Warning: Facotry 'GamePersonage' wasn't unregistered before actor manager shutdown"));
    // The manager's own factories go without a report, the camera factory
    // included, though it shares code 0 with the light factory.
    EXPECT_FALSE(log().contains("Facotry 'Camera'"));
    EXPECT_FALSE(log().contains("Facotry 'Light'"));
    EXPECT_FALSE(log().contains("Facotry 'Entity'"));
    mLogic.initialize();  // for the fixture's own shutdown
}

TEST_F(cFactoryTest, CloneCopiesTheTreeUnderTheChildrensOwnNames)
{
    load("<node name='Table'><position x='1' y='2' z='3'/><scale x='2' y='2' z='2'/>"
         "<entity meshFile='box.mesh'/>"
         "<node name='Cup'><entity meshFile='rigged.mesh'/></node><node name='Cloth'/></node>");
    // Plain actors share code 0 with lights and cameras: the light factory refuses them.
    try
    {
        // The error gives the full name with the parent's path, not just 'Cloth'.
        manager().cloneActor("", &actor("Table/Cloth"));
        FAIL() << "no error";
    }
    catch (const Ogre::InvalidParametersException& e)
    {
        EXPECT_EQ("Actor 'Table/Cloth' can't be cloned by the actor factory 'Light'", e.getDescription());
    }
    // Cloning goes through the children as well, so the plain cloth has to go before the table can
    // be copied.
    destroyNow(&actor("Table/Cloth"));

    cEntityActor& table = dynamic_cast<cEntityActor&>(actor("Table"));
    // Set on the original so that the check on the copy means something: the pickable flag is not
    // carried over.
    table.setPickable(true, false);
    cActor* copy = manager().cloneActor("Table2", &table);
    EXPECT_EQ("Table2", copy->getName());
    EXPECT_EQ(cActor::TYPE_ENTITY, copy->getType());
    EXPECT_EQ(Vector3(1, 2, 3), copy->getPosition());
    EXPECT_EQ(Vector3(2, 2, 2), copy->getScale());
    EXPECT_TRUE(copy->isEnabled() && copy->isVisible());
    EXPECT_FALSE(copy->isPickable());
    auto* entityCopy = dynamic_cast<cEntityActor*>(copy);
    ASSERT_NE(nullptr, entityCopy);
    ASSERT_NE(nullptr, entityCopy->getEntity());
    // The copy has an entity of its own under a generated name, since OGRE does not allow two
    // entities of one name in a scene manager.
    EXPECT_NE(table.getEntity(), entityCopy->getEntity());
    // A search backwards from position 0 can match just at the start, so a result of 0 means the
    // name begins with this prefix.
    EXPECT_EQ(0u, entityCopy->getEntity()->getName().rfind("EntityActor_", 0));
    EXPECT_EQ(copy->getSceneNode(), entityCopy->getEntity()->getParentSceneNode());

    // A clone is not in the scene until it is added. Adding the root brings the child along, under
    // the path of its new parent.
    mScene->addActor(copy);
    EXPECT_TRUE(mScene->hasActor("Table2/Cup")) << "children keep their own names";
    EXPECT_NE(nullptr, dynamic_cast<cEntityActor*>(&actor("Table2/Cup")));

    // An empty name keeps the copied actor's own name.
    cActor* twin = manager().cloneActor("", &actor("Table/Cup"));
    EXPECT_EQ("Cup", twin->getName());
    destroyNow(twin);
}

TEST_F(cFactoryTest, CameraActorCannotBeCloned)
{
    load("<node name='Camera'><camera/></node>");
    // Code 0 belongs to the light factory, which refuses a camera actor.
    EXPECT_THROW(manager().cloneActor("Camera2", &actor("Camera")), Ogre::InvalidParametersException);
    // The camera factory itself cannot make a second camera actor.
    try
    {
        // Called directly, past the manager's lookup by code, to reach the error of the camera
        // factory itself.
        cCameraActorFactory().clone("Camera2", &actor("Camera"));
        FAIL() << "no error";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ("Object already exist.", e.getDescription());
    }
    // Neither failed attempt may have moved the camera off the first actor's node.
    EXPECT_EQ(actor("Camera").getSceneNode(), camera()->getParentSceneNode()) << "the camera stays";
}

TEST_F(cFactoryTest, LightCopyOwnsItsOwnLight)
{
    load("<node name='Lamp'><light visible='true' type='spot' power='3'/>"
         "<colourDiffuse r='1' g='0.8' b='0.6'/><lightAttenuation range='40'/></node>");
    // A reference cast throws on a wrong type, where the pointer cast for the copy gives null and
    // needs the assertion after it.
    cLightActor& lamp = dynamic_cast<cLightActor&>(actor("Lamp"));
    auto* copy = dynamic_cast<cLightActor*>(manager().cloneActor("Lamp2", &lamp));
    ASSERT_NE(nullptr, copy);
    Ogre::Light* light = copy->getLight();
    EXPECT_NE(lamp.getLight(), light);
    EXPECT_EQ(copy->getSceneNode(), light->getParentSceneNode());
    EXPECT_EQ(Ogre::Light::LT_SPOTLIGHT, light->getType());
    EXPECT_TRUE(light->getVisible());
    EXPECT_FLOAT_EQ(3, light->getPowerScale());
    EXPECT_EQ(Color(1, 0.8f, 0.6f), light->getDiffuseColour());
    EXPECT_FLOAT_EQ(40, light->getAttenuationRange());

    const size_t lights = sceneManager()->getMovableObjects("Light").size();
    // The name is copied as a string because the light is destroyed with its actor, and the
    // pointer can't be used after that.
    const Ogre::String copyLight = light->getName();
    destroyNow(&lamp);
    // One light fewer: destroying the original takes its own light and leaves the copy's alone.
    EXPECT_EQ(lights - 1, sceneManager()->getMovableObjects("Light").size());
    EXPECT_TRUE(sceneManager()->hasLight(copyLight)) << "the copy's light lives on";
    destroyNow(copy);
    EXPECT_FALSE(sceneManager()->hasLight(copyLight)) << "and goes with the copy";
}
