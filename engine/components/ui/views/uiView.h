// The node of the interface tree and the base of every window, screen, widget
// and control. A view has a parent and children and three on/off properties,
// each held twice: as the view's own flag and as a flag inherited from its
// ancestors. Visible, enabled and absolute-enabled, plus a frozen flag.
//
// Changing a flag raises virtual events on the view and its subtree; the
// default events keep the UI's view sets up to date (cUI): a view that is
// visible and enabled in its whole chain is processed every UI frame (while its
// process has work to do), one that is absolute-enabled in its whole chain is
// absolutely processed whether visible or not. Events repeat: a view k levels below a hidden view receives
// `hid` 2^k times, so every event effect must tolerate repeats.
//
// A root view (no parent) can fade its transparency in or out; every sprite
// drawn below a root is multiplied by the root's transparency. A fade asked of
// a view that has a parent ends at once.
//
// Views are deleted only through tez::discard (at the end of the UI frame) or
// as children of a deleted view. Code that walks a view's children must not
// re-parent or delete them.
#pragma once

#include "uiKeyedSet.h"
#include "utils/tezTypes.h"
#include <cstdint>
#include <initializer_list>

namespace tez
{
    class cView;
    class iXml;

    // Orders views by creation serial: walks see views in the order they were made.
    struct sViewKey
    {
        static uint64_t of(const cView* _view);
    };

    // An ordered set of views, in creation order.
    typedef tKeyedSet<uint64_t, cView, sViewKey> tViewSet;

    enum eViewType
    {
        VT_VIEW = 0,        // plain views and background panels
        VT_CONTROL = 1,     // controls that are not pictures
        VT_PICTURE = 2,     // pictures and their family, except buttons
        VT_BUTTON = 4,
        VT_PYRO = 5         // particle-effect controls
    };

    enum eTransparencyState
    {
        TS_NONE = 0,
        TS_FADE_IN = 1,
        TS_FADE_OUT = 2,            // then hide
        TS_FADE_OUT_DISCARD = 3     // then hide and discard
    };

    class cView
    {
    public:
        // A hidden, disabled view that is not processed; under _parent (may be
        // null) with the parent's chain flags inherited. No event is raised.
        explicit cView(cView* _parent);
        // The view part of a clone: a root without children that keeps the
        // source's own flags and user data; it joins the process and absolute
        // sets when those flags are set.
        cView(const cView& _other);
        // Takes the source's own flags, becomes a root (leaving its parent)
        // with inherited flags set and no fade, and joins or leaves the process
        // and absolute sets to match. User data and children stay.
        cView& operator=(const cView& _other);

        // eViewType.
        virtual Int getType();
        // Per-frame step while visible and enabled in the chain.
        virtual void process();
        // Whether process has work to do; the process walk passes over the
        // views that have none. True here: a class whose process may have
        // nothing to do answers for itself and calls updateProcessWork
        // whenever that may have changed (at the latest from its process).
        virtual Bool hasProcessWork() const;
        // Asks hasProcessWork again and lets the process walk visit or pass
        // over the view accordingly. Not from a constructor: a class's answer
        // is only right once the whole object is made.
        void updateProcessWork();
        // The answer of hasProcessWork when last asked (true at first).
        Bool isProcessWorking() const { return mProcessWorking; }
        // Per-frame step while absolute-enabled in the chain.
        virtual void absoluteProcess();
        // Set or clear the frozen flag on the whole subtree (children first).
        virtual void freeze();
        virtual void unfreeze();
        virtual Bool isFrozen();
        virtual void addChild(cView* _child);
        virtual void removeChild(cView* _child);
        // "Visible", "Enable", "TranparencySpeed", "AbsoluteEnable". Absent
        // "Visible" hides the view, absent "Enable" disables it, absent
        // "AbsoluteEnable" leaves absolute enabling as it is.
        virtual void loadXML(iXml* _xml);

        // Events. The defaults keep the view sets in step and pass the change
        // down to the children.
        // The view became visible in its chain (raised again on a repeat show).
        virtual void showed();
        // The view became hidden (raised again on a repeat hide).
        virtual void hid();
        // The transparency of the view or of an ancestor changed.
        virtual void parentTransparenty();
        // The view must be processed / no longer be processed.
        virtual void enabled();
        virtual void disabled();
        // The view must be absolutely processed / no longer be.
        virtual void absoluteEnabled();
        virtual void absoluteDisabled();

        // Flag operations.
        void show();
        void hide();
        void setVisible(Bool _visible);
        // Processing starts only while the view is also visible in its chain.
        void enable();
        void disable();
        void absoluteEnable();
        void absoluteDisable();
        // The recursive step of freeze and unfreeze.
        void setFrozen(Bool _frozen);
        // Moves the view under _parent (null: makes it a root) and brings its
        // inherited visible and enabled flags in line, raising the events.
        void setParent(cView* _parent);
        // True when the pointer is not null.
        static Bool isValid(const cView* _view);

        Bool isVisible() const { return mVisible && mParentVisible; }
        Bool isEnabledInChain() const { return mEnabled && mParentEnabled; }
        Bool isAbsoluteEnabledInChain() const { return mAbsoluteEnabled && mParentAbsoluteEnabled; }
        Bool isBeingDiscarded() const { return mTransparencyState == TS_FADE_OUT_DISCARD; }
        // Visible and enabled in the chain, and not frozen.
        Bool isActive() { return isVisible() && isEnabledInChain() && !isFrozen(); }
        // The transparency of the root of this view's tree.
        Float getRootTransparency() const;

        // Own flags.
        Bool isOwnVisible() const { return mVisible; }
        Bool isOwnEnabled() const { return mEnabled; }
        Bool isOwnAbsoluteEnabled() const { return mAbsoluteEnabled; }
        // Inherited flags.
        Bool isParentVisible() const { return mParentVisible; }
        Bool isParentEnabled() const { return mParentEnabled; }
        Bool isParentAbsoluteEnabled() const { return mParentAbsoluteEnabled; }

        cView* getParent() const { return mParent; }
        const tViewSet& getChildren() const { return mChildren; }
        // Unique, ascending with creation (clones included).
        uint64_t getSerial() const { return mSerial; }
        // A serial taken now for views made later: their place in the order
        // of equal depths (cControl::setPlace).
        static uint64_t reservePlace();

        Float getTransparency() const { return mTransparency; }
        Float getTransparencySpeed() const { return mTransparencySpeed; }
        void setTransparencySpeed(Float _speed) { mTransparencySpeed = _speed; }
        // eTransparencyState.
        Int getTransparencyState() const { return mTransparencyState; }

        // A value the owner attaches to the view (a number or a pointer).
        uintptr_t getUserData() const { return mUserData; }
        void setUserData(uintptr_t _data) { mUserData = _data; }

        // Calls the member operation on every child in set order.
        void forEachChild(void (cView::*_operation)());
        template <typename A>
        void forEachChild(void (cView::*_operation)(A), A _argument)
        {
            mChildren.forEach([&](cView* _child) { (_child->*_operation)(_argument); });
        }
        // Calls _function on _view, then on each child's subtree in set order
        // (pre-order). A null function does nothing.
        static void forEachDescendant(cView* _view, void (*_function)(cView*));

        // Fades of a root view; on a view with a parent the fade's end state
        // is applied at once (with a warning in the log).
        // Shows the view and raises its transparency to 1 over time.
        void showTransparently();
        // Stops processing at once, lowers the transparency to 0, then hides.
        void hideTransparently();
        // Disables the view at once, fades it out, hides and discards it.
        void discardTransparently();
        // One fade step with the frame time; the UI frame calls it for every
        // view of the transparency set.
        void changeTransparency();

    protected:
        // Only the scavenger deletes a view, and a view its children.
        friend class cScavenger;
        // Deletes the children first, leaves the parent and every view set.
        // Raises no event.
        virtual ~cView();

        // Sets the own transparency without raising an event.
        void setTransparency(Float _transparency) { mTransparency = _transparency; }
        // Whether a window needs a layout element to work.
        enum eChildNeed
        {
            OPTIONAL,
            REQUIRED
        };
        // One row of a view's binding table: the layout element mElement
        // loads into the child view mView.
        struct sChildBinding
        {
            String mElement;
            cView* mView;
            eChildNeed mNeed;
        };
        // The one way a view binds its child controls to its layout: for each
        // row in order, the first child element of _xml of that name goes to
        // the view's loadXML. A missing element leaves the view as it was
        // made; a missing REQUIRED one is logged as a warning naming the
        // element and the layout's document. Rows may share an element.
        static void bindChildren(iXml* _xml, std::initializer_list<sChildBinding> _table);

        // Notices a child receives from its parent; each passes further down.
        void onParentShown();
        void onParentHidden();
        void onParentEnabled();
        void onParentDisabled();
        void onParentAbsoluteEnabled();
        void onParentAbsoluteDisabled();

    private:
        // Sets the own transparency; raises parentTransparenty when it changed.
        void setOwnTransparency(Float _transparency);
        // Moves the fade by _step transparency units and finishes it at its end.
        void advanceFade(Float _step);
        // Enters the transparency set, or, with a parent, ends the fade at once.
        void runFade();

        Float mTransparency = 0;
        Float mTransparencySpeed = 3.3f;
        Int mTransparencyState = TS_NONE;
        uintptr_t mUserData = 0;
        tViewSet mChildren;
        cView* mParent = nullptr;
        Bool mVisible = false;
        Bool mParentVisible = true;
        Bool mEnabled = false;
        Bool mParentEnabled = true;
        Bool mAbsoluteEnabled = false;
        Bool mParentAbsoluteEnabled = true;
        Bool mFrozen = false;
        Bool mProcessWorking = true;
        uint64_t mSerial;
    };

    inline uint64_t sViewKey::of(const cView* _view)
    {
        return _view->getSerial();
    }
}
