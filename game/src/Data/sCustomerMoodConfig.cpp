/*
 * Reads one visitor mood from its XML element.
 */
#include "Data/sCustomerMoodConfig.h"

#include "Data/gameDbXml.h"

void sCustomerMoodConfig::loadXML(tez::iXml& _element)
{
    gamedb::readText(_element, "Id", mId);
    gamedb::read(_element, "Index", mIndex);
    gamedb::read(_element, "TipAmount", mTipAmount);
    // Percent to fraction: 20 becomes 0.2. ExpAmount is stored as read.
    mTipAmount *= 0.01f;
    gamedb::read(_element, "ExpAmount", mExpAmount);
    gamedb::readState(_element, "Icon", mIcon);
}
