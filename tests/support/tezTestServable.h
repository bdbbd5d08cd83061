// A client of the servable face for tests of the face itself and of the
// seat search: no bubbles, no wishes; it takes no recipe. It queues in the
// staff's task registry of the visit it was made in.
#pragma once

#include "Game/cCafeVisit.h"
#include "Game/scene/cServable.h"

namespace tez::test
{
    class cTestServable : public cServable
    {
    public:
        explicit cTestServable(const cCafeVisit& _visit) : mVisit(_visit) {}
        ~cTestServable() = default;

        cPersonalTaskManager* getStaffTasks() const override { return mVisit.askAfter<cPersonalTaskManager>(); }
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

    private:
        const cCafeVisit& mVisit;
    };
}
