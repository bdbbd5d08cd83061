// The café's record for estimating what it earns while the game is closed:
// its starting values, 120 and 40, and a list of estimates that starts
// empty. One exists per visit of the café module; nothing reads it yet.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

#include <vector>

class cOfflineProfitCalculator : public tez::cSingleton<cOfflineProfitCalculator>
{
public:
    static constexpr tez::Float START_PERIOD = 120.0f;
    static constexpr tez::Float START_RATE = 40.0f;

    tez::Float getPeriod() const { return mPeriod; }
    tez::Float getRate() const { return mRate; }
    const std::vector<tez::Float>& getEstimates() const { return mEstimates; }

private:
    tez::Float mPeriod = START_PERIOD;
    tez::Float mRate = START_RATE;
    std::vector<tez::Float> mEstimates;
};
