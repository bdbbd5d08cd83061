// The visitor as staff and the player's hand serve it through its cServable
// face: the service lock, the wishes still open, a changed wish and the
// hand-over of a recipe.
#include "Data/randomInt.h"
#include "Data/sProductConfig.h"
#include "Data/sCustomerConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/iAwardCounter.h"
#include "Game/iQuestEvents.h"
#include "Game/playRandomSound.h"
#include "Game/sTut.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iVisitorBubbles.h"
#include "Base/cTipBase.h"
#include "utils/tezCallStack.h"

using tez::Bool;
using tez::UInt;

namespace
{
    // Both recipes have a main product, of one name.
    Bool sameMainProduct(const sRecipeConfig& _first, const sRecipeConfig& _second)
    {
        // Products are compared by Id, not by pointer, so two records of the same product match.
        // If either recipe has no main product the answer is false, even when both lack one.
        return _first.mMainProduct && _second.mMainProduct && _first.mMainProduct->mId == _second.mMainProduct->mId;
    }
}

// Replaces the contents of _wishes with the wishes not yet received, in the order they were made.
// The pointers are the visitor's own, not copies, so the caller must not delete them.
void cGameVisitor::getWishList(std::vector<const sRecipeConfig*>& _wishes) const
{
    try
    {
        _wishes.clear();
        for (UInt i = 0; i < mWishCount && i < kMaxWishes; ++i)
            if (mWishes[i] && !hasRecipe(mWishes[i]->mId))
                _wishes.push_back(mWishes[i]);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::getWishList");
    }
}

// Wishes are matched by pointer, so _old must be the very record the visitor holds, such as one
// from getWishList; an equal copy changes nothing. The loop does not stop at the first match, so
// each place holding _old gets the new recipe.
void cGameVisitor::changeWish(const sRecipeConfig* _old, const sRecipeConfig* _new)
{
    try
    {
        if (!_old || !_new)
            return;
        for (UInt i = 0; i < mWishCount && i < kMaxWishes; ++i)
        {
            if (mWishes[i] != _old)
                continue;
            mWishes[i] = _new;
            // Without bubbles the wish is still changed and the sound still played; only the
            // display is left out.
            if (mBubbles)
            {
                cTipBase& order = mBubbles->getBubble(iVisitorBubbles::BUBBLE_ORDER);
                order.enable();
                order.showAnimated(true);
                mBubbles->setOrderRecipe(*_new);
                order.updatePos();
            }
            playRandomSound(visit().askAfter<tez::iSoundManager>(), mSounds[SOUND_ACCEPT_ORDER_FRUSTRATED]);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::changeWish");
    }
}

// Returns whether the visitor took the recipe, and sets _substitute when it was taken for a wish
// of the same product. With a wish for recipe A, handing over B of A's product is accepted as a
// substitute, while a recipe of another product is refused. A satisfied visitor takes nothing
// more.
Bool cGameVisitor::giveRecipe(const sRecipeConfig& _recipe, Bool& _substitute)
{
    try
    {
        _substitute = false;
        if (mIsSatisfied)
            return false;
        Bool handed = false;
        for (UInt i = 0; i < mWishCount && i < kMaxWishes && !handed; ++i)
        {
            const sRecipeConfig* wish = mWishes[i];
            // A recipe the visitor already has is refused whichever wish is being looked at, so
            // the same one cannot be handed over twice.
            if (!wish || hasRecipe(_recipe.mId))
                continue;
            // Wishes are tried in order, and the first that matches, by recipe or by product, ends
            // the loop through handed. One call therefore never records more than one recipe.
            if (wish->mId == _recipe.mId)
            {
                onReceiveRecipe(_recipe, false);
                handed = true;
            }
            // A recipe without a main product (a hand that makes none) is
            // never a substitute.
            else if (sameMainProduct(*wish, _recipe))
            {
                _substitute = true;
                onReceiveRecipe(_recipe, true);
                mOtherProduct = true;
                handed = true;
            }
        }
        mHandCount = std::max(mHandCount, 1);
        if (handed)
        {
            // Each recipe adds its own rounds to those still left, so a visitor served again while
            // eating simply eats for longer.
            mEatCount += randomInt(1, 2);
            mHaveFood = true;
            // Satisfaction goes by number, so substitutes count in full: three wishes are met by
            // three recipes taken, even if one was not exactly what was asked for.
            mIsSatisfied = mWishCount == mReceivedCount;
        }
        // A lone visitor's staff member is released when that visitor is satisfied; in a group the
        // decision is left to isSlaveSatisfied. This is checked even when the recipe was refused.
        const Bool done = mGroupIndex == kNoGroup ? mIsSatisfied : isSlaveSatisfied();
        if (done && mStaff)
            mStaff->cancelJob();
        // A satisfied member of a group still being served frees its staff
        // member's order once the staff take orders by id.
        return handed;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::giveRecipe");
    }
}

// Carries out everything that follows from a recipe being accepted: the record and its plate,
// quest progress, the award counter, the group's mood and the visitor's satisfaction. giveRecipe
// has already matched it to a wish, so no check is made here.
void cGameVisitor::onReceiveRecipe(const sRecipeConfig& _recipe, Bool _substitute)
{
    try
    {
        // Must run before mIsSatisfied is updated below, because addGotRecipe does nothing for a
        // satisfied visitor and the last recipe would be lost. The slot 0 is ignored for a new
        // recipe, which goes in the next free place.
        addGotRecipe(0, _recipe, true);
        visit().get<iQuestEvents>().incrementTask("sell_xxx", &_recipe, 0);
        visit().get<iQuestEvents>().incrementTask(
            "serve_drink_to_client", sQuestEvent(&_recipe).withCustomer(mCustomer ? mCustomer->mId : tez::String()), 0);
        // Only drinks with at least one component count towards this award.
        if (_recipe.mComponentCount > 0 && _recipe.mType == sRecipeConfig::KIND_DRINK)
            visit().get<iAwardCounter>().incCounter(iAwardCounter::AWARD_COMPLICATED_DRINKS);
        const tez::Float bonus = mCustomer ? mCustomer->mMoodBonus : 0.0f;
        // The customer's bonus goes to the members of the group, not just to the one served. A
        // bonus of 5 adds 5 for the right recipe and takes 5 away for a substitute; without a
        // customer record it is 0.
        for (cGameVisitor* member : sameGroup())
            member->addMoodBonus(_substitute ? -bonus : bonus);
        mIsSatisfied = mWishCount == mReceivedCount;
        if (mIsSatisfied)
            showStaffIcon(false);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::onReceiveRecipe");
    }
}

// Wrong products wait in line and are shown one at a time. Only the first to enter an empty line
// is shown at once; later ones are brought up by onWrongWishTipHidden.
void cGameVisitor::addWrongProduct(const sRecipeConfig& _recipe)
{
    mWrongProducts.push_back(_recipe);
    if (mWrongProducts.size() == 1)
        showWrongWish(true);
}

void cGameVisitor::showWrongWish(Bool _show)
{
    try
    {
        if (!mBubbles)
            return;
        cTipBase& wrongWish = mBubbles->getBubble(iVisitorBubbles::BUBBLE_WRONG_WISH);
        if (!_show)
        {
            // Hiding leaves the waiting products alone; onWrongWishTipHidden is what removes them.
            if (wrongWish.isVisible())
                wrongWish.hideAnimated();
            return;
        }
        cTipBase& mood = mBubbles->getMoodTip();
        if (mood.isVisible())
            mood.hideAnimated();
        showStaffIcon(false);
        if (mWrongProducts.empty())
            return;
        // The product at the front is shown beside the first wish with the same main product, so
        // the player sees what was asked for and what was given.
        const sRecipeConfig& given = mWrongProducts.front();
        for (UInt i = 0; i < mWishCount && i < kMaxWishes; ++i)
            if (mWishes[i] && sameMainProduct(*mWishes[i], given))
            {
                wrongWish.showAnimated(true);
                mBubbles->setWrongWish(*mWishes[i], given);
                wrongWish.updatePos();
                playRandomSound(visit().askAfter<tez::iSoundManager>(), mSounds[SOUND_ACCEPT_WRONG_ORDER]);
                return;
            }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::showWrongWish");
    }
}

void cGameVisitor::onWrongWishTipHidden()
{
    try
    {
        // The product just shown is still at the front and goes now. With two waiting, the first
        // call shows the second, and the next call empties the line and moves on to the tutorial.
        // The check is needed because erasing from an empty vector is undefined.
        if (!mWrongProducts.empty())
            mWrongProducts.erase(mWrongProducts.begin());
        if (!mWrongProducts.empty())
        {
            showWrongWish(true);
            return;
        }
        sTut(visit().askAfter<cTutorial>(), "bad_order").showOnActor(this);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::onWrongWishTipHidden");
    }
}

// A visitor in a group is locked as soon as any member of that group has a staff member, so two
// staff do not serve the same group. A lone visitor is locked by its order having been taken, not
// by mStaff.
Bool cGameVisitor::isServiceLocked() const
{
    if (mGroupIndex == kNoGroup)
        return mOrderTaken;
    const iCafe& cafe = visit().get<iCafe>();
    for (const cGameVisitor* visitor : cafe.getVisitors())
        if (visitor->mGroupIndex == mGroupIndex && visitor->mStaff)
            return true;
    // Still answers for this visitor when it is not in the café's own list.
    return mStaff != nullptr;
}

void cGameVisitor::lockService(cGamePersonal* _staff)
{
    try
    {
        // The base class takes the lock first. The icon is only display, and is left out when
        // there are no bubbles or no staff member.
        cServable::lockService(_staff);
        if (_staff && mBubbles)
            mBubbles->showStaffIcon(*_staff);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::lockService");
    }
}

void cGameVisitor::unlockService()
{
    try
    {
        cServable::unlockService();
        // The lock is already released at this point, so a visitor without bubbles or without an
        // icon is unlocked all the same.
        if (cTipBase* icon = mBubbles ? mBubbles->getStaffIcon() : nullptr)
        {
            icon->hide();
            icon->disable();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::unlockService");
    }
}

Bool cGameVisitor::conversationEnded() const
{
    return mIsSatisfied || mOrderTipSeen;
}

cPersonalTaskManager* cGameVisitor::getStaffTasks() const
{
    return visit().askAfter<cPersonalTaskManager>();
}

cTipBase* cGameVisitor::getOrderTip() const
{
    // Null while the visitor has no bubbles, so callers must check before using the tip.
    return mBubbles ? &mBubbles->getBubble(iVisitorBubbles::BUBBLE_ORDER) : nullptr;
}

cTipBase* cGameVisitor::getWishTip() const
{
    return mBubbles ? &mBubbles->getBubble(iVisitorBubbles::BUBBLE_WISH) : nullptr;
}
