/*
 * Drives a tweener through fixed time steps and compares the events it raises and the values it
 * writes with hand-worked sequences. A recording listener logs each event, and its hooks let a
 * test remove or delete tweens and listeners in the middle of a step. The fixture registers that
 * listener, and its step() returns just the events of one step. A tween's first step sends the
 * start event and writes no value, so most tests take one step before they look at values. Tweens
 * stay owned by the test while the tweener lists them by pointer.
 */
#include "tezTestDiscard.h"
#include "tezTestLog.h"
#include "ui/tween/uiEasingTable.h"
#include "ui/tween/uiTweener.h"
#include "ui/uiUI.h"
#include "utils/tezTime.h"
#include <OgreException.h>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace tween;

namespace
{
    // Records every event as "<event> <tween name>", with the watched value
    // at that moment; actions may be hooked onto the events.
    class cRecorder : public TweenerListener
    {
    public:
        // The log is held by reference, so several recorders can write into one list and reveal
        // the order in which they were called. The tag tells them apart.
        explicit cRecorder(std::vector<std::string>& _log, const std::string& _tag = "") : mLog(_log), mTag(_tag)
        {
        }

        void onStart(TweenerParam& _tween) override { record("start", _tween, onStartDo); }
        void onStep(TweenerParam& _tween) override { record("step", _tween, onStepDo); }
        void onComplete(TweenerParam& _tween) override { record("complete", _tween, onCompleteDo); }

        // Names tweens in the log; unnamed tweens show as "?".
        std::map<const TweenerParam*, std::string> names;
        // An empty hook means the event is only logged.
        std::function<void(TweenerParam&)> onStartDo, onStepDo, onCompleteDo;

    private:
        // The entry, including the name lookup, is written before the action runs, because an
        // action may delete the tween or even this recorder.
        void record(const char* _event, TweenerParam& _tween, const std::function<void(TweenerParam&)>& _action)
        {
            std::map<const TweenerParam*, std::string>::const_iterator name = names.find(&_tween);
            mLog.push_back(mTag + _event + " " + (name == names.end() ? "?" : name->second));
            if (_action)
                _action(_tween);
        }

        std::vector<std::string>& mLog;
        std::string mTag;
    };

    typedef std::vector<std::string> tEvents;

    class cTweenerTest : public ::testing::Test
    {
    protected:
        cTweenerTest() : mTweener(new Tweener(nullptr)), mRecorder(mEvents)
        {
            mTweener->addListener(&mRecorder);
        }
        // This body runs before the members are destroyed, so the tweener goes while mRecorder,
        // still registered as its listener, exists.
        ~cTweenerTest() override { tez::test::discardNow(mTweener); }

        // A tween of one value from _from to _to.
        std::unique_ptr<TweenerParam> makeTween(Float* _target, Float _from, Float _to, Float _time,
                                                Int _transition = 0, Int _equation = EQ_EASE_IN, Float _delay = 0)
        {
            // The caller keeps ownership. addTween() receives the bare pointer, and tests read the
            // tween's state after it has left the list.
            std::unique_ptr<TweenerParam> tween(new TweenerParam);
            TweenerProperty property;
            property.target = _target;
            property.initialValue = _from;
            property.finalValue = _to;
            tween->properties.push_back(property);
            tween->time = _time;
            tween->transition = _transition;
            tween->equation = _equation;
            tween->delay = _delay;
            return tween;
        }

        // One step; the events it raised.
        tEvents step(Float _dt)
        {
            // Clearing first limits the result to this step. It is returned as a copy, so later
            // steps do not alter it.
            mEvents.clear();
            mTweener->step(_dt);
            return mEvents;
        }

        tez::test::cCapturedLog mLog;
        tez::cTime mClock;
        Tweener* mTweener;
        // Declared before mRecorder, which takes a reference to it on construction.
        tEvents mEvents;
        cRecorder mRecorder;
    };
}

TEST_F(cTweenerTest, LinearTweenStepsFromZeroToTen)
{
    Float value = 0;
    std::unique_ptr<TweenerParam> tween = makeTween(&value, 0, 10, 1);
    mRecorder.names[tween.get()] = "a";
    mTweener->addTween(tween.get());

    const struct
    {
        Float value;
        tEvents events;
    } steps[] = {
        {0, {"start a"}},   // the first step only leaves the delay phase
        {2.5f, {"step a"}}, {5, {"step a"}}, {7.5f, {"step a"}},
        {10, {"step a", "complete a"}},
        {10, {}},           // gone from the list
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i)
    {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        // The step itself runs inside this expectation, so the value may only be checked after it.
        // Exact comparison works because 0.25 and the resulting values are exact in binary.
        EXPECT_EQ(steps[i].events, step(0.25f));
        EXPECT_EQ(steps[i].value, value);
    }
    EXPECT_TRUE(mTweener->getTweens().empty());
    EXPECT_TRUE(tween->started);
    EXPECT_TRUE(tween->delayFinished);
    // The count stops at the duration: four steps of 0.25 after the start make 1, and the sixth
    // step no longer reaches the tween.
    EXPECT_EQ(1.0f, tween->timeCount);
}

TEST_F(cTweenerTest, DelayedTweenWaitsAndTweensRunInTheirOrder)
{
    Float a = 0, b = 0;
    std::unique_ptr<TweenerParam> first = makeTween(&a, 0, 10, 0.5f);
    // The start event comes at once, even with a delay. The delay must be exceeded, not just
    // reached: the count is 0.25, then 0.5, then 0.75, and the third step ends the delay silently.
    // Until then the target keeps its 0 and is not set to the initial 100. The next two steps give
    // 50 and 0.
    std::unique_ptr<TweenerParam> second = makeTween(&b, 100, 0, 0.5f, 0, EQ_EASE_OUT, 0.5f);
    mRecorder.names[first.get()] = "a";
    mRecorder.names[second.get()] = "b";
    mTweener->addTween(first.get());
    mTweener->addTween(second.get());

    const struct
    {
        Float a, b;
        tEvents events;
    } steps[] = {
        {0, 0, {"start a", "start b"}},    // b: 0.25 s of its 0.5 s delay at once
        {5, 0, {"step a"}},                // b: 0.5 s, not past the delay yet
        {10, 0, {"step a", "complete a"}}, // b leaves its delay; the extra 0.25 s is dropped
        {10, 50, {"step b"}},
        {10, 0, {"step b", "complete b"}},
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i)
    {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(steps[i].events, step(0.25f));
        EXPECT_EQ(steps[i].a, a);
        EXPECT_EQ(steps[i].b, b);
    }
    EXPECT_TRUE(mTweener->getTweens().empty());
}

TEST_F(cTweenerTest, LargeStepClampsToTheEndValue)
{
    Float value = 0;
    // Quad ease-out from 3 to 7 over 1 s.
    std::unique_ptr<TweenerParam> tween = makeTween(&value, 3, 7, 1, 4, EQ_EASE_OUT);
    mTweener->addTween(tween.get());
    step(0.1f);
    // The first step leaves the target alone, so it still holds its own 0 and not the initial
    // value 3.
    EXPECT_EQ(0, value);
    step(0.6f);
    // At 0.6 of the duration the ease-out has covered 1 - 0.4 * 0.4 = 0.84 of the change, so the
    // value is 3 + 4 * 0.84 = 6.36.
    EXPECT_NEAR(3 + 4 * (1 - 0.4 * 0.4), value, 1e-5);
    // 0.6 + 5 would overshoot the duration, but the time is cut to 1, so the target lands exactly
    // on 7 and the tween completes in the same step.
    EXPECT_EQ((tEvents{"step ?", "complete ?"}), step(5));
    EXPECT_EQ(7, value);
    EXPECT_EQ(1, tween->timeCount);
}

TEST_F(cTweenerTest, NullTargetsAreSkippedAndTheTweenStillRuns)
{
    Float value = 0;
    // The first property has no target and the second has one, so the run must pass over the null
    // and still write the 8.
    std::unique_ptr<TweenerParam> tween = makeTween(nullptr, 0, 1, 0.5f);
    TweenerProperty second;
    second.target = &value;
    second.initialValue = 4;
    second.finalValue = 8;
    tween->properties.push_back(second);
    mTweener->addTween(tween.get());
    EXPECT_EQ((tEvents{"start ?"}), step(0.5f));
    EXPECT_EQ((tEvents{"step ?", "complete ?"}), step(0.5f));
    EXPECT_EQ(8, value);
}

TEST_F(cTweenerTest, OwnerMayDeleteTheTweenWhenItCompletes)
{
    Float a = 0, b = 0;
    // Ownership is released because the complete hook deletes this tween. A smart pointer would
    // delete it a second time.
    TweenerParam* first = makeTween(&a, 0, 1, 0.25f).release();
    std::unique_ptr<TweenerParam> second = makeTween(&b, 0, 1, 1);
    mRecorder.names[first] = "a";
    mRecorder.names[second.get()] = "b";
    mRecorder.onCompleteDo = [&](TweenerParam& _tween) {
        // Names are keyed by address, so the entry goes before the memory can be reused for
        // another object.
        mRecorder.names.erase(&_tween);
        delete &_tween;
    };
    mTweener->addTween(first);
    mTweener->addTween(second.get());
    step(0.25f);
    // The deleted tween's successor is still advanced in the same step.
    EXPECT_EQ((tEvents{"step a", "complete a", "step b"}), step(0.25f));
    EXPECT_EQ(1, a);
    EXPECT_EQ(0.25f, b);
    EXPECT_EQ(1u, mTweener->getTweens().size());
    EXPECT_EQ(second.get(), *mTweener->getTweens().begin());
}

TEST_F(cTweenerTest, RemovedTweensStopWithoutCompleting)
{
    Float a = 0, b = 0;
    std::unique_ptr<TweenerParam> first = makeTween(&a, 0, 1, 0.5f);
    std::unique_ptr<TweenerParam> second = makeTween(&b, 0, 1, 0.5f);
    mRecorder.names[second.get()] = "b";
    mTweener->addTween(first.get());
    mTweener->addTween(second.get());
    // The same tween is now listed twice, with the second one in between, so one removal has to
    // find entries that are not adjacent.
    mTweener->addTween(first.get());
    // Every entry of the tween goes.
    mTweener->removeTween(first.get());
    ASSERT_EQ(1u, mTweener->getTweens().size());
    EXPECT_EQ(second.get(), *mTweener->getTweens().begin());
    step(0.25f);
    // A listener stopping the tween inside its last step event: no complete event.
    mRecorder.onStepDo = [&](TweenerParam& _tween) { mTweener->removeTween(&_tween); };
    // The step of 1 exceeds b's duration of 0.5, so without the removal a complete event would
    // follow. The target still receives its end value of 1.
    EXPECT_EQ((tEvents{"step b"}), step(1));
    EXPECT_TRUE(mTweener->getTweens().empty());
    EXPECT_EQ(0, a);
    EXPECT_EQ(1, b);
}

TEST_F(cTweenerTest, TweenRemovedAtItsStartIsNotAdvanced)
{
    Float value = 0;
    std::unique_ptr<TweenerParam> tween = makeTween(&value, 0, 1, 0.5f);
    mRecorder.onStartDo = [&](TweenerParam& _tween) { mTweener->removeTween(&_tween); };
    mTweener->addTween(tween.get());
    EXPECT_EQ((tEvents{"start ?"}), step(0.25f));
    // The start event went out, yet the flag stays down and no time is counted, because the tween
    // had left the list by the time the listener returned.
    EXPECT_FALSE(tween->started);
    EXPECT_EQ(0, tween->timeCount);
    EXPECT_TRUE(mTweener->getTweens().empty());
}

TEST_F(cTweenerTest, ListenerMayRemoveATweenNotYetReached)
{
    Float a = 0, b = 0;
    std::unique_ptr<TweenerParam> first = makeTween(&a, 0, 1, 0.5f);
    std::unique_ptr<TweenerParam> second = makeTween(&b, 0, 1, 0.5f);
    mRecorder.names[first.get()] = "a";
    mRecorder.names[second.get()] = "b";
    // The hook acts only on a's start. At that moment b is still ahead in the same pass, and the
    // missing "start b" shows that the removal takes effect at once.
    mRecorder.onStartDo = [&](TweenerParam& _tween) {
        if (&_tween == first.get())
            mTweener->removeTween(second.get());
    };
    mTweener->addTween(first.get());
    mTweener->addTween(second.get());
    EXPECT_EQ((tEvents{"start a"}), step(0.25f));
    EXPECT_EQ(1u, mTweener->getTweens().size());
}

TEST_F(cTweenerTest, ListenersHearEventsInOrderAndMayLeaveDuringThem)
{
    Float value = 0;
    std::unique_ptr<TweenerParam> tween = makeTween(&value, 0, 1, 1);
    // All three recorders share one log, so the tags show that listeners are called in the order
    // they were added.
    cRecorder second(mEvents, "2:");
    cRecorder third(mEvents, "3:");
    mTweener->addListener(&second);
    mTweener->addListener(&third);
    mTweener->addTween(tween.get());
    step(0.25f);
    // The first listener leaves inside a step event; the others still hear it.
    mRecorder.onStepDo = [&](TweenerParam&) { mTweener->removeListener(&mRecorder); };
    // The leaving listener was the first one, so its removal must not make the running dispatch
    // skip the one behind it.
    EXPECT_EQ((tEvents{"step ?", "2:step ?", "3:step ?"}), step(0.25f));
    // A listener may also remove one that has not heard the event yet.
    second.onStepDo = [&](TweenerParam&) { mTweener->removeListener(&third); };
    // The third listener drops out before its turn and the first left one step earlier, which
    // leaves a single entry in both the log and the list.
    EXPECT_EQ((tEvents{"2:step ?"}), step(0.25f));
    EXPECT_EQ(1u, mTweener->getListeners().size());
}

TEST_F(cTweenerTest, ListenerMayDeleteItselfAfterLeaving)
{
    Float value = 0;
    std::unique_ptr<TweenerParam> tween = makeTween(&value, 0, 1, 1);
    cRecorder* transient = new cRecorder(mEvents, "t:");
    transient->onStartDo = [&, transient](TweenerParam&) {
        // It has to leave the list before it is deleted, or the tweener would keep a pointer to a
        // dead listener.
        mTweener->removeListener(transient);
        delete transient;
    };
    mTweener->addListener(transient);
    // Registered behind the listener that deletes itself, to show that the dispatch carries on
    // past it.
    cRecorder last(mEvents, "l:");
    mTweener->addListener(&last);
    mTweener->addTween(tween.get());
    EXPECT_EQ((tEvents{"start ?", "t:start ?", "l:start ?"}), step(0.25f));
    EXPECT_EQ((tEvents{"step ?", "l:step ?"}), step(0.25f));
}

TEST_F(cTweenerTest, DispatchEventSendsTheNamedEvent)
{
    // This tween is never added: dispatchEvent() needs no list entry, and the events arrive in
    // whatever order the caller sends them.
    TweenerParam tween;
    mRecorder.names[&tween] = "x";
    mTweener->dispatchEvent(tween, TE_COMPLETE);
    mTweener->dispatchEvent(tween, TE_START);
    mTweener->dispatchEvent(tween, TE_STEP);
    EXPECT_EQ((tEvents{"complete x", "start x", "step x"}), mEvents);
    EXPECT_THROW(mTweener->dispatchEvent(tween, 3), Ogre::InvalidParametersException);
    EXPECT_THROW(mTweener->dispatchEvent(tween, -1), Ogre::InvalidParametersException);
}

TEST_F(cTweenerTest, TweensOutsideTheEasingTableAreRefused)
{
    Float value = 0;
    // The table has transitions 0 to 11 and equations 0 to 2. The first four cases break one index
    // by one step, the last breaks both.
    const struct
    {
        Int transition, equation;
    } cases[] = {{-1, 0}, {12, 0}, {0, -1}, {0, 3}, {1000, 1000}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.transition) + " " + std::to_string(c.equation));
        std::unique_ptr<TweenerParam> tween = makeTween(&value, 0, 1, 1, c.transition, c.equation);
        EXPECT_THROW(mTweener->addTween(tween.get()), Ogre::InvalidParametersException);
        // A refused tween must leave no entry behind, or later steps would run into its bad index.
        EXPECT_TRUE(mTweener->getTweens().empty());
    }
    EXPECT_THROW(mTweener->addTween(nullptr), Ogre::InvalidParametersException);
    EXPECT_THROW(mTweener->addListener(nullptr), Ogre::InvalidParametersException);
    // Only the fixture's own recorder is listed, so the refused null was not stored.
    EXPECT_EQ(1u, mTweener->getListeners().size());

    // An index spoilt after the tween was added is refused when it is used.
    std::unique_ptr<TweenerParam> tween = makeTween(&value, 0, 1, 1, 11, EQ_EASE_IN_OUT);
    mTweener->addTween(tween.get());
    // The indices are valid here, and this step only starts the tween. The spoilt transition
    // therefore meets the tweener in the next step, where the curve is evaluated, and the target
    // is left unwritten.
    step(0.25f);
    tween->transition = 12;
    EXPECT_THROW(mTweener->step(0.25f), Ogre::InvalidParametersException);
    EXPECT_EQ(0, value);
}

TEST_F(cTweenerTest, TweenWithoutDurationJumpsToItsEnd)
{
    // Zero and negative durations behave alike: the first step still only starts the tween, and
    // the second writes the final 6 and raises step and complete together.
    const Float durations[] = {0, -1};
    for (Float duration : durations)
    {
        SCOPED_TRACE(duration);
        Float value = 0;
        std::unique_ptr<TweenerParam> tween = makeTween(&value, 2, 6, duration);
        mTweener->addTween(tween.get());
        EXPECT_EQ((tEvents{"start ?"}), step(0.25f));
        EXPECT_EQ((tEvents{"step ?", "complete ?"}), step(0.25f));
        EXPECT_EQ(6, value);
        EXPECT_TRUE(mTweener->getTweens().empty());
    }
}

TEST_F(cTweenerTest, ProcessStepsWithTheFrameTime)
{
    EXPECT_EQ(tez::VT_CONTROL, mTweener->getType());
    Float value = 0;
    std::unique_ptr<TweenerParam> tween = makeTween(&value, 0, 8, 1);
    mTweener->addTween(tween.get());
    // process() takes no argument and steps by the clock's frame time of 0.5. The first call
    // starts the tween, and the second brings it to half of its 1 s, so 8 * 0.5 = 4.
    mClock.update(0.5f);
    mTweener->process();
    mTweener->process();
    EXPECT_EQ(4, value);

    // Shown and enabled, it is stepped by the UI frame.
    mTweener->show();
    mTweener->enable();
    // The clock is not updated again, so this frame adds the same 0.5 and completes the tween. The
    // direct calls above worked without show() and enable().
    tez::cUI::processViews();
    EXPECT_EQ(8, value);
    EXPECT_TRUE(mTweener->getTweens().empty());
}

TEST_F(cTweenerTest, EasedTweenWritesItsCurve)
{
    Float value = 0;
    // Bounce ease-out from 0 to 1 over 2 s: the second hop at half time.
    std::unique_ptr<TweenerParam> tween = makeTween(&value, 0, 1, 2, 9, EQ_EASE_OUT);
    mTweener->addTween(tween.get());
    // The first call only starts the tween, so after the second the elapsed time is 1 of 2 s.
    step(1);
    step(1);
    // At u = 0.5 the second hop gives 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.015625 + 0.75.
    EXPECT_NEAR(0.765625, value, 1e-6);
    // Compared exactly, so the tween has to write what the table function returns for the same
    // time, start, change and duration.
    EXPECT_EQ(ease(9, EQ_EASE_OUT, 1, 0, 1, 2), value);
}
