// The visitor's bubbles: its wishes, the wait for a table, the hello, the
// order being taken, its mood and the icon of the staff member serving it,
// each through the bubbles the café's views made for it (none without them).
#include "Base/cTipBase.h"
#include "Data/sTutorialTip.h"
#include "Game/cCafeVisit.h"
#include "Game/cTutorial.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iVisitorBubbles.h"
#include "utils/tezCallStack.h"

using tez::Bool;

namespace
{
    // Enabled, shown with its animation and placed.
    void showBubble(cTipBase& _bubble)
    {
        // Undoes an earlier disable() from disabled() or retireMoodTip(), so a bubble put away
        // there can be shown again.
        _bubble.enable();
        _bubble.showAnimated(true);
        _bubble.updatePos();
    }
}

void cGameVisitor::disabled()
{
    if (!mBubbles)
        return;
    for (iVisitorBubbles::eBubble bubble : {iVisitorBubbles::BUBBLE_WISH, iVisitorBubbles::BUBBLE_HELLO,
                                            iVisitorBubbles::BUBBLE_ORDER, iVisitorBubbles::BUBBLE_WRONG_WISH,
                                            iVisitorBubbles::BUBBLE_WAITING_TABLE})
        mBubbles->getBubble(bubble).disable();
    mBubbles->getMoodTip().disable();
    // The staff icon comes as a pointer and may be null even when the bubbles exist, so it is
    // checked on its own.
    if (cTipBase* icon = mBubbles->getStaffIcon())
        icon->disable();
}

// Guards the show paths of the wish, waiting and mood tips, which give up while this is true. A
// bubble counts only if it is both visible and enabled itself. Hiding never asks this.
Bool cGameVisitor::isOrderOrWrongWishUp() const
{
    if (!mBubbles)
        return false;
    const cTipBase& order = mBubbles->getBubble(iVisitorBubbles::BUBBLE_ORDER);
    const cTipBase& wrongWish = mBubbles->getBubble(iVisitorBubbles::BUBBLE_WRONG_WISH);
    return (order.isVisible() && order.isOwnEnabled()) || (wrongWish.isVisible() && wrongWish.isOwnEnabled());
}

// Passing false makes showWishTip return before it gets back here, so the visitors do not keep
// calling each other.
void cGameVisitor::hideOtherWishTips() const
{
    const iCafe& cafe = visit().get<iCafe>();
    for (cGameVisitor* visitor : cafe.getVisitors())
        if (visitor != this)
            visitor->showWishTip(false);
}

void cGameVisitor::showStaffIcon(Bool _show) const
{
    cTipBase* icon = mBubbles ? mBubbles->getStaffIcon() : nullptr;
    if (!icon)
        return;
    if (_show)
        icon->show();
    else
        icon->hide();
}

void cGameVisitor::showWishTip(Bool _show)
{
    try
    {
        if (!mBubbles)
            return;
        cTipBase& wish = mBubbles->getBubble(iVisitorBubbles::BUBBLE_WISH);
        // Hiding comes before the guards below, so a wish can be taken down even while the order
        // bubble is up.
        if (!_show)
        {
            wish.hideAnimated();
            return;
        }
        if (isOrderOrWrongWishUp())
            return;
        // Runs before the checks below, so the other visitors' wishes go away even if this visitor
        // ends up showing none, for example with 2 of 2 wishes received.
        hideOtherWishTips();
        if (mReceivedCount >= mWishCount)
            return;
        if (isTutorialPointingElsewhere())
        {
            // Remembers the wish that was held back, so that giveWayToTutorial can bring it up
            // once the tutorial no longer points elsewhere.
            mWishGaveWay = true;
            return;
        }
        showBubble(wish);
        mBubbles->setRecipes(iVisitorBubbles::BUBBLE_WISH, mWishes.data(), mWishCount, mReceived.data(),
                             mReceivedCount);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::showWishTip");
    }
}

// True only if the current tutorial tip has an arrow and a target actor other than this visitor. A
// tip without a target holds nothing back.
Bool cGameVisitor::isTutorialPointingElsewhere() const
{
    const cTutorial* tutorial = visit().askAfter<cTutorial>();
    if (!tutorial || !tutorial->getCurrentTip() || !tutorial->getCurrentTip()->mHasArrow)
        return false;
    const cGameActor* target = tutorial->getTargetActor();
    return target && target != this;
}

void cGameVisitor::giveWayToTutorial()
{
    if (!mBubbles)
        return;
    cTipBase& wish = mBubbles->getBubble(iVisitorBubbles::BUBBLE_WISH);
    if (isTutorialPointingElsewhere())
    {
        // The flag is set only for a wish that was really up, so a visitor that showed none does
        // not gain one when the tutorial moves on.
        if (wish.isOwnVisible() && wish.isOwnEnabled())
        {
            wish.hideAnimated();
            mWishGaveWay = true;
        }
    }
    else if (mWishGaveWay)
    {
        // Cleared before the call, because showWishTip may set it again. A satisfied visitor takes
        // the hiding path instead.
        mWishGaveWay = false;
        showWishTip(!mIsSatisfied);
    }
}

void cGameVisitor::showWaitingTableTip(Bool _show)
{
    try
    {
        if (!mBubbles)
            return;
        cTipBase& waiting = mBubbles->getBubble(iVisitorBubbles::BUBBLE_WAITING_TABLE);
        if (!_show)
        {
            waiting.hideAnimated();
            return;
        }
        if (isOrderOrWrongWishUp())
            return;
        hideOtherWishTips();
        waiting.showAnimated(true);
        // The mood and the staff icon make room for the waiting bubble.
        cTipBase& mood = mBubbles->getMoodTip();
        if (mood.isVisible())
            mood.hideAnimated();
        showStaffIcon(false);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::showWaitingTableTip");
    }
}

void cGameVisitor::showHelloTip(Bool _show)
{
    try
    {
        if (!mBubbles)
            return;
        cTipBase& hello = mBubbles->getBubble(iVisitorBubbles::BUBBLE_HELLO);
        if (_show)
            showBubble(hello);
        else
            hello.hideAnimated();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::showHelloTip");
    }
}

void cGameVisitor::showOrderTip()
{
    try
    {
        if (!mBubbles)
            return;
        // Mood, staff icon and greeting are taken down before the count is checked, so they go
        // even when no wish is left to order.
        cTipBase& mood = mBubbles->getMoodTip();
        if (mood.isVisible())
            mood.hideAnimated();
        showStaffIcon(false);
        // The greeting is over once the order is told.
        showHelloTip(false);
        if (mReceivedCount >= mWishCount)
            return;
        showBubble(mBubbles->getBubble(iVisitorBubbles::BUBBLE_ORDER));
        mBubbles->setRecipes(iVisitorBubbles::BUBBLE_ORDER, mWishes.data(), mWishCount, mReceived.data(),
                             mReceivedCount);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::showOrderTip");
    }
}

void cGameVisitor::showMoodTip(Bool _show)
{
    try
    {
        if (!mBubbles)
            return;
        cTipBase& mood = mBubbles->getMoodTip();
        if (!_show)
        {
            if (mood.isVisible())
                mood.hideAnimated();
            // Hidden even if the mood was not visible, so the icon does not stay behind alone.
            showStaffIcon(false);
            return;
        }
        if (isOrderOrWrongWishUp())
            return;
        // The staff icon is not shown here; onMoodTipShown does that.
        showBubble(mood);
        // The share is timer over full time, so 15 of 60 gives 0.25. A full time of zero or less
        // gives 0 and avoids the division.
        mBubbles->setMood(mMoodTime > 0.0f ? mMoodTimer / mMoodTime : 0.0f, mMood);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::showMoodTip");
    }
}

void cGameVisitor::onWishTipHidden()
{
    // The mood returns to the freed place only once it has started, and showMoodTip still refuses
    // while an order or wrong wish is up.
    if (mMoodStarted)
        showMoodTip(true);
}

void cGameVisitor::onOrderTipHidden()
{
    mOrderTipSeen = true;
    onWishTipHidden();
}

void cGameVisitor::onMoodTipShown()
{
    showStaffIcon(true);
}

void cGameVisitor::retireMoodTip() const
{
    try
    {
        if (!mBubbles)
            return;
        cTipBase& mood = mBubbles->getMoodTip();
        // Hidden without the animation and then disabled; a later showMoodTip(true) would enable
        // it again.
        mood.hide();
        mood.disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::retireMoodTip");
    }
}
