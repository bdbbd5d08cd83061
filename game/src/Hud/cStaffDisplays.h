// What a staff member shows over itself: the bobbing need-money tip
// ("game/tips/NeedMoneyTip.xml") and the change bubble ("game/tips/
// OrderTip.xml"), root views aimed at the member that go with it, and the
// member's fired notice (cPersonalFiredPanel, "game/ui/FiredPanel.xml").
#pragma once

#include "Base/tOwnedView.h"
#include "Game/scene/iStaffDisplays.h"

class cGamePersonal;
class cWidgetKit;
class cNoProductTip;
class cOrderTip;
class cPersonalFiredPanel;

class cStaffDisplays : public iStaffDisplays
{
public:
    // The tip, hidden and enabled; the fired notice, hidden, for a member
    // whose record is one of the game database's staff records.
    cStaffDisplays(cWidgetKit& _kit, cGamePersonal& _member);
    ~cStaffDisplays() override;

    void showNeedMoney() override;
    void hideNeedMoney() override;
    tez::Bool isNeedMoneyShown() const override;
    void showChangeBubble(const sRecipeConfig& _recipe, tez::Bool _missing) override;
    void discardChangeBubble() override;
    void showFiredNotice() override;
    tez::Bool pressFiredNoticeOk() override;

    cNoProductTip& getNeedMoneyTip() const { return *mNeedMoneyTip; }
    // Null while the member shows none.
    cOrderTip* getChangeBubble() const { return mChangeBubble.get(); }
    // Null for a member without a staff record of the game database.
    cPersonalFiredPanel* getFiredNotice() const { return mFiredNotice.get(); }

private:
    cWidgetKit& mKit;
    cGamePersonal& mMember;
    tOwnedView<cNoProductTip> mNeedMoneyTip;
    tOwnedView<cOrderTip> mChangeBubble;
    tOwnedView<cPersonalFiredPanel> mFiredNotice;
};
