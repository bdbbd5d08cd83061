// One tween: the values it animates, its duration, delay and easing, and the
// progress the tweener keeps in it. The owner creates and fills it (started,
// timeCount and delayFinished left false/0), appends it to a tweener and
// deletes it, or hands it to the tweener for good (Tweener::adoptTween).
#pragma once

#include "uiTweenerProperty.h"
#include <vector>

namespace tween
{
    struct TweenerParam
    {
        virtual ~TweenerParam() = default;

        std::vector<TweenerProperty> properties;
        // Duration in seconds.
        Float time = 0;
        // Index into the easing table (0..11).
        Int transition = 0;
        // eEquation: 0 ease-in, 1 ease-out, 2 ease-in-out.
        Int equation = 0;
        // Seconds before the tween starts moving.
        Float delay = 0;
        // Set once the start event was sent.
        Bool started = false;
        // Elapsed seconds of the current phase (delay, then movement).
        Float timeCount = 0;
        // Set once the delay has passed.
        Bool delayFinished = false;
    };
}
