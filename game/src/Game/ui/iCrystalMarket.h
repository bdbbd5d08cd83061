// The panel that offers crystals when the player lacks them. Reached through
// the singleton while one exists; nothing in the game makes one (a test may),
// so a caller short of crystals only logs without it.
#pragma once

#include "utils/tezSingleton.h"

namespace tez
{
    class cView;
}

class iCrystalMarket : public tez::cSingleton<iCrystalMarket>
{
public:
    // Shows the panel for _caller (disabled behind it), or with the HUD and
    // the scene disabled behind it when _caller is null.
    virtual void startShowing(tez::cView* _caller) = 0;

protected:
    // Its owner ends it, never a caller through its face.
    ~iCrystalMarket() override = default;
};
