// The waiter: the staff member who serves the tables, a whole visitor
// group in one pass when its shop level allows, and clears the tables'
// leftovers. Each frame it runs its behaviour machine and, when it has no
// client while the café is open or at the day's end, chooses its next job;
// with none it walks home and idles there.
#pragma once

#include "Game/scene/cGamePersonal.h"
#include "Game/scene/logic/cActorStateMachine.h"

class cWaiter : public cGamePersonal
{
public:
    // Draggable by the player, its machine empty.
    explicit cWaiter(const tez::String& _name);

    void process(tez::Float _seconds) override;
    // The coefficients of its salary step, as the barista's.
    tez::Float getSpeed() const override;
    tez::Float getRotSpeed() const override;
    // Nothing while unpaid or hidden but the walk home; nothing at all
    // while it has a client or a clean target; otherwise the walk home or
    // an idle there.
    tez::Bool checkJob() override;
    void setOrderId(tez::Int _id) override;
    tez::Int getOrderId() const override;
    // As the barista's.
    void onFired() override;
    void goOut() override;

    cActorStateMachine<cWaiter>& getMachine() { return mMachine; }

protected:
    ~cWaiter() override;

private:
    cActorStateMachine<cWaiter> mMachine;
    tez::Int mOrderId = -1;
};
