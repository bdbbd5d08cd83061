// The running café's construction: the devices placed and taken out with
// their shadows and ids, the staff on and off the scene, and the café
// expansion. The actors themselves and the new café are the builder's
// (cCafeBuilder).
#include "Game/cGameProfile.h"

#include "Game/cCafeBuilder.h"
#include "Game/cafeActors.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "utils/tezCallStack.h"

#include <algorithm>

namespace
{
    const sDeviceConfig* shadowedConfig(const cGameActor* _actor)
    {
        const cGameDevice* device = dynamic_cast<const cGameDevice*>(_actor);
        const sDeviceConfig* config = device ? device->getConfig() : nullptr;
        return config && !config->mShadow.empty() ? config : nullptr;
    }
}

cGameDevice* cGameProfile::createBaseDevice(const tez::String& _configId, const sCellPoint& _cell, tez::Bool _mount,
                                            tez::Int _id)
{
    try
    {
        return mBuilder->createDevice(_configId, _cell, _mount, _id);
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
            cGameDevice* shadow = mBuilder->createShadow(config->mShadow, _cell);
            if (shadow)
                mCompanionActors.push_back(shadow);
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
        cafeActors::discard(_device);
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
        cafeActors::discard(_actor);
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
    mBuilder->initUnlockedDevices();
}

cGamePersonal* cGameProfile::createPersonal(const tez::String& _configId, cGameProfile* _cafe, tez::UInt _level)
{
    try
    {
        cGamePersonal* member = mBuilder->createPersonal(_configId, _level);
        if (member && _cafe)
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
    mBuilder->initDefault();
}
