#include "Data/cTimeStamp.h"

cTimeStamp::cTimeStamp() : mTime(tez::iTime::getInstance()->getLocalTime())
{
}
