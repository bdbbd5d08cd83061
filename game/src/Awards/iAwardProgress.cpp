/*
 * Gives award types their names from a table built once and indexed by type, so its order must
 * match eAwardType.
 */
#include "Awards/iAwardProgress.h"

const tez::String& iAwardProgress::getAwardName(iAwardCounter::eAwardType _type)
{
    static const tez::String names[iAwardCounter::AWARD_TYPE_COUNT] = {
        "AWARD01_X_VISITORS_HAPPY",        "AWARD02_X_MONEY_EARNED",
        "AWARD04_X_COURIER_DEPARTURE",     "AWARD05_X_GARBAGE_COLLECTED",
        "AWARD06_X_COMPLICATED_DRINKS_SOLD", "AWARD07_X_PERSONEL"};
    return names[_type];
}
