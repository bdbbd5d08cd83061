// The award counter of a visit without awards (before the awards exist, a
// test): it counts and keeps nothing, and no announcement is ever up.
#pragma once

#include "Game/iAwardCounter.h"

class cQuietAwardCounter : public iAwardCounter
{
public:
    void incCounter(eAwardType) override {}
    void addCounter(eAwardType, tez::Int) override {}
    void load() override {}
    void save() override {}
    void resetProgress() override {}
    tez::Bool pressAwardOk() override { return false; }
};
