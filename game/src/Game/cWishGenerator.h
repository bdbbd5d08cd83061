// What a customer wishes for and what a phone order asks for.
//
// Both draw how many items are wished (one to three, by the current level's
// thresholds, a roll of 0 to 100 each) and of which distinct kinds, then
// choose for each kind a recipe the café can make now, from the recipes a
// wish entry names or by its strategy: "best_3" the three cheapest of the
// kind, "worst_3" the three dearest, "random" any. A recipe chosen last time
// for a kind, by a customer or a phone order, is not chosen again while
// another one can be. While the first tutorial tips ("click_cofem",
// "component_order", "click_hand") are open, a customer wishes a drink and
// an ice cream the tutorial explains.
//
// The generator holds nothing: it reads the café of the visit it is handed
// through its face (iCafe), which keeps the last wish per kind, the visit's
// game database and the tutorial, and draws through randomInt / randomRange. Data that cannot give a wish
// (no makeable recipe, weights of 0, a missing entry or recipe) gives fewer
// wishes or none and logs what is missing; it never fails.
#pragma once

#include "utils/tezTypes.h"

#include <array>
#include <vector>

class cCafeVisit;
struct sCourierOrder;
struct sCustomerConfig;
struct sPhoneOrder;
struct sRecipeConfig;

class cWishGenerator
{
public:
    // The wished recipes, in slot order: drink, ice cream, cake.
    typedef std::array<const sRecipeConfig*, 3> tWishes;

    cWishGenerator() = delete;

    // A customer's wishes from one entry of its "WishList", picked at
    // random: the recipes go into _wishes from the first element on, drink
    // first, then ice cream, then cake (elements behind them keep their
    // value); _wishCount becomes their number and _receivedCount 0.
    static void generateForCustomer(const cCafeVisit& _visit, const sCustomerConfig& _customer, tWishes& _wishes,
                                    tez::UInt& _wishCount, tez::UInt& _receivedCount);

    // A delivery order for the café's courier from the wish entry "random"
    // and the entry of _orders at the courier's shop level (the last entry
    // past the end; the last courier of the staff list when there are
    // several): appends each recipe with its portions, drawn from the
    // entry's range for its kind (drink, ice cream, cake, in that order),
    // to the order's entries, and sets its price (the portions' cost times
    // the entry's "price_coeff") and time. Without a courier, or with no
    // entries, nothing is appended and price and time are 0.
    static void generateForCourier(const cCafeVisit& _visit, const std::vector<sCourierOrder>& _orders,
                                   sPhoneOrder& _order);
};
