// The HUD as the tutorial sees it (iTutorialHud): whether the player sees
// it, the interface taken away while a pausing tip is up and given back when
// it ends, and the shop button or the quest column left usable for the tip
// that points at it. The HUD view owns it; whoever makes the HUD seats it in
// the visit (cGameUI::getTutorialHud).
#pragma once

#include "Game/iTutorialHud.h"

class iHudView;
class iPanelHost;

class cHudTutorialLink : public iTutorialHud
{
public:
    // None of the parts is used while they are being built.
    cHudTutorialLink(iHudView& _hud, iPanelHost& _panels);

    // The HUD view shown in its chain.
    tez::Bool isHudVisible() const override;
    // The panel host's.
    void disableInterface() override;
    void enableInterface() override;
    // The HUD view takes input again with only the shop button (the quest
    // column) answering, until enableInterface.
    void enableShopButton() override;
    void enableQuestColumn() override;

private:
    iHudView& mHud;
    iPanelHost& mPanels;
};
