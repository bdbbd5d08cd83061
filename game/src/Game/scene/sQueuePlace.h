// One place of the visitor queue at the café's entrance.
#pragma once

#include "utils/tezTypes.h"

#include <cstdint>

struct sQueuePlace
{
    enum eState : tez::Int
    {
        STATE_FREE = 0,
        // A visitor walks to it.
        STATE_TAKEN = 1,
        // A visitor stands on it.
        STATE_STANDING = 2
    };

    tez::Int state = STATE_FREE;
    // The place's floor cell.
    tez::Int x = 0;
    tez::Int y = 0;
    // A value that moves on with the visitor from place to place and is saved.
    uint64_t carried = 0;
};
