#include "Game/cWishGenerator.h"

#include "Data/cGameDb.h"
#include "Data/randomInt.h"
#include "Data/sCustomerConfig.h"
#include "Data/sLevelConfig.h"
#include "Data/sRecipeConfig.h"
#include "Data/sWishConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/sTut.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/courierOrders.h"
#include "Game/scene/sCourierOrder.h"
#include "Game/scene/sPhoneOrder.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

using tez::Float;
using tez::Int;
using tez::String;
using tez::UInt;

namespace
{
    typedef std::vector<const sRecipeConfig*> tRecipes;

    static_assert(std::tuple_size<iCafe::tLastWishes>::value == sRecipeConfig::KIND_COUNT,
                  "one last wish per recipe kind");
    static_assert(std::tuple_size<cWishGenerator::tWishes>::value == sRecipeConfig::KIND_COUNT,
                  "one wish slot per recipe kind");

    // A roll reaches both ends of 0 to 100.
    constexpr Float kRollMax = 100.0f;
    // Draws of one item's kind before the item is dropped.
    constexpr UInt kKindTries = 100;
    constexpr UInt kMostCandidates = 3;
    const char* const kBest = "best_3";
    const char* const kWorst = "worst_3";
    const char* const kRandom = "random";

    // While its tip is open (and, when it names one, that device stands in
    // the café), a customer wishes a drink and an ice cream: the first wish
    // is mFirst, a later one mLater.
    struct sTutorialWish
    {
        const char* mTip;
        const char* mDevice;
        const char* mFirst;
        const char* mLater;
    };
    const sTutorialWish kTutorialWishes[] = {
        {"click_cofem", nullptr, "espresso", "icecream_lemon"},
        {"component_order", "syrup_chocolate", "espresso1", "icecream_lemon1"},
        {"click_hand", "fridge_milk", "tea1", "icecream_lemon1"},
    };

    // What both draws read of the visit; a missing part is logged as the
    // error it is.
    struct sDrawWorld
    {
        iCafe* mCafe = nullptr;
        const cGameDb* mDb = nullptr;
        const sLevelConfig* mLevel = nullptr;

        sDrawWorld(const cCafeVisit& _visit, const char* _draw)
            : mCafe(&_visit.get<iCafe>()), mDb(&_visit.get<cGameDb>())
        {
            if (mCafe && mDb)
                mLevel = mDb->getLevelConfig(mCafe->getPlayerLevel());
            if (!mLevel)
                tez::log::error(String(_draw) + ": no café, game database or level to draw from; nothing is drawn");
        }
        bool isWhole() const { return mLevel != nullptr; }
    };

    Float roll()
    {
        return randomRange(0.0f, kRollMax);
    }

    UInt drawItemCount(const sLevelConfig& _level)
    {
        const Float value = roll();
        if (value <= _level.mOneComponent)
            return 1;
        if (value <= _level.mTwoComponent)
            return 2;
        return 3;
    }

    UInt drawKind(const sLevelConfig& _level)
    {
        const Float value = roll();
        if (value <= _level.mCake)
            return sRecipeConfig::KIND_CAKE;
        if (value <= _level.mIceCream)
            return sRecipeConfig::KIND_ICE_CREAM;
        return sRecipeConfig::KIND_DRINK;
    }

    // Distinct kinds in the order drawn; an item whose tries all repeat a
    // kind already drawn is dropped.
    std::vector<UInt> drawKinds(const sLevelConfig& _level, UInt _count)
    {
        std::vector<UInt> kinds;
        for (UInt item = 0; item < _count; ++item)
            for (UInt attempt = 0; attempt < kKindTries; ++attempt)
            {
                const UInt kind = drawKind(_level);
                if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
                {
                    kinds.push_back(kind);
                    break;
                }
            }
        return kinds;
    }

    // The recipes of _kind that _wish offers among the makeable ones (which
    // are ordered by ascending cost): those its list names, each as often as
    // it is named, or those its strategy takes.
    tRecipes findCandidates(const sWishConfig& _wish, UInt _kind, const tRecipes& _makeable)
    {
        tRecipes found;
        const auto isOfKind = [_kind](const sRecipeConfig* _recipe) { return _recipe->mType == _kind; };
        if (!_wish.mRecipes.empty())
        {
            for (const sRecipeConfig* listed : _wish.mRecipes)
                for (const sRecipeConfig* recipe : _makeable)
                    if (recipe == listed && isOfKind(recipe))
                        found.push_back(recipe);
        }
        else if (_wish.mId == kBest)
        {
            for (auto recipe = _makeable.begin(); recipe != _makeable.end() && found.size() < kMostCandidates; ++recipe)
                if (isOfKind(*recipe))
                    found.push_back(*recipe);
        }
        else if (_wish.mId == kWorst)
        {
            for (auto recipe = _makeable.rbegin(); recipe != _makeable.rend() && found.size() < kMostCandidates;
                 ++recipe)
                if (isOfKind(*recipe))
                    found.push_back(*recipe);
        }
        else if (_wish.mId == kRandom)
        {
            std::copy_if(_makeable.begin(), _makeable.end(), std::back_inserter(found), isOfKind);
        }
        return found;
    }

    // With another candidate to choose, the first occurrence of _last gives
    // its place to the last candidate.
    void avoidLastWish(tRecipes& _candidates, const sRecipeConfig* _last)
    {
        if (!_last || _candidates.size() < 2)
            return;
        const auto found = std::find(_candidates.begin(), _candidates.end(), _last);
        if (found == _candidates.end())
            return;
        *found = _candidates.back();
        _candidates.pop_back();
    }

    const sRecipeConfig* pickAtRandom(const tRecipes& _candidates)
    {
        return _candidates[size_t(randomInt(0, Int(_candidates.size()) - 1))];
    }

    // Drinks go first, ice creams second, anything else third.
    size_t slotOf(const sRecipeConfig& _recipe)
    {
        if (_recipe.mType == sRecipeConfig::KIND_DRINK)
            return 0;
        if (_recipe.mType == sRecipeConfig::KIND_ICE_CREAM)
            return 1;
        return 2;
    }

    // The wishes of _tutorial (null: none) while one of its tips asks for
    // them in _cafe; null when none does.
    const sTutorialWish* findTutorialWish(const iCafe& _cafe, cTutorial* _tutorial)
    {
        for (const sTutorialWish& wish : kTutorialWishes)
            if (!sTut(_tutorial, wish.mTip).isDone() && (!wish.mDevice || _cafe.findDeviceByConfigName(wish.mDevice)))
                return &wish;
        return nullptr;
    }

    const sRecipeConfig* findTutorialRecipe(const cGameDb& _db, const sTutorialWish& _wish, bool _first)
    {
        const char* const name = _first ? _wish.mFirst : _wish.mLater;
        const sRecipeConfig* recipe = _db.findRecipe(name);
        if (!recipe)
            tez::log::error(String("The tutorial's wish \"") + name +
                            "\" is not a recipe of the game database; the customer does without it");
        return recipe;
    }

    // One entry of the customer's "WishList" at random; null (logged) when
    // it has none or names no wish entry.
    const sWishConfig* pickWish(const sCustomerConfig& _customer)
    {
        if (_customer.mWishes.empty())
        {
            tez::log::warning("Customer \"" + _customer.mId + "\" has no wish entry; it wishes for nothing");
            return nullptr;
        }
        const sWishConfig* wish = _customer.mWishes[size_t(randomInt(0, Int(_customer.mWishes.size()) - 1))];
        if (!wish)
            tez::log::warning("Customer \"" + _customer.mId +
                              "\" names a wish entry the game database does not hold; it wishes for nothing");
        return wish;
    }

    // The entry's range of portions for a recipe of _kind; null for another kind.
    const tez::cVector2* findPortionRange(const sCourierOrder& _entry, UInt _kind)
    {
        switch (_kind)
        {
        case sRecipeConfig::KIND_DRINK:
            return &_entry.mDrink;
        case sRecipeConfig::KIND_CAKE:
            return &_entry.mCake;
        case sRecipeConfig::KIND_ICE_CREAM:
            return &_entry.mIceCream;
        default:
            return nullptr;
        }
    }

    UInt drawPortions(const sCourierOrder& _entry, UInt _kind)
    {
        const tez::cVector2* range = findPortionRange(_entry, _kind);
        if (!range)
            return 0;
        return UInt(std::max(0, randomInt(Int(range->x), Int(range->y))));
    }

    // The portions' cost, as an unsigned 32-bit sum, times the coefficient,
    // truncated; a price below 0 is 0.
    UInt orderPrice(int64_t _cost, Float _coefficient)
    {
        const Float price = Float(uint32_t(_cost)) * _coefficient;
        if (!(price > 0.0f))
            return 0;
        if (price >= Float(std::numeric_limits<UInt>::max()))
            return std::numeric_limits<UInt>::max();
        return UInt(price);
    }
}

void cWishGenerator::generateForCustomer(const cCafeVisit& _visit, const sCustomerConfig& _customer, tWishes& _wishes,
                                         UInt& _wishCount, UInt& _receivedCount)
{
    try
    {
        _wishCount = 0;
        _receivedCount = 0;
        const sDrawWorld world(_visit, "cWishGenerator::generateForCustomer");
        if (!world.isWhole())
            return;
        iCafe& cafe = *world.mCafe;

        const UInt itemCount = drawItemCount(*world.mLevel);
        const sTutorialWish* tutorial = findTutorialWish(cafe, _visit.askAfter<cTutorial>());
        const std::vector<UInt> kinds =
            tutorial ? std::vector<UInt>{sRecipeConfig::KIND_DRINK, sRecipeConfig::KIND_ICE_CREAM}
                     : drawKinds(*world.mLevel, itemCount);
        const sWishConfig* wish = pickWish(_customer);
        if (!wish)
            return;

        tWishes slots{};
        UInt chosen = 0;
        for (const UInt kind : kinds)
        {
            tRecipes candidates = findCandidates(*wish, kind, cafe.getCafeRecipes());
            if (candidates.empty())
                continue;
            avoidLastWish(candidates, cafe.getLastWishes()[kind]);
            const sRecipeConfig* recipe =
                tutorial ? findTutorialRecipe(*world.mDb, *tutorial, chosen == 0) : pickAtRandom(candidates);
            if (!recipe)
                continue;
            cafe.getLastWishes()[kind] = recipe;
            ++chosen;
            slots[slotOf(*recipe)] = recipe;
        }
        // The wishes are the occupied slots: two recipes of one kind (only
        // the tutorial's, with recipes of unexpected kinds) count once.
        for (const sRecipeConfig* recipe : slots)
            if (recipe)
                _wishes[_wishCount++] = recipe;
    }
    catch (...)
    {
        tez::rethrowTraced("cWishGenerator::generateForCustomer");
    }
}

void cWishGenerator::generateForCourier(const cCafeVisit& _visit, const std::vector<sCourierOrder>& _orders,
                                        sPhoneOrder& _order)
{
    try
    {
        _order.mPrice = 0;
        _order.mTime = 0;
        const sDrawWorld world(_visit, "cWishGenerator::generateForCourier");
        if (!world.isWhole())
            return;
        iCafe& cafe = *world.mCafe;
        const sCourierOrder* entry = courierOrders::findEntry(cafe, _orders);
        if (!entry)
            return;

        const std::vector<UInt> kinds = drawKinds(*world.mLevel, drawItemCount(*world.mLevel));
        const sWishConfig* wish = world.mDb->findWish(kRandom);
        if (!wish)
        {
            tez::log::error(String("The game database has no wish entry \"") + kRandom + "\"; the courier gets no order");
            return;
        }

        std::array<std::pair<const sRecipeConfig*, UInt>, sRecipeConfig::KIND_COUNT> slots{};
        int64_t cost = 0;
        for (const UInt kind : kinds)
        {
            tRecipes candidates = findCandidates(*wish, kind, cafe.getCafeRecipes());
            if (candidates.empty())
                continue;
            avoidLastWish(candidates, cafe.getLastWishes()[kind]);
            const sRecipeConfig* recipe = pickAtRandom(candidates);
            cafe.getLastWishes()[kind] = recipe;
            const UInt portions = drawPortions(*entry, recipe->mType);
            cost += int64_t(recipe->mCost) * portions;
            slots[slotOf(*recipe)] = {recipe, portions};
        }
        for (const auto& slot : slots)
            if (slot.first)
                _order.mEntries.push_back(slot);
        _order.mPrice = orderPrice(cost, entry->mPriceCoeff);
        _order.mTime = entry->mTime;
    }
    catch (...)
    {
        tez::rethrowTraced("cWishGenerator::generateForCourier");
    }
}
