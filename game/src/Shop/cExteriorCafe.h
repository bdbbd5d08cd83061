// The running café as the exterior shop reads it: the exteriors the café
// owns (cGameProfile), the level (cGameExperience), the money and crystals
// (cGameMoney) and the discounts (cPriceDiscounter). A missing counter reads
// as 0, a missing café as owning nothing.
#pragma once

#include "Shop/iExteriorCafe.h"

class cExteriorCafe : public iExteriorCafe
{
public:
    tez::Bool isOwned(const tez::String& _id) const override;
    tez::UInt getLevel() const override;
    tez::Int getMoney() const override;
    tez::Int getCrystals() const override;
    tez::Int discounted(const tez::String& _itemId, tez::Int _price) const override;
};
