#include "Game/scene/cActionPointMap.h"

#include "Game/scene/cGameDevice.h"
#include "Game/scene/cServable.h"
#include "Data/iArch.h"
#include "utils/tezCallStack.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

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

sActionPoint* cActionPointMap::findDevicePoint(tez::UInt _deviceId, tez::Int _column, tez::Int _row)
{
    for (sActionPoint& point : mPoints)
        if (point.mDevice && point.mDevice->getId() == _deviceId && point.mX == _column && point.mY == _row)
            return &point;
    return nullptr;
}

void cActionPointMap::serialize(iArch& _arch)
{
    try
    {
        // Column, row, roles, device id and the occupied flag.
        const tez::UInt kPointBytes = 20;
        uint32_t count = uint32_t(mPoints.size());
        _arch << count;
        if (!_arch.isReading())
        {
            for (sActionPoint& point : mPoints)
            {
                int32_t column = point.mX, row = point.mY;
                uint32_t roles = point.mRoles;
                uint32_t deviceId = point.mDevice ? point.mDevice->getId() : UINT32_MAX;
                uint32_t taken = point.mOccupied ? 1 : 0;
                _arch << column << row << roles << deviceId << taken;
            }
            return;
        }
        if (!_arch.hasFailed() && count != mPoints.size())
            _arch.fail(std::to_string(count) + " action points saved, the devices have " +
                       std::to_string(mPoints.size()));
        if (!_arch.checkCount(count, kPointBytes))
            return;
        std::vector<std::pair<sActionPoint*, bool>> restored;
        for (uint32_t i = 0; i < count; ++i)
        {
            int32_t column = 0, row = 0;
            uint32_t roles = 0, deviceId = 0, taken = 0;
            _arch << column << row << roles << deviceId << taken;
            if (_arch.hasFailed())
                return;
            sActionPoint* point = findDevicePoint(deviceId, column, row);
            const bool twice = std::any_of(restored.begin(), restored.end(),
                                           [point](const std::pair<sActionPoint*, bool>& _done) { return _done.first == point; });
            if (!point || point->mRoles != roles || taken > 1 || twice)
            {
                _arch.fail("action point " + std::to_string(i) + " is not one of its device's");
                return;
            }
            restored.emplace_back(point, taken == 1);
        }
        for (const std::pair<sActionPoint*, bool>& done : restored)
            done.first->mOccupied = done.second;
    }
    catch (...)
    {
        tez::rethrowTraced("cActionPointMap::serialize");
    }
}
