// The serving-table list's scroll indicator: a scroll box the player can
// neither click nor drag. It only shows the scroll position that the list
// sets through its value, its range and placeSlider.
#pragma once

#include "ui/views/uiScrollBox.h"

class cBoxScroll : public tez::cScrollBox
{
public:
    explicit cBoxScroll(tez::cView* _parent);

    // Nothing: no drag ever runs, no press or release counts.
    void process() override;
    void clicked() override;
    void unclicked() override;

    // The range 0.._max, the value _value, the knob placed there.
    void showPosition(tez::Float _value, tez::Float _max);

protected:
    ~cBoxScroll() override = default;
};
