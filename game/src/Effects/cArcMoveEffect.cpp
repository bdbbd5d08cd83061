/*
 * Flies a copy of a control to a target along an arc. The constructor measures the distance and
 * fixes the flight time; process() then waits out the delay, calls move() on each frame of the
 * flight and arrive() once at its end. Position follows from the elapsed time, not from the
 * previous position, so uneven frames do not add up to an error. The countdown and fade value
 * change only the effect's own copy of the parameters.
 */
#include "cArcMoveEffect.h"

#include "ui/uiScavenger.h"
#include "utils/tezCallStack.h"
#include "utils/tezTime.h"

#include <OgreMath.h>
#include <cmath>

cArcMoveEffect::cArcMoveEffect(tez::cView* _parent, tez::iTime& _time, const sParams& _params)
    : tez::cControl(*_params.mPrototype), mTime(_time), mParams(_params)
{
    setParent(_parent);
    if (mParams.mAttached)
    {
        mParams.mAttached->setParent(this);
        mParams.mAttached->show();
        mParams.mAttached->enable();
    }
    mStart = getPosition();
    const tez::Float distance = std::hypot(mParams.mTarget.x - mStart.x, mParams.mTarget.y - mStart.y);
    // A target 300 across and 400 down is 500 away, which takes 2.5 seconds at speed 200.
    mFlightTime = mParams.mSpeed > 0 ? distance / mParams.mSpeed : 0;
    enable();
    show();
}

void cArcMoveEffect::process()
{
    try
    {
        const tez::Float dt = mTime.getFrameTime();
        if (mParams.mDelay > 0)
        {
            // The frame that uses up the delay also returns, so the flight starts on the next one
            // and any time left over is dropped.
            mParams.mDelay -= dt;
            return;
        }
        if (!mArrived)
        {
            mElapsed += dt;
            // A flight time of 0 arrives at once, which keeps move() from dividing by zero.
            if (mElapsed >= mFlightTime)
                arrive(dt);
            else
                move(dt);
        }
        tez::cControl::process();
        // Discarding comes last, after the finish callback and the base class have used the
        // effect.
        if (mArrived && mParams.mRemoveAtEnd)
        {
            disable();
            tez::discard(this);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("void cArcMoveEffect::process()");
    }
}

void cArcMoveEffect::move(tez::Float _dt)
{
    const tez::Float k = mElapsed / mFlightTime;
    // The sine is 0 at both ends and 1 half-way, so the arc leaves start and target exact. For a
    // target 100 to the right and an arc of (0, 50), the half-way offset is (50, 50).
    const tez::Float s = std::sin(Ogre::Math::PI * k);
    const tez::cVector2 before = getPosition();
    setPosition(tez::cVector2(mStart.x + (mParams.mTarget.x - mStart.x) * k + mParams.mArc.x * s,
                              mStart.y + (mParams.mTarget.y - mStart.y) * k + mParams.mArc.y * s));
    placeAttached();
    if (mParams.mFollower)
        mParams.mFollower->setPosition(getPosition());
    if (mParams.mOrient)
    {
        // With x as the first argument, angle 0 means moving along +y and a quarter turn means
        // moving along +x.
        setAngle(std::atan2(getPosition().x - before.x, getPosition().y - before.y));
    }
    if (mParams.mAnimate)
        rollAnimation(mParams.mAnimationSpeed * _dt);
    if (mParams.mFade)
    {
        mParams.mAlpha = k;
        setAlpha(k);
        if (mParams.mAttached)
            mParams.mAttached->setAlpha(k);
    }
    // Set after the orientation and computed from the whole elapsed time, so it replaces that
    // angle rather than adding to it.
    if (mParams.mSpin)
        setAngle(mParams.mSpinSpeed * mElapsed);
}

void cArcMoveEffect::arrive(tez::Float _dt)
{
    // Set before the callback, so hasArrived() is already true inside it and later frames skip the
    // flight.
    mArrived = true;
    mElapsed = mFlightTime;
    setPosition(mParams.mTarget);
    placeAttached();
    if (mParams.mOnFinish)
        mParams.mOnFinish(this, mParams.mUserData);
    if (mParams.mAnimate)
        rollAnimation(mParams.mAnimationSpeed * _dt);
    // The last moving frame left the fade just below 1.
    setAlpha(1);
}

void cArcMoveEffect::placeAttached()
{
    if (mParams.mAttached)
        mParams.mAttached->setPosition(
            tez::cVector2(getPosition().x + mParams.mAttachedOffset.x, getPosition().y + mParams.mAttachedOffset.y));
}
