// The device in the edit regimes: picked up, dragged and dropped, sold, and
// previewed while being upgraded, with the shop's panels at its side.
#include "Game/scene/cGameDevice.h"

#include "Base/cGlobalShadow.h"
#include "Data/sDeviceConfig.h"
#include "Data/sPoleCell.h"
#include "Game/cCafeVisit.h"
#include "Game/cCafeRegime.h"
#include "Game/iCafeHud.h"
#include "Game/iQuestEvents.h"
#include "Game/sTut.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/iCafe.h"
#include "Game/ui/cGrid.h"
#include "Game/ui/iCafeWindows.h"
#include "scene/sceneHost.h"
#include "ui/input/uiInputManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <OgreAxisAlignedBox.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <memory>
#include <string>

using tez::Bool;
using tez::Float;
using tez::Int;

namespace
{
    // Pointer travel (squared window pixels) after a press that starts a drag.
    const Float kDragThreshold = 25.0f;

    // The device panel _panel of _windows, when there are windows, stands by
    // _device plus its PutDialogOffset, told where the device is drawn.
    void placePanel(iCafeWindows* _windows, iCafeWindows::eWindow _panel, const cGameDevice& _device)
    {
        // Without a screen position there is nothing to stand by, so the panel is left where it
        // was.
        if (!_windows || !_device.hasScreenPos())
            return;
        const tez::cVector2 at = _device.getScreenPos();
        const tez::cVector2& offset = _device.getPutDialogOffset();
        _windows->placeBy(_panel, tez::cVector2(at.x + offset.x, at.y + offset.y), _device.getBodyOnScreen());
    }

    // The device panel _panel of _windows, when there are windows, is shown
    // and aimed at _device.
    void openPanel(iCafeWindows* _windows, iCafeWindows::eWindow _panel, cGameDevice& _device)
    {
        if (!_windows)
            return;
        iCafeWindows::sOpen aim;
        aim.mDevice = &_device;
        _windows->open(_panel, aim);
    }
}

tez::cVector2 cGameDevice::mousePosition() const
{
    const tez::iSceneHost& host = visit().get<tez::iSceneHost>();
    return host.getMousePosition();
}

// Starts as a rectangle of no size at the foot point and grows over the projected corners of the
// node's world box, so it always contains the foot. With the foot at (100, 200) and corners
// spanning x 80 to 130 and y 120 to 190, the result is left 80, right 130, top 120, bottom 200.
tez::cRect cGameDevice::getBodyOnScreen() const
{
    const tez::cVector2 foot = getScreenPos();
    const Ogre::AxisAlignedBox& box = getSceneNode()->_getWorldAABB();
    // An empty or infinite box has no corners to project, so the body shrinks to the foot point.
    if (!box.isFinite())
        return tez::cRect(foot, foot);
    tez::cRect body(foot, foot);
    for (const Ogre::Vector3& corner : box.getAllCorners())
    {
        const tez::cVector2 at = worldToUI(corner);
        body.left = std::min(body.left, at.x);
        body.right = std::max(body.right, at.x);
        body.top = std::min(body.top, at.y);
        body.bottom = std::max(body.bottom, at.y);
    }
    return body;
}

// Decides by regime whether the device answers the pointer. Regimes not named in the switch turn
// hover off; for a device being placed, setMoving turns it on again.
void cGameDevice::setRegime(Int _regime)
{
    // Read before the switch overwrites the flag. setUpgrading(false) puts it back, and so does
    // setMoving(false) outside the moving regime.
    mSavedHoverable = isHoverable();
    const bool canBeMoved = mConfig && mConfig->mCanBeMoved;
    switch (_regime)
    {
    case cCafeRegime::REGIME_MOVING:
        setHoverable(canBeMoved);
        mSavedCell = getCellPos();
        break;
    case cCafeRegime::REGIME_SELLING:
        // A device without a configuration or with no positive price cannot be pointed at while
        // selling.
        setHoverable(mConfig && mConfig->mSellPrice > 0);
        break;
    case cCafeRegime::REGIME_WAREHOUSE:
        setHoverable(canBeMoved);
        break;
    default:
        setHoverable(false);
        break;
    }
}

void cGameDevice::setMoving(Bool _moving)
{
    try
    {
        mIsMoving = _moving;
        iCafeWindows* windows = cafeWindows();
        if (_moving)
        {
            openPanel(windows, iCafeWindows::eWindow::PutDevice, *this);
            showPutDevicePanel();
            // A bought device is placed by dragging it: it can be picked
            // while it waits for its yes or no, whatever its own flag says.
            if (cafeRegime() == cCafeRegime::REGIME_PLACING)
            {
                mSavedHoverable = isHoverable();
                setHoverable(true);
            }
            // Forgets a press left from an earlier carry: processDrag moves nothing until
            // mousePressed has recorded a new starting point.
            mIsDragging = false;
            mIsPressed = false;
            // The places are collected once per carry, and dragTo snaps to this list on each step.
            if (const cGrid* grid = visit().askAfter<cGrid>())
                grid->collectPlaces(mPlaces);
            return;
        }
        if (windows)
            windows->letGo(iCafeWindows::eWindow::PutDevice);
        // In the moving regime hover stays as it is, so the device just put down can be picked up
        // again.
        if (cafeRegime() != cCafeRegime::REGIME_MOVING)
            setHoverable(mSavedHoverable);
        if (cGlobalShadow* shadow = visit().askAfter<cGlobalShadow>())
            shadow->hide();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::setMoving");
    }
}

void cGameDevice::returnToSavedCell()
{
    // With no saved cell the device stays where it stands.
    if (mSavedCell)
        setCellPos(mSavedCell->mColumn, mSavedCell->mRow);
}

// Makes this device the one being moved. At most one is carried at a time, so a device still in
// the air is first sent back to the cell it was picked up from.
void cGameDevice::pickUp(iCafeHud& _hud)
{
    if (cGameDevice* moving = _hud.getMovingActor())
    {
        // Mounting comes last, so that the device is mounted in its saved cell and not where the
        // drag had left it.
        moving->setMoving(false);
        moving->returnToSavedCell();
        moving->mount(true, false);
    }
    // Taken before any dragging can change the cell, since returnToSavedCell leads back here if
    // another device is picked instead.
    mSavedCell = getCellPos();
    removeVisitorsFromDevice();
    mount(false, false);
    _hud.setMovingActor(this);
    syncRelatedDevices();
}

// Moves the device after the pointer while the button is held, and keeps the panel beside it. A
// press becomes a drag once the pointer has travelled far enough: a move of (3, 4) gives 9 + 16 =
// 25 and starts it, (4, 2) gives 20 and does not. From then on it stays a drag until release, even
// if the pointer comes back.
void cGameDevice::processDrag()
{
    if (mIsPressed)
    {
        const tez::cVector2 mouse = mousePosition();
        const Float dx = mouse.x - mPressMousePos.x;
        const Float dy = mouse.y - mPressMousePos.y;
        if (mIsDragging || dx * dx + dy * dy >= kDragThreshold)
        {
            mIsDragging = true;
            // True means dragTo has snapped the device and placed the panel already.
            if (dragTo(mouse))
                return;
        }
    }
    showPutDevicePanel();
}

// Without a grid both the press point and the current point come out as zero, so a free drag
// leaves the device at its starting position.
tez::Vector3 cGameDevice::floorPointUnder(const tez::cVector2& _mouse) const
{
    const cGrid* grid = visit().askAfter<cGrid>();
    Int cell = -1;
    return grid ? grid->screenToFloor(_mouse, cell) : tez::Vector3::ZERO;
}

const sPoleCell* cGameDevice::floorCellOf(Int _index) const
{
    const cGrid* grid = visit().askAfter<cGrid>();
    const cGamePole* pole = visit().askAfter<cGamePole>();
    if (!grid || !pole || _index < 0)
        return nullptr;
    // Cells are numbered row by row: on a grid 10 cells wide, index 23 is column 3, row 2.
    return pole->getCell(_index % grid->getCellCountX(), _index / grid->getCellCountX());
}

const sPoleCell* cGameDevice::floorCellUnder(const tez::cVector2& _at) const
{
    const cGrid* grid = visit().askAfter<cGrid>();
    // Stays -1 when there is no grid, which floorCellOf turns into null.
    Int cell = -1;
    if (grid)
        grid->screenToFloor(tez::cInputManagerUI::uiToScreen(_at), cell);
    return floorCellOf(cell);
}

// Moves the device one step: onto a collected place within reach (returns true), otherwise freely
// along the floor (returns false, and the caller places the panel).
Bool cGameDevice::dragTo(const tez::cVector2& _mouse)
{
    if (cafeRegime() == cCafeRegime::REGIME_MOVING)
        visit().get<iQuestEvents>().incrementTask("move_device", nullptr, 0);
    const tez::Vector3 point = floorPointUnder(_mouse);
    if (!mPlaces.empty())
    {
        const cGamePole* pole = visit().askAfter<cGamePole>();
        const Float stick = pole ? pole->getMaxStickDistance() : 0.0f;
        // The reach is squared to match squaredDistance. With a stick distance of 2 the limit is
        // 4: a place 1.5 away (2.25) is taken and lowers the limit, so one 1.8 away (3.24) is then
        // passed over.
        Float best = stick * stick;
        const sGridPlace* chosen = nullptr;
        // The nearest place within reach; a later one wins a tie.
        for (const sGridPlace& place : mPlaces)
        {
            const Float distance = point.squaredDistance(place.mLocalPos);
            if (distance <= best)
            {
                best = distance;
                chosen = &place;
            }
        }
        // A place whose index leads to no cell is not snapped to; the device then moves freely.
        if (const sPoleCell* cell = chosen ? floorCellOf(chosen->mCellIndex) : nullptr)
        {
            setCellPos(cell->mColumn, cell->mRow);
            showPutDevicePanel();
            return true;
        }
    }
    // Adds the pointer's floor travel since the press to the starting position, so the device
    // keeps its distance from the point it was grabbed at. Start (2, 0, 3), press (2.5, 0, 3),
    // pointer now (4.5, 0, 4): the device goes to (4, 0, 4).
    setPosition(mStartPos + (point - mPressFloorPoint));
    const Int regime = cafeRegime();
    // The cell is looked up under the device's own screen position, not under the pointer, which
    // may hold it off centre.
    if (regime == cCafeRegime::REGIME_MOVING || regime == cCafeRegime::REGIME_PLACING)
        if (const sPoleCell* cell = hasScreenPos() ? floorCellUnder(getScreenPos()) : nullptr)
            setCellPos(cell->mColumn, cell->mRow);
    return false;
}

void cGameDevice::mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info)
{
    try
    {
        cGameDecor::mouseReleased(_event, _button, _info);
        if (mIsMoving && mIsDragging)
        {
            const cGamePole* pole = visit().askAfter<cGamePole>();
            const sPoleCell* cell = pole ? pole->getCellByPos(getOffsetFromStart()) : nullptr;
            // Dropped where there is no cell, the device returns to the one it had at the press.
            if (!cell)
                cell = mPressCell;
            if (cell)
                setCellPos(cell->mColumn, cell->mRow);
            showPutDevicePanel();
        }
        mIsDragging = false;
        mIsPressed = false;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::mouseReleased");
    }
}

void cGameDevice::showPutDevicePanel()
{
    placePanel(cafeWindows(), iCafeWindows::eWindow::PutDevice, *this);
    tutorialTip("buy_element").showOnActor(this);
}

void cGameDevice::showApplyStylePanel()
{
    placePanel(cafeWindows(), iCafeWindows::eWindow::ApplyStyle, *this);
}

// Works from _device's windows and position and not from this device's, because setUpgrading
// passes the preview here.
void cGameDevice::placeUpgradePanel(const cGameDevice& _device)
{
    placePanel(_device.cafeWindows(), iCafeWindows::eWindow::UpgradeDevice, _device);
}

// Swaps the device for a preview of _configId in the same cell, or ends the preview and shows the
// device again. _configId is read only when the preview starts.
void cGameDevice::setUpgrading(Bool _preview, const tez::String& _configId)
{
    try
    {
        mIsUpgradePreview = _preview;
        iCafeWindows* windows = cafeWindows();
        if (!_preview)
        {
            setVisible(true, true);
            if (windows)
                windows->letGo(iCafeWindows::eWindow::UpgradeDevice);
            setHoverable(mSavedHoverable);
            return;
        }
        openPanel(windows, iCafeWindows::eWindow::UpgradeDevice, *this);
        // The preview takes the same cell, so the device itself must not be drawn there.
        setVisible(false, true);
        iCafe& cafe = visit().get<iCafe>();
        const sPoleCell* cell = getCellPos();
        if (cell)
        {
            const sCellPoint place = cell->getPoint();
            cGameDevice* preview = cafe.createBaseDevice(_configId, place, false, -1);
            // An unknown Id is logged and the panel stays open without a preview.
            if (!preview)
                tez::log::warning("The upgrade of device '" + getConfigId() + "' to '" + _configId +
                                  "' has no preview: the game database has no such device");
            else
            {
                cafe.addDevice(place, preview);
                if (preview->isReadyOnStart())
                    for (Int output = 0; output < Int(kOutputCount); ++output)
                        preview->fastReload(output);
                if (windows)
                {
                    // The first opening could name only the device, as the preview did not exist
                    // yet; this one hands the preview over.
                    iCafeWindows::sOpen previewed;
                    previewed.mPreview = preview;
                    windows->open(iCafeWindows::eWindow::UpgradeDevice, previewed);
                }
                placeUpgradePanel(*preview);
            }
        }
        // Must be read before the next line clears the flag, as ending the preview restores it.
        mSavedHoverable = isHoverable();
        setHoverable(false);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::setUpgrading");
    }
}
