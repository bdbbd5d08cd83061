// A view set that the UI frame walks every frame (the process set, the
// absolute set). Views added or removed while it is walked are held as pending
// additions and removals and applied when the walk ends: a view added during a
// walk is not visited by it, one removed and not yet reached is skipped, one
// removed and added again before it is reached is visited.
#pragma once

#include "views/uiView.h"

namespace tez
{
    class cWalkedViewSet
    {
    public:
        void add(cView* _view);
        void remove(cView* _view);
        // Start and end a walk; unlock applies the pending additions, then the
        // pending removals.
        void lock();
        void unlock();
        // lock, _step on every view held when the walk starts and not removed
        // since, unlock (also when a step throws).
        void walk(void (cView::*_step)());

        const tViewSet& getViews() const { return mViews; }
        Bool isWalking() const { return mWalking; }

    private:
        tViewSet mViews;
        tViewSet mPendingAdditions;
        tViewSet mPendingRemovals;
        Bool mWalking = false;
    };
}
