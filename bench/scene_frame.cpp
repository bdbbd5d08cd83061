// The scene component's cost per frame.
//
// SceneLogicFrame/N: one frame of a processing scene with N pickable entity
// actors (small cubes on a grid), without a window: the actors' processing,
// the reset of last frame's tags, the destroy queue and the mouse-ray query
// with its tagging, the pointer over the middle of the grid, where the ray
// meets a cube ("tagged" counts the objects it tagged in the last frame).
//
// The rendered benchmarks come in pairs, the engine's side and its limit, a
// bare OGRE program doing the same work; each side is meant to run in a
// process of its own (--benchmark_filter=<name>), interleaved with the other
// over several rounds, as bench/run-all.sh runs them. Both sides tune the
// allocator alike, draw into a 1024 x 768 window and load textures without
// mipmaps. They need a display (Xvfb) and the built packs; without a display
// they are skipped. SHOT=<prefix> writes each side's last frame to
// <prefix>_engine.png or <prefix>_plain.png.
//
// RenderScene1/engine and RenderScene1/plain: one rendered frame of the café
// scene "game/scene/scene1.scene", through the whole engine (UI and scene
// components installed, every engine service running, the scene loaded by
// the scene component), and through a bare scene manager that loads the same
// meshes and materials with the same camera and light.
//
// RenderCafe/game and RenderCafe/plain: one frame of the running new café
// after five seconds of play, as the game plays it (input, UI, café and
// scene logic, render; "visitors" and "entities" count what it shows), and
// a bare scene manager drawing the same meshes at the same places, with the
// same materials, camera and lights. The game's side writes what it draws to
// the file named by CAFE_SCENE, which the bare side reads.
//
// RenderWalkers/engine and RenderWalkers/plain: one frame of scene1 as
// RenderScene1 draws it, with 40 skinned characters walking its café floor.
// The engine's side adds the game database, the floor of "game/pole.xml",
// the actor task registry and the characters of the database's visitor and
// staff descriptions, each running "move_to" between free cells drawn by a
// seeded generator (a new target when it arrives): spline walk, skeletal
// animation and render ("walking" counts those playing their walking
// animation at the end). The bare side draws the scene's copy plus the same
// meshes with their shadows, walking animations enabled and advanced, moved
// in straight lines between the same free cells (see benchWalkerCopy.h).
//
// CafeModuleLoad: the game itself (its delegate, in a temporary home) enters
// the café module from the profile screen, one visit per iteration, timed
// from the activation to the first frame of the running café; the counter
// "median_s" is the median visit. The cold start, process start to the first
// café frame, is bench/cafe_start.
#include "benchCafeWalkers.h"
#include "benchGameRun.h"
#include "benchPlainOgre.h"
#include "benchRuntimeFolder.h"
#include "benchWindowFocus.h"
#include "benchSceneCopy.h"
#include "benchWalkerCopy.h"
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
#include <fstream>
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
                Ogre::Entity* cube = manager->createEntity("cube.mesh");
                actor->getSceneNode()->attachObject(cube);
                actor->attachPickInfo(cube);
                actor->setPickable(true, false);
                actor->setEnabled(true, false);
                actor->setVisible(true, false);
                actor->setPosition(Vector3(2.0f * (i % side - side / 2), 2.0f * (i / side - side / 2), -100));
                mScene->addActor(actor);
            }
            // The nodes' world placements, which a rendered frame would
            // update, so that the mouse ray meets the cubes' world bounds.
            manager->getRootSceneNode()->_update(true, false);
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

        cScene& scene() { return *mScene; }

    private:
        std::unique_ptr<cComponentUI> mUI;
        std::unique_ptr<cComponentScene> mSceneComponent;
        std::unique_ptr<cScene> mScene;
    };

    bool canRender(benchmark::State& _state)
    {
        if (std::getenv("DISPLAY") && chdir(benchRuntimeFolder().c_str()) == 0)
            return true;
        _state.SkipWithError("needs a display and the runtime folder");
        return false;
    }

    // With SHOT=<prefix>, writes the window's last frame to
    // <prefix>_<side>.png, to compare the sides.
    void writeShot(const char* _side, Ogre::RenderWindow& _window)
    {
        if (const char* shot = std::getenv("SHOT"))
            _window.writeContentsToFile(std::string(shot) + "_" + _side + ".png");
    }

    // Writes what the engine shows to the file named by BENCH_SCENE, if any.
    void writeEngineCopy(benchmark::State& _state)
    {
        const cEngine* engine = cEngine::getInstance();
        if (const char* scene = std::getenv("BENCH_SCENE"))
            _state.counters["entities"] =
                benchSceneCopy::write(scene, *engine->getSceneManager(), *engine->getViewport());
    }

    // The copy and the shot of the engine's last frame.
    void writeEngineScene(benchmark::State& _state)
    {
        writeEngineCopy(_state);
        writeShot("engine", *cEngine::getInstance()->getRenderWindow());
    }

    // Starts the engine without its loop, focuses its window and plays 30
    // frames, so that what is measured next runs warm.
    void startWarm(cApplication& _application)
    {
        _application.run(nullptr, false);
        benchFocus(cEngine::getInstance()->getRenderWindow());
        for (int i = 0; i < 30; ++i)
            _application.processFrame(1.0f / 60);
    }

    void RenderScene1Engine(benchmark::State& _state)
    {
        if (!canRender(_state))
            return;
        cBenchDelegate delegate;
        cApplication application(&delegate);
        startWarm(application);
        for (auto _ : _state)
            application.processFrame(1.0f / 60);
        writeEngineScene(_state);
        application.shutdown();
    }
    BENCHMARK(RenderScene1Engine)->Name("RenderScene1/engine")->Iterations(600)->UseRealTime()
        ->Unit(benchmark::kMillisecond);

    // The engine's side with kWalkers characters walking the café floor.
    const int kWalkers = 40;

    void RenderWalkersEngine(benchmark::State& _state)
    {
        if (!canRender(_state))
            return;
        cBenchDelegate delegate;
        cApplication application(&delegate);
        startWarm(application);
        // The scene's copy before the walkers join it; theirs follows.
        writeEngineCopy(_state);
        {
            cCafeWalkers walkers(delegate.scene(), kWalkers);
            if (const char* scene = std::getenv("BENCH_SCENE"))
            {
                std::ofstream out(scene, std::ios::app);
                walkers.write(out);
            }
            for (int i = 0; i < 30; ++i)
            {
                application.processFrame(1.0f / 60);
                walkers.frame();
            }
            for (auto _ : _state)
            {
                application.processFrame(1.0f / 60);
                walkers.frame();
            }
            _state.counters["walking"] = walkers.walking();
            writeShot("engine", *cEngine::getInstance()->getRenderWindow());
        }
        application.shutdown();
    }
    BENCHMARK(RenderWalkersEngine)->Name("RenderWalkers/engine")->Iterations(600)->UseRealTime()
        ->Unit(benchmark::kMillisecond);

    // The bare side of a rendered pair: what the engine's side wrote to the
    // file named by BENCH_SCENE, drawn by a bare scene manager, with the
    // walkers it lists walking.
    void RenderPlainCopy(benchmark::State& _state)
    {
        if (!canRender(_state))
            return;
        const char* scene = std::getenv("BENCH_SCENE");
        if (!scene)
        {
            _state.SkipWithError("BENCH_SCENE names no scene written by the engine's side");
            return;
        }
        cPlainOgre ogre("scene_frame_plain");
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation("Data/Data.pack", "Zip", "General", true);
        groups.initialiseAllResourceGroups();
        Ogre::SceneManager* manager = ogre.root().createSceneManager();
        Ogre::Viewport* viewport = ogre.window()->addViewport(manager->createCamera("Plain"));
        const int entities = benchSceneCopy::read(scene, *manager, *viewport);
        benchWalkerCopy::cPlainWalkers walkers;
        const int walking = walkers.read(scene, *manager);
        if (entities < 0 || walking < 0)
        {
            _state.SkipWithError("the scene written by the engine's side cannot be read");
            return;
        }
        ogre.focus();
        for (int i = 0; i < 30; ++i)
        {
            walkers.frame(1.0f / 60);
            ogre.root().renderOneFrame(1.0f / 60);
        }
        for (auto _ : _state)
        {
            walkers.frame(1.0f / 60);
            ogre.root().renderOneFrame(1.0f / 60);
        }
        _state.counters["entities"] = entities;
        if (walking > 0)
            _state.counters["walking"] = walking;
        writeShot("plain", *ogre.window());
    }
    BENCHMARK(RenderPlainCopy)->Name("RenderScene1/plain")->Iterations(600)->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    BENCHMARK(RenderPlainCopy)->Name("RenderCafe/plain")->Iterations(600)->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    BENCHMARK(RenderPlainCopy)->Name("RenderWalkers/plain")->Iterations(600)->UseRealTime()
        ->Unit(benchmark::kMillisecond);

}

namespace
{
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

    void RenderCafeGame(benchmark::State& _state)
    {
        if (!canRender(_state))
            return;
        cGameRun cafe(true);
        if (!cafe.frameUntilCafeRuns(1000))
        {
            _state.SkipWithError("the café did not start");
            return;
        }
        // Five seconds of play: the first guests have come in.
        for (int i = 0; i < 300; ++i)
            cafe.frame();
        for (auto _ : _state)
            cafe.frame();
        writeEngineScene(_state);
        _state.counters["visitors"] = double(cGameProfile::getInstance()->getVisitors().size());
        _state.counters["devices"] = double(cGameProfile::getInstance()->getDevices().size());
    }
    BENCHMARK(RenderCafeGame)->Name("RenderCafe/game")->Iterations(600)->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
