// The café's action points: every mounted device's seats and its service,
// use and mount points. Visitors take seats from here; a seat stays taken
// until its visitor frees it. Devices reach it as their iDevicePoints.
#pragma once

#include "Game/scene/iDevicePoints.h"
#include "Game/scene/sActionPoint.h"
#include "utils/tezSingleton.h"

#include <list>
#include <vector>

class cServable;
class iArch;

class cActionPointMap : public tez::cSingleton<cActionPointMap>, public iDevicePoints
{
public:
    using tez::cSingleton<cActionPointMap>::getInstance;

    // Empty.
    cActionPointMap();

    // Adds a point; it stays at the same address until it is removed.
    sActionPoint* addActionPoint(const sActionPoint& _point) override;
    // Removes every point of the device.
    void removeDevicePoints(const cGameDevice* _device) override;
    // Empties the list.
    void clear();

    // A free seat (table seat, bar seat or board) on a clean device none of
    // whose seats is taken, at the device with the fewest free seats; null
    // when there is none. Without _peek the seat is taken.
    sActionPoint* takeFreeActionPoint(tez::Bool _peek);
    // A free table seat for a group: at the table where one of _members sits
    // already, else at a wholly free clean table with at least _memberCount
    // seats; null when there is none. _members ends at its first null entry.
    // Without _peek the seat is taken.
    sActionPoint* findGroupActionPoint(const std::vector<cServable*>& _members, tez::UInt _memberCount,
                                       tez::Bool _peek);

    const std::list<sActionPoint>& getActionPoints() const { return mPoints; }
    // The point of the device with that id on that cell, or null.
    sActionPoint* findDevicePoint(tez::UInt _deviceId, tez::Int _column, tez::Int _row);

    // The café save's action-point section: the number of points (UInt32),
    // then per point its column and row (Int), its roles, its device's id
    // and its occupied flag (UInt32 each). The points belong to the devices
    // that mounted them, so reading does not rebuild the list: it restores
    // the occupied flags of the points the restored devices made, and fails
    // the archive unless the saved points are exactly those.
    void serialize(iArch& _arch);

private:
    // The device's seats of the given roles, and how many of them are free.
    tez::UInt countSeats(const cGameDevice* _device, tez::UInt _roles, tez::UInt* _free) const;
    sActionPoint* firstFreeSeat(const cGameDevice* _device, tez::UInt _roles);
    static sActionPoint* take(sActionPoint* _point, tez::Bool _peek);

    std::list<sActionPoint> mPoints;
};
