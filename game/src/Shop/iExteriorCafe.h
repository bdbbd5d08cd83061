// What the exterior shop reads of the running café to decide which
// exteriors it lists and on what terms: the exteriors owned, the player's
// level, money and crystals and the active discounts. The shop reads the
// running café through cExteriorCafe; tests hand it a café of their own.
#pragma once

#include "utils/tezTypes.h"

class iExteriorCafe
{
public:
    virtual ~iExteriorCafe() = default;

    // The café owns the exterior named _id.
    virtual tez::Bool isOwned(const tez::String& _id) const = 0;
    // The player's level.
    virtual tez::UInt getLevel() const = 0;
    virtual tez::Int getMoney() const = 0;
    virtual tez::Int getCrystals() const = 0;
    // _price less the active discounts for _itemId.
    virtual tez::Int discounted(const tez::String& _itemId, tez::Int _price) const = 0;
};
