// The café floor: a rectangular grid of equal cells laid out from
// "game/pole.xml", each free or blocked by furniture, and the graph the path
// solver walks to answer path queries between its cells. It owns the
// visitor queue at the entrance and the café's action points.
#pragma once

#include "Data/iFloorCells.h"
#include "Data/sCellPoint.h"
#include "Data/sPoleCell.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cVisitorQueue.h"
#include "utils/tezPathGraph.h"
#include "utils/tezPathSolver.h"
#include "utils/tezSingleton.h"
#include "utils/tezVector2.h"

#include <vector>

class cCafeVisit;
class iPlacementGrid;

namespace tez
{
    class iXml;
}

class cGamePole : public tez::iPathGraph, public tez::cSingleton<cGamePole>, public iFloorCells
{
public:
    // The most columns and rows a floor may have.
    static constexpr tez::Int kMaxCellCount = 256;

    // One "DefaultCells" entry: a cell and its state (2 = always blocked).
    struct sDefaultCell
    {
        tez::Int x = 0;
        tez::Int y = 0;
        tez::UInt s = 0;
    };

    // Reads the grid from "game/pole.xml" and links every cell to its
    // neighbours, and the queue's places from its "VisitorQueue" (without
    // them a warning says that no visitor comes); every cell starts free. A cell count outside 1 to
    // kMaxCellCount is a data error naming the file. The floor and its
    // action points work with the café of _visit.
    explicit cGamePole(cCafeVisit& _visit);

    // The cell at that column and row, or null outside the grid.
    const sPoleCell* getCell(tez::Int _column, tez::Int _row) const override;
    // The cell under a world position: its column and row are the distances
    // from the grid's corner in cells, truncated toward zero, so up to one
    // cell before the first column or row still maps to it. Null outside.
    const sPoleCell* getCellByPos(const tez::Vector3& _position) const;
    // A cell's number (column + row × CellCountX), and the cell of a number
    // (null from getCellTotal() on): how walkers save the cells they hold.
    tez::UInt getCellIndex(const sPoleCell& _cell) const;
    const sPoleCell* getCellByIndex(tez::UInt _index) const;
    tez::UInt getCellTotal() const { return tez::UInt(mCells.size()); }

    // Blocks or frees one cell inside the grid; the path solver forgets
    // what it knew of the floor.
    void blockCell(tez::Int _column, tez::Int _row);
    void unblockCell(tez::Int _column, tez::Int _row);
    // Frees every cell, then blocks the default blocked cells.
    void resetCells();

    // The cheapest walk from _start to _end, each step onto a free cell:
    // 0 with the cells from
    // _start to _end in _path and their cost in _cost, 1 when there is no
    // such walk (or a cell is null), 2 when _start is _end; _path and _cost
    // are emptied first. An orthogonal step costs 1, a diagonal one 2.
    tez::Int findPath(const sPoleCell* _start, const sPoleCell* _end, std::vector<const sPoleCell*>& _path,
                      tez::Float& _cost);

    // The furniture of a new café: every child of "DefaultLayer" ("x", "y",
    // "id": a device Id of the database), in order, created mounted on its
    // cell through the café of the visit and placed. An Id the database does not
    // hold places nothing; without "DefaultLayer" the café stays empty.
    void createDefaultLayer();

    // The layout editor's keeping of the blocked cells: "game/pole.xml" as
    // the game data has it, with its "DefaultCells" replaced by one "cell"
    // per cell of _grid in state 2 (row by row), written to the per-user
    // folder's "game/pole.xml", which the game data then reads instead.
    // On success the default cells become those and the floor is reset;
    // otherwise an "Error: ..." line is logged, nothing changes and the
    // result is false.
    tez::Bool saveDefaultCells(const iPlacementGrid& _grid, const tez::String& _userFolder);

    // The cells new visitors start on and leaving characters walk to
    // ("EnterPointX"/"EnterPointY", "ExitPointX"/"ExitPointY").
    const sCellPoint& getEnterPoint() const { return mEnterPoint; }
    const sCellPoint& getExitPoint() const { return mExitPoint; }
    tez::Float getFloorLevel() const { return mFloorLevel; }
    // How near a dragged device must come to a place to snap to it.
    tez::Float getMaxStickDistance() const { return mMaxStickDistance; }
    const tez::cVector2& getCellSize() const { return mCellSize; }
    // World x and z of the grid's corner ("PoleOffset").
    const tez::cVector2& getPoleOffset() const { return mPoleOffset; }
    const std::vector<sDefaultCell>& getDefaultCells() const { return mDefaultCells; }

    // The floor's visitor queue and action points, which live with it.
    cVisitorQueue& getVisitorQueue() { return mVisitorQueue; }
    cActionPointMap& getActionPoints() { return mActionPoints; }
    tez::Int getCellCountX() const { return mCellCountX; }
    tez::Int getCellCountY() const { return mCellCountY; }

    // The path graph: the Manhattan distance in cells; the free neighbours
    // with their step costs; "column row" in the log.
    tez::Float leastCostEstimate(void* _start, void* _end) const override;
    void adjacentCosts(void* _state, std::vector<tez::sPathStep>& _adjacent) const override;
    void printStateInfo(void* _state) const override;

private:
    sPoleCell* findCell(tez::Int _column, tez::Int _row);
    void readDefaultCells(tez::iXml& _root);
    void buildCells();
    void setState(tez::Int _column, tez::Int _row, tez::Int _state);

    cCafeVisit& mVisit;
    tez::cVector2 mCellSize;
    tez::Float mFloorLevel = 0.0f;
    tez::cVector2 mPoleOffset;
    tez::Int mCellCountX = 0;
    tez::Int mCellCountY = 0;
    sCellPoint mEnterPoint;
    sCellPoint mExitPoint;
    std::vector<sDefaultCell> mDefaultCells;
    std::vector<sPoleCell> mCells;   // row-major; never resized after construction
    tez::cPathSolver mPather;
    std::vector<void*> mSolvedPath;  // kept between queries for its memory
    cVisitorQueue mVisitorQueue;
    cActionPointMap mActionPoints;
    tez::Float mMaxStickDistance = 1.0f;
};
