// One reward: a kind id ("real", "exp", "monet", "gain_recipe_xxx" ...), an
// amount, the item it concerns and, for discounts, a duration.
#pragma once

#include "utils/tezXml.h"

struct sRewardInfo
{
    tez::String mId;
    tez::Int mAmount = 0;
    tez::String mItemId;
    tez::Float mTime = 0.0f;

    // "id" and "itemId", each empty when absent; "amount" and "time", each
    // unchanged when absent.
    void loadXML(const tez::iXml& _element);
};
