// How the player reaches the café while the game has no main menu: the
// profile screen (choose or create a player profile), then the café module.
// Without a display to click on, the last player's profile (or a new one)
// goes straight to the café.
#pragma once

#include "utils/tezTypes.h"

namespace cafeEntrance
{
    // The name a profile made without the profile screen gets.
    extern const char* const DEFAULT_PLAYER;

    // Shows the profile screen ("UI/SelectUser.xml"); its OK makes the
    // chosen profile current and enters the café; leaving it with a profile
    // current does the same, and without one shows the screen again.
    void showProfileScreen();
    // Makes the last player's profile current (DEFAULT_PLAYER when there
    // was none) and enters the café.
    void enterWithLastProfile();
    // Makes the café module the current module.
    void enterCafe();
    // Takes the profile screen away, when it is up (the game is ending).
    void closeProfileScreen();
}
