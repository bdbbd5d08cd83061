// The running café's construction: the new café, device actors with their
// ids, shadows and render groups, the staff and their moves on and off the
// scene, and the café expansion.
#include "Game/cGameProfile.h"

#include "Data/cGameDb.h"
#include "Game/scene/cBarista.h"
#include "Game/scene/cClock.h"
#include "Game/scene/cCourier.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cMusician.h"
#include "Game/scene/cOpenClosedPlate.h"
#include "Game/scene/cPhone.h"
#include "Game/scene/cStreetLight.h"
#include "Game/scene/cWaiter.h"
#include "Game/scene/deviceKinds.h"
#include "Game/scene/logic/cActorTaskManager.h"
#include "Game/iCafeHud.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneScene.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreEntity.h>

#include <algorithm>

namespace
{
    cGameDevice* makeDevice(eDeviceClass _class, const tez::String& _name)
    {
        switch (_class)
        {
        case DC_ORDER_TABLE:
            return new cGameOrderTable(_name);
        case DC_PHONE:
            return new cPhone(_name);
        case DC_CLOCK:
            return new cClock(_name);
        case DC_OPEN_CLOSED_PLATE:
            return new cOpenClosedPlate(_name);
        case DC_STREET_LIGHT:
            return new cStreetLight(_name);
        case DC_DEVICE:
            break;
        }
        return new cGameDevice(_name);
    }

    // Null for a kind outside the four.
    cGamePersonal* makePersonal(tez::Int _kind, const tez::String& _name)
    {
        switch (_kind)
        {
        case sPersonalConfig::KIND_BARISTA:
            return new cBarista(_name);
        case sPersonalConfig::KIND_WAITER:
            return new cWaiter(_name);
        case sPersonalConfig::KIND_COURIER:
            return new cCourier(_name);
        case sPersonalConfig::KIND_MUSICIAN:
            return new cMusician(_name);
        default:
            return nullptr;
        }
    }

    void setEntityGroup(cGameActor& _actor, tez::Int _group)
    {
        if (_group == sDeviceRenderGroups::kNoRenderGroup)
            return;
        for (Ogre::Entity* entity : _actor.getEntities())
            entity->setRenderQueueGroup(Ogre::uint8(_group));
    }

    const sDeviceConfig* shadowedConfig(const cGameActor* _actor)
    {
        const cGameDevice* device = dynamic_cast<const cGameDevice*>(_actor);
        const sDeviceConfig* config = device ? device->getConfig() : nullptr;
        return config && !config->mShadow.empty() ? config : nullptr;
    }

    // The geometry or description document of a record.
    tez::iXml& document(const tez::String& _file, tez::XmlResourcePtr& _holder)
    {
        _holder = tez::cXmlManager::getXmlResource(_file);
        return *_holder->getXml();
    }
}

cGameDevice* cGameProfile::createBaseDevice(const tez::String& _configId, const sCellPoint& _cell, tez::Bool _mount,
                                            tez::Int _id)
{
    try
    {
        const cGameDb* db = cGameDb::getInstance();
        const sDeviceConfig* config = db ? db->findDevice(_configId) : nullptr;
        if (!config)
            return nullptr;
        const tez::UInt id = _id == -1 ? mFreeDeviceIds.takeAny() : mFreeDeviceIds.take(tez::UInt(_id));
        const tez::String name = "device" + std::to_string(id);
        cGameDevice* device = nullptr;
        try
        {
            tez::XmlResourcePtr geometry;
            tez::iXml& root = document(config->mGeometry, geometry);
            device = makeDevice(deviceClassOf(_configId), name);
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
            if (mScene)
                mScene->addActor(device);
        }
        catch (...)
        {
            // A device that could not be made keeps neither its id nor its actor.
            mFreeDeviceIds.giveBack(id);
            if (device)
                tez::cActorManager::getInstance()->destroyActor(device);
            throw;
        }
        return device;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::createBaseDevice()");
    }
}

cGameDevice* cGameProfile::addDevice(const sCellPoint& _cell, cGameDevice* _device)
{
    try
    {
        mDevices.push_back(_device);
        checkRecipes(false);
        if (const sDeviceConfig* config = shadowedConfig(_device))
        {
            cGameDevice* shadow = createBaseDevice(config->mShadow, _cell, false, -1);
            if (shadow)
            {
                mCompanionActors.push_back(shadow);
                setEntityGroup(*shadow, kShadowRenderGroup);
            }
            _device->setCompanion(shadow);
        }
        return _device;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::addDevice()");
    }
}

void cGameProfile::removeDevice(cGameDevice* _device)
{
    try
    {
        if (shadowedConfig(_device) && _device->getCompanion())
        {
            removeCompanionActor(_device->getCompanion());
            _device->setCompanion(nullptr);
        }
        mDevices.erase(std::remove(mDevices.begin(), mDevices.end(), _device), mDevices.end());
        releaseDeviceId(_device);
        discardActor(_device);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::removeDevice()");
    }
}

cGameActor* cGameProfile::addCompanionActor(cGameActor* _actor)
{
    mCompanionActors.push_back(_actor);
    return _actor;
}

void cGameProfile::removeCompanionActor(cGameActor* _actor)
{
    try
    {
        if (shadowedConfig(_actor))
        {
            cGameDevice* device = static_cast<cGameDevice*>(_actor);
            if (device->getCompanion())
            {
                removeCompanionActor(device->getCompanion());
                device->setCompanion(nullptr);
            }
        }
        mCompanionActors.erase(std::remove(mCompanionActors.begin(), mCompanionActors.end(), _actor),
                               mCompanionActors.end());
        releaseDeviceId(_actor);
        discardActor(_actor);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::removeCompanionActor()");
    }
}

void cGameProfile::releaseDeviceId(cGameActor* _actor)
{
    if (const cGameDevice* device = dynamic_cast<const cGameDevice*>(_actor))
        mFreeDeviceIds.giveBack(device->getId());
}

void cGameProfile::discardActor(cGameActor* _actor)
{
    _actor->setVisible(false, true);
    _actor->setEnabled(false, true);
    tez::cActorManager::getInstance()->destroyActor(_actor);
}

void cGameProfile::runTask(const tez::String& _name, cGameActor* _actor)
{
    // A task whose work the game does not have yet is not started: the
    // actor stays where it is.
    const cActorTaskManager* tasks = cActorTaskManager::getInstance();
    if (!tasks)
        return;
    if (tasks->hasTask(_name))
        tasks->runTask(_name, _actor);
    else
        tez::log::verbose("No actor task '" + _name + "' for " + _actor->getName());
}

void cGameProfile::remountDecorations()
{
    for (cGameDevice* device : mDevices)
    {
        const sDeviceConfig* config = device->getConfig();
        if (config && (config->mIsFlowers || config->mIsHinged || config->mIsEmbed))
        {
            device->mount(false, false);
            device->mount(true, false);
        }
    }
}

void cGameProfile::initUnlockedDevices()
{
    mUnlockedDevices.clear();
    if (const cGameDb* db = cGameDb::getInstance())
        for (const auto& entry : db->getDevices())
            if (entry.second.mDefaultAccess || entry.second.mAccessLevel == 0)
                mUnlockedDevices.push_back(&entry.second);
}

cGamePersonal* cGameProfile::createPersonal(const tez::String& _configId, cGameProfile* _cafe, tez::UInt _level)
{
    try
    {
        const cGameDb* db = cGameDb::getInstance();
        const sPersonalConfig* config = db ? db->findPersonal(_configId) : nullptr;
        if (!config)
            return nullptr;
        tez::XmlResourcePtr description;
        tez::iXml& root = document(config->mGeometry, description);
        const tez::String name = _configId + std::to_string(cGamePersonage::getInstanceCounter());
        cGamePersonal* member = makePersonal(config->mType, name);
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
            const sPersonalLevelConfig* level = db->getPersonalLevelConfig(_level, config->mType);
            member->setLevelConfig(level);
            member->setHiredLevelConfig(level);
            runTask("personal_idle", member);
            if (mScene)
                mScene->addActor(member);
        }
        catch (...)
        {
            tez::cActorManager::getInstance()->destroyActor(member);
            throw;
        }
        if (_cafe)
            _cafe->mPersonal.push_back(member);
        return member;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::createPersonal()");
    }
}

cGamePersonal* cGameProfile::findPersonalByConfig(const tez::String& _configId) const
{
    for (cGamePersonal* member : mPersonal)
        if (member->getConfig() && member->getConfig()->mId == _configId)
            return member;
    return nullptr;
}

void cGameProfile::addPersonalToScene(const tez::String& _configId)
{
    cGamePersonal* member = findPersonalByConfig(_configId);
    if (!member)
        return;
    // A member stands on the scene once, however often it is added: a
    // second entry would keep it there after it was taken off.
    if (std::find(mPersonalOnScene.begin(), mPersonalOnScene.end(), member) == mPersonalOnScene.end())
        mPersonalOnScene.push_back(member);
    member->setVisible(true, true);
    member->setEnabled(true, true);
    tPersonalList::iterator off = std::find(mPersonalOffScene.begin(), mPersonalOffScene.end(), member);
    if (off != mPersonalOffScene.end())
        mPersonalOffScene.erase(off);
}

void cGameProfile::removePersonalFromScene(const tez::String& _configId)
{
    cGamePersonal* member = findPersonalByConfig(_configId);
    if (!member)
        return;
    if (std::find(mPersonalOffScene.begin(), mPersonalOffScene.end(), member) == mPersonalOffScene.end())
        mPersonalOffScene.push_back(member);
    member->cancelJob();
    member->setVisible(false, true);
    member->setEnabled(false, true);
    member->onRemovedFromScene();
    tPersonalList::iterator on = std::find(mPersonalOnScene.begin(), mPersonalOnScene.end(), member);
    if (on != mPersonalOnScene.end())
        mPersonalOnScene.erase(on);
}

tez::Bool cGameProfile::hasPersonal(const tez::String& _configId) const
{
    for (const cGamePersonal* member : mPersonalOnScene)
        if (member->getConfig() && member->getConfig()->mId == _configId)
            return true;
    return false;
}

tez::Bool cGameProfile::keepPersonalApart(cGamePersonal* _member)
{
    for (const cGamePersonal* other : mPersonalOnScene)
    {
        if (other == _member)
            continue;
        if (other->getPosition().distance(_member->getPosition()) <= kPersonalSpacing && !other->isGiveWay())
        {
            _member->setGiveWay(true);
            return true;
        }
    }
    _member->setGiveWay(false);
    return false;
}

void cGameProfile::setExpansion(tez::Int _level, tez::Bool _force)
{
    if (_level == mExpansion && !_force)
        return;
    mExpansion = _level;
}

void cGameProfile::initDefault()
{
    try
    {
        const cGameDb& db = *cGameDb::getInstance();
        mTableStyle = "table_style_0";
        mBarStyle = "bar_style0";
        mBarChairStyle = "bar_chair_style1";
        mTable4Style = "table_style_4_0";
        mNewDevices.clear();
        checkRecipes(false);

        mNextVisitorCountdown = 0.0f;
        mDayTime = 0.0f;
        mNextVisitorAllowed = true;
        mTurnedAwayGroup = nullptr;
        mLastSingleCustomer = nullptr;
        mPeekedActionPoint = nullptr;
        mMemberIndex = 0;
        updateLevelConfig();

        if (mHud)
            mHud->setStartMoney(db.getStartMoney(), db.getStartCrystal());
        initUnlockedDevices();

        for (const auto& entry : db.getPersonals())
        {
            const sPersonalConfig& config = entry.second;
            cGamePersonal* member = createPersonal(config.mId, this, tez::UInt(std::max(config.mStartLevel, 0)));
            if (!member)
                continue;
            if (config.mCreateOnStart)
            {
                member->setUnlocked(true);
                addPersonalToScene(config.mId);
            }
            if (config.mUnlockLevel == 0)
                member->setUnlocked(true);
        }

        mSeatsLeft = 0;
        mCaramelArrivals = 0;
        mHandHints = 0;
        setExpansion(0, true);
        if (mHud)
            mHud->initDefault();

        mPersonalSlots = db.getPersonalSlots();
        mExteriors.clear();
        for (const sExterierConfig& exterior : db.getExteriers())
            mExteriors.emplace_back(exterior.mId, exterior.mIsBoughtOnStart != 0);
        mFreeMoneyOffers.clear();
        for (const sMoneyMarketOffer& offer : db.getMoneyMarket(sMoneyMarketOffer::KIND_FREE_MONEY))
            mFreeMoneyOffers.emplace(offer.mId, false);
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameProfile::initDefault()");
    }
}
