// Scene files read into a scene: which kind of actor each node makes, the
// defaults of absent attributes, names, duplicates, the order of the nodes,
// node animations with their key frames, cameras and lights.
#include "tezTestSceneWorld.h"

#include "scene/sceneCameraActor.h"
#include "scene/sceneEntityActor.h"
#include "scene/sceneLightActor.h"

#include <OgreAnimation.h>
#include <OgreAnimationState.h>
#include <OgreAnimationTrack.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreKeyFrame.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <map>

using namespace tez;
using namespace tez::test;

namespace
{
    // Scene text goes through load() into a real scene, and the tests compare the actors found by
    // full name, and the OGRE objects behind them, with what the text says. The fixture adds
    // nothing to its base and just groups the tests. Those that run through a table load the same
    // node name in each round, so the node must be destroyed before the next one.
    class cSceneFileTest : public cSceneTest
    {
    };
}

TEST_F(cSceneFileTest, NodeKindIsTheFirstOfCameraEntityLight)
{
    struct sCase
    {
        const char* children;
        const char* kind;
    };
    // The camera wins over an entity. In the second row the light stands first and the entity
    // still wins, so the kind follows a fixed priority and not the order in the text. Without any
    // of the three the node is a plain actor.
    const sCase cases[] = {
        {"<camera/><entity meshFile='box.mesh'/>", "camera"},
        {"<light/><entity meshFile='box.mesh'/>", "entity"},
        {"<light/>", "light"},
        {"<position x='1'/>", "plain"},
        {"", "plain"},
    };
    for (const sCase& c : cases)
    {
        load(std::string("<node name='N'>") + c.children + "</node>");
        cActor& node = actor("N");
        std::string kind = "plain";
        if (dynamic_cast<cCameraActor*>(&node))
            kind = "camera";
        else if (dynamic_cast<cEntityActor*>(&node))
            kind = "entity";
        else if (dynamic_cast<cLightActor*>(&node))
            kind = "light";
        EXPECT_EQ(c.kind, kind) << c.children;
        // Just the entity actor has a type code of its own; cameras and lights report the plain
        // one, so the class is found by casts above.
        EXPECT_EQ(kind == "entity" ? cActor::TYPE_ENTITY : cActor::TYPE_PLAIN, node.getType()) << c.children;
        EXPECT_TRUE(node.isEnabled() && node.isVisible()) << "a loaded node is enabled and shown";
        // Frees the name 'N'; the next round would otherwise fail as a duplicate.
        destroyNow(&node);
    }
}

TEST_F(cSceneFileTest, TransformDefaults)
{
    struct sCase
    {
        const char* children;
        Vector3 position;
        Ogre::Quaternion rotation;
        Vector3 scale;
    };
    const Ogre::Quaternion identity = Ogre::Quaternion::IDENTITY;
    // The sine and cosine of 45 degrees, which make a quarter turn about the y axis.
    const float half = std::sqrt(0.5f);
    // An absent element and an absent attribute differ. No scale element means unit scale, but
    // <scale x='3'/> gives (3, 0, 0), since missing attributes read as 0. In the same way qx alone
    // leaves qw at 0, a half turn about x. Text that is no number, 'oops', reads as 0 too. OGRE's
    // constructor takes w first.
    const sCase cases[] = {
        {"", Vector3::ZERO, identity, Vector3::UNIT_SCALE},
        {"<position y='2'/>", Vector3(0, 2, 0), identity, Vector3::UNIT_SCALE},
        {"<scale x='3'/>", Vector3::ZERO, identity, Vector3(3, 0, 0)},
        {"<scale x='2' y='3' z='4'/>", Vector3::ZERO, identity, Vector3(2, 3, 4)},
        {"<rotation qx='1'/>", Vector3::ZERO, Ogre::Quaternion(0, 1, 0, 0), Vector3::UNIT_SCALE},
        {"<rotation qy='0.7071068' qw='0.7071068'/>", Vector3::ZERO, Ogre::Quaternion(half, 0, half, 0),
         Vector3::UNIT_SCALE},
        {"<position x='oops' y='1'/>", Vector3(0, 1, 0), identity, Vector3::UNIT_SCALE},
    };
    for (const sCase& c : cases)
    {
        load(std::string("<node name='N'>") + c.children + "</node>");
        cActor& node = actor("N");
        EXPECT_EQ(c.position, node.getPosition()) << c.children;
        // Compared as rotations within a small angle, because the text carries seven digits.
        EXPECT_TRUE(c.rotation.equals(node.getOrientation(), Ogre::Radian(1e-4f)))
            << c.children << ": " << node.getOrientation();
        EXPECT_EQ(c.scale, node.getScale()) << c.children;
        destroyNow(&node);
    }
}

TEST_F(cSceneFileTest, RotationWithoutDirectionBecomesIdentityWithWarning)
{
    // The missing qw reads as 0 as well, so all four parts are 0 and the quaternion has no length
    // to normalise by.
    load("<node name='N'><rotation qx='0' qy='0' qz='0'/></node>");
    EXPECT_EQ(Ogre::Quaternion::IDENTITY, actor("N").getOrientation());
    EXPECT_TRUE(log().contains("Warning: rotation of actor 'N' has no direction; the identity is used"));
}

TEST_F(cSceneFileTest, NamesOfNodesAndChildren)
{
    // Three nodes have no name: two inside 'Room' and one at the top level.
    load("<node name='Room'><node name='Table'><node name='Cup'/></node><node/><node/></node><node/>");
    EXPECT_TRUE(mScene->hasActor("Room/Table/Cup"));
    // Unnamed nodes keep their generated names, so unnamed siblings do not collide.
    std::vector<std::string> generated;
    // The keys are full names, so a generated name may follow 'Room/' and has to be looked for
    // anywhere in the key.
    for (const auto& entry : mScene->getActors())
        if (entry.first.find("Actor_") != std::string::npos)
            generated.push_back(entry.first);
    ASSERT_EQ(3u, generated.size());
    for (const std::string& name : generated)
    {
        const cActor& node = actor(name);
        EXPECT_EQ(0u, node.getName().rfind("Actor_", 0)) << name;
        // A child's key is its parent's path plus its own name; a node at the top level has just
        // its name.
        EXPECT_EQ(node.getParent() ? "Room/" + node.getName() : node.getName(), name);
    }
}

TEST_F(cSceneFileTest, GeneratedNamesCountUp)
{
    cActor* first = new cActor("");
    cActor* second = new cActor("");
    // Skips the six characters of 'Actor_' and reads the number after them.
    const int n = std::stoi(first->getName().substr(6));
    EXPECT_EQ("Actor_" + std::to_string(n + 1), second->getName());
    // Without a parent there is no path to put in front.
    EXPECT_EQ(first->getName(), first->getFullName());
    destroyNow(first);
    destroyNow(second);
}

TEST_F(cSceneFileTest, DuplicateNamesFail)
{
    // The failure arrives as a String, and the log is where the reason is checked.
    EXPECT_THROW(load("<node name='A'/><node name='A'/>"), String);
    EXPECT_TRUE(log().contains("Actor 'A' already exist in scene 'Test'.Use 'bool cScene::hasActor(cActor *actor)' "
                               "function to check if it exist"));
    EXPECT_TRUE(mScene->hasActor("A")) << "the first one stays";

    // Otherwise messages of the first load could satisfy the checks on the second.
    log().clear();
    // The names differ, so this is not the duplicate above: the second node fails because it asks
    // for another camera actor, and is not left in the scene.
    EXPECT_THROW(load("<node name='Cam1'><camera/></node><node name='Cam2'><camera/></node>"), String);
    EXPECT_TRUE(log().contains("Object already exist.")) << "there is one camera actor";
    EXPECT_TRUE(mScene->hasActor("Cam1"));
    EXPECT_FALSE(mScene->hasActor("Cam2"));
}

TEST_F(cSceneFileTest, NodesGroupedByElementNameThenInDocumentOrder)
{
    // Unnamed nodes are numbered as they are read: "actor" comes before "node".
    load("<node><position x='1'/></node><actor><position x='2'/></actor><node><position x='3'/></node>");
    // Keyed by the generated number, the map is walked in the order in which the nodes were
    // created, whatever the order of the scene's own container.
    std::map<int, float> xByNumber;
    for (const auto& entry : mScene->getActors())
        xByNumber[std::stoi(entry.first.substr(6))] = entry.second->getPosition().x;
    std::vector<float> readOrder;
    for (const auto& entry : xByNumber)
        readOrder.push_back(entry.second);
    // The 'actor' element stands second in the text but is read first, so its x of 2 leads; the
    // two 'node' elements follow in document order, 1 and 3.
    EXPECT_EQ((std::vector<float>{2, 1, 3}), readOrder);
}

TEST_F(cSceneFileTest, NodeAnimationsWithKeyFrames)
{
    load("<node name='Fan'><animations>"
         "<animation name='spin' length='2' loop='false'>"
         "<key time='0'><rotation qw='1'/></key>"
         "<key time='1'><translation x='1' y='2' z='3'/><rotation qy='1'/><scale x='2' y='2' z='2'/></key>"
         "<key time='2'/>"
         "</animation>"
         "<animation name='bob'/>"
         "</animations></node>");
    cActor& fan = actor("Fan");
    // The scene manager holds the animation under the actor's name, an underscore and the
    // animation's name, so two actors can each have a 'spin'.
    Ogre::Animation* spin = sceneManager()->getAnimation("Fan_spin");
    EXPECT_FLOAT_EQ(2, spin->getLength());
    EXPECT_EQ(Ogre::Animation::IM_LINEAR, spin->getInterpolationMode());
    // The movement is on track 0, tied to the actor's own scene node.
    ASSERT_TRUE(spin->hasNodeTrack(0));
    Ogre::NodeAnimationTrack* track = spin->getNodeTrack(0);
    EXPECT_EQ(fan.getSceneNode(), track->getAssociatedNode());
    ASSERT_EQ(3u, track->getNumKeyFrames());
    const Ogre::TransformKeyFrame* key = track->getNodeKeyFrame(1);
    EXPECT_FLOAT_EQ(1, key->getTime());
    EXPECT_EQ(Vector3(1, 2, 3), key->getTranslate());
    // In OGRE's order w, x, y, z: qy='1' alone is (0, 0, 1, 0).
    EXPECT_EQ(Ogre::Quaternion(0, 0, 1, 0), key->getRotation());
    EXPECT_EQ(Vector3(2, 2, 2), key->getScale());
    EXPECT_EQ(Vector3::UNIT_SCALE, track->getNodeKeyFrame(2)->getScale()) << "absent parts keep OGRE's defaults";

    // The actor is asked with the short name from the file and finds the state under the long one.
    Ogre::AnimationState* state = fan.getNodeAnimationState("spin");
    ASSERT_NE(nullptr, state);
    EXPECT_EQ("Fan_spin", state->getAnimationName());
    EXPECT_FALSE(state->getEnabled()) << "the engine plays no node animation by itself";
    EXPECT_FLOAT_EQ(0, state->getTimePosition());
    ASSERT_NE(nullptr, fan.getNodeAnimationState("bob"));
    // 'bob' has neither a length nor key frames; it still gets an animation and a state, of length
    // 0.
    EXPECT_FLOAT_EQ(0, sceneManager()->getAnimation("Fan_bob")->getLength());

    destroyNow(&fan);
    // These objects belong to the scene manager and would outlive the actor, and a later actor
    // called 'Fan' would meet the old names.
    EXPECT_FALSE(sceneManager()->hasAnimation("Fan_spin")) << "the actor destroys its animations";
    EXPECT_FALSE(sceneManager()->hasAnimationState("Fan_bob"));
}

TEST_F(cSceneFileTest, PlayedNodeAnimationEndsAndLeavesTheActiveList)
{
    load("<node name='Door'><animations><animation name='open' length='1'>"
         "<key time='0'/><key time='1'><translation x='2'/></key></animation></animations></node>");
    mScene->setProcessing(true);
    cActor& door = actor("Door");
    Ogre::AnimationState* open = door.getNodeAnimationState("open");
    // A looping state never counts as ended in OGRE, so the loop has to be off for the end to be
    // seen.
    open->setLoop(false);
    open->setEnabled(true);
    // The actor moves forward the states in its active list, so enabling the state is not enough.
    // The second argument multiplies the frame time.
    door.addActiveAnimationState(open, 2);
    // A state can be in the list once; adding it again is an error even with another speed.
    EXPECT_THROW(door.addActiveAnimationState(open, 1), Ogre::ItemIdentityException);
    frame(0.25f);  // arrivals join; first processing
    EXPECT_FLOAT_EQ(0.5f, open->getTimePosition()) << "speed factor 2";
    frame(0.25f);
    // 0.5 + 0.25 * 2 reaches the length of 1.
    EXPECT_FALSE(open->getEnabled()) << "ended: disabled in the same frame";
    EXPECT_FALSE(door.isActiveAnimationState(open));
    // The end already took the state out, so code that stops an animation itself has to ask
    // isActiveAnimationState first.
    EXPECT_THROW(door.removeActiveAnimationState(open), Ogre::ItemIdentityException);
}

TEST_F(cSceneFileTest, CameraSettings)
{
    struct sCase
    {
        const char* camera;
        Ogre::ProjectionType projection;
        float fov;
        float nearClip;
        float farClip;
        float orthoWidth;
        float orthoHeight;
    };
    // Read before the first round, because there is one camera for the whole test and the first
    // case changes its field of view.
    const float defaultFov = camera()->getFOVy().valueRadians();
    // far='50' is expected as 5000, a hundred times the attribute, while near='2' stays 2. An
    // empty clipping element ends with the same distances as none. The projection names are
    // case-sensitive: 'Orthographic' is not recognised and the camera stays in perspective.
    const sCase cases[] = {
        {"<camera projectionType='perspective' fov='0.8'><clipping near='2' far='50'/></camera>",
         Ogre::PT_PERSPECTIVE, 0.8f, 2, 5000, 0, 0},
        {"<camera><clipping/></camera>", Ogre::PT_PERSPECTIVE, defaultFov, 1, 100000, 0, 0},
        {"<camera projectionType='Orthographic'/>", Ogre::PT_PERSPECTIVE, defaultFov, 1, 100000, 0, 0},
        // The ortho window keeps its height and takes the viewport's aspect (1024 x 768).
        {"<camera projectionType='orthographic' orthoWidth='5' orthoHeight='6'/>", Ogre::PT_ORTHOGRAPHIC,
         defaultFov, 1, 100000, 8, 6},
    };
    for (const sCase& c : cases)
    {
        // The camera outlives each actor and would carry the clip distances of one case into the
        // next.
        camera()->setNearClipDistance(1);
        camera()->setFarClipDistance(100000);
        load(std::string("<node name='Camera'><position z='10'/>") + c.camera + "</node>");
        auto& node = dynamic_cast<cCameraActor&>(actor("Camera"));
        EXPECT_EQ(camera(), node.getCamera());
        EXPECT_EQ(node.getSceneNode(), camera()->getParentSceneNode()) << "the camera hangs from the actor";
        EXPECT_EQ(c.projection, camera()->getProjectionType()) << c.camera;
        EXPECT_NEAR(c.fov, camera()->getFOVy().valueRadians(), 1e-5) << c.camera;
        EXPECT_FLOAT_EQ(c.nearClip, camera()->getNearClipDistance()) << c.camera;
        EXPECT_FLOAT_EQ(c.farClip, camera()->getFarClipDistance()) << c.camera;
        if (c.projection == Ogre::PT_ORTHOGRAPHIC)
        {
            // The width follows from the height: 6 * 1024 / 768 = 8, so the 5 in the file has no
            // effect.
            EXPECT_FLOAT_EQ(c.orthoWidth, camera()->getOrthoWindowWidth()) << c.camera;
            EXPECT_FLOAT_EQ(c.orthoHeight, camera()->getOrthoWindowHeight()) << c.camera;
            // A switch of screen mode with another viewport size recomputes it.
            mHost.mViewportSize = cVector2(600, 600);
            // Shows that the actor listens to the host, and guards the access to the first
            // listener below.
            ASSERT_EQ(1u, mHost.mListeners.size());
            mHost.mListeners[0]->onFullScreenChanged(true);
            // A square viewport has an aspect of 1, so the width becomes the height, 6.
            EXPECT_FLOAT_EQ(6, camera()->getOrthoWindowWidth());
            mHost.mViewportSize = cVector2(1024, 768);
            // The projection type and the viewport size are put back by hand, since destroying the
            // actor is not relied on to do it.
            camera()->setProjectionType(Ogre::PT_PERSPECTIVE);
        }
        camera()->setFOVy(Ogre::Radian(defaultFov));
        destroyNow(&node);
        // A listener left behind would be called after its actor is gone.
        EXPECT_TRUE(mHost.mListeners.empty()) << "the camera actor stops listening";
        EXPECT_EQ(sceneManager()->getRootSceneNode(), camera()->getParentSceneNode())
            << "the camera goes back to the root node";
    }
}

TEST_F(cSceneFileTest, LightSettings)
{
    struct sCase
    {
        const char* node;
        bool visible;
        Ogre::Light::LightTypes type;
        float power;
        Color diffuse;
        float range;
        float constant;
        float outer;
    };
    // The outer angle when a lightRange element is present but has no 'outer', as in the third
    // case.
    const float quarterPi = Ogre::Math::PI / 4;
    // Without "lightRange" the light keeps the rendering library's spot range.
    const float libraryOuter = Ogre::Degree(40).valueRadians();
    // A bare light is hidden, white, a point light of power 1 and range 100000. Missing colour
    // parts are 1, not 0: r='0.5' gives (0.5, 1, 1). In the third case the colour inside the light
    // element is ignored. In the last, 'Spot' does not match 'spot', so the light stays a point
    // light, yet its outer angle is still set.
    const sCase cases[] = {
        {"<light/>", false, Ogre::Light::LT_POINT, 1, Color::White, 100000, 1, libraryOuter},
        {"<light visible='true' type='directional' power='2'/><colourDiffuse r='0.5'/>", true,
         Ogre::Light::LT_DIRECTIONAL, 2, Color(0.5f, 1, 1), 100000, 1, libraryOuter},
        // The colours and ranges are the node's children, not the light's.
        {"<light visible='true' type='spot'><colourDiffuse r='0'/></light>"
         "<lightAttenuation range='50' linear='0.1'/><lightRange inner='0.2'/>",
         true, Ogre::Light::LT_SPOTLIGHT, 1, Color::White, 50, 1, quarterPi},
        {"<light type='Spot'/><lightRange outer='1'/>", false, Ogre::Light::LT_POINT, 1, Color::White, 100000, 1, 1},
    };
    for (const sCase& c : cases)
    {
        load(std::string("<node name='Lamp'>") + c.node + "</node>");
        Ogre::Light* light = dynamic_cast<cLightActor&>(actor("Lamp")).getLight();
        EXPECT_EQ(c.visible, light->getVisible()) << c.node;
        EXPECT_EQ(c.type, light->getType()) << c.node;
        EXPECT_FLOAT_EQ(c.power, light->getPowerScale()) << c.node;
        EXPECT_EQ(c.diffuse, light->getDiffuseColour()) << c.node;
        // Attenuation attributes have defaults of their own: the third case gives range and
        // linear, and the constant is still 1.
        EXPECT_FLOAT_EQ(c.range, light->getAttenuationRange()) << c.node;
        EXPECT_FLOAT_EQ(c.constant, light->getAttenuationConstant()) << c.node;
        EXPECT_FLOAT_EQ(c.outer, light->getSpotlightOuterAngle().valueRadians()) << c.node;
        // None of the cases asks for shadows, and a light casts none unless told to.
        EXPECT_FALSE(light->getCastShadows()) << c.node;
        EXPECT_EQ(actor("Lamp").getSceneNode(), light->getParentSceneNode());
        destroyNow(&actor("Lamp"));
    }
}

TEST_F(cSceneFileTest, EntitiesWithSubEntityMaterials)
{
    load("<node name='Counter'><entity meshFile='box.mesh' castShadows='true'/>"
         "<entity meshFile='box.mesh'><subentities><subentity index='0' materialName='BaseWhite'/>"
         "</subentities></entity></node>");
    auto& counter = dynamic_cast<cEntityActor&>(actor("Counter"));
    // Must hold before the list is indexed below.
    ASSERT_EQ(2u, counter.getEntities().size()) << "both meshes are shown";
    // When a node has several entity elements they are all attached to it, but setAnimation and
    // the like work on one entity, the last read here.
    EXPECT_EQ(counter.getEntities()[1], counter.getEntity()) << "the actor's entity is the second";
    EXPECT_TRUE(counter.getEntities()[0]->getCastShadows());
    // The shadow setting belongs to each entity element; the first one's does not spread to the
    // second.
    EXPECT_FALSE(counter.getEntity()->getCastShadows());
    EXPECT_EQ("BaseWhite", counter.getEntity()->getSubEntity(0)->getMaterialName());
    EXPECT_EQ(2u, counter.getSceneNode()->numAttachedObjects());

    const size_t before = sceneManager()->getMovableObjects("Entity").size();
    destroyNow(&counter);
    // Measured as a difference, so other entities in the scene manager do not matter. Both must
    // go, not just the one getEntity returns.
    EXPECT_EQ(before - 2, sceneManager()->getMovableObjects("Entity").size()) << "every entity is destroyed";
}

TEST_F(cSceneFileTest, BadSubEntityIndexIsAClearError)
{
    // The index is checked against the mesh while the node is being read, so the failure comes
    // after the actor has been made and the reader has to clean it up.
    EXPECT_THROW(load("<node name='C'><entity meshFile='box.mesh'><subentities><subentity index='4' "
                      "materialName='BaseWhite'/></subentities></entity></node>"),
                 String);
    EXPECT_TRUE(log().contains("Mesh 'box.mesh' has no sub-entity 4"));
    EXPECT_FALSE(mScene->hasActor("C")) << "the half-read actor is destroyed";
}
