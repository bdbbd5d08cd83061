// The café floor: a rectangular grid of equal cells laid out from
// "game/pole.xml", each free or blocked by furniture.
#pragma once

#include "Data/iFloorCells.h"
#include "Data/sCellPoint.h"
#include "Data/sPoleCell.h"
#include "utils/tezSingleton.h"
#include "utils/tezVector2.h"

#include <vector>

class cGamePole : public tez::cSingleton<cGamePole>, public iFloorCells
{
public:
    // The most columns and rows a floor may have.
    static constexpr tez::Int kMaxCellCount = 256;

    // Reads the grid from "game/pole.xml"; every cell starts free. A cell
    // count outside 1 to kMaxCellCount is a data error naming the file.
    cGamePole();

    // The cell at that column and row, or null outside the grid.
    const sPoleCell* getCell(tez::Int _column, tez::Int _row) const override;

    // Blocks or frees one cell inside the grid.
    void blockCell(tez::Int _column, tez::Int _row);
    void unblockCell(tez::Int _column, tez::Int _row);

    // The furniture of a new café: every child of "DefaultLayer" ("x", "y",
    // "id": a device Id of the database), in order, created mounted on its
    // cell through the running café and placed. An Id the database does not
    // hold places nothing; without "DefaultLayer" the café stays empty.
    void createDefaultLayer();

    // The cell new visitors start on ("EnterPointX", "EnterPointY").
    const sCellPoint& getEnterPoint() const { return mEnterPoint; }

    tez::Int getCellCountX() const { return mCellCountX; }
    tez::Int getCellCountY() const { return mCellCountY; }

private:
    sPoleCell* findCell(tez::Int _column, tez::Int _row);

    tez::cVector2 mCellSize;
    tez::Float mFloorLevel = 0.0f;
    tez::cVector2 mPoleOffset;
    tez::Int mCellCountX = 0;
    tez::Int mCellCountY = 0;
    sCellPoint mEnterPoint;
    std::vector<sPoleCell> mCells;   // row-major
};
