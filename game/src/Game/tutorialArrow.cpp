/*
 * Computes the arrow's motion and the places of arrow and window from plain numbers, keeping no
 * state. The caller holds the phase, moves it on with advance, turns it into a sine with swing and
 * passes that to atButton or atActor. Both choose a side for each axis separately.
 */
#include "Game/tutorialArrow.h"

#include <cmath>

namespace tutorialArrow
{
    tez::Float swing(tez::Float _phase, tez::Float _period)
    {
        // Guards the division below; without a positive period the arrow rests at its middle
        // position.
        if (_period <= 0)
            return 0;
        // With a period of 2, phase 0.5 gives 1, phase 1 gives 0 and phase 1.5 gives -1.
        return std::sin(2.0f * tez::Float(M_PI) * _phase / _period);
    }

    tez::Float advance(tez::Float _phase, tez::Float _dt, tez::Float _period)
    {
        _phase += _dt;
        // Subtracting instead of resetting keeps the overshoot: 1.9 + 0.2 with a period of 2 goes
        // on from 0.1, so the motion does not jump.
        if (_period > 0 && _phase >= _period)
            _phase -= _period;
        return _phase;
    }

    sPlacement atButton(const tez::cVector2& _anchor, const tez::cVector2& _offset, const tez::cVector2& _radius,
                        const tez::cVector2& _windowOffset, const tez::cVector2& _viewport, tez::Float _swing)
    {
        sPlacement placement;
        // Example with height 600, anchor 100, offset 10, radius 20 and window offset 5: the arrow
        // swings from 110 to 150 around 130, and the window stands at 155.
        if (_viewport.y * 0.5f > _anchor.y)
        {
            placement.mArrow.y = _anchor.y + (_offset.y + _radius.y + _radius.y * _swing);
            placement.mWindow.y = _anchor.y + (_windowOffset.y + _offset.y + 2 * _radius.y);
            placement.mInverceY = true;
        }
        else
        {
            placement.mArrow.y = _anchor.y - (_offset.y + _radius.y + _radius.y * _swing);
            placement.mWindow.y = _anchor.y - (_windowOffset.y + _offset.y + 2 * _radius.y);
        }
        if (_viewport.x * 0.3f > _anchor.x)
        {
            placement.mArrow.x = _anchor.x + (_offset.x + _radius.x + _radius.x * _swing);
            placement.mWindow.x = _anchor.x + (_windowOffset.x + _offset.x + 2 * _radius.x);
        }
        else
        {
            placement.mArrow.x = _anchor.x - (_offset.x + 2 * _radius.x + _radius.x * _swing);
            placement.mWindow.x = _anchor.x - (_windowOffset.x + _offset.x + 2 * _radius.x);
            placement.mInverceX = true;
        }
        return placement;
    }

    sPlacement atActor(const tez::cVector2& _anchor, const tez::cVector2& _halfArrow, const tez::cVector2& _radius,
                       const tez::cVector2& _windowOffset, const tez::cVector2& _viewport, tez::Float _swing)
    {
        sPlacement placement;
        // The distances are the same on either side of the target; only the sign differs below.
        const tez::Float arrowY = _halfArrow.y + _radius.y + _radius.y * _swing;
        const tez::Float windowY = _halfArrow.y + _windowOffset.y + 2 * _radius.y;
        if (_viewport.y * 0.5f > _anchor.y)
        {
            placement.mArrow.y = _anchor.y + arrowY;
            placement.mWindow.y = _anchor.y + windowY;
            placement.mInverceY = true;
        }
        else
        {
            placement.mArrow.y = _anchor.y - arrowY;
            placement.mWindow.y = _anchor.y - windowY;
        }
        const tez::Float arrowX = _halfArrow.x + _radius.x + _radius.x * _swing;
        const tez::Float windowX = _halfArrow.x + _windowOffset.x + 2 * _radius.x;
        if (_viewport.x * 0.5f > _anchor.x)
        {
            placement.mArrow.x = _anchor.x + arrowX;
            placement.mWindow.x = _anchor.x + windowX;
        }
        else
        {
            placement.mArrow.x = _anchor.x - arrowX;
            placement.mWindow.x = _anchor.x - windowX;
            placement.mInverceX = true;
        }
        return placement;
    }
}
