/*
 * Holds the café floor as a grid of cells, built once from an XML file, and finds paths across it.
 * Cells lie row by row in one vector and point to their neighbours in it; the path solver calls
 * back into the grid for costs and gets the cells' addresses as its states. Changing a cell's
 * state resets the solver. The blocked cells listed in the file are read at construction but reach
 * the grid through resetCells. The same file also supplies the default devices and can be written
 * back with a new list of blocked cells.
 */
#include "Game/scene/cGamePole.h"

#include "Data/gameDbXml.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iPlacementGrid.h"
#include "utils/tezCallStack.h"
#include "utils/tezFileManager.h"
#include "utils/tezLog.h"
#include "utils/tezTextFile.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <tinyxml.h>

#include <cmath>
#include <cstdlib>

namespace
{
    const char* const kPoleFile = "game/pole.xml";

    // The neighbours' column and row offsets, in the order cells keep them.
    const tez::Int kNeighbourOffsets[sPoleCell::kMaxNeighbours][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                                                      {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

    // Runs before the counts are used to judge the default cells and to size the grid.
    void checkCount(tez::Int _count, const char* _name)
    {
        if (_count < 1 || _count > cGamePole::kMaxCellCount)
            gamedb::dataError(gamedb::sRecordPlace{kPoleFile, {}, -1, {}},
                              tez::String("\"") + _name + "\" " + std::to_string(_count) + " is not from 1 to " +
                                  std::to_string(cGamePole::kMaxCellCount));
    }

    // The solver knows states only as untyped pointers. Each one it gets from this class is the
    // address of a cell in mCells, which is what makes the cast valid.
    const sPoleCell& cellOf(const void* _state)
    {
        return *static_cast<const sPoleCell*>(_state);
    }

    // The column (or row) a distance from the grid's corner falls in,
    // truncated toward zero; -1 for anything before the first or from
    // _count on, and for a distance that is not a number.
    tez::Int lineAt(tez::Float _distance, tez::Float _cellSize, tez::Int _count)
    {
        const tez::Float line = _distance / _cellSize;
        if (!(line > -1.0f && line < tez::Float(_count)))
            return -1;
        return tez::Int(line);
    }
}

// The order matters: the counts are read and checked first, then the default cells are compared
// with them, and the grid is built last.
cGamePole::cGamePole(cCafeVisit& _visit) : mVisit(_visit), mPather(*this), mActionPoints(_visit)
{
    try
    {
        // The resource is held in a local for as long as root, which refers into it, is in use.
        tez::XmlResourcePtr resource = tez::cXmlManager::getXmlResource(kPoleFile);
        tez::iXml& root = *resource->getXml();
        using gamedb::read;
        read(root, "CellCountX", mCellCountX);
        read(root, "CellCountY", mCellCountY);
        read(root, "CellSize", mCellSize);
        read(root, "FloorLevel", mFloorLevel);
        read(root, "PoleOffset", mPoleOffset);
        read(root, "EnterPointX", mEnterPoint.mX);
        read(root, "EnterPointY", mEnterPoint.mY);
        read(root, "ExitPointX", mExitPoint.mX);
        read(root, "ExitPointY", mExitPoint.mY);
        read(root, "MaxStickDistance", mMaxStickDistance);
        checkCount(mCellCountX, "CellCountX");
        checkCount(mCellCountY, "CellCountY");
        readDefaultCells(root);
        tez::iXml* queue = nullptr;
        if (root.getChild("VisitorQueue", queue))
            mVisitorQueue.loadXML(*queue);
        // An empty queue is reported but does not stop the loading.
        if (mVisitorQueue.getPlaceCount() == 0)
            tez::log::warning(tez::String(kPoleFile) + " has no \"VisitorQueue\"/\"Points\": no visitor comes in");
        buildCells();
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePole::cGamePole");
    }
}

void cGamePole::readDefaultCells(tez::iXml& _root)
{
    tez::iXml* cells = nullptr;
    if (!_root.getChild("DefaultCells", cells))
        return;
    // Every child counts, whatever its element name.
    tez::iXml* entry = nullptr;
    for (tez::UInt index = 0; cells->getChild(index, entry); ++index)
    {
        sDefaultCell cell;
        gamedb::read(*entry, "x", cell.x);
        gamedb::read(*entry, "y", cell.y);
        gamedb::read(*entry, "s", cell.s);
        // A cell outside the floor is reported and still kept in the list; resetCells passes over
        // it because findCell gives null.
        if (cell.x < 0 || cell.y < 0 || cell.x >= mCellCountX || cell.y >= mCellCountY)
            tez::log::warning(tez::String(kPoleFile) + ": the default cell " + std::to_string(cell.x) + " " +
                              std::to_string(cell.y) + " lies outside the floor");
        mDefaultCells.push_back(cell);
    }
}

// Works in two passes. The first fills the vector row by row, the order getCell's index counts on;
// the second links neighbours, which needs the complete vector because getCell indexes it by the
// full counts. The links are plain pointers into mCells, so the vector must not grow or be
// reordered afterwards.
void cGamePole::buildCells()
{
    mCells.reserve(size_t(mCellCountX) * size_t(mCellCountY));
    for (tez::Int row = 0; row < mCellCountY; ++row)
        for (tez::Int column = 0; column < mCellCountX; ++column)
        {
            sPoleCell cell;
            cell.mColumn = column;
            cell.mRow = row;
            cell.mX = column * mCellSize.x + mCellSize.x * 0.5f + mPoleOffset.x;
            // The floor lies in the world's X and Z, so the y parts of the cell size and offset
            // apply to Z. With size 20 and offset -100, row 3 has its centre at 60 + 10 - 100 =
            // -30.
            cell.mZ = row * mCellSize.y + mCellSize.y * 0.5f + mPoleOffset.y;
            cell.mY = mFloorLevel;
            mCells.push_back(cell);
        }
    // Offsets that lead off the floor are left out, so on a floor of at least two by two cells a
    // corner cell has 3 neighbours, while an inner cell has 8.
    for (sPoleCell& cell : mCells)
        for (const tez::Int* offset : kNeighbourOffsets)
            if (const sPoleCell* neighbour = getCell(cell.mColumn + offset[0], cell.mRow + offset[1]))
                cell.mNeighbours[cell.mNeighbourCount++] = neighbour;
}

// Gives null for anything off the floor, which the other methods rely on instead of checking
// bounds themselves. With 10 columns, column 3 of row 2 has the index 3 + 2 * 10 = 23.
const sPoleCell* cGamePole::getCell(tez::Int _column, tez::Int _row) const
{
    if (_column < 0 || _row < 0 || _column >= mCellCountX || _row >= mCellCountY)
        return nullptr;
    return &mCells[size_t(_column) + size_t(_row) * size_t(mCellCountX)];
}

const sPoleCell* cGamePole::getCellByPos(const tez::Vector3& _position) const
{
    // The distance from cell (0, 0)'s centre plus half a cell: from the corner.
    const tez::Int column = lineAt(_position.x - mPoleOffset.x, mCellSize.x, mCellCountX);
    const tez::Int row = lineAt(_position.z - mPoleOffset.y, mCellSize.y, mCellCountY);
    return getCell(column, row);
}

// The reverse of getCellByIndex; both follow the row by row order, so an index holds only for the
// same column count.
tez::UInt cGamePole::getCellIndex(const sPoleCell& _cell) const
{
    return tez::UInt(_cell.mColumn) + tez::UInt(_cell.mRow) * tez::UInt(mCellCountX);
}

const sPoleCell* cGamePole::getCellByIndex(tez::UInt _index) const
{
    return _index < mCells.size() ? &mCells[_index] : nullptr;
}

// The cells belong to this object, which is not const here, so casting away the const that getCell
// adds is valid.
sPoleCell* cGamePole::findCell(tez::Int _column, tez::Int _row)
{
    return const_cast<sPoleCell*>(getCell(_column, _row));
}

// A place off the floor changes no cell. The solver is reset so that its next path does not rest
// on the cells' earlier states.
void cGamePole::setState(tez::Int _column, tez::Int _row, tez::Int _state)
{
    if (sPoleCell* cell = findCell(_column, _row))
        cell->mState = _state;
    mPather.reset();
}

void cGamePole::blockCell(tez::Int _column, tez::Int _row)
{
    setState(_column, _row, sPoleCell::STATE_BLOCKED);
}

void cGamePole::unblockCell(tez::Int _column, tez::Int _row)
{
    setState(_column, _row, sPoleCell::STATE_FREE);
}

// Frees all cells and then blocks the default ones, so blocks set since by blockCell are lost.
// States are written directly and not through setState, which would reset the solver once for each
// cell.
void cGamePole::resetCells()
{
    for (sPoleCell& cell : mCells)
        cell.mState = sPoleCell::STATE_FREE;
    // Only entries marked as blocked have an effect; a default cell with another state stays free.
    for (const sDefaultCell& cell : mDefaultCells)
        if (cell.s == sPoleCell::STATE_BLOCKED)
            if (sPoleCell* blocked = findCell(cell.x, cell.y))
                blocked->mState = sPoleCell::STATE_BLOCKED;
    mPather.reset();
}

// Both outputs are cleared first, so a null start or end leaves an empty path and cost 0 with
// NO_PATH. mSolvedPath is a member that receives the solver's untyped states before they are cast
// back to cells.
tez::Int cGamePole::findPath(const sPoleCell* _start, const sPoleCell* _end, std::vector<const sPoleCell*>& _path,
                             tez::Float& _cost)
{
    try
    {
        _path.clear();
        _cost = 0.0f;
        if (!_start || !_end)
            return tez::cPathSolver::NO_PATH;
        // The solver takes states that are not const, but the callbacks of this class only read
        // the cells.
        const tez::Int result = mPather.solve(const_cast<sPoleCell*>(_start), const_cast<sPoleCell*>(_end),
                                              mSolvedPath, _cost);
        for (void* state : mSolvedPath)
            _path.push_back(static_cast<const sPoleCell*>(state));
        return result;
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePole::findPath");
    }
}

// Adds the row and column differences. From column 1, row 1 to column 4, row 3 that is 3 + 2 = 5.
// adjacentCosts prices steps by the same measure, so a diagonal step costs 2, as much as two
// straight ones, and the estimate never exceeds the real cost. A change to one of them must keep
// this true, or the paths found may not be the cheapest.
tez::Float cGamePole::leastCostEstimate(void* _start, void* _end) const
{
    const sPoleCell& start = cellOf(_start);
    const sPoleCell& end = cellOf(_end);
    return tez::Float(std::abs(end.mRow - start.mRow) + std::abs(end.mColumn - start.mColumn));
}

// Lists the free neighbours with the cost of stepping to each. The state of the cell being left is
// not looked at, so a path can start on a blocked cell, but a blocked cell is never offered as a
// step and so cannot be entered.
void cGamePole::adjacentCosts(void* _state, std::vector<tez::sPathStep>& _adjacent) const
{
    const sPoleCell& cell = cellOf(_state);
    for (tez::Int i = 0; i < cell.mNeighbourCount; ++i)
    {
        // Only the neighbour's own state counts: a diagonal step between two
        // blocked cells is a step.
        const sPoleCell* neighbour = cell.mNeighbours[i];
        if (neighbour->mState != sPoleCell::STATE_FREE)
            continue;
        void* state = const_cast<sPoleCell*>(neighbour);
        _adjacent.push_back(tez::sPathStep{state, leastCostEstimate(_state, state)});
    }
}

void cGamePole::printStateInfo(void* _state) const
{
    const sPoleCell& cell = cellOf(_state);
    tez::log::info(std::to_string(cell.mColumn) + " " + std::to_string(cell.mRow));
}

// Puts the devices listed in the file on the floor through the café. A file without the list
// leaves the floor as it is.
void cGamePole::createDefaultLayer()
{
    try
    {
        iCafe& cafe = mVisit.get<iCafe>();
        tez::XmlResourcePtr resource = tez::cXmlManager::getXmlResource(kPoleFile);
        tez::iXml* layer = nullptr;
        if (!resource->getXml()->getChild("DefaultLayer", layer))
            return;
        // Every child counts, whatever its element name.
        tez::iXml* entry = nullptr;
        for (tez::UInt index = 0; layer->getChild(index, entry); ++index)
        {
            sCellPoint cell;
            tez::String id;
            gamedb::read(*entry, "x", cell.mX);
            gamedb::read(*entry, "y", cell.mY);
            gamedb::readRaw(*entry, "id", id);
            // An id that yields no device is reported and the remaining entries are still placed.
            if (cGameDevice* device = cafe.createBaseDevice(id, cell, true, -1))
                cafe.addDevice(cell, device);
            else
                tez::log::warning(tez::String(kPoleFile) + ": the default device '" + id +
                                  "' is not in the game database");
        }
    }
    catch (...)
    {
        tez::rethrowTraced("void cGamePole::createDefaultLayer()");
    }
}

// Takes the blocked cells of _grid as the new defaults. The file is parsed afresh and only its
// cell list is replaced, so its other settings are carried over into the copy written under
// _userFolder. The defaults in memory change after the file is written; when opening, parsing or
// writing fails as handled below, the result is false and the grid is untouched.
tez::Bool cGamePole::saveDefaultCells(const iPlacementGrid& _grid, const tez::String& _userFolder)
{
    const tez::String target = tez::standardisePath(_userFolder) + kPoleFile;
    TiXmlDocument document;
    try
    {
        const tez::String text =
            Ogre::ResourceGroupManager::getSingleton().openResource(kPoleFile, "GameData")->getAsString();
        document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    }
    catch (const Ogre::Exception& _error)
    {
        tez::log::error(tez::String("The default cells are not kept: ") + kPoleFile + " does not open (" +
                        _error.getDescription() + ")");
        return false;
    }
    TiXmlElement* root = document.RootElement();
    if (document.Error() || !root)
    {
        tez::log::error(tez::String("The default cells are not kept: ") + kPoleFile + " does not read (" +
                        document.ErrorDesc() + ")");
        return false;
    }
    // The old list is removed first, since the new one is added as a further child and would
    // otherwise stand beside it.
    if (TiXmlElement* old = root->FirstChildElement("DefaultCells"))
        root->RemoveChild(old);
    TiXmlElement list("DefaultCells");
    std::vector<sDefaultCell> cells;
    for (tez::Int row = 0; row < _grid.getCellCountY(); ++row)
        for (tez::Int column = 0; column < _grid.getCellCountX(); ++column)
            if (_grid.getCellState(tez::UInt(column + row * _grid.getCellCountX())) == iPlacementGrid::kBlocked)
            {
                TiXmlElement cell("cell");
                cell.SetAttribute("x", column);
                cell.SetAttribute("y", row);
                cell.SetAttribute("s", int(iPlacementGrid::kBlocked));
                // TinyXML inserts a copy, so the attributes must be set before this call. For the
                // same reason the list joins the root only after the loop has filled it.
                list.InsertEndChild(cell);
                cells.push_back(sDefaultCell{column, row, iPlacementGrid::kBlocked});
            }
    root->InsertEndChild(list);
    TiXmlPrinter printer;
    document.Accept(&printer);
    try
    {
        tez::writeUtf8File(target, printer.Str());
    }
    catch (const Ogre::Exception& _error)
    {
        tez::log::error("The default cells are not kept: " + target + " cannot be written (" +
                        _error.getDescription() + ")");
        return false;
    }
    // The old defaults end up in the local vector and go with it. resetCells then applies the new
    // ones, which also clears blocks that are not among them.
    mDefaultCells.swap(cells);
    resetCells();
    return true;
}
