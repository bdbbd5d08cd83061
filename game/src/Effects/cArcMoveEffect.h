// A copy of a control that flies from where the control stands to a target
// point of the UI along a straight line bent sideways by a sine arc (largest
// half-way), optionally after a delay, fading in, turning along its path or
// spinning. On arrival it stands exactly on the target, calls its finish
// callback once and, unless told to stay, discards itself.
#pragma once

#include "ui/views/uiControl.h"
#include "utils/tezVector2.h"

namespace tez
{
    class iTime;
}

class cArcMoveEffect : public tez::cControl
{
public:
    typedef void (*fOnFinish)(cArcMoveEffect* _effect, void* _data);

    // One flight, copied by value into the effect.
    struct sParams
    {
        // The flying element is a copy of this control; it must exist.
        tez::cControl* mPrototype = nullptr;
        // Becomes a child of the effect and travels with it, at mAttachedOffset.
        tez::cControl* mAttached = nullptr;
        // Moved (not re-parented) to the effect's position every moving frame.
        tez::cControl* mFollower = nullptr;
        tez::cVector2 mAttachedOffset{0, 0};
        // UI coordinates.
        tez::cVector2 mTarget{0, 0};
        // UI units per second; not above 0 means arrival on the first frame.
        tez::Float mSpeed = 200.0f;
        fOnFinish mOnFinish = nullptr;
        void* mUserData = nullptr;
        // Rolls the element's frame animation by mAnimationSpeed x frame time.
        tez::Bool mAnimate = false;
        tez::Float mAnimationSpeed = 0;
        // Seconds before the flight starts.
        tez::Float mDelay = 0;
        // The largest sideways offset, reached half-way.
        tez::cVector2 mArc{0, 0};
        // Turns the element along its direction of travel.
        tez::Bool mOrient = false;
        // Fades the element and the attached control in during the flight.
        tez::Bool mFade = false;
        // The current fade value.
        tez::Float mAlpha = 0;
        tez::Bool mRemoveAtEnd = true;
        // Spins the element at mSpinSpeed radians per second (wins over mOrient).
        tez::Bool mSpin = false;
        tez::Float mSpinSpeed = 10.0f;
    };

    // A copy of the prototype under _parent, at the prototype's position,
    // enabled and shown; the attached control is re-parented to it. The
    // flight runs on _time's frame time; _time outlives the effect.
    cArcMoveEffect(tez::cView* _parent, tez::iTime& _time, const sParams& _params);

    // One frame of the flight in the scaled frame time.
    void process() override;

    const sParams& getParams() const { return mParams; }
    const tez::cVector2& getStart() const { return mStart; }
    tez::Float getElapsed() const { return mElapsed; }
    tez::Float getFlightTime() const { return mFlightTime; }
    tez::Bool hasArrived() const { return mArrived; }

protected:
    ~cArcMoveEffect() override = default;

private:
    // Places the element (and what travels with it) where the elapsed time puts it.
    void move(tez::Float _dt);
    // The attached control at the effect's position plus its offset.
    void placeAttached();
    // Snaps to the target and runs the finish callback: once per flight.
    void arrive(tez::Float _dt);

    tez::iTime& mTime;
    sParams mParams;
    tez::cVector2 mStart;
    tez::Float mElapsed = 0;
    tez::Float mFlightTime = 0;
    tez::Bool mArrived = false;
};
