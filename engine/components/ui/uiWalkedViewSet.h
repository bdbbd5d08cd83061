// A view set that the UI frame walks every frame (the process set, the
// absolute set). Views added or removed while it is walked are held as pending
// additions and removals and applied when the walk ends: a view added during a
// walk is not visited by it, one removed and not yet reached is skipped, one
// removed and added again before it is reached is visited. A view held with no
// work to do is not visited at all.
#pragma once

#include "views/uiView.h"

namespace tez
{
    class cWalkedViewSet
    {
    public:
        // _working: whether the walks visit the view.
        void add(cView* _view, Bool _working);
        void remove(cView* _view);
        // A held view gained work to do, or has none left; for a view not
        // held, nothing (add says it).
        void setWorking(cView* _view, Bool _working);
        // Start and end a walk; unlock applies the pending additions, then the
        // pending removals.
        void lock();
        void unlock();
        // lock, _step on every working view held when the walk starts and not
        // removed since nor in _discarded (views queued for deletion, whose
        // owners may be gone), unlock (also when a step throws).
        void walk(void (cView::*_step)(), const tViewSet& _discarded);

        const tViewSet& getViews() const { return mViews; }
        // The views the walks visit: the held ones with work to do (pending
        // additions included).
        const tViewSet& getWorkingViews() const { return mWorking; }
        Bool isWalking() const { return mWalking; }

    private:
        tViewSet mViews;
        // Kept up to date during walks too: a walk reads the flat copy of the
        // order it started with.
        tViewSet mWorking;
        tViewSet mPendingAdditions;
        tViewSet mPendingRemovals;
        Bool mWalking = false;
    };
}
