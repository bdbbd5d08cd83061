// The staff member's jobs: its client and the wishes it can make, what it
// claims and lets go, and its day.
#include "Game/scene/cGamePersonal.h"

#include "Data/cGameDb.h"
#include "Data/recipeAvailability.h"
#include "Data/sDeviceConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cServable.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/sActionPoint.h"
#include "Game/scene/servingStaff.h"
#include "utils/tezCallStack.h"

namespace
{
    // The configurations of the café's mounted devices.
    std::vector<const sDeviceConfig*> mountedDevices(const cCafeVisit& _visit)
    {
        std::vector<const sDeviceConfig*> mounted;
        const iCafe& cafe = _visit.get<iCafe>();
        for (const cGameDevice* device : cafe.getDevices())
            if (device->getConfig() && device->isMounted())
                mounted.push_back(device->getConfig());
        return mounted;
    }
}

tez::Bool cGamePersonal::checkJob()
{
    return false;
}

void cGamePersonal::goOut()
{
}

// Gives back what the member holds in turn: its client, wishes and task, the action point it meant
// to clean, its claimed order, and its orders at the table. Each claim is tested before it is
// released and its field is reset afterwards, so the call works with any part of a job in hand, or
// with none.
void cGamePersonal::cancelJob()
{
    try
    {
        if (mClient)
        {
            // The client may name another staff member by now, so lockService(nullptr) is called
            // only while it still names this one.
            if (mClient->getStaff() == this)
                mClient->lockService(nullptr);
            mClient->unlockService();
            mClient = nullptr;
        }
        mWishList.clear();
        clearTask();
        mCurrentWish = -1;
        mClientGroup.clear();
        // A point whose device has gone meanwhile has gone with it.
        const cActionPointMap& points = visit().get<cActionPointMap>();
        if (mCleanTarget && (points.holdsPoint(mCleanTarget)))
            mCleanTarget->claimedForCleaning = false;
        mCleanTarget = nullptr;
        cGameOrderTable* table = cGameOrderTable::getCurrent();
        // The order is kept by number and looked up again, since it may have left the table
        // meanwhile. The number goes back to -1, meaning no order, whether or not the order was
        // found.
        if (mLockedOrder != -1)
        {
            if (cGameOrder* order = table ? table->findOrder(mLockedOrder) : nullptr)
                order->setClaimedForCleaning(false);
            mLockedOrder = -1;
        }
        // The member keeps the cell its movement had reached. Without one, its cell stays as it
        // was.
        if (const sPoleCell* reached = getMoveSpline().getCurrentCell())
            setCell(reached);
        detachFromBones();
        mOrderIndex = -1;
        if (table)
            table->releaseOrdersOf(this);
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::cancelJob");
    }
}

tez::Bool cGamePersonal::checkWish()
{
    return false;
}

tez::Bool cGamePersonal::needsServingTable()
{
    return false;
}

tez::Bool cGamePersonal::canServe(const sRecipeConfig*)
{
    return true;
}

// A recipe asks for a shop level of at least its component count: level 2 makes recipes of two
// components but not of three. The cast to unsigned would turn a negative level into a huge one
// that passes for any recipe, so mShopLevel must not be below 0; checkPay sees to that after
// loading.
tez::Bool cGamePersonal::canMakeRecipe(const sRecipeConfig* _recipe)
{
    return _recipe && tez::UInt(mShopLevel) >= _recipe->mComponentCount;
}

// The number is dropped, so getOrderId goes on answering -1; mOrderIndex is a separate value that
// neither of them touches.
void cGamePersonal::setOrderId(tez::Int)
{
}

tez::Int cGamePersonal::getOrderId() const
{
    return -1;
}

// The current wish is reset along with the list, as it must not outlive the wishes it was chosen
// from. collectWishes empties the list but leaves mCurrentWish alone.
void cGamePersonal::clearWishes()
{
    mWishList.clear();
    mCurrentWish = -1;
}

// Rebuilds the list from the client's present wishes and tells whether anything is in it. Without
// a client the list ends up empty.
tez::Bool cGamePersonal::collectWishes()
{
    try
    {
        mWishList.clear();
        if (!mClient)
            return false;
        tWishList wishes;
        mClient->getWishList(wishes);
        // A wish is kept when the member can make it or when changeWish finds something in its
        // place. In the second case the list still holds the wish as the client made it, not the
        // replacement.
        for (const sRecipeConfig* wish : wishes)
            if (wish && (canMakeRecipe(wish) || changeWish(wish)))
                mWishList.push_back(wish);
        return !mWishList.empty();
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::collectWishes");
    }
}

// Finds a recipe of the same type that has a cost above 0, is available with the mounted devices
// and can be made at the member's shop level. The search does not stop at the first match, so with
// several the last in the database's order is returned; null means none fits. Both callers ask
// only about wishes that canMakeRecipe refuses, so the wish itself cannot come back as its own
// replacement.
const sRecipeConfig* cGamePersonal::changeWish(const sRecipeConfig* _wish)
{
    try
    {
        const cGameDb* db = visit().askAfter<cGameDb>();
        if (!_wish || !db)
            return nullptr;
        const std::vector<const sDeviceConfig*> mounted = mountedDevices(visit());
        const sRecipeConfig* replacement = nullptr;
        for (const auto& entry : db->getRecipes())
        {
            const sRecipeConfig& recipe = entry.second;
            if (recipe.mType == _wish->mType && recipe.mCost > 0 && isRecipeAvailable(recipe, mounted) &&
                canMakeRecipe(&recipe))
                replacement = &recipe;
        }
        return replacement;
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::changeWish");
    }
}

// Changes nothing: it tells whether at least one of the client's wishes is beyond the member but
// has a replacement.
tez::Bool cGamePersonal::CheckChangeWish()
{
    try
    {
        if (!mClient)
            return false;
        tWishList wishes;
        mClient->getWishList(wishes);
        for (const sRecipeConfig* wish : wishes)
            if (wish && !canMakeRecipe(wish) && changeWish(wish))
                return true;
        return false;
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::CheckChangeWish");
    }
}

// Looks through the client group for a visitor with this wish and makes it the current client, so
// that later calls such as hasClientRecipe ask that visitor. When nobody is found, mClient stays
// as it was.
cServable* cGamePersonal::findClientWithWish(const sRecipeConfig* _recipe, tez::Bool _checkReservations)
{
    try
    {
        // Without a group the single client is the answer, whatever the recipe, and it may be
        // null.
        if (mClientGroup.empty())
            return mClient;
        cGameOrderTable* table = cGameOrderTable::getCurrent();
        for (cServable* member : mClientGroup)
        {
            cGameVisitor* visitor = dynamic_cast<cGameVisitor*>(member);
            if (!visitor || !_recipe || !visitor->hasWish(*_recipe))
                continue;
            if (_checkReservations && table && table->reserveOrder(_recipe, this, visitor))
                continue;
            mClient = member;
            return member;
        }
        return nullptr;
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::findClientWithWish");
    }
}

// The cast gives null both for no client and for a client that is not a visitor, and either way
// the answer is false.
tez::Bool cGamePersonal::hasClientRecipe(const tez::String& _recipe) const
{
    const cGameVisitor* visitor = dynamic_cast<const cGameVisitor*>(mClient);
    return visitor && visitor->hasRecipe(_recipe);
}

// Products are kept under the recipe's id. When the answer is false, _product is left untouched,
// so the caller must test the result before using it.
tez::Bool cGamePersonal::getSalverProduct(const sRecipeConfig* _recipe, sSalverProduct& _product) const
{
    if (!_recipe)
        return false;
    const auto found = mSalverProducts.find(_recipe->mId);
    if (found == mSalverProducts.end())
        return false;
    _product = found->second;
    return true;
}

// Puts the member out of sight at the entrance; startDay makes it visible and enabled again.
// Without a pole its position does not change, but it is still hidden and disabled.
void cGamePersonal::placeAtEntrance()
{
    try
    {
        hideNeedMoneyTip();
        if (const cGamePole* pole = visit().askAfter<cGamePole>())
            setCellPos(pole->getEnterPoint().mX, pole->getEnterPoint().mY);
        setVisible(false, true);
        setEnabled(false, true);
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::placeAtEntrance");
    }
}

void cGamePersonal::onRemovedFromScene()
{
}

void cGamePersonal::onShopLevelChanged()
{
}

void cGamePersonal::startDay()
{
    try
    {
        setVisible(true, true);
        setEnabled(true, true);
        setRapid(true);
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::startDay");
    }
}

// Switches the base speeds, which getSpeed and getRotSpeed then multiply by the level's
// coefficients. The rapid pace set by startDay lasts until this is called with false.
void cGamePersonal::setRapid(tez::Bool _on)
{
    mSpeed = _on ? mRapidSpeed : mNormalSpeed;
    mRotSpeed = _on ? mRapidRotSpeed : mNormalRotSpeed;
}

void cancelStaffJob(cGamePersonal& _staff)
{
    _staff.cancelJob();
}
