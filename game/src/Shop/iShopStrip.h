// What the device shop's own pieces (its item boxes, tabs and box tips) ask
// of the shop that holds them: the box tip that is up, the drag of the strip
// and the regime a purchase keeps. The device shop implements it: its boxes
// find it as their parent, its tabs are handed it, and a box hands it on to
// its tip.
#pragma once

#include "utils/tezTypes.h"

class cDeviceMarketTip;

class iShopStrip
{
public:
    // The box tip that is up; null for none.
    virtual cDeviceMarketTip* getCurrentTip() const = 0;
    // A box tip shows.
    virtual void setCurrentTip(cDeviceMarketTip* _tip) = 0;
    // A box tip hid: forgotten when it is the current one.
    virtual void onTipHid(cDeviceMarketTip* _tip) = 0;
    // The strip was being dragged at the start of this frame.
    virtual tez::Bool wasDragging() const = 0;
    // The pointer holds the strip (pressed inside an overflowing one).
    virtual tez::Bool isPressed() const = 0;
    // Set by a purchase, so that the end of the shop's hide keeps the HUD in
    // the regime the purchase chose.
    virtual void setKeepRegime(tez::Bool _keep) = 0;

protected:
    // The shop ends it, never a box through its face.
    virtual ~iShopStrip() = default;
};
