// One way of finding the actor under the mouse. The pick manager holds one
// strategy at a time: it activates it, updates it once per frame after every
// scene was processed, updates it again and asks it for the pick record under
// the mouse on every mouse move and press, and deactivates it when another
// takes its place.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    struct sPickInfo;

    class cPickStrategy
    {
    public:
        // Inactive.
        cPickStrategy() = default;
        cPickStrategy(const cPickStrategy&) = delete;
        cPickStrategy& operator=(const cPickStrategy&) = delete;
        virtual ~cPickStrategy() = default;

        // Whether the strategy can run on this machine.
        virtual Bool isSupported() = 0;
        // Prepares the strategy; here: it becomes active.
        virtual void activate();
        // Per-frame work, after all scenes were processed.
        virtual void update(Float _seconds) = 0;
        // Releases what activate prepared; here: it becomes inactive.
        virtual void deactivate();
        // The pick record under the mouse, or null.
        virtual sPickInfo* getPickInfo() = 0;

        Bool isActive() const { return mActive; }

    private:
        Bool mActive = false;
    };
}
