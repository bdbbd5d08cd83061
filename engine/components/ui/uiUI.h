// The UI's view sets, shared by all views: every live view, the views
// processed each frame (process set) and absolutely processed each frame
// (absolute set), the views whose fade runs (transparency set), the views
// queued for deletion (discard set) and the shown controls in draw order (draw
// set). Sets walk their views in creation order; the draw set in ascending
// depth, ties in creation order.
#pragma once

#include "uiWalkedViewSet.h"
#include "views/uiControl.h"

namespace tez
{
    class cUI
    {
    public:
        // Every live view: entered by the constructors, left by the destructor.
        static tViewSet& getAllViews();

        // Changes made while the set is walked take effect after the walk.
        static void addProcessView(cView* _view);
        static void removeProcessView(cView* _view);
        static void addAbsoluteView(cView* _view);
        static void removeAbsoluteView(cView* _view);
        static void lockProcessSet();
        static void unlockProcessSet();
        static void lockAbsoluteSet();
        static void unlockAbsoluteSet();
        static const tViewSet& getProcessSet();
        // The views of the process set that the process walk visits: those
        // whose process has work to do (cView::hasProcessWork).
        static const tViewSet& getWorkingProcessSet();
        // _view's process gained work, or has none left (cView::updateProcessWork).
        static void setProcessWork(cView* _view, Bool _working);
        static const tViewSet& getAbsoluteSet();
        // The walks of the UI frame: process on every working view of the
        // process set, absoluteProcess on every view of the absolute set,
        // that was not removed during the walk.
        static void processViews();
        static void absoluteProcessViews();

        static tViewSet& getTransparenty();
        static tViewSet& getDiscardSet();
        static tDrawSet& getDrawSet();

        // Calls _collect for every control of the draw set, in draw order, that
        // is visible in its own and its parent's flags; the others are taken
        // out of the draw set after the walk. The walk reads a flat copy of
        // the draw order, made again only when the draw set has changed; when
        // a call changes the set, the walk goes on through the set itself
        // from the first key above the current control's.
        static void forEachVisibleControl(void (*_collect)(cControl*));

    private:
        static cWalkedViewSet& processSet();
        static cWalkedViewSet& absoluteSet();
    };
}
