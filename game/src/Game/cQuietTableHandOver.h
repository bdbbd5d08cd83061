// The hand-over of a visit without the café screen's click: the hand puts
// nothing on a clicked serving table.
#pragma once

#include "Game/scene/iTableHandOver.h"

class cQuietTableHandOver : public iTableHandOver
{
public:
    tez::Bool handOver(cGameOrderTable&) override { return false; }
};
