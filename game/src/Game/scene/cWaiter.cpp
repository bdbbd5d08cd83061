/*
 * Picks the waiter's jobs and decides during a pass when to visit the serving table. checkJob
 * tries leftovers first, then visitors, then the walk home; a job taken marks its target, so that
 * other waiters pass it over, and the state machine carries it out frame by frame. While a pass
 * runs, needsServingTable looks for an order to collect or place. Recipes are split by canServe
 * into those the waiter fetches itself and those a barista makes, and canMakeRecipe, changeWish
 * and the table trips all rest on that split.
 */
#include "Game/scene/cWaiter.h"

#include "Data/sPersonalConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/cPersonalTaskManager.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/logic/serviceStaffSteps.h"
#include "utils/tezCallStack.h"

#include <vector>

cWaiter::cWaiter(const tez::String& _name, cCafeVisit& _visit) : cGamePersonal(_name, _visit), mMachine(this)
{
    setDraggable(true);
}

cWaiter::~cWaiter() = default;

void cWaiter::process(tez::Float _seconds)
{
    try
    {
        // The empty callback means that the waiter adds nothing of its own to the step shared by
        // the service staff.
        serviceStaffSteps::process(*this, mMachine, _seconds, []() {});
    }
    catch (...)
    {
        tez::rethrowTraced("cWaiter::process");
    }
}

tez::Float cWaiter::getSpeed() const
{
    // The flag picks the coefficient: false for walking here, true for turning in getRotSpeed.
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
        if (!isNeedMoney() && isVisible())
        {
            // Returning here also skips goHome, which would otherwise send a busy waiter away from
            // its job.
            if (getClient() || getCleanTarget())
                return false;
            // Clients are looked for only when no leftovers could be claimed.
            if (takeGarbage() || takeClient())
                return true;
        }
        return serviceStaffSteps::goHome(*this, mMachine);
    }
    catch (...)
    {
        tez::rethrowTraced("cWaiter::checkJob");
    }
}

void cWaiter::cancelJob()
{
    // The pass goes first, while the job it belongs to still stands; the base call then drops that
    // job.
    serviceStaffSteps::releasePass(mMachine);
    cGamePersonal::cancelJob();
}

tez::Bool cWaiter::takeGarbage()
{
    const cActionPointMap& points = visit().get<cActionPointMap>();
    // The role is a set of bits, so a seat with further roles still counts. A seat already
    // assigned to this waiter passes too, and only another waiter's claim rules it out.
    const tez::Bool claimed = serviceStaffSteps::claimGarbage(*this, mMachine, [this, &points](const sActionPoint& _point) {
        if ((_point.role & sActionPoint::ROLE_TABLE_SEAT) == 0 || !_point.hasGarbage() ||
            (_point.assignedWaiter && _point.assignedWaiter != this))
            return false;
        // One waiter to a table.
        for (const sActionPoint& other : points.getActionPoints())
            if (other.device == _point.device && other.assignedWaiter && other.assignedWaiter != this)
                return false;
        return true;
    });
    // This mark is what the filter above tests when another waiter looks for work, so it closes
    // the whole table to the others.
    if (claimed)
        getCleanTarget()->assignedWaiter = this;
    return claimed;
}

tez::Bool cWaiter::takeClient()
{
    // A visitor whose wishes no barista at work can make is not greeted
    // again and again: it is left to the player.
    // A group whose members are not all seated yet is passed over for now,
    // so that it keeps nobody else waiting.
    const cPersonalTaskManager::sTask* best =
        serviceStaffSteps::nearestTask(*this, [this](const cPersonalTaskManager::sTask& _task) {
            // The servable need not be a visitor: without a group it is accepted as it is, but one
            // with a group number is refused, since the group tests need a cGameVisitor.
            cServable* face = _task.mServable;
            const cGameVisitor* visitor = dynamic_cast<const cGameVisitor*>(face);
            if (face->isServiceLocked() || face->getStaff() || (visitor && visitor->isSatisfied()) ||
                !serviceStaffSteps::seatedAt(face, sActionPoint::ROLE_TABLE_SEAT) ||
                (_task.mGroupId != 0 && (!visitor || !isGroupSeated(_task.mGroupId) || !visitor->isGroupFreeFor(this))))
                return false;
            // collectWishes works on the current client, so the candidate is put in only for the
            // trial. Left in place, a refused candidate would make checkJob take the waiter for
            // busy from then on.
            setClient(face);
            const tez::Bool wishes = collectWishes();
            setClient(nullptr);
            clearWishes();
            return wishes;
        });
    if (!best)
        return false;
    // The search cleared the client after each trial, so the winner is set again here.
    setClient(best->mServable);
    if (best->mGroupId == 0)
    {
        best->mServable->lockService(this);
        mMachine.switchState(std::make_unique<cPersonageStateProcessClients<cWaiter>>(this, 1, 0));
        return true;
    }
    // The limit grows with the shop level: at level 2 a pass takes up to 3 members of the group.
    mMachine.switchState(std::make_unique<cPersonageStateProcessClients<cWaiter>>(this, getShopLevel() + 1,
                                                                                 tez::Int(best->mGroupId)));
    return true;
}

tez::Bool cWaiter::isGroupSeated(tez::UInt _groupId) const
{
    const cPersonalTaskManager* tasks = visit().askAfter<cPersonalTaskManager>();
    if (tasks && tasks->isGroupFullyTasked(_groupId))
        return true;
    // A member that found nothing it wishes walked on: the group is the
    // members still staying.
    const iCafe& cafe = visit().get<iCafe>();
    // Only a member that is staying and has no task holds the group back. In a group of three with
    // one leaving and two with tasks, the group counts as seated.
    for (const cGameVisitor* member : cafe.getVisitors())
        if (member->getGroupNumber() == _groupId && !member->isLeaving() && member->getTaskId() == cServable::kNoTask)
            return false;
    return true;
}

// More than a question: a true answer may have reserved an order, set the table recipe and, for a
// group, changed the client. Call it only when the waiter can act on the answer.
tez::Bool cWaiter::needsServingTable()
{
    try
    {
        cGameOrderTable* table = cGameOrderTable::getCurrent();
        if (!table)
            return false;
        // An order already in this waiter's name comes before any new one, but only while one of
        // its clients still wishes it.
        if (const cGameOrder* mine = table->findOrderOfWaiter(this))
            if (findClientWithWish(mine->getRecipe(), false))
                return true;
        if (getClientGroup().empty())
        {
            for (const sRecipeConfig* wish : getWishList())
            {
                if (canServe(wish))
                    continue;
                // Set before the attempt, so that on success it already names the recipe of the
                // trip; a failed attempt is overwritten by the next wish.
                setTableRecipe(wish);
                if (tableOrderFor(wish, getClient(), true))
                    return true;
            }
            return false;
        }
        std::vector<const sRecipeConfig*> wishes;
        // The loop walks a copy, so it stays valid even if a call inside it changes the group.
        for (cServable* member : std::vector<cServable*>(getClientGroup()))
        {
            member->getWishList(wishes);
            for (const sRecipeConfig* wish : wishes)
            {
                if (canServe(wish))
                    continue;
                setTableRecipe(wish);
                // Unlike the single client above, a group member is not given a spoilt order.
                if (tableOrderFor(wish, member, false))
                {
                    // The trip is for this member: its order is put down for it.
                    setClient(member);
                    return true;
                }
            }
        }
        return false;
    }
    catch (...)
    {
        tez::rethrowTraced("cWaiter::needsServingTable");
    }
}

tez::Bool cWaiter::tableOrderFor(const sRecipeConfig* _wish, cServable* _client, tez::Bool _spoiltToo)
{
    // Needs a current serving table, as it is used without a test; needsServingTable returns
    // before this call when there is none.
    cGameOrderTable* table = cGameOrderTable::getCurrent();
    cGameVisitor* visitor = dynamic_cast<cGameVisitor*>(_client);
    for (cGameOrder* order : table->getOrders())
        if (order->getRecipe() == _wish && order->isReady() && !order->getWaiter() && (_spoiltToo || !order->isDead()))
        {
            // The slot is kept to find the order again, and the waiter set on it makes the
            // getWaiter test fail for everyone else. The first match in the table's list wins.
            setOrderIndex(tez::Int(order->getSlot()));
            order->setWaiter(this);
            order->setVisitor(visitor);
            return true;
        }
    // No finished order fits, so a new one is tried. The room is tested first, so a full table is
    // never asked to reserve, and false from reserveOrder is the good result here.
    return table->hasFreePlace() && !table->reserveOrder(_wish, this, visitor);
}

tez::Bool cWaiter::canServe(const sRecipeConfig* _recipe)
{
    // A null recipe gives false, and so does a cake that has components.
    return _recipe && _recipe->mType != sRecipeConfig::KIND_DRINK && _recipe->mComponentCount == 0;
}

tez::Bool cWaiter::canMakeRecipe(const sRecipeConfig* _recipe)
{
    try
    {
        if (canServe(_recipe))
            return true;
        // Without a serving table nothing a barista makes reaches the waiter.
        const iCafe& cafe = visit().get<iCafe>();
        // The test for a barista also prevents endless recursion: the staff on the scene can
        // include waiters, whose own canMakeRecipe would ask the staff again.
        if (_recipe && cGameOrderTable::getCurrent())
            for (cGamePersonal* member : cafe.getPersonalOnScene())
                if (member->getKind() == sPersonalConfig::KIND_BARISTA && member->canMakeRecipe(_recipe))
                    return true;
        return false;
    }
    catch (...)
    {
        tez::rethrowTraced("cWaiter::canMakeRecipe");
    }
}

const sRecipeConfig* cWaiter::changeWish(const sRecipeConfig* _recipe)
{
    try
    {
        if (canServe(_recipe))
            return cGamePersonal::changeWish(_recipe);
        const iCafe& cafe = visit().get<iCafe>();
        // The first barista with a replacement decides, in the order of the staff list; the others
        // are not compared. Null comes back when there is no table or no barista finds one.
        if (_recipe && cGameOrderTable::getCurrent())
            for (cGamePersonal* member : cafe.getPersonalOnScene())
                if (member->getKind() == sPersonalConfig::KIND_BARISTA)
                    if (const sRecipeConfig* replacement = member->changeWish(_recipe))
                        return replacement;
        return nullptr;
    }
    catch (...)
    {
        tez::rethrowTraced("cWaiter::changeWish");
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
