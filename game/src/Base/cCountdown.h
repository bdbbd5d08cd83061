// A countdown restarted from a set length: what hides a bubble or a dialog a
// while after its show was asked for. A length of 0 means no countdown.
//
// A view counts it in two steps of the UI frame: in its transform step while
// it fades (it is disabled then, so it is not processed) and in its
// processing once it is shown. In the frame a transform ends both steps run;
// the processing step then leaves the frame to the transform step.
#pragma once

#include "utils/tezTypes.h"

class cCountdown
{
public:
    // Starts again from the full length (0: none runs).
    void restart() { mRemaining = mLength; }
    void stop() { mRemaining = 0; }
    // The transform step's count: true once, when the countdown runs out.
    bool runInTransform(tez::Float _seconds)
    {
        mCountedInTransform = true;
        return run(_seconds);
    }
    // The processing step's count, unless the transform step counted this frame.
    bool runInProcess(tez::Float _seconds)
    {
        if (mCountedInTransform)
        {
            mCountedInTransform = false;
            return false;
        }
        return run(_seconds);
    }

    tez::Float getLength() const { return mLength; }
    void setLength(tez::Float _length) { mLength = _length; }
    // Seconds left; 0 when none runs.
    tez::Float getRemaining() const { return mRemaining; }

private:
    // Counts _seconds off a running countdown; true once, when it runs out.
    bool run(tez::Float _seconds)
    {
        if (mRemaining == 0)
            return false;
        mRemaining -= _seconds;
        if (mRemaining > 0)
            return false;
        mRemaining = 0;
        return true;
    }

    tez::Float mLength = 0;
    tez::Float mRemaining = 0;
    tez::Bool mCountedInTransform = false;
};
