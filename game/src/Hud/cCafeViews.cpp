/*
 * Builds the concrete displays behind the interfaces the café works with, passing the shared
 * widget kit to each. The make methods hand ownership to the caller through a unique_ptr. The show
 * methods return nothing and put their effects over the HUD view, which they look up at each call.
 * When the HUD, or another singleton that such a call needs, does not exist, the call does
 * nothing.
 */
#include "Hud/cCafeViews.h"

#include "Base/cMeltingIcon.h"
#include "Effects/cArrowEffect.h"
#include "Game/scene/cGameActor.h"
#include "Game/ui/cGameHand.h"
#include "Hud/cCourierDisplays.h"
#include "Hud/cDeviceDisplays.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "Hud/iGameHud.h"
#include "Hud/cPhoneDisplays.h"
#include "Hud/cRestTip.h"
#include "Hud/cStaffDisplays.h"
#include "Hud/cVisitorBubbles.h"

std::unique_ptr<iVisitorBubbles> cCafeViews::makeVisitorBubbles(cGameVisitor& _visitor)
{
    return std::make_unique<cVisitorBubbles>(mKit, _visitor);
}

std::unique_ptr<iDeviceDisplays> cCafeViews::makeDeviceDisplays(cGameDevice& _device, tez::Float _loadSpeed)
{
    return std::make_unique<cDeviceDisplays>(mKit, _device, _loadSpeed);
}

std::unique_ptr<iStaffDisplays> cCafeViews::makeStaffDisplays(cGamePersonal& _member)
{
    return std::make_unique<cStaffDisplays>(mKit, _member);
}

std::unique_ptr<iPhoneDisplays> cCafeViews::makePhoneDisplays(cPhone& _phone, tez::iXml* _stateTips)
{
    return std::make_unique<cPhoneDisplays>(mKit, _phone, _stateTips);
}

std::unique_ptr<iCourierDisplays> cCafeViews::makeCourierDisplays(cCourier& _courier)
{
    return std::make_unique<cCourierDisplays>(mKit, _courier);
}

void cCafeViews::showMeltingIcon(const tez::String& _layout, const tez::cVector2& _at)
{
    if (iGameHud* hud = iGameHud::getInstance())
    {
        cMeltingIcon* icon = new cMeltingIcon(&hud->getHudView(), mKit, _layout);
        const tez::cVector2& from = icon->getPosition();
        // The position the icon has after loading acts as an offset from _at: an icon at (5, -20)
        // shown at (300, 200) ends at (305, 180). Both sums are formed before setPosition runs, so
        // it does not matter whether from refers to the icon's own position.
        icon->setPosition(tez::cVector2(from.x + _at.x, from.y + _at.y));
    }
}

void cCafeViews::showHandBonus(const tez::cVector2& _at)
{
    iGameHud* hud = iGameHud::getInstance();
    cGameHand* hand = cGameHand::getInstance();
    const cGameMoney* money = cGameMoney::getInstance();
    // The hand makes the flight, and the HUD view and the money panel's position are its
    // arguments, so all three must exist.
    if (hud && hand && money)
        hand->flyBonus(&hud->getHudView(), _at, money->getMoneyPanelPos());
}

void cCafeViews::showActorArrow(cGameActor& _actor, const tez::String& _arrowFile)
{
    if (iGameHud* hud = iGameHud::getInstance())
        new cArrowEffect(&hud->getHudView(), mKit, _arrowFile, &_actor);
}

std::unique_ptr<iRestTip> cCafeViews::makeRestTip(cMusician& _musician)
{
    return std::make_unique<cRestTip>(mKit, _musician);
}

void cCafeViews::pulsePlayerLevel()
{
    if (cGameExperience* experience = cGameExperience::getInstance())
        experience->startLevelPulse();
}
