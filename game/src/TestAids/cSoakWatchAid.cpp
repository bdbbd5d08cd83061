/*
 * Keeps a long unattended play going and sums up how it went. Each process() call times the frame,
 * then, once the café is loaded, presses away notices, opens a closed café, and updates the
 * longest visit and stand; on each mEvery-th such frame it writes one line and starts the figures
 * anew. followVisitors() and followStaff() use the profile without testing it, so they must come
 * after the test in process().
 */
#include "TestAids/cSoakWatchAid.h"

#include "Data/sPersonalConfig.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeVisit.h"
#include "Game/cGameProfile.h"
#include "Game/iAwardCounter.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGameVisitor.h"
#include "utils/tezLog.h"

#include <algorithm>
#include <cstdio>

// Zero becomes 1, since process() divides by mEvery.
cSoakWatchAid::cSoakWatchAid(tez::UInt _frames) : tez::cView(nullptr), mEvery(std::max<tez::UInt>(_frames, 1))
{
}

void cSoakWatchAid::closeNotices(const cGameProfile& _cafe) const
{
    const tez::String when = " at " + std::to_string(_cafe.getPlayTime()) + " s of play";
    iAwardCounter& awards = _cafe.visit().get<iAwardCounter>();
    if (awards.pressAwardOk())
        tez::log::info("Test aid: soak closes an award's announcement" + when);
    // A member without a config is named by getName() instead of its record Id.
    for (cGamePersonal* member : _cafe.getPersonal())
        if (member->pressFiredNoticeOk())
            tez::log::info("Test aid: soak closes the fired notice of '" +
                           (member->getConfig() ? member->getConfig()->mId : member->getName()) + "'" + when);
}

tez::Float cSoakWatchAid::followVisitors(tez::Float _now)
{
    const cGameProfile& cafe = *cGameProfile::getInstance();
    // Built anew from the current list and swapped in at the end, so visitors that left drop out
    // and their pointers are not kept.
    std::map<const cGameVisitor*, sVisit> visits;
    tez::Float longest = 0.0f;
    for (const cGameVisitor* visitor : cafe.getVisitors())
    {
        // A visitor made where one that left was is a new visit.
        auto known = mVisits.find(visitor);
        // Starts as a visit beginning now; the earlier start is taken over only when address and
        // name both match. One known since 120 s gives 30 at 150 s.
        sVisit visit{visitor->getName(), _now};
        if (known != mVisits.end() && known->second.mName == visit.mName)
            visit.mSince = known->second.mSince;
        longest = std::max(longest, _now - visit.mSince);
        visits.emplace(visitor, visit);
    }
    mVisits.swap(visits);
    return longest;
}

tez::Float cSoakWatchAid::followStaff(tez::Float _now)
{
    const cGameProfile& cafe = *cGameProfile::getInstance();
    std::map<const cGamePersonal*, sStand> stands;
    tez::Float longest = 0.0f;
    for (const cGamePersonal* member : cafe.getPersonalOnScene())
    {
        // Leaving an idle member out of the new map ends its stand: when it next works, even on
        // the same cell, the time starts from 0.
        if (member->isIdle())
            continue;
        auto known = mStands.find(member);
        sStand stand{member->getCellPos(), _now};
        // A move to another cell keeps the fresh start, so only time on one cell adds up.
        if (known != mStands.end() && known->second.mCell == stand.mCell)
            stand.mSince = known->second.mSince;
        longest = std::max(longest, _now - stand.mSince);
        stands.emplace(member, stand);
    }
    mStands.swap(stands);
    return longest;
}

void cSoakWatchAid::process()
{
    tez::cView::process();
    const auto now = std::chrono::steady_clock::now();
    // The first call has no earlier frame to measure from and only sets the starting time.
    if (mTimed)
    {
        const tez::Float frame = std::chrono::duration<tez::Float, std::milli>(now - mLastFrame).count();
        mFrameSum += frame;
        mFrameMax = std::max(mFrameMax, frame);
        ++mFrameCount;
    }
    mTimed = true;
    // Stored before the return below, so that time spent loading is measured frame by frame and
    // not as one long frame.
    mLastFrame = now;
    cGameProfile* cafe = cGameProfile::getInstance();
    if (!cafe || !cafe->isLoaded())
        return;
    closeNotices(*cafe);
    // Standing in for the player, who opens the café for its next day.
    if (cafe->getRegime().get() == cCafeRegime::REGIME_CLOSED)
    {
        // The save is called while the regime is still closed; the café opens after it.
        cafe->save();
        cafe->getRegime().set(cCafeRegime::REGIME_OPEN, false);
        tez::log::info("Test aid: soak opens the café again at " + std::to_string(cafe->getPlayTime()) + " s of play");
    }
    // The fraction is added because getPlayTime() counts whole seconds.
    const tez::Float play = tez::Float(cafe->getPlayTime()) + cafe->getPlayTimeFraction();
    // The largest value since the last line is kept, so a visit that reached 40 s and ended before
    // the line is still told.
    mLongestVisit = std::max(mLongestVisit, followVisitors(play));
    mLongestStand = std::max(mLongestStand, followStaff(play));
    if (++mFrames % mEvery != 0)
        return;
    char line[256];
    // The mean is 0 when no interval has been measured yet, as when a loaded café is told on the
    // very first call.
    std::snprintf(line, sizeof(line),
                  "Test aid: soak at %u s of play: frame %.2f ms mean %.2f ms max; visitors %zu longest visit %.0f s; "
                  "staff %zu longest stand %.0f s",
                  cafe->getPlayTime(), double(mFrameCount ? mFrameSum / tez::Float(mFrameCount) : 0.0f),
                  double(mFrameMax), mVisits.size(), double(mLongestVisit), cafe->getPersonalOnScene().size(),
                  double(mLongestStand));
    tez::log::info(line);
    // The figures start again for the next line, but mVisits and mStands stay, so a visit under
    // way goes on growing across lines.
    mFrameSum = mFrameMax = 0.0f;
    mFrameCount = 0;
    mLongestVisit = mLongestStand = 0.0f;
}
