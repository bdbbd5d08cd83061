// The loading screen: shown while a screen module loads its resources and
// builds its objects, with a progress bar that runs from 0 to 1 over both.
// The one loading screen is a singleton; screen modules reach it through
// getInstance() and drive it with the three operations below.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

class cPreload : public tez::cSingleton<cPreload>
{
public:
    // Shows and enables the loading screen, sets its bar to 0 and starts
    // its rotating hints.
    virtual void start() = 0;
    // Sets the bar to _share (0 to 1) of its length and redraws it.
    virtual void setProgress(tez::Float _share) = 0;
    // Hides the loading screen.
    virtual void hide() = 0;
};
