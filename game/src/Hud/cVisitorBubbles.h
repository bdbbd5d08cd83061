// The bubbles over a visitor's head, made when it arrives: its wishes
// ("game/tips/WishTip.xml"), its order ("game/tips/OrderTip.xml") and its
// mood ("game/tips/MoodTip.xml"), each anchored to the visitor and hidden
// until the visitor's service shows it. They go with the visitor.
#pragma once

#include "Base/tOwnedView.h"
#include "Game/scene/iVisitorBubbles.h"

class cGameVisitor;
class cMoodTip;
class cOrderTip;
class cWishTip;

class cVisitorBubbles : public iVisitorBubbles
{
public:
    explicit cVisitorBubbles(cGameVisitor& _visitor);
    ~cVisitorBubbles() override;

    cWishTip& getWishTip() const { return *mWishTip; }
    cOrderTip& getOrderTip() const { return *mOrderTip; }
    cMoodTip& getMoodTip() const { return *mMoodTip; }

private:
    tOwnedView<cWishTip> mWishTip;
    tOwnedView<cOrderTip> mOrderTip;
    tOwnedView<cMoodTip> mMoodTip;
};
