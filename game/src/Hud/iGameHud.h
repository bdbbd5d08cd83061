// What the windows over the café and the camera scroll need of the HUD beyond
// the panel host: whether the player has it, the café's regime, whether the
// pointer is on one of its buttons, the shop button's mark, the whole game
// interface hidden around cut-scenes, and the set of open panels closed,
// re-modalised or frozen around the in-game menu. The HUD implements it and is
// reached through the singleton; without a HUD (menus, tests of single
// windows) these steps are skipped.
#pragma once

#include "Base/iPanelHost.h"
#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

class cGamePanel;

class iGameHud : public iPanelHost, public tez::cSingleton<iGameHud>
{
public:
    using tez::cSingleton<iGameHud>::getInstance;

    // True while the HUD is enabled up to its root.
    virtual tez::Bool isHudEnabled() const = 0;
    // The running café's regime (cCafeRegime); initial while there is no café.
    virtual tez::Int getGameRegime() const = 0;
    // True while the pointer hovers or presses one of the HUD's buttons or a
    // counter's tip area.
    virtual tez::Bool isMouseOn() const = 0;
    // Marks the shop button while the café has new devices.
    virtual void updateShopButton() = 0;
    // Hides the whole game interface and the café scene.
    virtual void hideInterface() = 0;
    // Every open panel other than _except is closed (closeOpenPanels) or made
    // modal again (restoreOpenPanels).
    virtual void closeOpenPanels(cGamePanel* _except) = 0;
    virtual void restoreOpenPanels(cGamePanel* _except) = 0;
    // Enters or leaves the menu mode that freezes the set of open panels.
    virtual void setMenuMode(tez::Bool _menuMode) = 0;
};
