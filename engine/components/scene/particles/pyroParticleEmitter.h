// The kit's emitter instance: simulates the layers of one emitter of a file
// with the meanings of pyroMeanings.h and draws their particles through the
// library's device, layer by layer in file order, each particle as a quad in
// runs of one texture (see cPyroLibrary::drawStaged).
#pragma once

#include "pyroEmitterInstance.h"
#include "pyroFile.h"

#include <memory>
#include <vector>

namespace PyroParticles
{
    class cPyroLibrary;

    class cPyroParticleEmitter : public IPyroEmitterInstance
    {
    public:
        // The most particles one layer holds alive: a rate or a burst that
        // would make more (a damaged file) spawns up to it and no further.
        static constexpr size_t MAX_LAYER_PARTICLES = 100000;

        // Plays emitter number _emitter of _contents; draws through _library.
        cPyroParticleEmitter(cPyroLibrary& _library, std::shared_ptr<const sPyroFileContents> _contents,
                             size_t _emitter);

        void reset() override;
        void move(float _time, float _dt) override;
        void emit(float _time, float _dt, float _x, float _y, float _z, bool _on) override;
        void render() override;
        void setScale(float _scale) override { mScale = _scale; }
        void setOffset(float _x, float _y, float _z) override;

        // Live particles of all layers.
        size_t getParticleCount() const;

    private:
        struct sParticle
        {
            float x, y, z;
            float vx, vy;
            float age, life;
            float size;
            float angle, spin;     // radians, radians per second
        };

        struct sLayerState
        {
            std::vector<sParticle> particles;
            float pending = 0;     // fractions of particles not yet born
        };

        // The emitter's own time of the caller's _time.
        float localTime(float _time);
        // Uniform in [0, 1).
        float random();
        // Uniform in [-1, 1).
        float randomSigned() { return random() * 2 - 1; }
        void spawn(const sLayer& _layer, sLayerState& _state, float _curveTime, float _dt, float _x, float _y,
                   float _z);
        void renderLayer(const sLayer& _layer, const sLayerState& _state);

        cPyroLibrary& mLibrary;
        std::shared_ptr<const sPyroFileContents> mContents;
        const sEmitter& mEmitter;
        std::vector<sLayerState> mLayers;
        float mScale = 1;
        float mOffsetX = 0, mOffsetY = 0, mOffsetZ = 0;
        // The caller's time at which the emitter began; unset until the first step.
        bool mHasOrigin = false;
        float mOrigin = 0;
        bool mBurstDone = false;
        uint32_t mRandom;
    };
}
