#include "Game/scene/cWaiter.h"

#include "Game/scene/logic/serviceStaffSteps.h"
#include "utils/tezCallStack.h"

cWaiter::cWaiter(const tez::String& _name) : cGamePersonal(_name), mMachine(this)
{
    setDraggable(true);
}

cWaiter::~cWaiter() = default;

void cWaiter::process(tez::Float _seconds)
{
    try
    {
        serviceStaffSteps::process(*this, mMachine, _seconds, []() {});
    }
    catch (...)
    {
        tez::rethrowTraced("cWaiter::process");
    }
}

tez::Float cWaiter::getSpeed() const
{
    return getBareSpeed() * serviceStaffSteps::speedCoef(*this, false);
}

tez::Float cWaiter::getRotSpeed() const
{
    return getBareRotSpeed() * serviceStaffSteps::speedCoef(*this, true);
}

tez::Bool cWaiter::checkJob()
{
    try
    {
        if (!isNeedMoney() && isVisible() && (getClient() || getCleanTarget()))
            return false;
        return serviceStaffSteps::goHome(*this, mMachine);
    }
    catch (...)
    {
        tez::rethrowTraced("cWaiter::checkJob");
    }
}

void cWaiter::setOrderId(tez::Int _id)
{
    mOrderId = _id;
}

tez::Int cWaiter::getOrderId() const
{
    return mOrderId;
}

void cWaiter::onFired()
{
    serviceStaffSteps::quit(*this, mMachine);
}

void cWaiter::goOut()
{
    serviceStaffSteps::goOut(*this, mMachine);
}
