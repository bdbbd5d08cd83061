/*
 * Carries floor cells through the café save, writing and reading along the same path. Both
 * overloads work on local copies and assign the caller's cell only once the read has succeeded.
 */
#include "Game/scene/cellArchive.h"

#include "Data/iArch.h"
#include "Game/scene/cGamePole.h"
#include "utils/tezLog.h"

sCellPoint cellPointOf(const sPoleCell* _cell)
{
    return _cell ? _cell->getPoint() : sCellPoint();
}

void serializeCell(iArch& _arch, sCellPoint& _cell, const cGamePole* _pole)
{
    int32_t column = _cell.mX;
    int32_t row = _cell.mY;
    _arch << column << row;
    if (!_arch.isReading() || _arch.hasFailed())
        return;
    if (_pole && !_pole->getCell(column, row))
    {
        _arch.fail("cell " + std::to_string(column) + ", " + std::to_string(row) + " outside the floor");
        return;
    }
    _cell.mX = column;
    _cell.mY = row;
}

void serializeCell(iArch& _arch, const sPoleCell*& _cell, const cGamePole* _pole)
{
    uint32_t has = _cell ? 1 : 0;
    int32_t column = _cell ? _cell->mColumn : 0;
    int32_t row = _cell ? _cell->mRow : 0;
    // The flag goes through the archive first, since when reading it decides whether a column and
    // row follow.
    _arch << has;
    if (has > 1)
    {
        _arch.fail("cell flag " + std::to_string(has));
        return;
    }
    if (has == 1)
        _arch << column << row;
    if (!_arch.isReading() || _arch.hasFailed())
        return;
    const sPoleCell* cell = has == 1 && _pole ? _pole->getCell(column, row) : nullptr;
    // Unlike the overload for points, this one lets the load go on: a saved flag 1 with column 40
    // on a floor 20 columns wide ends as null.
    if (has == 1 && !cell)
        tez::log::warning("The saved cell " + std::to_string(column) + ", " + std::to_string(row) +
                          " lies outside the café floor; the actor stands on no cell");
    _cell = cell;
}
