/*
 * Makes the café's actors from database records and moves them in and out of the café's lists. A
 * create method looks up the record, reads its XML document, constructs and fills the actor and
 * puts it in the scene; an add method then enters an actor in the devices, staff or visitors.
 * Removal runs the other way: links from other objects are cut first, then the list entry goes,
 * and the actor is discarded last. Device ids follow the same path, taken at creation and given
 * back on failure or removal. initDefault fills a café through these steps and clear empties it.
 */
#include "Game/cCafeBuilder.h"

#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Game/cafeActors.h"
#include "Game/cCafeDevices.h"
#include "Game/cCafeHudHandle.h"
#include "Game/cCafeProgress.h"
#include "Game/cCafeRecipes.h"
#include "Game/cCafeStaff.h"
#include "Game/cCafeVisit.h"
#include "Game/cCafeVisitors.h"
#include "Game/iCafeHud.h"
#include "Game/scene/cBarista.h"
#include "Game/scene/cClock.h"
#include "Game/scene/cCourier.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cMusician.h"
#include "Game/scene/cOpenClosedPlate.h"
#include "Game/scene/cPhone.h"
#include "Game/scene/cStreetLight.h"
#include "Game/scene/cUpgradeButtons.h"
#include "Game/scene/cVisitorQueue.h"
#include "Game/scene/cWaiter.h"
#include "Game/scene/deviceKinds.h"
#include "Game/scene/oneOfAKind.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneScene.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreEntity.h>
#include <OgreMath.h>

#include <algorithm>

namespace
{
    // A café has one of each: a second one, while the café's scene _scene
    // holds the first, is refused with a warning (null).
    template <typename T>
    cGameDevice* makeOnlyOne(const tez::String& _name, cCafeVisit& _visit, const tez::String& _configId,
                             const tez::cScene* _scene)
    {
        // The search goes through the scene and not the device list, so a device that createDevice
        // has put there counts even before addDevice lists it.
        if (oneOfAKind::find<T>(_scene))
        {
            tez::log::warning("The café has its '" + _configId + "' already; a second one is not placed");
            return nullptr;
        }
        return new T(_name, _visit);
    }

    // Null when a one-of-a-kind device is in the café's scene _scene already.
    cGameDevice* makeDevice(eDeviceClass _class, const tez::String& _name, cCafeVisit& _visit,
                            const tez::String& _configId, const tez::cScene* _scene)
    {
        switch (_class)
        {
        case DC_ORDER_TABLE:
            return new cGameOrderTable(_name, _visit);
        case DC_PHONE:
            return new cPhone(_name, _visit);
        case DC_CLOCK:
            return makeOnlyOne<cClock>(_name, _visit, _configId, _scene);
        case DC_OPEN_CLOSED_PLATE:
            return makeOnlyOne<cOpenClosedPlate>(_name, _visit, _configId, _scene);
        case DC_STREET_LIGHT:
            return makeOnlyOne<cStreetLight>(_name, _visit, _configId, _scene);
        case DC_DEVICE:
            // Leaves the switch for the plain device below, which also serves any value that has
            // no case.
            break;
        }
        return new cGameDevice(_name, _visit);
    }

    // Null for a kind outside the four.
    cGamePersonal* makePersonal(tez::Int _kind, const tez::String& _name, cCafeVisit& _visit)
    {
        switch (_kind)
        {
        case sPersonalConfig::KIND_BARISTA:
            return new cBarista(_name, _visit);
        case sPersonalConfig::KIND_WAITER:
            return new cWaiter(_name, _visit);
        case sPersonalConfig::KIND_COURIER:
            return new cCourier(_name, _visit);
        case sPersonalConfig::KIND_MUSICIAN:
            return new cMusician(_name, _visit);
        default:
            return nullptr;
        }
    }

    void setEntityGroup(cGameActor& _actor, tez::Int _group)
    {
        // Tested before the cast to Ogre's 8-bit group number; the entities then keep the group
        // they already have.
        if (_group == sDeviceRenderGroups::kNoRenderGroup)
            return;
        for (Ogre::Entity* entity : _actor.getEntities())
            entity->setRenderQueueGroup(Ogre::uint8(_group));
    }

    // The geometry or description document of a record.
    tez::iXml& document(const tez::String& _file, tez::XmlResourcePtr& _holder)
    {
        // The returned reference leads into the resource that _holder keeps, so the caller has to
        // hold _holder for as long as it reads the document.
        _holder = tez::cXmlManager::getXmlResource(_file);
        return *_holder->getXml();
    }

    // The configuration of a device that has a shadow; null for any other actor.
    const sDeviceConfig* shadowedConfig(const cGameActor* _actor)
    {
        // The cast gives null for a null actor as well as for one that is not a device, so a
        // non-null result also proves to the caller that the actor is a device.
        const cGameDevice* device = dynamic_cast<const cGameDevice*>(_actor);
        const sDeviceConfig* config = device ? device->getConfig() : nullptr;
        return config && !config->mShadow.empty() ? config : nullptr;
    }
}

cCafeBuilder::cCafeBuilder(cCafeVisit& _visit, cCafeDevices& _devices, cCafeStaff& _staff, cCafeVisitors& _visitors,
                           cCafeRecipes& _recipes, cCafeProgress& _progress, const cCafeHudHandle& _hud)
    : mVisit(_visit),
      mDevices(_devices),
      mStaff(_staff),
      mVisitors(_visitors),
      mRecipes(_recipes),
      mProgress(_progress),
      mHud(_hud),
      mUpgradeButtons(std::make_unique<cUpgradeButtons>(_visit))
{
}

// Defined here, where cUpgradeButtons is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
cCafeBuilder::~cCafeBuilder() = default;

cGameDevice* cCafeBuilder::createDevice(const tez::String& _configId, const sCellPoint& _cell, tez::Bool _mount,
                                        tez::Int _id)
{
    try
    {
        // A visit without a database is treated like an unknown device: null, before an id is
        // taken.
        const cGameDb* db = mVisit.askAfter<cGameDb>();
        const sDeviceConfig* config = db ? db->findDevice(_configId) : nullptr;
        if (!config)
            return nullptr;
        // Taken before the actor exists because its name is built from the id: id 7 gives
        // "device7". From here on, each way out without a device has to give the id back.
        const tez::UInt id = mDevices.takeId(_id);
        const tez::String name = "device" + std::to_string(id);
        cGameDevice* device = nullptr;
        // This inner block undoes the id and the actor on failure; the outer one only adds the
        // trace to the exception that is thrown on.
        try
        {
            tez::XmlResourcePtr geometry;
            tez::iXml& root = document(config->mGeometry, geometry);
            device = makeDevice(deviceClassOf(_configId), name, mVisit, _configId, mScene);
            // A refused second one-of-a-kind device has no actor to destroy, so the id alone goes
            // back.
            if (!device)
            {
                mDevices.giveBackId(id);
                return nullptr;
            }
            device->setConfig(config);
            device->setId(id);
            device->loadXML(&root);
            device->setVisible(true, true);
            device->setEnabled(true, true);
            device->setActorName(name);
            device->setCellPos(_cell.mX, _cell.mY);
            setEntityGroup(*device, deviceRenderGroupsOf(_configId).mEntity);
            if (_mount)
                device->mount(true, false);
            // The scene gets the device last, so a failure while it loads or mounts happens before
            // the scene has been given it.
            if (tez::cScene* scene = mScene)
                scene->addActor(device);
        }
        catch (...)
        {
            mDevices.giveBackId(id);
            // Still null when the geometry could not be read or the constructor threw; then there
            // is only the id to return.
            if (device)
                mVisit.get<tez::cActorManager>().destroyActor(device);
            throw;
        }
        return device;
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeBuilder::createDevice()");
    }
}

cGameDevice* cCafeBuilder::createShadow(const tez::String& _configId, const sCellPoint& _cell)
{
    // A shadow is a full device actor and uses up an id of its own; -1 lets it have any free one.
    cGameDevice* shadow = createDevice(_configId, _cell, false, -1);
    // Replaces the render group that createDevice has just set from the configuration.
    if (shadow)
        setEntityGroup(*shadow, kShadowRenderGroup);
    return shadow;
}

cGamePersonal* cCafeBuilder::createPersonal(const tez::String& _configId, tez::UInt _level)
{
    try
    {
        const cGameDb* db = mVisit.askAfter<cGameDb>();
        const sPersonalConfig* config = db ? db->findPersonal(_configId) : nullptr;
        if (!config)
            return nullptr;
        // Read before the actor is constructed, so an unreadable description leaves no actor
        // behind. The holder stays in scope until loadXML below is done with the document.
        tez::XmlResourcePtr description;
        tez::iXml& root = document(config->mGeometry, description);
        const tez::String name = _configId + std::to_string(cGamePersonage::getInstanceCounter());
        cGamePersonal* member = makePersonal(config->mType, name, mVisit);
        // Only the record's kind can lead here, and no actor has been made, so there is nothing to
        // undo.
        if (!member)
        {
            tez::log::error("Staff member '" + _configId + "' has the unknown kind " + std::to_string(config->mType));
            return nullptr;
        }
        try
        {
            member->setConfig(config);
            member->loadXML(&root);
            member->setVisible(false, true);
            member->setEnabled(false, true);
            member->setActorName(name);
            member->setCellPos(config->mPreferCellX, config->mPreferCellY);
            // The current and the old level start out equal: a member made at level 2 has 2 as its
            // old level too.
            member->setLevelConfig(_level);
            member->setOldLevelConfig(_level);
            cafeActors::runTask("personal_idle", member);
            if (tez::cScene* scene = mScene)
                scene->addActor(member);
        }
        catch (...)
        {
            // The member is in no staff list yet, since addPersonal adds it only after this method
            // returns; destroying the actor is all the undoing needed.
            mVisit.get<tez::cActorManager>().destroyActor(member);
            throw;
        }
        return member;
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeBuilder::createPersonal()");
    }
}

cGameVisitor* cCafeBuilder::createVisitor(const tez::String& _customerId, const tez::String& _name,
                                          tez::Bool _visible, const sCellPoint& _cell, tez::UInt _groupNumber,
                                          const sCustomerGroupConfig* _group)
{
    const cGameDb* db = mVisit.askAfter<cGameDb>();
    const sCustomerConfig* kind = db ? db->findCustomer(_customerId) : nullptr;
    if (!kind)
        return nullptr;
    // Fetched before the visitor is constructed, so a failure here leaves nothing to discard. The
    // pointer is kept to the end of the method because loadXML reads from it.
    tez::XmlResourcePtr description = tez::cXmlManager::getXmlResource(kind->mGeometry);
    cGameVisitor* visitor = new cGameVisitor(_name, mVisit);
    try
    {
        visitor->setCustomer(kind);
        visitor->loadXML(description->getXml());
        visitor->setVisible(_visible, true);
        visitor->setEnabled(true, true);
        visitor->setCellPos(_cell.mX, _cell.mY);
        visitor->setGroupNumber(_groupNumber);
        visitor->setGroup(_group);
        if (tez::cScene* scene = mScene)
            scene->addActor(visitor);
    }
    catch (...)
    {
        // A visitor whose description cannot be read does not stay half made.
        cafeActors::discard(visitor);
        throw;
    }
    return visitor;
}

cGameDevice* cCafeBuilder::addDevice(const sCellPoint& _cell, cGameDevice* _device)
{
    try
    {
        // Listed first, so the recipe check on the next line runs with the device already among
        // the placed ones.
        mDevices.add(_device);
        mRecipes.check(false, mVisit.askAfter<cGameDb>());
        if (const sDeviceConfig* config = shadowedConfig(_device))
        {
            // The shadow goes to the companion list, so lookups and counts over the placed devices
            // do not see it. When it cannot be made, the device gets a null companion and stays
            // placed without one. The cell comes from the caller; the device's own cell is not
            // read.
            cGameDevice* shadow = createShadow(config->mShadow, _cell);
            if (shadow)
                mDevices.addCompanion(shadow);
            _device->setCompanion(shadow);
        }
        return _device;
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeBuilder::addDevice()");
    }
}

void cCafeBuilder::removeDevice(cGameDevice* _device)
{
    try
    {
        // The shadow goes first, while the device can still name it, and the link is cleared so
        // that it does not lead to a discarded actor.
        if (shadowedConfig(_device) && _device->getCompanion())
        {
            removeCompanionActor(_device->getCompanion());
            _device->setCompanion(nullptr);
        }
        mDevices.remove(_device);
        // Has to come before the discard, because the id is read from the actor itself.
        releaseDeviceId(_device);
        cafeActors::discard(_device);
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeBuilder::removeDevice()");
    }
}

cGameActor* cCafeBuilder::addCompanionActor(cGameActor* _actor)
{
    mDevices.addCompanion(_actor);
    return _actor;
}

void cCafeBuilder::removeCompanionActor(cGameActor* _actor)
{
    try
    {
        // A companion can be a device with a shadow of its own. The call then repeats for that
        // one, innermost first, until it meets an actor without a companion.
        if (shadowedConfig(_actor))
        {
            // A static cast is enough: shadowedConfig returns a configuration only after its own
            // dynamic cast has succeeded.
            cGameDevice* device = static_cast<cGameDevice*>(_actor);
            if (device->getCompanion())
            {
                removeCompanionActor(device->getCompanion());
                device->setCompanion(nullptr);
            }
        }
        mDevices.removeCompanion(_actor);
        releaseDeviceId(_actor);
        cafeActors::discard(_actor);
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeBuilder::removeCompanionActor()");
    }
}

void cCafeBuilder::releaseDeviceId(cGameActor* _actor)
{
    if (const cGameDevice* device = dynamic_cast<const cGameDevice*>(_actor))
        mDevices.giveBackId(device->getId());
}

cGamePersonal* cCafeBuilder::addPersonal(const tez::String& _configId, tez::UInt _level)
{
    cGamePersonal* member = createPersonal(_configId, _level);
    // A null result is handed on to the caller and never enters the staff list.
    if (member)
        mStaff.add(member);
    return member;
}

cGameVisitor* cCafeBuilder::addVisitor(const tez::String& _customerId, const tez::String& _name, tez::Bool _visible,
                                       const sCellPoint& _cell, tez::UInt _groupNumber,
                                       const sCustomerGroupConfig* _group)
{
    cGameVisitor* visitor = createVisitor(_customerId, _name, _visible, _cell, _groupNumber, _group);
    if (visitor)
        mVisitors.add(visitor);
    return visitor;
}

void cCafeBuilder::removeVisitor(cGameVisitor* _visitor)
{
    try
    {
        // -1 stands for no queue place. The visitor is set back to it once the queue has its place
        // again, so the same place is not freed twice.
        if (_visitor->getQueuePlace() != -1)
        {
            cVisitorQueue& queue = mVisit.get<cVisitorQueue>();
            queue.freePlace(_visitor->getQueuePlace());
            _visitor->setQueuePlace(-1);
        }
        _visitor->freeActionPoint();
        _visitor->removeTableOrders();
        // Its staff member lets go of it, and no serving-table order waits
        // for it any more.
        if (cGamePersonal* staff = _visitor->getStaff())
            staff->cancelJob();
        // Orders keep a plain pointer to their visitor. It is set to null before the visitor is
        // discarded, and the orders themselves stay on the table.
        if (cGameOrderTable* table = cGameOrderTable::getCurrent())
            for (cGameOrder* order : table->getOrders())
                if (order->getVisitor() == _visitor)
                    order->setVisitor(nullptr);
        // The loop in clear() depends on this: it takes the last visitor until the list is empty,
        // so each call has to shorten the list.
        mVisitors.remove(_visitor);
        cafeActors::discard(_visitor);
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeBuilder::removeVisitor");
    }
}

void cCafeBuilder::setExpansion(tez::Int _level, tez::Bool _force)
{
    // A café already at level 0 would return here when asked for level 0 and get no buttons; that
    // is why initDefault passes _force.
    if (_level == mProgress.getExpansion() && !_force)
        return;
    // Stored before the buttons are made again, because recreateUpgradeButtons is not given the
    // level.
    mProgress.setExpansion(_level);
    mUpgradeButtons->recreateUpgradeButtons();
}

// Works on the scene and lists as they are and takes no earlier actors out, so it expects a café
// that is new or has been cleared.
void cCafeBuilder::initDefault()
{
    try
    {
        const cGameDb& db = mVisit.get<cGameDb>();
        mDevices.setStyle(cCafeDevices::STYLE_TABLE2, "table_style_0");
        mDevices.setStyle(cCafeDevices::STYLE_BAR, "bar_style0");
        mDevices.setStyle(cCafeDevices::STYLE_BAR_CHAIR, "bar_chair_style1");
        mDevices.setStyle(cCafeDevices::STYLE_TABLE4, "table_style_4_0");
        mDevices.setStyle(cCafeDevices::STYLE_SOFA, "sofa_style_0");
        mDevices.clearNew();
        mRecipes.check(false, &db);
        mProgress.updateLevelConfig(&db);

        // The HUD may be absent; its steps are then skipped and the rest of the café is still set
        // up.
        if (iCafeHud* hud = mHud.get())
            hud->setStartMoney(db.getStartMoney(), db.getStartCrystal());
        mDevices.initUnlocked(&db);

        // Each record gets its member now, even one that cannot be used yet; such a member stays
        // hidden, as createPersonal made it.
        for (const auto& entry : db.getPersonals())
        {
            const sPersonalConfig& config = entry.second;
            // The level is clamped before the cast: a start level of -1 becomes 0, where a bare
            // cast would turn it into a huge unsigned number.
            cGamePersonal* member = addPersonal(config.mId, tez::UInt(std::max(config.mStartLevel, 0)));
            // A record of an unknown kind is passed over, and the other members are still made.
            if (!member)
                continue;
            // A starting member is unlocked whatever its unlock level says, and goes to work at
            // once.
            if (config.mCreateOnStart)
            {
                member->setUnlocked(true);
                mStaff.putOnScene(config.mId);
            }
            // Unlock level 0 makes the member available but does not put it on the scene: with
            // level 0 and mCreateOnStart false it is unlocked and still hidden.
            if (config.mUnlockLevel == 0)
                member->setUnlocked(true);
        }

        // These calls return references to the counters, so assigning to them resets the stored
        // values.
        mVisitors.seatsLeft() = 0;
        mVisitors.caramelArrivals() = 0;
        mProgress.handHints() = 0;
        setExpansion(0, true);
        if (iCafeHud* hud = mHud.get())
            hud->initDefault();

        mStaff.setSlots(db.getPersonalSlots());
        mProgress.initPurchases(db);
    }
    catch (...)
    {
        tez::rethrowTraced("void cCafeBuilder::initDefault()");
    }
}

void cCafeBuilder::startNewCafe()
{
    initDefault();
    const cGameDb* db = mVisit.askAfter<cGameDb>();
    if (!db)
        throw tez::String("A new café needs the game database");
    // Without a clock in the scene, or without a record for level 0, the speed is left alone.
    // Otherwise one full turn is spread over the level's period: a period of 120 gives 6.283 /
    // 120, about 0.052 radians per unit of time.
    if (cClock* clock = oneOfAKind::find<cClock>(mScene))
        if (const sLevelConfig* first = db->getLevelConfig(0))
            clock->setSpeed(Ogre::Math::TWO_PI / first->mPeriod);
}

void cCafeBuilder::clear()
{
    mUpgradeButtons->removeUpgradeButtons();
    // Visitors leave before the devices and the staff, because removeVisitor still uses the order
    // table and calls cancelJob on the visitor's staff member. The last one is fetched anew each
    // time, as every removal changes the list.
    while (!mVisitors.isEmpty())
        removeVisitor(mVisitors.getVisitors().back());
    while (!mDevices.getDevices().empty())
    {
        cGameDevice* device = mDevices.getDevices().back();
        // Unmounted while it is still listed and has its configuration, id and shadow;
        // removeDevice then takes those apart.
        device->mount(false, false);
        removeDevice(device);
    }
    // The shadows linked to devices went with them above. What is left here are companions that
    // were added on their own through addCompanionActor.
    while (!mDevices.getCompanionActors().empty())
        removeCompanionActor(mDevices.getCompanionActors().back());
    for (cGamePersonal* member : mStaff.takeAll())
        cafeActors::discard(member);
    // Only now does no listed device or companion hold an id, so numbering can start afresh
    // without two actors sharing one.
    mDevices.resetIds();

    mDevices.clearShop();
    mRecipes.clear();
    mStaff.setSlots({});
    mProgress.clear();
    if (iCafeHud* hud = mHud.get())
        hud->resetPlayerLevel();
    if (cPriceDiscounter* discounter = mVisit.askAfter<cPriceDiscounter>())
        discounter->clearItems();
}
