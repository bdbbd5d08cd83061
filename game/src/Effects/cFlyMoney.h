// The money a visitor or the courier pays, popping up over the character: the
// amount rises by "Height" and falls back within "Time" seconds, half opaque
// at its ends and fully opaque at the top, optionally after a delay (hidden
// meanwhile) and with a plus sign and the tip to its right; then it is
// discarded. The running café keeps one prototype read from
// "game/effects/flymoney.xml" and pops up copies of it.
//
// Layout: the text line's attributes, "Height", "Time", "plus_offset",
// "tip_offset" and the child elements "Icon" (optional), "TipMoney" and "Plus"
// (required).
#pragma once

#include "ui/views/uiTextLine.h"
#include "utils/tezVector2.h"

namespace tez
{
    class cPicture;
}

class cWidgetKit;

class cFlyMoney : public tez::cTextLine
{
public:
    static const char* const LAYOUT;

    // A pop-up under _parent with its icon, tip text and plus text, read from
    // the layout file _xmlFile unless empty. It reads and runs on _kit, which
    // outlives it and its copies.
    cFlyMoney(const tez::String& _xmlFile, tez::cView* _parent, cWidgetKit& _kit);
    // A copy of a prototype, without a parent, hidden and disabled, with
    // copies of its icon, tip text and plus text.
    cFlyMoney(const cFlyMoney& _prototype);

    // The text line's attributes, the three children's elements, "Height",
    // "Time", "plus_offset", "tip_offset"; then hidden and disabled.
    void loadXML(tez::iXml* _xml) override;
    // The text line's processing, then one step of the rise and fall.
    void process() override;

    // A copy of _prototype popping up _amount at _point after _delay seconds.
    static cFlyMoney* create(const cFlyMoney& _prototype, const tez::cVector2& _point, tez::Int _amount,
                             tez::Float _delay);
    // Shows _amount rising from _point after _delay seconds.
    void start(const tez::cVector2& _point, tez::Int _amount, tez::Float _delay);
    // The same with a plus sign and _tip right of the amount, each half a
    // width apart from centre to centre.
    void startWithTip(tez::Int _amount, tez::Int _tip, const tez::cVector2& _point, tez::Float _delay);

    tez::Float getHeight() const { return mHeight; }
    tez::Float getTime() const { return mTime; }
    tez::Float getElapsed() const { return mElapsed; }
    tez::Float getDelay() const { return mDelay; }
    const tez::cVector2& getPlusOffset() const { return mPlusOffset; }
    const tez::cVector2& getTipOffset() const { return mTipOffset; }
    tez::cPicture* getIcon() const { return mIcon; }
    tez::cTextLine* getTipText() const { return mTipText; }
    tez::cTextLine* getPlusText() const { return mPlusText; }

protected:
    ~cFlyMoney() override = default;

private:
    // Shows and enables the pop-up and sets its clock.
    void begin(const tez::cVector2& _point, tez::Int _amount, tez::Float _delay);
    // Places the pop-up and its texts for the elapsed time and sets the alpha.
    void layout();
    // Hides everything and discards the pop-up.
    void finish();

    cWidgetKit& mKit;
    tez::Float mHeight = 24.0f;
    tez::Float mTime = 0.5f;
    tez::Float mElapsed = 0;
    tez::cVector2 mStart;
    tez::Float mDelay = 0;
    tez::cPicture* mIcon = nullptr;
    tez::cTextLine* mTipText = nullptr;
    tez::cTextLine* mPlusText = nullptr;
    tez::cVector2 mPlusOffset{0, 0};
    tez::cVector2 mTipOffset{0, 0};
};
