#include "uiWalkedViewSet.h"

namespace tez
{
    void cWalkedViewSet::add(cView* _view, Bool _working)
    {
        if (_working)
            mWorking.insert(_view);
        if (!mWalking)
        {
            mViews.insert(_view);
            return;
        }
        mPendingRemovals.erase(_view);
        mPendingAdditions.insert(_view);
    }

    void cWalkedViewSet::remove(cView* _view)
    {
        mWorking.erase(_view);
        if (!mWalking)
        {
            mViews.erase(_view);
            return;
        }
        mPendingAdditions.erase(_view);
        mPendingRemovals.insert(_view);
    }

    void cWalkedViewSet::setWorking(cView* _view, Bool _working)
    {
        const Bool held = mWalking ? mPendingAdditions.contains(_view) ||
                                         (mViews.contains(_view) && !mPendingRemovals.contains(_view))
                                   : mViews.contains(_view);
        if (!held)
            return;
        if (_working)
            mWorking.insert(_view);
        else
            mWorking.erase(_view);
    }

    void cWalkedViewSet::lock()
    {
        mWalking = true;
    }

    void cWalkedViewSet::unlock()
    {
        // Keys only: a pending removal may name a view deleted during the walk.
        for (tViewSet::const_iterator it = mPendingAdditions.begin(); it != mPendingAdditions.end(); ++it)
            mViews.insertKeyed(it.key(), *it);
        for (tViewSet::const_iterator it = mPendingRemovals.begin(); it != mPendingRemovals.end(); ++it)
            mViews.eraseKey(it.key());
        mPendingAdditions.clear();
        mPendingRemovals.clear();
        mWalking = false;
    }

    void cWalkedViewSet::walk(void (cView::*_step)(), const tViewSet& _discarded)
    {
        struct sUnlockAtEnd
        {
            cWalkedViewSet& set;
            ~sUnlockAtEnd() { set.unlock(); }
        } unlockAtEnd{*this};

        lock();
        // The walk reads the order it starts with: views that gain or lose
        // work meanwhile are visited or passed over from the next walk on.
        for (const std::pair<uint64_t, cView*>& entry : mWorking.getOrder())
        {
            // A removed view may be deleted already: its key is read first.
            if ((mPendingRemovals.empty() || !mPendingRemovals.containsKey(entry.first)) &&
                (_discarded.empty() || !_discarded.contains(entry.second)))
                (entry.second->*_step)();
        }
    }
}
