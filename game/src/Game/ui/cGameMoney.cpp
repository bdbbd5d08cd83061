/*
 * Holds the two balances and moves them through one routine that both saves and loads. The setters
 * clamp negative input to 0, so that routine can cast the balances to unsigned when saving.
 */
#include "Game/ui/cGameMoney.h"

#include "Game/iArch.h"
#include "utils/tezCallStack.h"

#include <algorithm>
#include <limits>

cGameMoney::cGameMoney(tez::cView* _parent) : cUnion(_parent)
{
}

void cGameMoney::setMoney(tez::Int _value, tez::Bool /*_refreshText*/)
{
    mMoney = std::max(_value, 0);
}

void cGameMoney::setCrystals(tez::Int _value)
{
    mCrystals = std::max(_value, 0);
}

void cGameMoney::serialize(iArch& _arch)
{
    try
    {
        uint32_t money = uint32_t(mMoney);
        uint32_t crystals = uint32_t(mCrystals);
        _arch << money << crystals;
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        // Both values are tested before either setter runs, so a failed load leaves the old
        // balances whole. Unchecked, a larger value would not survive the cast to Int.
        const uint32_t largest = uint32_t(std::numeric_limits<tez::Int>::max());
        if (money > largest || crystals > largest)
        {
            _arch.fail("money " + std::to_string(money) + " or crystals " + std::to_string(crystals) +
                       " beyond the Int range");
            return;
        }
        setMoney(tez::Int(money), true);
        setCrystals(tez::Int(crystals));
    }
    catch (...)
    {
        tez::rethrowTraced("cGameMoney::serialize");
    }
}
