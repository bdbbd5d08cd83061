/*
 * Reads the numbers of one salary step from its element; mIndex is not touched here.
 */
#include "Data/sSalaryLevel.h"

#include "Data/gameDbXml.h"

void sSalaryLevel::loadXML(const tez::iXml& _element)
{
    gamedb::read(_element, "salary", mSalary);
    gamedb::read(_element, "order_time", mOrderTime);
    gamedb::read(_element, "SpeedCoef", mSpeedCoef);
    gamedb::read(_element, "RotSpeedCoef", mRotSpeedCoef);
}
