// What the phone shows over itself, made by the café's views for the phone
// and going with it: the small tip with the delivery time left (the
// phone's "StateTips" description), the bobbing sign while it rings
// ("game/tips/NewOrderTip.xml"), and the bubble with the delivery time that
// a click during a delivery opens ("game/tips/DeliverTip.xml"). Each is
// aimed at the phone, enabled and hidden when made.
#pragma once

#include "utils/tezTypes.h"

class iPhoneDisplays
{
public:
    virtual ~iPhoneDisplays() = default;

    // The delivery-time tip shows _time in its text "time"; nothing when the
    // description had no "StateTips".
    virtual void showDeliveryState(const tez::String& _time) = 0;
    virtual void hideDeliveryState() = 0;
    virtual tez::Bool isDeliveryStateShown() const = 0;

    // The ringing sign.
    virtual void showNewOrder() = 0;
    virtual void hideNewOrder() = 0;
    virtual tez::Bool isNewOrderShown() const = 0;

    // The delivery bubble's text "time" shows _time.
    virtual void setDeliverTime(const tez::String& _time) = 0;
    // The delivery bubble opens with its show animation.
    virtual void showDeliverBubble() = 0;
    virtual tez::Bool isDeliverBubbleShown() const = 0;
};
