/*
 * Reads one level's numbers, then turns two of the percentages into running totals in place.
 */
#include "Data/sLevelConfig.h"

#include "Data/gameDbXml.h"

void sLevelConfig::loadXML(const tez::iXml& _element)
{
    using gamedb::read;
    read(_element, "Exp", mExp);
    read(_element, "Money", mMoney);
    read(_element, "Real", mReal);
    read(_element, "CustomerFrequencyMin", mCustomerFrequencyMin);
    read(_element, "CustomerFrequencyMax", mCustomerFrequencyMax);
    read(_element, "Period", mPeriod);
    read(_element, "RelaxPeriod", mRelaxPeriod);
    read(_element, "one_component", mOneComponent);
    read(_element, "two_cmponent", mTwoComponent);
    read(_element, "cake_w", mCake);
    read(_element, "icecream_w", mIceCream);
    // Both reads must come first: 30 and 50 in the data become thresholds 30 and 80, leaving 20
    // percent above the second.
    mTwoComponent += mOneComponent;
    mIceCream += mCake;
}
