#include "Game/cCafeQuestWorld.h"

#include "Data/cGameDb.h"
#include "Game/sCafeState.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"

#include <algorithm>

namespace
{
    tez::UInt notBelowZero(tez::Int _value)
    {
        return _value < 0 ? 0u : tez::UInt(_value);
    }
}

cCafeQuestWorld::cCafeQuestWorld(const sCafeState& _cafe) : mCafe(_cafe) {}

tez::UInt cCafeQuestWorld::getGameRegime() const
{
    return notBelowZero(mCafe.mRegime.get());
}

tez::UInt cCafeQuestWorld::getPlayerLevel() const
{
    return mCafe.getPlayerLevel();
}

tez::UInt cCafeQuestWorld::countMountedDevices(const tez::String& _configId) const
{
    tez::UInt count = 0;
    for (const cGameDevice* device : mCafe.mDevices)
        if (device->getConfig() && device->getConfig()->mId == _configId && device->isMounted())
            ++count;
    return count;
}

tez::Bool cCafeQuestWorld::isDeviceUpgraded(const sDeviceConfig& _device) const
{
    return mCafe.isDeviceUpgraded(_device);
}

tez::String cCafeQuestWorld::getCurrentStyle(tez::UInt _styleType) const
{
    switch (_styleType)
    {
    case 1:
        return mCafe.mTableStyle;
    case 2:
        return mCafe.mTable4Style;
    case 3:
        return mCafe.mBarStyle;
    case 4:
        return mCafe.mBarChairStyle;
    default:
        return tez::String();
    }
}

tez::Bool cCafeQuestWorld::isExteriorBought(const tez::String& _id) const
{
    return mCafe.getDecorationSlot(_id);
}

tez::Bool cCafeQuestWorld::findStaff(const tez::String& _configId, sStaff& _staff) const
{
    const cGamePersonal* member = mCafe.findPersonalByConfig(_configId);
    if (!member)
        return false;
    const auto& onScene = mCafe.mPersonalOnScene;
    _staff.mOnScene = std::find(onScene.begin(), onScene.end(), member) != onScene.end();
    _staff.mShopLevel = notBelowZero(member->getShopLevel());
    _staff.mSalary = notBelowZero(member->getSalary());
    return true;
}

tez::UInt cCafeQuestWorld::getExpansionLevel() const
{
    const cGameDb* db = cGameDb::getInstance();
    const sCafeLevelInfo* expansion = db && mCafe.mExpansion >= 0 ? db->getCafeLevelInfo(tez::UInt(mCafe.mExpansion))
                                                                    : nullptr;
    return expansion ? notBelowZero(expansion->mLevel) : 0u;
}
