// What gameplay needs of the awards: progress counted towards an award type.
// The award manager implements it and is reached through the singleton;
// without one (before the awards exist, tests) nothing is counted.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

class iAwardCounter : public tez::cSingleton<iAwardCounter>
{
public:
    // Award type 0: happy visitors (satisfied, in the best mood) that got up.
    static constexpr tez::Int AWARD_HAPPY_VISITORS = 0;
    // Award type 1, "AWARD02_X_MONEY_EARNED": money earned.
    static constexpr tez::Int AWARD_MONEY_EARNED = 1;
    // Award type 2, "AWARD04_X_COURIER_DEPARTURE": deliveries the courier was paid for.
    static constexpr tez::Int AWARD_COURIER_DEPARTURES = 2;
    // Award type 3, "AWARD05_X_GARBAGE_COLLECTED": garbage piles cleared.
    static constexpr tez::Int AWARD_GARBAGE_COLLECTED = 3;
    // Award type 4, "AWARD06_X_COMPLICATED_DRINKS_SOLD": drinks of more than one product sold.
    static constexpr tez::Int AWARD_COMPLICATED_DRINKS = 4;
    // Award type 5, "AWARD07_X_PERSONEL": staff members in the café.
    static constexpr tez::Int AWARD_PERSONNEL = 5;

    // Adds _delta to the counter of award type _type.
    virtual void addCounter(tez::Int _type, tez::Int _delta) = 0;

    // One more towards award type _type, when the awards run.
    static void increment(tez::Int _type)
    {
        if (iAwardCounter* awards = getInstance())
            awards->addCounter(_type, 1);
    }
};
