// Runs a staff member's states one at a time. The current state heads a
// follow-up chain; when it finishes, update stops it and starts its
// follow-up. The machine keeps every state handed to it and deletes each
// exactly once: owned states when they are replaced, states that are not
// owned at the next update, refused states at once, and whatever it still
// holds when it is destroyed (without stopping it).
#pragma once

#include "Game/scene/logic/cActorState.h"
#include "utils/tezCallStack.h"
#include "utils/tezTypes.h"

#include <memory>
#include <vector>

template <typename T>
class cActorStateMachine
{
public:
    typedef cActorState<T> tState;

    // Empty.
    explicit cActorStateMachine(T* _owner) : mOwner(_owner) {}
    virtual ~cActorStateMachine() = default;

    cActorStateMachine(const cActorStateMachine&) = delete;
    cActorStateMachine& operator=(const cActorStateMachine&) = delete;

    // Once per frame with the scaled frame time. An active current state that
    // is finished is stopped, then its follow-up (read after its onStop ran,
    // so a follow-up that callback pushed is honoured) replaces it; any other
    // current state is updated with _dt.
    void update(tez::Float _dt)
    {
        try
        {
            mReplaced.clear();
            if (!mCurrent)
                return;
            if (mCurrent->isActive() && mCurrent->isFinished())
            {
                mCurrent->stop();
                switchState(mCurrent->releaseNext());
            }
            else
                mCurrent->updateImpl(_dt);
        }
        catch (...)
        {
            tez::rethrowTraced("void cActorStateMachine::update(Float)");
        }
    }

    // Makes _state (with its follow-up chain) the current one at once; null
    // empties the machine. Refused, and _state deleted, while the current
    // state is unfinished and cannot be interrupted. The replaced state is
    // stopped first when it is active and asks for it, and its follow-up
    // chain goes with it. When _state fails to start, the error goes on to
    // the caller and the machine is left empty.
    void switchState(std::unique_ptr<tState> _state)
    {
        try
        {
            if (mCurrent && !mCurrent->isFinished() && !mCurrent->canBeInterrupted())
                return;
            if (mCurrent && mCurrent->isStopWhenReplaced() && mCurrent->isActive())
                mCurrent->stop();
            retire(std::move(mCurrent));
            mCurrent = std::move(_state);
            mTail = nullptr;
            if (!mCurrent)
                return;
            // The state's start may queue further states behind its chain.
            mTail = lastOf(mCurrent.get());
            startCurrent();
            mTail = lastOf(mCurrent.get());
        }
        catch (...)
        {
            tez::rethrowTraced("void cActorStateMachine::switchState(cActorState*)");
        }
    }

    // Queues _state behind the last queued state, before the follow-up that
    // state had; on an empty machine, switches to it at once. A state may
    // queue others while it starts: they follow it.
    void pushState(std::unique_ptr<tState> _state)
    {
        try
        {
            if (!mTail)
            {
                switchState(std::move(_state));
                return;
            }
            tState* pushed = _state.get();
            pushed->setNext(mTail->releaseNext());
            mTail->setNext(std::move(_state));
            mTail = pushed;
        }
        catch (...)
        {
            tez::rethrowTraced("void cActorStateMachine::pushState(cActorState*)");
        }
    }

    // The running state; null when the machine is empty.
    tState* getCurrent() const { return mCurrent.get(); }
    // The last state of the current one's follow-up chain; null when empty.
    tState* getTail() const { return mTail; }
    T* getOwner() const { return mOwner; }

private:
    // Starts the new current state; when that fails, the state is marked
    // inactive, leaves the machine with its follow-up chain, and the error
    // goes on.
    void startCurrent()
    {
        try
        {
            mCurrent->start();
        }
        catch (...)
        {
            mCurrent->setActive(false);
            retire(std::move(mCurrent));
            mTail = nullptr;
            throw;
        }
    }

    static tState* lastOf(tState* _state)
    {
        while (_state->getNext())
            _state = _state->getNext();
        return _state;
    }

    // Deletes an owned state now; keeps one that is not owned until the next
    // update, so the code observing it may still read it meanwhile.
    void retire(std::unique_ptr<tState> _state)
    {
        if (_state && !_state->isOwned())
            mReplaced.push_back(std::move(_state));
    }

    T* mOwner;
    std::unique_ptr<tState> mCurrent;
    tState* mTail = nullptr;
    // Replaced states that are not owned, deleted by the next update.
    std::vector<std::unique_ptr<tState>> mReplaced;
};
