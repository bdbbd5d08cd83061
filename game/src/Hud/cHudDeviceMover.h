// The moving of the café's devices (iDeviceMover): the device being moved,
// the placement grid offering it the free mount points of its kind, and the
// answer of a placing left behind. The HUD view owns it.
#pragma once

#include "Game/ui/cNoCafeWindows.h"
#include "Hud/iDeviceMover.h"

class cHudDeviceMover : public iDeviceMover
{
public:
    // The placement grid offers _device only the free mount points of its
    // kind (a decoration that stands on another device's flower, hinged or
    // embed point; none to any other), then the device does its own side;
    // null ends the moving of the remembered device.
    void setMovingActor(cGameDevice* _device) override;
    cGameDevice* getMovingActor() const override { return mMovingActor; }
    // Whatever leaves the placing behind answers it first, so that no
    // device stays in the café neither paid nor taken back.
    void cancelPlacement() override;
    // The moving of a device ends when one moves.
    void putMovingActorBack();
    // The café's windows, whose put-device panel the placing answers; none
    // until the HUD is handed them.
    void setWindows(iCafeWindows& _windows) { mWindows = &_windows; }

private:
    cGameDevice* mMovingActor = nullptr;
    cNoCafeWindows mNoWindows;
    iCafeWindows* mWindows = &mNoWindows;
};
