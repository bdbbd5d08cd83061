// The running café's construction: the devices placed and taken out with
// their shadows and ids and the café expansion, which are the builder's
// (cCafeBuilder), and the staff on and off the scene, which is the staff's
// (cCafeStaff).
#include "Game/cGameProfile.h"

#include "Data/sDeviceConfig.h"
#include "Data/sPersonalConfig.h"
#include "Game/cCafeBuilder.h"
#include "Game/cCafeVisit.h"
#include "Game/cVisitorGenerator.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "utils/tezCallStack.h"

// Hands the café's construction calls on to the parts that do the work: mBuilder for devices,
// companion actors, expansion and the default café, mDevices for decorations and unlocked devices,
// mStaff for who is on the scene. createPersonal() joins two of them, since the builder makes the
// member and the staff then takes it. The two creating calls also pass an exception on through
// rethrowTraced() with their own name.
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
    return mBuilder->addDevice(_cell, _device);
}

void cGameProfile::removeDevice(cGameDevice* _device)
{
    mBuilder->removeDevice(_device);
}

cGameActor* cGameProfile::addCompanionActor(cGameActor* _actor)
{
    return mBuilder->addCompanionActor(_actor);
}

void cGameProfile::removeCompanionActor(cGameActor* _actor)
{
    mBuilder->removeCompanionActor(_actor);
}

void cGameProfile::remountDecorations()
{
    mDevices.remountDecorations();
}

void cGameProfile::initUnlockedDevices()
{
    mDevices.initUnlocked(mVisit.askAfter<cGameDb>());
}

cGamePersonal* cGameProfile::createPersonal(const tez::String& _configId, cGameProfile* _cafe, tez::UInt _level)
{
    try
    {
        cGamePersonal* member = mBuilder->createPersonal(_configId, _level);
        // The member joins the staff of _cafe, which need not be this café. With a null _cafe it
        // is returned without being added to a staff here, and a null from the builder goes back
        // to the caller, which has to test for it, as serializePersonal() does.
        if (member && _cafe)
            _cafe->mStaff.add(member);
        return member;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::createPersonal()");
    }
}

cGamePersonal* cGameProfile::findPersonalByConfig(const tez::String& _configId) const
{
    return mStaff.findByConfig(_configId);
}

void cGameProfile::addPersonalToScene(const tez::String& _configId)
{
    mStaff.putOnScene(_configId);
}

void cGameProfile::removePersonalFromScene(const tez::String& _configId)
{
    mStaff.takeOffScene(_configId);
}

tez::Bool cGameProfile::hasPersonal(const tez::String& _configId) const
{
    return mStaff.isOnScene(_configId);
}

tez::Bool cGameProfile::keepPersonalApart(cGamePersonal* _member)
{
    return mStaff.keepApart(_member);
}

void cGameProfile::setExpansion(tez::Int _level, tez::Bool _force)
{
    mBuilder->setExpansion(_level, _force);
}

void cGameProfile::initDefault()
{
    // startNewCafe() comes through here both when nothing is saved and after a failed load, so the
    // generator is restarted before the default café is built.
    mGenerator->restart();
    mBuilder->initDefault();
}
