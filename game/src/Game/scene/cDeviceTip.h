// The tip a device shows while the pointer rests on it: the product of one of
// its outputs, its icon (sub-picture "icon") and name (sub-text "name"), laid
// out from the device XML's "Tip" element like any tip ("Offset",
// "CanFlipVertical", "CanFlipHorizontal", "AutoPos", "Delay", "ShowTime",
// "HideTime").
//
// It stands next to the output it shows: at the device's screen position
// plus that output's click-mask offset, moved by Offset (grown with the
// scene, cTipBase::getSceneOffset) away from it. With
// CanFlipVertical it stands Offset.y above that point, its picture mirrored
// upside down, unless it would then leave the top of the screen; then it
// stands Offset.y below, not mirrored. CanFlipHorizontal does the same
// against the left edge. Without a flag it is simply moved by +Offset.
//
// Its anchor is the device that owns it, set by the device.
#pragma once

#include "Base/cTipBase.h"

class iOutputAnchor;

class cDeviceTip : public cTipBase
{
public:
    // A root tip for _device's outputs, showing output 0.
    cDeviceTip(cWidgetKit& _kit, const iOutputAnchor& _device);

    // updatePos at the screen point of the shown output. Nothing while the
    // device has no place on screen (it is not yet in a scene with a camera).
    void updatePos() override;
    // Places the tip against the screen point _at (UI units) by the rules above.
    void updatePos(const tez::cVector2& _at);

    // The output whose product the tip shows (0 to 2).
    tez::Int getOutput() const { return mOutput; }
    void setOutput(tez::Int _output) { mOutput = _output; }

protected:
    ~cDeviceTip() override = default;

private:
    const iOutputAnchor& mDevice;
    tez::Int mOutput = 0;
};
