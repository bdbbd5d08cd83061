// What the windows the in-game menu opens need of it: the menu again when
// they close and the player stays in the café. The menu implements it and is
// reached through the singleton; without one (tests of single windows)
// closing such a window leads back to nothing.
#pragma once

#include "utils/tezSingleton.h"

class iGameMenu : public tez::cSingleton<iGameMenu>
{
public:
    // Slides the menu in again, enabled at the end, over the still stopped
    // café.
    virtual void reopen() = 0;
};
