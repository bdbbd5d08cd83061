// One logo of the logo sequence: its picture, size and place (the stored
// state's "Picture", "Size" and "Pos"; "Offset" is read and unused) and how
// long it fades in, stays and fades out.
#pragma once

#include "Data/cStoredState.h"

class cLogoInfo : public cStoredState
{
public:
    // The stored state's attributes, then "FadeUpTime", "FadeDownTime" and
    // "ShowTime" (seconds); absent ones keep their values.
    void loadXML(tez::iXml* _xml) override;

    tez::Float getFadeUpTime() const { return mFadeUpTime; }
    tez::Float getFadeDownTime() const { return mFadeDownTime; }
    tez::Float getShowTime() const { return mShowTime; }

private:
    tez::Float mFadeUpTime = 0.2f;
    tez::Float mFadeDownTime = 0.2f;
    tez::Float mShowTime = 1.0f;
};
