// A shop strip's scrolling besides its drag: the scroll bar under the strip
// ("Scroll", with the track's back "ScrollBack"), shown while the strip runs
// past the screen, its knob where the strip stands; dragging the knob, or a
// press on the track, which brings the knob there, moves the strip, and a
// press on the bar is never a press on the strip. The mouse wheel moves the
// strip a box a notch. The shop owns one and keeps the strip's offset; the
// bar, a child of the shop's panel, moves the strip through the panel's
// iShopStripScroller.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class cPicture;
    class cScrollBox;
    class cView;
}

// What the bar asks of the shop's panel.
class iShopStripScroller
{
public:
    // The strip at _offset, held within its ends; a box's tip goes.
    virtual void scrollStripTo(tez::Float _offset) = 0;
    // The log's line on where the strip stands after _what.
    virtual void logScrolled(const char* _what) const = 0;

protected:
    ~iShopStripScroller() = default;
};

class cShopStripScroll
{
public:
    // The hidden bar and its back under _panel, which is an
    // iShopStripScroller; the bar's callbacks are set.
    explicit cShopStripScroll(tez::cView* _panel);

    // The bar spans 0 to _limit (0 for a strip that fits) with its knob at
    // _offset, and shows while _limit is above 0.
    void place(tez::Float _offset, tez::Float _limit);
    // The pointer is on the shown bar, its track or its knob.
    tez::Bool isPointerOn() const;

    // Where a wheel event of _step (only its sign counts: up is above 0)
    // moves a strip at _offset whose boxes stand _boxOffset apart: a box
    // towards its start for a step up, towards its end for a step down,
    // within 0 and _limit. False (_to untouched) without a step or for a
    // strip that fits.
    static tez::Bool wheel(tez::Int _step, tez::Float _offset, tez::Float _boxOffset, tez::Float _limit,
                           tez::Float& _to);

    tez::cScrollBox* getBar() const { return mBar; }
    tez::cPicture* getBack() const { return mBack; }

private:
    // The knob moved: the strip follows.
    static void onValue(tez::cView* _sender, tez::Float _value);
    // The knob let go: the log tells where the strip stopped.
    static void onDrag(tez::cView* _sender, tez::Bool _dragging);

    tez::cScrollBox* mBar;
    tez::cPicture* mBack;
};
