// Blinking: the text is shown for "VisibleTime" and hidden for
// "InvisibleTime" (milliseconds); with "SmoothBlinking" it fades out over the
// visible time and in over the invisible time.
#pragma once

#include "cTextEffectBase.h"

class cBlinking : public cTextEffectBase
{
public:
    // Remembers the text's alpha; both times 0, not smooth.
    cBlinking(tez::cTextLine* _target, tez::iTime& _time);

    void loadXML(tez::iXml* _xml) override;

    tez::Float getVisibleTime() const { return mVisibleTime; }
    tez::Float getInvisibleTime() const { return mInvisibleTime; }

protected:
    tez::Float phaseTime(tez::Bool _visible) const override;
    void applyPhase(tez::Bool _visible, tez::Float _k) override;
    void endPhase(tez::Bool _visible) override;
    void restore() override;

private:
    tez::Float mVisibleTime = 0;
    tez::Float mInvisibleTime = 0;
    tez::Float mSavedAlpha;
};
