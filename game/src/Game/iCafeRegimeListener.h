// Whoever follows the café's regime (the HUD) is told of every regime set,
// also of the same regime again, so that it can apply that regime's effects.
#pragma once

#include "utils/tezTypes.h"

class iCafeRegimeListener
{
public:
    // _regime is the café's new regime (cCafeRegime::eRegime); _restoring is
    // true when it comes back from the save game.
    virtual void onRegimeChanged(tez::Int _regime, tez::Bool _restoring) = 0;

protected:
    ~iCafeRegimeListener() = default;
};
