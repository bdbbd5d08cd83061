#include "Game/ui/cGameMoney.h"

#include <algorithm>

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
