// The 3D-mesh control without a window: a rendering-library root without a
// render system, buffers in plain memory and a small skinned triangle on a
// two-bone skeleton with two animations. Checks the cross-fade weights frame
// by frame, when animations stop, the layout attributes and world transform,
// the special sprite record and clones.
#include "tezTestFakeResources.h"
#include "tezTestUi.h"

#include "tezTestDiscard.h"
#include "ui/views/uiControl3d.h"

#include <OgreAnimation.h>
#include <OgreAnimationState.h>
#include <OgreAnimationTrack.h>
#include <OgreBone.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreEntity.h>
#include <OgreKeyFrame.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSkeletonManager.h>
#include <OgreSubMesh.h>

using namespace tez;
using namespace tez::test;

namespace
{
    const char* const kGroup = "General";
    const char* const kSkeleton = "uictest.skeleton";
    // The tests start animations just short of these ends by subtracting from them. Idle also has
    // to outlast the whole fade in the cross-fade test, which plays it from 0.5 to beyond 0.75.
    const Float kIdleLength = 2.0f;
    const Float kWaveLength = 1.5f;

    // Makes entities in the test's scene manager.
    class cTestControl3d : public cControl3d
    {
    public:
        using cControl3d::cControl3d;
        // Static, so that every control made by a test finds the suite's scene without being
        // handed it. It is set before the first control is made and null again after the suite.
        static Ogre::SceneManager* msScene;

    protected:
        // Protected, so a test can neither delete a control directly nor put one on the stack; it
        // goes through discardNow.
        ~cTestControl3d() override = default;

        Ogre::SceneManager* getSceneManager() const override { return msScene; }
    };
    Ogre::SceneManager* cTestControl3d::msScene = nullptr;

    // Three key frames: at rest, moved by _move at half the length, at rest again. The first and
    // last pose are the same, so a loop closes without a jump; Idle, 2 s long, is highest at 1 s.
    void addAnimation(Ogre::Skeleton& _skeleton, const char* _name, Float _length, Ogre::Bone* _bone,
                      const Ogre::Vector3& _move)
    {
        Ogre::Animation* animation = _skeleton.createAnimation(_name, _length);
        Ogre::NodeAnimationTrack* track = animation->createNodeTrack(_bone->getHandle(), _bone);
        track->createNodeKeyFrame(0);
        track->createNodeKeyFrame(_length / 2)->setTranslate(_move);
        track->createNodeKeyFrame(_length);
    }

    // "Root" at the origin carries "Arm" one unit up; "Idle" bobs the root,
    // "Wave" swings the arm.
    void makeSkeleton()
    {
        // Created as a manual resource, so the load at the end does not look for a file of this
        // name.
        Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(kSkeleton, kGroup, true);
        Ogre::Bone* root = skeleton->createBone("Root");
        Ogre::Bone* arm = skeleton->createBone("Arm");
        root->addChild(arm);
        arm->setPosition(0, 1, 0);
        // Takes the bones' present places as the pose that animations move away from, so the arm
        // has to be in position before this.
        skeleton->setBindingPose();
        addAnimation(*skeleton, "Idle", kIdleLength, root, Ogre::Vector3(0, 0.5f, 0));
        addAnimation(*skeleton, "Wave", kWaveLength, arm, Ogre::Vector3(1, 0, 0));
        skeleton->load();
    }

    // One triangle: two corners on the root bone, the top one on the arm.
    Ogre::MeshPtr makeMesh(const char* _name, const char* _skeleton)
    {
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(_name, kGroup);
        Ogre::SubMesh* sub = mesh->createSubMesh();
        // The vertices belong to the submesh, so the bone assignments below have to be added to
        // the submesh as well, not to the mesh.
        sub->useSharedVertices = false;
        sub->vertexData = new Ogre::VertexData();
        sub->vertexData->vertexCount = 3;
        Ogre::VertexDeclaration* declaration = sub->vertexData->vertexDeclaration;
        // Position and normal take 12 bytes each, which gives the vertex size of 24 used for the
        // buffer. Declaration, vertex array and buffer size have to change together.
        declaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        declaration->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
        const float vertices[] = {-1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1};
        Ogre::HardwareVertexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
            24, 3, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
        buffer->writeData(0, sizeof(vertices), vertices, true);
        sub->vertexData->vertexBufferBinding->setBinding(0, buffer);
        const Ogre::uint16 indices[] = {0, 1, 2};
        sub->indexData->indexCount = 3;
        sub->indexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
            Ogre::HardwareIndexBuffer::IT_16BIT, 3, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
        sub->indexData->indexBuffer->writeData(0, sizeof(indices), indices, true);
        // Vertex, bone and weight. Bones are numbered in the order makeSkeleton creates them, so 0
        // is Root and 1 is Arm; with one full weight per vertex each corner follows a single bone.
        sub->addBoneAssignment({0, 0, 1.0f});
        sub->addBoneAssignment({1, 0, 1.0f});
        sub->addBoneAssignment({2, 1, 1.0f});
        mesh->_compileBoneAssignments();
        // Nothing works out the bounds of a mesh built by hand. The box leaves room for the
        // motion: Idle lifts the top corner from y 1 to 1.5.
        mesh->_setBounds(Ogre::AxisAlignedBox(-1, 0, -1, 1, 2, 1));
        if (_skeleton)
            mesh->setSkeletonName(_skeleton);
        mesh->load();
        return mesh;
    }

    // The rendering root, skeleton and rigged mesh are made once and shared by the suite, while
    // the resource table is new for each test. A test that changes a mesh should therefore make
    // its own, as the one with "bare.mesh" does.
    class cControl3dTest : public cUITest
    {
    protected:
        static void SetUpTestSuite()
        {
            // Made before the root and deleted after it, so the log is there for the root's whole
            // life.
            msLog = new cCapturedLog();
            msRoot = new Ogre::Root("", "", "");
            // Creates the default materials, which a submesh that names no material falls back to.
            Ogre::MaterialManager::getSingleton().initialise();
            // Hardware buffers usually come from the render system. This manager keeps them in
            // plain memory and has to exist before makeMesh asks for the first one.
            msBuffers = new Ogre::DefaultHardwareBufferManager();
            cTestControl3d::msScene = msRoot->createSceneManager();
            // The skeleton comes first, because naming it on the mesh looks it up at once.
            makeSkeleton();
            makeMesh("rigged.mesh", kSkeleton);
        }

        static void TearDownTestSuite()
        {
            // The scene manager belongs to the root, so it has to go while the root still exists.
            msRoot->destroySceneManager(cTestControl3d::msScene);
            cTestControl3d::msScene = nullptr;
            // The meshes go with the root and need the buffers until then.
            delete msRoot;
            delete msBuffers;
            delete msLog;
        }

        cControl3dTest()
        {
            // Layouts name resources as text, so the shared mesh and skeleton are entered in this
            // test's own table under the names the layouts use.
            mResources.add("rigged.mesh", Ogre::MeshManager::getSingleton().getByName("rigged.mesh", kGroup));
            mResources.add(kSkeleton, Ogre::SkeletonManager::getSingleton().getByName(kSkeleton, kGroup));
        }

        // A root control showing the rigged mesh, playing "Idle" in a loop.
        cTestControl3d* idling(const std::string& _attributes = "")
        {
            cTestControl3d* control = new cTestControl3d(nullptr);
            control->loadXML(layout("<c Mesh='rigged.mesh' " + _attributes + "/>").get());
            // Loops and starts without a blend, so Idle has full weight at once and there is no
            // previous animation.
            control->playAnimation("Idle", true, false);
            return control;
        }

        // One processed frame of _dt seconds.
        void frame(cControl3d& _control, Float _dt)
        {
            // The clock moves first, so that process() sees a step of _dt. Only the given control
            // is processed; others keep their animation times.
            tick(_dt);
            _control.process();
        }

        cFakeResources mResources;
        static cCapturedLog* msLog;
        static Ogre::Root* msRoot;
        static Ogre::DefaultHardwareBufferManager* msBuffers;
    };
    cCapturedLog* cControl3dTest::msLog = nullptr;
    Ogre::Root* cControl3dTest::msRoot = nullptr;
    Ogre::DefaultHardwareBufferManager* cControl3dTest::msBuffers = nullptr;
}

TEST_F(cControl3dTest, CrossFadeWeightsOverTime)
{
    // Frames of 1/16 s with a blend time of 1/4 s. "Wave" starts when "Idle"
    // stands at _idleTime; the fade lasts the blend time or the rest of
    // "Idle", whichever is shorter. A previous weight of -1: no fade left.
    struct sStep
    {
        Float wave;
        Float idle;
    };
    struct sCase
    {
        const char* name;
        Float idleTime;
        std::vector<sStep> steps;
    };
    // Each frame is a quarter of the 1/4 s blend, so the weights move by 0.25 and the fade is over
    // in the fourth frame. With only 1/8 s of Idle left the fade takes two frames of 0.5 each. The
    // repeated last step checks that the finished state holds.
    const sCase cases[] = {
        {"a whole blend", 0.5f, {{0.25f, 0.75f}, {0.5f, 0.5f}, {0.75f, 0.25f}, {1, -1}, {1, -1}}},
        {"1/8 s of idle left", kIdleLength - 0.125f, {{0.5f, 0.5f}, {1, -1}, {1, -1}}},
    };
    // 1/16 is exact in binary, so the summed times and weights carry no rounding error.
    const Float dt = 0.0625f;
    for (const sCase& c : cases)
    {
        cTestControl3d* control = idling();
        control->setBlendTime(0.25f);
        // Set before Wave starts, because the length of the fade depends on how much of Idle is
        // left.
        control->setAnimationTime(c.idleTime);
        // Kept from before the switch: the control lets go of this state once the fade is over,
        // but it still belongs to the entity and can be checked.
        Ogre::AnimationState* idle = control->getCurrentAnimation();
        control->playAnimation("Wave", false, true);
        Ogre::AnimationState* wave = control->getCurrentAnimation();
        ASSERT_EQ(idle, control->getPreviousAnimation()) << c.name;
        EXPECT_EQ("Wave", control->getCurrentAnimationName()) << c.name;
        // No frame has run yet, so the new animation is still without weight and the old one has
        // all of it.
        EXPECT_FLOAT_EQ(0, wave->getWeight()) << c.name;
        EXPECT_FLOAT_EQ(1, idle->getWeight()) << c.name;
        // The outgoing animation must run out at its end rather than wrap round to its start.
        EXPECT_FALSE(idle->getLoop()) << c.name;
        EXPECT_TRUE(wave->getEnabled()) << c.name;

        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            frame(*control, dt);
            const sStep& step = c.steps[i];
            EXPECT_FLOAT_EQ(step.wave, wave->getWeight()) << c.name << ", frame " << i + 1;
            // Wave advances at full speed while it fades in: after the third frame it stands at
            // 0.1875 whatever its weight.
            EXPECT_FLOAT_EQ(dt * Float(i + 1), wave->getTimePosition()) << c.name << ", frame " << i + 1;
            if (step.idle < 0)
            {
                EXPECT_EQ(nullptr, control->getPreviousAnimation()) << c.name << ", frame " << i + 1;
                EXPECT_FALSE(idle->getEnabled()) << c.name << ", frame " << i + 1;
            }
            else
            {
                EXPECT_EQ(idle, control->getPreviousAnimation()) << c.name << ", frame " << i + 1;
                EXPECT_FLOAT_EQ(step.idle, idle->getWeight()) << c.name << ", frame " << i + 1;
                EXPECT_FLOAT_EQ(c.idleTime + dt * Float(i + 1), idle->getTimePosition())
                    << c.name << ", frame " << i + 1;
            }
        }
        discardNow(control);
    }
}

TEST_F(cControl3dTest, AnimationsStandStillAndStop)
{
    cTestControl3d* control = idling();
    frame(*control, 0.5f);
    EXPECT_FLOAT_EQ(0.5f, control->getAnimationTime());

    // Asking for the current animation again changes nothing.
    control->playAnimation("Idle", true, true);
    // A restart would show as 0 here.
    EXPECT_FLOAT_EQ(0.5f, control->getAnimationTime());
    EXPECT_EQ(nullptr, control->getPreviousAnimation());

    // Without PlayAnimation times and weights stay.
    control->playAnimation("Wave", false, true);
    frame(*control, 0.05f);
    Ogre::AnimationState* wave = control->getCurrentAnimation();
    Ogre::AnimationState* idle = control->getPreviousAnimation();
    // Taken in the middle of the fade, one frame of 0.05 s into the default blend time of 0.2 s,
    // so that a weight or a time that moves while paused would be noticed.
    const Float waveWeight = wave->getWeight(), idleTime = idle->getTimePosition();
    control->setPlayAnimation(false);
    frame(*control, 0.05f);
    EXPECT_FLOAT_EQ(waveWeight, wave->getWeight());
    EXPECT_FLOAT_EQ(idleTime, idle->getTimePosition());
    // Wave's time comes from the frame before the pause alone.
    EXPECT_FLOAT_EQ(0.05f, control->getAnimationTime());

    // Switching without blend ends the running fade at once.
    control->setPlayAnimation(true);
    // Idle is the one fading out at this point, so it goes from previous straight back to current.
    control->playAnimation("Idle", true, false);
    EXPECT_EQ(nullptr, control->getPreviousAnimation());
    EXPECT_FALSE(wave->getEnabled());
    frame(*control, 0.05f);
    EXPECT_FLOAT_EQ(1, control->getCurrentAnimation()->getWeight());

    // A non-looping animation that reaches its end is forgotten.
    control->playAnimation("Wave", false, false);
    // From 1.4 the frame of 0.05 s reaches 1.45 and Wave still plays; the next one of 0.1 s passes
    // the end at 1.5.
    control->setAnimationTime(kWaveLength - 0.1f);
    frame(*control, 0.05f);
    EXPECT_TRUE(control->isAnimationPlaying());
    frame(*control, 0.1f);
    EXPECT_FALSE(control->isAnimationPlaying());
    EXPECT_FALSE(wave->getEnabled());
    EXPECT_EQ("", control->getCurrentAnimationName());

    // A fading animation that ends before the fade does goes too.
    control->playAnimation("Idle", true, false);
    // The blend time of 1 s is far longer than the 0.1 s of Idle that remain, so the one frame of
    // 0.15 s ends both Idle and the fade.
    control->setBlendTime(1);
    control->setAnimationTime(kIdleLength - 0.1f);
    control->playAnimation("Wave", true, true);
    frame(*control, 0.15f);
    EXPECT_EQ(nullptr, control->getPreviousAnimation());
    EXPECT_FLOAT_EQ(1, control->getCurrentAnimation()->getWeight());

    control->stopAnimation();
    EXPECT_FALSE(control->isAnimationPlaying());
    // Asks the entity itself, so a state left enabled after the control has forgotten it would be
    // found.
    EXPECT_TRUE(control->getEntity()->getAllAnimationStates()->getEnabledAnimationStates().empty());
}

TEST_F(cControl3dTest, BlendTimeMustBePositive)
{
    cTestControl3d* control = idling();
    for (Float bad : {0.0f, -1.0f})
    {
        // Caught by hand instead of with EXPECT_THROW, because the description, the source and the
        // file of the exception are checked too.
        try
        {
            control->setBlendTime(bad);
            ADD_FAILURE() << "blend time " << bad << " was taken";
        }
        catch (const Ogre::InvalidParametersException& _error)
        {
            EXPECT_EQ("Use blendTime > 0.f", _error.getDescription());
            // Compared word for word, so the text has to stay as it is even though it names
            // another class than the control's.
            EXPECT_EQ("void cEntityActor::setSkeletalAnimationBlendTime(Float blendTime)", _error.getSource());
            EXPECT_STREQ("components/ui/views/uiControl3d", _error.getFile());
        }
    }
    // The refused values left the default in place.
    EXPECT_FLOAT_EQ(0.2f, control->getBlendTime());
    EXPECT_THROW(control->playAnimation("Dance", true, true), Ogre::ItemIdentityException);
}

TEST_F(cControl3dTest, LayoutAnglesScaleAndWorldTransform)
{
    cTestControl3d* control = idling("Position='300 200' Deep='5' Yaw='90' Pitch='30' Scale='2 3 4'");
    // The layout gives angles in degrees, the control holds radians: 90 becomes half of pi and 30
    // a sixth of it.
    EXPECT_NEAR(Ogre::Math::HALF_PI, control->getYaw(), 1e-6);
    EXPECT_NEAR(Ogre::Math::PI / 6, control->getPitch(), 1e-6);
    EXPECT_EQ(Ogre::Vector3(2, 3, 4), control->getScale());

    // Absent angles are 0 again, an absent scale stays.
    control->loadXML(layout("<c Mesh='rigged.mesh' Position='300 200' Deep='5' Yaw='90'/>").get());
    EXPECT_FLOAT_EQ(0, control->getPitch());
    EXPECT_EQ(Ogre::Vector3(2, 3, 4), control->getScale());

    // Scaled, y flipped, turned a quarter about the vertical axis, then
    // placed at the position with z at minus the depth.
    const Ogre::Matrix4 world = control->getWorldTransform();
    // The unit y is scaled to 3, flipped to -3 and untouched by the yaw, so 200 becomes 197. The
    // unit x is scaled to 2 and the quarter turn sends it to -z: -5 - 2 = -7.
    const Ogre::Vector3 up = world * Ogre::Vector3(0, 1, 0);
    const Ogre::Vector3 side = world * Ogre::Vector3(1, 0, 0);
    EXPECT_TRUE(up.positionEquals(Ogre::Vector3(300, 197, -5), 1e-4)) << up;
    EXPECT_TRUE(side.positionEquals(Ogre::Vector3(300, 200, -7), 1e-4)) << side;

    // A quarter roll turns x into the y the UI draws downwards.
    control->setRoll(Ogre::Math::HALF_PI);
    // Yaw and scale are put back to neutral, so that the roll alone decides where x goes.
    control->setYaw(0);
    control->setScale(Ogre::Vector3(1, 1, 1));
    EXPECT_TRUE((control->getWorldTransform() * Ogre::Vector3(1, 0, 0)).positionEquals(Ogre::Vector3(300, 201, -5),
                                                                                       1e-4));
    // Moving the control moves the mesh at the next rebuild.
    control->setPosition(cVector2(100, 50));
    control->getSprite();
    EXPECT_TRUE(control->getWorldTransform().getTrans().positionEquals(Ogre::Vector3(100, 50, -5), 1e-4));
}

TEST_F(cControl3dTest, TheSpriteRecordDrawsTheEntity)
{
    cTestControl3d* control = idling("Visible='1' RenderType='2'");
    const sSpriteElement& sprite = control->getSprite();
    EXPECT_TRUE(sprite.isSpecial());
    // The cast picks the control's iRenderable part, the type of pointer the sprite record holds.
    EXPECT_EQ(static_cast<iRenderable*>(control), sprite.renderable);
    EXPECT_EQ(2u, sprite.flags);
    EXPECT_EQ(0u, sprite.texture);

    // One operation for each submesh, and this mesh has one.
    ASSERT_EQ(1u, control->getNumRenderOperations());
    frame(*control, 0.25f);
    Ogre::RenderOperation operation;
    control->getRenderOperation(0, operation);
    ASSERT_NE(nullptr, operation.vertexData);
    // Skinned in software: the entity's own copy, not the mesh's vertices.
    EXPECT_NE(control->getEntity()->getMesh()->getSubMesh(0)->vertexData, operation.vertexData);
    EXPECT_EQ(3u, operation.indexData->indexCount);

    const Ogre::StringVectorPtr names = control->getAnimationNames();
    EXPECT_EQ((Ogre::StringVector{"Idle", "Wave"}), *names);
    EXPECT_TRUE(control->hasAnimation("Wave"));
    EXPECT_FALSE(control->hasAnimation("Dance"));
    EXPECT_FLOAT_EQ(kWaveLength, control->getAnimationLength("Wave"));
    // Asking for the length of an unknown animation answers -1, whereas playing one throws.
    EXPECT_FLOAT_EQ(-1, control->getAnimationLength("Dance"));

    // Without mesh there is nothing to draw or play.
    cTestControl3d* empty = new cTestControl3d(nullptr);
    EXPECT_EQ(0u, empty->getNumRenderOperations());
    // Without a mesh the list is still there to be read, only empty.
    EXPECT_TRUE(empty->getAnimationNames()->empty());
    EXPECT_FALSE(empty->hasAnimation("Idle"));
    EXPECT_THROW(empty->playAnimation("Idle", true, false), Ogre::ItemIdentityException);
}

TEST_F(cControl3dTest, MeshesTakeTheStateSkeletonAndRebuild)
{
    // A mesh that names no skeleton gets the state's before its entity is made.
    mResources.add("bare.mesh", makeMesh("bare.mesh", nullptr));
    cTestControl3d* control = new cTestControl3d(nullptr);
    // The Animation attribute names a skeleton resource, not one of the animations in it.
    control->loadXML(layout(std::string("<c Mesh='bare.mesh' Animation='") + kSkeleton + "'/>").get());
    ASSERT_NE(nullptr, control->getEntity());
    EXPECT_TRUE(control->getEntity()->hasSkeleton());
    // The name is set on the mesh itself, so a mesh shared with other tests would stay changed.
    EXPECT_EQ(kSkeleton, control->getEntity()->getMesh()->getSkeletonName());
    control->playAnimation("Wave", true, false);
    EXPECT_TRUE(control->isAnimationPlaying());

    // Another mesh stops the animations and replaces the entity.
    Ogre::Entity* before = control->getEntity();
    // The name is copied because setMesh destroys the entity; afterwards only the scene may be
    // asked about it, not the old pointer.
    const String beforeName = before->getName();
    control->setMesh(Ogre::MeshManager::getSingleton().getByName("rigged.mesh", kGroup));
    EXPECT_FALSE(control->isAnimationPlaying());
    ASSERT_NE(nullptr, control->getEntity());
    EXPECT_FALSE(cTestControl3d::msScene->hasEntity(beforeName));
    // Position 0 means the generated name begins with this prefix.
    EXPECT_EQ(0u, control->getEntity()->getName().find("Control3d_"));
    control->setMesh(Ogre::ResourcePtr());
    EXPECT_EQ(nullptr, control->getEntity());

    // A skeleton given to a playing control stops it before the entity's
    // states are made anew.
    cTestControl3d* late = idling();
    // This is the skeleton the mesh already has, and giving it again still stops the animation.
    late->setAnimation(Ogre::SkeletonManager::getSingleton().getByName(kSkeleton, kGroup));
    EXPECT_FALSE(late->isAnimationPlaying());
    late->playAnimation("Wave", true, false);
    frame(*late, 0.1f);
    // Counted from 0, so Wave plays on the new states and nothing of Idle's time carries over.
    EXPECT_FLOAT_EQ(0.1f, late->getAnimationTime());
}

TEST_F(cControl3dTest, AClonePlaysNothingOnAnEntityOfItsOwn)
{
    cTestControl3d* source = idling("Yaw='45' Scale='2 2 2'");
    // Differs from the default of 0.2, so finding it in the clone proves that it was copied.
    source->setBlendTime(0.5f);
    frame(*source, 0.25f);
    cTestControl3d* clone = new cTestControl3d(*source);
    ASSERT_NE(nullptr, clone->getEntity());
    EXPECT_NE(source->getEntity(), clone->getEntity());
    EXPECT_EQ(0u, clone->getEntity()->getName().find("Control3d_"));
    EXPECT_FALSE(clone->isAnimationPlaying());
    // The source is playing Idle at this moment, and none of that may reach the clone's states.
    EXPECT_TRUE(clone->getEntity()->getAllAnimationStates()->getEnabledAnimationStates().empty());
    EXPECT_FLOAT_EQ(source->getYaw(), clone->getYaw());
    EXPECT_EQ(source->getScale(), clone->getScale());
    EXPECT_FLOAT_EQ(0.5f, clone->getBlendTime());
    // The record has to point at the clone; one copied from the source would draw the source's
    // entity.
    EXPECT_EQ(static_cast<iRenderable*>(clone), clone->getSprite().renderable);

    // Each plays on its own.
    clone->playAnimation("Wave", true, false);
    // Only the clone is processed, so the source has to stay at 0.25 although the clock moved on.
    frame(*clone, 0.125f);
    EXPECT_FLOAT_EQ(0.25f, source->getAnimationTime());
    EXPECT_EQ("Idle", source->getCurrentAnimationName());
    EXPECT_FLOAT_EQ(0.125f, clone->getAnimationTime());

    // Copied before the clone and its entity are gone.
    const String cloneName = clone->getEntity()->getName();
    discardNow(clone);
    EXPECT_FALSE(cTestControl3d::msScene->hasEntity(cloneName));
    // The states of the two entities are separate, so discarding the clone must leave the source's
    // Idle enabled.
    EXPECT_TRUE(source->getEntity()->getAllAnimationStates()->getAnimationState("Idle")->getEnabled());
}
