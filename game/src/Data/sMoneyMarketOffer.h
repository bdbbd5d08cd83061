// An offer of the money market: money or crystals for real money, money for
// crystals, or free money.
#pragma once

#include "utils/tezXml.h"

struct sMoneyMarketOffer
{
    // The list an offer stands in.
    enum eKind
    {
        KIND_MONEY_FOR_REAL = 0,
        KIND_CRYSTAL_FOR_REAL = 1,
        KIND_MONEY_FOR_CRYSTAL = 2,
        KIND_FREE_MONEY = 3,
        KIND_COUNT = 4
    };

    tez::Int mKind = KIND_MONEY_FOR_CRYSTAL;
    tez::Bool mOneOff = true;
    tez::UInt mMoney = 0;
    tez::UInt mCrystals = 0;
    tez::UInt mPrice = 0;
    tez::String mId;
    tez::Bool mIsBestBuy = false;
    tez::Bool mIsPopular = false;
    tez::String mDesc;
    tez::String mName;
    tez::String mPicture;
    tez::String mItemPicture;

    void loadXML(const tez::iXml& _element);
};
