// Colouring: the text's colour goes from "StartColor" to "EndColor" over
// "ForwardTime" and back over "BackwardTime" (milliseconds); without
// "SmoothColoring" it only jumps at the end of each phase.
#pragma once

#include "cTextEffectBase.h"

class cColoring : public cTextEffectBase
{
public:
    // Remembers the text's colour; both colours (100, 1, 1, 1), both times 0.
    cColoring(tez::cTextLine* _target, tez::iTime& _time);

    void loadXML(tez::iXml* _xml) override;

    const tez::Color& getStartColor() const { return mStartColor; }
    const tez::Color& getEndColor() const { return mEndColor; }

protected:
    tez::Float phaseTime(tez::Bool _forward) const override;
    void applyPhase(tez::Bool _forward, tez::Float _k) override;
    void endPhase(tez::Bool _forward) override;
    void restore() override;

private:
    tez::Color mStartColor{100, 1, 1, 1};
    tez::Color mEndColor{100, 1, 1, 1};
    tez::Color mSavedColor;
    tez::Float mForwardTime = 0;
    tez::Float mBackwardTime = 0;
};
