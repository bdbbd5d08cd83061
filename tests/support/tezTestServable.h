// A client of the servable face for tests of the face itself and of the
// seat search: no bubbles, no wishes; it takes no recipe.
#pragma once

#include "Game/scene/cServable.h"

namespace tez::test
{
    class cTestServable : public cServable
    {
    public:
        cTestServable() = default;
        ~cTestServable() = default;

        cTipBase* getWishTip() const override { return nullptr; }
        UInt getReceivedCount() const override { return 0; }
        UInt getWishCount() const override { return 0; }
        void getWishList(std::vector<const sRecipeConfig*>& _wishes) const override { _wishes.clear(); }
        void changeWish(const sRecipeConfig*, const sRecipeConfig*) override {}
        Bool giveRecipe(const sRecipeConfig&, Bool& _substitute) override
        {
            _substitute = false;
            return false;
        }
    };
}
