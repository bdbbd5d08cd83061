// The motions of the café's people, shared by every figure: walking (two
// styles, and with a salver or an order held out), standing and seated
// idles, sitting down and getting up, ordering, eating, paying, greeting,
// and the staff's work at machines, tables and the stage. The character
// descriptions in "game/visitors" and "game/personal" name them.
#pragma once

#include "cafeFigureRig.h"

#include <vector>

namespace assetgen
{
    struct sFigureAnimation
    {
        const char* name;
        double length; // seconds
        // A loop ends in the pose it starts with; a single motion starts and
        // ends in its resting pose (standing or seated).
        bool loop;
        // The pose at _phase, the time over the length, from 0 to 1.
        sBodyPose (*poseAt)(double _phase);
    };

    // Every animation of a café figure, each name once.
    const std::vector<sFigureAnimation>& figureAnimations();
}
