// A state made of child states run by its own nested machine. Concrete
// compounds push their first children in startImpl and keep the nested
// machine busy by pushing further children from the previous ones' onStop
// callbacks; the compound is finished when the nested machine is empty.
#pragma once

#include "Game/scene/logic/cActorState.h"
#include "Game/scene/logic/cActorStateMachine.h"
#include "utils/tezMethodDelegate1.h"
#include "utils/tezTypes.h"

#include <memory>

template <typename T>
class cActorStateCompound : public cActorState<T>
{
public:
    // With an empty nested machine of the same owner.
    explicit cActorStateCompound(T* _owner)
        : cActorState<T>(_owner), mNested(std::make_unique<cActorStateMachine<T>>(_owner))
    {
    }

    // Nothing: concrete compounds push their first children here.
    void startImpl() override {}
    // Updates the nested machine while the compound is active.
    void updateImpl(tez::Float _dt) override
    {
        if (this->isActive())
            mNested->update(_dt);
    }
    // Stops the nested current state when it is active; it stays current in
    // the nested machine.
    void stopImpl() override
    {
        cActorState<T>* child = mNested->getCurrent();
        if (child && child->isActive())
            child->stop();
    }
    // True exactly when the nested machine is empty.
    tez::Bool isFinished() const override { return !mNested->getCurrent(); }

    cActorStateMachine<T>& getNested() const { return *mNested; }

protected:
    typedef cActorState<T> tState;

    // Queues _child in the nested machine, not owned, so that the callbacks
    // it ends with may still read it; _onStop and _onStart, when given, are
    // member functions of the concrete compound C, called with the child.
    template <typename C>
    void pushChild(std::unique_ptr<tState> _child, void (C::*_onStop)(tState*), void (C::*_onStart)(tState*) = nullptr)
    {
        C* self = static_cast<C*>(this);
        if (_onStop)
            _child->setOnStop(new tez::delegates::cMethodDelegate1<C, tState*>(nullptr, self, _onStop));
        if (_onStart)
            _child->setOnStart(new tez::delegates::cMethodDelegate1<C, tState*>(nullptr, self, _onStart));
        pushChild(std::move(_child));
    }
    void pushChild(std::unique_ptr<tState> _child)
    {
        _child->setOwned(false);
        mNested->pushState(std::move(_child));
    }

private:
    std::unique_ptr<cActorStateMachine<T>> mNested;
};
