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
// they are skipped; "in_view" (the shown entities whose bounds the camera
// sees), "batches", "triangles" and "textures" count what the last frame
// drew (benchDrawnCounts.h), which bench/run-all.sh compares between the
// sides; "cpu_ms" is the CPU time of a frame on all the process's threads.
// SHOT=<prefix> writes each side's last frame to <prefix>_engine.png
// or <prefix>_plain.png.
//
// RenderScene1/engine and RenderScene1/plain: one rendered frame of the café
// scene "game/scene/scene1.scene", through the whole engine (UI and scene
// components installed, every engine service running, the scene loaded by
// the scene component), and through a bare scene manager that loads the same
// meshes and materials with the same camera and light.
//
// RenderCafe/game and RenderCafe/plain: one frame of the running new café
// (its opening comics seen and its tutorial taught, so that the café itself
// shows and plays) busy with 30 visitors who all wish its espresso, as the
// game plays it (input, UI, café and scene logic, render; "visitors",
// "walking" and "entities" count what it shows), and a bare scene manager
// drawing the same meshes at the same places, with the same materials,
// camera and lights, the characters playing the animations they played, and
// the HUD's sprites over them, after loading the resources the game had
// loaded. The café gets tables for four wherever its floor has room for one
// and its visitors come in through its own arrival, one every ten frames
// (see benchBusyCafe.h); five seconds after the last one, the frames are
// timed. The HUD's particle effects are copied as the quads they drew, with
// their textures and blending.
// The game's side writes what it draws to the file named by BENCH_SCENE,
// which the bare side reads.
//
// The café at scale: the café's floor grown to 60 x 44 cells with 150
// tables for two, written into the per-user folder in place of
// "game/pole.xml", its devices and four more cooking devices, the stage,
// and eight staff (two baristas, two waiters, the courier, the musician with
// the two players of its band) hired as it opens, its first story quests
// begun; N more visitors come in as in RenderCafe, then the frames are timed
// five seconds after the last one, every device kept cooking or loading.
// "visitors", "walking", "staff" (the band's players too) and "working"
// (devices at work) count what it holds at the end.
//
// VisitorLogic/N: one frame of the café at scale's logic, not drawn (the
// engine's update: clock, input, sound, UI, scene logic and quests).
// "without_ms" is the frame before the N came (with the café's own first
// visitor and the staff), "per_visitor_us" what each of them adds to a
// frame.
//
// CafeAtScale/game and CafeAtScale/plain: one rendered frame of the café at
// scale, as the game plays it and as a bare scene manager draws the same
// meshes (as RenderCafe).
//
// CafeLoadAtScale/N: the café module's load, from its activation in the main
// menu to the first frame of the running café, of the café at scale saved
// with its N visitors in; "median_s" is the median visit.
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
#include "benchBusyCafe.h"
#include "benchCafeWalkers.h"
#include "benchFrameCopy.h"
#include "benchGameRun.h"
#include "benchPlainOgre.h"
#include "benchResourceCopy.h"
#include "benchRuntimeFolder.h"
#include "benchWindowFocus.h"
#include "benchSceneCopy.h"
#include "benchWalkerCopy.h"
#include "FrontEnd/cMainMenuModule.h"
#include "FrontEnd/cApplicationDelegate.h"
#include "FrontEnd/cGameModule.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cMusician.h"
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

#include <OgreAnimationState.h>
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
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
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

    // What the window's last frame drew (benchDrawnCounts): the counters
    // "in_view", "batches", "triangles" and "textures", which both sides of
    // a pair should show alike; with SHOT=<prefix> its picture in
    // <prefix>_<side>.png, to compare the sides.
    void describeLastFrame(benchmark::State& _state, const char* _side, Ogre::RenderWindow& _window,
                           const sDrawnCounts& _drawn)
    {
        _state.counters["in_view"] = _drawn.entities;
        _state.counters["batches"] = _drawn.batches;
        _state.counters["triangles"] = _drawn.triangles;
        _state.counters["textures"] = _drawn.textures;
        if (const char* shot = std::getenv("SHOT"))
            _window.writeContentsToFile(std::string(shot) + "_" + _side + ".png");
    }

    // The description of the engine's last frame, _ui its UI.
    void describeEngineFrame(benchmark::State& _state, const benchUiCopy::sDrawnUi& _ui)
    {
        describeLastFrame(_state, "engine", *cEngine::getInstance()->getRenderWindow(), benchEngineDrawn(_ui));
    }

    // Writes the engine's last frame, _ui its UI, to the file named by
    // BENCH_SCENE, if any.
    void writeEngineCopy(benchmark::State& _state, const benchUiCopy::sDrawnUi& _ui)
    {
        if (const char* scene = std::getenv("BENCH_SCENE"))
        {
            const sFrameCopyWritten written = benchWriteFrameCopy(scene, _ui);
            _state.counters["entities"] = written.entities;
            if (written.uiBatches > 0)
                _state.counters["ui_batches"] = written.uiBatches;
        }
    }

    // One more frame by _frame, after the timed ones: its copy and its
    // description, taken as the window drew it.
    template <typename tFrame>
    void writeEngineScene(benchmark::State& _state, tFrame _frame)
    {
        const benchUiCopy::sDrawnUi ui = benchDrawFrame(_frame);
        writeEngineCopy(_state, ui);
        describeEngineFrame(_state, ui);
    }

    // The timed frames of a rendered benchmark, _frame each; the counter
    // "cpu_ms" is the CPU time a frame took on every thread of the process
    // (the software rasteriser draws on threads of its own), which a busy
    // machine disturbs less than the real time.
    template <typename tFrame>
    void timeFrames(benchmark::State& _state, tFrame _frame)
    {
        const std::clock_t start = std::clock();
        for (auto _ : _state)
            _frame();
        _state.counters["cpu_ms"] =
            double(std::clock() - start) * 1000 / CLOCKS_PER_SEC / double(_state.iterations());
    }

    // Starts the engine without its loop, focuses its window and plays 30
    // frames, so that what is measured next runs warm. False, with _state
    // skipped, when the engine did not start: another process of the same
    // per-user folder holds the single-instance lock.
    bool startWarm(benchmark::State& _state, cApplication& _application)
    {
        _application.run(nullptr, false);
        if (!_application.isRunning())
        {
            _state.SkipWithError("the engine did not start: another process holds the per-user folder's "
                                 "single-instance lock (give each run its own XDG_DATA_HOME)");
            return false;
        }
        benchFocus(cEngine::getInstance()->getRenderWindow());
        for (int i = 0; i < 30; ++i)
            _application.processFrame(1.0f / 60);
        return true;
    }

    void RenderScene1Engine(benchmark::State& _state)
    {
        if (!canRender(_state))
            return;
        cBenchDelegate delegate;
        cApplication application(&delegate);
        if (!startWarm(_state, application))
            return;
        const auto frame = [&application] { application.processFrame(1.0f / 60); };
        timeFrames(_state, frame);
        writeEngineScene(_state, frame);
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
        if (!startWarm(_state, application))
            return;
        // The scene's copy before the walkers join it; theirs follows.
        writeEngineCopy(_state, benchDrawFrame([&application] { application.processFrame(1.0f / 60); }));
        {
            cCafeWalkers walkers(delegate.scene(), kWalkers);
            if (const char* scene = std::getenv("BENCH_SCENE"))
            {
                std::ofstream out(scene, std::ios::app);
                walkers.write(out);
            }
            const auto frame = [&application, &walkers]
            {
                application.processFrame(1.0f / 60);
                walkers.frame();
            };
            for (int i = 0; i < 30; ++i)
                frame();
            timeFrames(_state, frame);
            _state.counters["walking"] = walkers.walking();
            describeEngineFrame(_state, benchDrawFrame(frame));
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
        cPlainOgre ogre("scene_frame_plain", benchSceneCopy::readVsync(scene));
        ogre.addGamePacks();
        if (benchResourceCopy::load(scene) < 0)
        {
            _state.SkipWithError("the resources the engine's side listed cannot be loaded");
            return;
        }
        Ogre::SceneManager* manager = ogre.root().createSceneManager();
        Ogre::Viewport* viewport = ogre.window()->addViewport(manager->createCamera("Plain"));
        std::vector<Ogre::AnimationState*> playing;
        const int entities = benchSceneCopy::read(scene, *manager, *viewport, playing);
        benchWalkerCopy::cPlainWalkers walkers;
        const int walking = walkers.read(scene, *manager);
        if (entities < 0 || walking < 0)
        {
            _state.SkipWithError("the scene written by the engine's side cannot be read");
            return;
        }
        // A frame: the copied animations and the walkers go on, then the render.
        const auto frame = [&]()
        {
            for (Ogre::AnimationState* animation : playing)
                animation->addTime(1.0f / 60);
            walkers.frame(1.0f / 60);
            ogre.root().renderOneFrame(1.0f / 60);
        };
        ogre.focus();
        for (int i = 0; i < 30; ++i)
            frame();
        timeFrames(_state, frame);
        _state.counters["entities"] = entities;
        if (!playing.empty())
            _state.counters["animations"] = double(playing.size());
        if (walking > 0)
            _state.counters["walking"] = walking;
        describeLastFrame(_state, "plain", *ogre.window(), benchDrawn::count(*ogre.window()));
    }
    BENCHMARK(RenderPlainCopy)->Name("RenderScene1/plain")->Iterations(600)->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    BENCHMARK(RenderPlainCopy)->Name("RenderCafe/plain")->Iterations(600)->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    BENCHMARK(RenderPlainCopy)->Name("RenderWalkers/plain")->Iterations(600)->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    BENCHMARK(RenderPlainCopy)->Name("CafeAtScale/plain")->Iterations(120)->UseRealTime()
        ->Unit(benchmark::kMillisecond);

}

namespace
{
    void CafeModuleLoad(benchmark::State& _state)
    {
        if (!canRender(_state))
            return;
        // The café is entered at once with a profile of its own; every visit
        // after the first comes from the main menu.
        cGameRun game(true);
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
            // Back to the main menu; the café's views go at the frame's end.
            modules->setCurrentModule(cMainMenuModule::getInstance());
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

    // How many visitors the busy café holds, and the frames between two arrivals.
    const size_t kCafeVisitors = 30;
    const int kArrivalFrames = 10;

    // The visitors that play their walking animation.
    int walkingVisitors()
    {
        int walking = 0;
        for (const cGameVisitor* visitor : cGameProfile::getInstance()->getVisitors())
            walking += visitor->isPlayingMoveAnimation() ? 1 : 0;
        return walking;
    }

    // Arrivals every kArrivalFrames frames of _frame until the café holds
    // _target visitors, at most _limit frames; false if it did not.
    template <typename tFrame>
    bool fillCafe(cBusyCafe& _busy, size_t _target, int _limit, tFrame _frame)
    {
        for (int i = 0; i < _limit && cGameProfile::getInstance()->getVisitors().size() < _target; ++i)
        {
            if (i % kArrivalFrames == 0)
                _busy.arrive(_target);
            _frame();
        }
        return cGameProfile::getInstance()->getVisitors().size() >= _target;
    }

    void RenderCafeGame(benchmark::State& _state)
    {
        if (!canRender(_state))
            return;
        sTestAids aids;
        aids.mComicsSeen = true;
        aids.mTutorialTaught = true;
        // Every visitor wishes what the new café makes, so that none walks on.
        aids.mWish = "espresso";
        cGameRun cafe(true, {}, aids);
        if (!cafe.frameUntilCafeRuns(1000))
        {
            _state.SkipWithError("the café did not start");
            return;
        }
        // Tables for four more wherever the room has space for one and its
        // aisle, tried on a grid over the floor.
        cBusyCafe busy;
        std::vector<sCellPoint> centres;
        for (int y = 5; y <= 17; y += 3)
            for (int x = 4; x <= 21; x += 3)
                centres.push_back({x, y});
        const int laid = cBusyCafe::layTables("table4_style0", centres, 1);
        if (!fillCafe(busy, kCafeVisitors, 2000, [&cafe] { cafe.frame(); }))
        {
            const std::string why = "the café did not take in its visitors (" + std::to_string(laid) + " tables laid, " +
                std::to_string(cGameProfile::getInstance()->getVisitors().size()) + " visitors)";
            _state.SkipWithError(why.c_str());
            return;
        }
        // Five seconds of play: the last ones walk to their seats.
        for (int i = 0; i < 300; ++i)
            cafe.frame();
        const auto frame = [&cafe] { cafe.frame(); };
        timeFrames(_state, frame);
        writeEngineScene(_state, frame);
        _state.counters["visitors"] = double(cGameProfile::getInstance()->getVisitors().size());
        _state.counters["walking"] = walkingVisitors();
        _state.counters["devices"] = double(cGameProfile::getInstance()->getDevices().size());
    }
    BENCHMARK(RenderCafeGame)->Name("RenderCafe/game")->Iterations(600)->UseRealTime()
        ->Unit(benchmark::kMillisecond);

    // The café at scale, the floor of the benchmarks with many visitors: the
    // café's floor grown to kScaleColumns by kScaleRows cells, its door,
    // queue, bar and devices where the café has them, four more cooking
    // devices beside them on the back wall, the stage where the musician's
    // band plays, and rows of tables for two, one free cell between two
    // tables of a row and two free rows between two rows of tables, except
    // around the stage: 150 in all.
    const int kScaleColumns = 60;
    const int kScaleRows = 44;

    std::string scaleFloor()
    {
        std::string floor = "<Pole CellCountX=\"" + std::to_string(kScaleColumns) + "\" CellCountY=\"" +
                            std::to_string(kScaleRows) +
                            "\" CellSize=\"5 5\" FloorLevel=\"0\" PoleOffset=\"-60 -50\" EnterPointX=\"0\""
                            " EnterPointY=\"14\" ExitPointX=\"0\" ExitPointY=\"15\" MaxStickDistance=\"2\">"
                            "<VisitorQueue><Points><p x=\"2\" y=\"15\"/><p x=\"2\" y=\"13\"/>"
                            "<p x=\"2\" y=\"11\"/><p x=\"2\" y=\"9\"/><p x=\"3\" y=\"7\"/><p x=\"4\" y=\"5\"/>"
                            "</Points></VisitorQueue><DefaultLayer><d x=\"4\" y=\"0\" id=\"espresso\"/>"
                            "<d x=\"6\" y=\"0\" id=\"icecream_case1\"/><d x=\"4\" y=\"3\" id=\"bar_counter0\"/>"
                            "<d x=\"8\" y=\"3\" id=\"cash_desk0\"/><d x=\"12\" y=\"0\" id=\"cocoa_machine1\"/>"
                            "<d x=\"14\" y=\"0\" id=\"juicer1\"/><d x=\"16\" y=\"0\" id=\"tea_machine1\"/>"
                            "<d x=\"18\" y=\"0\" id=\"espresso1\"/><d x=\"16\" y=\"9\" id=\"scener\"/>";
        for (int row = 0; row < 12; ++row)
            for (int column = 0; column < 13; ++column)
            {
                const int x = 8 + 4 * column;
                const int y = 7 + 3 * row;
                if (std::abs(x - 16) <= 4 && y <= 10)
                    continue;  // the stage and its aisle
                floor += "<d x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" id=\"table2_style0\"/>";
            }
        return floor + "</DefaultLayer></Pole>";
    }

    // The café at scale as it opens: its tutorial done and its comics seen,
    // its eight staff hired (the musician with both players of its band),
    // its first story quests begun.
    sTestAids scaleAids()
    {
        sTestAids aids;
        aids.mTutorialTaught = true;
        aids.mComicsSeen = true;
        aids.mHire = "barista1 barista2 waiter1 waiter2 courier1 musician1:2";
        aids.mQuests = "story0_client_service story0_first_brew";
        return aids;
    }

    // The café at scale running, its first visitor in, then filled with
    // _visitors more by logic frames (every device kept at work); false, with
    // the benchmark skipped, if it did not start or take them in.
    bool fillScaleCafe(benchmark::State& _state, cGameRun& _cafe, size_t _visitors)
    {
        if (!_cafe.frameUntilCafeRuns(1000))
        {
            _state.SkipWithError("the café did not start");
            return false;
        }
        const auto frame = [&_cafe]
        {
            cBusyCafe::keepCooking();
            _cafe.logicFrame();
        };
        for (int i = 0; i < 300; ++i)
            frame();
        cBusyCafe busy;
        if (!fillCafe(busy, _visitors + cGameProfile::getInstance()->getVisitors().size(),
                      int(_visitors) * kArrivalFrames * 2, frame))
        {
            _state.SkipWithError("the café did not take in its visitors");
            return false;
        }
        // Five seconds of play: the last ones walk to their seats.
        for (int i = 0; i < 300; ++i)
            frame();
        return true;
    }

    // What the café at scale holds: the counters "visitors", "walking",
    // "staff" (on the floor) and "working" (devices cooking or loading).
    void countScaleCafe(benchmark::State& _state, int _working)
    {
        const cGameProfile* cafe = cGameProfile::getInstance();
        _state.counters["visitors"] = double(cafe->getVisitors().size());
        _state.counters["walking"] = walkingVisitors();
        double staff = 0;
        for (const cGamePersonal* member : cafe->getPersonalOnScene())
        {
            staff += 1;
            if (const cMusician* musician = dynamic_cast<const cMusician*>(member))
                for (tez::UInt player = 0; player < 2; ++player)
                    staff += musician->getBandPlayer(player) ? 1 : 0;
        }
        _state.counters["staff"] = staff;
        _state.counters["working"] = _working;
    }

    // The café's logic frame, not drawn, with N more visitors in the café at
    // scale, every device kept at work.
    void VisitorLogic(benchmark::State& _state)
    {
        if (!canRender(_state))
            return;
        const size_t visitors = size_t(_state.range(0));
        cGameRun cafe(true, {{"game/pole.xml", scaleFloor()}}, scaleAids());
        if (!cafe.frameUntilCafeRuns(1000))
        {
            _state.SkipWithError("the café did not start");
            return;
        }
        int working = 0;
        const auto frame = [&cafe, &working]
        {
            working = cBusyCafe::keepCooking();
            cafe.logicFrame();
        };
        const auto frames = [&frame](int _count)
        {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < _count; ++i)
                frame();
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                   _count;
        };
        // The staff come in and the café's own first visitor comes; then the
        // frame of a café without the others.
        frames(600);
        const size_t before = cGameProfile::getInstance()->getVisitors().size();
        const double without = frames(300);
        cBusyCafe busy;
        if (!fillCafe(busy, visitors + before, int(visitors) * kArrivalFrames * 2, frame))
        {
            _state.SkipWithError("the café did not take in its visitors");
            return;
        }
        frames(300);
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : _state)
            frame();
        const double with =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
            double(_state.iterations());
        countScaleCafe(_state, working);
        _state.counters["without_ms"] = without;
        _state.counters["per_visitor_us"] = (with - without) * 1000 / double(visitors);
    }
    BENCHMARK(VisitorLogic)->Arg(10)->Arg(30)->Arg(60)->Arg(100)->Arg(200)->Iterations(600)->UseRealTime()
        ->Unit(benchmark::kMillisecond);

    // One rendered frame of the café at scale with N more visitors, as the
    // game plays it (input, UI, café, quests and scene logic, render),
    // every device kept at work; the scene is written for the bare side
    // ("CafeAtScale/plain").
    void CafeAtScaleGame(benchmark::State& _state)
    {
        if (!canRender(_state))
            return;
        cGameRun cafe(true, {{"game/pole.xml", scaleFloor()}}, scaleAids());
        if (!fillScaleCafe(_state, cafe, size_t(_state.range(0))))
            return;
        int working = 0;
        const auto frame = [&cafe, &working]
        {
            working = cBusyCafe::keepCooking();
            cafe.frame();
        };
        for (int i = 0; i < 30; ++i)
            frame();
        timeFrames(_state, frame);
        writeEngineScene(_state, frame);
        countScaleCafe(_state, working);
    }
    BENCHMARK(CafeAtScaleGame)->Name("CafeAtScale/game")->Arg(10)->Arg(30)->Arg(60)->Arg(100)->Arg(200)
        ->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);

    // The café module's load, from its activation in the main menu to the
    // first frame of the running café, of the café at scale saved with N
    // more visitors: the first visit fills it, saves it and leaves, as the
    // game menu's way to the main menu does; every timed visit loads it
    // again, saves it and leaves. The counters: "median_s" the median visit,
    // "visitors" how many the last one loaded.
    void CafeLoadAtScale(benchmark::State& _state)
    {
        if (!canRender(_state))
            return;
        // The staff stay hired in the save; the next visits hire no more.
        sTestAids later = scaleAids();
        later.mHire.clear();
        later.mQuests.clear();
        const cTestAids laterAids(later);
        cGameRun game(true, {{"game/pole.xml", scaleFloor()}}, scaleAids());
        if (!fillScaleCafe(_state, game, size_t(_state.range(0))))
            return;
        cGameModule::getInstance()->setVisitPlugIn(laterAids);
        cModuleManager* modules = cModuleManager::getInstance();
        const auto leave = [&game, modules]
        {
            // Saved, as the game menu's way to the main menu saves it; the
            // café's views go at the frame's end.
            cGameProfile::getInstance()->save();
            modules->setCurrentModule(cMainMenuModule::getInstance());
            game.frame();
            game.frame();
        };
        leave();
        std::vector<double> visits;
        size_t loaded = 0;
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
            loaded = cGameProfile::getInstance()->getVisitors().size();
            leave();
        }
        if (!visits.empty())
        {
            std::sort(visits.begin(), visits.end());
            _state.counters["median_s"] = visits[visits.size() / 2];
        }
        _state.counters["visitors"] = double(loaded);
    }
    BENCHMARK(CafeLoadAtScale)->Arg(10)->Arg(30)->Arg(60)->Arg(100)->Arg(200)->Iterations(5)->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
