/*
 * Tracks the state of each cell of the placement grid and draws the cells as a coloured overlay in
 * the 3D scene. Loading sizes the state array, builds the overlay and then sets the cells free;
 * later changes go through setCell or setAllCells, which keep array and colours in step. Each
 * process step casts a ray from the mouse to the floor and moves the highlight to the cell it
 * hits. The state array works without an overlay, so the drawing code tests for one first.
 */
#include "Game/ui/cGrid.h"

#include "Data/gameDbXml.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/cGamePole.h"
#include "scene/sceneHost.h"
#include "utils/tezCallStack.h"
#include "utils/tezGlobals.h"
#include "utils/tezLog.h"
#include "utils/tezRenderGrid.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreCamera.h>
#include <OgrePlane.h>
#include <OgreRay.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

using tez::Bool;
using tez::Color;
using tez::Float;
using tez::Int;
using tez::UInt;
using tez::Vector3;

const char* const cGrid::kGridFile = "game/scene/grid.xml";

namespace
{
    // The column (or row) a distance from the grid's corner falls in,
    // truncated toward zero: up to one cell before the first line still
    // maps to it. -1 from _count on, before that, and for a distance that
    // is not a number.
    Int lineAt(Float _distance, Float _cellSide, Int _count)
    {
        const Float line = _distance / _cellSide;
        // The test is negated so that a NaN, which fails every comparison, also gives -1. It must
        // precede the cast, which is undefined for values Int cannot hold. With a side of 2 and 10
        // cells, distance 5 gives 2.5 and so 2, -1 gives -0.5 and so 0, and 20 gives 10 and so -1.
        if (!(line > -1.0f && line < Float(_count)))
            return -1;
        return Int(line);
    }

    void dataError(const tez::String& _what)
    {
        gamedb::dataError(gamedb::sRecordPlace{cGrid::kGridFile, {}, -1, {}}, _what);
    }

    Ogre::SceneManager* sceneManager(const cCafeVisit& _visit)
    {
        const tez::iSceneHost& host = _visit.get<tez::iSceneHost>();
        return host.getSceneManager();
    }
}

cGrid::cGrid(cCafeVisit& _visit) : tez::cView(nullptr), mVisit(_visit)
{
    try
    {
        tez::XmlResourcePtr file = tez::cXmlManager::getXmlResource(kGridFile);
        loadXML(file->getXml());
    }
    catch (...)
    {
        // The destructor does not run for an object whose constructor throws, so an overlay made
        // before the failure has to be removed here.
        destroyOverlay();
        tez::rethrowTraced("cGrid::cGrid");
    }
}

cGrid::~cGrid()
{
    hide();
    destroyOverlay();
}

void cGrid::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cView::loadXML(_xml);
        using gamedb::read;
        using gamedb::readColor;
        readColor(*_xml, "HidenColor", mHidenColor);
        readColor(*_xml, "GreenColor", mGreenColor);
        readColor(*_xml, "RedColor", mRedColor);
        readColor(*_xml, "YellowColor", mYellowColor);
        readColor(*_xml, "HidenHighColor", mHidenHighColor);
        readColor(*_xml, "GreenHighColor", mGreenHighColor);
        readColor(*_xml, "RedHighColor", mRedHighColor);
        readColor(*_xml, "YellowHighColor", mYellowHighColor);
        read(*_xml, "Org", mOrg);
        read(*_xml, "CellSize", mCellSize);
        read(*_xml, "FloorLevel", mFloorLevel);
        read(*_xml, "CellCountX", mCellCountX);
        read(*_xml, "CellCountY", mCellCountY);
        // The counts size the state array and the overlay below, so they are checked before either
        // is built.
        for (const auto& count : {std::make_pair("CellCountX", mCellCountX), std::make_pair("CellCountY", mCellCountY)})
            if (count.second < 1 || count.second > cGamePole::kMaxCellCount)
                dataError(tez::String("\"") + count.first + "\" " + std::to_string(count.second) + " is not from 1 to " +
                          std::to_string(cGamePole::kMaxCellCount));
        // Written as a negated "greater than" so that a NaN side is reported too; lineAt divides
        // by these sides.
        if (!(mCellSize.x > 0.0f && mCellSize.y > 0.0f))
            dataError("\"CellSize\" has a side that is not positive");
        // Cells lie row after row: with 10 columns, column 3 of row 2 has index 2 * 10 + 3 = 23.
        // The highlight is forgotten as well, because an index from an earlier load may not exist
        // in the new grid.
        mCellStates.assign(size_t(mCellCountX) * size_t(mCellCountY), kNoPlace);
        mHighlighted = -1;
        gamedb::readRaw(*_xml, "MaterialName", mMaterialName);
        // The overlay has to exist before setAllCells, which otherwise fills only the state array
        // and leaves the colours alone.
        makeOverlay();
        setAllCells(kFree);
        checkAgainstFloor();
    }
    catch (...)
    {
        tez::rethrowTraced("cGrid::loadXML");
    }
}

// Node and grid are created only when missing, so loading again reshapes the existing pair instead
// of adding a second one.
void cGrid::makeOverlay()
{
    Ogre::SceneManager* scene = sceneManager(mVisit);
    if (!scene)
    {
        tez::log::warning(tez::String(kGridFile) + ": there is no scene to draw the placement grid in");
        return;
    }
    if (!mNode)
        mNode = scene->getRootSceneNode()->createChildSceneNode(Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    if (!mRenderGrid)
        mRenderGrid = static_cast<tez::cRenderGrid*>(
            scene->createMovableObject(tez::nameGenerator(tez::NG_GENERIC).generate(), tez::RENDER_GRID_TYPE));
    mRenderGrid->setColour(mGreenColor);
    mRenderGrid->setGrid(mCellSize, UInt(mCellCountX), UInt(mCellCountY), tez::cRenderGrid::PLANE_XZ);
    // mOrg is the grid's corner while the node stands at its middle: from corner x 0, 10 cells of
    // side 2 put it at x 10. The grid lies in the XZ plane, so the y of mCellSize runs along world
    // z.
    mNode->setPosition(mOrg.x + Float(mCellCountX) * mCellSize.x / 2, mOrg.y + mFloorLevel,
                       mOrg.z + Float(mCellCountY) * mCellSize.y / 2);
    if (!mMaterialName.empty())
        mRenderGrid->setMaterial(mMaterialName);
    // The view may already be shown when the layout is loaded, so the overlay follows the present
    // visibility.
    attachOverlay(isVisible());
}

// Only warns, and only when a floor is there to compare with. The floats are compared exactly, so
// the two data files must give the same numbers. The floor's offset is two-dimensional, hence its
// y against mOrg.z.
void cGrid::checkAgainstFloor() const
{
    const cGamePole* floor = mVisit.askAfter<cGamePole>();
    if (!floor)
        return;
    const tez::cVector2& offset = floor->getPoleOffset();
    if (floor->getCellCountX() != mCellCountX || floor->getCellCountY() != mCellCountY ||
        floor->getCellSize() != mCellSize || mOrg.x != offset.x || mOrg.z != offset.y)
        tez::log::warning(tez::String(kGridFile) + " does not lie over the café floor's cells (\"game/pole.xml\"): "
                                                   "placed devices may not stand where the grid shows them");
}

// Testing the attachment first makes repeated calls harmless; Ogre throws when an object that is
// already attached is attached again.
void cGrid::attachOverlay(Bool _attach)
{
    if (!mRenderGrid || !mNode)
        return;
    if (_attach && !mRenderGrid->isAttached())
        mNode->attachObject(mRenderGrid);
    else if (!_attach && mRenderGrid->isAttached())
        mNode->detachObject(mRenderGrid);
}

void cGrid::destroyOverlay()
{
    if (!mRenderGrid && !mNode)
        return;
    Ogre::SceneManager* scene = sceneManager(mVisit);
    // Without the scene manager its objects have gone with it.
    if (scene && mRenderGrid)
    {
        attachOverlay(false);
        scene->destroyMovableObject(mRenderGrid);
    }
    if (scene && mNode)
        scene->destroySceneNode(mNode);
    // Cleared even without a scene manager, so a later call returns at the first test and the
    // drawing methods see that there is no overlay.
    mRenderGrid = nullptr;
    mNode = nullptr;
}

// A state is a kind in the low two bits plus the kHighlighted flag, so the mask finds the same
// kind whether or not the mouse is over the cell.
const Color& cGrid::getStateColor(Int _state) const
{
    const bool high = (_state & kHighlighted) != 0;
    switch (_state & 3)
    {
    case kFree:
        return high ? mGreenHighColor : mGreenColor;
    case kTaken:
        return high ? mRedHighColor : mRedColor;
    case kMarked:
        return high ? mYellowHighColor : mYellowColor;
    default:
        return high ? mHidenHighColor : mHidenColor;
    }
}

// An index outside the grid is ignored, which lets callers pass on the -1 of getCellIndex.
void cGrid::setCell(Int _index, Int _state)
{
    if (_index < 0 || size_t(_index) >= mCellStates.size())
        return;
    mCellStates[size_t(_index)] = _state;
    paintCell(_index, getStateColor(_state));
}

void cGrid::setAllCells(Int _state)
{
    mCellStates.assign(mCellStates.size(), _state);
    if (!mRenderGrid)
        return;
    // One base colour with the cell colours reset replaces a paintCell call for each cell.
    mRenderGrid->setColour(getStateColor(_state));
    mRenderGrid->resetCellColours();
}

void cGrid::paintCell(Int _index, const Color& _colour)
{
    if (!mRenderGrid || _index < 0 || size_t(_index) >= mCellStates.size())
        return;
    // Undoes the row-by-row index: with 10 columns, 23 gives column 3 and row 2.
    mRenderGrid->setCellColour(UInt(_index % mCellCountX), UInt(_index / mCellCountX), _colour);
}

void cGrid::collectPlaces(tGridPlaces& _places) const
{
    try
    {
        _places.clear();
        for (Int row = 0; row < mCellCountY; ++row)
            for (Int column = 0; column < mCellCountX; ++column)
            {
                const Int index = row * mCellCountX + column;
                if (mCellStates[size_t(index)] != kFree)
                    continue;
                sGridPlace place;
                // This is the cell's corner nearest mOrg, not its centre: with a side of 2, column
                // 3 starts at x 6.
                place.mLocalPos = Vector3(Float(column) * mCellSize.x, 0.0f, Float(row) * mCellSize.y);
                place.mWorldPos = place.mLocalPos + mOrg;
                place.mCellIndex = index;
                _places.push_back(place);
            }
    }
    catch (...)
    {
        tez::rethrowTraced("cGrid::collectPlaces");
    }
}

Int cGrid::getCellIndex(Int _column, Int _row) const
{
    if (_column < 0 || _row < 0 || _column >= mCellCountX || _row >= mCellCountY)
        return -1;
    return _row * mCellCountX + _column;
}

Int cGrid::getState(Int _index) const
{
    if (_index < 0 || size_t(_index) >= mCellStates.size())
        return kNoPlace;
    return mCellStates[size_t(_index)];
}

UInt cGrid::getCellState(UInt _index) const
{
    // A negative index converted to UInt becomes huge, so the single upper bound catches it too.
    return _index < mCellStates.size() ? UInt(mCellStates[_index]) : UInt(kNoPlace);
}

Bool cGrid::floorPointUnder(const tez::cVector2& _pixels, Vector3& _point) const
{
    const tez::iSceneHost& host = mVisit.get<tez::iSceneHost>();
    const Ogre::Camera* camera = host.getCamera();
    if (!camera)
        return false;
    const tez::cVector2 size = host.getViewportSize();
    // Guards the divisions below, which turn pixels into the 0 to 1 range the camera expects:
    // pixel 400 of 800 gives 0.5.
    if (!(size.x > 0.0f && size.y > 0.0f))
        return false;
    const Ogre::Ray ray = camera->getCameraToViewportRay(_pixels.x / size.x, _pixels.y / size.y);
    // The floor is taken as the plane y = 0. A ray that runs parallel to it or points away has no
    // hit, and _point then stays as it was.
    const std::pair<bool, Float> hit = ray.intersects(Ogre::Plane(Vector3::UNIT_Y, 0.0f));
    if (!hit.first)
        return false;
    _point = ray.getPoint(hit.second);
    return true;
}

Int cGrid::getCellIndexAt(const Vector3& _point) const
{
    const Int column = lineAt(_point.x - mOrg.x, mCellSize.x, mCellCountX);
    const Int row = lineAt(_point.z - mOrg.z, mCellSize.y, mCellCountY);
    return column < 0 || row < 0 ? -1 : row * mCellCountX + column;
}

// The result is relative to the grid's corner. When the ray misses the floor, _cell keeps the
// caller's value, so set it beforehand; a floor point outside the grid sets it to -1.
Vector3 cGrid::screenToFloor(const tez::cVector2& _pixels, Int& _cell) const
{
    Vector3 point;
    if (!floorPointUnder(_pixels, point))
        return Vector3::ZERO;
    _cell = getCellIndexAt(point);
    return point - mOrg;
}

void cGrid::process()
{
    tez::cView::process();
    const tez::iSceneHost& host = mVisit.get<tez::iSceneHost>();
    Vector3 point;
    if (!floorPointUnder(host.getMousePosition(), point))
        return;
    const Int index = getCellIndexAt(point);
    if (index == mHighlighted)
        return;
    // The state is read again here, so a kind set while the cell was highlighted is kept and only
    // the flag goes. This has to happen before mHighlighted moves on, or the old cell would stay
    // lit.
    if (mHighlighted >= 0)
        setCell(mHighlighted, getState(mHighlighted) & ~Int(kHighlighted));
    mHighlighted = -1;
    if (index >= 0)
    {
        setCell(index, getState(index) | kHighlighted);
        mHighlighted = index;
    }
}

void cGrid::showed()
{
    tez::cView::showed();
    attachOverlay(true);
}

void cGrid::hid()
{
    tez::cView::hid();
    attachOverlay(false);
}
