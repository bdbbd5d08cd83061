// An element of the café's exterior (awning, signboard, lanterns ...) sold
// in the exterior shop.
#pragma once

#include "Data/cStoredState.h"
#include "utils/tezXml.h"

struct sExterierConfig
{
    tez::String mId;
    tez::String mName;
    tez::String mDesc;
    tez::String mUpgradeParent;
    tez::UInt mPrice = 0;
    tez::UInt mCrystalPrice = 0;
    tez::UInt mUpgrade = 0;
    tez::UInt mUnlockPrice = 0;
    tez::UInt mAccessLevel = 0;
    tez::UInt mMaxCount = 1;
    tez::Bool mIsShownBought = false;
    tez::UInt mExp = 0;
    tez::UInt mIsBoughtOnStart = 0;
    tez::String mShowAfterDevice;   // a device Id
    tez::Bool mShownInShop = false;
    cStoredState mIcon;

    void loadXML(tez::iXml& _element);
};
