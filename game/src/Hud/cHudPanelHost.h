// The host every modal window over the café relies on (iGameHud, iPanelHost):
// scene processing and the modal shadow (setSceneEnabled), the interface
// taken from and given back to the player, the whole game interface hidden
// around cut-scenes, the game menu, the set of open panels and the menu mode
// that freezes it while the in-game menu is up. The HUD view owns it and
// plugs it into its widget kit while it lives; what it asks of the HUD's other parts it
// forwards to them.
#pragma once

#include "Hud/iGameHud.h"

#include <cstdint>
#include <map>
#include <utility>

class iHudView;
class cHudButtonHost;
class cHudDeviceMover;
class cHudRegimeFollower;

class cHudPanelHost : public iGameHud
{
public:
    // Open panels in their order among equal depths: by place, then by
    // creation serial (tez::cControl::getPlace).
    typedef std::map<std::pair<uint64_t, uint64_t>, cGamePanel*> tOpenPanels;

    // The tutorial tip the game menu ends when it opens over it.
    static const char* const TIP_BUY_ELEMENT;

    // The parts of _hud it serves; none is used while they are being built.
    cHudPanelHost(iHudView& _hud, cHudButtonHost& _buttons, cHudRegimeFollower& _regime, cHudDeviceMover& _mover);
    // Forgets the open panels.
    ~cHudPanelHost() override;

    // ---- Open panels ---------------------------------------------------
    // Adding is refused in menu mode and, for the exit dialog, while the
    // game menu is up.
    void addOpenPanel(cGamePanel* _panel) override;
    void removeOpenPanel(cGamePanel* _panel) override;
    const tOpenPanels& getOpenPanels() const { return mOpenPanels; }
    // Panels that leave the set meanwhile are skipped.
    void closeOpenPanels(cGamePanel* _except) override;
    void restoreOpenPanels(cGamePanel* _except) override;
    // While the game menu is up the set of open panels does not change and
    // the modal shadow does not hide.
    tez::Bool isMenuMode() const override { return mMenuMode; }
    void setMenuMode(tez::Bool _menuMode) override { mMenuMode = _menuMode; }

    // ---- Scene and interface -------------------------------------------
    // Starts or stops the café scene and shows the markers over the
    // devices' empty outputs. Enabling hides the modal shadow (it stays in
    // menu mode); disabling stands it just behind _panel (null: at its own
    // depth).
    void setSceneEnabled(tez::Bool _enabled, cGamePanel* _panel) override;
    // Takes the HUD view (except the menu button), the counters and the hand
    // from the player, or gives them back (with the parts the tutorial held
    // disabled and the buttons that open windows).
    void disableInterface() override;
    void enableInterface() override;
    void setHudEnabled(tez::Bool _enabled) override;
    tez::Bool isHudOwnEnabled() const override;
    tez::Bool isHudEnabled() const override;
    tez::cView& getHudView() override;
    // Hides the whole game interface and the café scene around cut-scenes,
    // or shows them again with the scene running.
    void hideInterface() override;
    void showInterface() override;
    // Opens the game menu over a stopped scene, in menu mode: the exit
    // dialog hides, the tutorial's "buy_element" tip ends as done, the camera
    // scroll stops, the HUD is taken from the player and the shadow stands at
    // its own depth. Without a game menu only a warning is logged.
    void showGameMenu() override;

    // ---- The HUD's other parts -------------------------------------------
    tez::Int getGameRegime() const override;
    void setGameRegime(tez::Int _regime, tez::Bool _restoring) override;
    tez::Bool isMouseOn() const override;
    void updateShopButton() override;
    void setArrangeBar(tez::cView* _bar) override;
    iDeviceMover& getDeviceMover() override;

private:
    // Every device output with a product is set again with its own count,
    // so an empty one of an idle reloading device shows its marker.
    static void showEmptyOutputs();
    // The modal shadow's depth behind _panel: the panel's depth, or without
    // one the shadow's own.
    static tez::Float shadowDepth(cGamePanel* _panel);

    iHudView& mHud;
    cHudButtonHost& mButtons;
    cHudRegimeFollower& mRegime;
    cHudDeviceMover& mMover;
    tOpenPanels mOpenPanels;
    tez::Bool mMenuMode = false;
};
