/*
 * Keeps two records in step, the visitors in each cell and the cell of each visitor, so that a
 * move touches only two cells.
 */
#include "Game/cVisitorIndex.h"

#include <algorithm>

tez::Bool cVisitorIndex::needsFiling(const cGameVisitor* _asker) const
{
    if (mStale)
        return true;
    const auto filed = mFiled.find(_asker);
    return filed == mFiled.end() || filed->second.asked;
}

void cVisitorIndex::clear(tez::Float _cellSide)
{
    mCellSide = _cellSide;
    // The cells keep their room for the next frame's filing.
    for (auto& cell : mCells)
        cell.second.clear();
    mFiled.clear();
    mStale = false;
}

void cVisitorIndex::file(const cGameVisitor* _visitor, const tez::Vector3& _where)
{
    const uint64_t cell = key(cellOf(_where.x), cellOf(_where.z));
    const auto filed = mFiled.find(_visitor);
    if (filed != mFiled.end())
    {
        if (filed->second.cell == cell)
            return;
        std::vector<const cGameVisitor*>& old = mCells[filed->second.cell];
        // The search cannot miss, since a visitor enters both records together; erasing at the end
        // would be undefined.
        old.erase(std::find(old.begin(), old.end(), _visitor));
        filed->second.cell = cell;
    }
    else
        mFiled.emplace(_visitor, sFiled{cell, false});
    mCells[cell].push_back(_visitor);
}

void cVisitorIndex::noteAsk(const cGameVisitor* _asker, const tez::Vector3& _where)
{
    const auto filed = mFiled.find(_asker);
    if (filed == mFiled.end())
        return;
    // Set before the move, which changes only the cell, so the visitor's next needsFiling() is
    // true and starts a new filing.
    filed->second.asked = true;
    file(_asker, _where);
}
