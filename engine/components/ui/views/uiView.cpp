/*
 * Keeps a tree of views in which each node combines its own flags with flags copied down from its
 * parent, and turns changes into virtual events. The public operations set an own flag and raise
 * an event; the onParent notices update the inherited copy in the children and raise the same
 * events further down. The default events end in cUI's process and absolute sets, which decide
 * what is stepped each frame. Fades run beside this: a request sets the fade state, then the view
 * either waits in the transparency set for changeTransparency or, below a parent, jumps to the end
 * state.
 */
#include "uiView.h"

#include "ui/uiScavenger.h"
#include "ui/uiUI.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"
#include <limits>

namespace tez
{
    namespace
    {
        // Starts at 1 and is shared by views and reserved places, so a reservation leaves a gap
        // that no view's own serial fills.
        uint64_t nextSerial()
        {
            static uint64_t serial = 0;
            return ++serial;
        }

        // Without a time service the step is 0, so a fade stands still instead of failing.
        Float frameTime()
        {
            iTime* time = iTime::getInstance();
            return time ? time->getFrameTime() : 0;
        }
    }

    uint64_t cView::reservePlace()
    {
        return nextSerial();
    }

    // The serial is set in the initializer list because the parent's child set is keyed by it:
    // addChild in the body must already find the final value.
    cView::cView(cView* _parent) : mParent(_parent), mSerial(nextSerial())
    {
        cUI::getAllViews().insert(this);
        if (!mParent)
            return;
        mParent->addChild(this);
        mParentEnabled = mParent->isEnabledInChain();
        mParentVisible = mParent->isVisible();
        mParentAbsoluteEnabled = mParent->isAbsoluteEnabledInChain();
    }

    cView::cView(const cView& _other)
        : mUserData(_other.mUserData),
          mVisible(_other.mVisible),
          mEnabled(_other.mEnabled),
          mAbsoluteEnabled(_other.mAbsoluteEnabled),
          mFrozen(_other.mFrozen),
          mSerial(nextSerial())
    {
        cUI::getAllViews().insert(this);
        // The sets are joined directly because a virtual enabled() called from this constructor
        // would reach only cView's version, the derived part not being made yet.
        if (mEnabled)
            cUI::addProcessView(this);
        if (mAbsoluteEnabled)
            cUI::addAbsoluteView(this);
    }

    // The serial is not assigned, so the view keeps its place in creation order and the key under
    // which sets hold it.
    cView& cView::operator=(const cView& _other)
    {
        if (&_other == this)
            return *this;
        // Leaving the parent properly keeps the tree consistent: the old
        // parent must not keep a child that no longer names it.
        if (mParent)
            mParent->removeChild(this);
        mParent = nullptr;
        mVisible = _other.mVisible;
        mEnabled = _other.mEnabled;
        mAbsoluteEnabled = _other.mAbsoluteEnabled;
        mFrozen = _other.mFrozen;
        mParentVisible = mParentEnabled = mParentAbsoluteEnabled = true;
        mTransparency = 0;
        mTransparencyState = TS_NONE;
        if (mEnabled)
            enabled();
        else
            cUI::removeProcessView(this);
        if (mAbsoluteEnabled)
            absoluteEnabled();
        else
            cUI::removeAbsoluteView(this);
        return *this;
    }

    cView::~cView()
    {
        cUI::getTransparenty().erase(this);
        // Each child's destructor calls removeChild on this view, which shrinks mChildren; the
        // loop relies on that to end and to never meet the same child twice.
        while (!mChildren.empty())
            delete mChildren.front();
        if (mParent)
            mParent->removeChild(this);
        cUI::removeProcessView(this);
        cUI::removeAbsoluteView(this);
        cUI::getAllViews().erase(this);
        cUI::getDiscardSet().erase(this);
    }

    Int cView::getType()
    {
        return VT_VIEW;
    }

    void cView::process()
    {
    }

    void cView::absoluteProcess()
    {
    }

    void cView::freeze()
    {
        setFrozen(true);
    }

    void cView::unfreeze()
    {
        setFrozen(false);
    }

    Bool cView::isFrozen()
    {
        return mFrozen;
    }

    void cView::addChild(cView* _child)
    {
        mChildren.insert(_child);
    }

    void cView::removeChild(cView* _child)
    {
        mChildren.erase(_child);
    }

    void cView::loadXML(iXml* _xml)
    {
        // The flags start as false, which is what makes an absent attribute hide or disable the
        // view.
        Bool visibleFlag = false;
        Bool enabledFlag = false;
        Bool absoluteFlag = false;
        fromString(visibleFlag, _xml->getAttribute("Visible"));
        fromString(enabledFlag, _xml->getAttribute("Enable"));
        fromString(mTransparencySpeed, _xml->getAttribute("TranparencySpeed"));
        fromString(absoluteFlag, _xml->getAttribute("AbsoluteEnable"));

        setVisible(visibleFlag);
        if (enabledFlag)
            enable();
        else
            disable();
        if (absoluteFlag)
            absoluteEnable();
    }

    void cView::bindChildren(iXml* _xml, std::initializer_list<sChildBinding> _table)
    {
        for (const sChildBinding& row : _table)
        {
            iXml* child = nullptr;
            if (_xml->getChild(row.mElement, child))
                row.mView->loadXML(child);
            else if (row.mNeed == REQUIRED)
                log::warning("The layout '" + _xml->getDocumentName() + "' has no element '" + row.mElement +
                             "': its control is left as made");
        }
    }

    void cView::showed()
    {
        // Hiding raised disabled without clearing mEnabled, so showing has to raise enabled again
        // to resume processing. A child still marked as hidden only records the enabled notice;
        // the shown notice that follows then finds its chain enabled and starts it.
        if (isEnabledInChain())
        {
            enabled();
            forEachChild(&cView::onParentEnabled);
        }
        forEachChild(&cView::onParentShown);
        mTransparencyState = TS_NONE;
    }

    void cView::hid()
    {
        // Only the event is raised; mEnabled stays set, so showed can restore processing. The
        // children's inherited enabled flag does go to false, so enabling a child meanwhile starts
        // nothing until this view is shown.
        if (isEnabledInChain())
        {
            disabled();
            forEachChild(&cView::onParentDisabled);
        }
        forEachChild(&cView::onParentHidden);
        // Ends a running fade: advanceFade does nothing for TS_NONE, so hiding or showing a view
        // in the middle of a discarding fade also cancels the discard.
        mTransparencyState = TS_NONE;
    }

    Bool cView::hasProcessWork() const
    {
        return true;
    }

    // Tells cUI only when the answer differs from the stored one, so calling it every frame costs
    // one virtual call and a comparison.
    void cView::updateProcessWork()
    {
        const Bool working = hasProcessWork();
        if (working == mProcessWorking)
            return;
        mProcessWorking = working;
        cUI::setProcessWork(this, working);
    }

    void cView::parentTransparenty()
    {
        forEachChild(&cView::parentTransparenty);
    }

    void cView::enabled()
    {
        cUI::addProcessView(this);
    }

    void cView::disabled()
    {
        cUI::removeProcessView(this);
    }

    void cView::absoluteEnabled()
    {
        cUI::addAbsoluteView(this);
    }

    void cView::absoluteDisabled()
    {
        cUI::removeAbsoluteView(this);
    }

    void cView::show()
    {
        try
        {
            mVisible = true;
            // A view shown in the middle of a fade jumps to full transparency value 1. If an
            // ancestor is hidden, showed is not raised here but later, through onParentShown.
            setOwnTransparency(1);
            if (isVisible())
                showed();
        }
        catch (...)
        {
            rethrowTraced("void cView::show()");
        }
    }

    void cView::hide()
    {
        mVisible = false;
        setOwnTransparency(0);
        hid();
        // The default hid has already sent this notice, so children get it twice. As
        // onParentHidden doubles it again through its own hid, a child receives 2 hid events, a
        // grandchild 4.
        forEachChild(&cView::onParentHidden);
    }

    void cView::setVisible(Bool _visible)
    {
        if (_visible)
            show();
        else
            hide();
    }

    void cView::enable()
    {
        try
        {
            if (mEnabled)
                return;
            mEnabled = true;
            // On a hidden view only the own flag is kept; showed raises the event and informs the
            // children once the view appears.
            if (isEnabledInChain() && isVisible())
            {
                forEachChild(&cView::onParentEnabled);
                enabled();
            }
        }
        catch (...)
        {
            rethrowTraced("void cView::enable()");
        }
    }

    void cView::disable()
    {
        if (!mEnabled)
            return;
        mEnabled = false;
        forEachChild(&cView::onParentDisabled);
        disabled();
    }

    void cView::absoluteEnable()
    {
        try
        {
            if (mAbsoluteEnabled)
                return;
            mAbsoluteEnabled = true;
            // Visibility plays no part here, unlike in enable. Under an ancestor that is not
            // absolute-enabled only the flag is stored, and onParentAbsoluteEnabled acts on it
            // later.
            if (isAbsoluteEnabledInChain())
            {
                forEachChild(&cView::onParentAbsoluteEnabled);
                absoluteEnabled();
            }
        }
        catch (...)
        {
            rethrowTraced("void cView::absoluteEnable()");
        }
    }

    void cView::absoluteDisable()
    {
        if (!mAbsoluteEnabled)
            return;
        mAbsoluteEnabled = false;
        forEachChild(&cView::onParentAbsoluteDisabled);
        absoluteDisabled();
    }

    // Frozen has no inherited copy: the value is written into each view present now, so a child
    // added afterwards keeps its own.
    void cView::setFrozen(Bool _frozen)
    {
        forEachChild(&cView::setFrozen, _frozen);
        mFrozen = _frozen;
    }

    void cView::setParent(cView* _parent)
    {
        if (_parent == mParent)
            return;
        if (mParent)
            mParent->removeChild(this);
        mParent = _parent;
        if (!mParent)
        {
            // A root has no ancestor to hide it, so the inherited visible flag becomes true and,
            // if the view's own flag is set, the subtree is shown.
            onParentShown();
            return;
        }
        mParent->addChild(this);
        const Bool parentVisible = mParent->isVisible();
        // Notices go out only for an inherited flag that really differs. Moving from a visible,
        // enabled parent to a visible, disabled one skips this block and raises only
        // onParentDisabled below.
        if (mParentVisible != parentVisible)
        {
            if (parentVisible)
                onParentShown();
            else
                onParentHidden();
        }
        const Bool parentEnabled = mParent->isEnabledInChain();
        if (mParentEnabled != parentEnabled)
        {
            if (parentEnabled)
                onParentEnabled();
            else
                onParentDisabled();
        }
    }

    Bool cView::isValid(const cView* _view)
    {
        try
        {
            return _view != nullptr;
        }
        catch (...)
        {
            rethrowTraced("Bool cView::isValid(const cView *_view)");
        }
    }

    // Only the topmost view's value counts; the own transparency of the views in between is
    // ignored.
    Float cView::getRootTransparency() const
    {
        const cView* root = this;
        while (root->mParent)
            root = root->mParent;
        return root->mTransparency;
    }

    void cView::forEachChild(void (cView::*_operation)())
    {
        mChildren.forEach([_operation](cView* _child) { (_child->*_operation)(); });
    }

    void cView::forEachDescendant(cView* _view, void (*_function)(cView*))
    {
        if (!_function)
            return;
        // _view must not be null, and the function must not delete it, since its children are read
        // right afterwards.
        _function(_view);
        _view->mChildren.forEach([_function](cView* _child) { forEachDescendant(_child, _function); });
    }

    void cView::showTransparently()
    {
        try
        {
            mVisible = true;
            if (isVisible())
                showed();
            // Set after showed, which resets the state to TS_NONE and would otherwise cancel the
            // fade. The transparency is not reset: a fade-out interrupted at 0.4 climbs back from
            // 0.4.
            mTransparencyState = TS_FADE_IN;
            runFade();
        }
        catch (...)
        {
            rethrowTraced("void cView::showTransparently()");
        }
    }

    void cView::hideTransparently()
    {
        try
        {
            mTransparencyState = TS_FADE_OUT;
            // Raises the events but leaves mEnabled set, so a later show resumes processing. The
            // view itself stays visible until the fade reaches 0.
            if (mEnabled)
            {
                disabled();
                forEachChild(&cView::onParentDisabled);
            }
            runFade();
        }
        catch (...)
        {
            rethrowTraced("void cView::hideTransparently()");
        }
    }

    void cView::discardTransparently()
    {
        try
        {
            // Unlike hideTransparently, this clears the own enabled flags. The state must be set
            // before runFade, which under a parent reads it at once.
            mTransparencyState = TS_FADE_OUT_DISCARD;
            disable();
            absoluteDisable();
            runFade();
        }
        catch (...)
        {
            rethrowTraced("void cView::discardTransparently()");
        }
    }

    void cView::changeTransparency()
    {
        try
        {
            // Only a root fades; a view given a parent during its fade ends it.
            if (mParent)
                advanceFade(std::numeric_limits<Float>::infinity());
            else
                advanceFade(frameTime() * mTransparencySpeed);
        }
        catch (...)
        {
            rethrowTraced("void cView::changeTransparency()");
        }
    }

    void cView::runFade()
    {
        if (!mParent)
        {
            cUI::getTransparenty().insert(this);
            return;
        }
        log::warning("a fade asked of a view that has a parent ends at once");
        // An infinite step passes either end from any value, and the clamping in advanceFade then
        // leaves exactly 1 or 0.
        advanceFade(std::numeric_limits<Float>::infinity());
    }

    void cView::advanceFade(Float _step)
    {
        switch (mTransparencyState)
        {
        case TS_FADE_IN:
            mTransparency += _step;
            if (mTransparency >= 1)
            {
                mTransparency = 1;
                mTransparencyState = TS_NONE;
            }
            break;
        case TS_FADE_OUT:
        case TS_FADE_OUT_DISCARD:
            mTransparency -= _step;
            if (mTransparency <= 0)
            {
                // Read before the state is cleared here and again by hide, or the request to
                // discard would be lost.
                const Bool discardAfter = mTransparencyState == TS_FADE_OUT_DISCARD;
                mTransparency = 0;
                mTransparencyState = TS_NONE;
                hide();
                // Relies on discard deleting the view later, at the end of the UI frame:
                // parentTransparenty is still called on it below.
                if (discardAfter)
                    discard(this);
            }
            break;
        default:
            break;
        }
        parentTransparenty();
    }

    void cView::setOwnTransparency(Float _transparency)
    {
        const Bool changed = mTransparency != _transparency;
        // Stored before the event, so a handler that asks for the root's transparency sees the new
        // value.
        mTransparency = _transparency;
        if (changed)
            parentTransparenty();
    }

    void cView::onParentShown()
    {
        mParentVisible = true;
        // A view hidden by its own flag stops the notice; its descendants keep their inherited
        // flag false until it is shown itself.
        if (!mVisible)
            return;
        if (isEnabledInChain())
            enabled();
        forEachChild(&cView::onParentShown);
        showed();
    }

    void cView::onParentHidden()
    {
        // Passed on without looking at mVisible, so the whole subtree is marked hidden whatever
        // its own flags are.
        mParentVisible = false;
        forEachChild(&cView::onParentHidden);
        hid();
    }

    void cView::onParentEnabled()
    {
        // Recorded even when the view is hidden or disabled itself, so that a later show or enable
        // finds the right chain state.
        mParentEnabled = true;
        if (!isEnabledInChain() || !isVisible())
            return;
        forEachChild(&cView::onParentEnabled);
        enabled();
    }

    // Goes down unconditionally; views that were not being processed get disabled as well, so
    // overrides must accept it without a matching enabled.
    void cView::onParentDisabled()
    {
        mParentEnabled = false;
        forEachChild(&cView::onParentDisabled);
        disabled();
    }

    void cView::onParentAbsoluteEnabled()
    {
        mParentAbsoluteEnabled = true;
        // A view without its own flag stops the notice here, and absoluteEnable informs its
        // children when that flag is set.
        if (!mAbsoluteEnabled)
            return;
        forEachChild(&cView::onParentAbsoluteEnabled);
        absoluteEnabled();
    }

    void cView::onParentAbsoluteDisabled()
    {
        mParentAbsoluteEnabled = false;
        forEachChild(&cView::onParentAbsoluteDisabled);
        absoluteDisabled();
    }
}
