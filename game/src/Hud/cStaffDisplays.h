// What a staff member shows over itself: the bobbing need-money tip
// ("game/tips/NeedMoneyTip.xml"), a root view aimed at the member that goes
// with it.
#pragma once

#include "Base/tOwnedView.h"
#include "Game/scene/iStaffDisplays.h"

class cGamePersonal;
class cNoProductTip;

class cStaffDisplays : public iStaffDisplays
{
public:
    // The tip, hidden and enabled.
    explicit cStaffDisplays(cGamePersonal& _member);
    ~cStaffDisplays() override;

    void showNeedMoney() override;
    void hideNeedMoney() override;
    tez::Bool isNeedMoneyShown() const override;

    cNoProductTip& getNeedMoneyTip() const { return *mNeedMoneyTip; }

private:
    tOwnedView<cNoProductTip> mNeedMoneyTip;
};
