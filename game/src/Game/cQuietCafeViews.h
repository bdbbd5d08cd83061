// The café's views of a visit without screens: no bubbles, displays, tips,
// arrows or pulses (every display made is null, which the actors take as
// none).
#pragma once

#include "Game/scene/iCafeViews.h"
#include "Game/scene/iCourierDisplays.h"
#include "Game/scene/iDeviceDisplays.h"
#include "Game/scene/iPhoneDisplays.h"
#include "Game/scene/iRestTip.h"
#include "Game/scene/iStaffDisplays.h"
#include "Game/scene/iVisitorBubbles.h"

class cQuietCafeViews : public iCafeViews
{
public:
    std::unique_ptr<iVisitorBubbles> makeVisitorBubbles(cGameVisitor&) override { return nullptr; }
    std::unique_ptr<iDeviceDisplays> makeDeviceDisplays(cGameDevice&, tez::Float) override { return nullptr; }
    std::unique_ptr<iStaffDisplays> makeStaffDisplays(cGamePersonal&) override { return nullptr; }
    std::unique_ptr<iPhoneDisplays> makePhoneDisplays(cPhone&, tez::iXml*) override { return nullptr; }
    std::unique_ptr<iCourierDisplays> makeCourierDisplays(cCourier&) override { return nullptr; }
    void showMeltingIcon(const tez::String&, const tez::cVector2&) override {}
    void showHandBonus(const tez::cVector2&) override {}
    void showActorArrow(cGameActor&, const tez::String&) override {}
    std::unique_ptr<iRestTip> makeRestTip(cMusician&) override { return nullptr; }
    void pulsePlayerLevel() override {}
};
