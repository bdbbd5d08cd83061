// A visitor's mood over its head ("game/tips/MoodTip.xml"): the face of its
// mood level and a bar of how much of the mood is left, whose animation frame
// is the level's index. It can tell its owner when a show has finished.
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

    // A root tip with its face and bar; no callback.
    cMoodTip();

    // The tip's attributes, then "Face" and "Progress" (both required).
    void loadXML(tez::iXml* _xml) override;
    // After a finished show the show callback runs with the tip.
    void endTransform(tez::Bool _shown) override;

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

protected:
    ~cMoodTip() override = default;

private:
    tez::cPicture* mFace;
    tez::cProgressFloat* mBar;
    fOnShow mOnShow = nullptr;
};
