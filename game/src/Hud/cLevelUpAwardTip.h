// The tip over a level-up award: the device's name and the level it unlocks
// at, in two paragraphs tagged "name" and "level". It hides by itself
// "VisibleTime" seconds after it was shown (0: it stays until hidden).
//
// Layout "game/tips/levelupawardtip.xml": the tip's attributes,
// "VisibleTime" and the two tagged sub-multitexts.
#pragma once

#include "Base/cTipBase.h"

class cLevelUpAwardTip : public cTipBase
{
public:
    // The layout the constructor reads.
    static const char* const LAYOUT;

    // A hidden tip under _parent (its award), read from its layout.
    cLevelUpAwardTip(tez::cView* _parent, cWidgetKit& _kit);

    // The tip's step, then the visible time runs down (scaled frame time);
    // at its end the tip hides and disables itself.
    void process() override;
    // The tip's attributes, then "VisibleTime". A layout without the "name"
    // or "level" paragraph is a data error.
    void loadXML(tez::iXml* _xml) override;
    // The tip's event (its delay starts again), then the visible time starts.
    void showed() override;

    tez::Float getVisibleTime() const { return mVisibleTime; }
    tez::Float getRemainingTime() const { return mRemainingTime; }

protected:
    ~cLevelUpAwardTip() override = default;

private:
    tez::Float mVisibleTime = 0;
    tez::Float mRemainingTime = 0;
};
