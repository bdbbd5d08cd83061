/*
 * Keeps the café's device bookkeeping: the placed devices, their companion actors, the unlocked
 * and new configurations, the free ids and the chosen styles. The lists hold plain pointers;
 * adding and removing here neither makes nor destroys an actor, so a caller takes an actor off its
 * list before destroying it. Searches by configuration walk the placed devices in the order they
 * were added and pass over those without a configuration. Companions have their own list and are
 * not found or counted by these walks.
 */
#include "Game/cCafeDevices.h"

#include "Data/cGameDb.h"
#include "Game/cafeSaveRows.h"
#include "Game/scene/cGameDevice.h"
#include "utils/tezCallStack.h"

#include <algorithm>

namespace
{
    // For lists of configurations this compares addresses, so two records with equal contents are
    // still different entries.
    template <typename T>
    bool listsDevice(const std::vector<T>& _list, const T& _item)
    {
        return std::find(_list.begin(), _list.end(), _item) != _list.end();
    }
}

void cCafeDevices::add(cGameDevice* _device)
{
    mDevices.push_back(_device);
}

void cCafeDevices::remove(cGameDevice* _device)
{
    // A device that is not listed leaves the list as it was.
    mDevices.erase(std::remove(mDevices.begin(), mDevices.end(), _device), mDevices.end());
}

cCafeDevices::tDeviceList cCafeDevices::takeAll()
{
    tDeviceList devices;
    // The member list is empty before the caller receives the devices, so nothing can reach them
    // through it while they are being destroyed.
    devices.swap(mDevices);
    return devices;
}

cGameDevice* cCafeDevices::findById(tez::UInt _id) const
{
    try
    {
        for (cGameDevice* device : mDevices)
            if (device->getId() == _id)
                return device;
        return nullptr;
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeDevices::findById");
    }
}

cGameDevice* cCafeDevices::findByConfigName(const tez::String& _configId) const
{
    for (cGameDevice* device : mDevices)
        if (device->getConfig() && device->getConfig()->mId == _configId)
            return device;
    return nullptr;
}

cGameDevice* cCafeDevices::findWithProduct(const sProductConfig* _product) const
{
    if (!_product)
        return nullptr;
    for (cGameDevice* device : mDevices)
    {
        const sDeviceConfig* config = device->getConfig();
        if (config && std::find(config->mOutputs.begin(), config->mOutputs.end(), _product) != config->mOutputs.end())
            return device;
    }
    return nullptr;
}

tez::UInt cCafeDevices::countWithTag(const sDeviceConfig& _config) const
{
    tez::UInt count = 0;
    // Compares tags, so different configurations that share a tag are counted together;
    // countOfConfig below counts one exact record.
    for (const cGameDevice* device : mDevices)
        if (device->getConfig() && device->getConfig()->mTag == _config.mTag)
            ++count;
    return count;
}

tez::UInt cCafeDevices::countOfConfig(const sDeviceConfig& _config) const
{
    tez::UInt count = 0;
    for (const cGameDevice* device : mDevices)
        if (device->getConfig() == &_config)
            ++count;
    return count;
}

tez::UInt cCafeDevices::countMounted(const tez::String& _configId) const
{
    tez::UInt count = 0;
    for (const cGameDevice* device : mDevices)
        if (device->getConfig() && device->getConfig()->mId == _configId && device->isMounted())
            ++count;
    return count;
}

cCafeDevices::tDeviceConfigList cCafeDevices::getMountedConfigs() const
{
    tDeviceConfigList mounted;
    for (const cGameDevice* device : mDevices)
        if (device->getConfig() && device->isMounted())
            mounted.push_back(device->getConfig());
    return mounted;
}

cGameDevice* cCafeDevices::findToRun() const
{
    for (cGameDevice* device : mDevices)
    {
        const sDeviceConfig* config = device->getConfig();
        if (!config)
            continue;
        // One idle side is enough: a device that both loads and cooks still qualifies while it is
        // busy with just one of the two.
        const bool idleForLoading = device->usesLoading() && !device->isLoading();
        const bool idleForCooking = device->isCookingDevice() && !device->isCooking();
        if (!idleForLoading && !idleForCooking)
            continue;
        // Empty output slots do not count. With one product in slot 0 and two portions ready, the
        // device is passed over although its other slots have none; once slot 0 is down to 0 it is
        // returned.
        for (tez::UInt output = 0; output < sDeviceConfig::kMaxOutputs; ++output)
            if (config->mOutputs[output] && device->getReadyCount(tez::Int(output)) == 0)
                return device;
    }
    return nullptr;
}

tez::Bool cCafeDevices::isUpgraded(const sDeviceConfig& _config, const cGameDb* _db) const
{
    try
    {
        if (!_db)
            return false;
        // The chain can be no longer than the device list: a cycle in the
        // data ends the walk there instead of running forever.
        size_t steps = _db->getDevices().size();
        // Starts at the child, so owning _config itself is not an upgrade. In a chain A, B, C with
        // only C placed, A is upgraded: B is not found, then C is. C has no child and gives false.
        for (const sDeviceConfig* child = _db->findChild(&_config); child && steps > 0;
             child = _db->findChild(child), --steps)
            for (const cGameDevice* device : mDevices)
                if (device->getConfig() == child)
                    return true;
        return false;
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeDevices::isUpgraded");
    }
}

void cCafeDevices::remountDecorations()
{
    for (cGameDevice* device : mDevices)
    {
        const sDeviceConfig* config = device->getConfig();
        // Whether the device was mounted before is not asked, so a device of these three kinds
        // ends up mounted in either case.
        if (config && (config->mIsFlowers || config->mIsHinged || config->mIsEmbed))
        {
            device->mount(false, false);
            device->mount(true, false);
        }
    }
}

void cCafeDevices::addCompanion(cGameActor* _actor)
{
    mCompanionActors.push_back(_actor);
}

void cCafeDevices::removeCompanion(cGameActor* _actor)
{
    mCompanionActors.erase(std::remove(mCompanionActors.begin(), mCompanionActors.end(), _actor),
                           mCompanionActors.end());
}

tez::UInt cCafeDevices::takeId(tez::Int _id)
{
    // An id of 12 asks for exactly that one, as a caller with a known id needs; -1 leaves the
    // choice to the free ids.
    return _id == -1 ? mFreeIds.takeAny() : mFreeIds.take(tez::UInt(_id));
}

void cCafeDevices::giveBackId(tez::UInt _id)
{
    mFreeIds.giveBack(_id);
}

void cCafeDevices::resetIds()
{
    mFreeIds.reset();
}

void cCafeDevices::unlock(const sDeviceConfig* _config)
{
    // Null and repeated records are ignored, so calling this again for the same device is
    // harmless.
    if (_config && !listsDevice(mUnlocked, _config))
        mUnlocked.push_back(_config);
}

tez::Bool cCafeDevices::isUnlocked(const sDeviceConfig* _config) const
{
    return listsDevice(mUnlocked, _config);
}

void cCafeDevices::initUnlocked(const cGameDb* _db)
{
    mUnlocked.clear();
    // Either condition is enough: a record with default access is unlocked even at access level 5.
    // The entries point into the database's own records and must not outlive them.
    if (_db)
        for (const auto& entry : _db->getDevices())
            if (entry.second.mDefaultAccess || entry.second.mAccessLevel == 0)
                mUnlocked.push_back(&entry.second);
}

void cCafeDevices::addNew(const sDeviceConfig* _config)
{
    try
    {
        if (_config && !listsDevice(mNew, _config))
            mNew.push_back(_config);
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeDevices::addNew");
    }
}

void cCafeDevices::removeNew(const sDeviceConfig* _config)
{
    try
    {
        tDeviceConfigList::iterator it = std::find(mNew.begin(), mNew.end(), _config);
        // One erase is enough because addNew does not list a record twice; a record that is not
        // new is ignored.
        if (it != mNew.end())
            mNew.erase(it);
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeDevices::removeNew");
    }
}

tez::Bool cCafeDevices::isNew(const sDeviceConfig* _config) const
{
    return listsDevice(mNew, _config);
}

void cCafeDevices::clearNew()
{
    mNew.clear();
}

void cCafeDevices::clearShop()
{
    // Only the configuration lists are emptied; placed devices, companions, ids and styles stay as
    // they are.
    mUnlocked.clear();
    mNew.clear();
}

void cCafeDevices::serializeUnlocked(iArch& _arch, const cGameDb* _db)
{
    cafeSaveRows::serializeRecords(_arch, mUnlocked, _db, &cGameDb::findDevice, "unlocked device");
}

void cCafeDevices::serializeStyles(iArch& _arch)
{
    // The order of this chain is the order of the values in the archive. Moving or inserting a
    // style would no longer match data stored in the present order.
    _arch << mStyles[STYLE_TABLE2] << mStyles[STYLE_BAR] << mStyles[STYLE_BAR_CHAIR] << mStyles[STYLE_TABLE4]
          << mStyles[STYLE_SOFA];
}
