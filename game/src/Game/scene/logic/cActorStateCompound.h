// A state made of child states run by its own nested machine. Concrete
// compounds push their first children in startImpl and keep the nested
// machine busy by pushing further children from the previous ones' onStop
// callbacks; the compound is finished when the nested machine is empty.
#pragma once

#include "Game/scene/logic/cActorState.h"
#include "Game/scene/logic/cActorStateMachine.h"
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

private:
    std::unique_ptr<cActorStateMachine<T>> mNested;
};
