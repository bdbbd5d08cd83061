// The placement grid: a rectangle of floor cells with one small state per
// cell, drawn as a coloured overlay over the café floor while the view is
// shown. Devices being placed or moved write the states (which cells are
// allowed places, which are taken) and read them back; the grid paints each
// cell in the colour of its state, highlights the cell under the mouse,
// turns a screen point into a cell and lists the free places a dragged
// device snaps to. Its cells are numbered as the café floor's (column + row
// × CellCountX), so a grid index is a floor index.
//
// The game module makes it (hidden) from "game/scene/grid.xml" and owns it;
// the HUD hides it again when the café opens or closes for arranging.
// Placement uses the states and collectPlaces whether the overlay is drawn
// or not.
#pragma once

#include "Game/scene/iPlacementGrid.h"
#include "Game/ui/sGridPlace.h"
#include "ui/views/uiView.h"
#include "utils/tezSingleton.h"
#include "utils/tezVector2.h"

#include <vector>

namespace Ogre
{
    class SceneNode;
}

namespace tez
{
    class cRenderGrid;
}

class cCafeVisit;

class cGrid : public tez::cView, public tez::cSingleton<cGrid>, public iPlacementGrid
{
public:
    static const char* const kGridFile;

    // Cell states. Bits 0 and 1 choose the colour; kHighlighted marks the
    // cell under the mouse and turns to the matching "High" colour. Only
    // exactly kFree counts as a free place.
    enum eCellState : tez::Int
    {
        kNoPlace = 0,
        kFree = 1,
        kTaken = 2,
        kMarked = 3,
        kHighlighted = 0x80
    };

    // The grid of _visit, built without parent, then read from kGridFile; a
    // second grid fails with "Object already exist.".
    explicit cGrid(cCafeVisit& _visit);

    // In this order: the view's own attributes (visibility, enabling, fade
    // speed); the colours "HidenColor", "GreenColor", "RedColor",
    // "YellowColor" and their "...HighColor", "Org" (x y z), "CellSize"
    // (width depth), "FloorLevel", "CellCountX", "CellCountY" and
    // "MaterialName", each keeping its value when absent or unreadable.
    // Then the overlay: CellCountX × CellCountY cells lying over x and z,
    // centred over the grid, FloorLevel above Org, in the material; every
    // cell free (state 1). A cell count outside 1 to cGamePole::kMaxCellCount
    // or a cell side that is not positive is a data error naming the file; a
    // grid whose cells differ from the café floor's logs a warning.
    void loadXML(tez::iXml* _xml) override;

    // Stores the state of cell _index and paints the cell in the state's
    // colour; an index outside the grid is ignored.
    void setCell(tez::Int _index, tez::Int _state);
    // Every cell takes _state and its colour (the overlay's default colour
    // becomes it). The highlighted cell keeps its index, so the next change
    // of the highlight restores it from its new state.
    void setAllCells(tez::Int _state);
    // The overlay and its node go back to the café's scene manager, the one
    // the visit hosts: the grid's owner calls it while the visit stands,
    // since the UI deletes a discarded grid only later. Nothing once gone.
    void destroyOverlay();
    // Paints cell _index in _colour without changing its state; an index
    // outside the grid is ignored.
    void paintCell(tez::Int _index, const tez::Color& _colour);
    // _places emptied, then one place for every cell in state exactly 1,
    // row by row and, within a row, column by column.
    void collectPlaces(tGridPlaces& _places) const;

    // The point of the floor surface y = 0 under the screen point _pixels
    // (window pixels), relative to Org, and in _cell the index of the grid
    // cell there (-1 outside the grid). When the ray through the point
    // misses that surface the result is (0, 0, 0) and _cell is left as it
    // is.
    tez::Vector3 screenToFloor(const tez::cVector2& _pixels, tez::Int& _cell) const;

    // The index of the cell at _column, _row; -1 outside the grid.
    tez::Int getCellIndex(tez::Int _column, tez::Int _row) const;
    // The index of the cell under the world point _point (its x and z): the
    // distances from Org in cells, truncated toward zero, so up to one cell
    // before the first column or row still maps to it; -1 outside, the far
    // edges included.
    tez::Int getCellIndexAt(const tez::Vector3& _point) const;
    // The state of cell _index; kNoPlace outside the grid.
    tez::Int getState(tez::Int _index) const;
    // The colour a cell of _state is painted in.
    const tez::Color& getStateColor(tez::Int _state) const;
    // The cell under the mouse, -1 for none.
    tez::Int getHoveredCell() const { return mHighlighted; }

    const tez::Vector3& getOrg() const { return mOrg; }
    const tez::cVector2& getCellSize() const { return mCellSize; }
    tez::Float getFloorLevel() const { return mFloorLevel; }
    const tez::String& getMaterialName() const { return mMaterialName; }
    // The overlay; null until the grid is read.
    tez::cRenderGrid* getRenderGrid() const { return mRenderGrid; }

    // iPlacementGrid: the layout editor's reading of the blocked cells.
    tez::Int getCellCountX() const override { return mCellCountX; }
    tez::Int getCellCountY() const override { return mCellCountY; }
    tez::UInt getCellState(tez::UInt _index) const override;

    // The view's own step, then the highlight follows the mouse: the cell
    // under it shows in its "High" colour; outside the grid none does; a
    // mouse whose ray misses the floor surface changes nothing.
    void process() override;
    // The view's own events; the overlay is drawn only while the view shows.
    void showed() override;
    void hid() override;

protected:
    // Hidden, the overlay and its node (if still there) go back to the scene
    // manager.
    ~cGrid() override;

private:
    // The floor point under _pixels (on y = 0, in world space); false when
    // there is no camera or its ray misses the surface.
    tez::Bool floorPointUnder(const tez::cVector2& _pixels, tez::Vector3& _point) const;
    void makeOverlay();
    void attachOverlay(tez::Bool _attach);
    // A warning when the grid's cells are not the café floor's.
    void checkAgainstFloor() const;

    cCafeVisit& mVisit;
    tez::Color mHidenColor = tez::Color::White;
    tez::Color mGreenColor = tez::Color::White;
    tez::Color mRedColor = tez::Color::White;
    tez::Color mYellowColor = tez::Color::White;
    tez::Color mHidenHighColor = tez::Color::White;
    tez::Color mGreenHighColor = tez::Color::White;
    tez::Color mRedHighColor = tez::Color::White;
    tez::Color mYellowHighColor = tez::Color::White;
    std::vector<tez::Int> mCellStates;
    tez::Vector3 mOrg = tez::Vector3::ZERO;
    tez::cVector2 mCellSize{1, 1};
    tez::Int mCellCountX = 10;
    tez::Int mCellCountY = 10;
    tez::Float mFloorLevel = 0.0f;
    tez::String mMaterialName;
    tez::cRenderGrid* mRenderGrid = nullptr;
    Ogre::SceneNode* mNode = nullptr;
    tez::Int mHighlighted = -1;
};
