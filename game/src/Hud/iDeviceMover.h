// What the placing windows need to move a device of the café: the device
// being moved (the moving actor) and the answer of a placing left behind.
// The HUD's device mover implements it; windows reach it through iGameHud.
#pragma once

class cGameDevice;

class iDeviceMover
{
public:
    // Starts moving _device: the placement grid offers it only the free
    // mount points of its kind, then the device does its own side
    // (cGameDevice::setMoving); null ends the moving.
    virtual void setMovingActor(cGameDevice* _device) = 0;
    // The device being moved; null when none is.
    virtual cGameDevice* getMovingActor() const = 0;
    // A device still waiting for the place-device panel's answer gets the
    // panel's cancel: a bought one leaves the café unpaid, a moved one goes
    // back home.
    virtual void cancelPlacement() = 0;

protected:
    ~iDeviceMover() = default;
};
