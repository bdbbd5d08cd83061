// A HUD panel that slides between a shown and a hidden position, eased so
// that it moves slowly near the hidden end and fast near the shown end. A
// slide turned back midway returns from where it is. The panel takes no
// clicks while it slides; a panel that was disabled before it slid out stays
// disabled, and one that was hidden stays hidden. Children move with it;
// the panel's own alpha is its own (the HUD keeps the carrier transparent
// while its buttons show).
//
// Layout: the picture's, plus "HiddenPos", "ShowTime" and "HideTime"
// (seconds; 0 moves at once). The shown position is (0, 0) unless
// captureLayout records the panel's own.
#pragma once

#include "utils/tezVector2.h"

namespace tez
{
    class cView;
    class iXml;
}

class cWidgetKit;

template <class Base>
class tHidenUI : public Base
{
public:
    enum eSlideState : tez::Int
    {
        SLIDE_SHOWN = 0,
        SLIDE_HIDDEN = 1,
        SLIDE_IN = 2,
        SLIDE_OUT = 3
    };

    // Shown, both times 1 s, both positions (0, 0). It slides on _kit's
    // frame time and keeps to _kit's screen; _kit outlives it.
    tHidenUI(tez::cView* _parent, cWidgetKit& _kit);

    // One frame of the running slide.
    void absoluteProcess() override;
    // The picture's layout, "HiddenPos", "ShowTime", "HideTime"; then the
    // panel processes absolutely, so its slides run every frame.
    void loadXML(tez::iXml* _xml) override;

    // Slides the panel out (in); a slide the other way turns back.
    void hideInterface();
    void showInterface();
    // Records the current position as the shown one and both positions'
    // distances from the configured resolution's bottom-right corner.
    void captureLayout();
    // Keeps both positions at their distances from the screen's bottom-right
    // corner; a resting panel moves to its new place, a slide heads for it.
    void updateLayout();
    // Places the panel at progress _p, from 0 (hidden) to 1 (shown).
    void setProgress(tez::Float _p);

    eSlideState getSlideState() const { return mState; }
    const tez::cVector2& getHiddenPos() const { return mHiddenPos; }
    const tez::cVector2& getShownPos() const { return mShownPos; }
    tez::Float getShowTime() const { return mShowTime; }
    tez::Float getHideTime() const { return mHideTime; }
    tez::Float getElapsed() const { return mElapsed; }

protected:
    ~tHidenUI() override = default;

private:
    cWidgetKit& mKit;
    tez::cVector2 mHiddenPos;
    tez::cVector2 mHiddenCornerDistance;
    tez::cVector2 mShownPos;
    tez::cVector2 mShownCornerDistance;
    tez::Float mShowTime = 1.0f;
    tez::Float mHideTime = 1.0f;
    eSlideState mState = SLIDE_SHOWN;
    tez::Bool mWasEnabled = false;
    tez::Bool mWasVisible = false;
    tez::Float mElapsed = 0;
};
