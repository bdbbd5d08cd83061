/*
 * Holds the interface's shared view sets as function-local statics, each built on first use, so a
 * view can enter its set however early it is constructed. Adding, removing, locking and walking
 * are passed on to the process and absolute sets, which put off membership changes while they are
 * walked. The draw set is walked here, and that walk also weeds out controls that are no longer
 * visible.
 */
#include "uiUI.h"

#include <vector>

namespace tez
{
    tViewSet& cUI::getAllViews()
    {
        static tViewSet views;
        return views;
    }

    cWalkedViewSet& cUI::processSet()
    {
        static cWalkedViewSet views;
        return views;
    }

    cWalkedViewSet& cUI::absoluteSet()
    {
        static cWalkedViewSet views;
        return views;
    }

    void cUI::addProcessView(cView* _view)
    {
        processSet().add(_view, _view->isProcessWorking());
    }

    void cUI::removeProcessView(cView* _view)
    {
        processSet().remove(_view);
    }

    void cUI::addAbsoluteView(cView* _view)
    {
        // Entered as working for good: setProcessWork reaches the process set only.
        absoluteSet().add(_view, true);
    }

    void cUI::removeAbsoluteView(cView* _view)
    {
        absoluteSet().remove(_view);
    }

    void cUI::lockProcessSet()
    {
        processSet().lock();
    }

    void cUI::unlockProcessSet()
    {
        processSet().unlock();
    }

    void cUI::lockAbsoluteSet()
    {
        absoluteSet().lock();
    }

    void cUI::unlockAbsoluteSet()
    {
        absoluteSet().unlock();
    }

    const tViewSet& cUI::getProcessSet()
    {
        return processSet().getViews();
    }

    const tViewSet& cUI::getWorkingProcessSet()
    {
        return processSet().getWorkingViews();
    }

    void cUI::setProcessWork(cView* _view, Bool _working)
    {
        processSet().setWorking(_view, _working);
    }

    const tViewSet& cUI::getAbsoluteSet()
    {
        return absoluteSet().getViews();
    }

    void cUI::processViews()
    {
        processSet().walk(&cView::process, getDiscardSet());
    }

    void cUI::absoluteProcessViews()
    {
        absoluteSet().walk(&cView::absoluteProcess, getDiscardSet());
    }

    tViewSet& cUI::getTransparenty()
    {
        static tViewSet views;
        return views;
    }

    tViewSet& cUI::getDiscardSet()
    {
        static tViewSet views;
        return views;
    }

    tDrawSet& cUI::getDrawSet()
    {
        static tDrawSet controls;
        return controls;
    }

    void cUI::forEachVisibleControl(void (*_collect)(cControl*))
    {
        // Static to keep its capacity between calls; every completed walk leaves it empty for the
        // next.
        static std::vector<cControl*> hidden;
        auto visit = [_collect](cControl* _control) {
            if (_control->isOwnVisible() && _control->isParentVisible())
                _collect(_control);
            else
                hidden.push_back(_control);
        };
        tDrawSet& drawSet = getDrawSet();
        const uint64_t version = drawSet.getVersion();
        for (const std::pair<cControl::tDeepKey, cControl*>& entry : drawSet.getOrder())
        {
            visit(entry.second);
            // A visit that changes the set makes the flat copy stale. With keys 1, 2, 3 and a
            // change during 2, forEachAbove goes on with 3, and the break keeps the old copy from
            // visiting 3 again.
            if (drawSet.getVersion() != version)
            {
                drawSet.forEachAbove(entry.first, visit);
                break;
            }
        }
        // Erasing inside visit would itself change the set and end the flat walk early.
        for (cControl* control : hidden)
            drawSet.erase(control);
        hidden.clear();
    }
}
