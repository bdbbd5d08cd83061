// A tab button: it shows its pressed frame while it is the active tab
// (status 1) and its normal frame otherwise, whatever the pointer does, and
// grows by "LargeCoeff" while active.
#pragma once

#include "ui/views/uiAnimButton.h"
#include "utils/tezVector2.h"

class cBookmark : public tez::cAnimButton
{
public:
    // Status -1 (inactive), LargeCoeff 1.1.
    explicit cBookmark(tez::cView* _parent);

    // The animated button's attributes; the loaded size becomes the normal
    // size; then "LargeCoeff".
    void loadXML(tez::iXml* _xml) override;
    // Remembers the state; shows "FramePressed" while active, "FrameNormal"
    // otherwise.
    void setStatePicture(tez::eButtonState _state) override;

    // 1 activates the tab (normal size × LargeCoeff), anything else
    // deactivates it (normal size); the size changes only when the status
    // does. The frame follows.
    virtual void setStatus(tez::Int _status);

    tez::Int getStatus() const { return mStatus; }
    const tez::cVector2& getNormalSize() const { return mNormalSize; }
    tez::Float getLargeCoeff() const { return mLargeCoeff; }

protected:
    ~cBookmark() override = default;

private:
    tez::Int mStatus = -1;
    tez::eButtonState mLastState = tez::BS_NONE;
    tez::cVector2 mNormalSize;
    tez::Float mLargeCoeff = 1.1f;
};
