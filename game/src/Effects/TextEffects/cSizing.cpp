/*
 * Supplies the glyph scale side of the two-phase text effect, and rebuilds the text after each
 * step of the base class.
 */
#include "cSizing.h"

#include "ui/views/uiTextLine.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

cSizing::cSizing(tez::cTextLine* _target, tez::iTime& _time) : cTextEffectBase(_target, _time), mBaseScale(_target->getMultiplier())
{
}

void cSizing::update()
{
    // The base class sets the new scale first; the text is then marked and rebuilt in the same
    // frame, so it is laid out with that scale.
    cTextEffectBase::update();
    mTarget->markChanged();
    mTarget->makeTransform();
}

void cSizing::loadXML(tez::iXml* _xml)
{
    tez::fromString(mSmooth, _xml->getAttribute("SmoothSizing"));
    tez::fromString(mStartSize, _xml->getAttribute("StartSize"));
    tez::fromString(mEndSize, _xml->getAttribute("EndSize"));
    tez::fromString(mForwardTime, _xml->getAttribute("ForwardTime"));
    tez::fromString(mBackwardTime, _xml->getAttribute("BackwardTime"));
}

tez::Float cSizing::phaseTime(tez::Bool _forward) const
{
    return _forward ? mForwardTime : mBackwardTime;
}

void cSizing::applyPhase(tez::Bool _forward, tez::Float _k)
{
    const tez::Int from = _forward ? mStartSize : mEndSize;
    const tez::Int to = _forward ? mEndSize : mStartSize;
    // The percentages become floats before the division, which would otherwise drop the fraction.
    // From 100 to 150 at _k 0.5 this gives 1.25 times the base scale.
    mTarget->setMultiplier((tez::Float(from) - tez::Float(from - to) * _k) / 100 * mBaseScale);
}

void cSizing::endPhase(tez::Bool _forward)
{
    mTarget->setMultiplier(tez::Float(_forward ? mEndSize : mStartSize) * mBaseScale / 100);
}

void cSizing::restore()
{
    mTarget->setMultiplier(mBaseScale);
}
