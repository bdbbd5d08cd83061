// One playing copy of an emitter of a ".pyro" file, as the particle-effect
// control drives it: time is handed over in steps, each step first moving the
// live particles, then emitting new ones at a point; render draws them.
// A particle at position p is drawn at scale x p + offset.
#pragma once

namespace PyroParticles
{
    class IPyroEmitterInstance
    {
    public:
        virtual ~IPyroEmitterInstance() = default;

        // Removes every live particle; the emitter begins again.
        virtual void reset() = 0;
        // Ages and moves the live particles by _dt seconds; _time is the
        // caller's clock at the start of the step.
        virtual void move(float _time, float _dt) = 0;
        // Emits the particles of the step [_time, _time + _dt] at (_x, _y, _z);
        // nothing when _on is false.
        virtual void emit(float _time, float _dt, float _x, float _y, float _z, bool _on) = 0;
        virtual void render() = 0;
        virtual void setScale(float _scale) = 0;
        virtual void setOffset(float _x, float _y, float _z) = 0;
    };
}
