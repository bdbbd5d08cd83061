/*
 * Supplies the colour side of the two-phase text effect: the base class keeps the time and calls
 * these hooks to blend or switch the text's colour.
 */
#include "cColoring.h"

#include "ui/views/uiTextLine.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

cColoring::cColoring(tez::cTextLine* _target, tez::iTime& _time) : cTextEffectBase(_target, _time), mSavedColor(_target->getColor())
{
}

void cColoring::loadXML(tez::iXml* _xml)
{
    tez::fromString(mSmooth, _xml->getAttribute("SmoothColoring"));
    tez::fromString(mStartColor, tez::UTFString(_xml->getAttribute("StartColor")));
    tez::fromString(mEndColor, tez::UTFString(_xml->getAttribute("EndColor")));
    tez::fromString(mForwardTime, _xml->getAttribute("ForwardTime"));
    tez::fromString(mBackwardTime, _xml->getAttribute("BackwardTime"));
}

tez::Float cColoring::phaseTime(tez::Bool _forward) const
{
    return _forward ? mForwardTime : mBackwardTime;
}

void cColoring::applyPhase(tez::Bool _forward, tez::Float _k)
{
    // The backward phase is the same blend with the ends swapped, so it starts at the colour the
    // forward phase ended on.
    const tez::Color& from = _forward ? mStartColor : mEndColor;
    const tez::Color& to = _forward ? mEndColor : mStartColor;
    // A channel going from 0.8 to 0.2 is 0.65 at _k 0.25.
    mTarget->setColor(from - (from - to) * _k);
}

void cColoring::endPhase(tez::Bool _forward)
{
    mTarget->setColor(_forward ? mEndColor : mStartColor);
}

void cColoring::restore()
{
    mTarget->setColor(mSavedColor);
}
