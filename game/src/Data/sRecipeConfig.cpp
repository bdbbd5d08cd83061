/*
 * Builds a recipe record from its XML element and resolves the product names in it to pointers
 * through the record finder. The main product is looked up first, then the components, and the
 * same lookup adds up prices when the recipe has no cost of its own. loadXML() expects a fresh
 * record, because the component count only grows.
 */
#include "Data/sRecipeConfig.h"

#include "Data/iRecordFinder.h"
#include "Data/sProductConfig.h"

namespace
{
    const char* const kComponentNames[sRecipeConfig::kMaxComponents] = {"Component1", "Component2",
                                                                        "Component3"};
}

void sRecipeConfig::loadXML(tez::iXml& _element, const iRecordFinder& _db, const gamedb::sRecordPlace& _place)
{
    using gamedb::read;
    gamedb::readText(_element, "Id", mId);
    gamedb::readText(_element, "Desc", mDesc);
    read(_element, "Cost", mCost);
    gamedb::readText(_element, "LockedText", mLockedText);
    read(_element, "Type", mType);

    // The copied place carries this recipe's id, so that a warning names the recipe.
    gamedb::sRecordPlace place = _place;
    place.id = mId;
    // Decided before any lookup, because mCost itself grows during them. With a cost of 0 and
    // prices 30, 5 and 5 the result is 40; a given cost of 25 stays 25.
    const bool computeCost = mCost == 0;
    auto lookUp = [&](const tez::String& _name) {
        const sProductConfig* product = _db.findProduct(_name);
        if (!product)
            gamedb::dataWarning(place, "names the product \"" + _name + "\", which does not exist");
        else if (computeCost)
            mCost += product->mPrice;
        return product;
    };

    tez::String main;
    gamedb::readText(_element, "MainProduct", main);
    if (!main.empty())
        mMainProduct = lookUp(main);
    for (const char* attribute : kComponentNames)
    {
        tez::String component;
        gamedb::readText(_element, attribute, component);
        // Slots fill without gaps: Component1 and Component3 alone land in slots 0 and 1. An
        // unknown name still takes a slot, as null.
        if (!component.empty())
            mComponents[mComponentCount++] = lookUp(component);
    }
    gamedb::readState(_element, "Icon", mIcon);
    gamedb::readState(_element, "IconSmall", mIconSmall);
}

std::vector<const sProductConfig*> sRecipeConfig::getProducts() const
{
    // The main product comes first even when it is null, so callers must check each entry.
    std::vector<const sProductConfig*> products{mMainProduct};
    products.insert(products.end(), mComponents.begin(), mComponents.begin() + mComponentCount);
    return products;
}
