// The café's views as café actors see them in these tests: no bubbles,
// device or staff displays, and every pointing arrow asked for, recorded as
// "<actor name> <arrow file>".
#pragma once

#include "Game/scene/cGameActor.h"
#include "Game/scene/iCafeViews.h"
#include "Game/scene/iCourierDisplays.h"
#include "Game/scene/iPhoneDisplays.h"
#include "Game/scene/iDeviceDisplays.h"
#include "Game/scene/iRestTip.h"
#include "Game/scene/iStaffDisplays.h"
#include "Game/scene/iVisitorBubbles.h"

#include <string>
#include <vector>

namespace actor_test
{
    class cFakeViews : public iCafeViews
    {
    public:
        std::unique_ptr<iVisitorBubbles> makeVisitorBubbles(cGameVisitor&) override { return nullptr; }
        std::unique_ptr<iDeviceDisplays> makeDeviceDisplays(cGameDevice&, tez::Float) override { return nullptr; }
        std::unique_ptr<iStaffDisplays> makeStaffDisplays(cGamePersonal&) override { return nullptr; }
        std::unique_ptr<iPhoneDisplays> makePhoneDisplays(cPhone&, tez::iXml*) override { return nullptr; }
        std::unique_ptr<iCourierDisplays> makeCourierDisplays(cCourier&) override { return nullptr; }
        void showMeltingIcon(const tez::String&, const tez::cVector2&) override {}
        void showHandBonus(const tez::cVector2&) override {}
        void showActorArrow(cGameActor& _actor, const tez::String& _arrowFile) override
        {
            mArrows.push_back(_actor.getName() + " " + _arrowFile);
        }
        std::unique_ptr<iRestTip> makeRestTip(cMusician&) override { return nullptr; }
        void pulsePlayerLevel() override {}

        std::vector<std::string> mArrows;
    };
}
