/*
 * Fills one money market offer from its element. mKind is not read here: a fresh record stays
 * KIND_MONEY_FOR_CRYSTAL until the caller sets the kind of another list.
 */
#include "Data/sMoneyMarketOffer.h"

#include "Data/gameDbXml.h"

void sMoneyMarketOffer::loadXML(const tez::iXml& _element)
{
    using gamedb::read;
    using gamedb::readText;
    readText(_element, "id", mId);
    read(_element, "crystal", mCrystals);
    read(_element, "money", mMoney);
    read(_element, "oneoff", mOneOff);
    read(_element, "price", mPrice);
    readText(_element, "name", mName);
    readText(_element, "desc", mDesc);
    readText(_element, "picture", mPicture);
    readText(_element, "itemPic", mItemPicture);
    read(_element, "isBestBuy", mIsBestBuy);
    read(_element, "isPopular", mIsPopular);
}
