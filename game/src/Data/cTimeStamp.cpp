/*
 * Copies the clock's local time once, at construction; nothing here refreshes it.
 */
#include "Data/cTimeStamp.h"

cTimeStamp::cTimeStamp(tez::iTime& _clock) : mTime(_clock.getLocalTime())
{
}
