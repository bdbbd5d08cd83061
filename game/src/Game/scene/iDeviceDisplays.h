// What a reloading device shows over itself on screen, made by the café's
// views and going with the device: a marker over an empty output, which the
// player clicks to reload it, and a bar that fills while it reloads.
#pragma once

#include "utils/tezTypes.h"

class iDeviceDisplays
{
public:
    virtual ~iDeviceDisplays() = default;

    // The marker for the empty output _output, shown: it stands over output
    // 0's billboard (the device itself without one), moved by the device's
    // "NoProductOffset", and shows the depot product of _output's product.
    virtual void showEmptyOutput(tez::Int _output) = 0;
    // Hides the marker when it stands for _output.
    virtual void hideEmptyOutput(tez::Int _output) = 0;
    // The marker shows.
    virtual tez::Bool isEmptyOutputShown() const = 0;

    // The bar over the device (its screen position moved by its
    // "ReloadProgressOffset"), empty, shown.
    virtual void startReload() = 0;
    // The bar at _elapsed seconds of the reload.
    virtual void showReload(tez::Float _elapsed) = 0;
    // The bar hidden and emptied.
    virtual void endReload() = 0;
};
