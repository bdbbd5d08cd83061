#include "Game/scene/cActionPointMap.h"

#include "Game/scene/cGameDevice.h"
#include "Game/scene/cServable.h"

#include <limits>

cActionPointMap::cActionPointMap() = default;

sActionPoint* cActionPointMap::addActionPoint(const sActionPoint& _point)
{
    mPoints.push_back(_point);
    return &mPoints.back();
}

void cActionPointMap::removeDevicePoints(const cGameDevice* _device)
{
    mPoints.remove_if([_device](const sActionPoint& _point) { return _point.mDevice == _device; });
}

void cActionPointMap::clear()
{
    mPoints.clear();
}

tez::UInt cActionPointMap::countSeats(const cGameDevice* _device, tez::UInt _roles, tez::UInt* _free) const
{
    tez::UInt seats = 0;
    tez::UInt free = 0;
    for (const sActionPoint& point : mPoints)
        if (point.mDevice == _device && (point.mRoles & _roles) != 0)
        {
            ++seats;
            if (!point.mOccupied)
                ++free;
        }
    if (_free)
        *_free = free;
    return seats;
}

sActionPoint* cActionPointMap::firstFreeSeat(const cGameDevice* _device, tez::UInt _roles)
{
    for (sActionPoint& point : mPoints)
        if (point.mDevice == _device && (point.mRoles & _roles) != 0 && !point.mOccupied)
            return &point;
    return nullptr;
}

sActionPoint* cActionPointMap::take(sActionPoint* _point, tez::Bool _peek)
{
    if (_point && !_peek)
        _point->mOccupied = true;
    return _point;
}

sActionPoint* cActionPointMap::takeFreeActionPoint(tez::Bool _peek)
{
    const cGameDevice* best = nullptr;
    tez::UInt bestFree = std::numeric_limits<tez::UInt>::max();
    for (const sActionPoint& point : mPoints)
    {
        if ((point.mRoles & sActionPoint::ROLES_SEAT) == 0 || !point.mDevice || point.mDevice == best ||
            !point.mDevice->isClean())
            continue;
        tez::UInt free = 0;
        const tez::UInt seats = countSeats(point.mDevice, sActionPoint::ROLES_SEAT, &free);
        // A lone visitor does not join a device someone sits at already.
        if (free == 0 || free != seats || free >= bestFree)
            continue;
        best = point.mDevice;
        bestFree = free;
    }
    return best ? take(firstFreeSeat(best, sActionPoint::ROLES_SEAT), _peek) : nullptr;
}

sActionPoint* cActionPointMap::findGroupActionPoint(const std::vector<cServable*>& _members,
                                                    tez::UInt _memberCount, tez::Bool _peek)
{
    for (cServable* member : _members)
    {
        if (!member)
            break;
        const sActionPoint* seat = member->getActionPoint();
        if (seat && seat->mDevice)
            if (sActionPoint* point = firstFreeSeat(seat->mDevice, sActionPoint::ROLE_TABLE_SEAT))
                return take(point, _peek);
    }
    for (sActionPoint& point : mPoints)
    {
        if ((point.mRoles & sActionPoint::ROLE_TABLE_SEAT) == 0 || !point.mDevice || !point.mDevice->isClean())
            continue;
        tez::UInt free = 0;
        const tez::UInt seats = countSeats(point.mDevice, sActionPoint::ROLE_TABLE_SEAT, &free);
        if (free == seats && seats >= _memberCount && seats > 0)
            return take(firstFreeSeat(point.mDevice, sActionPoint::ROLE_TABLE_SEAT), _peek);
    }
    return nullptr;
}
