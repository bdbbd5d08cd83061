// Runs tweens: every step advances each tween of the list by the frame time,
// eases its properties and tells the listeners when a tween starts, steps and
// completes. A tweener is a control, so it can live in the view tree and be
// stepped by the UI frame (process), or be stepped by its owner (step).
//
// A tween's life: added → started (start event, sent by the first step that
// reaches it) → delay phase (the step in which the delay is passed only ends
// the phase; time beyond it is dropped, so even a tween without delay spends
// its first step there) → running (eased values, step events) → completed
// (complete event, then the tween leaves the list). A tween removed before
// that stops without a complete event. Listeners are not owned; tweens are
// owned only when handed over with adoptTween.
//
// Listeners may, inside their events, remove or delete the tween concerned,
// remove any tween or listener, and add tweens and listeners; once a tween
// has left the list the tweener no longer touches it.
#pragma once

#include "ui/views/uiControl.h"
#include "uiTweenerListener.h"
#include "uiTweenerParam.h"
#include "uiWalkedList.h"

#include <memory>
#include <vector>

namespace tween
{
    // The event kinds of dispatchEvent.
    enum eTweenEvent
    {
        TE_START = 0,
        TE_STEP = 1,
        TE_COMPLETE = 2
    };

    class Tweener : public tez::cControl
    {
    public:
        typedef tWalkedList<TweenerParam> tTweens;
        typedef tWalkedList<TweenerListener> tListeners;

        // A hidden control under _parent with no tweens and no listeners.
        explicit Tweener(tez::cView* _parent);
        Tweener(const Tweener&) = delete;
        Tweener& operator=(const Tweener&) = delete;

        // step with the engine's frame time (tez::iTime::getFrameTime).
        void process() override;

        // Appends the tween. A null tween, or a transition or equation outside
        // the easing table, is refused with Ogre's invalid-parameters
        // exception and the list stays as it was.
        void addTween(TweenerParam* _tween);
        // addTween, and the tweener owns the tween from now on: it deletes it
        // once it has left the list (completed or removed), after the step
        // that walked it, or with the tweener.
        void adoptTween(TweenerParam* _tween);
        // Appends the listener; a null listener is refused as above.
        void addListener(TweenerListener* _listener);
        // Remove every entry equal to the argument.
        void removeTween(TweenerParam* _tween);
        void removeListener(TweenerListener* _listener);

        // Advances every tween, in the order they were added, by _dt seconds.
        void step(Float _dt);
        // Sends event _event (eTweenEvent) about _tween to every listener, in
        // the order they were added. An unknown kind throws Ogre's
        // invalid-parameters exception.
        void dispatchEvent(TweenerParam& _tween, Int _event);
        // Writes into each non-null target the tween's curve at its elapsed
        // time, from the initial towards the final value. A tween whose
        // duration is not positive has no curve to follow: its targets take
        // their final values.
        void updateProperties(TweenerParam& _tween);

        // The running tweens: empty when every animation has ended.
        const tTweens& getTweens() const { return mTweens; }
        const tListeners& getListeners() const { return mListeners; }

    protected:
        // Deletes the tweens it owns; forgets the others and the listeners.
        ~Tweener() override;

    private:
        // One tween's share of a step.
        void advance(TweenerParam& _tween, Float _dt);
        // Deletes the owned tweens that left the list, unless a step walks.
        void deleteFinished();

        tTweens mTweens;
        tListeners mListeners;
        std::vector<std::unique_ptr<TweenerParam>> mOwned;
        // Owned tweens that left the list, deleted once no step walks.
        std::vector<TweenerParam*> mFinished;
        Int mSteps = 0;
    };
}
