// Something in the café scene a tip can point at: it tells where it appears
// on the screen, in UI coordinates (its position projected through the scene
// camera). Café actors implement it.
#pragma once

#include "utils/tezVector2.h"

class iScreenAnchor
{
public:
    virtual tez::cVector2 getScreenPos() const = 0;

protected:
    ~iScreenAnchor() = default;
};
