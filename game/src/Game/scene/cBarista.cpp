/*
 * Chooses one job at a time and hands it to the behaviour machine as a new state. The client,
 * clean target, locked order, order id and device id show that a job is under way, and checkJob
 * chooses nothing while one of them is set. The order, client or device is therefore noted before
 * the machine switches to its state. The frame itself, the walk home, quitting and leaving run
 * through the shared serviceStaffSteps, which work on this actor and its machine.
 */
#include "Game/scene/cBarista.h"

#include "Game/cCafeVisit.h"
#include "Game/cPersonalTaskManager.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/sActionPoint.h"
#include "Game/scene/logic/PersonageStateBarista.h"
#include "Game/scene/logic/serviceStaffSteps.h"
#include "utils/tezCallStack.h"

cBarista::cBarista(const tez::String& _name, cCafeVisit& _visit) : cGamePersonal(_name, _visit), mMachine(this)
{
    setDraggable(true);
}

cBarista::~cBarista() = default;

void cBarista::process(tez::Float _seconds)
{
    try
    {
        // The shared step decides when to call this. Until the order id is back at -1, checkJob
        // takes no other job.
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
    // The flag selects the coefficient: false here for walking, true in getRotSpeed for turning.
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
            // False leaves the machine alone; going on to goHome here would interfere with the job
            // in hand.
            if (getClient() || getCleanTarget() || getLockedOrder() != -1 || mOrderId != -1 || mDeviceId != -1)
                return false;
            // The || stops at the first job taken, so the machine is switched for one job and the
            // later choices are not tried.
            if (takeTableJob() || takeGarbage() || takeClient())
                return true;
            takeDeviceToRun();
        }
        return serviceStaffSteps::goHome(*this, mMachine);
    }
    catch (...)
    {
        tez::rethrowTraced("cBarista::checkJob");
    }
}

void cBarista::cancelJob()
{
    serviceStaffSteps::releasePass(mMachine);
    cGamePersonal::cancelJob();
}

tez::Bool cBarista::takeTableJob()
{
    cGameOrderTable* table = cGameOrderTable::getCurrent();
    if (!table)
        return false;
    // An order it cannot make keeps its place in the order id: the barista
    // looks at no other until its machine has run empty.
    mOrderId = table->findAnyUncookedOrder();
    const cGameOrder* order = table->findOrder(mOrderId);
    if (order && canMakeRecipe(order->getRecipe()))
    {
        table->setOrderLockCook(mOrderId);
        mMachine.switchState(std::make_unique<cPersonageStateProcessOrder<cBarista>>(this, order->getRecipe()));
        return true;
    }
    // Also reached with an uncooked order it cannot make. mOrderId then stays set while the
    // barista clears the spoilt order.
    const tez::Int spoilt = table->findSpoiledOrder();
    cGameOrder* dead = table->findOrder(spoilt);
    if (!dead)
        return false;
    // The claim is kept on both sides: the locked order holds this barista back from other jobs,
    // and the flag marks the order itself as claimed.
    setLockedOrder(spoilt);
    dead->setClaimedForCleaning(true);
    mMachine.switchState(std::make_unique<cPersonageStateProcessOrderTableGarbage<cBarista>>(this, spoilt));
    return true;
}

tez::Bool cBarista::takeGarbage()
{
    // Only a point that has leftovers itself: another seat of the same
    // device may be what keeps the device from being clean.
    return serviceStaffSteps::claimGarbage(*this, mMachine, [](const sActionPoint& _point) {
        return (_point.role & (sActionPoint::ROLE_BAR_SEAT | sActionPoint::ROLE_BOARD)) != 0 && _point.device &&
               !_point.device->isClean() && _point.hasGarbage();
    });
}

tez::Bool cBarista::takeClient()
{
    const cPersonalTaskManager::sTask* best =
        serviceStaffSteps::nearestTask(*this, [this](const cPersonalTaskManager::sTask& _task) {
            cServable* face = _task.mServable;
            if (face->getStaff() ||
                !serviceStaffSteps::seatedAt(face, sActionPoint::ROLE_BAR_SEAT | sActionPoint::ROLE_BOARD))
                return false;
            // collectWishes works on the current client, so each candidate is made the client for
            // the trial. A refused one is undone together with its wishes, so nothing of it
            // reaches the next trial.
            setClient(face);
            if (collectWishes())
                return true;
            setClient(nullptr);
            clearWishes();
            return false;
        });
    if (!best)
        return false;
    // The candidate tried last need not be the nearest, so the client is set again to the one
    // chosen.
    setClient(best->mServable);
    best->mServable->lockService(this);
    mMachine.switchState(std::make_unique<cPersonageStateProcessClients<cBarista>>(this, 1, 0));
    return true;
}

void cBarista::takeDeviceToRun()
{
    const iCafe& cafe = visit().get<iCafe>();
    cGameDevice* device = cafe.findDeviceToRun();
    // getUserFlag gives a pointer that is read here without a null check, so a device to run must
    // have a flag. While it is raised, mDeviceId stays at -1 and no start is begun.
    if (!device || *device->getUserFlag())
        return;
    mDeviceId = tez::Int(device->getId());
    mMachine.switchState(std::make_unique<cPersonageStateProcessRunMachine<cBarista>>(this, device));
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
    // An order id left from the day before would make checkJob refuse every job.
    mOrderId = -1;
}
