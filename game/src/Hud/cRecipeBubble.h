// The base of the recipe bubbles over café characters (wishes, orders): an
// anchored tip without a parent that can hide itself "VisibleTime" seconds
// after each show, tells its owner through the hide callback, with the
// character it hangs over, when a hide has ended, and keeps a finished flag
// for its owner.
//
// A bubble whose last setup had nothing to list is hidden at once and
// ignores shows until a setup lists something again.
#pragma once

#include "Base/cCountdown.h"
#include "Base/cTipBase.h"

class cGameActor;

class cRecipeBubble : public cTipBase
{
public:
    // Called with the anchor actor (null when the anchor is not a café actor).
    typedef void (*fOnHide)(cGameActor* _anchor);

    // A root view; no visible time, no callback, not finished.
    explicit cRecipeBubble(cWidgetKit& _kit);

    // The countdown on the scaled frame time, which runs from the moment the
    // show is asked for: here while the bubble fades, in process once it is
    // shown. At 0 or below the bubble hides with its transform.
    void absoluteProcess() override;
    void process() override;
    // The union's show, then the countdown starts from the full visible
    // time. Nothing while the bubble has nothing to list.
    void showAnimated(tez::Bool _enableAfter) override;
    // After a finished hide the hide callback runs with the anchor actor.
    void endTransform(tez::Bool _shown) override;

    // The anchor as a café actor, or null.
    cGameActor* getAnchorGameActor() const;

    fOnHide getOnHide() const { return mOnHide; }
    void setOnHide(fOnHide _callback) { mOnHide = _callback; }
    tez::Bool isFinished() const { return mFinished; }
    void setFinished(tez::Bool _finished) { mFinished = _finished; }
    tez::Float getVisibleTime() const { return mCountdown.getLength(); }
    // Seconds until the countdown hides the bubble; 0 when none runs.
    tez::Float getRemainingTime() const { return mCountdown.getRemaining(); }
    // Whether the last setup had nothing to list.
    tez::Bool isEmpty() const { return mEmpty; }

protected:
    ~cRecipeBubble() override = default;

    // Reads "VisibleTime" (absent: 0, no countdown).
    void loadVisibleTime(tez::iXml* _xml);
    // A setup lists nothing (true): the bubble hides at once, its countdown
    // stops; or something again (false).
    void setEmpty(tez::Bool _empty);

private:
    cCountdown mCountdown;
    fOnHide mOnHide = nullptr;
    tez::Bool mFinished = false;
    tez::Bool mEmpty = false;
};
