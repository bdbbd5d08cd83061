// What the game's panels and the modal shadow need of the HUD: its set of open
// panels, its menu mode (while the in-game menu is up the set is frozen and the
// shadow stays), and giving the interface and the scene back once a modal
// panel has closed. The HUD implements it and plugs it into the widget kit
// while it stands; without a HUD (the main menu, tests) the kit's do-nothing
// host answers.
#pragma once

#include "utils/tezTypes.h"

class cGamePanel;

class iPanelHost
{
public:
    virtual ~iPanelHost() = default;

    // Adds a panel that has shown (refused in menu mode).
    virtual void addOpenPanel(cGamePanel* _panel) = 0;
    // Takes a panel out of the set; nothing when it is not there.
    virtual void removeOpenPanel(cGamePanel* _panel) = 0;
    virtual tez::Bool isMenuMode() const = 0;
    // Takes the HUD, the counters and the hand from the player while a modal
    // panel is up.
    virtual void disableInterface() = 0;
    // Lets the player use the HUD again.
    virtual void enableInterface() = 0;
    // Switches scene processing and picking; while off, the modal shadow
    // stands behind _panel (null: at its own depth).
    virtual void setSceneEnabled(tez::Bool _enabled, cGamePanel* _panel) = 0;
};
