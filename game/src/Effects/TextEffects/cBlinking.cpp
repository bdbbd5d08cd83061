/*
 * Supplies the opacity side of the two-phase text effect: the base class asks for a phase length,
 * then has the alpha faded or switched here.
 */
#include "cBlinking.h"

#include "ui/views/uiTextLine.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

cBlinking::cBlinking(tez::cTextLine* _target, tez::iTime& _time) : cTextEffectBase(_target, _time), mSavedAlpha(_target->getAlpha())
{
}

void cBlinking::loadXML(tez::iXml* _xml)
{
    tez::fromString(mVisibleTime, _xml->getAttribute("VisibleTime"));
    tez::fromString(mInvisibleTime, _xml->getAttribute("InvisibleTime"));
    tez::fromString(mSmooth, _xml->getAttribute("SmoothBlinking"));
}

tez::Float cBlinking::phaseTime(tez::Bool _visible) const
{
    return _visible ? mVisibleTime : mInvisibleTime;
}

void cBlinking::applyPhase(tez::Bool _visible, tez::Float _k)
{
    // The phases mirror each other: at _k 0.25 the visible phase gives alpha 0.75 and the
    // invisible one 0.25, so each starts where the other ended.
    mTarget->setAlpha(_visible ? 1 - _k : _k);
}

void cBlinking::endPhase(tez::Bool _visible)
{
    mTarget->setAlpha(_visible ? 0.0f : 1.0f);
}

void cBlinking::restore()
{
    mTarget->setAlpha(mSavedAlpha);
}
