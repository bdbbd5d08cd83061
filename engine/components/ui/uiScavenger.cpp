/*
 * Discarded views collect in the UI's discard set, and freeing runs in two passes: the whole set
 * is detached first, and only then is anything deleted.
 */
#include "uiScavenger.h"

#include "uiUI.h"

namespace tez
{
    void cScavenger::discard(cView* _view)
    {
        if (!_view)
            return;
        cUI::getDiscardSet().insert(_view);
        _view->hide();
    }

    void cScavenger::freeAll()
    {
        try
        {
            tViewSet& discarded = cUI::getDiscardSet();
            if (discarded.empty())
                return;
            static tViewSet toFree;
            // One by one: detaching raises events, which may queue more views.
            while (!discarded.empty())
            {
                cView* view = discarded.front();
                // Taken out first, so a view that is queued again while it detaches is not lost.
                discarded.erase(view);
                view->setParent(nullptr);
                toFree.insert(view);
            }
            while (!toFree.empty())
            {
                cView* view = toFree.front();
                toFree.erase(view);
                delete view;
            }
            // Destructors may have queued more views; the recursion ends when a pass finds the set
            // empty.
            freeAll();
        }
        catch (...)
        {
            rethrowTraced("cScavenger::freeAll()");
        }
    }
}
