// A countdown restarted from a set length: what hides a bubble or a dialog a
// while after it was shown. A length of 0 means no countdown.
#pragma once

#include "utils/tezTypes.h"

class cCountdown
{
public:
    // Starts again from the full length (0: none runs).
    void restart() { mRemaining = mLength; }
    void stop() { mRemaining = 0; }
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

    tez::Float getLength() const { return mLength; }
    void setLength(tez::Float _length) { mLength = _length; }
    // Seconds left; 0 when none runs.
    tez::Float getRemaining() const { return mRemaining; }

private:
    tez::Float mLength = 0;
    tez::Float mRemaining = 0;
};
