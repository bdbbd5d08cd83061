// What a screen module asks of the loading screen: shown while a module
// loads its resources and builds its objects, with a progress bar that runs
// from 0 to 1 over both. The splash module makes the one loading screen and
// hands it to the modules that show it (cModule::setLoadingScreen); they
// drive it with the three operations below (cPreload is the game's).
#pragma once

#include "utils/tezTypes.h"

class iPreload
{
public:
    virtual ~iPreload() = default;

    // Shows and enables the loading screen, sets its bar to 0 and starts
    // its rotating hints.
    virtual void start() = 0;
    // Sets the bar to _share (0 to 1) of its length and redraws it.
    virtual void setProgress(tez::Float _share) = 0;
    // Hides the loading screen and lets its hints go.
    virtual void hide() = 0;
};
