// The device on the floor: mounting, wait points and garbage.
#include "Game/scene/cGameDevice.h"

#include "Data/sDeviceConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/cCafeRegime.h"
#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cGarbage.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iDevicePoints.h"
#include "Game/scene/sActionPoint.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneScene.h"
#include "utils/tezCallStack.h"
#include "utils/tezGlobals.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreException.h>

#include <algorithm>
#include <cmath>
#include <sstream>

using tez::Bool;
using tez::Float;
using tez::Int;
using tez::UInt;

namespace
{
    // The description of every seat's garbage pile.
    const char* const kGarbageFile = "game/devices/garbage.xml";

    // _role is one single role of _roles.
    bool isSingleRole(UInt _role, UInt _roles)
    {
        // Subtracting one and masking clears the lowest set bit, so nothing remains only for a
        // single role: 4 & 3 is 0 and passes, 6 & 5 is 4 and fails. Zero would pass that test too
        // and is turned down first.
        return _role != 0 && (_role & (_role - 1)) == 0 && (_role & _roles) != 0;
    }

    // The café _cafe (null: none) is in the regime in which devices are moved.
    bool cafeIsMovingDevices(const iCafe& _cafe)
    {
        return _cafe.getRegime().get() == cCafeRegime::REGIME_MOVING;
    }

    // The café _cafe (null: none) is not open: devices may be moved or placed.
    bool cafeIsArranging(const iCafe& _cafe)
    {
        return _cafe.getRegime().get() != cCafeRegime::REGIME_OPEN;
    }

    // Float text with six significant digits, as the log shows wait-point cells.
    tez::String floatText(Float _value)
    {
        std::ostringstream text;
        // The classic locale keeps the decimal point a dot and adds no digit grouping, whatever
        // locale the program runs in.
        text.imbue(std::locale::classic());
        text << _value;
        return text.str();
    }

    // The mount-point role a decoration of _config takes on its host; 0 for
    // none. A configuration names at most one in practice; the first wins.
    UInt hostRoleOf(const sDeviceConfig* _config)
    {
        if (!_config)
            return 0;
        if (_config->mIsFlowers)
            return sActionPoint::ROLE_FLOWERS;
        if (_config->mIsHinged)
            return sActionPoint::ROLE_HINGED;
        if (_config->mIsEmbed)
            return sActionPoint::ROLE_EMBED;
        return 0;
    }
}

// Returns the café's recipe check only when the device was really switched on and stands on a
// cell. A repeated request, switching off and a device without a cell all give false, so false
// alone does not mean that something failed.
Bool cGameDevice::mount(Bool _activate, Bool _notify)
{
    try
    {
        if (_activate == mIsActivated)
            return false;
        if (!_activate)
        {
            // Before the counters start afresh: a visitor getting up counts
            // its seat free again on this device.
            declineSeatedVisitors();
            unmount();
            return false;
        }
        // Set before the cell is looked up: a device without a cell still counts as activated, and
        // a later mount(false) goes through unmount instead of stopping at the comparison above.
        mIsActivated = true;
        // addPoint counts up while the cells are mounted, so the counters have to be at zero
        // before that.
        resetFreePoints();
        // Without the floor (gone before its last devices) there is nothing
        // to block or take.
        const sPoleCell* base = visit().askAfter<cGamePole>() ? getCellPos() : nullptr;
        if (!base)
            return false;
        mountCells(*base, true);
        takeHostPoint(base, hostRoleOf(mConfig));
        iCafe& cafe = visit().get<iCafe>();
        return cafe.checkRecipes(_notify);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::mount");
    }
}

// Undoes mount for the points, the blocked cells, the host's point and the garbage piles. The flag
// test makes a second call do nothing, so cells another device may have blocked since are not
// opened by it.
void cGameDevice::unmount()
{
    if (!mIsActivated)
        return;
    mIsActivated = false;
    resetFreePoints();
    // Unmounting while devices are moved works around the cell the device
    // stood on (when it was saved): its own cell has followed the mouse.
    // Without the floor (gone before its last devices) its cells, and the
    // points it owns, are gone: nothing is left to open or free.
    const sPoleCell* base = !visit().askAfter<cGamePole>()                               ? nullptr
                            : cafeIsMovingDevices(visit().get<iCafe>()) && mSavedCell ? mSavedCell
                                                                                      : getCellPos();
    if (base)
    {
        // The base cell has to be the one used at mounting: the keys are worked out from it, and
        // another base would remove points and open cells that are not this device's.
        mountCells(*base, false);
        freeHostPoint(base, hostRoleOf(mConfig));
    }
    // freeHostPoint clears this pointer as well, but it is skipped without a floor or a cell, and
    // the pointer must not outlast the point then either.
    mHostPoint = nullptr;
    destroyGarbage();
}

void cGameDevice::resetFreePoints()
{
    mFreeAP = 0;
    mFreeFlowersPoints = 0;
    mFreeHingedPoints = 0;
    mFreeEmbedPoints = 0;
}

void cGameDevice::declineSeatedVisitors() const
{
    const iCafe& cafe = visit().get<iCafe>();
    // A visitor declines with its group: the members seated here too are
    // already up when their turn comes.
    const std::vector<cGameVisitor*> visitors = cafe.getVisitors();
    // The loop runs over a copy, so it stays valid if declining changes the café's own list. The
    // action point is read afresh on each turn, which is how members already up are passed over.
    for (cGameVisitor* visitor : visitors)
    {
        const sActionPoint* seat = visitor->getActionPoint();
        if (seat && seat->device == this)
            visitor->decline(true);
    }
}

// Walks the footprint the same way for mounting and unmounting. Without a floor the action points
// are still added or removed, and only the blocking of cells is left out.
void cGameDevice::mountCells(const sPoleCell& _base, Bool _activate)
{
    cGamePole* pole = visit().askAfter<cGamePole>();
    iDevicePoints& points = visit().get<iDevicePoints>();
    const sGeometry& footprint = getFootprint();
    for (size_t number = 0; number < footprint.cells.size(); ++number)
    {
        const sGeometryCell& part = footprint.cells[number];
        // The footprint's origin is laid on the base cell. With the base in column 10, an origin
        // of 2 and a part at 3, the key gets column 10 + 3 - 2 = 11; rows work alike.
        const sCellPoint key{_base.mColumn + part.x - footprint.OrgX, _base.mRow + part.y - footprint.OrgY};
        // A cell whose role combines several bits, or lies outside both role sets, gets no action
        // point. It can still block the floor below.
        const bool service = isSingleRole(part.role, sActionPoint::ROLES_SERVICE);
        const bool mountPoint = isSingleRole(part.role, sActionPoint::ROLES_MOUNT);
        if ((service || mountPoint))
        {
            if (_activate)
                addPoint(points, key, part, tez::Int(number));
            else
                points.removeActionPoint(key);
        }
        // Blocking depends on the path value alone, so a cell can carry a point and block the
        // floor at once, or do just one of the two.
        if (pole && part.path == 1)
        {
            if (_activate)
                pole->blockCell(key.mX, key.mY);
            else
                pole->unblockCell(key.mX, key.mY);
        }
    }
}

// Registers one cell's point, raises the matching free counter and, for a seat, makes its garbage
// pile. mountCells has already made sure that the cell has a single role.
void cGameDevice::addPoint(iDevicePoints& _points, const sCellPoint& _key, const sGeometryCell& _cell, Int _number)
{
    const tez::Vector3 none = tez::Vector3::ZERO;
    const bool service = isSingleRole(_cell.role, sActionPoint::ROLES_SERVICE);
    // A cell without its own number is known by its place in the footprint.
    const Int index = _cell.index != sGeometryCell::kNoIndex ? Int(_cell.index) : _number;
    // The three item offsets are passed on for service points only; a mount point gets zero
    // vectors in their place.
    _points.addActionPoint(_key, this, _cell.role, _cell.GarbageOffset, _cell.angle, index,
                           service ? _cell.TortOffset : none, service ? _cell.CofeOffset : none,
                           service ? _cell.IceOffset : none);
    // The three mount roles have counters of their own, which decorations later lower and raise
    // through freeMountPoints. The remaining roles share mFreeAP.
    switch (_cell.role)
    {
    case sActionPoint::ROLE_FLOWERS:
        ++mFreeFlowersPoints;
        break;
    case sActionPoint::ROLE_HINGED:
        ++mFreeHingedPoints;
        break;
    case sActionPoint::ROLE_EMBED:
        ++mFreeEmbedPoints;
        break;
    default:
        ++mFreeAP;
        break;
    }
    // The pile is filed under the same index as the seat's point, so that index leads to both.
    if (_cell.role == sActionPoint::ROLE_TABLE_SEAT || _cell.role == sActionPoint::ROLE_BAR_SEAT)
        createGarbage(UInt(index), _cell.GarbageOffset);
}

// Makes the hidden pile of one seat. If the description file is missing, the seat goes without a
// map entry: hasGarbage then answers false for it, while makeGarbage and cleanGarbage throw.
void cGameDevice::createGarbage(UInt _index, const tez::Vector3& _offset)
{
    tez::XmlResourcePtr description;
    try
    {
        description = tez::cXmlManager::getXmlResource(kGarbageFile);
    }
    catch (const Ogre::FileNotFoundException&)
    {
        tez::log::error("'" + tez::String(kGarbageFile) + "' is missing: the seat " + std::to_string(_index) +
                        " of the device '" + getConfigId() + "' has no garbage pile");
        return;
    }
    const tez::String name = tez::nameGenerator(tez::NG_GENERIC).generate();
    cGarbage* pile = new cGarbage(name, visit());
    // Until the pile is in mGarbage, destroyGarbage cannot reach it. A failure while loading
    // therefore has to hand it to the actor manager here before the exception goes on.
    try
    {
        pile->loadXML(description->getXml(), Int(_index));
        // Every pile has its own name, whatever the description calls it.
        pile->setActorName(name);
    }
    catch (...)
    {
        visit().get<tez::cActorManager>().destroyActor(pile);
        throw;
    }
    // A click on the pile must reach the pile, not the device under it.
    if (pile->getClickPriority() <= getClickPriority())
        pile->setClickPriority(getClickPriority() + 1);
    mGarbage[_index] = pile;
    // The offset is kept in the pile so that setCellPos can place it again whenever the device
    // moves.
    pile->setOwnerOffset(_offset);
    pile->setPosition(getPosition() + _offset);
    if (tez::cScene* scene = cafeScene())
        scene->addActor(pile);
    // The pile waits hidden but enabled. hasGarbage asks for both, so the seat counts as having no
    // garbage until makeGarbage shows the pile.
    pile->setVisible(false, false);
    pile->setEnabled(true, true);
}

// The device's own scene stands in while the café has none. The result can still be null, so
// callers have to check it.
tez::cScene* cGameDevice::cafeScene() const
{
    const iCafe& cafe = visit().get<iCafe>();
    tez::cScene* scene = cafe.getScene();
    return scene ? scene : getScene();
}

void cGameDevice::destroyGarbage()
{
    tez::cActorManager& actors = visit().get<tez::cActorManager>();
    for (const auto& entry : mGarbage)
    {
        // Liveness is asked before anything is called on the pile, because the map may still hold
        // a pointer to a pile that has gone.
        cGarbage* pile = entry.second;
        // The café's scene may have sent its piles away before the device.
        if (cGameActor::isLive(pile) && !pile->isPendingDestroy())
            actors.destroyActor(pile);
    }
    // Emptying the map drops the pointers to the destroyed piles, so later moves and garbage
    // checks do not touch them.
    mGarbage.clear();
}

// Occupies a free mount point of another device on the same cell, for a decoration such as
// flowers. Nothing happens without a role, a cell or a fitting point, and mHostPoint then stays as
// it was.
void cGameDevice::takeHostPoint(const sPoleCell* _cell, UInt _role)
{
    iDevicePoints& points = visit().get<iDevicePoints>();
    if (!_cell || _role == 0)
        return;
    sActionPoint* point = points.findMountPoint(_cell->getPoint(), _role, false);
    // A point of this very device is turned down: a device does not serve as its own host.
    if (!point || !point->device || point->device == this)
        return;
    point->occupied = sActionPoint::TAKEN;
    UInt& free = point->device->freeMountPoints(_role);
    // The counter is unsigned, so lowering it at zero would wrap round to a huge number of free
    // points.
    if (free > 0)
        --free;
    mHostPoint = point;
}

void cGameDevice::freeHostPoint(const sPoleCell* _cell, UInt _role)
{
    // The held pointer is cleared before any early return, so whichever way the method ends, the
    // device no longer claims a point and a second call changes nothing.
    sActionPoint* point = mHostPoint;
    mHostPoint = nullptr;
    iDevicePoints& points = visit().get<iDevicePoints>();
    // A decoration that took no point gives none back.
    if (!point || !_cell || _role == 0)
        return;
    // The order of the tests below matters: holdsPoint compares the pointer first, and the point's
    // fields are read only if it is still in the list.
    const sCellPoint key = _cell->getPoint();
    // The point taken may have gone with its host, or the café been read
    // back from its save, which lists its points anew: then the one taken on
    // the cell stands for it, if any.
    const bool stillHeld = points.holdsPoint(point) && point->matches(key) && (point->role & _role) != 0 &&
                           point->occupied != sActionPoint::FREE;
    if (!stillHeld)
        point = points.findMountPoint(key, _role, true);
    if (!point || !point->device || point->device == this)
        return;
    point->occupied = sActionPoint::FREE;
    ++point->device->freeMountPoints(_role);
}

// Gives a reference, so callers change the host's own counter. Anything but flowers or hinged ends
// at the embed counter, so the role has to be one that hostRoleOf gives, and not 0.
UInt& cGameDevice::freeMountPoints(UInt _role)
{
    switch (_role)
    {
    case sActionPoint::ROLE_FLOWERS:
        return mFreeFlowersPoints;
    case sActionPoint::ROLE_HINGED:
        return mFreeHingedPoints;
    default:
        return mFreeEmbedPoints;
    }
}

// Counts the table seats in the footprint, whether or not they are taken or the device is mounted.
// Bar seats are not included.
Int cGameDevice::getFreeSeatPoints() const
{
    const std::vector<sGeometryCell>& cells = getFootprint().cells;
    return Int(std::count_if(cells.begin(), cells.end(), [](const sGeometryCell& _cell) {
        return _cell.role == sActionPoint::ROLE_TABLE_SEAT;
    }));
}

void cGameDevice::setCellPos(Int _column, Int _row)
{
    // The base class moves the device first, since the piles below are placed from the new
    // getPosition().
    cGameDecor::setCellPos(_column, _row);
    for (const auto& entry : mGarbage)
        entry.second->setPosition(getPosition() + entry.second->getOwnerOffset());
    tez::cScene* scene = cafeScene();
    if (mBillboard && scene && scene->hasActor("Camera"))
        setOrientation(scene->getActor("Camera")->getOrientation());
    if (cafeIsArranging(visit().get<iCafe>()))
        paintLocalMountArea();
    // The companion goes to the same cell through its own setCellPos, so its piles and its own
    // companion follow as well.
    if (mCompanion)
        mCompanion->setCellPos(_column, _row);
}

// The second argument is ignored: the base class and the companion are always given true. Garbage
// piles are left alone, as their visibility tells whether a seat is dirty.
void cGameDevice::setVisible(Bool _visible, Bool)
{
    cGameDecor::setVisible(_visible, true);
    if (mCompanion)
        mCompanion->setVisible(_visible, true);
    for (const std::unique_ptr<cBillboardAnimation>& output : mItemsAnimations)
        if (output)
            output->setVisible(_visible);
    if (mDeviceAnimation)
        mDeviceAnimation->setVisible(_visible);
    if (mWorkAnimation)
        mWorkAnimation->setVisible(_visible);
}

// Takes the first unoccupied wait point and returns its floor cell, or null if all are taken, the
// device has no cell or the point lies off the floor. The point stays occupied until
// freeWaitPoints.
const sPoleCell* cGameDevice::getWaitingPointByIndex()
{
    tez::log::info("cGameDevice::getWaitingPointByIndex index >=4 ");
    tez::log::info("cGameDevice::getWaitingPointByIndex");
    UInt k = 0;
    for (; k < kWaitPointCount && mWaitPoints[k].occupied; ++k)
        tez::log::info(std::to_string(k) + "locked");
    if (k == kWaitPointCount)
    {
        tez::log::info("cGameDevice::getWaitingPointByIndex Can`t find wait point");
        return nullptr;
    }
    tez::log::info(std::to_string(k) + "free try return");
    const sPoleCell* cell = getCellPos();
    if (!cell)
        return nullptr;
    sWaitPoint& point = mWaitPoints[k];
    // The offset is subtracted and the result cut toward zero: column 10 with offset 1.5 gives 8.5
    // and so 8. Column 0 with offset 0.5 gives -0.5, which becomes 0 and not -1.
    const Float x = Float(cell->mColumn) - point.offset.x;
    const Float y = Float(cell->mRow) - point.offset.y;
    const Int column = Int(std::trunc(x));
    const Int row = Int(std::trunc(y));
    const cGamePole* pole = visit().askAfter<cGamePole>();
    const sPoleCell* waiting = pole ? pole->getCell(column, row) : nullptr;
    if (!waiting)
    {
        tez::log::warning("The wait point " + std::to_string(k) + " of the device '" + getConfigId() +
                          "' lies off the café floor, on " + std::to_string(column) + ", " + std::to_string(row));
        return nullptr;
    }
    // Marked only once a cell is found, so the failing returns above leave the point free for the
    // next call.
    point.occupied = true;
    tez::log::info(std::to_string(k) + "set locked " + floatText(x) + " " + floatText(y));
    tez::log::info(std::to_string(k) + "set locked " + std::to_string(column) + " " + std::to_string(row));
    return waiting;
}

// Frees all the wait points at once; there is no telling here who was waiting at which.
void cGameDevice::freeWaitPoints()
{
    tez::log::info("Device " + getConfigId() + " free wait points");
    for (UInt k = 0; k < kWaitPointCount; ++k)
    {
        mWaitPoints[k].occupied = false;
        tez::log::info(std::to_string(k) + " free");
    }
}

// Throws for an index without a pile, naming the calling method in the exception, so the reference
// returned always belongs to a map entry.
cGarbage& cGameDevice::garbageAt(UInt _index, const char* _caller)
{
    const auto found = mGarbage.find(_index);
    if (found == mGarbage.end())
        OGRE_EXCEPT(Ogre::Exception::ERR_RT_ASSERTION_FAILED, "No id in garbage map", _caller);
    return *found->second;
}

// Creates nothing: it shows the pile that mounting made for the seat, so the device must be
// mounted and the index must be that of a seat.
void cGameDevice::makeGarbage(UInt _index)
{
    try
    {
        cGarbage& pile = garbageAt(_index, "cGameDevice::makeGarbage");
        pile.setVisible(true, false);
        pile.setEnabled(true, true);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::makeGarbage");
    }
}

void cGameDevice::cleanGarbage(UInt _index)
{
    try
    {
        garbageAt(_index, "cGameDevice::cleanGarbage").startRemoving();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::cleanGarbage");
    }
}

// An unknown index simply answers false here, unlike makeGarbage and cleanGarbage. A pile already
// being removed no longer counts.
Bool cGameDevice::hasGarbage(UInt _index) const
{
    const auto found = mGarbage.find(_index);
    if (found == mGarbage.end())
        return false;
    const cGarbage& pile = *found->second;
    return pile.isVisible() && pile.isEnabled() && !pile.isRemoving();
}

// Unlike hasGarbage, this does not ask whether a pile is enabled. A device without piles is clean.
Bool cGameDevice::isClean() const
{
    return std::none_of(mGarbage.begin(), mGarbage.end(), [](const auto& _entry) {
        return _entry.second->isVisible() && !_entry.second->isRemoving();
    });
}

void cGameDevice::removeVisitorsFromDevice()
{
    try
    {
        iCafe& cafe = visit().get<iCafe>();
        const iDevicePoints& points = visit().get<iDevicePoints>();
        for (const sActionPoint& point : points.getActionPoints())
        {
            if (point.device != this || point.occupied == sActionPoint::FREE)
                continue;
            // The list is fetched anew for each taken point, because removing a visitor in an
            // earlier turn may have changed it.
            const std::vector<cGameVisitor*>& visitors = cafe.getVisitors();
            const auto seated = std::find_if(visitors.begin(), visitors.end(), [&point](const cGameVisitor* _visitor) {
                // The seat is recognised by its address, which is why the loop over the points
                // takes them by reference; a copy would match no visitor.
                return _visitor->getActionPoint() == &point;
            });
            if (seated != visitors.end())
            {
                // The pointer is taken out of the iterator first: declining may change the list
                // and leave the iterator invalid.
                cGameVisitor* visitor = *seated;
                visitor->decline(true);
                cafe.removeVisitorActor(visitor);
            }
            // All staff on the scene drop their jobs for each taken point, even if no visitor was
            // found on it.
            for (cGamePersonal* member : cafe.getPersonalOnScene())
                member->cancelJob();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::removeVisitorsFromDevice");
    }
}
