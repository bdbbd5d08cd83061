// Particle effects per frame, simulated and drawn, against OGRE's own
// ParticleFX plugin: N effects with M live particles each,
// the same 8 x 8 white picture, the same alpha blending, 8-pixel quads in a
// 1024 x 768 window (an orthographic camera for ParticleFX; the UI sprite
// batcher's space for the kit). Each iteration is one frame of 1/60 s:
// simulation, drawing and the buffer swap. Needs a display (Xvfb will do).
//
// Figures are wall-clock time (the driver may draw in threads of its own).
// Each side is meant to run in a process of its own
// (--benchmark_filter=BM_PyroKit/... or BM_ParticleFX/...), interleaved with
// the other over several rounds, as bench/run-all.sh runs them; the process
// tunes the allocator as the engine does, and both sides' pictures have no
// mipmaps. Counters: "alive", the particles drawn in the last frame (the same
// on both sides); "ns_per_particle", the frame's cost divided by that count.
//
// SHOT=<prefix> writes the last frame of each run to <prefix>_<run>.png.
#include "scene/particles/pyroFile.h"
#include "scene/particles/pyroParticleEmitter.h"
#include "pyroMeanings.h"
#include "pyroWriter.h"
#include "scene/particles/pyroRoot.h"
#include "ui/uiRenderable.h"
#include "ui/uiSpriteManager.h"
#include "shell/tezHeapTuning.h"

#include <OgreCamera.h>
#include <OgreMaterialManager.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <iostream>
#include <memory>

using namespace tez;
using namespace PyroParticles;

namespace
{
    // Seconds a particle lives, on both sides. The emission rates are divided by it and the
    // warm-ups last 1.5 times it, so changing it keeps the live count and stretches the warm-up.
    const float LIFE = 1.0f;
    const float FRAME = 1.0f / 60;
    const std::vector<uint8_t> WHITE_PNG = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x06, 0x00, 0x00, 0x00, 0xc4, 0x0f, 0xbe, 0x8b, 0x00, 0x00, 0x00,
        0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0x4f, 0x00, 0x30, 0x8c, 0x0c, 0x05, 0x00, 0x84, 0xb5,
        0xff, 0x01, 0xcd, 0x39, 0x65, 0xc7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

    // The rendering library with a window, ParticleFX and the kit's root.
    struct sOgre
    {
        std::unique_ptr<Ogre::Root> root;
        // The plain pointers from here to viewport belong to the root and its scene manager; they
        // dangle once root is reset.
        Ogre::RenderWindow* window = nullptr;
        Ogre::SceneManager* scene = nullptr;
        Ogre::Camera* camera = nullptr;
        Ogre::Viewport* viewport = nullptr;
        std::unique_ptr<cSpriteManager> sprites;
        std::unique_ptr<cPyroRoot> pyro;
    };
    // Valid between startOgre and stopOgre. The benchmark functions receive only their state, so
    // they reach the window, batcher and kit through it.
    sOgre* gOgre = nullptr;

    void startOgre()
    {
        gOgre = new sOgre();
        gOgre->root = std::make_unique<Ogre::Root>("", "", "particles_bench.log");
        const std::string plugins = TEZ_OGRE_PLUGIN_DIR;
        for (const char* plugin : {"/RenderSystem_GL", "/Codec_STBI", "/Plugin_ParticleFX"})
            gOgre->root->loadPlugin(plugins + plugin);
        // The loop above loads a single render system, so the first in the list is the GL one.
        gOgre->root->setRenderSystem(gOgre->root->getAvailableRenderers().front());
        gOgre->root->initialise(false);
        // With vsync on, the buffer swap would wait for the display and hide the cost of a frame.
        Ogre::NameValuePairList options{{"vsync", "false"}};
        gOgre->window = gOgre->root->createRenderWindow("particles", 1024, 768, false, &options);
        gOgre->scene = gOgre->root->createSceneManager();
        gOgre->camera = gOgre->scene->createCamera("bench");
        gOgre->camera->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
        gOgre->camera->setOrthoWindow(1024, 768);
        gOgre->camera->setNearClipDistance(1);
        // With a 1024 x 768 orthographic window centred on (512, -384), the view spans x from 0 to
        // 1024 and y from 0 down to -768. One unit is one pixel, and pixel (x, y) of the UI's
        // space is world point (x, -y).
        Ogre::SceneNode* eye = gOgre->scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(512, -384, 100));
        eye->attachObject(gOgre->camera);
        gOgre->viewport = gOgre->window->addViewport(gOgre->camera);
        gOgre->viewport->setBackgroundColour(Ogre::ColourValue(0.23f, 0.16f, 0.12f));

        Ogre::ResourceGroupManager::getSingleton().createResourceGroup("GameData");
        Ogre::Image image;
        // The stream reads the vector's bytes in place: false keeps it from freeing them, true
        // makes it read-only. The constructor takes a non-const pointer, hence the cast.
        Ogre::DataStreamPtr png(std::make_shared<Ogre::MemoryDataStream>(
            const_cast<uint8_t*>(WHITE_PNG.data()), WHITE_PNG.size(), false, true));
        image.load(png, "png");
        Ogre::TextureManager::getSingleton().loadImage("bench_white", "GameData", image, Ogre::TEX_TYPE_2D, 0);
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("bench/particle", "GameData");
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        // Without lighting the particle's own colour is what gets blended; without depth writes
        // and checks, overlapping quads all blend instead of hiding one another.
        pass->setLightingEnabled(false);
        pass->setDepthWriteEnabled(false);
        pass->setDepthCheckEnabled(false);
        pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
        pass->createTextureUnitState("bench_white");

        gOgre->sprites = std::make_unique<cSpriteManager>();
        gOgre->sprites->initialise(gOgre->scene, gOgre->viewport, cSpriteManager::UI_RENDER_QUEUE);
        gOgre->pyro = std::make_unique<cPyroRoot>();
        gOgre->pyro->initialise();
    }

    // Undoes startOgre in reverse: the kit and the batcher shut down while the root still lives,
    // and the root goes last, taking the window and scene with it.
    void stopOgre()
    {
        gOgre->pyro->shutdown();
        gOgre->pyro.reset();
        gOgre->sprites->shutdown();
        gOgre->sprites.reset();
        gOgre->root.reset();
        delete gOgre;
    }

    // A file of one layer that keeps _particles particles alive.
    std::vector<uint8_t> steadyEffect(int _particles)
    {
        sPyroFileData file;
        sShape shape;
        shape.name = "white";
        shape.id = 1;
        shape.frames.push_back({WHITE_PNG, 8, 8});
        file.shapes.push_back(shape);
        sLayer layer;
        layer.hasShape = true;
        layer.shapeId = 1;
        layer.sourceAlpha = true;
        layer.colour = cColourTrack({{0, {1, 0.8f, 0.4f, 0.6f}}}, 1, false);
        // Births a second times life gives the live count: for 500 particles, 500 a second living
        // 1 s each hold at 500 once the first second is over.
        layer.curves[L_RATE] = cCurve(float(_particles) / LIFE);
        layer.curves[L_LIFE] = cCurve(LIFE);
        layer.curves[L_SPEED] = cCurve(60);
        // The full circle; the ParticleFX side gets its equivalent from an angle of 180 degrees,
        // which is measured from the emitter's direction to either side.
        layer.curves[L_SPREAD] = cCurve(360);
        layer.curves[L_SIZE] = cCurve(8);
        sEmitter emitter;
        emitter.name = "Main";
        emitter.layers.push_back(layer);
        file.emitters.push_back(emitter);
        return cPyroWriter::write(file);
    }

    // Hands an emitter instance to the sprite batcher as a self-drawn record.
    class cDrawnInstance : public iSelfRenderable
    {
    public:
        explicit cDrawnInstance(std::unique_ptr<IPyroEmitterInstance> _instance) : mInstance(std::move(_instance)) {}
        ~cDrawnInstance() override = default;
        // Only draws. The simulation step is made beforehand, by move and emit in BM_PyroKit's
        // frame.
        void render() override { mInstance->render(); }
        IPyroEmitterInstance& instance() { return *mInstance; }
        // The cast is unchecked: it holds only for instances that really are cPyroParticleEmitter.
        size_t alive() const { return static_cast<const cPyroParticleEmitter&>(*mInstance).getParticleCount(); }

    private:
        std::unique_ptr<IPyroEmitterInstance> mInstance;
    };

    void report(benchmark::State& _state, size_t _alive, const std::string& _side)
    {
        _state.counters["alive"] = double(_alive);
        // The library multiplies the value by the iterations, divides by the seconds and inverts
        // the result. With 10 000 particles and 2 ms a frame: 10 000 * 1e-9 / 0.002 = 0.005,
        // inverted 200 ns a particle.
        _state.counters["ns_per_particle"] = benchmark::Counter(
            double(_alive) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        // A benchmark function may be called several times with growing iteration counts; each
        // call overwrites the file, so the last one's picture stays. A run of 20 effects with 500
        // particles ends in "_kit_20x500.png".
        if (const char* shot = std::getenv("SHOT"))
            gOgre->window->writeContentsToFile(std::string(shot) + "_" + _side + "_" +
                                               std::to_string(_state.range(0)) + "x" +
                                               std::to_string(_state.range(1)) + ".png");
    }

    void BM_PyroKit(benchmark::State& _state)
    {
        const int effects = int(_state.range(0)), particles = int(_state.range(1));
        const std::vector<uint8_t> bytes = steadyEffect(particles);
        cMemoryFileIO input(bytes);
        std::unique_ptr<cPyroFile> file = gOgre->pyro->getLibrary()->loadFile(input);
        file->createDeviceObjects();
        std::vector<std::unique_ptr<cDrawnInstance>> drawn;
        for (int i = 0; i < effects; ++i)
            drawn.push_back(std::make_unique<cDrawnInstance>(file->createEmitterInstance("Main")));
        // The batcher reads the records in place: they live as long as the frames.
        std::vector<sSpriteElement> records(drawn.size());
        // The batcher is given pointers to these elements, so the vector is sized once above and
        // must not grow afterwards.
        for (size_t i = 0; i < drawn.size(); ++i)
            records[i].selfRenderable = drawn[i].get();
        // The effects' clock, shared by the warm-up and the timed frames, so that the timing
        // starts in the middle of a running effect.
        float t = 0;
        // One whole frame: the list is emptied, each effect is stepped and handed over again, then
        // everything is drawn. Time advances by FRAME however long the frame really took.
        auto frame = [&] {
            gOgre->sprites->clearSprites();
            for (size_t i = 0; i < drawn.size(); ++i)
            {
                IPyroEmitterInstance& instance = drawn[i]->instance();
                instance.move(t, FRAME);
                // Effects stand in rows of eight, 110 pixels apart; the row comes from integer
                // division. Effect 13 is in column 5, row 1, at (650, 210).
                instance.emit(t, FRAME, 100 + float(i % 8) * 110, 100 + float(i / 8) * 110, -1, true);
                gOgre->sprites->addSprite(&records[i]);
            }
            gOgre->root->renderOneFrame();
            t += FRAME;
        };
        // Runs untimed past one full life, so that deaths balance births and the timed frames all
        // carry the steady count.
        while (t < LIFE * 1.5f)
            frame();
        for (auto _ : _state)
            frame();
        size_t alive = 0;
        for (const auto& each : drawn)
            alive += each->alive();
        report(_state, alive, "kit");
        // The instances go before the file that created them.
        drawn.clear();
        file.reset();
    }

    void BM_ParticleFX(benchmark::State& _state)
    {
        const int effects = int(_state.range(0)), particles = int(_state.range(1));
        std::vector<Ogre::ParticleSystem*> systems;
        for (int i = 0; i < effects; ++i)
        {
            // The quota is twice the expected count, so the emitter is limited by its rate and not
            // by the pool.
            Ogre::ParticleSystem* system = gOgre->scene->createParticleSystem(size_t(particles) * 2, "GameData");
            system->setMaterialName("bench/particle", "GameData");
            system->setDefaultDimensions(8, 8);
            system->setCullIndividually(false);
            Ogre::ParticleEmitter* emitter = system->addEmitter("Point");
            emitter->setEmissionRate(float(particles) / LIFE);
            emitter->setTimeToLive(LIFE);
            emitter->setParticleVelocity(60);
            emitter->setAngle(Ogre::Degree(180));
            emitter->setDirection(Ogre::Vector3::UNIT_Y);
            emitter->setColour(Ogre::ColourValue(1, 0.8f, 0.4f, 0.6f));
            // The same grid as the kit's, with y negated for the camera's space: effect 13 is at
            // (650, -210).
            Ogre::SceneNode* node = gOgre->scene->getRootSceneNode()->createChildSceneNode(
                Ogre::Vector3(100 + float(i % 8) * 110, -(100 + float(i / 8) * 110), 0));
            node->attachObject(system);
            // Simulates the 1.5 lives of the kit's warm-up without drawing them.
            system->fastForward(LIFE * 1.5f);
            systems.push_back(system);
        }
        // Records from an earlier kit run were local to that run, so the batcher must drop them
        // before anything is drawn here.
        gOgre->sprites->clearSprites();
        // Ten untimed frames keep the set-up done by the first draws out of the figures.
        for (int i = 0; i < 10; ++i)
            gOgre->root->renderOneFrame(FRAME);
        for (auto _ : _state)
        {
            gOgre->sprites->clearSprites();
            // The fixed step drives the particle systems, which advance inside this call; without
            // it they would move by the real time elapsed.
            gOgre->root->renderOneFrame(FRAME);
        }
        size_t alive = 0;
        for (const Ogre::ParticleSystem* system : systems)
            alive += system->getNumParticles();
        report(_state, alive, "particlefx");
        // Removes this run's systems from the shared scene; otherwise the next configuration would
        // draw them as well.
        for (Ogre::ParticleSystem* system : systems)
        {
            system->getParentSceneNode()->detachObject(system);
            gOgre->scene->destroyParticleSystem(system);
        }
    }

    void configurations(benchmark::internal::Benchmark* _bench)
    {
        _bench->ArgNames({"effects", "particles"});
        _bench->Args({10, 100});      // 1 000 particles
        _bench->Args({20, 500});      // 10 000 particles
        _bench->Args({20, 1000});     // 20 000 particles
        _bench->Args({50, 1000});     // 50 000 particles
        _bench->Unit(benchmark::kMicrosecond);
        // The rate behind ns_per_particle is then taken over elapsed time too, not over this
        // thread's processor time.
        _bench->UseRealTime();
    }
}

// This only registers the benchmarks, before main runs; gOgre is still null then, so
// configurations must not use it.
BENCHMARK(BM_PyroKit)->Apply(configurations);
BENCHMARK(BM_ParticleFX)->Apply(configurations);

int main(int _argc, char** _argv)
{
    if (!std::getenv("DISPLAY"))
    {
        std::cerr << "particles: needs a display (run under Xvfb)\n";
        return 1;
    }
    benchmark::Initialize(&_argc, _argv);
    // Comes before startOgre so that the rendering library's and the kit's allocations are made
    // under the tuned settings.
    tuneHeap();
    startOgre();
    benchmark::RunSpecifiedBenchmarks();
    stopOgre();
    return 0;
}
