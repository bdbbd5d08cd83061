// A captioned button locked below a player level and a money amount. While
// locked it shows its disabled frame; hovering it explains the lock with a
// tip naming the level it opens at, or with the no-money tip. A press below
// the level runs the locked-click callback instead of the click; a press with
// the level reached but the money short does nothing. With "has_arrow" a
// pointing arrow shows over the button for 3 s each time it unlocks.
//
// Layout: the captioned button's, an optional child "UnavaliableTip" (the
// level tip; absent: "game/tips/UnavaliableTip.xml", whose text tagged
// "level" receives the level) and "has_arrow". The no-money tip is
// "game/tips/NoMoneyTipAutoHiding.xml".
#pragma once

#include "ui/views/uiTextAnimButton.h"

class cTipBase;
class cWidgetKit;

class cExperienceDependentButton : public tez::cTextAnimButton
{
public:
    // The layouts the tips read.
    static const char* const LEVEL_TIP_LAYOUT;
    static const char* const NO_MONEY_TIP_LAYOUT;
    static const char* const ARROW_LAYOUT;
    // How long the unlock arrow points, in seconds.
    static constexpr tez::Float ARROW_TIME = 3.0f;

    // Required level -1, money 0, no arrow; both tips on the button. The
    // level and money compared are those of _kit's counters; _kit outlives
    // the button.
    cExperienceDependentButton(tez::cView* _parent, cWidgetKit& _kit);

    // The button's step; then the frame of the state when unlocked (and the
    // arrow after a locked-to-unlocked change), the disabled frame otherwise.
    void process() override;
    // The captioned button's layout, the two tips anchored to the button,
    // then "has_arrow".
    void loadXML(tez::iXml* _xml) override;
    // The button's event; both tips hide.
    void disabled() override;
    // Below the level: the locked-click callback only. Level reached and money
    // short: nothing. Unlocked: the press.
    void clicked() override;
    // The release only while unlocked.
    void unclicked() override;
    // The hover; then the level tip below the level, the no-money tip when
    // only the money is short, either placed by the button where it stands.
    void hovered() override;
    // The unhover; both tips hide.
    void unhovered() override;

    virtual tez::Int getRequiredLevel() const;
    virtual void setRequiredLevel(tez::Int _level);
    virtual tez::Int getRequiredMoney() const;
    virtual void setRequiredMoney(tez::Int _money);

    // The player's level index has reached the required level.
    tez::Bool isLevelReached() const;
    // The player's money covers the required money.
    tez::Bool isMoneyReached() const;

    // Run with the button when it is pressed below its level; null: none.
    tez::fOnButton onLockedClick = nullptr;

    cTipBase* getLevelTip() const { return mLevelTip; }
    cTipBase* getNoMoneyTip() const { return mNoMoneyTip; }
    tez::Bool hasArrow() const { return mHasArrow; }
    void setHasArrow(tez::Bool _hasArrow) { mHasArrow = _hasArrow; }
    // Whether an arrow has pointed at the button since it was last locked.
    tez::Bool isArrowShown() const { return mArrowShown; }
    // The kit the button was made with.
    cWidgetKit& kit() const { return mKit; }

protected:
    ~cExperienceDependentButton() override = default;

private:
    void showArrow();

    cWidgetKit& mKit;
    cTipBase* mLevelTip = nullptr;
    cTipBase* mNoMoneyTip = nullptr;
    tez::Int mRequiredLevel = -1;
    tez::Int mRequiredMoney = 0;
    tez::Bool mArrowShown = true;
    tez::Bool mHasArrow = false;
};
