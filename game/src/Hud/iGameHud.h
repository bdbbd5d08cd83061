// What the windows over the café, the camera scroll and the HUD's own
// windows need of the HUD beyond the panel host: whether the player has it,
// the café's regime read and set, whether the pointer is on one of its
// buttons, the shop button's mark, the HUD view alone taken from or given
// back to the player, the whole game interface hidden around cut-scenes, the
// game menu, the set of open panels closed, re-modalised or frozen around
// the in-game menu, the view effects over the HUD hang from, the bar of the
// café's arranging and the moving of devices. The HUD's modal-panel host
// implements it and is reached as the panel host plugged into the widget
// kit; without a HUD
// (menus, tests of single windows) these steps are skipped.
#pragma once

#include "Base/cWidgetKit.h"
#include "Base/iPanelHost.h"
#include "utils/tezTypes.h"

namespace tez
{
    class cView;
}

class cGamePanel;
class iDeviceMover;

class iGameHud : public iPanelHost
{
public:
    // The panel host plugged into the application's widget kit when it is
    // the HUD; null otherwise.
    static iGameHud* getInstance()
    {
        const cWidgetKit* kit = cWidgetKit::getInstance();
        return kit ? dynamic_cast<iGameHud*>(&kit->get<iPanelHost>()) : nullptr;
    }

    // True while the HUD is enabled up to its root.
    virtual tez::Bool isHudEnabled() const = 0;
    // The running café's regime (cCafeRegime); initial while there is no café.
    virtual tez::Int getGameRegime() const = 0;
    // Sets the running café's regime, whose change the HUD then follows;
    // without a café only a warning is logged.
    virtual void setGameRegime(tez::Int _regime, tez::Bool _restoring) = 0;
    // True while the pointer hovers or presses one of the HUD's buttons or a
    // counter's tip area.
    virtual tez::Bool isMouseOn() const = 0;
    // Marks the shop button while the café has new devices.
    virtual void updateShopButton() = 0;
    // Enables or disables the HUD view alone (not the counters nor the
    // hand); isHudOwnEnabled is its own flag, whatever its parents' are.
    virtual void setHudEnabled(tez::Bool _enabled) = 0;
    virtual tez::Bool isHudOwnEnabled() const = 0;
    // The HUD view: effects that fly or point over the HUD hang from it.
    virtual tez::cView& getHudView() = 0;
    // Hides the whole game interface and the café scene around cut-scenes,
    // or shows them again with the scene running.
    virtual void hideInterface() = 0;
    virtual void showInterface() = 0;
    // Opens the game menu over a stopped scene, in menu mode.
    virtual void showGameMenu() = 0;
    // Every open panel other than _except is closed (closeOpenPanels) or made
    // modal again (restoreOpenPanels).
    virtual void closeOpenPanels(cGamePanel* _except) = 0;
    virtual void restoreOpenPanels(cGamePanel* _except) = 0;
    // Enters or leaves the menu mode that freezes the set of open panels.
    virtual void setMenuMode(tez::Bool _menuMode) = 0;
    // The bar of the café's arranging, which the HUD keeps until the café
    // opens and then drops; null drops it at once.
    virtual void setArrangeBar(tez::cView* _bar) = 0;
    // What moves and places the café's devices.
    virtual iDeviceMover& getDeviceMover() = 0;
};
