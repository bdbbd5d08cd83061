// A UI control that plays one ".pyro" particle effect inside the interface.
// It sits in the view tree like any control and is drawn at its own place in
// the UI draw order: its sprite record carries the control as a self-drawn
// object, and the sprite batcher calls render there instead of drawing a quad.
// Particles are born at the control's position, so moving the control moves
// the emitter.
//
// Time: each UI frame's scaled time is collected until it reaches "TimeDelta"
// and then handed to the kit in steps of at most 0.05 s, each step moving the
// live particles and then emitting at the control's position (z -1). A live
// time ("LiveTime", or the time given to start) ends the effect: the time
// still pending is handed over, the finish callback is called, and then the
// control discards itself (auto-kill), restarts from a reset ("AnimLoop"), or
// freezes. With the constant ui/no_pyro set the control has no emitter
// instance and plays nothing.
#pragma once

#include "pyroEmitterInstance.h"
#include "ui/uiRenderable.h"
#include "ui/views/uiControl.h"
#include "utils/tezVector2.h"

#include <memory>

namespace tez
{
    class cPyroEffect : public cControl, public iSelfRenderable
    {
    public:
        typedef void (*fOnFinish)(void* _data);

        // The view type of particle-effect controls.
        static const Int VIEW_TYPE = 5;
        // The longest step handed to the kit at once, seconds.
        static constexpr Float MAX_STEP = 0.05f;

        // A control under _parent; when _xmlFile is not empty, loaded from that
        // layout's root element.
        cPyroEffect(cView* _parent, const String& _xmlFile);
        // The prototype's control part, file, live time, time delta, time
        // offset, offset and use-offset flag, with an instance of its own;
        // not playing, scale 1, no auto-kill, no callback. Shown when the
        // prototype is visible.
        cPyroEffect(const cPyroEffect& _proto);

        Int getType() override;
        // The control's attributes, then "PyroFile" (and its instance); with
        // an instance, "LiveTime", "TimeDelta", "TimeOffset", "PyroScale",
        // "UseOffset".
        void loadXML(iXml* _xml) override;
        void process() override;
        void setPosition(const cVector2& _position) override;
        // No quad: the record carries the control as its self-drawn object.
        void makeSprite(sSpriteElement& _sprite, UInt _frame, Float _alpha) override;
        // Draws the live particles; nothing without an instance.
        void render() override;

        // Starts or restarts the clock (live particles stay): _time when
        // positive, else "LiveTime", else endless; pre-runs "TimeOffset". The
        // callback is kept only with _autoKill and a finite time.
        void start(Bool _autoKill, Float _time, fOnFinish _finishFunc, void* _finishData);
        // Removes every live particle; the effect begins again.
        void reset();
        void setOffset(const cVector2& _offset);
        void setPyroScale(Float _scale);
        // Collects _dt and hands the collected time to the kit once it reaches
        // the time delta, or at once when _force is set.
        void processPyroEffect(Float _dt, Bool _force);

        // Plays _instance in place of the file's (tests and tools).
        void setInstance(std::unique_ptr<PyroParticles::IPyroEmitterInstance> _instance);
        Bool hasInstance() const { return mInstance != nullptr; }
        // Every control lets go of its instance (the kit is shutting down).
        static void releaseAllInstances();

        const String& getFileName() const { return mFileName; }
        Bool isPlaying() const { return mPlaying; }
        Float getRemaining() const { return mRemaining; }
        Float getLiveTime() const { return mLiveTime; }
        Float getTimeDelta() const { return mTimeDelta; }
        Float getTimeOffset() const { return mTimeOffset; }
        Float getPending() const { return mPending; }
        Float getEffectTime() const { return mEffectTime; }
        Float getPyroScale() const { return mScale; }
        cVector2 getOffset() const { return cVector2(mOffsetX, mOffsetY); }
        Bool isAutoKill() const { return mAutoKill; }
        Bool getUseOffset() const { return mUseOffset; }

    protected:
        ~cPyroEffect() override;

    private:
        // Loads the file through the resource manager and makes the instance;
        // nothing with ui/no_pyro set.
        void loadEffect();
        // Hands the scale and offset to the instance.
        void placeEmitter();
        // The live time has run out.
        void endOfLife();

        String mFileName;
        std::unique_ptr<PyroParticles::IPyroEmitterInstance> mInstance;
        fOnFinish mFinish = nullptr;
        void* mFinishData = nullptr;
        Bool mPlaying = false;
        Float mRemaining = 0;
        Float mLiveTime = 0;
        Float mTimeDelta = 0.017f;
        Float mPending = 0;
        Float mTimeOffset = 0;
        Float mEffectTime = 0;
        Float mOffsetX = 0, mOffsetY = 0, mOffsetZ = 0;
        Float mScale = 1;
        Bool mAutoKill = false;
        Bool mUseOffset = false;
        // The pre-run of start used up the live time: the next process ends it.
        Bool mEndDue = false;
    };
}
