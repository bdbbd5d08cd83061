#include "Hud/cVisitorBubbles.h"

#include "Game/scene/cGameVisitor.h"
#include "Hud/cMoodTip.h"
#include "Hud/cOrderTip.h"
#include "Hud/cWishTip.h"
#include "utils/tezCallStack.h"

namespace
{
    // A bubble loaded from _layout, anchored to the visitor, hidden and disabled.
    template <typename T>
    tOwnedView<T> makeBubble(const tez::String& _layout, cGameVisitor& _visitor)
    {
        tOwnedView<T> bubble(new T());
        bubble->loadLayout(_layout);
        bubble->setAnchor(static_cast<iScreenAnchor*>(&_visitor));
        bubble->hide();
        bubble->disable();
        return bubble;
    }
}

cVisitorBubbles::cVisitorBubbles(cGameVisitor& _visitor)
{
    try
    {
        mWishTip = makeBubble<cWishTip>("game/tips/WishTip.xml", _visitor);
        mOrderTip = makeBubble<cOrderTip>("game/tips/OrderTip.xml", _visitor);
        mMoodTip = makeBubble<cMoodTip>("game/tips/MoodTip.xml", _visitor);
    }
    catch (...)
    {
        tez::rethrowTraced("cVisitorBubbles::cVisitorBubbles");
    }
}

cVisitorBubbles::~cVisitorBubbles() = default;
