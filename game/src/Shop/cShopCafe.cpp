/*
 * Answers the shop's questions by passing them on to the profile, the money counter and the
 * discounter. Each call looks its singleton up afresh and keeps no pointer, so the café may come
 * and go between calls. A missing singleton gives a neutral answer instead of an error.
 */
#include "Shop/cShopCafe.h"

#include "Data/cPriceDiscounter.h"
#include "Data/sDeviceConfig.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cGameDevice.h"
#include "Hud/cGameMoney.h"

tez::Bool cShopCafe::isNewDevice(const sDeviceConfig& _device) const
{
    const cGameProfile* cafe = cGameProfile::getInstance();
    return cafe && cafe->isNewDevice(&_device);
}

void cShopCafe::removeNewDevice(const sDeviceConfig& _device)
{
    if (cGameProfile* cafe = cGameProfile::getInstance())
        cafe->removeNewDevice(&_device);
}

tez::Bool cShopCafe::isDeviceUnlocked(const sDeviceConfig& _device) const
{
    const cGameProfile* cafe = cGameProfile::getInstance();
    return cafe && cafe->isDeviceUnlocked(&_device);
}

tez::UInt cShopCafe::countPlaced(const sDeviceConfig& _device) const
{
    const cGameProfile* cafe = cGameProfile::getInstance();
    if (!cafe)
        return 0;
    tez::UInt count = 0;
    // Devices are matched by the address of their configuration, not by its id, so _device must be
    // the very object the placed devices point to.
    for (const cGameDevice* device : cafe->getDevices())
        if (device->getConfig() == &_device)
            ++count;
    return count;
}

tez::Bool cShopCafe::isDeviceUpgraded(const sDeviceConfig& _device) const
{
    const cGameProfile* cafe = cGameProfile::getInstance();
    return cafe && cafe->isDeviceUpgraded(_device);
}

iShopCafe::tStyles cShopCafe::getStyles() const
{
    const cGameProfile* cafe = cGameProfile::getInstance();
    if (!cafe)
        return tStyles();
    // The styles fill tStyles by position, so this order must follow its declaration.
    return {cafe->getTableStyle(), cafe->getTable4Style(), cafe->getBarStyle(), cafe->getBarChairStyle(),
            cafe->getSofaStyle()};
}

tez::Int cShopCafe::getMoney() const
{
    const cGameMoney* money = cGameMoney::getInstance();
    return money ? money->getMoney() : 0;
}

tez::Int cShopCafe::getCrystals() const
{
    const cGameMoney* money = cGameMoney::getInstance();
    return money ? money->getCrystals() : 0;
}

tez::Int cShopCafe::discounted(const tez::String& _itemId, tez::Int _price) const
{
    cPriceDiscounter* discounter = cPriceDiscounter::getInstance();
    // calculateDiscount gives the amount taken off, not the new price: 200 with a discount of 50
    // comes to 150.
    return discounter ? _price - discounter->calculateDiscount(_itemId, _price) : _price;
}

iCafeWindows& cShopCafe::windows()
{
    const cGameProfile* cafe = cGameProfile::getInstance();
    // The fallback is a member, so the returned reference stays valid as long as this object
    // lives.
    return cafe ? cafe->windows() : mNoWindows;
}
