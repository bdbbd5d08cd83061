// An award counter for tests of the game that records every step it is
// asked to count, as "<type> <delta>", in order.
#pragma once

#include "Game/iAwardCounter.h"

#include <string>
#include <vector>

namespace tez::test
{
    class cRecordingAwards : public iAwardCounter
    {
    public:
        void addCounter(Int _type, Int _delta) override
        {
            mCounted.push_back(std::to_string(_type) + " " + std::to_string(_delta));
        }

        std::vector<std::string> mCounted;
    };
}
