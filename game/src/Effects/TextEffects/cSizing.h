// Sizing: the text's glyph scale goes from "StartSize" to "EndSize" (percent
// of the scale it had when the effect was made) over "ForwardTime" and back
// over "BackwardTime" (milliseconds); without "SmoothSizing" it only jumps
// at the end of each phase. The text is rebuilt after every update.
#pragma once

#include "cTextEffectBase.h"

class cSizing : public cTextEffectBase
{
public:
    // Remembers the text's glyph scale; both sizes 100, both times 0.
    cSizing(tez::cTextLine* _target, tez::iTime& _time);

    void update() override;
    void loadXML(tez::iXml* _xml) override;

    tez::Int getStartSize() const { return mStartSize; }
    tez::Int getEndSize() const { return mEndSize; }
    tez::Float getBaseScale() const { return mBaseScale; }

protected:
    tez::Float phaseTime(tez::Bool _forward) const override;
    void applyPhase(tez::Bool _forward, tez::Float _k) override;
    void endPhase(tez::Bool _forward) override;
    void restore() override;

private:
    tez::Int mStartSize = 100;
    tez::Int mEndSize = 100;
    tez::Float mBaseScale;
    tez::Float mForwardTime = 0;
    tez::Float mBackwardTime = 0;
};
