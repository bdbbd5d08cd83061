/*
 * Slides a banner between two points at a constant vertical speed. loadXML() keeps the points as
 * the layout gives them and derives the speed; updateLayout() works out the points for a screen
 * size from those kept values, so repeated size changes do not add up. startMoving() just sets the
 * direction and a flag, process() then does the movement frame by frame, and jumpTo() skips it.
 */
#include "cPausePanel.h"

#include "Base/cScreenMetrics.h"
#include "Base/cWidgetKit.h"
#include "loadHudLayout.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

#include <cmath>

const char* const cPausePanel::LAYOUT = "game/ui/PausePanel.xml";

cPausePanel::cPausePanel(tez::cView* _parent, cWidgetKit& _kit) : cUnion(_parent, _kit)
{
    loadHudLayout(*this, LAYOUT, "pause banner");
}

void cPausePanel::loadXML(tez::iXml* _xml)
{
    try
    {
        cUnion::loadXML(_xml);
        tez::fromString(mLayoutDestination, _xml->getAttribute("DestinationPoint"));
        tez::fromString(mLayoutStart, _xml->getAttribute("StartPoint"));
        // Stays 0 when missing or not a number.
        mMoveTime = 0;
        tez::fromString(mMoveTime, _xml->getAttribute("MoveTime"));
        // Written as a negation so that a NaN is caught as well as zero and negative times; the
        // division below needs a positive time.
        if (!(mMoveTime > 0))
        {
            tez::log::warning("The pause banner's MoveTime \"" + _xml->getAttribute("MoveTime") +
                              "\" is missing or not positive: it slides in 1 s");
            mMoveTime = DEFAULT_MOVE_TIME;
        }
        // The sign tells the direction from start to destination: from y = -100 to y = 20 in 2 s
        // gives 60 units a second. process() uses the size alone.
        mSpeed = (mLayoutDestination.y - mLayoutStart.y) / mMoveTime;
        mDestinationPoint = mLayoutDestination;
        mStartPoint = mLayoutStart;
    }
    catch (...)
    {
        tez::rethrowTraced("cPausePanel::loadXML");
    }
}

void cPausePanel::updateLayout(const tez::cVector2& _screenSize)
{
    // Both tests must come before the points are replaced, since a resting banner is recognised by
    // standing on the old ones. A banner that is sliding keeps its position and heads for the new
    // target.
    const bool atDestination = !mMoving && getPosition() == mDestinationPoint;
    const bool atStart = !mMoving && getPosition() == mStartPoint;
    const uint8_t topCentre = SA_CENTER | SA_TOP;
    const cScreenMetrics& screen = kit().getScreen();
    mDestinationPoint = screen.anchor(mLayoutDestination, topCentre, _screenSize);
    mStartPoint = screen.anchor(mLayoutStart, topCentre, _screenSize);
    if (atDestination)
        setPosition(mDestinationPoint);
    else if (atStart)
        setPosition(mStartPoint);
}

void cPausePanel::startMoving(tez::Bool _towardDestination)
{
    // The position is left alone, so a change of direction in mid-slide turns the banner round
    // where it is.
    mTowardDestination = _towardDestination;
    mMoving = true;
}

void cPausePanel::jumpTo(tez::Bool _towardDestination)
{
    mTowardDestination = _towardDestination;
    mMoving = false;
    setPosition(_towardDestination ? mDestinationPoint : mStartPoint);
}

void cPausePanel::process()
{
    try
    {
        if (!mMoving)
            return;
        // Heads for the target at the banner's speed from wherever it stands,
        // whichever way that is, and stops exactly on it.
        const tez::cVector2& target = mTowardDestination ? mDestinationPoint : mStartPoint;
        const tez::cVector2& position = getPosition();
        const tez::Float remaining = target.y - position.y;
        const tez::Float step = std::fabs(mSpeed) * tez::iTime::getInstance()->getFrameTime();
        // At 60 units a second a frame of 0.05 s gives a step of 3: with 2 left the banner lands
        // on the target, with -50 left it moves by -3. A speed of 0 would never get it there, so
        // it is put on the target at once.
        if (std::fabs(remaining) <= step || mSpeed == 0)
        {
            setPosition(target);
            mMoving = false;
        }
        else
            setPosition(tez::cVector2(position.x, position.y + std::copysign(step, remaining)));
    }
    catch (...)
    {
        tez::rethrowTraced("cPausePanel::process");
    }
}
