// What the phone shows over itself: the delivery-time tip of its
// description's "StateTips", the bobbing ringing sign
// ("game/tips/NewOrderTip.xml") and the delivery bubble
// ("game/tips/DeliverTip.xml"), root views aimed at the phone that go with it.
#pragma once

#include "Base/tOwnedView.h"
#include "Game/scene/iPhoneDisplays.h"

namespace tez
{
    class iXml;
}

class cNoProductTip;
class cPhone;
class cWidgetKit;
class cTipBase;
class cWishTip;

class cPhoneDisplays : public iPhoneDisplays
{
public:
    static const char* const kNewOrderTipFile;
    static const char* const kDeliverTipFile;

    // Each made, aimed at the phone, enabled and hidden; no
    // delivery-time tip without _stateTips.
    cPhoneDisplays(cWidgetKit& _kit, cPhone& _phone, tez::iXml* _stateTips);
    ~cPhoneDisplays() override;

    void showDeliveryState(const tez::String& _time) override;
    void hideDeliveryState() override;
    tez::Bool isDeliveryStateShown() const override;
    void showNewOrder() override;
    void hideNewOrder() override;
    tez::Bool isNewOrderShown() const override;
    void setDeliverTime(const tez::String& _time) override;
    void showDeliverBubble() override;
    tez::Bool isDeliverBubbleShown() const override;

    // Null without "StateTips".
    cTipBase* getStateTip() const { return mStateTip.get(); }
    cNoProductTip& getNewOrderTip() const { return *mNewOrderTip; }
    cWishTip& getDeliverTip() const { return *mDeliverTip; }

private:
    tOwnedView<cTipBase> mStateTip;
    tOwnedView<cNoProductTip> mNewOrderTip;
    tOwnedView<cWishTip> mDeliverTip;
};
