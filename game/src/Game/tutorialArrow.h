// Where the tutorial's bobbing arrow and its tip window stand beside the
// thing a tip points at. The arrow sits on the side of the target away from
// the nearer screen edges (below a target in the upper half, right of a
// target near the left edge), mirrored to point back at it, and swings
// between its near and far position with the sine _swing (-1..1); the window
// stands beyond the arrow's far end.
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

namespace tutorialArrow
{
    struct sPlacement
    {
        tez::cVector2 mArrow;    // the arrow picture's position
        tez::cVector2 mWindow;   // the tip window's position
        tez::Bool mInverceX = false;
        tez::Bool mInverceY = false;
    };

    // The swing's sine at _phase seconds into a period of _period seconds.
    tez::Float swing(tez::Float _phase, tez::Float _period);
    // Advances _phase by _dt, wrapping once by _period when it reaches it.
    tez::Float advance(tez::Float _phase, tez::Float _dt, tez::Float _period);

    // A HUD button at _anchor: the arrow _offset (the tip's ArrowPoint) plus
    // the radius _radius (plus the swing) from it; the window _windowOffset
    // (the window's ArrowOffset) + _offset + 2 radii from it. The split is at
    // half the viewport's height and 30 % of its width; on the far side of
    // the width split the arrow keeps two radii (not one) off the button.
    sPlacement atButton(const tez::cVector2& _anchor, const tez::cVector2& _offset, const tez::cVector2& _radius,
                        const tez::cVector2& _windowOffset, const tez::cVector2& _viewport, tez::Float _swing);
    // A café actor whose arrow point (screen position + ArrowPoint) is
    // _anchor: the arrow half its own size _halfArrow plus the radius (plus
    // the swing) from it, the window _halfArrow + _windowOffset + 2 radii.
    // The split is at half the viewport both ways.
    sPlacement atActor(const tez::cVector2& _anchor, const tez::cVector2& _halfArrow, const tez::cVector2& _radius,
                       const tez::cVector2& _windowOffset, const tez::cVector2& _viewport, tez::Float _swing);
}
