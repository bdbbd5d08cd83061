// The particle-effect control with a fake emitter: how frame time is handed
// to the kit, the end of the live time (restart, freeze, self-removal), the
// pre-run, the emitter's placement and the control's sprite record.
#include "scene/particles/pyroEffect.h"
#include "tezTestDiscard.h"
#include "tezTestUi.h"
#include "ui/uiScavenger.h"

#include <cmath>

namespace tez::test
{
    namespace
    {
        // The arguments of one move or emit call: the effect's time at the start of the step, and
        // the step's length.
        struct sStep
        {
            float time, dt;
        };

        // Records what the control asks of it.
        struct sEmitterLog
        {
            std::vector<sStep> moves;
            std::vector<sStep> emits;
            std::vector<cVector2> emitPoints;
            int resets = 0;
            int renders = 0;
            float scale = 0;
            float offset[3] = {0, 0, 0};
            bool destroyed = false;

            // The total time the effect was advanced by. It sums the moves alone, since adding the
            // emits would count each step twice.
            float handedOver() const
            {
                float sum = 0;
                for (const sStep& step : moves)
                    sum += step.dt;
                return sum;
            }
        };

        class cFakeEmitter : public PyroParticles::IPyroEmitterInstance
        {
        public:
            // Holds a reference to the fixture's log, so the record can still be read after the
            // control has deleted its emitter. Assigning a fresh sEmitterLog to the log empties it
            // without breaking the reference.
            explicit cFakeEmitter(sEmitterLog& _log) : mLog(_log) {}
            ~cFakeEmitter() override { mLog.destroyed = true; }
            void reset() override { ++mLog.resets; }
            void move(float _time, float _dt) override { mLog.moves.push_back({_time, _dt}); }
            void emit(float _time, float _dt, float _x, float _y, float _z, bool _on) override
            {
                // Checked on each call, so every test that runs the effect also makes sure that
                // emission is on and the depth is -1.
                EXPECT_TRUE(_on);
                EXPECT_EQ(-1.0f, _z);
                mLog.emits.push_back({_time, _dt});
                mLog.emitPoints.push_back(cVector2(_x, _y));
            }
            void render() override { ++mLog.renders; }
            void setScale(float _scale) override { mLog.scale = _scale; }
            void setOffset(float _x, float _y, float _z) override
            {
                mLog.offset[0] = _x;
                mLog.offset[1] = _y;
                mLog.offset[2] = _z;
            }

        private:
            sEmitterLog& mLog;
        };

        class PyroEffect : public cUITest
        {
        protected:
            // A shown, enabled control playing the fake emitter.
            cPyroEffect* effect(Float _liveTime = 0)
            {
                // LiveTime passes through std::to_string, which writes six decimals. The live
                // times used here survive that unchanged; the longest, 7/64, is 0.109375.
                cPyroEffect* control = new cPyroEffect(nullptr, "");
                control->loadXML(layout("<Effect LiveTime='" + std::to_string(_liveTime) + "'/>").get());
                control->setInstance(std::make_unique<cFakeEmitter>(mEmitter));
                // Attributes after "PyroFile" are read only with an instance.
                control->loadXML(layout("<Effect LiveTime='" + std::to_string(_liveTime) + "'/>").get());
                control->show();
                control->enable();
                return control;
            }

            // One UI frame of _dt for _control, then the end-of-frame deletions.
            void frame(cPyroEffect* _control, Float _dt)
            {
                // The order matters: the clock advances, the control works with the new frame
                // time, and then the views given up during the frame are deleted. _control may
                // therefore be gone on return, and a caller that expects this has to ask alive
                // before using it again.
                tick(_dt);
                _control->process();
                cScavenger::freeAll();
            }

            // Whether _control is still a live view.
            static bool alive(const cView* _control)
            {
                // Compares addresses and never follows _control, so it may be given a pointer to a
                // deleted control.
                for (const cView* view : cUI::getAllViews())
                    if (view == _control)
                        return true;
                return false;
            }

            // Belongs to the fixture and not to the control, so it outlives the controls that
            // remove themselves.
            sEmitterLog mEmitter;
        };

        ::testing::AssertionResult sameSteps(const std::vector<sStep>& _expected, const std::vector<sStep>& _actual)
        {
            // Compared first, so that the loop below can index both lists.
            if (_expected.size() != _actual.size())
                return ::testing::AssertionFailure() << _actual.size() << " steps, expected " << _expected.size();
            // The times are sums of floats, hence the small tolerance.
            for (size_t i = 0; i < _expected.size(); ++i)
                if (std::fabs(_expected[i].time - _actual[i].time) > 1e-5f ||
                    std::fabs(_expected[i].dt - _actual[i].dt) > 1e-5f)
                    return ::testing::AssertionFailure()
                           << "step " << i << " is (" << _actual[i].time << ", " << _actual[i].dt << ")";
            return ::testing::AssertionSuccess();
        }
    }

    TEST_F(PyroEffect, frameTimeIsCollectedToTheTimeDeltaAndHandedOverInStepsOfAtMostFiftyMilliseconds)
    {
        struct sCase
        {
            const char* name;
            std::vector<Float> frames;
            std::vector<sStep> steps;
        };
        // With a delta of 0.017 s, a frame of 0.01 s is held back and the next one brings the sum
        // to 0.02 s, which is handed over as one step. A frame of exactly 0.017 s goes at once.
        // The long frame of 0.12 s is cut into 0.05, 0.05 and 0.02 s, starting at 0, 0.05 and 0.1
        // s. Frames without time cause no calls at all.
        const sCase cases[] = {
            {"one long frame", {0.12f}, {{0, 0.05f}, {0.05f, 0.05f}, {0.1f, 0.02f}}},
            {"short frames merge in pairs", {0.01f, 0.01f, 0.01f, 0.01f}, {{0, 0.02f}, {0.02f, 0.02f}}},
            {"a frame of exactly the delta", {0.017f}, {{0, 0.017f}}},
            {"no time", {0, 0}, {}},
        };
        for (const sCase& each : cases)
        {
            // Emptied for each case, before the new control's emitter starts writing to it.
            mEmitter = sEmitterLog();
            cPyroEffect* control = effect();
            control->start(false, 0, nullptr, nullptr);
            for (Float dt : each.frames)
                frame(control, dt);
            EXPECT_TRUE(sameSteps(each.steps, mEmitter.moves)) << each.name;
            EXPECT_TRUE(sameSteps(each.steps, mEmitter.emits)) << each.name << ": every move is followed by an emit";
            discardNow(control);
        }
    }

    TEST_F(PyroEffect, theEndOfTheLiveTimeRestartsFreezesOrRemovesTheControl)
    {
        struct sCase
        {
            const char* name;
            Float liveTime;       // the layout's
            Bool autoKill;
            Float time;           // given to start
            Bool animLoop;
            Float frames;         // frames of 0.125 s
            Bool alive, playing;
            int resets;
        };
        // Frames of 0.125 s are exact in binary, so the ends fall on whole frames: 16 frames are 2
        // s and 15 are 1.875 s. A start time of 0 leaves the layout's LiveTime in force, while a
        // time of 1 ends after 8 frames. 73 frames are 9.125 s, which pass the 3 s mark three
        // times, at 3, 6 and 9 s. With no time from either source the effect never ends.
        const sCase cases[] = {
            {"endless without any time", 0, false, 0, true, 100, true, true, 0},
            {"auto-kill after LiveTime", 2, true, 0, true, 16, false, false, 0},
            {"still there just before", 2, true, 0, true, 15, true, true, 0},
            {"the given time wins", 2, true, 1, true, 8, false, false, 0},
            {"AnimLoop restarts every LiveTime", 3, false, 0, true, 73, true, true, 3},
            {"without AnimLoop it freezes", 3, false, 0, false, 40, true, false, 0},
        };
        for (const sCase& each : cases)
        {
            mEmitter = sEmitterLog();
            cPyroEffect* control = effect(each.liveTime);
            control->setAnimLoop(each.animLoop);
            control->start(each.autoKill, each.time, nullptr, nullptr);
            // Adding 0.5 rounds the count to the nearest whole number. The loop stops as soon as
            // the control has removed itself, because frame would otherwise call a deleted view.
            for (int i = 0; i < int(each.frames + 0.5f) && alive(control); ++i)
                frame(control, 0.125f);
            EXPECT_EQ(each.alive, alive(control)) << each.name;
            // Only a control that is still there may be asked for its state and discarded; an
            // auto-killed one is already deleted.
            if (alive(control))
            {
                EXPECT_EQ(each.playing, control->isPlaying()) << each.name;
                discardNow(control);
            }
            EXPECT_EQ(each.resets, mEmitter.resets) << each.name;
        }
    }

    TEST_F(PyroEffect, aFrozenEffectIsNoLongerAdvanced)
    {
        cPyroEffect* control = effect(0.5f);
        control->setAnimLoop(false);
        control->start(false, 0, nullptr, nullptr);
        // 4 * 0.125 s reaches the live time of 0.5 s exactly.
        for (int i = 0; i < 4; ++i)
            frame(control, 0.125f);
        ASSERT_FALSE(control->isPlaying());
        const size_t moves = mEmitter.moves.size();
        // Longer than the time delta, so a running effect would have handed this time over.
        frame(control, 0.1f);
        EXPECT_EQ(moves, mEmitter.moves.size());
        control->render();
        // The count is 1 because processing frames does not draw; the single render call above
        // does.
        EXPECT_EQ(1, mEmitter.renders) << "frozen particles are still drawn";
        discardNow(control);
    }

    TEST_F(PyroEffect, theTimeStillPendingAtTheEndIsHandedOverOnce)
    {
        // Seven frames of 1/64 s: the time delta merges them in pairs, so the
        // seventh frame's time is still pending when the live time runs out.
        cPyroEffect* control = effect(7.0f / 64);
        control->setAnimLoop(false);
        control->start(false, 0, nullptr, nullptr);
        for (int i = 0; i < 7; ++i)
            frame(control, 1.0f / 64);
        EXPECT_FALSE(control->isPlaying());
        // Three pairs hand over 6/64 s, and the end adds the seventh frame's 1/64 s. Dropping the
        // pending time would give 6/64, handing it over twice 8/64.
        EXPECT_NEAR(7.0 / 64, double(mEmitter.handedOver()), 1e-6) << "the kit ran exactly the live time";
        EXPECT_NEAR(7.0 / 64, double(control->getEffectTime()), 1e-6);
        EXPECT_EQ(0.0f, control->getPending());
        discardNow(control);
    }

    TEST_F(PyroEffect, timeOffsetPreRunsTheEffectAndShortensItsLife)
    {
        struct sCase
        {
            Float offset;
            int framesToEnd;     // frames of 0.125 s after start
        };
        // An offset at or past the live time ends the effect on the next frame.
        const sCase cases[] = {{1.5f, 20}, {4, 1}, {6, 1}};
        for (const sCase& each : cases)
        {
            mEmitter = sEmitterLog();
            // Built by hand instead of with effect(), because the layout has to carry TimeOffset.
            // The instance is set before the layout is loaded, or the attributes would not be
            // read.
            cPyroEffect* control = new cPyroEffect(nullptr, "");
            control->setInstance(std::make_unique<cFakeEmitter>(mEmitter));
            control->loadXML(layout("<Effect LiveTime='4' TimeOffset='" + std::to_string(each.offset) + "'/>").get());
            control->show();
            control->enable();
            control->start(true, 0, nullptr, nullptr);
            // Checked before the first frame, so the whole pre-run happens inside start. It is not
            // cut at the live time: an offset of 6 hands over 6 s although LiveTime is 4.
            EXPECT_NEAR(double(each.offset), double(mEmitter.handedOver()), 1e-4) << "pre-run " << each.offset;
            int frames = 0;
            // The limit of 100 frames keeps a control that never ends from hanging the test.
            while (alive(control) && frames < 100)
            {
                frame(control, 0.125f);
                ++frames;
            }
            EXPECT_EQ(each.framesToEnd, frames) << "offset " << each.offset;
        }
    }

    TEST_F(PyroEffect, theFinishCallbackIsKeptOnlyForAnAutoKilledEffectWithAnEnd)
    {
        struct sCase
        {
            Bool autoKill;
            Float liveTime;
            int calls;
        };
        // The third row has auto-kill but a live time of 0, so there is no end at which to call
        // back.
        const sCase cases[] = {{true, 0.5f, 1}, {false, 0.5f, 0}, {true, 0, 0}};
        for (const sCase& each : cases)
        {
            int calls = 0;
            cPyroEffect* control = effect(each.liveTime);
            // A lambda without captures converts to a plain function pointer, so the counter
            // travels through the data argument. calls is local to this round, and the control is
            // gone before it goes out of scope.
            control->start(each.autoKill, 0, [](void* _calls) { ++*static_cast<int*>(_calls); }, &calls);
            // Ten frames of 0.1 s make 1 s, well past the live time of 0.5 s, and leave time for a
            // second call to show up if there were one.
            for (int i = 0; i < 10 && alive(control); ++i)
                frame(control, 0.1f);
            EXPECT_EQ(each.calls, calls) << each.autoKill << " " << each.liveTime;
            if (alive(control))
                discardNow(control);
        }
    }

    TEST_F(PyroEffect, startKeepsTheParticlesAndResetClearsThem)
    {
        cPyroEffect* control = effect(1);
        control->start(false, 0, nullptr, nullptr);
        frame(control, 0.1f);
        // Started again in mid-run: the effect's time goes back to 0, but the emitter is not
        // reset, so the particles already flying stay. Clearing them takes an explicit reset.
        control->start(false, 0, nullptr, nullptr);
        EXPECT_EQ(0, mEmitter.resets);
        EXPECT_EQ(0.0f, control->getEffectTime()) << "the clock starts again";
        control->reset();
        EXPECT_EQ(1, mEmitter.resets);
        discardNow(control);
    }

    TEST_F(PyroEffect, theEmitterFollowsTheControlAndPyroScaleGrowsAboutIt)
    {
        cPyroEffect* control = effect();
        control->setPosition(cVector2(100, 50));
        control->setPyroScale(2);
        control->start(false, 0, nullptr, nullptr);
        frame(control, 0.02f);
        ASSERT_FALSE(mEmitter.emitPoints.empty());
        EXPECT_EQ(100.0f, mEmitter.emitPoints.back().x);
        EXPECT_EQ(50.0f, mEmitter.emitPoints.back().y);
        EXPECT_EQ(2.0f, mEmitter.scale);
        // Scaling by 2 about the origin would move the control's point from 100 to 200, so the
        // offset of 100 * (1 - 2) = -100 brings it back. For y it is 50 * (1 - 2) = -50.
        EXPECT_EQ(-100.0f, mEmitter.offset[0]);
        EXPECT_EQ(-50.0f, mEmitter.offset[1]);
        EXPECT_EQ(0.0f, mEmitter.offset[2]);

        // The control's own offset is added to that correction: -100 + 10 = -90 and -50 + 20 =
        // -30. The change takes effect with the next frame.
        control->setOffset(cVector2(10, 20));
        frame(control, 0.02f);
        EXPECT_EQ(-90.0f, mEmitter.offset[0]);
        EXPECT_EQ(-30.0f, mEmitter.offset[1]);
        discardNow(control);
    }

    TEST_F(PyroEffect, itsSpriteRecordIsSelfDrawnInItsOwnDepth)
    {
        cPyroEffect* control = effect();
        control->setDeep(3);
        const sSpriteElement& sprite = control->getSprite();
        // The cast matters: the iSelfRenderable part of the control can lie at another address
        // than the control itself, and the record holds the address of that part.
        EXPECT_EQ(static_cast<iSelfRenderable*>(control), sprite.selfRenderable);
        EXPECT_EQ(0u, sprite.texture);
        EXPECT_EQ(control->getRenderType(), sprite.flags);
        EXPECT_EQ(5, control->getType());
        control->render();
        EXPECT_EQ(1, mEmitter.renders);
        discardNow(control);
    }

    TEST_F(PyroEffect, withoutAnInstanceItOnlyRecordsAutoKillAndPlaysNothing)
    {
        cPyroEffect* control = new cPyroEffect(nullptr, "");
        // No instance is set before this load, unlike in effect(), so LiveTime and PyroScale keep
        // their defaults of 0 and 1.
        control->loadXML(layout("<Effect LiveTime='3' PyroScale='2'/>").get());
        EXPECT_TRUE(mLog.contains("names no \"PyroFile\""));
        EXPECT_EQ(0.0f, control->getLiveTime()) << "attributes after PyroFile are not read";
        EXPECT_EQ(1.0f, control->getPyroScale());
        control->show();
        control->enable();
        // start still records auto-kill but begins no run, so the 5 s frame below, longer than the
        // given 2 s, does not remove the control.
        control->start(true, 2, nullptr, nullptr);
        EXPECT_TRUE(control->isAutoKill());
        EXPECT_FALSE(control->isPlaying());
        frame(control, 5);
        EXPECT_TRUE(alive(control));
        // Nothing is checked after this call: it only has to return without an instance to draw.
        control->render();
        discardNow(control);
    }

    TEST_F(PyroEffect, aCopyTakesTheLayoutButNotTheRun)
    {
        cPyroEffect* proto = effect(2);
        // effect() has already set an instance, so this second layout is read in full.
        proto->loadXML(layout("<Effect LiveTime='2' TimeDelta='0.03' TimeOffset='0.5' PyroScale='3' UseOffset='1'/>").get());
        proto->show();
        proto->setOffset(cVector2(4, 5));
        proto->start(true, 0, nullptr, nullptr);
        // Copied while the prototype is running with auto-kill, to show that neither passes to the
        // copy.
        cPyroEffect* copy = new cPyroEffect(*proto);
        EXPECT_EQ(2.0f, copy->getLiveTime());
        EXPECT_EQ(0.03f, copy->getTimeDelta());
        EXPECT_EQ(0.5f, copy->getTimeOffset());
        EXPECT_EQ(4.0f, copy->getOffset().x);
        EXPECT_TRUE(copy->getUseOffset());
        // The scale is not taken over: the prototype has 3, the copy starts at 1.
        EXPECT_EQ(1.0f, copy->getPyroScale());
        EXPECT_FALSE(copy->isAutoKill());
        EXPECT_FALSE(copy->isPlaying());
        EXPECT_TRUE(copy->isVisible());
        discardNow(copy);
        discardNow(proto);
    }

    TEST_F(PyroEffect, shuttingTheKitDownTakesEveryControlsInstance)
    {
        cPyroEffect* control = effect(0);
        control->start(false, 0, nullptr, nullptr);
        // A static call that reaches the live controls and destroys their emitters. The controls
        // themselves stay, without an instance.
        cPyroEffect::releaseAllInstances();
        EXPECT_TRUE(mEmitter.destroyed);
        EXPECT_FALSE(control->hasInstance());
        EXPECT_FALSE(control->isPlaying());
        // A frame and a draw after the shutdown must still be harmless: the control has no emitter
        // left, so the render count stays at 0.
        frame(control, 0.1f);
        control->render();
        EXPECT_EQ(0, mEmitter.renders);
        discardNow(control);
    }
}
