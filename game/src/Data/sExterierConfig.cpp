/*
 * Fills one exterior element's record from its XML element, a field per key, and reads the icon as
 * a stored state. Nothing is looked up, so records can load in whatever order the data lists them.
 */
#include "Data/sExterierConfig.h"

#include "Data/gameDbXml.h"

void sExterierConfig::loadXML(tez::iXml& _element)
{
    using gamedb::read;
    using gamedb::readText;
    readText(_element, "Id", mId);
    read(_element, "Upgrade", mUpgrade);
    readText(_element, "UpgradeParent", mUpgradeParent);
    read(_element, "AccessLevel", mAccessLevel);
    read(_element, "MaxCount", mMaxCount);
    readText(_element, "Name", mName);
    readText(_element, "Desc", mDesc);
    read(_element, "Price", mPrice);
    read(_element, "CrysltalPrice", mCrystalPrice);
    read(_element, "UnlockPrice", mUnlockPrice);
    read(_element, "IsShownBought", mIsShownBought);
    read(_element, "Exp", mExp);
    read(_element, "isBoughtOnstart", mIsBoughtOnStart);
    // Like UpgradeParent, kept as the id text; no pointer to the other record is formed here.
    readText(_element, "ShowAfterDevice", mShowAfterDevice);
    read(_element, "ShownInShop", mShownInShop);
    gamedb::readState(_element, "Icon", mIcon);
}
