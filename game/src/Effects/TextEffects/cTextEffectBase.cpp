/*
 * Runs the two-phase clock behind the text effects; update() does not check mRunning, so that is
 * left to the caller.
 */
#include "cTextEffectBase.h"

#include "utils/tezTime.h"

void cTextEffectBase::start()
{
    mTimer = 0;
    mFirstPhase = true;
    restore();
    mRunning = true;
}

void cTextEffectBase::stop()
{
    mRunning = false;
    restore();
}

void cTextEffectBase::update()
{
    mTimer += mTime.getFrameTime();
    const tez::Float t = mTimer * 1000;
    const tez::Float length = phaseTime(mFirstPhase);
    // A phase of length 0 ends here at once, so the division below never meets a zero length.
    if (t >= length)
    {
        endPhase(mFirstPhase);
        mTimer = 0;
        mFirstPhase = !mFirstPhase;
    }
    else if (mSmooth)
        applyPhase(mFirstPhase, t / length);
}
