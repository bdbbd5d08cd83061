// The views the café shows over its actors. The screens make them: they
// implement this and the visit hands it. Without it (a café run without its
// screens) actors show nothing over themselves.
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

#include <memory>

namespace tez
{
    class iXml;
}

class cCourier;
class cGameActor;
class cGameDevice;
class cGamePersonal;
class cGameVisitor;
class cMusician;
class cPhone;
class iCourierDisplays;
class iDeviceDisplays;
class iPhoneDisplays;
class iRestTip;
class iStaffDisplays;
class iVisitorBubbles;
class cWidgetKit;

class iCafeViews
{
public:
    virtual ~iCafeViews() = default;

    // The bubbles of an arriving visitor, hidden until its service shows them.
    virtual std::unique_ptr<iVisitorBubbles> makeVisitorBubbles(cGameVisitor& _visitor) = 0;
    // The marker and the reload bar of a device that reloads in _loadSpeed
    // seconds, both hidden.
    virtual std::unique_ptr<iDeviceDisplays> makeDeviceDisplays(cGameDevice& _device, tez::Float _loadSpeed) = 0;
    // The need-money tip of a staff member, hidden.
    virtual std::unique_ptr<iStaffDisplays> makeStaffDisplays(cGamePersonal& _member) = 0;
    // The phone's tips, hidden; the delivery-time tip from _stateTips (none
    // when null).
    virtual std::unique_ptr<iPhoneDisplays> makePhoneDisplays(cPhone& _phone, tez::iXml* _stateTips) = 0;
    // The courier's wait tip, hidden; no wish bubble yet.
    virtual std::unique_ptr<iCourierDisplays> makeCourierDisplays(cCourier& _courier) = 0;
    // An icon from the layout _layout rising from the screen point _at over
    // the HUD, which ends it if the icon has not ended first; nothing
    // without a HUD.
    virtual void showMeltingIcon(const tez::String& _layout, const tez::cVector2& _at) = 0;
    // The picture of three products given at once flies from the screen
    // point _at to the money counter over the HUD. Nothing without a HUD,
    // a hand or a money counter.
    virtual void showHandBonus(const tez::cVector2& _at) = 0;
    // A pointing arrow from the layout _arrowFile over _actor in the HUD's
    // game view; it becomes the actor's tutorial arrow. Nothing without a HUD.
    virtual void showActorArrow(cGameActor& _actor, const tez::String& _arrowFile) = 0;
    // The rest bubble over the musician, enabled and hidden.
    virtual std::unique_ptr<iRestTip> makeRestTip(cMusician& _musician) = 0;
    // The HUD's level number pulses: what is locked needs a higher level.
    // Nothing without a HUD.
    virtual void pulsePlayerLevel() = 0;
    // The kit the views are made with, for the café's own widgets over its
    // actors (a device's tip).
    virtual cWidgetKit& getWidgetKit() const = 0;
};
