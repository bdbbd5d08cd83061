// The HUD the running café talks to, not owned: the screens layer sets it
// (cGameProfile::setHud), and the café's parts that show or read the
// player's state through the HUD hold a const reference to this handle.
#pragma once

#include "Game/iCafeHud.h"
#include "utils/tezTypes.h"

class cCafeHudHandle
{
public:
    // Null: none.
    void set(iCafeHud* _hud) { mHud = _hud; }
    iCafeHud* get() const { return mHud; }
    // The player's level, 0 without a HUD.
    tez::UInt getPlayerLevel() const { return mHud ? mHud->getPlayerLevel() : 0; }

private:
    iCafeHud* mHud = nullptr;
};
