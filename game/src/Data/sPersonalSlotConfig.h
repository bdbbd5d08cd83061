// A place on the staff roster of one kind, opened by stars and money.
#pragma once

#include "utils/tezXml.h"

struct sPersonalSlotConfig
{
    tez::UInt mId = 0;
    tez::UInt mType = 0;
    tez::UInt mUnlockStar = 0;
    tez::UInt mUnlockMoney = 0;

    void loadXML(const tez::iXml& _element);
};
