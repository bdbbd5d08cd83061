// What a reloading device shows over itself on screen, made by the café's
// views and going with the device: a marker over an empty output, which the
// player clicks to reload it, and a bar that fills while it reloads.
#pragma once

#include "utils/tezTypes.h"

class iDeviceDisplays
{
public:
    virtual ~iDeviceDisplays() = default;

    // The marker over _output, shown.
    virtual void showEmptyOutput(tez::Int _output) = 0;
    // Hides the marker when it stands over _output.
    virtual void hideEmptyOutput(tez::Int _output) = 0;

    // The bar over the device, empty, shown.
    virtual void startReload() = 0;
    // The bar at _elapsed seconds of the reload.
    virtual void showReload(tez::Float _elapsed) = 0;
    // The bar hidden and emptied.
    virtual void endReload() = 0;
};
