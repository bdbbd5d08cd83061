// The café's action points as a device sees them: a device that is mounted
// adds the action points of its footprint, and takes them back when it is
// unmounted or goes; a decoration takes a mount point of its host, and a
// device sends away the visitors at its points. The action-point map
// (cActionPointMap) implements it and the visit hands it; without one a
// device mounts on the floor alone.
#pragma once

#include "utils/tezTypes.h"

#include <list>

class cGameDevice;
struct sActionPoint;
struct sCellPoint;

class iDevicePoints
{
public:
    // Appends a free point and gives its position in the list; an _index
    // of -1 fails with the assertion "No device action point id" from the
    // device's configuration name.
    virtual tez::Int addActionPoint(const sCellPoint& _key, cGameDevice* _device, tez::UInt _role,
                                    const tez::Vector3& _garbageOffset, tez::Float _angle, tez::Int _index,
                                    const tez::Vector3& _tortOffset, const tez::Vector3& _cofeOffset,
                                    const tez::Vector3& _iceOffset) = 0;
    // Removes the first point on that cell; nothing when there is none.
    virtual void removeActionPoint(const sCellPoint& _key) = 0;
    // The first point on that cell whose role has the bit _role and that is
    // free (_taken false) or taken, or null.
    virtual sActionPoint* findMountPoint(const sCellPoint& _key, tez::UInt _role, tez::Bool _taken) = 0;
    // _point is one of the points listed now (a point once found may have
    // gone with its device or with a café that was read back).
    virtual tez::Bool holdsPoint(const sActionPoint* _point) const = 0;
    // Every point in the order they were added.
    virtual const std::list<sActionPoint>& getActionPoints() const = 0;

protected:
    // Nobody ends the map through this face.
    virtual ~iDevicePoints() = default;
};
