// One salary step of a staff member: what it costs and how fast the member
// works at it.
#pragma once

#include "utils/tezXml.h"

struct sSalaryLevel
{
    tez::UInt mIndex = 0;         // the position of its element
    tez::UInt mSalary = 0;
    tez::UInt mOrderTime = 0;
    tez::Float mSpeedCoef = 0.0f;
    tez::Float mRotSpeedCoef = 0.0f;

    void loadXML(const tez::iXml& _element);
};
