// What the award progress window needs of the main menu it may be opened
// from: the menu back when the window closes. The main menu implements it and
// is reached through the singleton; in the café there is none, and the
// in-game menu comes back instead (iGameMenu).
#pragma once

#include "utils/tezSingleton.h"

class iAwardsMainMenu : public tez::cSingleton<iAwardsMainMenu>
{
public:
    // Enables and shows the main menu again.
    virtual void comeBackFromAwards() = 0;
};
