#include "FrontEnd/cFadeEffect.h"

#include "utils/tezTime.h"

#include <algorithm>

cFadeEffect::cFadeEffect(tez::Float _alpha) : tez::cPicture(nullptr)
{
    mAlpha = std::min(_alpha, 1.0f);
    if (mAlpha <= 0)
    {
        mAlpha = 0;
        hide();
        disable();
    }
    else
    {
        show();
        enable();
    }
    setAlpha(mAlpha);
}

void cFadeEffect::setFade(const sFadeInfo& _fade)
{
    mFinished = false;
    mSpeed = _fade.mTime > 0 ? 1.0f / _fade.mTime : 0.0f;
    mTargetAlpha = std::clamp(_fade.mTarget, 0.0f, 1.0f);
    mCallback = _fade.mCallback;
    if (mAlpha > mTargetAlpha)
        mSpeed = -mSpeed;
    else if (mAlpha == mTargetAlpha)
        mSpeed = 0;
    show();
    enable();
}

void cFadeEffect::process()
{
    tez::cPicture::process();
    if (mFinished)
        return;
    if (mSpeed != 0)
    {
        tez::iTime* time = tez::iTime::getInstance();
        mAlpha += (time ? time->getFrameTime() : 0.0f) * mSpeed;
        if ((mSpeed < 0 && mAlpha <= mTargetAlpha) || (mSpeed > 0 && mAlpha >= mTargetAlpha))
        {
            mAlpha = mTargetAlpha;
            mSpeed = 0;
        }
        setAlpha(mAlpha);
        return;
    }
    mAlpha = mTargetAlpha;
    mFinished = true;
    if (sFadeInfo::fOnFaded callback = mCallback)
    {
        mCallback = nullptr;
        callback();
    }
    if (mAlpha <= 0)
    {
        hide();
        disable();
    }
    setAlpha(mAlpha);
}
