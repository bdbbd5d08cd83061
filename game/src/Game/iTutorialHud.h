// What the tutorial needs of the HUD around the café: whether the player sees
// it, the interface taken away while a pausing tip is up and given back when
// it ends, and the shop button or the quest column left usable for the tip
// that points at it.
// The HUD implements it and the visit hands it; without a HUD (menus, tests
// of the café alone) no tip opens.
#pragma once

#include "utils/tezTypes.h"

class iTutorialHud
{
public:
    virtual ~iTutorialHud() = default;

    // True while the HUD is shown in its chain.
    virtual tez::Bool isHudVisible() const = 0;
    // Takes the HUD, the counters and the hand from the player, or gives
    // them back.
    virtual void disableInterface() = 0;
    virtual void enableInterface() = 0;
    // The shop button answers clicks while the rest of the HUD is disabled.
    virtual void enableShopButton() = 0;
    // The quest column answers clicks while the rest of the HUD is disabled.
    virtual void enableQuestColumn() = 0;
};
