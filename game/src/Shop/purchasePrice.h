// What a device costs the player in the shop: its money and crystal prices
// less the active discounts for its Id, as the shop shows them. Every
// purchase checks it against the player's balance when the buy button is
// clicked and again when the player confirms, and pays it once.
#pragma once

#include "utils/tezTypes.h"

struct sDeviceConfig;

struct sPurchasePrice
{
    // Price and CrystalPrice of _config less their discounts (none without
    // a price discounter).
    static sPurchasePrice of(const sDeviceConfig& _config);
    // A money price alone (a restyle's).
    static sPurchasePrice money(tez::Int _money);
    // _price less the active discounts for the item _id (none without a
    // price discounter).
    static tez::Int discounted(const tez::String& _id, tez::Int _price);

    // The player holds at least both amounts (nothing is affordable without
    // a money counter).
    tez::Bool isAffordable() const;
    // Takes both amounts: the money through the counter's payment (text,
    // sound and listeners) when _payMoney, the crystals when not 0.
    void pay(tez::Bool _payMoney) const;

    tez::Int mMoney = 0;
    tez::Int mCrystals = 0;
};
