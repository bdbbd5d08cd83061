// The café's timed price discounts, won as rewards and kept in the save
// game. They run on the wall clock, so they keep running while the game is
// closed. The shops call updateDiscountCounters before they show or charge
// prices, and charge price - calculateDiscount(item id, price).
#pragma once

#include "Data/sDiscountItem.h"
#include "utils/tezSingleton.h"

#include <functional>
#include <vector>

class iArch;

class cPriceDiscounter : public tez::cSingleton<cPriceDiscounter>
{
public:
    // Answers the current time in seconds since 1970-01-01 00:00 UTC.
    typedef std::function<int64_t()> WallClock;

    // An empty list; _clock reads the wall clock (the system's by default).
    explicit cPriceDiscounter(WallClock _clock = &systemClock);

    // A discount of _amount percent on _itemId for _time seconds from now:
    // the fields "itemId", "amount" and "time" of a "discount_xxx" reward.
    sDiscountItem makeDiscountItem(const tez::String& _itemId, tez::Int _amount, tez::Float _time);
    // Appends the item at the end of the list.
    void addDiscountItem(sDiscountItem _item);
    // Removes every item whose duration has run out. A clock set back before
    // an item's stamp counts as no time elapsed.
    void updateDiscountCounters();
    // The money to take off _price: the amounts of all items for _itemId add
    // up, the sum kept within 0 to 100 percent, the result truncated toward 0.
    // Expired items count until updateDiscountCounters removes them.
    tez::Int calculateDiscount(const tez::String& _itemId, tez::Int _price);
    // The amount of the first item for _id, 0 when none; callers take a
    // result other than 0 as "discounted".
    tez::Int hasDiscountItem(const tez::String& _id);

    // The list in the save game, after dropping expired items: a UInt32
    // count, then per item duration (Float), item id (String), amount (Int)
    // and stamp (UInt64).
    void saveItems(iArch& _arch);
    // Replaces the list by the one read; a read that fails leaves it empty.
    void loadItems(iArch& _arch);
    // Drops every item.
    void clearItems();

    const std::vector<sDiscountItem>& getDiscountItems() const;

private:
    static int64_t systemClock();
    static void serializeItem(iArch& _arch, sDiscountItem& _item);

    WallClock mClock;
    std::vector<sDiscountItem> mDiscountItems;
};
