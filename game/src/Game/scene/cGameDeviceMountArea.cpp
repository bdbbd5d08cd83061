// The device on the floor: where a device with local mount cells may stand,
// shown and checked on the placement grid.
#include "Game/scene/cGameDevice.h"

#include "Data/cGameDb.h"
#include "Data/sCafeLevelInfo.h"
#include "Data/sDeviceConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/sGeometry.h"
#include "Game/ui/cGrid.h"
#include "utils/tezCallStack.h"

#include <algorithm>
#include <cmath>

using tez::Bool;
using tez::Color;
using tez::Int;
using tez::UInt;

namespace
{
    // A local mount cell of a valid place, and of a place that is not.
    const Color kValidPlaceColour(0.0f, 0.9f, 0.0f, 0.3f);
    const Color kInvalidPlaceColour(1.0f, 0.0f, 0.0f, 0.3f);
    // The layout editor's footprint over cells with a state, and over cells without.
    const Color kFootprintColour(0.0f, 1.0f, 0.6f, 0.3f);
    const Color kFootprintNoPlaceColour(0.0f, 0.2f, 0.6f, 0.3f);

    // The current expansion of the visit's café; null without a café or
    // database, or for an index outside the database's list.
    const sCafeLevelInfo* currentExpansion(const cCafeVisit& _visit)
    {
        const iCafe& cafe = _visit.get<iCafe>();
        const cGameDb& db = _visit.get<cGameDb>();
        if (cafe.getExpansion() < 0)
            return nullptr;
        return db.getCafeLevelInfo(UInt(cafe.getExpansion()));
    }

    // The column or row _line names, truncated toward zero; -1 (off every
    // grid) for one no floor reaches or that is not a number.
    Int cellLine(tez::Float _line)
    {
        const tez::Float whole = std::trunc(_line);
        return whole > -1.0f && whole <= tez::Float(cGamePole::kMaxCellCount) ? Int(whole) : -1;
    }

    // The cell a local mount offset names around (_column, _row): the
    // offset is truncated toward zero, then subtracted.
    sCellPoint offsetCell(Int _column, Int _row, const tez::cVector2& _offset)
    {
        return sCellPoint{cellLine(tez::Float(_column) - std::trunc(_offset.x)),
                          cellLine(tez::Float(_row) - std::trunc(_offset.y))};
    }

    Int gridIndex(const cGrid& _grid, const sCellPoint& _cell)
    {
        return _grid.getCellIndex(_cell.mX, _cell.mY);
    }

    // Both configurations make tables visitors sit round.
    bool bothTableLike(const sDeviceConfig& _one, const sDeviceConfig& _other)
    {
        const auto tableLike = [](const sDeviceConfig& _config) {
            return _config.mIsSofa || _config.mIsTable2x || _config.mIsTable4x;
        };
        return tableLike(_one) && tableLike(_other);
    }

    // Devices of these configurations keep out of each other's local mount cells.
    bool related(const sDeviceConfig& _one, const sDeviceConfig& _other)
    {
        return _one.mId == _other.mId || (_one.mIsBarSeat && _other.mIsBarSeat) || bothTableLike(_one, _other) ||
               _one.mMountZone == _other.mMountZone;
    }
}

std::vector<sCellPoint> cGameDevice::getMountArea(UInt _index) const
{
    if (!mConfig || _index >= mConfig->mMountAreas.size())
        return {};
    return mConfig->mMountAreas[_index];
}

std::vector<sCellPoint> cGameDevice::collectMountArea(const sCafeLevelInfo* _expansion) const
{
    if (!mConfig)
        return {};
    if (mConfig->mMountAreas.size() < 2)
        return mConfig->mMountArea;
    std::vector<sCellPoint> area;
    if (!_expansion || _expansion->mId < 0 || size_t(_expansion->mId) >= mConfig->mMountAreas.size())
        return area;
    for (Int k = 0; k <= _expansion->mId; ++k)
    {
        const std::vector<sCellPoint>& part = mConfig->mMountAreas[size_t(k)];
        area.insert(area.end(), part.begin(), part.end());
    }
    return area;
}

void cGameDevice::paintLocalMountArea()
{
    try
    {
        cGrid* grid = visit().askAfter<cGrid>();
        const sPoleCell* cell = getCellPos();
        if (mLocalMountArea.empty() || !grid || !cell)
            return;
        grid->setAllCells(cGrid::kNoPlace);
        for (const sCellPoint& place : collectMountArea(currentExpansion(visit())))
            grid->setCell(gridIndex(*grid, place), cGrid::kFree);
        for (const sCellPoint& blocked : mBlockedMountCells)
            grid->setCell(gridIndex(*grid, blocked), cGrid::kTaken);

        // Green while every local cell is a free mount place; at the first
        // that is not, the whole local area turns red.
        bool valid = true;
        for (const tez::cVector2& offset : mLocalMountArea)
        {
            const Int index = gridIndex(*grid, offsetCell(cell->mColumn, cell->mRow, offset));
            if (index < 0 || grid->getState(index) != cGrid::kFree)
            {
                valid = false;
                break;
            }
            grid->paintCell(index, kValidPlaceColour);
        }
        if (valid)
            return;
        for (const tez::cVector2& offset : mLocalMountArea)
            grid->paintCell(gridIndex(*grid, offsetCell(cell->mColumn, cell->mRow, offset)), kInvalidPlaceColour);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::paintLocalMountArea");
    }
}

void cGameDevice::addBlockedMountCells(const cGameDevice& _other)
{
    const sPoleCell* cell = _other.getCellPos();
    if (!cell)
        return;
    for (const tez::cVector2& offset : _other.mLocalMountArea)
        mBlockedMountCells.push_back(sCellPoint{cellLine(tez::Float(cell->mColumn) - offset.x),
                                                cellLine(tez::Float(cell->mRow) - offset.y)});
}

void cGameDevice::clearBlockedMountCells()
{
    mBlockedMountCells.clear();
}

void cGameDevice::collectBlockedMountCells()
{
    try
    {
        const iCafe& cafe = visit().get<iCafe>();
        if (mConfig)
            for (const cGameDevice* other : cafe.getDevices())
                if (other && other != this && other->mConfig && related(*mConfig, *other->mConfig))
                    addBlockedMountCells(*other);
        paintLocalMountArea();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::collectBlockedMountCells");
    }
}

void cGameDevice::syncRelatedDevices()
{
    clearBlockedMountCells();
    collectBlockedMountCells();
}

Bool cGameDevice::findMountPlace()
{
    try
    {
        if (mLocalMountArea.empty())
            return true;
        const cGrid* grid = visit().askAfter<cGrid>();
        const cGamePole* floor = visit().askAfter<cGamePole>();
        if (!grid || !floor)
            return false;
        for (const sCellPoint& place : collectMountArea(currentExpansion(visit())))
        {
            const sPoleCell* cell = floor->getCell(place.mX, place.mY);
            if (!cell || cell->mState != sPoleCell::STATE_FREE)
                continue;
            const bool fits = std::all_of(mLocalMountArea.begin(), mLocalMountArea.end(), [&](const tez::cVector2& _offset) {
                return grid->getState(gridIndex(*grid, offsetCell(place.mX, place.mY, _offset))) == cGrid::kFree;
            });
            if (fits)
            {
                setCellPos(place.mX, place.mY);
                return true;
            }
        }
        return false;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::findMountPlace");
    }
}

void cGameDevice::paintFootprint()
{
    try
    {
        cGrid* grid = visit().askAfter<cGrid>();
        const sPoleCell* cell = getCellPos();
        if (!grid || !cell)
            return;
        const sGeometry& footprint = getFootprint();
        for (const sGeometryCell& part : footprint.cells)
        {
            const Int index = grid->getCellIndex(cell->mColumn + part.x - footprint.OrgX, cell->mRow + part.y - footprint.OrgY);
            grid->paintCell(index, grid->getState(index) != cGrid::kNoPlace ? kFootprintColour : kFootprintNoPlaceColour);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::paintFootprint");
    }
}
