/*
 * Keeps one record per grid cell in a single vector and hands out the records' addresses as the
 * states of a path search. A position becomes a state through find(), where the memory layout is
 * applied, and a state becomes a position again through the column and row stored in its record.
 * Both public constructors delegate to the private one, which sizes the vector and numbers the
 * cells, before they mark the blocked ones. The vector is not resized after that, so states stay
 * valid as long as the grid lives.
 */
#include "tezTestPathGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace tez::test
{
    namespace
    {
        const Float kDiagonal = std::sqrt(2.0f);

        // Neighbour offsets, orthogonal ones first.
        const Int kSteps[8][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    }

    cTestPathGrid::cTestPathGrid(Int _columns, Int _rows, eLayout _layout)
        : mColumns(_columns), mRows(_rows), mLayout(_layout), mCells(size_t(_columns) * _rows)
    {
        for (Int row = 0; row < mRows; ++row)
            for (Int column = 0; column < mColumns; ++column)
            {
                find(column, row)->column = column;
                find(column, row)->row = row;
            }
    }

    cTestPathGrid::cTestPathGrid(const std::vector<String>& _rows)
        : cTestPathGrid(_rows.empty() ? 0 : Int(_rows.front().size()), Int(_rows.size()), ROW_MAJOR)
    {
        // The first row sets the width, so each later row must be at least as long; characters
        // beyond that width are ignored.
        for (Int row = 0; row < mRows; ++row)
            for (Int column = 0; column < mColumns; ++column)
                setBlocked(column, row, _rows[row][column] == '#');
    }

    cTestPathGrid::cTestPathGrid(Int _columns, Int _rows, Int _percentBlocked, UInt _seed, eLayout _layout)
        : cTestPathGrid(_columns, _rows, _layout)
    {
        // The remainder gives 0 to 99, so 0 percent blocks no cell and 100 blocks every one. Cells
        // are drawn in row order whatever the layout, so one seed gives the same map in both
        // layouts.
        std::mt19937 random(_seed);
        for (Int row = 0; row < mRows; ++row)
            for (Int column = 0; column < mColumns; ++column)
                setBlocked(column, row, Int(random() % 100) < _percentBlocked);
    }

    void* cTestPathGrid::cell(Int _column, Int _row)
    {
        return find(_column, _row);
    }

    const cTestPathGrid::sCell& cTestPathGrid::at(const void* _state) const
    {
        return *static_cast<const sCell*>(_state);
    }

    void cTestPathGrid::setBlocked(Int _column, Int _row, bool _blocked)
    {
        find(_column, _row)->blocked = _blocked;
    }

    std::vector<void*> cTestPathGrid::freeCells()
    {
        std::vector<void*> cells;
        for (Int row = 0; row < mRows; ++row)
            for (Int column = 0; column < mColumns; ++column)
                if (isFree(column, row))
                    cells.push_back(cell(column, row));
        return cells;
    }

    Float cTestPathGrid::leastCostEstimate(void* _start, void* _end) const
    {
        // For 5 columns and 2 rows apart this counts 2 diagonal and 3 straight steps, about 5.83.
        // That is the cost on an open grid; blocked cells can only lengthen the way.
        const Int dx = std::abs(at(_end).column - at(_start).column);
        const Int dy = std::abs(at(_end).row - at(_start).row);
        const Int diagonal = std::min(dx, dy);
        return Float(std::max(dx, dy) - diagonal) + kDiagonal * Float(diagonal);
    }

    void cTestPathGrid::adjacentCosts(void* _state, std::vector<sPathStep>& _adjacent) const
    {
        const sCell& from = at(_state);
        for (const auto& step : kSteps)
        {
            const Int column = from.column + step[0];
            const Int row = from.row + step[1];
            if (!isFree(column, row))
                continue;
            const bool diagonal = step[0] != 0 && step[1] != 0;
            // From (2, 2) to (3, 3) both (3, 2) and (2, 3) must be free, or the path would cut a
            // blocked corner.
            if (diagonal && !(isFree(column, from.row) && isFree(from.column, row)))
                continue;
            _adjacent.push_back(sPathStep{const_cast<sCell*>(find(column, row)), diagonal ? kDiagonal : 1.0f});
        }
    }

    void cTestPathGrid::printStateInfo(void* _state) const
    {
        mPrinted += std::to_string(at(_state).column) + " " + std::to_string(at(_state).row) + "\n";
    }

    cTestPathGrid::sCell* cTestPathGrid::find(Int _column, Int _row)
    {
        return const_cast<sCell*>(static_cast<const cTestPathGrid*>(this)->find(_column, _row));
    }

    const cTestPathGrid::sCell* cTestPathGrid::find(Int _column, Int _row) const
    {
        // In a grid of 3 by 2 cells, (1, 0) has index 1, or 6 - 1 - 1 = 4 when reversed. The range
        // is not checked here.
        const size_t index = size_t(_row) * mColumns + _column;
        return &mCells[mLayout == ROW_MAJOR ? index : mCells.size() - 1 - index];
    }

    bool cTestPathGrid::isFree(Int _column, Int _row) const
    {
        // The range tests must come first, as find() would index outside the vector for a
        // neighbour beyond the edge.
        return _column >= 0 && _row >= 0 && _column < mColumns && _row < mRows && !find(_column, _row)->blocked;
    }
}
