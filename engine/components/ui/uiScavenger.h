// Deferred deletion of views. A discarded view is hidden at once and stays in
// the tree and in memory until the end of the UI frame, so code of the current
// frame may still use it; then it is detached and deleted.
#pragma once

#include "utils/tezCallStack.h"

namespace tez
{
    class cView;

    class cScavenger
    {
    public:
        // Queues the view for deletion (once, however often it is queued) and
        // hides it. A null view is ignored.
        static void discard(cView* _view);
        // Detaches and deletes every queued view, then, in the same call, the
        // views their destructors queued.
        static void freeAll();
    };

    // Queues a view of any class for deletion at the end of the UI frame.
    template <typename T>
    void discard(T* _instance)
    {
        try
        {
            cScavenger::discard(_instance);
        }
        catch (...)
        {
            rethrowTraced("void discard(_Inherited *instance)");
        }
    }
}
