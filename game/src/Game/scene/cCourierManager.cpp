/*
 * Keeps the courier's timers and works out the rest from the café when asked: the current order
 * from the phone device's table, the pause between orders from a courier's salary step. Neither
 * result is cached, so a change of staff or salary counts from the next call.
 */
#include "Game/scene/cCourierManager.h"

#include "Data/sPersonalConfig.h"
#include "Data/sSalaryLevel.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/courierOrders.h"
#include "Game/scene/iCafe.h"
#include "utils/tezLog.h"

#include <algorithm>

namespace
{
    tez::Bool isCourier(const cGamePersonal* _member)
    {
        return _member && _member->getKind() == sPersonalConfig::KIND_COURIER;
    }

    // The couriers at work in _cafe, in its order.
    std::vector<cGamePersonal*> couriersAtWork(const iCafe& _cafe)
    {
        std::vector<cGamePersonal*> found;
        // Both iterators must belong to one container, so getPersonalOnScene has to return a
        // reference and not a fresh copy.
        std::copy_if(_cafe.getPersonalOnScene().begin(), _cafe.getPersonalOnScene().end(),
                     std::back_inserter(found), isCourier);
        return found;
    }
}

cCourierManager::cCourierManager(cCafeVisit& _visit) : mVisit(_visit)
{
}

cCourierManager::~cCourierManager() = default;

const tez::Float& cCourierManager::getDeliveryTime() const
{
    return mDeliveryTime;
}

void cCourierManager::setDeliveryTime(const tez::Float& _seconds)
{
    mDeliveryTime = _seconds;
}

const tez::Float& cCourierManager::getWaitTime() const
{
    return mWaitTime;
}

void cCourierManager::setWaitTime(const tez::Float& _seconds)
{
    mWaitTime = _seconds;
}

sCourierOrder cCourierManager::getCurrentOrder() const
{
    sCourierOrder order;
    const iCafe& cafe = mVisit.get<iCafe>();
    const iCourierOrders* phone =
        dynamic_cast<const iCourierOrders*>(cafe.findDeviceByConfigName(courierOrders::kPhoneConfigName));
    // The cast gives null both for a café without the phone and for a device that offers no
    // orders; the caller then gets a default-built order.
    if (!phone)
        return order;
    if (const sCourierOrder* entry = courierOrders::findEntry(cafe, phone->getOrdersByLevel()))
        order = *entry;
    return order;
}

tez::Float cCourierManager::getOrderTime() const
{
    const std::vector<cGamePersonal*> found = couriersAtWork(mVisit.get<iCafe>());
    // 0 means that no courier is at work; the default time below is for a courier whose salary
    // step gives none.
    if (found.empty())
        return 0.0f;
    // The last courier sets the time, while findCourier returns the first: with A and B at work,
    // the time is B's and the courier found is A.
    const cGamePersonal& courier = *found.back();
    const sSalaryLevel* level = courier.getCurrentSalaryLevel();
    const std::vector<sSalaryLevel>& levels = courier.getConfig()->mSalaryLevels;
    if (!level && !levels.empty())
    {
        tez::log::warning(courier.getName() + "'s salary " + std::to_string(courier.getSalary()) +
                          " matches none of its salary steps: the first step's order time is used");
        level = &levels.front();
    }
    // A step with 45 gives 45 seconds; a step with 0, or a courier without any steps, gives the
    // default.
    if (!level || level->mOrderTime == 0)
        return kDefaultOrderTime;
    return tez::Float(level->mOrderTime);
}

cGamePersonal* cCourierManager::findCourier() const
{
    const std::vector<cGamePersonal*> found = couriersAtWork(mVisit.get<iCafe>());
    return found.empty() ? nullptr : found.front();
}
