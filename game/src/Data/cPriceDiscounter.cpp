/*
 * Keeps a list of percentage discounts, each with a duration and the clock reading at which it was
 * made. Expiry is worked out from the difference between now and that stamp, so nothing has to
 * tick. The price queries read the list as it stands, so updateDiscountCounters has to run before
 * them. Saving and loading share one routine for the fields of an item, which keeps both sides of
 * the format in step.
 */
#include "cPriceDiscounter.h"

#include "Data/iArch.h"
#include "utils/tezCallStack.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace
{
    // Duration, the length of the item id, amount and stamp.
    const tez::UInt MIN_ITEM_BYTES = 4 + 4 + 4 + 8;
}

cPriceDiscounter::cPriceDiscounter(WallClock _clock) : mClock(std::move(_clock))
{
}

sDiscountItem cPriceDiscounter::makeDiscountItem(const tez::String& _itemId, tez::Int _amount,
                                                 tez::Float _time)
{
    sDiscountItem item;
    item.duration = _time;
    item.itemId = _itemId;
    item.amount = _amount;
    item.stamp = mClock();
    return item;
}

void cPriceDiscounter::addDiscountItem(sDiscountItem _item)
{
    mDiscountItems.push_back(std::move(_item));
}

void cPriceDiscounter::updateDiscountCounters()
{
    try
    {
        // With a stamp of 1000 and a duration of 3600, an item stays at clock 4599 (3599 elapsed)
        // and goes at 4600. A duration of 0 has run out at once.
        auto expired = [this](const sDiscountItem& _item) {
            // A stamp after now (a clock set back) counts as no time passed; a
            // stamp so far back that the difference leaves 64 bits (damaged
            // data) as all the time there is.
            int64_t elapsed = 0;
            // The sign of the stamp tells which way the difference overflowed: a negative stamp
            // makes it too large, so the item expires; otherwise the clock itself is negative and
            // no time counts.
            if (__builtin_sub_overflow(mClock(), _item.stamp, &elapsed))
                elapsed = _item.stamp < 0 ? std::numeric_limits<int64_t>::max() : 0;
            elapsed = std::max<int64_t>(0, elapsed);
            // Written so that a duration that is not a number (damaged data) has run out.
            return !(double(elapsed) < double(_item.duration));
        };
        mDiscountItems.erase(std::remove_if(mDiscountItems.begin(), mDiscountItems.end(), expired),
                             mDiscountItems.end());
    }
    catch (...)
    {
        tez::rethrowTraced("cPriceDiscounter::updateDiscountCounters");
    }
}

tez::Int cPriceDiscounter::calculateDiscount(const tez::String& _itemId, tez::Int _price)
{
    try
    {
        int64_t percent = 0;
        for (const sDiscountItem& item : mDiscountItems)
            if (item.itemId == _itemId)
                percent += item.amount;
        // Items of 15 and 20 percent on a price of 250 give 35, then 8750 / 100 = 87. Multiplying
        // before dividing matters, as 35 / 100 alone would be 0 in integers.
        percent = std::min<int64_t>(std::max<int64_t>(percent, 0), 100);
        // |price × percent / 100| never exceeds |price|, so the result fits.
        return static_cast<tez::Int>(int64_t(_price) * percent / 100);
    }
    catch (...)
    {
        tez::rethrowTraced("cPriceDiscounter::calculateDiscount");
    }
}

tez::Int cPriceDiscounter::hasDiscountItem(const tez::String& _id)
{
    try
    {
        // Amounts are not added here: with items of 15 and 20 percent this gives 15, while
        // calculateDiscount works with 35.
        for (const sDiscountItem& item : mDiscountItems)
            if (item.itemId == _id)
                return item.amount;
        return 0;
    }
    catch (...)
    {
        tez::rethrowTraced("cPriceDiscounter::hasDiscountItem(const String& _id)");
    }
}

void cPriceDiscounter::saveItems(iArch& _arch)
{
    try
    {
        // Must come before the count is taken, or the count would include items that are then
        // dropped.
        updateDiscountCounters();
        tez::UInt count = static_cast<tez::UInt>(mDiscountItems.size());
        _arch << count;
        for (sDiscountItem& item : mDiscountItems)
            serializeItem(_arch, item);
    }
    catch (...)
    {
        tez::rethrowTraced("cPriceDiscounter::saveItems");
    }
}

void cPriceDiscounter::loadItems(iArch& _arch)
{
    try
    {
        mDiscountItems.clear();
        tez::UInt count = 0;
        _arch << count;
        // The count comes from the save, so it is checked against 20 bytes per item before a
        // vector is sized by it. The list is already empty when this returns.
        if (!_arch.checkCount(count, MIN_ITEM_BYTES))
            return;
        std::vector<sDiscountItem> items(count);
        for (sDiscountItem& item : items)
            serializeItem(_arch, item);
        // Items reach the list only after the whole read succeeded, never as a partly read set.
        if (!_arch.hasFailed())
            mDiscountItems.swap(items);
    }
    catch (...)
    {
        tez::rethrowTraced("cPriceDiscounter::loadItems");
    }
}

void cPriceDiscounter::clearItems()
{
    mDiscountItems.clear();
}

const std::vector<sDiscountItem>& cPriceDiscounter::getDiscountItems() const
{
    return mDiscountItems;
}

int64_t cPriceDiscounter::systemClock()
{
    return static_cast<int64_t>(std::time(nullptr));
}

void cPriceDiscounter::serializeItem(iArch& _arch, sDiscountItem& _item)
{
    uint64_t stamp = static_cast<uint64_t>(_item.stamp);
    _arch << _item.duration << _item.itemId << _item.amount << stamp;
    _item.stamp = static_cast<int64_t>(stamp);
}
