// A test aid, never a game feature: it exists only when a test asks for it
// (TEZ_TEST_SAVE_EVERY, read by the program's entry point). A root view that
// saves the running café every n-th frame, as the café saves itself when it
// opens or its day ends, so that a test may stop the game at any moment of
// saving. The log tells the play time of the café it found loaded and of
// each save once it is on disk, in whole seconds:
// "Test aid: café loaded at <s> s of play" on the first frame the café is
// loaded, and "Test aid: café saved at <s> s of play" after each save.
#pragma once

#include "ui/views/uiView.h"

class cCafeSaveAid : public tez::cView
{
public:
    // Saves every _frames-th frame (at least every frame).
    explicit cCafeSaveAid(tez::UInt _frames);

    void process() override;

protected:
    ~cCafeSaveAid() override = default;

private:
    tez::UInt mEvery;
    tez::UInt mFrames = 0;
    tez::Bool mToldLoaded = false;
};
