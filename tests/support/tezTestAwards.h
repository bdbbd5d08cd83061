// An award counter for tests of the game that records every step it is
// asked to count, as "<type> <delta>", in order (one more counts as a delta
// of 1); it keeps no progress with the profile.
#pragma once

#include "Game/iAwardCounter.h"

#include <string>
#include <vector>

namespace tez::test
{
    class cRecordingAwards : public iAwardCounter
    {
    public:
        void incCounter(eAwardType _type) override { addCounter(_type, 1); }
        void addCounter(eAwardType _type, Int _delta) override
        {
            mCounted.push_back(std::to_string(_type) + " " + std::to_string(_delta));
        }
        void load() override {}
        void save() override {}
        void resetProgress() override {}
        tez::Bool pressAwardOk() override { return false; }

        std::vector<std::string> mCounted;
    };
}
