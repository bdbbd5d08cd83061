#include "Game/cCafeBuilder.h"

#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Game/cGameProfile.h"
#include "Game/cVisitorGenerator.h"
#include "Game/cafeActors.h"
#include "Game/iCafeHud.h"
#include "Game/scene/cBarista.h"
#include "Game/scene/cClock.h"
#include "Game/scene/cCourier.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cMusician.h"
#include "Game/scene/cOpenClosedPlate.h"
#include "Game/scene/cPhone.h"
#include "Game/scene/cStreetLight.h"
#include "Game/scene/cWaiter.h"
#include "Game/scene/deviceKinds.h"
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

    // The geometry or description document of a record.
    tez::iXml& document(const tez::String& _file, tez::XmlResourcePtr& _holder)
    {
        _holder = tez::cXmlManager::getXmlResource(_file);
        return *_holder->getXml();
    }
}

cCafeBuilder::cCafeBuilder(cGameProfile& _cafe) : mCafe(_cafe) {}

cGameDevice* cCafeBuilder::createDevice(const tez::String& _configId, const sCellPoint& _cell, tez::Bool _mount,
                                        tez::Int _id)
{
    try
    {
        const cGameDb* db = cGameDb::getInstance();
        const sDeviceConfig* config = db ? db->findDevice(_configId) : nullptr;
        if (!config)
            return nullptr;
        cDeviceIdList& ids = mCafe.getFreeDeviceIds();
        const tez::UInt id = _id == -1 ? ids.takeAny() : ids.take(tez::UInt(_id));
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
            if (tez::cScene* scene = mCafe.getScene())
                scene->addActor(device);
        }
        catch (...)
        {
            ids.giveBack(id);
            if (device)
                tez::cActorManager::getInstance()->destroyActor(device);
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
    cGameDevice* shadow = createDevice(_configId, _cell, false, -1);
    if (shadow)
        setEntityGroup(*shadow, kShadowRenderGroup);
    return shadow;
}

cGamePersonal* cCafeBuilder::createPersonal(const tez::String& _configId, tez::UInt _level)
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
            cafeActors::runTask("personal_idle", member);
            if (tez::cScene* scene = mCafe.getScene())
                scene->addActor(member);
        }
        catch (...)
        {
            tez::cActorManager::getInstance()->destroyActor(member);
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
    const cGameDb* db = cGameDb::getInstance();
    const sCustomerConfig* kind = db ? db->findCustomer(_customerId) : nullptr;
    if (!kind)
        return nullptr;
    tez::XmlResourcePtr description = tez::cXmlManager::getXmlResource(kind->mGeometry);
    cGameVisitor* visitor = new cGameVisitor(_name);
    try
    {
        visitor->setCustomer(kind);
        visitor->loadXML(description->getXml());
        visitor->setVisible(_visible, true);
        visitor->setEnabled(true, true);
        visitor->setCellPos(_cell.mX, _cell.mY);
        visitor->setGroupNumber(_groupNumber);
        visitor->setGroup(_group);
        if (tez::cScene* scene = mCafe.getScene())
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

void cCafeBuilder::initUnlockedDevices()
{
    mCafe.mUnlockedDevices.clear();
    if (const cGameDb* db = cGameDb::getInstance())
        for (const auto& entry : db->getDevices())
            if (entry.second.mDefaultAccess || entry.second.mAccessLevel == 0)
                mCafe.mUnlockedDevices.push_back(&entry.second);
}

void cCafeBuilder::initDefault()
{
    try
    {
        const cGameDb& db = *cGameDb::getInstance();
        mCafe.mTableStyle = "table_style_0";
        mCafe.mBarStyle = "bar_style0";
        mCafe.mBarChairStyle = "bar_chair_style1";
        mCafe.mTable4Style = "table_style_4_0";
        mCafe.mNewDevices.clear();
        mCafe.checkRecipes(false);

        mCafe.mGenerator->restart();
        mCafe.updateLevelConfig();

        if (iCafeHud* hud = mCafe.getHud())
            hud->setStartMoney(db.getStartMoney(), db.getStartCrystal());
        initUnlockedDevices();

        for (const auto& entry : db.getPersonals())
        {
            const sPersonalConfig& config = entry.second;
            cGamePersonal* member =
                mCafe.createPersonal(config.mId, &mCafe, tez::UInt(std::max(config.mStartLevel, 0)));
            if (!member)
                continue;
            if (config.mCreateOnStart)
            {
                member->setUnlocked(true);
                mCafe.addPersonalToScene(config.mId);
            }
            if (config.mUnlockLevel == 0)
                member->setUnlocked(true);
        }

        mCafe.mSeatsLeft = 0;
        mCafe.mCaramelArrivals = 0;
        mCafe.mHandHints = 0;
        mCafe.setExpansion(0, true);
        if (iCafeHud* hud = mCafe.getHud())
            hud->initDefault();

        mCafe.mPersonalSlots = db.getPersonalSlots();
        mCafe.mExteriors.clear();
        for (const sExterierConfig& exterior : db.getExteriers())
            mCafe.mExteriors.emplace_back(exterior.mId, exterior.mIsBoughtOnStart != 0);
        mCafe.mFreeMoneyOffers.clear();
        for (const sMoneyMarketOffer& offer : db.getMoneyMarket(sMoneyMarketOffer::KIND_FREE_MONEY))
            mCafe.mFreeMoneyOffers.emplace(offer.mId, false);
    }
    catch (...)
    {
        tez::rethrowTraced("void cCafeBuilder::initDefault()");
    }
}

void cCafeBuilder::startNewCafe()
{
    initDefault();
    const cGameDb* db = cGameDb::getInstance();
    if (!db)
        throw tez::String("A new café needs the game database");
    if (cClock* clock = cClock::getInstance())
        if (const sLevelConfig* first = db->getLevelConfig(0))
            clock->setSpeed(Ogre::Math::TWO_PI / first->mPeriod);
}

void cCafeBuilder::clear()
{
    while (!mCafe.mVisitors.empty())
        mCafe.removeVisitor(mCafe.mVisitors.back());
    while (!mCafe.mDevices.empty())
    {
        cGameDevice* device = mCafe.mDevices.back();
        device->mount(false, false);
        mCafe.removeDevice(device);
    }
    while (!mCafe.mCompanionActors.empty())
        mCafe.removeCompanionActor(mCafe.mCompanionActors.back());
    for (cGamePersonal* member : mCafe.mPersonal)
        cafeActors::discard(member);
    mCafe.mPersonal.clear();
    mCafe.mPersonalOnScene.clear();
    mCafe.mPersonalOffScene.clear();
    mCafe.mFreeDeviceIds.reset();

    mCafe.mUnlockedDevices.clear();
    mCafe.mNewDevices.clear();
    mCafe.mCafeRecipes.clear();
    mCafe.mNewRecipes.clear();
    mCafe.mPersonalSlots.clear();
    mCafe.mExteriors.clear();
    mCafe.mFreeMoneyOffers.clear();
    mCafe.mPlayTime = 0;
    mCafe.mPlayTimeFraction = 0.0f;
    mCafe.mComicsEpisode = 0;
    mCafe.mGenerator->clear();
    if (iCafeHud* hud = mCafe.getHud())
        hud->resetPlayerLevel();
    if (cPriceDiscounter* discounter = cPriceDiscounter::getInstance())
        discounter->clearItems();
}
