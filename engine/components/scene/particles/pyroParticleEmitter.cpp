/*
 * Simulates one emitter's particles and turns them into textured quads. Each layer has its own
 * particle list: emit adds to it from the layer's curves, move ages and shifts what is there and
 * removes the dead, and render stages the rest through the library. Emitter and layer curves are
 * read at the time since the first move or emit, while the curves that shape a living particle are
 * read at its age as a fraction of its life. If move ran after emit in the same step, new
 * particles would be aged by a whole step more than their birth allows.
 */
#include "pyroParticleEmitter.h"

#include "pyroLibrary.h"
#include "pyroMeanings.h"

#include <algorithm>
#include <cmath>

namespace PyroParticles
{
    namespace
    {
        const float DEGREES_TO_RADIANS = 3.14159265f / 180.0f;
        // A particle lives at least this long, so that its age fraction is finite.
        const float SHORTEST_LIFE = 0.01f;

        // A factor curve counts as 1 without keys.
        float factor(const cCurve& _curve, float _t)
        {
            // Factors are multiplied in, so an emitter without such a curve leaves the layer's
            // value as it is instead of turning it to zero.
            return _curve.getKeys().empty() ? 1.0f : _curve.evaluate(_t);
        }

        uint32_t nextSeed()
        {
            static uint32_t serial = 0;
            // The multiplier is odd, so different serials give different seeds, and the seed is
            // non-zero until the counter wraps. The generator needs that: from zero, its shifts
            // and xors would yield zero for ever.
            return 0x9E3779B9u * ++serial;
        }
    }

    // The initialisers read mContents and then mEmitter, so the class must declare these members
    // in that order. An emitter index out of range throws std::out_of_range.
    cPyroParticleEmitter::cPyroParticleEmitter(cPyroLibrary& _library,
                                               std::shared_ptr<const sPyroFileContents> _contents, size_t _emitter)
        : mLibrary(_library), mContents(std::move(_contents)), mEmitter(mContents->data.emitters.at(_emitter)),
          mLayers(mEmitter.layers.size()), mRandom(nextSeed())
    {
    }

    // Restarts the clock and allows the burst again. The random state is kept, so a replay doesn't
    // repeat the same particles.
    void cPyroParticleEmitter::reset()
    {
        for (sLayerState& layer : mLayers)
        {
            layer.particles.clear();
            layer.pending = 0;
        }
        mHasOrigin = false;
        mBurstDone = false;
    }

    void cPyroParticleEmitter::setOffset(float _x, float _y, float _z)
    {
        mOffsetX = _x;
        mOffsetY = _y;
        mOffsetZ = _z;
    }

    size_t cPyroParticleEmitter::getParticleCount() const
    {
        size_t count = 0;
        for (const sLayerState& layer : mLayers)
            count += layer.particles.size();
        return count;
    }

    float cPyroParticleEmitter::localTime(float _time)
    {
        // The first call after construction or reset fixes the origin, so the effect starts at 0
        // whatever the caller's clock shows. A time before the origin counts as 0.
        if (!mHasOrigin)
        {
            mOrigin = _time;
            mHasOrigin = true;
        }
        return std::max(0.0f, _time - mOrigin);
    }

    float cPyroParticleEmitter::random()
    {
        // xorshift32
        mRandom ^= mRandom << 13;
        mRandom ^= mRandom >> 17;
        mRandom ^= mRandom << 5;
        // The upper 24 bits fit a float exactly, so the result runs from 0 up to but not including
        // 1.
        return float(mRandom >> 8) * (1.0f / 16777216.0f);
    }

    void cPyroParticleEmitter::move(float _time, float _dt)
    {
        // Called only to fix the origin, in case move runs before the first emit.
        localTime(_time);
        for (size_t l = 0; l < mLayers.size(); ++l)
        {
            const sLayer& layer = mEmitter.layers[l];
            std::vector<sParticle>& particles = mLayers[l].particles;
            for (sParticle& p : particles)
            {
                p.age += _dt;
                const float life = p.age / p.life;
                const float gravity = layer.curves[L_GRAVITY].evaluate(life);
                // Drag is the share of velocity lost in this step: a value of 3 with _dt 0.1 keeps
                // 70 percent. Without the clamp, _dt 0.5 would give 1.5 and throw the particle
                // backwards; with it the particle just stops.
                const float drag = std::clamp(layer.curves[L_DRAG].evaluate(life) * _dt, 0.0f, 1.0f);
                p.vy += gravity * _dt;
                p.vx *= 1 - drag;
                p.vy *= 1 - drag;
                // Position uses the velocity already changed by gravity and drag in this step.
                p.x += p.vx * _dt;
                p.y += p.vy * _dt;
                p.angle += p.spin * _dt;
            }
            // Removal waits until the loop is over, and the survivors keep their order, so the
            // drawing order within a layer stays the same from frame to frame.
            particles.erase(std::remove_if(particles.begin(), particles.end(),
                                           [](const sParticle& _p) { return _p.age >= _p.life; }),
                            particles.end());
        }
    }

    void cPyroParticleEmitter::emit(float _time, float _dt, float _x, float _y, float _z, bool _on)
    {
        // Taken before the check of _on, so the clock runs while emission is off. The burst isn't
        // used up then; it waits for the first step with emission on.
        const float curveTime = localTime(_time) * CURVE_TIME_PER_SECOND;
        if (!_on)
            return;
        const float rate = factor(mEmitter.curves[E_RATE], curveTime);
        const float x = _x + mEmitter.curves[E_X].evaluate(curveTime);
        const float y = _y + mEmitter.curves[E_Y].evaluate(curveTime);
        for (size_t l = 0; l < mLayers.size(); ++l)
        {
            const sLayer& layer = mEmitter.layers[l];
            sLayerState& state = mLayers[l];
            // The fraction of a particle left over is carried to the next step, so low rates still
            // emit. A rate of 30 with factor 1 and _dt 0.02 adds 0.6 a step: the first step emits
            // none, the second reaches 1.2, emits one and keeps 0.2.
            state.pending += std::max(0.0f, layer.curves[L_RATE].evaluate(curveTime) * rate * _dt);
            float wanted = std::floor(state.pending);
            state.pending -= wanted;
            if (!mBurstDone)
                wanted += std::max(0.0f, std::floor(layer.curves[L_BURST].evaluate(0)));
            // Counted in whole numbers up to the layer's room: a float count
            // stops growing past 2^24, and a huge one would never end.
            const size_t room = MAX_LAYER_PARTICLES - std::min(MAX_LAYER_PARTICLES, state.particles.size());
            // Particles beyond the room are dropped, not owed: pending has already given up its
            // whole part.
            const size_t count = wanted > 0.0f ? size_t(std::min(wanted, float(room))) : 0;
            for (size_t i = 0; i < count; ++i)
                spawn(layer, state, curveTime, _dt, x, y, _z);
        }
        // Set after the loop, so that each layer gets its burst in the same step.
        mBurstDone = true;
    }

    void cPyroParticleEmitter::spawn(const sLayer& _layer, sLayerState& _state, float _t, float _dt, float _x,
                                     float _y, float _z)
    {
        const std::array<cCurve, sLayer::CURVES>& c = _layer.curves;
        sParticle p;
        // The square root spreads births evenly over the disc instead of crowding the centre: a
        // random 0.25 gives half the radius, and the inner half-radius circle holds a quarter of
        // the area.
        const float radius = mEmitter.curves[E_RADIUS].evaluate(_t) * std::sqrt(random());
        const float around = random() * 2 * 3.14159265f;
        p.x = _x + radius * std::cos(around);
        p.y = _y + radius * std::sin(around);
        p.z = _z;
        // Clamped at zero because a variation larger than the speed would otherwise send the
        // particle the opposite way.
        const float speed = std::max(0.0f, (c[L_SPEED].evaluate(_t) + c[L_SPEED_VARIATION].evaluate(_t) * randomSigned()) *
                                               factor(mEmitter.curves[E_SPEED], _t));
        const float direction =
            (c[L_DIRECTION].evaluate(_t) + c[L_SPREAD].evaluate(_t) * 0.5f * randomSigned()) * DEGREES_TO_RADIANS;
        // Direction 0 gives (0, -speed), which is up since y grows downwards, and 90 degrees gives
        // (speed, 0), to the right.
        p.vx = speed * std::sin(direction);
        p.vy = -speed * std::cos(direction);
        p.life = std::max(SHORTEST_LIFE, (c[L_LIFE].evaluate(_t) + c[L_LIFE_VARIATION].evaluate(_t) * randomSigned()) *
                                             factor(mEmitter.curves[E_LIFE], _t));
        p.size = std::max(0.0f, (c[L_SIZE].evaluate(_t) + c[L_SIZE_VARIATION].evaluate(_t) * randomSigned()) *
                                    factor(mEmitter.curves[E_SIZE], _t));
        p.angle = 0;
        p.spin = (c[L_SPIN].evaluate(_t) + c[L_SPIN_VARIATION].evaluate(_t) * randomSigned()) * DEGREES_TO_RADIANS;
        // Born somewhere within the step: already that old and that far along.
        p.age = random() * _dt;
        p.x += p.vx * p.age;
        p.y += p.vy * p.age;
        // In a long step a short-lived particle can be over before it is first drawn; it is
        // dropped by the same test that move uses.
        if (p.age < p.life)
            _state.particles.push_back(p);
    }

    void cPyroParticleEmitter::render()
    {
        if (!mLibrary.getDevice())
            return;
        for (size_t l = 0; l < mLayers.size(); ++l)
            renderLayer(mEmitter.layers[l], mLayers[l]);
    }

    void cPyroParticleEmitter::renderLayer(const sLayer& _layer, const sLayerState& _state)
    {
        if (_layer.shape == NO_LINK || _state.particles.empty())
            return;
        const sShape& shape = mContents->data.shapes[size_t(_layer.shape)];
        const auto& textures = mContents->textures[size_t(_layer.shape)];
        if (textures.empty())
            return;
        PyroGraphics::IDevice& device = *mLibrary.getDevice();
        // Source alpha without additive is ordinary transparency; with additive, the particle's
        // colour is weighted by its alpha and added to what is behind it.
        device.setBlendFunction(_layer.sourceAlpha ? PyroGraphics::BLEND_SOURCE_ALPHA : PyroGraphics::BLEND_ONE,
                                _layer.additive ? PyroGraphics::BLEND_ONE : PyroGraphics::BLEND_ONE_MINUS_SOURCE_ALPHA);

        // A run is uploaded at once and drawn in pieces the device takes.
        const uint32_t maxQuads = cPyroLibrary::RUN_QUADS;
        PyroGraphics::sParticleVertex* out = mLibrary.getStaging();
        PyroGraphics::ITexture* bound = nullptr;
        uint32_t quads = 0;
        // Mirroring swaps the left and right texture coordinates; the corners stay in place.
        const float u0 = _layer.mirror ? 1.0f : 0.0f;
        const float u1 = 1.0f - u0;
        for (const sParticle& p : _state.particles)
        {
            const uint32_t frame = shape.frameAt(p.age, 0);
            PyroGraphics::ITexture* texture = frame < textures.size() ? textures[frame].get() : nullptr;
            if (!texture)
                continue;
            // Staged quads must be drawn while their own texture is still bound, so the run is
            // flushed before the switch. For the first particle the run is empty and the flush
            // does nothing.
            if (texture != bound || quads == maxQuads)
            {
                mLibrary.drawStaged(quads);
                quads = 0;
                if (texture != bound)
                    device.setTexture(0, texture);
                bound = texture;
            }
            const float life = p.age / p.life;
            const sShapeFrame& picture = shape.frames[frame];
            // The particle's size goes to the picture's longer side and the other side keeps the
            // proportions. Size 10 at scale 1 with a 64 x 32 picture gives half extents 5 and 2.5.
            // A picture without dimensions is drawn square.
            const float longer = std::max(picture.width, picture.height);
            const float size = p.size * factor(_layer.curves[L_SIZE_OVER_LIFE], life) * mScale * 0.5f;
            const float halfWidth = longer > 0 ? size * picture.width / longer : size;
            const float halfHeight = longer > 0 ? size * picture.height / longer : size;
            sColour colour = _layer.colour.evaluate(life);
            colour.a *= std::clamp(factor(_layer.curves[L_OPACITY_OVER_LIFE], life), 0.0f, 1.0f);
            const uint32_t packed = device.convertColour(colour);

            // The scale applies to the position and the size, but the offset is added afterwards
            // and so is in final units. Depth isn't scaled.
            const float cx = p.x * mScale + mOffsetX;
            const float cy = p.y * mScale + mOffsetY;
            const float z = p.z + mOffsetZ;
            const float cosA = std::cos(p.angle), sinA = std::sin(p.angle);
            // Top-left, top-right, bottom-right, bottom-left.
            const float cornerX[4] = {-halfWidth, halfWidth, halfWidth, -halfWidth};
            const float cornerY[4] = {-halfHeight, -halfHeight, halfHeight, halfHeight};
            const float cornerU[4] = {u0, u1, u1, u0};
            const float cornerV[4] = {0, 0, 1, 1};
            // The corners go round the quad in order, as the device's index pattern expects: its
            // two triangles share the diagonal from corner 0 to corner 2.
            PyroGraphics::sParticleVertex* quad = out + quads * 4;
            for (int i = 0; i < 4; ++i)
            {
                // Rotation is about the particle's centre. At 90 degrees the top-left corner (-w,
                // -h) moves to (h, -w), so positive angles turn clockwise on screen.
                quad[i].x = cx + cornerX[i] * cosA - cornerY[i] * sinA;
                quad[i].y = cy + cornerX[i] * sinA + cornerY[i] * cosA;
                quad[i].z = z;
                quad[i].colour = packed;
                quad[i].u = cornerU[i];
                quad[i].v = cornerV[i];
            }
            ++quads;
        }
        // Draws the last, partly filled run, which no texture change or full staging memory has
        // flushed.
        mLibrary.drawStaged(quads);
    }
}
