// The barista's own states: cooking an order a waiter left on the serving
// table (ProcessOrder), clearing a spoilt order from the table
// (ProcessOrderTableGarbage with its leaf CleanOrderTable), and starting a
// device that has run empty (ProcessRunMachine).
#pragma once

#include "Game/cCafeVisit.h"
#include "Game/playDbSound.h"
#include "Game/scene/logic/PersonageStateOrderTable.h"

namespace personageStates
{
    // The game sound of a spoilt order wiped off the serving table.
    inline const char* const kCleanTableSound = "clean";

    // Where the barista hands in cooked orders and clears spoilt ones: two
    // columns before the serving table's own cell in its row; the table's
    // use cell when that lies off the floor.
    inline const sPoleCell* baristaTableCell(const cCafeVisit& _visit)
    {
        const cGameOrderTable* table = cGameOrderTable::getCurrent();
        const sPoleCell* own = table ? table->getCellPos() : nullptr;
        const sPoleCell* beside = own ? cellAt(_visit, sCellPoint{own->mColumn - 2, own->mRow}) : nullptr;
        return beside ? beside : tableUseCell(_visit);
    }
}

// Cooks the serving-table order on the barista's order id: fetches its
// products as for a client, then brings it back to the table ready. Ends
// when that is done, or once the order is no longer locked for cooking.
template <typename T>
class cPersonageStateProcessOrder : public cPersonageStateProcessWish<T>
{
public:
    cPersonageStateProcessOrder(T* _owner, const sRecipeConfig* _recipe) : cPersonageStateProcessWish<T>(_owner, _recipe)
    {
    }

    void startImpl() override
    {
        T* owner = this->getOwner();
        cGameOrderTable* table = cGameOrderTable::getCurrent();
        if (cGameOrder* order = table ? table->findOrder(owner->getOrderId()) : nullptr)
            order->setLockedForCooking(true);
        if (owner->getOrderId() != -1)
            this->goToNextProduct();
    }
    void stopImpl() override
    {
        T* owner = this->getOwner();
        owner->setCurrentWish(-1);
        owner->setOrderId(-1);
        if (const sPoleCell* reached = owner->getMoveSpline().getCurrentCell())
            owner->setCell(reached);
        owner->detachFromBones();
    }
    tez::Bool isFinished() const override
    {
        if (!this->getNested().getCurrent())
            return true;
        const cGameOrderTable* table = cGameOrderTable::getCurrent();
        const cGameOrder* order = table ? table->findOrder(this->getOwner()->getOrderId()) : nullptr;
        return order && !order->isLockedForCooking();
    }
    // The cooked order goes back on the table, ready.
    void deliver() override
    {
        T* owner = this->getOwner();
        const sPoleCell* cell = personageStates::baristaTableCell(owner->visit());
        if (!cell)
            return;
        this->pushChild(std::make_unique<cPersonageStateMoveSalver<T>>(owner, cell, this->getRecipe()));
        this->pushChild(std::make_unique<cPersonageStateTableAddOrder<T>>(owner, this->getRecipe(), true));
    }
};

// Wipes a spoilt order off the serving table: the clean animation facing
// angle 0 with the sound "clean". When it ends the order goes and the
// barista's job (its claim on the order) is let go.
template <typename T>
class cPersonageStateCleanOrderTable : public cPersonageStateServiceLeaf<T>
{
public:
    cPersonageStateCleanOrderTable(T* _owner, const sPoleCell* _target, tez::Int _place)
        : cPersonageStateServiceLeaf<T>(_owner, _target, true), mPlace(_place)
    {
    }

    void startImpl() override
    {
        this->setAnimationName(this->getOwner()->getCleanAnimation());
        this->playAnimation();
        this->face(0.0f);
        const cCafeVisit& visit = this->getOwner()->visit();
        playDbSound(visit.askAfter<tez::iSoundManager>(), visit.askAfter<cGameDb>(), personageStates::kCleanTableSound);
    }
    void stopImpl() override
    {
        cGameOrderTable* table = cGameOrderTable::getCurrent();
        if (cGameOrder* order = table && mPlace != -1 ? table->findOrder(mPlace) : nullptr)
        {
            order->setClaimedForCleaning(false);
            table->removeOrder(mPlace);
            tez::log::info(personageStates::who(*this->getOwner()) + " clears a spoilt order from the serving table");
            personageStates::refreshTableList(this->getOwner()->visit());
        }
        this->getOwner()->cancelJob();
    }
    tez::Bool isFinished() const override { return this->isDoneOrHeld(); }

    tez::Int getPlace() const { return mPlace; }

private:
    tez::Int mPlace;
};

// The walk to the barista's table cell and the wipe of the spoilt order on
// _place.
template <typename T>
class cPersonageStateProcessOrderTableGarbage : public cActorStateCompound<T>
{
public:
    cPersonageStateProcessOrderTableGarbage(T* _owner, tez::Int _place) : cActorStateCompound<T>(_owner), mPlace(_place)
    {
    }

    void startImpl() override
    {
        T* owner = this->getOwner();
        const sPoleCell* cell = personageStates::baristaTableCell(owner->visit());
        this->pushChild(std::make_unique<cPersonageStateMove<T>>(owner, cell));
        this->pushChild(std::make_unique<cPersonageStateCleanOrderTable<T>>(owner, cell, mPlace));
    }
    void stopImpl() override {}

    tez::Int getPlace() const { return mPlace; }

private:
    tez::Int mPlace;
};

// Starts a device that has run empty: the walk to its use cell, then, when
// it is still idle, cooking (or loading its first empty output) and the run
// animation. The barista does not wait for the device. While it is on its
// way no other barista chooses the device.
template <typename T>
class cPersonageStateProcessRunMachine : public cActorStateCompound<T>
{
public:
    typedef cActorState<T> tState;

    cPersonageStateProcessRunMachine(T* _owner, cGameDevice* _device) : cActorStateCompound<T>(_owner), mDevice(_device)
    {
    }

    void startImpl() override
    {
        if (const sPoleCell* cell = personageStates::useCell(this->getOwner()->visit(), mDevice))
            this->pushChild(std::make_unique<cPersonageStateMove<T>>(this->getOwner(), cell),
                            &cPersonageStateProcessRunMachine::onArrivedAtMachine);
        mDevice->setUserFlag(true);
    }
    void stopImpl() override
    {
        this->getOwner()->setDeviceId(-1);
        if (cGameDevice* device = personageStates::liveDevice(this->getOwner()->visit(), mDevice))
            device->setUserFlag(false);
    }

    void onArrivedAtMachine(tState*)
    {
        cGameDevice* device = personageStates::liveDevice(this->getOwner()->visit(), mDevice);
        const sDeviceConfig* config = device ? device->getConfig() : nullptr;
        if (!config || (device->isCookingDevice() && device->isCooking()) ||
            (device->usesLoading() && device->isLoading()))
            return;
        for (tez::UInt output = 0; output < sDeviceConfig::kMaxOutputs; ++output)
        {
            if (!config->mOutputs[output] || device->getReadyCount(tez::Int(output)) != 0)
                continue;
            if (device->isCookingDevice())
                device->startCooking(config->mOutputCount);
            else if (device->usesLoading())
                device->startLoading(config->mOutputCount, tez::Int(output));
            else
                return;
            this->pushChild(std::make_unique<cPersonageStateRunMachine<T>>(this->getOwner()));
            return;
        }
    }

    cGameDevice* getDevice() const { return mDevice; }

private:
    cGameDevice* mDevice;
};
