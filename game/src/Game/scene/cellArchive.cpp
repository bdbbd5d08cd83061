#include "Game/scene/cellArchive.h"

#include "Data/iArch.h"
#include "Game/scene/cGamePole.h"

void serializeCell(iArch& _arch, sCellPoint& _cell)
{
    int32_t column = _cell.mX;
    int32_t row = _cell.mY;
    _arch << column << row;
    if (!_arch.isReading() || _arch.hasFailed())
        return;
    const cGamePole* pole = cGamePole::getInstance();
    if (pole && !pole->getCell(column, row))
    {
        _arch.fail("cell " + std::to_string(column) + ", " + std::to_string(row) + " outside the floor");
        return;
    }
    _cell.mX = column;
    _cell.mY = row;
}
