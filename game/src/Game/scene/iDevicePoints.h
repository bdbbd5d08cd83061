// The café's action points as a device sees them: a device that is mounted
// adds the action points of its footprint, and takes them back when it is
// unmounted or goes. The action-point map implements it (cActionPointMap)
// and publishes it through the singleton; without one a device mounts on
// the floor alone.
#pragma once

#include "utils/tezSingleton.h"

class cGameDevice;
struct sActionPoint;

class iDevicePoints : public tez::cSingleton<iDevicePoints>
{
public:
    // Adds a point; it stays at the same address until it is removed.
    virtual sActionPoint* addActionPoint(const sActionPoint& _point) = 0;
    // Removes every point of the device.
    virtual void removeDevicePoints(const cGameDevice* _device) = 0;

protected:
    // Nobody ends the map through this face.
    ~iDevicePoints() override = default;
};
