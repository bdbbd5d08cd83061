/*
 * Replaces the scroll box's processing and click handling with nothing and lets showPosition place
 * the knob.
 */
#include "Game/ui/cBoxScroll.h"

using tez::Float;

cBoxScroll::cBoxScroll(tez::cView* _parent) : tez::cScrollBox(_parent)
{
}

void cBoxScroll::process()
{
}

void cBoxScroll::clicked()
{
}

void cBoxScroll::unclicked()
{
}

void cBoxScroll::showPosition(Float _value, Float _max)
{
    setRange(0, _max);
    setValue(_value);
    placeSlider();
}
