// What the action-point map asks of the device that owns a point: its id,
// whether it is clean, its free-point counter and its table seats, and what
// a point asks of it: the garbage pile of its index, and its wait points
// freed when a client gives the point up. The
// device implements it; pointDevice reaches it from a device pointer, so
// that the map, which the floor owns, needs no device class.
#pragma once

#include "utils/tezTypes.h"

class cGameDevice;

class iPointDevice
{
public:
    virtual tez::UInt getId() const = 0;
    // No garbage lies on the device.
    virtual tez::Bool isClean() const = 0;
    // The device's free service points (roles 1 to 16).
    virtual tez::UInt getFreeAP() const = 0;
    virtual void setFreeAP(tez::UInt _count) = 0;
    // The footprint's table seats, taken or not.
    virtual tez::Int getFreeSeatPoints() const = 0;
    // The Id of the device's configuration; empty without one.
    virtual const tez::String& getConfigId() const = 0;
    // Shows the garbage pile of the seat whose point has _index; fails with
    // the assertion "No id in garbage map" when there is none.
    virtual void makeGarbage(tez::UInt _index) = 0;
    // The pile of the seat whose point has _index is shown, enabled and not
    // being removed; false without one.
    virtual tez::Bool hasGarbage(tez::UInt _index) const = 0;
    // Every wait point of the device free again.
    virtual void freeWaitPoints() = 0;

protected:
    ~iPointDevice() = default;
};

// The device as the map sees it.
iPointDevice& pointDevice(cGameDevice& _device);
const iPointDevice& pointDevice(const cGameDevice& _device);
