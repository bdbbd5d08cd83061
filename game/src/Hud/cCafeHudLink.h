// The HUD as the running café sees it (iCafeHud): whether it is up, the
// player's level, money and experience kept by the HUD's counters, payments
// popping up over the HUD view, the pointer over its buttons, the moving of
// devices and the HUD's sections of the café save. The HUD view owns it and
// hands it to the café it is attached to.
#pragma once

#include "Base/tOwnedView.h"
#include "Game/iCafeHud.h"

class cFlyMoney;
class iHudView;
class cHudButtonSave;
class cHudDeviceMover;
class cWidgetKit;

class cCafeHudLink : public iCafeHud
{
public:
    // How long a payment waits before it pops up, in seconds.
    static constexpr tez::Float kPaymentDelay = 0.2f;

    // None of the parts is used while they are being built. The payments
    // pop up with _hud's kit _kit, which outlives the link.
    cCafeHudLink(iHudView& _hud, cWidgetKit& _kit, cHudButtonSave& _buttonSave, cHudDeviceMover& _mover);
    ~cCafeHudLink();

    cCafeHudLink(const cCafeHudLink&) = delete;
    cCafeHudLink& operator=(const cCafeHudLink&) = delete;

    // The HUD view enabled up to its root.
    tez::Bool isHudEnabled() const override;
    // The experience counter's level.
    tez::UInt getPlayerLevel() const override;
    // Given to the money counter, when there is one.
    void setStartMoney(tez::Int _money, tez::Int _crystals) override;
    // The HUD's level-dependent buttons at their "InitStatus".
    void initDefault() override;
    // Level and experience of the experience counter, when there is one.
    void resetPlayerLevel() override;
    // The money counter's addMoney, its counter redrawn, when there is one.
    void addMoney(tez::Int _delta) override;
    // The experience counter's, when there is one.
    void addExperience(tez::UInt _amount) override;
    // A copy of the fly-money prototype (read from cFlyMoney::LAYOUT on the
    // first payment) pops up under the HUD view after kPaymentDelay seconds.
    void showPayment(const cGameActor& _payer, const tez::cVector2& _offset, tez::Int _money,
                     tez::Int _tip) override;
    tez::Bool isMouseOn() const override;
    void setMovingActor(cGameDevice* _device) override;
    cGameDevice* getMovingActor() const override;
    // The experience counter, the money counter, or the HUD's buttons.
    iSaveSection& getSaveSection(eSection _section) override;

private:
    iHudView& mHud;
    cWidgetKit& mKit;
    cHudButtonSave& mButtonSave;
    cHudDeviceMover& mMover;
    // The café's fly-money prototype; payments pop up copies of it.
    tOwnedView<cFlyMoney> mFlyMoney;
};
