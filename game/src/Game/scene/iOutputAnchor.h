// What a device tip stands next to: the outputs of a device on the screen.
#pragma once

#include "utils/tezVector2.h"

class iOutputAnchor
{
public:
    // The screen point (UI units) of output _output: the device's screen
    // position plus that output's click-mask offset. False, _at unchanged,
    // while the device has no place on screen.
    virtual tez::Bool getOutputScreenPos(tez::Int _output, tez::cVector2& _at) const = 0;

protected:
    ~iOutputAnchor() = default;
};
