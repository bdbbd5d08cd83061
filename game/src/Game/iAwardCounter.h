// What the café needs of the awards: progress counted towards an award type,
// and the award progress kept with the player's profile when the café is
// loaded and saved. The award manager implements it and the visit hands
// it; without one (before the awards exist, tests) the visit's quiet
// stand-in counts and keeps nothing.
#pragma once

#include "utils/tezTypes.h"

class iAwardCounter
{
public:
    virtual ~iAwardCounter() = default;

    // The six awards, each counting one kind of gameplay event.
    enum eAwardType : tez::Int
    {
        // "AWARD01_X_VISITORS_HAPPY": happy visitors (satisfied, in the best
        // mood) that got up.
        AWARD_HAPPY_VISITORS = 0,
        // "AWARD02_X_MONEY_EARNED": money earned.
        AWARD_MONEY_EARNED = 1,
        // "AWARD04_X_COURIER_DEPARTURE": deliveries the courier was paid for.
        AWARD_COURIER_DEPARTURES = 2,
        // "AWARD05_X_GARBAGE_COLLECTED": garbage piles cleared.
        AWARD_GARBAGE_COLLECTED = 3,
        // "AWARD06_X_COMPLICATED_DRINKS_SOLD": drinks of more than one product sold.
        AWARD_COMPLICATED_DRINKS = 4,
        // "AWARD07_X_PERSONEL": staff hired minus staff fired.
        AWARD_PERSONNEL = 5
    };
    // How many award types there are.
    static constexpr tez::Int AWARD_TYPE_COUNT = 6;

    // One more towards award type _type.
    virtual void incCounter(eAwardType _type) = 0;
    // Adds _amount (negative to take back) to the counter of award type
    // _type; the counter is not clamped.
    virtual void addCounter(eAwardType _type, tez::Int _amount) = 0;
    // Every counter and stage from the current profile's values (0 for a
    // value the profile lacks).
    virtual void load() = 0;
    // Every counter and stage into the current profile's values; the caller
    // writes the profile.
    virtual void save() = 0;
    // Every counter and stage back to 0, for a new café.
    virtual void resetProgress() = 0;
    // The OK of the award announcement that is up (holding the café's scene)
    // pressed, as the player presses it: true then, false (nothing done)
    // while none is up.
    virtual tez::Bool pressAwardOk() = 0;
};
