// A test aid, never a game feature: it exists only when a test asks for it
// (TEZ_TEST_SOAK_WATCH, read by the program's entry point). A root view that
// follows the running café over a long play and every n-th frame tells the
// log how the frames went and whether anyone has been at one thing too long:
// "Test aid: soak at <s> s of play: frame <mean> ms mean <max> ms max;
// visitors <v> longest visit <a> s; staff <m> longest stand <b> s".
// The frame times are wall-clock times between two frames over the last n
// frames; a visit lasts from the frame a visitor is first in the café's
// list until it leaves it; a stand is the time a member on the scene stays
// on one cell without idling (at work on a device, or held up). Times of
// play are game seconds. Standing in for the player, it opens the café
// again each time its day is over and it is closed for arranging, as a
// click on its sign does: "Test aid: soak opens the café again at <s> s of
// play", and presses OK on what holds the café's scene for the player: the
// notice that a member quit ("Test aid: soak closes the fired notice of
// '<record Id>' at <s> s of play") and an award's announcement ("Test aid:
// soak closes an award's announcement at <s> s of play").
#pragma once

#include "ui/views/uiView.h"

#include <chrono>
#include <map>

class cGamePersonal;
class cGameProfile;
class cGameVisitor;
struct sPoleCell;

class cSoakWatchAid : public tez::cView
{
public:
    // Tells the log every _frames-th frame (at least every frame).
    explicit cSoakWatchAid(tez::UInt _frames);

    void process() override;

protected:
    ~cSoakWatchAid() override = default;

private:
    struct sVisit
    {
        tez::String mName;
        tez::Float mSince = 0.0f;
    };
    struct sStand
    {
        const sPoleCell* mCell = nullptr;
        tez::Float mSince = 0.0f;
    };
    // Presses OK on the notices and announcements that stand.
    void closeNotices(const cGameProfile& _cafe) const;
    // The longest visit and stand under way at _now.
    tez::Float followVisitors(tez::Float _now);
    tez::Float followStaff(tez::Float _now);

    tez::UInt mEvery;
    tez::UInt mFrames = 0;
    tez::Bool mTimed = false;
    std::chrono::steady_clock::time_point mLastFrame;
    tez::Float mFrameSum = 0.0f;
    tez::Float mFrameMax = 0.0f;
    tez::UInt mFrameCount = 0;
    tez::Float mLongestVisit = 0.0f;
    tez::Float mLongestStand = 0.0f;
    std::map<const cGameVisitor*, sVisit> mVisits;
    std::map<const cGamePersonal*, sStand> mStands;
};
