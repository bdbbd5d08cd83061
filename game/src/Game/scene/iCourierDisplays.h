// What the courier shows over itself, made by the café's views for the
// courier and going with it: the wait tip with the time left to hand it the
// order's products ("game/tips/WaitTip.xml", its text "time"), and the
// bubble listing the products still missing ("game/tips/CourierWishTip.xml"),
// made anew for every wait. Both hang over the courier.
#pragma once

#include "Game/scene/sPhoneOrder.h"

class cTipBase;

class iCourierDisplays
{
public:
    virtual ~iCourierDisplays() = default;

    // The wait tip opens with its show animation; or hides at once.
    virtual void showWaitTip() = 0;
    virtual void hideWaitTip() = 0;
    virtual tez::Bool isWaitTipShown() const = 0;
    // The wait tip's text "time" shows _time.
    virtual void setWaitTime(const tez::String& _time) = 0;
    // The text "time" pulses: its glyphs at _scale times their size at the
    // wait's start, in red.
    virtual void pulseWaitTime(tez::Float _scale) = 0;
    // The text "time" at its size and colour of the wait's start.
    virtual void restoreWaitTime() = 0;

    // A new wish bubble, in place of the one before, listing _entries and
    // opening with its show animation; once it has hidden, the wait tip
    // opens.
    virtual void showWishes(const sPhoneOrder::tEntries& _entries) = 0;
    // The bubble lists _entries now, placed anew.
    virtual void updateWishes(const sPhoneOrder::tEntries& _entries) = 0;
    // The bubble opens again with its show animation and the wait tip hides
    // at once; nothing without a bubble.
    virtual void reopenWishes() = 0;
    // The bubble hides at once.
    virtual void hideWishes() = 0;
    // The bubble; null before the first wait.
    virtual cTipBase* getWishTip() const = 0;
};
