// The scene component's cost per frame.
//
// SceneLogicFrame/N: one frame of a processing scene with N pickable entity
// actors (small cubes on a grid), without a window: the actors' processing,
// the reset of last frame's tags, the destroy queue and the mouse-ray query
// with its tagging, the pointer over the middle of the grid.
//
// RenderScene1/engine and RenderScene1/plain: one rendered frame of the café
// scene "game/scene/scene1.scene" at 1024 x 768, first through the whole
// engine (UI and scene components installed, every engine service running,
// the scene loaded by the scene component), then through a plain OGRE
// program that loads the same meshes and materials into a bare scene
// manager with the same camera and light. Both run in this one process; the
// second reports the ratio engine / plain. Needs a display (Xvfb) and the
// built packs; without a display they are skipped.
//
// CafeModuleLoad: the game itself (its delegate, in a temporary home) enters
// the café module from the profile screen, one visit per iteration, timed
// from the activation to the first frame of the running café; the counter
// "median_s" is the median visit. RenderCafe/game and RenderCafe/bare: one
// frame of the running new café with its visitors, first as the game plays
// it (input, UI, café and scene logic, render), then as the bare render of
// the very same scene and HUD (the window's update alone) in the same
// process; the second reports the ratio game / bare.
#include "benchRuntimeFolder.h"
#include "FrontEnd/cProfileModule.h"
#include "FrontEnd/cApplicationDelegate.h"
#include "FrontEnd/cGameModule.h"
#include "Game/cGameProfile.h"
#include "FrontEnd/cModuleManager.h"
#include "core/tezProfile.h"
#include "core/tezApplication.h"
#include "core/tezApplicationDelegate.h"
#include "core/tezEngine.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneComponentScene.h"
#include "scene/sceneEntityActor.h"
#include "scene/sceneHost.h"
#include "scene/sceneScene.h"
#include "ui/uiComponentUI.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreCamera.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>
#include <OgreViewport.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>
#include <unistd.h>

using namespace tez;

namespace
{
    const char* const kScene = "game/scene/scene1.scene";
    const int kWidth = 1024;
    const int kHeight = 768;

    // The scene host of a program without a window: a fixed viewport size
    // and the pointer in its middle.
    class cBenchHost : public iSceneHost
    {
    public:
        cBenchHost(Ogre::SceneManager* _manager, Ogre::Camera* _camera) : mManager(_manager), mCamera(_camera) {}
        Ogre::SceneManager* getSceneManager() const override { return mManager; }
        Ogre::Camera* getCamera() const override { return mCamera; }
        Ogre::Viewport* getViewport() const override { return nullptr; }
        cVector2 getViewportSize() const override { return cVector2(kWidth, kHeight); }
        cVector2 getMousePosition() const override { return cVector2(kWidth / 2, kHeight / 2); }
        void registerListener(iEngineListener*) override {}
        void unregisterListener(iEngineListener*) override {}

    private:
        Ogre::SceneManager* mManager;
        Ogre::Camera* mCamera;
    };

    // A cube of side 1 around the origin, 12 triangles.
    void makeCube(const char* _name)
    {
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(_name, "General");
        Ogre::SubMesh* sub = mesh->createSubMesh();
        sub->useSharedVertices = false;
        sub->vertexData = new Ogre::VertexData();
        sub->vertexData->vertexCount = 8;
        sub->vertexData->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        std::vector<float> corners;
        for (int i = 0; i < 8; ++i)
            for (int axis = 0; axis < 3; ++axis)
                corners.push_back((i >> axis) & 1 ? 0.5f : -0.5f);
        Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
        auto vertices = buffers.createVertexBuffer(12, 8, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
        vertices->writeData(0, corners.size() * sizeof(float), corners.data(), true);
        sub->vertexData->vertexBufferBinding->setBinding(0, vertices);
        const Ogre::uint16 indices[] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                        2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
        sub->indexData->indexCount = 36;
        sub->indexData->indexBuffer = buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_16BIT, 36,
                                                                Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
        sub->indexData->indexBuffer->writeData(0, sizeof(indices), indices, true);
        mesh->_setBounds(Ogre::AxisAlignedBox(-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f));
        mesh->load();
    }

    // Root, buffers, scene manager and camera without a render system; the
    // actor manager; a visible scene of N cubes in a square grid 2 units
    // apart, 100 units in front of the camera.
    class cLogicBench
    {
    public:
        explicit cLogicBench(int _actors)
        {
            mLog = std::make_unique<Ogre::LogManager>();
            mLog->createLog("scene_frame.log", true, false, true);
            mRoot = std::make_unique<Ogre::Root>("", "", "");
            Ogre::MaterialManager::getSingleton().initialise();
            mBuffers = std::make_unique<Ogre::DefaultHardwareBufferManager>();
            Ogre::SceneManager* manager = mRoot->createSceneManager();
            Ogre::Camera* camera = manager->createCamera("Default");
            manager->getRootSceneNode()->attachObject(camera);
            makeCube("cube.mesh");
            mHost = std::make_unique<cBenchHost>(manager, camera);
            mActors = std::make_unique<cActorManager>();
            mActors->initialize();
            mScene = std::make_unique<cScene>("Bench");
            mScene->setVisible(true);
            const int side = int(std::ceil(std::sqrt(double(_actors))));
            for (int i = 0; i < _actors; ++i)
            {
                cEntityActor* actor = new cEntityActor("");
                actor->getSceneNode()->attachObject(manager->createEntity("cube.mesh"));
                actor->setPickable(true, false);
                actor->setEnabled(true, false);
                actor->setVisible(true, false);
                actor->setPosition(Vector3(2.0f * (i % side - side / 2), 2.0f * (i / side - side / 2), -100));
                mScene->addActor(actor);
            }
        }

        ~cLogicBench()
        {
            mScene.reset();
            mActors->shutdown();
            mActors.reset();
            mHost.reset();
            mRoot.reset();
            mBuffers.reset();
        }

        void frame() { mScene->process(1.0f / 60); }
        size_t tagged() const { return mScene->getTaggedObjects().size(); }

    private:
        std::unique_ptr<Ogre::LogManager> mLog;
        std::unique_ptr<Ogre::DefaultHardwareBufferManager> mBuffers;
        std::unique_ptr<Ogre::Root> mRoot;
        std::unique_ptr<cBenchHost> mHost;
        std::unique_ptr<cActorManager> mActors;
        std::unique_ptr<cScene> mScene;
    };

    void SceneLogicFrame(benchmark::State& _state)
    {
        cLogicBench bench(int(_state.range(0)));
        bench.frame();  // the actors join the processing
        for (auto _ : _state)
            bench.frame();
        _state.counters["tagged"] = double(bench.tagged());
    }
    BENCHMARK(SceneLogicFrame)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

    // The café as the game shows it: UI and scene components, scene1 loaded.
    class cBenchDelegate : public iApplicationDelegate
    {
    public:
        void onInitialize() override
        {
            mUI = std::make_unique<cComponentUI>();
            cEngine::getInstance()->installComponent(mUI.get());
            mSceneComponent = std::make_unique<cComponentScene>();
            cEngine::getInstance()->installComponent(mSceneComponent.get());
            XmlResourcePtr file(cXmlManager::getXmlResource(kScene));
            mScene = std::make_unique<cScene>("Cafe");
            mScene->loadXML(file->getXml());
            mScene->setVisible(true);
            mScene->setProcessing(true);
        }
        void onShutdown() override
        {
            mScene.reset();
            cEngine::getInstance()->uninstallComponent(mSceneComponent.get());
            cEngine::getInstance()->uninstallComponent(mUI.get());
            mSceneComponent.reset();
            mUI.reset();
        }
        Bool onWindowClosing() override { return true; }
        void onFocusChanged(Bool) override {}
        void onReserved1(Bool) override {}
        void onReserved2() override {}
        String getGameDataDir() override { return "Data"; }
        StringListPtr getResourceLocations() override
        {
            return std::make_shared<std::list<String>>(std::list<String>{"Data.pack", "Sounds.pack", "."});
        }
        String getSharedDir() override { return "Talvory/SceneFrameBench"; }
        Int getIconId() override { return 101; }
        Bool isDebug() override { return false; }

    private:
        std::unique_ptr<cComponentUI> mUI;
        std::unique_ptr<cComponentScene> mSceneComponent;
        std::unique_ptr<cScene> mScene;
    };

    // Seconds per frame of the two programs, for the ratio.
    double gEngineFrame = 0;

    bool canRender(benchmark::State& _state)
    {
        if (std::getenv("DISPLAY") && chdir(benchRuntimeFolder().c_str()) == 0)
            return true;
        _state.SkipWithError("needs a display and the runtime folder");
        return false;
    }

    void giveFocus(Ogre::RenderWindow* _window)
    {
        unsigned long window = 0;
        _window->getCustomAttribute("WINDOW", &window);
        const std::string command = "xdotool windowfocus --sync " + std::to_string(window) + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "scene_frame: could not focus the window; inactive frames sleep\n");
    }

    void RenderScene1Engine(benchmark::State& _state)
    {
        if (!canRender(_state))
            return;
        cBenchDelegate delegate;
        cApplication application(&delegate);
        application.run(nullptr, false);
        giveFocus(cEngine::getInstance()->getRenderWindow());
        for (int i = 0; i < 30; ++i)
            application.processFrame(1.0f / 60);
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : _state)
            application.processFrame(1.0f / 60);
        gEngineFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                       double(_state.iterations());
        application.shutdown();
    }
    BENCHMARK(RenderScene1Engine)->Name("RenderScene1/engine")->Iterations(600)->Unit(benchmark::kMillisecond);

    // The same meshes, camera and light in a bare scene manager.
    void RenderScene1Plain(benchmark::State& _state)
    {
        if (!canRender(_state))
            return;
        Ogre::LogManager log;
        log.createLog("scene_frame_plain.log", true, false, true);
        Ogre::Root root("", "", "");
        root.loadPlugin(TEZ_OGRE_PLUGIN_DIR "/RenderSystem_GL");
        root.loadPlugin(TEZ_OGRE_PLUGIN_DIR "/Codec_STBI");
        root.setRenderSystem(root.getAvailableRenderers().front());
        root.initialise(false);
        Ogre::NameValuePairList options{{"vsync", "false"}};
        Ogre::RenderWindow* window = root.createRenderWindow("plain", kWidth, kHeight, false, &options);
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation("Data/Data.pack", "Zip", "General", true);
        groups.initialiseAllResourceGroups();

        Ogre::SceneManager* manager = root.createSceneManager();
        manager->setAmbientLight(Ogre::ColourValue(0.5f, 0.44f, 0.38f));
        Ogre::Camera* camera = manager->createCamera("Plain");
        Ogre::SceneNode* eye = manager->getRootSceneNode()->createChildSceneNode(
            Vector3(108.66f, 114.05f, 108.66f), Ogre::Quaternion(0.873545f, -0.300786f, 0.361834f, 0.12459f));
        eye->attachObject(camera);
        camera->setFOVy(Ogre::Radian(0.78f));
        camera->setNearClipDistance(1);
        camera->setFarClipDistance(5000);
        camera->setAutoAspectRatio(true);
        Ogre::Viewport* viewport = window->addViewport(camera);
        viewport->setBackgroundColour(Ogre::ColourValue(0.23f, 0.15f, 0.11f));
        Ogre::Light* sun = manager->createLight();
        sun->setType(Ogre::Light::LT_DIRECTIONAL);
        sun->setDiffuseColour(0.75f, 0.66f, 0.55f);
        sun->setSpecularColour(0, 0, 0);
        manager->getRootSceneNode()
            ->createChildSceneNode(Vector3::ZERO, Ogre::Quaternion(0.868879f, -0.451423f, 0.20314f, 0))
            ->attachObject(sun);
        for (const char* mesh : {"scene/cafe_floor.mesh", "scene/cafe_walls.mesh", "scene/cafe_counter.mesh"})
            manager->getRootSceneNode()->attachObject(manager->createEntity(mesh));

        giveFocus(window);
        for (int i = 0; i < 30; ++i)
            root.renderOneFrame(1.0f / 60);
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : _state)
            root.renderOneFrame(1.0f / 60);
        const double plainFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                                  double(_state.iterations());
        if (gEngineFrame > 0)
            _state.counters["engine/plain"] = gEngineFrame / plainFrame;
        root.shutdown();
    }
    BENCHMARK(RenderScene1Plain)->Name("RenderScene1/plain")->Iterations(600)->Unit(benchmark::kMillisecond);
}

namespace
{
    // The game as a player starts it, its per-user folder in a temporary
    // home; with _atOnce straight into the café, else on the profile screen.
    class cGameRun
    {
    public:
        explicit cGameRun(bool _atOnce)
        {
            char home[] = "/tmp/cafe_bench.XXXXXX";
            mHome = mkdtemp(home) ? home : "";
            setenv("XDG_DATA_HOME", mHome.c_str(), 1);
            mDelegate.setPlayAtOnce(_atOnce);
            mApplication = std::make_unique<cApplication>(&mDelegate);
            mApplication->run(nullptr, false);
            giveFocus(cEngine::getInstance()->getRenderWindow());
        }

        ~cGameRun()
        {
            mApplication->shutdown();
            mApplication.reset();
            std::error_code error;
            std::filesystem::remove_all(mHome, error);
        }

        void frame() { mApplication->processFrame(1.0f / 60); }

        // Frames until the café runs, at most _limit; false if it did not.
        bool frameUntilCafeRuns(int _limit)
        {
            const cGameModule* cafe = cGameModule::getInstance();
            for (int i = 0; i < _limit && cafe->getState() != cModule::MS_RUNNING; ++i)
                frame();
            return cafe->getState() == cModule::MS_RUNNING;
        }

    private:
        std::string mHome;
        cApplicationDelegate mDelegate;
        std::unique_ptr<cApplication> mApplication;
    };

    void CafeModuleLoad(benchmark::State& _state)
    {
        if (!canRender(_state))
            return;
        cGameRun game(false);
        new cProfile(UTFString("Bench"));
        cModuleManager* modules = cModuleManager::getInstance();
        std::vector<double> visits;
        for (auto _ : _state)
        {
            const auto start = std::chrono::steady_clock::now();
            modules->setCurrentModule(cGameModule::getInstance());
            if (!game.frameUntilCafeRuns(1000))
            {
                _state.SkipWithError("the café did not start");
                break;
            }
            visits.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            _state.SetIterationTime(visits.back());
            // Back to the profile screen; the café's views go at the frame's end.
            modules->setCurrentModule(cProfileModule::getInstance());
            game.frame();
            game.frame();
        }
        if (!visits.empty())
        {
            std::sort(visits.begin(), visits.end());
            _state.counters["median_s"] = visits[visits.size() / 2];
        }
    }
    BENCHMARK(CafeModuleLoad)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

    // The running café, shared by the two frame benchmarks that follow.
    std::unique_ptr<cGameRun> gCafe;
    double gGameFrame = 0;

    void RenderCafeGame(benchmark::State& _state)
    {
        if (!canRender(_state))
            return;
        gCafe = std::make_unique<cGameRun>(true);
        if (!gCafe->frameUntilCafeRuns(1000))
        {
            _state.SkipWithError("the café did not start");
            gCafe.reset();
            return;
        }
        // Five seconds of play: the first guests have come in.
        for (int i = 0; i < 300; ++i)
            gCafe->frame();
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : _state)
            gCafe->frame();
        gGameFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                     double(_state.iterations());
        _state.counters["visitors"] = double(cGameProfile::getInstance()->getVisitors().size());
        _state.counters["devices"] = double(cGameProfile::getInstance()->getDevices().size());
    }
    BENCHMARK(RenderCafeGame)->Name("RenderCafe/game")->Iterations(600)->Unit(benchmark::kMillisecond);

    void RenderCafeBare(benchmark::State& _state)
    {
        if (!gCafe)
        {
            _state.SkipWithError("needs the running café of RenderCafe/game");
            return;
        }
        Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : _state)
            window->update(true);
        const double bareFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                                 double(_state.iterations());
        if (gGameFrame > 0)
            _state.counters["game/bare"] = gGameFrame / bareFrame;
        gCafe.reset();
    }
    BENCHMARK(RenderCafeBare)->Name("RenderCafe/bare")->Iterations(600)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
