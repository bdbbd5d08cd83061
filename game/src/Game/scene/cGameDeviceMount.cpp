// The device on the floor: mounting, wait points and garbage.
#include "Game/scene/cGameDevice.h"

#include "Game/scene/cGamePole.h"
#include "Game/scene/iDevicePoints.h"
#include "Game/scene/sActionPoint.h"
#include "utils/tezCallStack.h"

#include <algorithm>

namespace
{
    // _role is one single role of _roles.
    bool isSingleRole(tez::UInt _role, tez::UInt _roles)
    {
        return _role != 0 && (_role & (_role - 1)) == 0 && (_role & _roles) != 0;
    }
}

tez::Bool cGameDevice::mount(tez::Bool _mount, tez::Bool /*_notify*/)
{
    try
    {
        if (_mount == mIsActivated)
            return false;
        mIsActivated = _mount;
        if (_mount)
            mFreeAP = 0;
        cGamePole* pole = cGamePole::getInstance();
        iDevicePoints* points = iDevicePoints::getInstance();
        const sGeometry& footprint = getFootprint();
        const sPoleCell* cell = getCellPos();
        // Without the floor (gone before its last devices) its cells, and the
        // points it owns, are gone: nothing is left to block or free.
        if (!cell || !pole)
            return false;
        for (size_t number = 0; number < footprint.cells.size(); ++number)
        {
            const sGeometryCell& part = footprint.cells[number];
            const sCellPoint key{cell->mColumn + part.x - footprint.OrgX, cell->mRow + part.y - footprint.OrgY};
            if (part.path == 1)
            {
                if (_mount)
                    pole->blockCell(key.mX, key.mY);
                else
                    pole->unblockCell(key.mX, key.mY);
            }
            const bool service = isSingleRole(part.role, sActionPoint::ROLES_SERVICE);
            if (!points || !(service || isSingleRole(part.role, sActionPoint::ROLES_MOUNT)))
                continue;
            if (!_mount)
            {
                points->removeActionPoint(key);
                continue;
            }
            const tez::Vector3 none = tez::Vector3::ZERO;
            const tez::Int index = part.index != sGeometryCell::kNoIndex ? tez::Int(part.index) : tez::Int(number);
            points->addActionPoint(key, this, part.role, part.GarbageOffset, part.angle, index,
                                   service ? part.TortOffset : none, service ? part.CofeOffset : none,
                                   service ? part.IceOffset : none);
            if (service)
                ++mFreeAP;
        }
        return false;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::mount");
    }
    return false;
}

tez::Int cGameDevice::getFreeSeatPoints() const
{
    const std::vector<sGeometryCell>& cells = getFootprint().cells;
    return tez::Int(std::count_if(cells.begin(), cells.end(), [](const sGeometryCell& _cell) {
        return _cell.role == sActionPoint::ROLE_TABLE_SEAT;
    }));
}

tez::Bool cGameDevice::isClean() const
{
    return true;
}

void cGameDevice::setCellPos(tez::Int _column, tez::Int _row)
{
    cGameDecor::setCellPos(_column, _row);
}

void cGameDevice::setVisible(tez::Bool _visible, tez::Bool _cascade)
{
    cGameDecor::setVisible(_visible, _cascade);
}
