// A visitor's mood over its head ("game/tips/MoodTip.xml"): the face of its
// mood level and a bar of how much of the mood is left, whose animation frame
// is the level's index. It can tell its owner when a show has finished.
// Visitors close together would have their indicators over one another: of
// those that would overlap, the one lowest on the screen keeps its place and
// the others rise just above it (moodStacking), so that each stays whole.
//
// Layout: the tip's attributes, the required "Face" (a picture) and
// "Progress" (a progress bar); a missing one is logged and leaves that child
// unloaded.
#pragma once

#include "Base/cTipBase.h"

namespace tez
{
    class cProgressFloat;
}

struct sCustomerMoodConfig;

class cMoodTip : public cTipBase
{
public:
    typedef void (*fOnShow)(cMoodTip* _tip);

    // A root tip with its face and bar; no callback. It joins the living
    // indicators that keep apart.
    explicit cMoodTip(cWidgetKit& _kit);

    // The tip's attributes, then "Face" and "Progress" (both required).
    void loadXML(tez::iXml* _xml) override;
    // After a finished show the show callback runs with the tip.
    void endTransform(tez::Bool _shown) override;
    // At the anchor as every tip; then, when it would overlap other visible
    // indicators, as high as the stacking puts it.
    void updatePos() override;

    // The bar's value := its maximum x _fraction, unclamped (the bar draws
    // what it can).
    void setMood(tez::Float _fraction);
    // The level's icon on the face, at the icon's size; the bar's animation
    // frame := the level's index.
    void setFace(const sCustomerMoodConfig& _mood);

    fOnShow getOnShow() const { return mOnShow; }
    void setOnShow(fOnShow _callback) { mOnShow = _callback; }
    tez::cPicture* getFace() const { return mFace; }
    tez::cProgressFloat* getBar() const { return mBar; }
    // How far the stacking raised it above its anchor's place at its last
    // placement.
    tez::Float getLift() const { return mLift; }

protected:
    // Leaves the living indicators.
    ~cMoodTip() override;

private:
    // Every visible indicator's lift from the places their anchors gave
    // them, once per frame of the game's clock (at every call without one).
    static void restack();

    // Where the anchor put it at its last placement.
    tez::cVector2 mBase;
    tez::Float mLift = 0;
    tez::cPicture* mFace;
    tez::cProgressFloat* mBar;
    fOnShow mOnShow = nullptr;
};
