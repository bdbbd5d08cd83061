// The generated mascot as the game gets it: loaded from the built Data.pack
// into a GL window, with its skeleton, its two animations and its material;
// it draws in front of a camera, and its animations move it.
#include "tezTestDisplay.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"

#include <OgreAnimation.h>
#include <OgreAnimationState.h>
#include <OgreAnimationTrack.h>
#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreImage.h>
#include <OgreKeyFrame.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>
#include <OgreWorkQueue.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace
{
    const char* const kGroup = "MascotTest";
    const char* const kMesh = "models/mascot.mesh";
    const char* const kSkeleton = "models/mascot.skeleton";
    const char* const kMaterial = "Mascot";
    // The window is square, so the automatic aspect ratio of the camera is 1. render() reads it
    // back as 200 * 200 = 40000 pixels of four bytes each, 160000 bytes in all.
    const int kWindowSize = 200;
    // isBackground() measures against this colour, so it has to stay well apart from the mascot's
    // own. Blue is the strongest channel here, while the cup is expected to have red at least as
    // strong as green, and green at least as strong as blue.
    const Ogre::ColourValue kBackground(0.1f, 0.3f, 0.6f);

    struct sAnimationCase
    {
        const char* name;
        Ogre::Real length;
    };
    // The tests below pick their sample times from these lengths: 0.75 is the middle of Wave and
    // 1.0 the middle of Idle. If a length changes, those times have to be looked at too.
    const sAnimationCase kAnimations[] = {{"Idle", 2.0f}, {"Wave", 1.5f}};

    typedef std::vector<uint8_t> tPixels;

    // One root, one window and one scene with a camera looking at the origin
    // from the front, for the whole program.
    struct sMeshWorld
    {
        // Members are destroyed in reverse order, so the root goes down first and the log outlives
        // it. Keep the log declared above the root.
        std::unique_ptr<tez::test::cCapturedLog> log;
        std::unique_ptr<Ogre::Root> root;
        // The window and the scene belong to the root; these plain pointers are valid only as long
        // as it lives.
        Ogre::RenderWindow* window = nullptr;
        Ogre::SceneManager* scene = nullptr;

        sMeshWorld()
        {
            // The log comes before the root so that it is there when scripts are parsed; the
            // material test searches its lines for errors.
            log = std::make_unique<tez::test::cCapturedLog>();
            root = std::make_unique<Ogre::Root>("", "", "");
            root->loadPlugin(TEZ_OGRE_PLUGIN_DIR "/RenderSystem_GL");
            // The image codec is what lets saveScreenshot() write PNG files.
            root->loadPlugin(TEZ_OGRE_PLUGIN_DIR "/Codec_STBI");
            // The GL plugin is the one render system loaded above, so the front of the list is
            // that one.
            root->setRenderSystem(root->getAvailableRenderers().front());
            // The number of workers counts when the queue starts, so it is set before the root is
            // initialised. With none, no background thread works beside the tests. A queue of
            // another type is left as it is.
            if (auto* queue = dynamic_cast<Ogre::DefaultWorkQueueBase*>(root->getWorkQueue()))
                queue->setWorkerThreadCount(0);
            // No automatic window: the next line makes one with a chosen size, which the pixel
            // arithmetic relies on.
            root->initialise(false);
            window = root->createRenderWindow("mascot test", kWindowSize, kWindowSize, false);
            // The tests draw the window themselves and read it back before it is shown.
            window->setAutoUpdated(false);
            scene = root->createSceneManager();
            Ogre::Camera* camera = scene->createCamera("front");
            camera->setNearClipDistance(0.1f);
            camera->setAutoAspectRatio(true);
            // The eye is level with its target at height 1, so the view runs straight along -z and
            // the middle of the picture shows what stands at y = 1 above the origin.
            Ogre::SceneNode* eye = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0.f, 1.f, 5.f));
            eye->attachObject(camera);
            eye->lookAt(Ogre::Vector3(0.f, 1.f, 0.f), Ogre::Node::TS_WORLD);
            window->addViewport(camera)->setBackgroundColour(kBackground);

            Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
            groups.addResourceLocation(std::string(tez::test::kRuntimeDir) + "/Data/Data.pack", "Zip", kGroup, true);
            // This parses the material scripts of the pack, which is why it comes after the
            // window: by then there is a GL context for the resources to use.
            groups.initialiseResourceGroup(kGroup);
        }
    };

    std::unique_ptr<sMeshWorld>& world()
    {
        // Empty until SetUpTestSuite() fills it, and empty for good if the display is not ready,
        // so callers that may run without a window have to check it first.
        static std::unique_ptr<sMeshWorld> instance;
        return instance;
    }

    class MascotMeshTest : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite()
        {
            if (tez::test::displayReady())
                world() = std::make_unique<sMeshWorld>();
        }

        // Resetting here takes the root and its window down while the program is still running,
        // rather than among the static objects at exit.
        static void TearDownTestSuite() { world().reset(); }

        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
            // A fatal failure in SetUp() keeps the test body from running, so the bodies and
            // helpers may use world() without a check of their own.
            ASSERT_TRUE(world()) << "the window did not open";
        }

        void TearDown() override
        {
            // TearDown() runs even after SetUp() has failed, hence the check. Removing the
            // entities gives the next test an empty scene, which DrawsInFrontOfTheCamera needs for
            // its first picture.
            if (world())
                world()->scene->destroyAllEntities();
        }

        static Ogre::MeshPtr mesh()
        {
            // The manager keeps the mesh after the first load, so later calls get the same shared
            // mesh. Tests must not change it; poses go into the entity's own skeleton instance.
            return Ogre::MeshManager::getSingleton().load(kMesh, kGroup);
        }

        // The mascot standing at the origin, facing the camera.
        static Ogre::Entity* placeMascot()
        {
            // The scene owns the entity and TearDown() destroys it, so a test must not keep the
            // pointer beyond its own body.
            Ogre::Entity* entity = world()->scene->createEntity(mesh());
            world()->scene->getRootSceneNode()->attachObject(entity);
            return entity;
        }

        static void pose(Ogre::Entity* _entity, const char* _animation, Ogre::Real _time)
        {
            Ogre::AnimationState* state = _entity->getAnimationState(_animation);
            // Enabling one state does not switch off the others, and all enabled ones are blended.
            // A test that plays a second animation on the same entity has to disable the first.
            state->setEnabled(true);
            state->setTimePosition(_time);
            // The entity itself poses its skeleton once a frame, when it draws.
            _entity->getSkeleton()->setAnimationState(*_entity->getAllAnimationStates());
        }

        // Draws the window and reads it back, then ends the frame: entities
        // skin their meshes once a frame.
        static tPixels render()
        {
            Ogre::RenderWindow* window = world()->window;
            // False means the buffers are not swapped, so the picture just drawn is still in the
            // back buffer, where the copy below reads it.
            window->update(false);
            tPixels pixels(size_t(kWindowSize) * kWindowSize * 4);
            Ogre::PixelBox box(kWindowSize, kWindowSize, 1, Ogre::PF_BYTE_RGBA, pixels.data());
            window->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
            // The window does not update itself, so this draws nothing new into it; it moves the
            // frame count on, and a second render() in the same test shows the new pose.
            world()->root->renderOneFrame();
            return pixels;
        }

        static Ogre::ColourValue pixel(const tPixels& _pixels, int _x, int _y)
        {
            // Rows follow each other without padding. Pixel (100, 100) starts at byte (100 * 200 +
            // 100) * 4 = 80400. The caller keeps x and y within 0 to 199.
            const uint8_t* p = &_pixels[(size_t(_y) * kWindowSize + _x) * 4];
            return Ogre::ColourValue(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f);
        }

        static bool isBackground(const Ogre::ColourValue& _colour)
        {
            const Ogre::ColourValue difference = _colour - kBackground;
            // The margin of 0.02 is about five steps of 255, enough for rounding: 0.1 * 255 is
            // 25.5 and comes back as a whole number.
            return std::abs(difference.r) < 0.02f && std::abs(difference.g) < 0.02f && std::abs(difference.b) < 0.02f;
        }

        static int countDifferent(const tPixels& _first, const tPixels& _second)
        {
            // Counts pixels, not bytes, and ignores alpha. The differences of the three channels
            // are added up: 4 in each makes 12 and does not count yet, 13 in one channel alone
            // does. Both pictures must have the same size.
            int count = 0;
            for (size_t i = 0; i < _first.size(); i += 4)
                if (std::abs(int(_first[i]) - _second[i]) + std::abs(int(_first[i + 1]) - _second[i + 1]) +
                        std::abs(int(_first[i + 2]) - _second[i + 2]) > 12)
                    ++count;
            return count;
        }

        static void saveScreenshot(const tPixels& _pixels, const std::string& _name)
        {
            Ogre::Image image;
            // The image uses the buffer in place and does not own it, so the pixels must live
            // until the save is done. The cast is there because the call takes a plain pointer;
            // saving only reads.
            image.loadDynamicImage(const_cast<uint8_t*>(_pixels.data()), kWindowSize, kWindowSize, 1,
                                   Ogre::PF_BYTE_RGBA);
            image.save(std::string(tez::test::kTestsDir) + "/" + _name);
        }

        // Where the bone's rest "down" points in model space in the current pose.
        static Ogre::Vector3 boneDown(Ogre::Entity* _entity, const char* _bone)
        {
            // With no rotation this is (0, -1, 0). The derived orientation includes the parents'
            // turns, so a tilt of the body shows up in a hand as well.
            return _entity->getSkeleton()->getBone(_bone)->_getDerivedOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Y;
        }
    };

    ::testing::AssertionResult samePose(const Ogre::TransformKeyFrame& _expected,
                                        const Ogre::TransformKeyFrame& _actual)
    {
        const bool sameShift = _expected.getTranslate().positionEquals(_actual.getTranslate(), 1e-3f);
        // Rotations are compared by the angle between them, so a quaternion and its negative,
        // which mean the same turn, count as equal.
        const bool sameTurn = _expected.getRotation().equals(_actual.getRotation(), Ogre::Degree(0.5f));
        if (sameShift && sameTurn)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "translate " << _expected.getTranslate() << " / "
                                             << _actual.getTranslate() << ", rotation " << _expected.getRotation()
                                             << " / " << _actual.getRotation();
    }

    Ogre::TransformKeyFrame poseAt(Ogre::NodeAnimationTrack* _track, Ogre::Real _time)
    {
        // The frame belongs to no track; it only receives the values interpolated between the
        // neighbouring keys.
        Ogre::TransformKeyFrame frame(nullptr, _time);
        _track->getInterpolatedKeyFrame(Ogre::TimeIndex(_time), &frame);
        return frame;
    }
}

TEST_F(MascotMeshTest, LoadsAsASmallSkinnedMeshWithItsSkeleton)
{
    const Ogre::MeshPtr mascot = mesh();
    ASSERT_TRUE(mascot->isLoaded());
    ASSERT_EQ(mascot->getNumSubMeshes(), 1u);
    Ogre::SubMesh* body = mascot->getSubMesh(0);
    EXPECT_EQ(body->getMaterialName(), kMaterial);
    EXPECT_EQ(body->operationType, Ogre::RenderOperation::OT_TRIANGLE_LIST);
    const size_t triangles = body->indexData->indexCount / 3;
    EXPECT_GE(triangles, 100u);
    EXPECT_LE(triangles, 300u);
    const Ogre::VertexDeclaration* declaration = body->vertexData->vertexDeclaration;
    const Ogre::VertexElement* position = declaration->findElementBySemantic(Ogre::VES_POSITION);
    const Ogre::VertexElement* normal = declaration->findElementBySemantic(Ogre::VES_NORMAL);
    const Ogre::VertexElement* colour = declaration->findElementBySemantic(Ogre::VES_DIFFUSE);
    // A missing element comes back as null, and the checks below dereference all three, so the
    // test has to stop here.
    ASSERT_TRUE(position && normal && colour);
    // Skinning swaps the buffer of positions and normals for a blended one:
    // anything else in that buffer would be lost.
    EXPECT_EQ(normal->getSource(), position->getSource());
    EXPECT_NE(colour->getSource(), position->getSource());

    ASSERT_TRUE(mascot->hasSkeleton());
    EXPECT_EQ(mascot->getSkeletonName(), kSkeleton);
    const Ogre::SkeletonPtr skeleton = mascot->getSkeleton();
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->getNumBones(), 5u);
    for (const char* bone : {"Root", "Body", "Head", "Hand_L", "Hand_R"})
        EXPECT_TRUE(skeleton->hasBone(bone)) << bone;

    // Every vertex follows its bones with a whole weight.
    std::map<size_t, Ogre::Real> weights;
    for (const auto& [vertex, assignment] : body->getBoneAssignments())
    {
        EXPECT_LT(assignment.boneIndex, skeleton->getNumBones());
        // A vertex may have several bones, so its shares are added up: 0.75 and 0.25 give the 1
        // expected below.
        weights[vertex] += assignment.weight;
    }
    // A vertex without any bone never gets into the map, so only the comparison of sizes can catch
    // it.
    EXPECT_EQ(weights.size(), body->vertexData->vertexCount);
    for (const auto& [vertex, weight] : weights)
        EXPECT_NEAR(weight, 1.0f, 1e-4f) << "vertex " << vertex;
}

TEST_F(MascotMeshTest, HasBothAnimationsWithTheirLengths)
{
    const Ogre::SkeletonPtr skeleton = mesh()->getSkeleton();
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->getNumAnimations(), 2u);
    for (const sAnimationCase& expected : kAnimations)
    {
        SCOPED_TRACE(expected.name);
        ASSERT_TRUE(skeleton->hasAnimation(expected.name));
        EXPECT_FLOAT_EQ(skeleton->getAnimation(expected.name)->getLength(), expected.length);
        EXPECT_GE(skeleton->getAnimation(expected.name)->getNumNodeTracks(), 3u);
    }
}

TEST_F(MascotMeshTest, IdleLoopsWithoutASeamAndWaveStartsAndEndsAtRest)
{
    const Ogre::SkeletonPtr skeleton = mesh()->getSkeleton();
    ASSERT_TRUE(skeleton);
    Ogre::Animation* idle = skeleton->getAnimation("Idle");
    for (const auto& [handle, track] : idle->_getNodeTrackList())
    {
        SCOPED_TRACE(track->getAssociatedNode()->getName());
        // The second sample is at 1.999 of 2 seconds, just before the end, so it shows the last
        // stretch of the loop and not its start again.
        EXPECT_TRUE(samePose(poseAt(track, 0.f), poseAt(track, idle->getLength() - 1e-3f)));
    }

    Ogre::Animation* wave = skeleton->getAnimation("Wave");
    // A new key frame has no shift and no turn. Keys hold offsets from the binding pose, so this
    // stands for the rest pose of any bone.
    Ogre::TransformKeyFrame rest(nullptr, 0.f);
    for (const auto& [handle, track] : wave->_getNodeTrackList())
    {
        SCOPED_TRACE(track->getAssociatedNode()->getName());
        EXPECT_TRUE(samePose(rest, poseAt(track, 0.f)));
        EXPECT_TRUE(samePose(rest, poseAt(track, wave->getLength())));
    }
}

TEST_F(MascotMeshTest, MaterialIsOneUnlitPassSoTheVertexColoursShow)
{
    const Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(kMaterial, kGroup);
    ASSERT_TRUE(material);
    // Loading compiles the material; only then can getBestTechnique() name a technique the render
    // system supports, or null if there is none.
    material->load();
    ASSERT_EQ(material->getNumTechniques(), 1u);
    ASSERT_EQ(material->getTechnique(0)->getNumPasses(), 1u);
    EXPECT_FALSE(material->getTechnique(0)->getPass(0)->getLightingEnabled());
    EXPECT_NE(material->getBestTechnique(), nullptr);
    for (const std::string& line : world()->log->lines())
    {
        // Both words must be in the same line. The pattern leaves out the first letter so that it
        // finds "Error" as well as "error".
        const bool aboutTheScript = line.find("mascot.material") != std::string::npos;
        EXPECT_FALSE(aboutTheScript && line.find("rror") != std::string::npos) << line;
    }
}

TEST_F(MascotMeshTest, DrawsInFrontOfTheCamera)
{
    // This picture is the reference for the count below; checking its middle first makes sure that
    // no entity is left over in the view.
    const tPixels empty = render();
    ASSERT_TRUE(isBackground(pixel(empty, kWindowSize / 2, kWindowSize / 2)));

    placeMascot();
    const tPixels drawn = render();
    saveScreenshot(drawn, "mascot_rest.png");
    // The middle of the window shows the front of the cup: light, warm porcelain.
    const Ogre::ColourValue cup = pixel(drawn, kWindowSize / 2, kWindowSize / 2);
    EXPECT_GT(cup.r, 0.7f) << cup;
    EXPECT_GE(cup.r, cup.g) << cup;
    EXPECT_GE(cup.g, cup.b) << cup;
    // It fills a good part of the window, and not all of it.
    const int covered = countDifferent(empty, drawn);
    // Of the 40000 pixels, more than 4000 and fewer than 20000 have to change.
    EXPECT_GT(covered, kWindowSize * kWindowSize / 10);
    EXPECT_LT(covered, kWindowSize * kWindowSize / 2);
}

TEST_F(MascotMeshTest, WaveRaisesTheRightArmAndMovesThePicture)
{
    Ogre::Entity* mascot = placeMascot();
    pose(mascot, "Wave", 0.f);
    // pose() moves the bones at once, so the direction can be read before anything is drawn.
    const Ogre::Vector3 hanging = boneDown(mascot, "Hand_R");
    const tPixels atRest = render();

    pose(mascot, "Wave", 0.75f);
    const Ogre::Vector3 raised = boneDown(mascot, "Hand_R");
    const tPixels waving = render();
    saveScreenshot(waving, "mascot_wave.png");

    EXPECT_TRUE(hanging.positionEquals(Ogre::Vector3::NEGATIVE_UNIT_Y, 1e-3f)) << hanging;
    // The arm points up and out to the mascot's right (-x) now.
    EXPECT_GT(raised.y, 0.f) << raised;
    // The vector has length 1, so these two limits mean that the arm has turned by more than 90
    // degrees from hanging down, and clearly sideways.
    EXPECT_LT(raised.x, -0.5f) << raised;
    // 200 pixels are half a percent of the window, far more than the few that rounding could
    // change.
    EXPECT_GT(countDifferent(atRest, waving), 200);
}

TEST_F(MascotMeshTest, IdleBobsTheBodyAndComesBack)
{
    Ogre::Entity* mascot = placeMascot();
    auto bodyHeight = [mascot](Ogre::Real _time) {
        pose(mascot, "Idle", _time);
        return mascot->getSkeleton()->getBone("Body")->_getDerivedPosition().y;
    };
    // Both calls pose the same skeleton, so the first height is kept before the second call
    // overwrites it. Nothing needs to be drawn to read a bone.
    const Ogre::Real start = bodyHeight(0.f);
    EXPECT_GT(bodyHeight(1.f), start + 0.01f);
}
