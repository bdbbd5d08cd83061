/*
 * Runs a bubble's countdown from showAnimated until it hides the bubble, and reports the finished
 * hide to the owner. Frame time is spent in absoluteProcess during a transform and in process
 * otherwise. An empty bubble stays out of this cycle, because showAnimated returns before the
 * countdown restarts.
 */
#include "Hud/cRecipeBubble.h"

#include "Game/scene/cGameActor.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

cRecipeBubble::cRecipeBubble(cWidgetKit& _kit) : cTipBase(nullptr, _kit)
{
}

void cRecipeBubble::loadVisibleTime(tez::iXml* _xml)
{
    tez::Float visible = 0;
    tez::fromString(visible, _xml->getAttribute("VisibleTime"));
    mCountdown.setLength(visible);
}

void cRecipeBubble::absoluteProcess()
{
    try
    {
        const bool fading = getTransformState() != TRANSFORM_IDLE;
        // The && keeps the countdown untouched outside a transform, leaving that time to process.
        // The result is kept until the base has finished its own step, and only then does the hide
        // begin.
        const bool runOut = fading && mCountdown.runInTransform(tez::iTime::getInstance()->getFrameTime());
        cTipBase::absoluteProcess();
        if (runOut)
            hideAnimated();
    }
    catch (...)
    {
        tez::rethrowTraced("void cRecipeBubble::absoluteProcess()");
    }
}

void cRecipeBubble::process()
{
    try
    {
        cTipBase::process();
        if (mCountdown.runInProcess(tez::iTime::getInstance()->getFrameTime()))
            hideAnimated();
    }
    catch (...)
    {
        tez::rethrowTraced("void cRecipeBubble::process()");
    }
}

void cRecipeBubble::showAnimated(tez::Bool _enableAfter)
{
    if (mEmpty)
        return;
    cTipBase::showAnimated(_enableAfter);
    mCountdown.restart();
}

void cRecipeBubble::endTransform(tez::Bool _shown)
{
    try
    {
        cTipBase::endTransform(_shown);
        // A finished show also ends here, hence the check of _shown.
        if (!_shown && mOnHide)
            mOnHide(getAnchorGameActor());
    }
    catch (...)
    {
        tez::rethrowTraced("void cRecipeBubble::endTransform(tez::Bool _shown)");
    }
}

cGameActor* cRecipeBubble::getAnchorGameActor() const
{
    return dynamic_cast<cGameActor*>(getAnchorActor());
}

void cRecipeBubble::setEmpty(tez::Bool _empty)
{
    mEmpty = _empty;
    if (!_empty)
        return;
    mCountdown.stop();
    disable();
    hide();
}
