#include "Game/scene/cBarista.h"

#include "Game/scene/logic/serviceStaffSteps.h"
#include "utils/tezCallStack.h"

cBarista::cBarista(const tez::String& _name) : cGamePersonal(_name), mMachine(this)
{
    setDraggable(true);
}

cBarista::~cBarista() = default;

void cBarista::process(tez::Float _seconds)
{
    try
    {
        serviceStaffSteps::process(*this, mMachine, _seconds, [this]() {
            if (mOrderId != -1)
                mOrderId = -1;
        });
    }
    catch (...)
    {
        tez::rethrowTraced("cBarista::process");
    }
}

tez::Float cBarista::getSpeed() const
{
    return getBareSpeed() * serviceStaffSteps::speedCoef(*this, false);
}

tez::Float cBarista::getRotSpeed() const
{
    return getBareRotSpeed() * serviceStaffSteps::speedCoef(*this, true);
}

tez::Bool cBarista::checkJob()
{
    try
    {
        if (!isNeedMoney() && isVisible())
        {
            if (getClient() || getCleanTarget() || getLockedOrder() != -1 || mOrderId != -1 || mDeviceId != -1)
                return false;
        }
        return serviceStaffSteps::goHome(*this, mMachine);
    }
    catch (...)
    {
        tez::rethrowTraced("cBarista::checkJob");
    }
}

tez::Bool cBarista::checkWish()
{
    return true;
}

void cBarista::setOrderId(tez::Int _id)
{
    mOrderId = _id;
}

tez::Int cBarista::getOrderId() const
{
    return mOrderId;
}

void cBarista::onFired()
{
    serviceStaffSteps::quit(*this, mMachine);
}

void cBarista::goOut()
{
    serviceStaffSteps::goOut(*this, mMachine);
}

void cBarista::startDay()
{
    cGamePersonal::startDay();
    mOrderId = -1;
}
