/*
 * Builds the phone's three signs and switches them on and off for it. The constructor leaves each
 * one enabled, hidden and anchored, so the show methods just have to set text, place and
 * visibility. The delivery-time tip exists only when its description was given, and its methods do
 * nothing, or answer false, without it; the other two are made in every case and used without a
 * check.
 */
#include "Hud/cPhoneDisplays.h"

#include "Base/cTipBase.h"
#include "Game/scene/cPhone.h"
#include "Hud/cNoProductTip.h"
#include "Hud/cWishTip.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

const char* const cPhoneDisplays::kNewOrderTipFile = "game/tips/NewOrderTip.xml";
const char* const cPhoneDisplays::kDeliverTipFile = "game/tips/DeliverTip.xml";

namespace
{
    const char* const kPhoneTimeTag = "time";

    // The text "time" of _tip shows _time; nothing without one.
    void setTimeText(cTipBase& _tip, const tez::String& _time)
    {
        if (tez::cTextLine* text = _tip.getSubText(kPhoneTimeTag))
            text->setString(tez::UTFString(_time));
    }

    // Aimed at _phone, enabled and hidden; placed when it shows (the phone
    // may stand on no scene yet). A tip without its text "time" is warned of.
    void aimAtPhone(cTipBase& _tip, cPhone& _phone)
    {
        if (!_tip.getSubText(kPhoneTimeTag))
            tez::log::warning("The phone's tip '" + _tip.getLayoutName() + "' has no text \"time\"");
        // The cast picks the phone's iScreenAnchor base as the thing to follow.
        _tip.setAnchor(static_cast<iScreenAnchor*>(&_phone));
        _tip.enable();
        _tip.hide();
    }
}

cPhoneDisplays::cPhoneDisplays(cWidgetKit& _kit, cPhone& _phone, tez::iXml* _stateTips)
{
    try
    {
        // Root views: the phone may outlive the HUD when the café is taken down.
        if (_stateTips)
        {
            mStateTip.reset(new cTipBase(nullptr, _kit));
            mStateTip->loadXML(_stateTips);
            aimAtPhone(*mStateTip, _phone);
        }
        // This marker is a button and not a cTipBase, so aimAtPhone() cannot take it. It follows
        // the phone as an actor and finds its place in its own process().
        mNewOrderTip.reset(new cNoProductTip(kNewOrderTipFile, nullptr));
        mNewOrderTip->setActorAnchor(&_phone);
        mNewOrderTip->enable();
        mNewOrderTip->hide();
        mDeliverTip.reset(new cWishTip(_kit));
        // Loaded before it is aimed, because aimAtPhone() looks for the text "time" that the
        // layout supplies.
        mDeliverTip->loadLayout(kDeliverTipFile);
        aimAtPhone(*mDeliverTip, _phone);
    }
    catch (...)
    {
        tez::rethrowTraced("cPhoneDisplays::cPhoneDisplays");
    }
}

// Defined here, where the tip classes are complete; the header merely declares them.
cPhoneDisplays::~cPhoneDisplays() = default;

void cPhoneDisplays::showDeliveryState(const tez::String& _time)
{
    if (!mStateTip)
        return;
    // The time is renewed on each call, while placing and showing happen just once, when the tip
    // was hidden.
    setTimeText(*mStateTip, _time);
    if (!mStateTip->isOwnVisible())
    {
        mStateTip->updatePos();
        mStateTip->show();
    }
}

void cPhoneDisplays::hideDeliveryState()
{
    if (mStateTip && mStateTip->isOwnVisible())
        mStateTip->hide();
}

tez::Bool cPhoneDisplays::isDeliveryStateShown() const
{
    return mStateTip && mStateTip->isOwnVisible();
}

void cPhoneDisplays::showNewOrder()
{
    // Repeated calls while the sign is up do nothing, so a caller need not remember whether it is
    // shown.
    if (!mNewOrderTip->isOwnVisible())
        mNewOrderTip->show();
}

void cPhoneDisplays::hideNewOrder()
{
    if (mNewOrderTip->isOwnVisible())
        mNewOrderTip->hide();
}

tez::Bool cPhoneDisplays::isNewOrderShown() const
{
    return mNewOrderTip->isOwnVisible();
}

void cPhoneDisplays::setDeliverTime(const tez::String& _time)
{
    // Changes the text without showing the bubble; showDeliverBubble() does not set a time itself.
    setTimeText(*mDeliverTip, _time);
}

void cPhoneDisplays::showDeliverBubble()
{
    // Placed first, since construction left it unplaced and the phone may have moved since the
    // last showing.
    mDeliverTip->updatePos();
    mDeliverTip->showAnimated(true);
}

tez::Bool cPhoneDisplays::isDeliverBubbleShown() const
{
    return mDeliverTip->isOwnVisible();
}
