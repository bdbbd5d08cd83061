/*
 * Waits for a loaded café, tells its play time once, then counts frames and saves on each
 * mEvery-th; frames before loading are not counted.
 */
#include "TestAids/cCafeSaveAid.h"

#include "Game/cGameProfile.h"
#include "utils/tezLog.h"

#include <algorithm>
#include <string>

// Zero becomes 1, because process() divides by mEvery to find the frames to save on.
cCafeSaveAid::cCafeSaveAid(tez::UInt _frames) : tez::cView(nullptr), mEvery(std::max<tez::UInt>(_frames, 1))
{
}

void cCafeSaveAid::process()
{
    tez::cView::process();
    cGameProfile* cafe = cGameProfile::getInstance();
    if (!cafe || !cafe->isLoaded())
        return;
    if (!mToldLoaded)
    {
        mToldLoaded = true;
        tez::log::info("Test aid: café loaded at " + std::to_string(cafe->getPlayTime()) + " s of play");
    }
    if (++mFrames % mEvery != 0)
        return;
    cafe->save();
    tez::log::info("Test aid: café saved at " + std::to_string(cafe->getPlayTime()) + " s of play");
}
