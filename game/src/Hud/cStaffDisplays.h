// What a staff member shows over itself: the bobbing need-money tip
// ("game/tips/NeedMoneyTip.xml") and the change bubble ("game/tips/
// OrderTip.xml"), root views aimed at the member that go with it.
#pragma once

#include "Base/tOwnedView.h"
#include "Game/scene/iStaffDisplays.h"

class cGamePersonal;
class cNoProductTip;
class cOrderTip;

class cStaffDisplays : public iStaffDisplays
{
public:
    // The tip, hidden and enabled.
    explicit cStaffDisplays(cGamePersonal& _member);
    ~cStaffDisplays() override;

    void showNeedMoney() override;
    void hideNeedMoney() override;
    tez::Bool isNeedMoneyShown() const override;
    void showChangeBubble(const sRecipeConfig& _recipe, tez::Bool _missing) override;
    void discardChangeBubble() override;

    cNoProductTip& getNeedMoneyTip() const { return *mNeedMoneyTip; }
    // Null while the member shows none.
    cOrderTip* getChangeBubble() const { return mChangeBubble.get(); }

private:
    cGamePersonal& mMember;
    tOwnedView<cNoProductTip> mNeedMoneyTip;
    tOwnedView<cOrderTip> mChangeBubble;
};
