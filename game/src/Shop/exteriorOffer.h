// The exterior shop's rules: which exteriors it lists, which it shows
// locked, what an exterior costs and whether the player may buy it. The
// price is paid once, in money when the record has a money price, else in
// crystals, less the active discounts; the buy click and the confirmation
// both check that discounted price against the player's balance.
#pragma once

#include "utils/tezTypes.h"

#include <set>
#include <vector>

class iExteriorCafe;
struct sExterierConfig;

namespace exteriorOffer
{
    enum eOffer
    {
        // Owned, not for the shop, or an upgrade of an exterior not owned.
        OFFER_NOT_LISTED,
        // Listed with the level it needs.
        OFFER_LOCKED,
        // Listed with its prices and buy button.
        OFFER_AVAILABLE
    };

    enum eVerdict
    {
        BUY,
        REFUSED_NOT_LISTED,
        REFUSED_LOCKED,
        // Neither a money nor a crystal price.
        REFUSED_NO_PRICE,
        // The balance is below the discounted price.
        REFUSED_UNAFFORDABLE
    };

    // What a purchase of an exterior costs.
    struct sCost
    {
        // Paid in crystals (no money price), else in money.
        tez::Bool mCrystals = false;
        // The price less its discount; 0 for a record without a price.
        tez::Int mPrice = 0;
    };

    // How the shop offers _record to _cafe.
    eOffer offerOf(const sExterierConfig& _record, const iExteriorCafe& _cafe);
    // The money price wins over the crystal price; both less their discount.
    sCost costOf(const sExterierConfig& _record, const iExteriorCafe& _cafe);
    // Whether _cafe may buy _record now.
    eVerdict judge(const sExterierConfig& _record, const iExteriorCafe& _cafe);
    // The verdict's name for the log.
    const char* verdictName(eVerdict _verdict);
    // The facade's pictures (by Id) that show for _cafe: an owned record's
    // when its "IsShownBought" flag is set, a record's not owned when the
    // flag is clear; an owned upgrade's parent never.
    std::set<tez::String> facadePictures(const std::vector<sExterierConfig>& _records, const iExteriorCafe& _cafe);
}
