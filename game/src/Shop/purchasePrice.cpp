/*
 * Builds a price in two currencies, compares it with the player's balance and takes it. Paying
 * does not check the balance, so isAffordable has to be asked first.
 */
#include "purchasePrice.h"

#include "Data/cPriceDiscounter.h"
#include "Data/sDeviceConfig.h"
#include "Hud/cGameMoney.h"

sPurchasePrice sPurchasePrice::of(const sDeviceConfig& _config)
{
    sPurchasePrice price;
    price.mMoney = discounted(_config.mId, _config.mPrice);
    price.mCrystals = discounted(_config.mId, _config.mCrystalPrice);
    return price;
}

tez::Int sPurchasePrice::discounted(const tez::String& _id, tez::Int _price)
{
    cPriceDiscounter* discounter = cPriceDiscounter::getInstance();
    // The discounter returns the amount to take off, not the reduced price: 200 with a discount of
    // 50 gives 150.
    return _price - (discounter ? discounter->calculateDiscount(_id, _price) : 0);
}

sPurchasePrice sPurchasePrice::money(tez::Int _money)
{
    sPurchasePrice price;
    price.mMoney = _money;
    return price;
}

tez::Bool sPurchasePrice::isAffordable() const
{
    const cGameMoney* wallet = cGameMoney::getInstance();
    return wallet && mMoney <= wallet->getMoney() && mCrystals <= wallet->getCrystals();
}

void sPurchasePrice::pay(tez::Bool _payMoney) const
{
    cGameMoney* wallet = cGameMoney::getInstance();
    if (!wallet)
        return;
    // With _payMoney false the money is left alone here, but the crystals below are still taken.
    if (_payMoney)
        wallet->addMoney(-mMoney, true);
    if (mCrystals != 0)
        wallet->addCrystals(-mCrystals);
}
