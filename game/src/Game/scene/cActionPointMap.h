// The café's action points: every mounted device's seats and its service,
// use and mount points, in the order they were added. Visitors take seats
// from here; staff find their points; the café saves them. Points keep
// their addresses until they are removed. Devices reach it as their
// iDevicePoints.
#pragma once

#include "Game/scene/iDevicePoints.h"
#include "Game/scene/sActionPoint.h"
#include "utils/tezSingleton.h"

#include <list>
#include <vector>

class cCafeVisit;
class cServable;
class iArch;

class cActionPointMap : public tez::cSingleton<cActionPointMap>, public iDevicePoints
{
public:
    // Empty; it works with the café of _visit.
    explicit cActionPointMap(cCafeVisit& _visit);

    tez::Int addActionPoint(const sCellPoint& _key, cGameDevice* _device, tez::UInt _role,
                            const tez::Vector3& _garbageOffset, tez::Float _angle, tez::Int _index,
                            const tez::Vector3& _tortOffset, const tez::Vector3& _cofeOffset,
                            const tez::Vector3& _iceOffset) override;
    void removeActionPoint(const sCellPoint& _key) override;
    sActionPoint* findMountPoint(const sCellPoint& _key, tez::UInt _role, tez::Bool _taken) override;
    tez::Bool holdsPoint(const sActionPoint* _point) const override;
    // The first point on that cell, or null.
    sActionPoint* findActionPoint(const sCellPoint& _key);
    // The first point of that index whose device has that id, now taken;
    // null when there is none.
    sActionPoint* lock(tez::Int _deviceId, tez::Int _index);
    // Empties the list.
    void clear();

    // A place for a visitor who comes alone: a free point of a seat role
    // (no role bits but table seat, bar seat and board) on a clean device
    // none of whose seat points is taken; of those, the first point of the
    // device whose free-point counter is the lowest above 0 (the first such
    // device in list order on a tie). Unless _peek, the point is taken and
    // the device's counter drops by one. Null when there is none.
    sActionPoint* takeFreeActionPoint(tez::Bool _peek);
    // A table seat for a member of a group, _members holding the group's
    // first _count customers: when one of them holds a point already (the
    // last such), the first free table seat of that point's device or null;
    // otherwise, among the café's devices in its order with at least _count
    // table seats, the first free table seat of the first device none of
    // whose table seats is taken. Unless _peek, the point is taken and the
    // device's counter drops by one.
    sActionPoint* findGroupActionPoint(const std::vector<cServable*>& _members, tez::UInt _count, tez::Bool _peek);
    // The first free point whose role has the Flowers (Hinged, Embed) bit.
    sActionPoint* findFreeFlowersPoint();
    sActionPoint* findFreeHingedPoint();
    sActionPoint* findFreeEmbedPoint();

    const std::list<sActionPoint>& getActionPoints() const override { return mPoints; }

    // The café save's action-point section: the number of points (UInt32),
    // then per point its column and row (Int), role, occupied and index
    // (UInt32), garbage offset (3 Floats), angle (Float), drink, cake and
    // ice-cream offsets (3 Floats each) and its device's id (UInt32): 76
    // bytes. Reading appends the points read to the list (the café empties
    // it first) and gives each its device through the café; a point whose
    // device the café does not have is dropped with a warning, and a count
    // beyond the bytes left fails the archive. The devices' free-point
    // counters then count their free service points.
    void serialize(iArch& _arch);

private:
    // The seat points of the device: how many there are of those roles, and
    // whether one of them is taken.
    tez::Bool anyTaken(const cGameDevice* _device, tez::UInt _roles) const;
    sActionPoint* firstFree(const cGameDevice* _device, tez::UInt _roles);
    sActionPoint* firstFreeWithBit(tez::UInt _bit);
    void readPoints(iArch& _arch, tez::UInt _count);
    static sActionPoint* take(sActionPoint* _point, tez::Bool _peek);

    cCafeVisit& mVisit;
    std::list<sActionPoint> mPoints;
};
