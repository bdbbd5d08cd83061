// The running café as the device shop reads it: the café (cGameProfile),
// the HUD's money and crystals (cGameMoney) and the price discounts
// (cPriceDiscounter), each reached through its singleton when asked. Without
// a café nothing is new, unlocked, placed or upgraded and no style is
// current; without the money counter the player holds nothing; without the
// discounter prices are not discounted.
#pragma once

#include "Game/ui/cNoCafeWindows.h"
#include "Shop/iShopCafe.h"

class cShopCafe : public iShopCafe
{
public:
    tez::Bool isNewDevice(const sDeviceConfig& _device) const override;
    void removeNewDevice(const sDeviceConfig& _device) override;
    tez::Bool isDeviceUnlocked(const sDeviceConfig& _device) const override;
    tez::UInt countPlaced(const sDeviceConfig& _device) const override;
    tez::Bool isDeviceUpgraded(const sDeviceConfig& _device) const override;
    tStyles getStyles() const override;
    tez::Int getMoney() const override;
    tez::Int getCrystals() const override;
    tez::Int discounted(const tez::String& _itemId, tez::Int _price) const override;
    // The café's windows; none without a café.
    iCafeWindows& windows();

private:
    cNoCafeWindows mNoWindows;
};
