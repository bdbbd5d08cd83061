// A tip at a quest's HUD button that a quest reminder puts up for a while:
// "BasicText", a blank and the creator's text (a device to buy, say), with
// a bobbing arrow at the button for as long as the tip lives. It discards
// itself when its lifetime of café time has passed or when its hide ends.
//
// Layout "game/ui/QuestTip.xml": the tooltip's, plus "BasicText".
#pragma once

#include "Base/cTipPanel.h"

class cQuestTip : public cTipPanel
{
public:
    static const char* const LAYOUT;
    static const char* const ARROW_LAYOUT;

    // The tip under _target, anchored at it, with its arrow (which lives
    // _lifetime seconds too), shown and enabled.
    cQuestTip(tez::cControl* _target, cWidgetKit& _kit, tez::Float _lifetime, const tez::String& _text);

    // The tip's step, then its lifetime counts the frame's café time.
    void process() override;
    // The tooltip's layout, then "BasicText".
    void loadXML(tez::iXml* _xml) override;
    // Hidden: the tip goes; shown: its text is written again.
    void endTransform(tez::Bool _shown) override;

    tez::Float getElapsed() const { return mElapsed; }
    tez::Float getLifetime() const { return mLifetime; }
    const tez::String& getBasicText() const { return mBasicText; }
    const tez::String& getText() const { return mText; }

protected:
    // Every pointing arrow goes with the tip.
    ~cQuestTip() override;

private:
    void writeText();

    tez::Float mElapsed = 0;
    tez::Float mLifetime;
    tez::String mBasicText;
    tez::String mText;
};
