// The café's views made by the screens: a visitor's bubbles, a device's
// marker and reload bar, a staff member's need-money tip, the phone's tips
// and the courier's wait tip and wish bubble. The café module seats one in
// its visit while the café runs.
#pragma once

#include "Game/scene/iCafeViews.h"

class cWidgetKit;

class cCafeViews : public iCafeViews
{
public:
    // The views are made with _kit, which outlives them.
    explicit cCafeViews(cWidgetKit& _kit) : mKit(_kit) {}

    std::unique_ptr<iVisitorBubbles> makeVisitorBubbles(cGameVisitor& _visitor) override;
    std::unique_ptr<iDeviceDisplays> makeDeviceDisplays(cGameDevice& _device, tez::Float _loadSpeed) override;
    std::unique_ptr<iStaffDisplays> makeStaffDisplays(cGamePersonal& _member) override;
    std::unique_ptr<iPhoneDisplays> makePhoneDisplays(cPhone& _phone, tez::iXml* _stateTips) override;
    std::unique_ptr<iCourierDisplays> makeCourierDisplays(cCourier& _courier) override;
    void showMeltingIcon(const tez::String& _layout, const tez::cVector2& _at) override;
    void showHandBonus(const tez::cVector2& _at) override;
    void showActorArrow(cGameActor& _actor, const tez::String& _arrowFile) override;
    std::unique_ptr<iRestTip> makeRestTip(cMusician& _musician) override;
    void pulsePlayerLevel() override;

private:
    cWidgetKit& mKit;
};
