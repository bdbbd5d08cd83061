// A full-screen picture that fades its alpha towards a target at a steady
// speed, counted in the scaled frame time, and tells a callback once the
// target is reached. At alpha 0 it hides and stops being processed.
#pragma once

#include "ui/views/uiPicture.h"

// One fade: the alpha to reach, the seconds a full fade (0 to 1) takes, and
// the function called once it is reached (null: none).
struct sFadeInfo
{
    typedef void (*fOnFaded)();

    tez::Float mTarget = 0;
    tez::Float mTime = 0;
    fOnFaded mCallback = nullptr;
};

class cFadeEffect : public tez::cPicture
{
public:
    // A root picture at _alpha (at most 1): shown and enabled above 0, hidden
    // and disabled at 0 or less. Idle: speed 0, target 0, no callback.
    explicit cFadeEffect(tez::Float _alpha);

    // Starts _fade: the speed is 1 / time (0 for no time), negative when the
    // alpha must fall, 0 when it is already at the target (clamped to 0..1);
    // the picture shows and is processed until the fade ends.
    void setFade(const sFadeInfo& _fade);
    // The picture's step; then, unless idle, one step of the fade: the alpha
    // moves by the frame time times the speed and stops at the target; in the
    // frame after that the fade is over: the callback runs once and, at
    // alpha 0, the picture hides.
    void process() override;

    // True while no fade runs.
    tez::Bool isFinished() const { return mFinished; }
    tez::Float getFadeAlpha() const { return mAlpha; }
    tez::Float getTargetAlpha() const { return mTargetAlpha; }
    tez::Float getSpeed() const { return mSpeed; }

protected:
    ~cFadeEffect() override = default;

private:
    tez::Float mSpeed = 0;
    tez::Float mAlpha = 0;
    tez::Float mTargetAlpha = 0;
    sFadeInfo::fOnFaded mCallback = nullptr;
    tez::Bool mFinished = true;
};
