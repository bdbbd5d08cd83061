// The move-regime bar's dialog that sells a device or sends it to the
// warehouse, reached through the singleton while the bar exists; without it
// a click in those regimes opens nothing.
#pragma once

#include "utils/tezSingleton.h"

class cGameDevice;

class iSellDialog : public tez::cSingleton<iSellDialog>
{
public:
    // Opens the sell or remove confirmation for _device.
    virtual void showSellDialog(cGameDevice& _device) = 0;

protected:
    // The bar ends it, never a device through its face.
    ~iSellDialog() override = default;
};
