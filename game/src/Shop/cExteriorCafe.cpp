/*
 * Answers the shop's questions from the game's singletons at the moment of each call. The class
 * adds no fields, so a caller can make one on the stack for a single decision.
 */
#include "Shop/cExteriorCafe.h"

#include "Game/cGameProfile.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "Shop/purchasePrice.h"

tez::Bool cExteriorCafe::isOwned(const tez::String& _id) const
{
    const cGameProfile* cafe = cGameProfile::getInstance();
    // The null test comes first, so no slot is looked up before a profile exists.
    return cafe && cafe->getDecorationSlot(_id);
}

tez::UInt cExteriorCafe::getLevel() const
{
    const cGameExperience* experience = cGameExperience::getInstance();
    return experience ? experience->getLevel() : 0;
}

tez::Int cExteriorCafe::getMoney() const
{
    const cGameMoney* wallet = cGameMoney::getInstance();
    return wallet ? wallet->getMoney() : 0;
}

tez::Int cExteriorCafe::getCrystals() const
{
    const cGameMoney* wallet = cGameMoney::getInstance();
    return wallet ? wallet->getCrystals() : 0;
}

tez::Int cExteriorCafe::discounted(const tez::String& _itemId, tez::Int _price) const
{
    return sPurchasePrice::discounted(_itemId, _price);
}
