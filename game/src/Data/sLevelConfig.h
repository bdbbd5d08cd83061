// One level of the café's progression: the experience it takes, what it
// pays, how often visitors come, how long the day and the pause between
// waves last, and the thresholds the wish generator draws a recipe's shape
// and kind against.
#pragma once

#include "utils/tezVector2.h"
#include "utils/tezXml.h"

struct sLevelConfig
{
    tez::UInt mId = 0xFFFFFFFFu;
    tez::UInt mExp = 100;               // experience threshold
    tez::Int mMoney = 0;
    tez::Int mReal = 0;
    tez::cVector2 mCustomerFrequencyMin;
    tez::cVector2 mCustomerFrequencyMax;
    tez::Float mPeriod = 120.0f;        // seconds of one day
    tez::Float mRelaxPeriod = 40.0f;    // seconds between waves
    // Cumulative percent thresholds: one component, then one + two components.
    tez::Float mOneComponent = 0.0f;
    tez::Float mTwoComponent = 0.0f;
    // Cumulative percent thresholds: cakes, then cakes + ice creams.
    tez::Float mCake = 0.0f;
    tez::Float mIceCream = 0.0f;

    // Reads the attributes of one "LevelList" child (all but the Id, which
    // the list reads as an index) and forms the cumulative thresholds.
    void loadXML(const tez::iXml& _element);
};
