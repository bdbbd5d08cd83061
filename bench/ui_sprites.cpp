// The cost of one UI frame with N shown pictures: the UI frame itself (walks,
// fades, freeing, sprite collection, which copies every record into the sprite
// batcher) plus cutting the records into vertices and batches, as the batcher
// does before drawing. Needs no window: textures only know their sizes.
//
// Arguments: N controls, T textures, grouped (1: each texture's controls share
// a depth, so they are drawn together; 0: textures alternate in draw order).
// Counters: sprites and batches per frame. One texture always makes one batch.
#include "ui/uiLogicUI.h"
#include "ui/uiScavenger.h"
#include "ui/uiSpriteManager.h"
#include "ui/views/uiPicture.h"
#include "utils/tezTime.h"

#include <OgreLogManager.h>
#include <OgreTexture.h>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace tez;

namespace
{
    // A texture that only knows its sizes.
    class cSizedTexture : public Ogre::Texture
    {
    public:
        cSizedTexture(Ogre::ResourceHandle _handle, Ogre::uint32 _width, Ogre::uint32 _height)
            : Ogre::Texture(nullptr, "bench" + std::to_string(_handle), _handle, "bench")
        {
            mSrcWidth = mWidth = _width;
            mSrcHeight = mHeight = _height;
        }

    protected:
        void createInternalResourcesImpl() override {}
        void freeInternalResourcesImpl() override {}
    };

    // The UI services a frame needs, without engine or window.
    class cUIBench
    {
    public:
        cUIBench(int _controls, int _textures, bool _grouped)
        {
            if (!Ogre::LogManager::getSingletonPtr())
            {
                mLogManager = std::make_unique<Ogre::LogManager>();
                mLogManager->createLog("ui_sprites.log", true, false, true);
            }
            for (int t = 0; t < _textures; ++t)
                mTextures.push_back(std::make_shared<cSizedTexture>(Ogre::ResourceHandle(t + 1), 64, 64));

            mRoot = new cView(nullptr);
            for (int i = 0; i < _controls; ++i)
            {
                cPicture* picture = new cPicture(mRoot);
                const int texture = i % _textures;
                picture->setPicture(mTextures[size_t(texture)]);
                picture->setSize(cVector2(32, 32));
                picture->setPosition(Float(16 + (i * 37) % 992), Float(16 + (i * 53) % 736));
                picture->setDeep(_grouped ? Float(texture) : 0);
                picture->show();
                picture->enable();
            }
            mRoot->show();
            mRoot->enable();
        }

        ~cUIBench()
        {
            discard(mRoot);
            cScavenger::freeAll();
        }

        // One UI frame, then the records cut into batches.
        void frame()
        {
            mClock.update(1.0f / 60);
            mLogic.process(1.0f / 60);
            const tSpriteRecordVector& sprites = mSprites.getSprites();
            mVertices.resize(cSpriteBatchBuilder::neededVertices(sprites.size()));
            mBuilder.build(sprites, sVertexPlacement(), mVertices.data(), mBatches);
        }

        // Every control rebuilds its sprites in the next frame, as after a move.
        void markAllChanged()
        {
            mLogic.onFullScreenChanged(false);
        }

        size_t sprites() const { return mSprites.getSprites().size(); }
        size_t batches() const { return mBatches.size(); }

    private:
        std::unique_ptr<Ogre::LogManager> mLogManager;
        cTime mClock;
        cSpriteManager mSprites;
        cLogicUI mLogic;
        std::vector<Ogre::ResourcePtr> mTextures;
        cView* mRoot = nullptr;
        cSpriteBatchBuilder mBuilder;
        std::vector<sSpriteVertex> mVertices;
        tSpriteBatchVector mBatches;
    };

    void report(benchmark::State& _state, const cUIBench& _ui)
    {
        _state.counters["sprites"] = double(_ui.sprites());
        _state.counters["batches"] = double(_ui.batches());
        _state.SetItemsProcessed(int64_t(_state.iterations()) * int64_t(_ui.sprites()));
    }

    // Sprites cached in the controls: a still interface.
    void BM_UIFrame(benchmark::State& _state)
    {
        cUIBench ui(int(_state.range(0)), int(_state.range(1)), _state.range(2) != 0);
        ui.frame();
        for (auto _ : _state)
            ui.frame();
        report(_state, ui);
    }

    // Every control rebuilds its sprites each frame: a moving interface.
    void BM_UIFrameRebuild(benchmark::State& _state)
    {
        cUIBench ui(int(_state.range(0)), int(_state.range(1)), _state.range(2) != 0);
        for (auto _ : _state)
        {
            ui.markAllChanged();
            ui.frame();
        }
        report(_state, ui);
    }

    void configurations(benchmark::internal::Benchmark* _bench)
    {
        _bench->ArgNames({"controls", "textures", "grouped"});
        for (int64_t controls : {1000, 10000})
        {
            _bench->Args({controls, 1, 1});
            _bench->Args({controls, 4, 1});
            _bench->Args({controls, 4, 0});
        }
        _bench->Unit(benchmark::kMicrosecond);
    }
}

BENCHMARK(BM_UIFrame)->Apply(configurations);
BENCHMARK(BM_UIFrameRebuild)->Apply(configurations);
BENCHMARK_MAIN();
