/*
 * Builds a small 3D scene world in code and drives it frame by frame for tests. The root, scene
 * manager, camera and meshes are made once per suite and shared through static pointers, while
 * host, logic and scene are made anew for each test. A test loads nodes or adds probes, calls
 * frame() to refresh transforms and run the logic, and then reads what the probes recorded. Set-up
 * and tear-down follow a strict order, because later objects use earlier ones.
 */
#include "tezTestSceneWorld.h"

#include "scene/sceneActorManager.h"
#include "ui/uiScavenger.h"
#include "utils/tezXml.h"

#include <deque>

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreKeyFrame.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <OgreSubMesh.h>
#include <algorithm>

namespace tez::test
{
    namespace
    {
        const char* const kGroup = "General";
        const char* const kSkeleton = "rigged.skeleton";

        // "Root" bobs up in "Idle" and sways sideways in "Wave".
        void makeSkeleton()
        {
            // The last argument marks the skeleton as made by hand, so load() below does not look
            // for a file of that name.
            Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(kSkeleton, kGroup, true);
            Ogre::Bone* root = skeleton->createBone("Root");
            // Hands to hold things by, as a character's skeleton has.
            root->addChild(skeleton->createBone("Hand_L"));
            root->addChild(skeleton->createBone("Hand_R"));
            // Node key frames are offsets from the binding pose, so the pose is fixed before the
            // animations are added.
            skeleton->setBindingPose();
            const std::pair<const char*, std::pair<float, Ogre::Vector3>> animations[] = {
                {"Idle", {kIdleLength, Ogre::Vector3(0, 0.5f, 0)}}, {"Wave", {kWaveLength, Ogre::Vector3(1, 0, 0)}}};
            for (const auto& animation : animations)
            {
                const float length = animation.second.first;
                // The first and last key frames leave the bone at rest and the middle one carries
                // the offset, so a looped animation joins without a jump. "Idle" lasts 2 s: the
                // bone is 0.5 up at 1 s and back at rest at 2 s.
                Ogre::NodeAnimationTrack* track =
                    skeleton->createAnimation(animation.first, length)->createNodeTrack(root->getHandle(), root);
                track->createNodeKeyFrame(0);
                track->createNodeKeyFrame(length / 2)->setTranslate(animation.second.second);
                track->createNodeKeyFrame(length);
            }
            skeleton->load();
        }

        // A cube of side 1 around the origin: 8 corners, 12 triangles, every
        // corner on bone 0 when a skeleton is named.
        void makeCube(const char* _name, const char* _skeleton)
        {
            Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(_name, kGroup);
            Ogre::SubMesh* sub = mesh->createSubMesh();
            sub->useSharedVertices = false;
            sub->vertexData = new Ogre::VertexData();
            sub->vertexData->vertexCount = 8;
            sub->vertexData->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
            std::vector<float> corners;
            // Bit 0 of the corner number picks x, bit 1 picks y and bit 2 picks z. Corner 5 is
            // binary 101, which gives (0.5, -0.5, 0.5); the index list below relies on this
            // numbering.
            for (int i = 0; i < 8; ++i)
                for (int axis = 0; axis < 3; ++axis)
                    corners.push_back((i >> axis) & 1 ? 0.5f : -0.5f);
            Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
            Ogre::HardwareVertexBufferSharedPtr vertices =
                buffers.createVertexBuffer(12, 8, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
            vertices->writeData(0, corners.size() * sizeof(float), corners.data(), true);
            sub->vertexData->vertexBufferBinding->setBinding(0, vertices);
            // Two triangles per face, wound anticlockwise as seen from outside. For 0, 2, 1 the
            // normal points to -z, away from the cube. A changed order would turn a face inwards
            // for culling and for picking that looks at one side only.
            const Ogre::uint16 indices[] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                            2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
            sub->indexData->indexCount = 36;
            sub->indexData->indexBuffer = buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_16BIT, 36,
                                                                    Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
            sub->indexData->indexBuffer->writeData(0, sizeof(indices), indices, true);
            if (_skeleton)
            {
                // Every corner follows bone 0 at full weight. That is "Root", the first bone
                // created, so the whole cube moves with the animations.
                for (unsigned i = 0; i < 8; ++i)
                    sub->addBoneAssignment({i, 0, 1.0f});
                mesh->_compileBoneAssignments();
                mesh->setSkeletonName(_skeleton);
            }
            // The bounds of a mesh made by hand are not worked out from its vertices, so they must
            // be kept in step with the corners above.
            mesh->_setBounds(Ogre::AxisAlignedBox(-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f));
            mesh->load();
        }
    }

    void cHeadlessSceneHost::unregisterListener(iEngineListener* _listener)
    {
        // Drops every entry of this listener, even if it was registered twice; an unknown listener
        // leaves the list as it was.
        mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), _listener), mListeners.end());
    }

    // Being static, the count carries over from one test to the next, so a test should compare it
    // with the value it started from or set it back itself.
    int cProbeActor::msDeleted = 0;

    void cProbeActor::process(Float _seconds)
    {
        // The event is noted before the base class runs, so it stands ahead of whatever this probe
        // records during that call.
        mEvents.push_back("process " + getFullName());
        cActor::process(_seconds);
    }

    void cProbeActor::sceneStateChanged()
    {
        mEvents.push_back("state " + getFullName());
        cActor::sceneStateChanged();
    }

    void cProbeActor::hovered(const OIS::MouseEvent& _event, sPickInfo& _info)
    {
        // The name comes from the pick record, not from this probe, so a probe that is handed
        // another actor's event shows which actor was meant. The record must hold an actor.
        mEvents.push_back("hovered " + _info.mActor->getFullName());
        cActor::hovered(_event, _info);
    }

    void cProbeActor::unhovered(const OIS::MouseEvent& _event, sPickInfo& _info)
    {
        mEvents.push_back("unhovered " + _info.mActor->getFullName());
        cActor::unhovered(_event, _info);
    }

    void cProbeActor::mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, sPickInfo& _info)
    {
        mEvents.push_back("pressed " + _info.mActor->getFullName());
        cActor::mousePressed(_event, _button, _info);
    }

    void cProbeActor::mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, sPickInfo& _info)
    {
        mEvents.push_back("released " + _info.mActor->getFullName());
        cActor::mouseReleased(_event, _button, _info);
    }

    void cProbeActor::mouseMoved(const OIS::MouseEvent& _event, sPickInfo& _info)
    {
        mEvents.push_back("moved " + _info.mActor->getFullName());
        cActor::mouseMoved(_event, _info);
    }

    int cProbeActor::count(const std::string& _event) const
    {
        // Matches only at the start of a line and up to the following space, so "hovered" does not
        // count "unhovered" lines. Pass the event word alone: with the actor's name added, the
        // extra space at the end would no longer match.
        return int(std::count_if(mEvents.begin(), mEvents.end(),
                                 [&](const std::string& _line) { return _line.rfind(_event + " ", 0) == 0; }));
    }

    cCapturedLog* cSceneTest::msLog = nullptr;
    Ogre::Root* cSceneTest::msRoot = nullptr;
    Ogre::DefaultHardwareBufferManager* cSceneTest::msBuffers = nullptr;
    Ogre::SceneManager* cSceneTest::msSceneManager = nullptr;

    void cSceneTest::SetUpTestSuite()
    {
        // The log is made first and deleted last, so it stands for the whole life of the root.
        msLog = new cCapturedLog();
        msRoot = new Ogre::Root("", "", "");
        // Normally part of opening the first render window; with no window it has to be called by
        // hand.
        Ogre::MaterialManager::getSingleton().initialise();
        // Must stand before the cubes are made, since makeCube() takes its vertex and index
        // buffers from this manager.
        msBuffers = new Ogre::DefaultHardwareBufferManager();
        msSceneManager = msRoot->createSceneManager();
        // On the root node the camera sits at the origin and looks along -z.
        msSceneManager->getRootSceneNode()->attachObject(msSceneManager->createCamera("Default"));
        // The skeleton comes before "rigged.mesh", which refers to it by name.
        makeSkeleton();
        makeCube("box.mesh", nullptr);
        makeCube("rigged.mesh", kSkeleton);
    }

    void cSceneTest::TearDownTestSuite()
    {
        msRoot->destroySceneManager(msSceneManager);
        msSceneManager = nullptr;
        delete msRoot;
        // Deleted after the root, whose meshes still hold buffers made by this manager.
        delete msBuffers;
        delete msLog;
    }

    // The host takes the suite's scene manager and camera, so SetUpTestSuite() must have run. The
    // logic is started before the scene is made, because the scene's actors need the actor manager
    // that comes with it.
    cSceneTest::cSceneTest() : mHost(msSceneManager, camera())
    {
        msLog->clear();
        mLogic.initialize();
        mScene = std::make_unique<cScene>("Test");
        mScene->setVisible(true);
    }

    cSceneTest::~cSceneTest()
    {
        // The scene goes while the logic still runs, the reverse of the constructor, so its actors
        // can still reach their manager.
        mScene.reset();
        // The views the actors gave up as they went (their tips and the like).
        cScavenger::freeAll();
        mLogic.shutdown();
    }

    void cSceneTest::load(const std::string& _nodes)
    {
        mScene->loadXML(layout("<scene><nodes>" + _nodes + "</nodes></scene>").get());
    }

    cActor& cSceneTest::actor(const std::string& _fullName) const
    {
        return *mScene->getActor(_fullName);
    }

    cProbeActor* cSceneTest::addProbe(const std::string& _name)
    {
        // The probe's destructor is protected, so a test cannot delete it directly; destroyNow()
        // or the end of the scene does that.
        cProbeActor* probe = new cProbeActor(_name);
        probe->setEnabled(true, true);
        probe->setVisible(true, true);
        mScene->addActor(probe);
        return probe;
    }

    void cSceneTest::frame(Float _seconds)
    {
        // As rendering does before the sub-logics run: world transforms and bounds.
        msSceneManager->getRootSceneNode()->_update(true, false);
        mLogic.process(_seconds);
    }

    void cSceneTest::destroyNow(cActor* _actor)
    {
        cActorManager::getInstance()->destroyActor(_actor);
        // Runs the whole queue, so actors queued earlier go as well. The pointer passed in must
        // not be used afterwards.
        cActorManager::getInstance()->processDestroyQueue();
    }

    Ogre::SceneManager* cSceneTest::sceneManager()
    {
        return msSceneManager;
    }

    Ogre::Camera* cSceneTest::camera()
    {
        return msSceneManager->getCamera("Default");
    }

    const OIS::MouseEvent& mouseAt(int _x, int _y)
    {
        // An event refers to its state: both stay for the whole test run.
        static std::deque<OIS::MouseState> states;
        // A deque leaves its elements in place as it grows at the end. A vector would move the
        // states, and events handed out earlier would refer to freed memory.
        static std::deque<OIS::MouseEvent> events;
        states.emplace_back();
        states.back().X.abs = _x;
        states.back().Y.abs = _y;
        events.emplace_back(nullptr, states.back());
        return events.back();
    }
}
