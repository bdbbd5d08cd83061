// One behaviour of a staff member (walking, idling, an animation, serving),
// run by a cActorStateMachine: started once, updated every frame until it is
// finished, then stopped. T is the staff class that owns it; the state only
// needs T::setIdle. The code that creates a state configures its follow-up,
// flags and callbacks, then hands it to a machine, which keeps it from then on.
#pragma once

#include "utils/tezDelegate1.h"
#include "utils/tezTypes.h"

#include <memory>

template <typename T>
class cActorState
{
public:
    typedef tez::delegates::IDelegate1<cActorState<T>*> tDelegate;

    // Not active, owned, no follow-up, no callbacks, not stopped when
    // replaced. Clears the owner's idle flag at once.
    explicit cActorState(T* _owner) : mOwner(_owner) { mOwner->setIdle(false); }
    // Deletes the callbacks (onStart first, then onStop: the members' order)
    // and the follow-up chain the state still holds.
    virtual ~cActorState() = default;

    cActorState(const cActorState&) = delete;
    cActorState& operator=(const cActorState&) = delete;

    // Invokes onStart with the state, marks it active, then startImpl.
    void start()
    {
        if (mOnStart)
            mOnStart->invoke(this);
        mActive = true;
        startImpl();
    }
    // stopImpl, marks it inactive, then invokes onStop with the state.
    void stop()
    {
        stopImpl();
        mActive = false;
        if (mOnStop)
            mOnStop->invoke(this);
    }

    virtual void startImpl() = 0;
    virtual void updateImpl(tez::Float _dt) = 0;
    virtual void stopImpl() = 0;
    virtual tez::Bool isFinished() const = 0;
    // Whether a switch may replace the state before it has finished.
    virtual tez::Bool canBeInterrupted() const { return true; }

    T* getOwner() const { return mOwner; }

    // The state started when this one finishes; null when there is none.
    cActorState* getNext() const { return mNext.get(); }
    // Replaces the follow-up (and the chain behind it, which is deleted).
    void setNext(std::unique_ptr<cActorState> _next) { mNext = std::move(_next); }
    // Hands the follow-up chain over; the state is left without one.
    std::unique_ptr<cActorState> releaseNext() { return std::move(mNext); }

    // An owned state is deleted by its machine the moment it is replaced; a
    // state that is not owned outlives that moment until the machine's next
    // update (or the machine's end), so the code that observes it (a compound
    // through its children's onStop) may still read it.
    tez::Bool isOwned() const { return mOwned; }
    void setOwned(tez::Bool _owned) { mOwned = _owned; }

    // True from start to stop.
    tez::Bool isActive() const { return mActive; }
    void setActive(tez::Bool _active) { mActive = _active; }

    // When set, a switch that replaces the state while it is active stops it.
    tez::Bool isStopWhenReplaced() const { return mStopWhenReplaced; }
    void setStopWhenReplaced(tez::Bool _stop) { mStopWhenReplaced = _stop; }

    // The callbacks, owned by the state: installing one deletes the previous.
    void setOnStart(tDelegate* _onStart) { mOnStart.reset(_onStart); }
    void setOnStop(tDelegate* _onStop) { mOnStop.reset(_onStop); }

private:
    T* mOwner;
    std::unique_ptr<cActorState> mNext;
    tez::Bool mOwned = true;
    tez::Bool mActive = false;
    tez::Bool mStopWhenReplaced = false;
    std::unique_ptr<tDelegate> mOnStop;
    std::unique_ptr<tDelegate> mOnStart;
};
