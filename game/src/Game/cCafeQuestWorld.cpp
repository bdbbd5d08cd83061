/*
 * Answers the quest rules' questions by asking the café's parts at the moment of the call. It
 * holds only references, so an answer is as fresh as the part behind it. Signed values that may
 * fall below 0 are cut off there before they leave as unsigned ones.
 */
#include "Game/cCafeQuestWorld.h"

#include "Data/cGameDb.h"
#include "Game/cCafeDevices.h"
#include "Game/cCafeHudHandle.h"
#include "Game/cCafeProgress.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeStaff.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/cGamePersonal.h"

#include <algorithm>

namespace
{
    // A plain cast would turn -1 into a huge unsigned number; here -1 gives 0 and 3 stays 3.
    tez::UInt notBelowZero(tez::Int _value)
    {
        return _value < 0 ? 0u : tez::UInt(_value);
    }
}

cCafeQuestWorld::cCafeQuestWorld(const cCafeVisit& _visit, const cCafeRegime& _regime, const cCafeHudHandle& _hud,
                                 const cCafeDevices& _devices, const cCafeStaff& _staff, const cCafeProgress& _progress)
    : mVisit(_visit), mRegime(_regime), mHud(_hud), mDevices(_devices), mStaff(_staff), mProgress(_progress)
{
}

tez::UInt cCafeQuestWorld::getGameRegime() const
{
    return notBelowZero(mRegime.get());
}

tez::UInt cCafeQuestWorld::getPlayerLevel() const
{
    return mHud.getPlayerLevel();
}

tez::UInt cCafeQuestWorld::countMountedDevices(const tez::String& _configId) const
{
    return mDevices.countMounted(_configId);
}

tez::Bool cCafeQuestWorld::isDeviceUpgraded(const sDeviceConfig& _device) const
{
    return mDevices.isUpgraded(_device, mVisit.askAfter<cGameDb>());
}

// Style types count from 1 and eStyle from 0, so type 1 is STYLE_TABLE2. Sofas have no type here:
// 5, like 0, gives an empty name.
tez::String cCafeQuestWorld::getCurrentStyle(tez::UInt _styleType) const
{
    switch (_styleType)
    {
    case 1:
        return mDevices.getStyle(cCafeDevices::STYLE_TABLE2);
    case 2:
        return mDevices.getStyle(cCafeDevices::STYLE_TABLE4);
    case 3:
        return mDevices.getStyle(cCafeDevices::STYLE_BAR);
    case 4:
        return mDevices.getStyle(cCafeDevices::STYLE_BAR_CHAIR);
    default:
        return tez::String();
    }
}

tez::Bool cCafeQuestWorld::isExteriorBought(const tez::String& _id) const
{
    return mProgress.isExteriorBought(_id);
}

// Without a member of that configuration _staff stays untouched, so the caller must look at the
// result first.
tez::Bool cCafeQuestWorld::findStaff(const tez::String& _configId, sStaff& _staff) const
{
    const cGamePersonal* member = mStaff.findByConfig(_configId);
    if (!member)
        return false;
    const auto& onScene = mStaff.getOnScene();
    _staff.mOnScene = std::find(onScene.begin(), onScene.end(), member) != onScene.end();
    _staff.mShopLevel = notBelowZero(member->getShopLevel());
    _staff.mSalary = notBelowZero(member->getSalary());
    return true;
}

tez::UInt cCafeQuestWorld::getExpansionLevel() const
{
    // A negative level is not looked up, as the cast would make it a huge index; without a
    // database or a record the answer is 0.
    const cGameDb* db = mVisit.askAfter<cGameDb>();
    const tez::Int level = mProgress.getExpansion();
    const sCafeLevelInfo* expansion = db && level >= 0 ? db->getCafeLevelInfo(tez::UInt(level)) : nullptr;
    return expansion ? notBelowZero(expansion->mLevel) : 0u;
}
