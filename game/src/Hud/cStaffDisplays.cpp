#include "Hud/cStaffDisplays.h"

#include "Game/scene/cGamePersonal.h"
#include "Hud/cNoProductTip.h"
#include "utils/tezCallStack.h"

cStaffDisplays::cStaffDisplays(cGamePersonal& _member)
{
    try
    {
        // A root view: the member may outlive the HUD when the café is taken down.
        mNeedMoneyTip.reset(new cNoProductTip(cGamePersonal::kNeedMoneyTipFile, nullptr));
        mNeedMoneyTip->setActorAnchor(&_member);
        mNeedMoneyTip->enable();
        mNeedMoneyTip->hide();
    }
    catch (...)
    {
        tez::rethrowTraced("cStaffDisplays::cStaffDisplays");
    }
}

cStaffDisplays::~cStaffDisplays() = default;

void cStaffDisplays::showNeedMoney()
{
    mNeedMoneyTip->show();
}

void cStaffDisplays::hideNeedMoney()
{
    mNeedMoneyTip->hide();
}

tez::Bool cStaffDisplays::isNeedMoneyShown() const
{
    return mNeedMoneyTip->isVisible();
}
