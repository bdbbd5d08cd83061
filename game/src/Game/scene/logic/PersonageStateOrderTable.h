// The states with which baristas and waiters use the serving table and
// clear leftovers: the trip to the table that takes a ready order to its
// client or puts a new one down (ProcessOrderTable with its leaves
// TableTakeOrder and TableAddOrder), and clearing a seat's garbage
// (ProcessGarbage with its leaf CleanGarbage). T is cBarista or cWaiter.
#pragma once

#include "Game/cCafeVisit.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/iServingTableList.h"
#include "Game/scene/logic/PersonageStateWish.h"

namespace personageStates
{
    // Where staff put orders down on and take them from the serving table.
    inline const sPoleCell* tableUseCell(const cCafeVisit& _visit)
    {
        return useCell(_visit, cGameOrderTable::getCurrent());
    }

    // The visit's serving-table list shows the table's orders as they are now.
    inline void refreshTableList(const cCafeVisit& _visit)
    {
        iServingTableList& list = _visit.get<iServingTableList>();
        list.updateContent();
    }

}

// Takes the member's ready order from the serving table: the get-thing
// animation at the table. When it ends, the order leaves the table for the
// client of the member's clients who wishes it (who becomes its client),
// and that recipe is the member's table recipe; without such a client the
// order stays and the member has no table recipe.
template <typename T>
class cPersonageStateTableTakeOrder : public cPersonageStateServiceLeaf<T>
{
public:
    explicit cPersonageStateTableTakeOrder(T* _owner) : cPersonageStateServiceLeaf<T>(_owner, nullptr, true) {}

    void startImpl() override
    {
        this->setTargetCell(personageStates::tableUseCell(this->getOwner()->visit()));
        this->startLeaf(this->getOwner()->getGetThingAnimation());
    }
    void stopImpl() override
    {
        T* owner = this->getOwner();
        cGameOrderTable* table = cGameOrderTable::getCurrent();
        const cGameOrder* order = table ? table->findOrderOfWaiter(owner) : nullptr;
        owner->setTableRecipe(nullptr);
        if (order && owner->findClientWithWish(order->getRecipe(), false))
        {
            owner->setTableRecipe(order->getRecipe());
            tez::log::info(personageStates::who(*owner) + " takes '" +
                           (order->getRecipe() ? order->getRecipe()->mId : tez::String()) +
                           "' from the serving table");
            table->removeOrder(tez::Int(order->getSlot()));
        }
        owner->setOrderIndex(-1);
        personageStates::refreshTableList(owner->visit());
    }
    tez::Bool isFinished() const override { return this->isDoneOrHeld(); }
};

// Puts an order down on the serving table: a barista brings back a cooked
// one (_ready: it becomes ready), a waiter puts a new, uncooked one for its
// client (reserved for the waiter and that client). Nothing is put on a
// table that has filled up meanwhile.
template <typename T>
class cPersonageStateTableAddOrder : public cPersonageStateServiceLeaf<T>
{
public:
    cPersonageStateTableAddOrder(T* _owner, const sRecipeConfig* _recipe, tez::Bool _ready)
        : cPersonageStateServiceLeaf<T>(_owner, nullptr, true), mRecipe(_recipe), mReady(_ready)
    {
    }

    void startImpl() override
    {
        T* owner = this->getOwner();
        this->setTargetCell(personageStates::tableUseCell(owner->visit()));
        this->startLeaf(mReady ? owner->getGetThingAnimation() : owner->getDropTableAnimation());
        if (mReady)
            this->face(0.0f);
    }
    void stopImpl() override
    {
        T* owner = this->getOwner();
        if (cGameOrderTable* table = cGameOrderTable::getCurrent())
        {
            const tez::String recipe = mRecipe ? mRecipe->mId : tez::String();
            if (mReady)
            {
                table->setOrderReady(owner->getOrderId());
                tez::log::info(personageStates::who(*owner) + " puts '" + recipe + "' on the serving table ready");
            }
            else if (mRecipe && owner->getTableRecipe())
            {
                const tez::Int place = table->addOrder(owner, mRecipe, false);
                if (cGameOrder* order = place == -1 ? nullptr : table->findOrder(place))
                {
                    owner->setOrderIndex(place);
                    order->setStaffFlag(true);
                    order->setVisitor(dynamic_cast<cGameVisitor*>(owner->getClient()));
                    tez::log::info(personageStates::who(*owner) + " puts an order of '" + recipe +
                                   "' on the serving table");
                }
            }
        }
        owner->setOrderId(-1);
        owner->setCurrentWish(-1);
        personageStates::refreshTableList(owner->visit());
    }
    tez::Bool isFinished() const override { return this->isDoneOrHeld(); }

    const sRecipeConfig* getRecipe() const { return mRecipe; }
    tez::Bool isReady() const { return mReady; }

private:
    const sRecipeConfig* mRecipe;
    tez::Bool mReady;
};

// A trip to the serving table: the member's ready order is taken and
// carried to its client; otherwise a new order of the recipe is put down
// when the table has room; otherwise the member only walks there.
template <typename T>
class cPersonageStateProcessOrderTable : public cActorStateCompound<T>
{
public:
    typedef cActorState<T> tState;

    cPersonageStateProcessOrderTable(T* _owner, const sRecipeConfig* _recipe)
        : cActorStateCompound<T>(_owner), mRecipe(_recipe)
    {
    }

    void startImpl() override
    {
        if (const sPoleCell* table = personageStates::tableUseCell(this->getOwner()->visit()))
            this->pushChild(std::make_unique<cPersonageStateMove<T>>(this->getOwner(), table),
                            &cPersonageStateProcessOrderTable::onArrivedAtTable);
    }
    void stopImpl() override {}

    void onArrivedAtTable(tState*)
    {
        const cGameOrderTable* table = cGameOrderTable::getCurrent();
        if (!table)
            return;
        if (table->findOrderOfWaiter(this->getOwner()))
            this->pushChild(std::make_unique<cPersonageStateTableTakeOrder<T>>(this->getOwner()),
                            &cPersonageStateProcessOrderTable::onOrderPickedUp);
        else if (table->hasFreePlace())
            this->pushChild(std::make_unique<cPersonageStateTableAddOrder<T>>(this->getOwner(), mRecipe, false));
    }
    void onOrderPickedUp(tState*)
    {
        T* owner = this->getOwner();
        if (owner->getClient() && owner->getTableRecipe())
            deliverFromTable();
    }
    void deliverFromTable()
    {
        T* owner = this->getOwner();
        for (std::unique_ptr<tState>& step : personageStates::deliveryTo(owner, owner->getTableRecipe()))
            this->pushChild(std::move(step));
    }

    const sRecipeConfig* getRecipe() const { return mRecipe; }

private:
    const sRecipeConfig* mRecipe;
};

// Wipes the seat the member clears (the clean animation, which holding the
// pointer does not cut short).
template <typename T>
class cPersonageStateCleanGarbage : public cPersonageStateServiceLeaf<T>
{
public:
    cPersonageStateCleanGarbage(T* _owner, const sPoleCell* _target) : cPersonageStateServiceLeaf<T>(_owner, _target, true)
    {
    }

    void startImpl() override { this->startLeaf(this->getOwner()->getCleanAnimation()); }
    tez::Bool isFinished() const override { return this->isDone(); }
};

// Clears the garbage of a seat the member has claimed (its clean target):
// the walk to the serving cell of the seat's device and one wipe; ends
// early once the device is clean by other hands. When it ends the pile
// goes, the claim on the point is let go, and so is the member's job.
template <typename T>
class cPersonageStateProcessGarbage : public cActorStateCompound<T>
{
public:
    cPersonageStateProcessGarbage(T* _owner, sActionPoint* _point) : cActorStateCompound<T>(_owner), mPoint(_point) {}

    void startImpl() override
    {
        T* owner = this->getOwner();
        const sPoleCell* target = personageStates::servingCell(owner->visit(), mPoint);
        if (!target)
            return;
        this->pushChild(std::make_unique<cPersonageStateMove<T>>(owner, target));
        this->pushChild(std::make_unique<cPersonageStateCleanGarbage<T>>(owner, target));
    }
    void stopImpl() override
    {
        T* owner = this->getOwner();
        const cCafeVisit& visit = owner->visit();
        if (sActionPoint* point = personageStates::livePoint(visit, owner->getCleanTarget()))
        {
            if (cGameDevice* device = personageStates::liveDevice(visit, point->device))
            {
                device->cleanGarbage(tez::UInt(point->index));
                tez::log::info(personageStates::who(*owner) + " clears the leftovers at " +
                               std::to_string(point->column) + " " + std::to_string(point->row));
            }
            point->claimedForCleaning = false;
            point->assignedWaiter = nullptr;
        }
        owner->cancelJob();
    }
    tez::Bool isFinished() const override
    {
        const cCafeVisit& visit = this->getOwner()->visit();
        const sActionPoint* point = personageStates::livePoint(visit, this->getOwner()->getCleanTarget());
        if (!this->getNested().getCurrent() || !point)
            return true;
        const cGameDevice* device = personageStates::liveDevice(visit, point->device);
        return device && device->isClean();
    }

    sActionPoint* getPoint() const { return mPoint; }

private:
    sActionPoint* mPoint;
};
