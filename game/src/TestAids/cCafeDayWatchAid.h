// A test aid, never a game feature: it exists only when a test asks for it
// (TEZ_TEST_WATCH_DAY, read by the program's entry point). A root view that
// every frame tells the log what changed of the café's day, in points of
// the game window:
// "Test aid: sign shown at <x> <y>" (where it is seen, cDrawnPlaces; "...
// shown out of sight" while no pixel of it is its own, then the place once
// it is seen) or "Test aid: sign hidden";
// "Test aid: street light state <s> alpha <a>" (0 off, 1 fading in, 2 on,
// 3 fading out), the alpha each time the state changes;
// "Test aid: clock running|stopped angle <radians>", when the hand starts
// or stops and each time it has turned a tenth of a radian further;
// "Test aid: expansion buy '<button>' shown|hidden at <x> <y>" for each
// expansion button with a buy button, when it comes or shows or hides;
// "Test aid: expansion <index>" when the café's expansion changes;
// "Test aid: screen '<device Id>' at <x> <y>" for each spot's screen each
// time the floor makes new buttons;
// "Test aid: floor free cells <n>" when the number of free cells changes;
// "Test aid: money <m>" when the money changes;
// "Test aid: staff '<record Id>' here" when a member is first seen at work,
// "... gone" when a member leaves the scene (the day is over) or is first
// seen away, and "... back" when it comes again.
#pragma once

#include "ui/views/uiView.h"

#include <map>
#include <vector>

class cCafeeUpgradeButton;
class cGamePersonal;

class cCafeDayWatchAid : public tez::cView
{
public:
    cCafeDayWatchAid();

    void process() override;

protected:
    ~cCafeDayWatchAid() override = default;

private:
    void watchSign();
    void watchLight();
    void watchClock();
    void watchExpansion();
    void watchFloor();
    void watchStaff();

    tez::Int mSign = -1;
    // Whether the shown sign was seen, whether its being out of sight was
    // told, and the frames until it is looked for again.
    tez::Bool mSignSeen = false;
    tez::Bool mSignUnseenTold = false;
    tez::Int mSignLookIn = 0;
    tez::Int mLightState = -1;
    tez::Int mClockRunning = -1;
    tez::Float mClockAngle = 0.0f;
    tez::Int mExpansion = -1;
    // Not owned: the floor's buttons as last seen, and whether their buy
    // buttons showed.
    std::vector<cCafeeUpgradeButton*> mButtons;
    std::map<const cCafeeUpgradeButton*, tez::Bool> mBuyShown;
    tez::Int mFreeCells = -1;
    std::map<const cGamePersonal*, tez::Bool> mStaffShown;
    tez::Int mMoney = -1;
};
