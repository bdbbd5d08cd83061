// An effect that animates one text line of the UI as a two-phase cycle that
// repeats while its owner keeps updating it: blinking (opacity), colouring
// (colour) or sizing (glyph scale). Each phase has a length; a smooth effect
// moves the value across the phase, otherwise it only jumps. On the frame in
// which a phase's time is reached the value jumps to the phase's end value
// and the other phase begins from 0 (the time over is dropped). An effect is not a view: it changes the
// text line it was made for, which must outlive it, and is driven only by
// its owner's start, update and stop. Phase times are milliseconds of the
// scaled frame time. Stopping (and starting) gives the text line back the
// value it had when the effect was made.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class cTextLine;
    class iTime;
    class iXml;
}

class cTextEffectBase
{
public:
    // Runs on _time's frame time; _time outlives the effect.
    cTextEffectBase(tez::cTextLine* _target, tez::iTime& _time) : mTarget(_target), mTime(_time) {}
    virtual ~cTextEffectBase() = default;

    // The first phase from its beginning, the saved value back on the text; running.
    virtual void start();
    // The saved value back on the text; not running.
    virtual void stop();
    // Advances the effect by one frame.
    virtual void update();
    // Reads the effect's settings from the root of its layout file; absent or
    // unreadable attributes keep their values.
    virtual void loadXML(tez::iXml* _xml) = 0;

    tez::cTextLine* getTarget() const { return mTarget; }
    tez::Bool isRunning() const { return mRunning; }

    cTextEffectBase(const cTextEffectBase&) = delete;
    cTextEffectBase& operator=(const cTextEffectBase&) = delete;

    tez::Bool isFirstPhase() const { return mFirstPhase; }
    tez::Bool isSmooth() const { return mSmooth; }

protected:
    // The length of a phase, milliseconds.
    virtual tez::Float phaseTime(tez::Bool _first) const = 0;
    // Shows the value at fraction _k (0 to 1) of a phase (smooth effects).
    virtual void applyPhase(tez::Bool _first, tez::Float _k) = 0;
    // Shows the end value of a phase.
    virtual void endPhase(tez::Bool _first) = 0;
    // Puts the value saved at construction back on the text.
    virtual void restore() = 0;

    tez::cTextLine* mTarget;
    tez::Bool mRunning = false;
    tez::Bool mSmooth = false;

private:
    tez::iTime& mTime;
    // Seconds into the current phase.
    tez::Float mTimer = 0;
    tez::Bool mFirstPhase = true;
};
