/*
 * Tracks the device being moved and limits the placement grid to the places that device may take.
 * Starting a move fills the grid, remembers the device and tells it that it is moving; a null
 * device ends the move. Cancelling goes another way: it closes the put-device panel of the café's
 * windows and does not itself touch the remembered device.
 */
#include "Hud/cHudDeviceMover.h"

#include "Data/sDeviceConfig.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/sActionPoint.h"
#include "Game/ui/cGrid.h"
#include "utils/tezCallStack.h"

namespace
{
    // The placement grid offers no place but, to a decoration that stands on
    // another device's flower, hinged or embed point, the free points of its
    // kind.
    void offerMountPointsTo(const cGameDevice& _device)
    {
        cGrid* grid = cGrid::getInstance();
        if (!grid)
            return;
        grid->setAllCells(cGrid::kNoPlace);
        const sDeviceConfig* config = _device.getConfig();
        const cActionPointMap* points = cActionPointMap::getInstance();
        // The flags are tried in order, so a device with both mIsFlowers and mIsHinged is offered
        // flower points only. Without a config or one of these flags the role is 0 and the grid
        // stays cleared.
        const tez::UInt role = !config              ? 0u
                               : config->mIsFlowers ? tez::UInt(sActionPoint::ROLE_FLOWERS)
                               : config->mIsHinged  ? tez::UInt(sActionPoint::ROLE_HINGED)
                               : config->mIsEmbed   ? tez::UInt(sActionPoint::ROLE_EMBED)
                                                    : 0u;
        if (role == 0 || !points)
            return;
        // Roles are tested as bits, so a point with several roles matches when it shares the
        // device's bit.
        for (const sActionPoint& point : points->getActionPoints())
            if ((point.role & role) != 0 && point.occupied == sActionPoint::FREE)
                grid->setCell(grid->getCellIndex(point.column, point.row), cGrid::kFree);
    }
}

void cHudDeviceMover::setMovingActor(cGameDevice* _device)
{
    try
    {
        if (_device)
        {
            // The grid is filled first: if that throws, mMovingActor is still unchanged.
            offerMountPointsTo(*_device);
            mMovingActor = _device;
            _device->setMoving(true);
            return;
        }
        if (!mMovingActor)
            return;
        // The member is cleared before the device is told, so a nested call with null during
        // setMoving(false) finds nothing left to end.
        cGameDevice* device = mMovingActor;
        mMovingActor = nullptr;
        device->setMoving(false);
    }
    catch (...)
    {
        tez::rethrowTraced("cHudDeviceMover::setMovingActor");
    }
}

void cHudDeviceMover::putMovingActorBack()
{
    if (mMovingActor)
        setMovingActor(nullptr);
}

void cHudDeviceMover::cancelPlacement()
{
    try
    {
        // mWindows starts out pointing at the member mNoWindows, so this call has a target even
        // before setWindows.
        mWindows->close(iCafeWindows::eWindow::PutDevice);
    }
    catch (...)
    {
        tez::rethrowTraced("cHudDeviceMover::cancelPlacement");
    }
}
