// A recipe a visitor can wish for: a main product and up to three component
// products, its cost (the sum of their prices unless the file gives one) and
// its kind.
#pragma once

#include "Data/cStoredState.h"
#include "Data/gameDbXml.h"

#include <array>

class iRecordFinder;
struct sProductConfig;

struct sRecipeConfig
{
    static constexpr tez::UInt kMaxComponents = 3;
    // The kinds ("Type"), which a product's "ReceptType" shares.
    enum eKind : tez::UInt
    {
        KIND_DRINK = 0,
        KIND_CAKE = 1,
        KIND_ICE_CREAM = 2,
        KIND_COUNT = 3
    };

    tez::String mId;
    tez::String mDesc;
    tez::String mLockedText;
    const sProductConfig* mMainProduct = nullptr;
    std::array<const sProductConfig*, kMaxComponents> mComponents{};
    tez::UInt mComponentCount = 0;
    tez::UInt mCost = 0;
    tez::UInt mType = KIND_DRINK;
    cStoredState mIcon;
    cStoredState mIconSmall;

    // Products are looked up in _db. A product name no product has leaves a
    // null slot, adds nothing to a computed cost and is reported as a
    // warning naming _place: such a recipe can never be made.
    void loadXML(tez::iXml& _element, const iRecordFinder& _db, const gamedb::sRecordPlace& _place);

    // The main product, then the filled component slots.
    std::vector<const sProductConfig*> getProducts() const;
};
