/*
 * Creates a visitor's bubbles hidden under one holder view, fills them with recipes and mood on
 * request, and reports their showing or hiding back to the visitor. Callers pick a bubble by its
 * eBubble value and show it themselves through the cTipBase they get. The callbacks are free
 * functions that carry no visitor, so they recover it from the actor the bubble is anchored to.
 * The staff icon is the exception: it is made only when asked for, and hangs from the mood tip.
 */
#include "Hud/cVisitorBubbles.h"

#include "Game/scene/cGameVisitor.h"
#include "Hud/cMoodTip.h"
#include "Hud/cOrderTip.h"
#include "Hud/cPersonelIcon.h"
#include "Hud/cWishTip.h"
#include "Hud/cWrongWishTip.h"
#include "ui/views/uiProgressFloat.h"
#include "utils/tezCallStack.h"

namespace
{
    // A bubble loaded from _layout under _holder, anchored to the visitor,
    // hidden and disabled.
    template <typename T>
    tOwnedView<T> makeBubble(cWidgetKit& _kit, const tez::String& _layout, cGameVisitor& _visitor,
                             tez::cView& _holder)
    {
        // The owner holds the bubble before loadLayout runs, so an exception from there does not
        // leave a bubble without an owner.
        tOwnedView<T> bubble(new T(_kit));
        bubble->loadLayout(_layout);
        bubble->setParent(&_holder);
        bubble->setAnchor(static_cast<iScreenAnchor*>(&_visitor));
        bubble->hide();
        bubble->disable();
        return bubble;
    }

    cGameVisitor* visitorOf(cGameActor* _anchor)
    {
        // Null for a null anchor or an actor of another class; the hide callbacks below then do
        // nothing.
        return dynamic_cast<cGameVisitor*>(_anchor);
    }

    void onWishTipHidden(cGameActor* _anchor)
    {
        if (cGameVisitor* visitor = visitorOf(_anchor))
            visitor->onWishTipHidden();
    }

    void onOrderTipHidden(cGameActor* _anchor)
    {
        if (cGameVisitor* visitor = visitorOf(_anchor))
            visitor->onOrderTipHidden();
    }

    void onWrongWishTipHidden(cGameActor* _anchor)
    {
        if (cGameVisitor* visitor = visitorOf(_anchor))
            visitor->onWrongWishTipHidden();
    }

    void onMoodTipShown(cMoodTip* _tip)
    {
        // This hook is handed the tip instead of the anchor, so the actor has to be asked from the
        // tip first.
        if (cGameVisitor* visitor = dynamic_cast<cGameVisitor*>(_tip->getAnchorActor()))
            visitor->onMoodTipShown();
    }
}

cVisitorBubbles::cVisitorBubbles(cWidgetKit& _kit, cGameVisitor& _visitor)
{
    try
    {
        // The holder must exist before the first makeBubble call, which takes it as the parent.
        mHolder.reset(new tez::cView(nullptr));
        mHolder->show();
        mHolder->enable();
        mHolder->absoluteEnable();
        mMoodTip = makeBubble<cMoodTip>(_kit, "game/tips/MoodTip.xml", _visitor, *mHolder);
        mMoodTip->setOnShow(&onMoodTipShown);
        mWishTip = makeBubble<cWishTip>(_kit, "game/tips/WishTip.xml", _visitor, *mHolder);
        mWishTip->setOnHide(&onWishTipHidden);
        // Unlike the other two plain wish tips, the hello gets no hide callback: the visitor is
        // not told when it closes.
        mHelloTip = makeBubble<cWishTip>(_kit, "game/tips/HelloTip.xml", _visitor, *mHolder);
        mOrderTip = makeBubble<cOrderTip>(_kit, "game/tips/OrderTip.xml", _visitor, *mHolder);
        mOrderTip->setOnHide(&onOrderTipHidden);
        mWrongWishTip = makeBubble<cWrongWishTip>(_kit, "game/tips/WrongWishTip.xml", _visitor, *mHolder);
        mWrongWishTip->setOnHide(&onWrongWishTipHidden);
        mWaitingTableTip = makeBubble<cWishTip>(_kit, "game/tips/WaitingTableTip.xml", _visitor, *mHolder);
        // Shares the callback of the wish tip, so the visitor cannot tell from onWishTipHidden
        // alone which of the two has closed.
        mWaitingTableTip->setOnHide(&onWishTipHidden);
    }
    catch (...)
    {
        tez::rethrowTraced("cVisitorBubbles::cVisitorBubbles");
    }
}

cVisitorBubbles::~cVisitorBubbles() = default;

cTipBase& cVisitorBubbles::getBubble(eBubble _bubble) const
{
    // The waiting-table case leaves the switch for the last return, so a value outside the
    // enumerators also yields that tip and every path returns a bubble.
    switch (_bubble)
    {
    case BUBBLE_WISH:
        return *mWishTip;
    case BUBBLE_HELLO:
        return *mHelloTip;
    case BUBBLE_ORDER:
        return *mOrderTip;
    case BUBBLE_WRONG_WISH:
        return *mWrongWishTip;
    case BUBBLE_WAITING_TABLE:
        break;
    }
    return *mWaitingTableTip;
}

cTipBase& cVisitorBubbles::getMoodTip() const
{
    return *mMoodTip;
}

cTipBase* cVisitorBubbles::getStaffIcon() const
{
    // Null until the first showStaffIcon.
    return mStaffIcon.get();
}

void cVisitorBubbles::setRecipes(eBubble _bubble, const sRecipeConfig* const* _wishes, tez::UInt _wishCount,
                                 const sRecipeConfig* _received, tez::UInt _receivedCount)
{
    try
    {
        // The order tip is filled through its own type. The cast in the other branch needs a
        // cWishTip behind the reference, which holds for the wish, hello, wrong-wish and
        // waiting-table tips. A new eBubble value of another type needs its own branch here.
        if (_bubble == BUBBLE_ORDER)
            mOrderTip->setup(_wishes, _wishCount, _received, _receivedCount);
        else
            static_cast<cWishTip&>(getBubble(_bubble)).setup(_wishes, _wishCount, _received, _receivedCount);
    }
    catch (...)
    {
        tez::rethrowTraced("cVisitorBubbles::setRecipes");
    }
}

void cVisitorBubbles::setOrderRecipe(const sRecipeConfig& _recipe)
{
    mOrderTip->setup(&_recipe, false);
}

void cVisitorBubbles::setMood(tez::Float _fraction, const sCustomerMoodConfig* _mood)
{
    try
    {
        // A null _mood changes only the fraction and keeps the face set before.
        mMoodTip->setMood(_fraction);
        if (_mood)
            mMoodTip->setFace(*_mood);
    }
    catch (...)
    {
        tez::rethrowTraced("cVisitorBubbles::setMood");
    }
}

void cVisitorBubbles::setWrongWish(const sRecipeConfig& _wished, const sRecipeConfig& _given)
{
    try
    {
        // Two recipe pointers select the wrong-offer overload of setup, not the one that lists
        // open wishes.
        mWrongWishTip->setup(&_wished, &_given);
        mWrongWishTip->setAlpha(1.0f);
    }
    catch (...)
    {
        tez::rethrowTraced("cVisitorBubbles::setWrongWish");
    }
}

tez::Bool cVisitorBubbles::isMoodBarShown() const
{
    // Both checks are needed: hideMoodBar hides the bar alone, so the tip can be visible without
    // it.
    return mMoodTip->isVisible() && mMoodTip->getBar()->isVisible();
}

void cVisitorBubbles::hideMoodBar()
{
    mMoodTip->getBar()->hide();
}

void cVisitorBubbles::showStaffIcon(const cGamePersonal& _member)
{
    try
    {
        // Each call replaces the former icon with a new one. The kit comes from the mood tip
        // because this class keeps none.
        mStaffIcon.reset(new cPersonelIcon(mMoodTip.get(), mMoodTip->kit()));
        mStaffIcon->setPicture(_member);
        mStaffIcon->updatePos();
        mStaffIcon->showAnimated(true);
        mStaffIcon->setOffset(mStaffIcon->getVisitorOffset());
    }
    catch (...)
    {
        tez::rethrowTraced("cVisitorBubbles::showStaffIcon");
    }
}

void cVisitorBubbles::setShown(tez::Bool _shown)
{
    mHolder->setVisible(_shown);
}

tez::Bool cVisitorBubbles::isShown() const
{
    // Reads the holder's own flag, the one setShown sets. It stays true when every single bubble
    // is hidden.
    return mHolder->isOwnVisible();
}
