// A priced captioned button. It looks disabled while the player cannot pay
// its price or while its owner's extra condition fails, and hovering it then
// says why: the no-money tip ("game/tips/NoMoneyTip.xml") or the owner's
// condition tip. Presses are not blocked: the owner checks the money in its
// click callback.
#pragma once

#include "ui/views/uiTextAnimButton.h"

class cTipBase;
class cWidgetKit;

class cMoneyButton : public tez::cTextAnimButton
{
public:
    // An extra condition on the button; true lets it look enabled.
    typedef tez::Bool (*fCondition)(cMoneyButton* _button);

    static const char* const NO_MONEY_TIP_LAYOUT;

    // Price -1 (always affordable), no condition; the no-money tip on the
    // button. The money compared is that of _kit's money counter; _kit
    // outlives the button.
    cMoneyButton(tez::cView* _parent, cWidgetKit& _kit);

    // The button's step; then the state's frame while payable and the
    // condition holds, the disabled frame otherwise.
    void process() override;
    // The captioned button's layout, then the no-money tip anchored to it.
    void loadXML(tez::iXml* _xml) override;
    // The hover; then the no-money tip while the money is short, else the
    // condition tip while the condition fails. Shown at once.
    void hovered() override;
    // The unhover; both tips hidden at once.
    void unhovered() override;

    virtual tez::Int getPrice() const;
    virtual void setPrice(tez::Int _price);

    // The player's money covers the price.
    tez::Bool isAffordable() const;
    // No condition, or the condition holds.
    tez::Bool isConditionMet();

    // Set by the owner; null: none.
    fCondition condition = nullptr;
    // The tip explaining a failed condition; set by the owner, discarded with
    // the button; null: none.
    void setConditionTip(cTipBase* _tip) { mConditionTip = _tip; }
    cTipBase* getConditionTip() const { return mConditionTip; }
    cTipBase* getNoMoneyTip() const { return mNoMoneyTip; }

protected:
    // Discards the tips.
    ~cMoneyButton() override;

private:
    cWidgetKit& mKit;
    cTipBase* mNoMoneyTip = nullptr;
    cTipBase* mConditionTip = nullptr;
    tez::Int mPrice = -1;
};
