// What the service states of the barista and the waiter share: the cells
// they work from (a device's use cell, a client's serving cell), the way
// they turn to their work, and the form of their leaves, an animation
// played where the member stands, turned to its work.
#pragma once

#include "Data/sCellPoint.h"
#include "Data/sPersonalConfig.h"
#include "Data/sPoleCell.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cServable.h"
#include "Game/scene/logic/PersonageStateAnimation.h"
#include "Game/scene/logic/PersonageStateMove.h"
#include "Game/scene/sActionPoint.h"

#include <cmath>

namespace personageStates
{
    // The floor cell of the device's first footprint cell of exactly _role
    // (a service or a use point); null without a device, such a cell or a
    // floor cell there.
    inline const sPoleCell* deviceCell(const cCafeVisit& _visit, const cGameDevice* _device, tez::UInt _role)
    {
        if (!_device || !_device->getCellPos())
            return nullptr;
        tez::Int column = 0;
        tez::Int row = 0;
        const sGeometry& footprint = _device->getFootprint();
        const tez::Bool found = _role == sActionPoint::ROLE_OFICIANT ? footprint.findOficiantCell(column, row)
                                                                     : footprint.findUseCell(column, row);
        if (!found)
            return nullptr;
        const sPoleCell* base = _device->getCellPos();
        return cellAt(_visit, sCellPoint{base->mColumn + column, base->mRow + row});
    }

    // Where staff work the device: its use cell, or its serving cell for a
    // device without one (the serving table).
    inline const sPoleCell* useCell(const cCafeVisit& _visit, const cGameDevice* _device)
    {
        const sPoleCell* use = deviceCell(_visit, _device, sActionPoint::ROLE_USE);
        return use ? use : deviceCell(_visit, _device, sActionPoint::ROLE_OFICIANT);
    }

    // _device while it is still one of the café's placed devices; null once
    // it has gone (sold, or the café taken down). Without a café, _device.
    inline cGameDevice* liveDevice(const cCafeVisit& _visit, cGameDevice* _device)
    {
        const iCafe& cafe = _visit.get<iCafe>();
        if (!_device)
            return _device;
        for (cGameDevice* device : cafe.getDevices())
            if (device == _device)
                return _device;
        return nullptr;
    }

    // _point while the café's action points still hold it; null once its
    // device has gone. Without the points, _point.
    inline sActionPoint* livePoint(const cCafeVisit& _visit, sActionPoint* _point)
    {
        const cActionPointMap& points = _visit.get<cActionPointMap>();
        return !_point || points.holdsPoint(_point) ? _point : nullptr;
    }

    // How the log names the member: its staff record, or its actor name.
    template <typename T>
    tez::String who(const T& _member)
    {
        return "Staff '" + (_member.getConfig() ? _member.getConfig()->mId : _member.getName()) + "'";
    }

    // The action point registered at _cell; null for none.
    inline const sActionPoint* pointAt(const cCafeVisit& _visit, const sPoleCell* _cell)
    {
        cActionPointMap& points = _visit.get<cActionPointMap>();
        return _cell ? points.findActionPoint(sCellPoint{_cell->mColumn, _cell->mRow}) : nullptr;
    }

    // Whether staff may stand on _cell: a free floor cell that is no seat.
    inline tez::Bool isStandable(const cCafeVisit& _visit, const sPoleCell* _cell)
    {
        const sActionPoint* point = pointAt(_visit, _cell);
        return _cell && _cell->mState != sPoleCell::STATE_BLOCKED &&
               !(point && (point->role & sActionPoint::ROLES_SEAT) != 0);
    }

    // Where staff serve a visitor at _point (or clear its leftovers): the
    // serving cell of its device; for a device without one, across the
    // counter or table it sits at (two cells off, past a blocked cell), or
    // else beside it; the point's own cell when nothing around is free.
    inline const sPoleCell* servingCell(const cCafeVisit& _visit, const sActionPoint* _point)
    {
        if (!_point)
            return nullptr;
        if (const sPoleCell* own = deviceCell(_visit, _point->device, sActionPoint::ROLE_OFICIANT))
            return own;
        static const tez::Int kSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        for (const auto& step : kSteps)
        {
            const sPoleCell* next = cellAt(_visit, sCellPoint{_point->column + step[0], _point->row + step[1]});
            const sPoleCell* across =
                cellAt(_visit, sCellPoint{_point->column + 2 * step[0], _point->row + 2 * step[1]});
            if (next && next->mState == sPoleCell::STATE_BLOCKED && isStandable(_visit, across))
                return across;
        }
        for (const auto& step : kSteps)
        {
            const sPoleCell* beside = cellAt(_visit, sCellPoint{_point->column + step[0], _point->row + step[1]});
            if (isStandable(_visit, beside))
                return beside;
        }
        return cellAt(_visit, sCellPoint{_point->column, _point->row});
    }

    // Where staff serve the client; null when it holds no point.
    inline const sPoleCell* servingCell(const cCafeVisit& _visit, const cServable* _client)
    {
        return servingCell(_visit, _client ? _client->getActionPoint() : nullptr);
    }

    // Turns _member to face the point (a world position) it works at.
    template <typename T>
    void faceTowards(T& _member, const tez::Vector3& _point)
    {
        const tez::Vector3 from = _member.getPosition();
        const tez::Float dx = _point.x - from.x;
        const tez::Float dz = _point.z - from.z;
        if (dx * dx + dz * dz < 1e-6f)
            return;
        _member.setOrientation(Ogre::Quaternion(Ogre::Radian(-std::atan2(dz, dx)), Ogre::Vector3::UNIT_Y));
    }

    // Turns _member to its work at _cell: the angle of the action point
    // there; without one, towards its client, or else towards the seat it
    // clears.
    template <typename T>
    void faceWork(T& _member, const sPoleCell* _cell)
    {
        const cCafeVisit& visit = _member.visit();
        if (const sActionPoint* point = pointAt(visit, _cell))
        {
            _member.setOrientation(
                Ogre::Quaternion(Ogre::Radian(Ogre::Math::DegreesToRadians(point->angle)), Ogre::Vector3::UNIT_Y));
            return;
        }
        if (const cGameVisitor* visitor = dynamic_cast<const cGameVisitor*>(_member.getClient()))
            faceTowards(_member, visitor->getPosition());
        else if (const sActionPoint* seat = livePoint(visit, _member.getCleanTarget()))
            if (const sPoleCell* cell = cellAt(visit, sCellPoint{seat->column, seat->row}))
                faceTowards(_member, tez::Vector3(cell->mX, cell->mY, cell->mZ));
    }
}

// One animation played where the member stands, turned to the action point
// of its target cell when one is registered there. Done after one length of
// the animation; states that say so end too while the player holds the
// pointer on the member.
template <typename T>
class cPersonageStateServiceLeaf : public cPersonageStateAnimation<T>
{
public:
    // _target: the cell whose point the member turns to; null for none.
    cPersonageStateServiceLeaf(T* _owner, const sPoleCell* _target, tez::Bool _loop)
        : cPersonageStateAnimation<T>(_owner), mTargetCell(_target)
    {
        this->setLoop(_loop);
    }

    const sPoleCell* getTargetCell() const { return mTargetCell; }

protected:
    // Plays _animation and turns to the target cell's point.
    void startLeaf(const tez::String& _animation)
    {
        this->setAnimationName(_animation);
        this->playAnimation();
        faceTarget();
    }
    void faceTarget() { personageStates::faceWork(*this->getOwner(), mTargetCell); }
    tez::Bool isDone() const { return this->mElapsed >= this->mLength; }
    tez::Bool isDoneOrHeld() const { return isDone() || this->getOwner()->isHeld(); }

    void setTargetCell(const sPoleCell* _cell) { mTargetCell = _cell; }

private:
    const sPoleCell* mTargetCell;
};
