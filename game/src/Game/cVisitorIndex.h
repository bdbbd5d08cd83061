// The café's visitors filed by where they stand, in square cells of the
// floor: whoever looks for a visitor near a place asks the few cells
// around it, not every visitor of the café. Only the floor's x and z
// count. Cells are keyed by their column and row, so a place off the
// floor (the street, the edges of the grid) files like any other.
//
// A filing is one frame's: the café files every visitor when the first of
// them asks in a frame (one that has asked since the last filing asks
// again) or after its visitors came or went (invalidate), and files an
// asking visitor again where it stands now, so that its own step of this
// frame counts.
#pragma once

#include "utils/tezTypes.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

class cGameVisitor;

class cVisitorIndex
{
public:
    // The visitors came or went: the next ask files them all again.
    void invalidate() { mStale = true; }
    // Whether every visitor must be filed again before _asker asks: the
    // filing is stale, _asker is not filed, or it has asked since the last
    // filing (a new frame).
    tez::Bool needsFiling(const cGameVisitor* _asker) const;
    // Empties the index for a filing in cells of _cellSide (above 0).
    void clear(tez::Float _cellSide);
    // Files _visitor at _where; a visitor filed already moves there.
    void file(const cGameVisitor* _visitor, const tez::Vector3& _where);
    // _asker, when filed, moves to where it stands now, _where, and counts
    // as having asked since the filing.
    void noteAsk(const cGameVisitor* _asker, const tez::Vector3& _where);

    // Whether _test holds for one of the visitors filed in the cells that
    // the square of half-side _reach around _where touches; stops at the
    // first. Every visitor within _reach of _where, as filed, is tried.
    template <typename tTest>
    tez::Bool anyNear(const tez::Vector3& _where, tez::Float _reach, tTest _test) const
    {
        const int64_t firstColumn = cellOf(_where.x - _reach), lastColumn = cellOf(_where.x + _reach);
        const int64_t firstRow = cellOf(_where.z - _reach), lastRow = cellOf(_where.z + _reach);
        for (int64_t column = firstColumn; column <= lastColumn; ++column)
            for (int64_t row = firstRow; row <= lastRow; ++row)
            {
                const auto cell = mCells.find(key(column, row));
                if (cell == mCells.end())
                    continue;
                for (const cGameVisitor* visitor : cell->second)
                    if (_test(visitor))
                        return true;
            }
        return false;
    }

private:
    struct sFiled
    {
        uint64_t cell;
        tez::Bool asked;
    };

    int64_t cellOf(tez::Float _coordinate) const { return int64_t(std::floor(_coordinate / mCellSide)); }
    static uint64_t key(int64_t _column, int64_t _row)
    {
        return (uint64_t(uint32_t(_column)) << 32) | uint64_t(uint32_t(_row));
    }

    tez::Float mCellSide = 1.0f;
    tez::Bool mStale = true;
    std::unordered_map<uint64_t, std::vector<const cGameVisitor*>> mCells;
    std::unordered_map<const cGameVisitor*, sFiled> mFiled;
};
