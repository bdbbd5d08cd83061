// A path graph over a grid of cells walked as the café floor walks its own:
// eight neighbours, an orthogonal step costs 1 and a diagonal one √2, and a
// diagonal step is allowed only when both orthogonal cells beside it are free.
// Each state is the address of a cell record; the records can be laid out in
// reverse order, so that a test can show that nothing depends on addresses.
#pragma once

#include "utils/tezPathGraph.h"
#include <vector>

namespace tez::test
{
    class cTestPathGrid : public iPathGraph
    {
    public:
        enum eLayout
        {
            ROW_MAJOR,
            REVERSED
        };

        struct sCell
        {
            Int column = 0;
            Int row = 0;
            bool blocked = false;
        };

        // From rows of text, top row first: '#' is a blocked cell, anything
        // else a free one.
        explicit cTestPathGrid(const std::vector<String>& _rows);
        // _columns by _rows cells, each blocked with a chance of
        // _percentBlocked in 100, drawn from _seed.
        cTestPathGrid(Int _columns, Int _rows, Int _percentBlocked, UInt _seed, eLayout _layout = ROW_MAJOR);
        cTestPathGrid(const cTestPathGrid&) = delete;
        cTestPathGrid& operator=(const cTestPathGrid&) = delete;

        Int getColumns() const { return mColumns; }
        Int getRows() const { return mRows; }
        // The state of the cell at (_column, _row).
        void* cell(Int _column, Int _row);
        const sCell& at(const void* _state) const;
        void setBlocked(Int _column, Int _row, bool _blocked);
        // Every free cell, row by row.
        std::vector<void*> freeCells();
        // What printStateInfo wrote: "column row" and a new line per call.
        const String& getPrinted() const { return mPrinted; }

        Float leastCostEstimate(void* _start, void* _end) const override;
        void adjacentCosts(void* _state, std::vector<sPathStep>& _adjacent) const override;
        void printStateInfo(void* _state) const override;

    private:
        Int mColumns;
        Int mRows;
        eLayout mLayout;
        std::vector<sCell> mCells;
        mutable String mPrinted;

        cTestPathGrid(Int _columns, Int _rows, eLayout _layout);
        sCell* find(Int _column, Int _row);
        const sCell* find(Int _column, Int _row) const;
        bool isFree(Int _column, Int _row) const;
    };
}
