/*
 * Keeps the café's action points in one list and searches it in list order, so the order of adding
 * decides between equal candidates. The searches for visitors end in take(), which marks the point
 * and lowers its device's free-point counter together; with _peek both stay as they are. The
 * mount-point searches and lock() leave the counter alone. Saving writes the points in list order;
 * reading needs the café's devices in place, since it finds each point's device by id and then
 * recounts the counters.
 */
#include "Game/scene/cActionPointMap.h"

#include "Data/iArch.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/iPointDevice.h"
#include "Game/scene/cServable.h"
#include "Game/scene/iCafe.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <OgreException.h>

#include <algorithm>

namespace
{
    // One saved point: column, row, role, occupied, index, four offsets, the
    // angle and the device's id.
    const tez::UInt kPointBytes = 76;

    // The role has no bits outside _roles (and is a role at all).
    bool onlyRoles(tez::UInt _role, tez::UInt _roles)
    {
        // With _roles 6, the roles 2, 4 and 6 pass; 3 fails for its extra bit 1, and 0 fails
        // because it is no role.
        return _role != 0 && (_role & ~_roles) == 0;
    }

    void takeOneFree(cGameDevice& _device)
    {
        iPointDevice& device = pointDevice(_device);
        // A counter already at 0 stays there, so taking a point never pushes it below.
        if (device.getFreeAP() > 0)
            device.setFreeAP(device.getFreeAP() - 1);
    }

    void serializeVector(iArch& _arch, tez::Vector3& _vector)
    {
        _arch << _vector.x << _vector.y << _vector.z;
    }

    // One point's record in the save, both ways: the point's own fields
    // and, beside them, its key, index and device id as the save holds them.
    struct sSavedPoint
    {
        // A reference, so reading fills the point itself; the key, index and device id go through
        // the copies below and are put into the point by readPoints.
        sActionPoint& point;
        int32_t column;
        int32_t row;
        uint32_t index;
        uint32_t deviceId;

        void serialize(iArch& _arch)
        {
            // The order of these fields is the save format, for writing and reading alike. Five
            // numbers make 20 bytes, the garbage offset 12, the angle 4, the other three offsets
            // 36 and the device id 4: 76, the value of kPointBytes. A change here must change that
            // constant too.
            _arch << column << row << point.role << point.occupied << index;
            serializeVector(_arch, point.garbageOffset);
            _arch << point.angle;
            serializeVector(_arch, point.cofeOffset);
            serializeVector(_arch, point.tortOffset);
            serializeVector(_arch, point.iceOffset);
            _arch << deviceId;
        }
    };
}

cActionPointMap::cActionPointMap(cCafeVisit& _visit) : mVisit(_visit)
{
}

tez::Int cActionPointMap::addActionPoint(const sCellPoint& _key, cGameDevice* _device, tez::UInt _role,
                                         const tez::Vector3& _garbageOffset, tez::Float _angle, tez::Int _index,
                                         const tez::Vector3& _tortOffset, const tez::Vector3& _cofeOffset,
                                         const tez::Vector3& _iceOffset)
{
    try
    {
        // lock() finds a point by its device and index, so a point without an index is refused
        // before anything is added.
        if (_index == -1)
            OGRE_EXCEPT(Ogre::Exception::ERR_RT_ASSERTION_FAILED, "No device action point id",
                        _device ? pointDevice(*_device).getConfigId() : tez::String());
        sActionPoint point;
        point.column = _key.mX;
        point.row = _key.mY;
        point.role = _role;
        point.index = _index;
        point.garbageOffset = _garbageOffset;
        point.angle = _angle;
        point.cofeOffset = _cofeOffset;
        point.tortOffset = _tortOffset;
        point.iceOffset = _iceOffset;
        point.device = _device;
        mPoints.push_back(point);
        // The position of the new point, 0 for the first. It holds only until an earlier point is
        // removed, which shifts it.
        return tez::Int(mPoints.size()) - 1;
    }
    catch (...)
    {
        tez::rethrowTraced("cActionPointMap::addActionPoint");
    }
}

void cActionPointMap::removeActionPoint(const sCellPoint& _key)
{
    auto found = std::find_if(mPoints.begin(), mPoints.end(),
                              [&_key](const sActionPoint& _point) { return _point.matches(_key); });
    // Only the first point on the cell goes; others on the same cell need a call each. Pointers to
    // the removed point are invalid afterwards.
    if (found != mPoints.end())
        mPoints.erase(found);
}

sActionPoint* cActionPointMap::findMountPoint(const sCellPoint& _key, tez::UInt _role, tez::Bool _taken)
{
    // One shared role bit is enough here, unlike in onlyRoles. Every state but FREE counts as
    // taken, a seated one included.
    for (sActionPoint& point : mPoints)
        if (point.matches(_key) && (point.role & _role) != 0 && (point.occupied != sActionPoint::FREE) == _taken)
            return &point;
    return nullptr;
}

tez::Bool cActionPointMap::holdsPoint(const sActionPoint* _point) const
{
    // Compares addresses and never reads through _point, so it can be asked about a point that has
    // been removed.
    return std::any_of(mPoints.begin(), mPoints.end(), [_point](const sActionPoint& _listed) { return &_listed == _point; });
}

sActionPoint* cActionPointMap::findActionPoint(const sCellPoint& _key)
{
    for (sActionPoint& point : mPoints)
        if (point.matches(_key))
            return &point;
    return nullptr;
}

sActionPoint* cActionPointMap::lock(tez::Int _deviceId, tez::Int _index)
{
    // The index is unique to no more than its device, so both must match. The point is taken
    // whatever its state was, and the device's free-point counter is not lowered as take() does.
    for (sActionPoint& point : mPoints)
        if (point.index == _index && point.device && tez::Int(pointDevice(*point.device).getId()) == _deviceId)
        {
            point.occupied = sActionPoint::TAKEN;
            return &point;
        }
    return nullptr;
}

void cActionPointMap::clear()
{
    // Ends the life of each point, so pointers handed out earlier must not be used after this. The
    // devices' counters keep their values.
    mPoints.clear();
}

tez::Bool cActionPointMap::anyTaken(const cGameDevice* _device, tez::UInt _roles) const
{
    return std::any_of(mPoints.begin(), mPoints.end(), [&](const sActionPoint& _point) {
        return _point.device == _device && onlyRoles(_point.role, _roles) && _point.occupied != sActionPoint::FREE;
    });
}

sActionPoint* cActionPointMap::firstFree(const cGameDevice* _device, tez::UInt _roles)
{
    for (sActionPoint& point : mPoints)
        if (point.device == _device && onlyRoles(point.role, _roles) && point.occupied == sActionPoint::FREE)
            return &point;
    return nullptr;
}

sActionPoint* cActionPointMap::take(sActionPoint* _point, tez::Bool _peek)
{
    // Null passes straight through, so a search can hand over its result unchecked. A point that
    // is to be taken must have a device.
    if (_point && !_peek)
    {
        _point->occupied = sActionPoint::TAKEN;
        takeOneFree(*_point->device);
    }
    return _point;
}

sActionPoint* cActionPointMap::takeFreeActionPoint(tez::Bool _peek)
{
    // A start value above the counters to be compared: the first suitable device with a counter
    // below it becomes the first choice.
    tez::UInt best = 10000;
    sActionPoint* chosen = nullptr;
    for (sActionPoint& point : mPoints)
    {
        if (!onlyRoles(point.role, sActionPoint::ROLES_SEAT) || point.occupied != sActionPoint::FREE ||
            !point.device || !pointDevice(*point.device).isClean())
            continue;
        const tez::UInt free = pointDevice(*point.device).getFreeAP();
        // For untouched devices with the counters 4, 2, 0 and 2 the second wins: 0 is skipped, and
        // the last does not replace an equal one because of the >=.
        if (free == 0 || free >= best || anyTaken(point.device, sActionPoint::ROLES_SEAT))
            continue;
        chosen = &point;
        best = free;
    }
    return take(chosen, _peek);
}

sActionPoint* cActionPointMap::findGroupActionPoint(const std::vector<cServable*>& _members, tez::UInt _count,
                                                    tez::Bool _peek)
{
    const sActionPoint* friendsSeat = nullptr;
    // Stops at the shorter of _count and the list, and skips empty places.
    for (size_t i = 0; i < std::min(size_t(_count), _members.size()); ++i)
        if (_members[i] && _members[i]->getActionPoint())
            friendsSeat = _members[i]->getActionPoint();
    // With a friend seated the search ends here even when that device is full: null comes back and
    // the group is not split over two tables.
    if (friendsSeat)
        return take(firstFree(friendsSeat->device, sActionPoint::ROLE_TABLE_SEAT), _peek);

    const iCafe& cafe = mVisit.get<iCafe>();
    for (const cGameDevice* device : cafe.getDevices())
    {
        // For a group of 3 and tables with 2 seats, 4 seats of which one is taken, and 4 free
        // seats, the third table is chosen. The middle one would have room for them, but a group
        // does not join a table in use.
        if (pointDevice(*device).getFreeSeatPoints() < tez::Int(_count) || anyTaken(device, sActionPoint::ROLE_TABLE_SEAT))
            continue;
        if (sActionPoint* seat = firstFree(device, sActionPoint::ROLE_TABLE_SEAT))
            return take(seat, _peek);
    }
    return nullptr;
}

sActionPoint* cActionPointMap::firstFreeWithBit(tez::UInt _bit)
{
    // Any role holding the bit will do, whatever other bits it has. The point is not taken: its
    // state stays for the caller to change.
    for (sActionPoint& point : mPoints)
        if ((point.role & _bit) != 0 && point.occupied == sActionPoint::FREE)
            return &point;
    return nullptr;
}

sActionPoint* cActionPointMap::findFreeFlowersPoint()
{
    return firstFreeWithBit(sActionPoint::ROLE_FLOWERS);
}

sActionPoint* cActionPointMap::findFreeHingedPoint()
{
    return firstFreeWithBit(sActionPoint::ROLE_HINGED);
}

sActionPoint* cActionPointMap::findFreeEmbedPoint()
{
    return firstFreeWithBit(sActionPoint::ROLE_EMBED);
}

void cActionPointMap::serialize(iArch& _arch)
{
    try
    {
        // When reading, this first value is overwritten by the count from the save.
        uint32_t count = uint32_t(mPoints.size());
        _arch << count;
        if (_arch.isReading())
        {
            readPoints(_arch, count);
            return;
        }
        for (sActionPoint& point : mPoints)
        {
            // A point without a device is saved with the id 0xFFFFFFFF; on reading it is dropped
            // unless the café finds a device under that id.
            sSavedPoint saved{point, point.column, point.row, uint32_t(point.index),
                              point.device ? pointDevice(*point.device).getId() : 0xFFFFFFFFu};
            saved.serialize(_arch);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cActionPointMap::serialize");
    }
}

void cActionPointMap::readPoints(iArch& _arch, tez::UInt _count)
{
    // Checked before the loop so that a damaged count cannot drive it: with 760 bytes left, at
    // most 10 points of 76 bytes fit.
    if (!_arch.checkCount(_count, kPointBytes))
        return;
    const iCafe& cafe = mVisit.get<iCafe>();
    // Points gather in a list of their own, so a failure halfway leaves mPoints as it was.
    std::list<sActionPoint> read;
    for (tez::UInt i = 0; i < _count; ++i)
    {
        sActionPoint point;
        sSavedPoint saved{point, 0, 0, 0, 0};
        saved.serialize(_arch);
        const int32_t column = saved.column, row = saved.row;
        const uint32_t index = saved.index, deviceId = saved.deviceId;
        // Must come before the values are used, since a failed read leaves nothing to rely on.
        if (_arch.hasFailed())
            return;
        if (point.occupied > sActionPoint::SEATED)
        {
            _arch.fail("action point " + std::to_string(i) + " is occupied " + std::to_string(point.occupied));
            return;
        }
        point.column = column;
        point.row = row;
        point.index = tez::Int(index);
        point.device = cafe.findDeviceWithId(deviceId);
        if (!point.device)
        {
            tez::log::warning("The saved action point at " + std::to_string(column) + " " + std::to_string(row) +
                              " belongs to no device of the café (id " + std::to_string(deviceId) +
                              "); it is dropped");
            // The record has been read in full by now, so the next one starts at the right byte.
            continue;
        }
        read.push_back(point);
    }
    // Splicing moves the list nodes without copying, so points already in the list keep their
    // addresses.
    mPoints.splice(mPoints.end(), read);
    // The counters are not in this section, so they are counted anew over the whole list, points
    // present before the read included. A device without free service points gets 0.
    for (cGameDevice* device : cafe.getDevices())
        pointDevice(*device).setFreeAP(tez::UInt(std::count_if(mPoints.begin(), mPoints.end(), [device](const sActionPoint& _point) {
            return _point.device == device && onlyRoles(_point.role, sActionPoint::ROLES_SERVICE) &&
                   _point.occupied == sActionPoint::FREE;
        })));
}
