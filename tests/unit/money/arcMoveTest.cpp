// The arc move: the sine-bent path, the delay, fade, orientation and spin,
// and the finish callback run exactly once, also when a frame lands exactly
// on the flight time and for a flight of no length.
#include "moneyFixture.h"

#include "Effects/cArcMoveEffect.h"
#include "ui/uiUI.h"
#include "ui/views/uiPicture.h"

#include <OgreMath.h>

namespace money::test
{
    namespace
    {
        // Counts the finish callbacks and keeps the place of the last arrival, so a test can check
        // both after the effect itself is gone.
        class cArcMoveTest : public cMoneyTest
        {
        protected:
            cArcMoveTest()
            {
                mPrototype->setPosition(tez::cVector2(100, 300));
                mPrototype->setSize(tez::cVector2(32, 32));
            }

            // A flight from the prototype's place to _target at 200 units a second.
            cArcMoveEffect::sParams flight(const tez::cVector2& _target)
            {
                cArcMoveEffect::sParams params;
                params.mPrototype = mPrototype;
                params.mTarget = _target;
                params.mOnFinish = &onFinish;
                // The callback is a static function, so the fixture travels along as user data. It
                // must be handed over as a cArcMoveTest pointer, since onFinish casts it back to
                // exactly that type.
                params.mUserData = this;
                return params;
            }

            static void onFinish(cArcMoveEffect* _effect, void* _test)
            {
                cArcMoveTest* test = static_cast<cArcMoveTest*>(_test);
                ++test->mFinished;
                // The position is copied here because the effect may be removed right after its
                // callback.
                test->mArrivedAt = _effect->getPosition();
            }

            // Whether the view of that serial still exists.
            static bool alive(uint64_t _serial) { return tez::cUI::getAllViews().containsKey(_serial); }

            tez::cPicture* mPrototype = new tez::cPicture(nullptr);
            int mFinished = 0;
            tez::cVector2 mArrivedAt;
        };
    }

    TEST_F(cArcMoveTest, HalfWayTheArcIsAtItsLargestAndTheFlightEndsOnTheTarget)
    {
        cArcMoveEffect::sParams params = flight(tez::cVector2(300, 300));
        params.mArc = tez::cVector2(0, -40);
        cArcMoveEffect* effect = new cArcMoveEffect(nullptr, mClock, params);
        // The serial is taken while the effect lives. Once the flight is over the pointer may
        // dangle, and only the serial can still be looked up.
        const uint64_t serial = effect->getSerial();
        // 200 units from x 100 to x 300 at 200 units a second.
        EXPECT_FLOAT_EQ(1.0f, effect->getFlightTime());

        // Half the flight: x is 100 + 200 * 0.5 = 200, and the sine is at its peak of 1, so y is
        // 300 - 40 = 260.
        run(0.5f);
        EXPECT_NEAR(200, effect->getPosition().x, 0.01);
        EXPECT_NEAR(260, effect->getPosition().y, 0.01) << "40 units above the straight path";
        EXPECT_EQ(0, mFinished);

        // Now at 1.1 s, past the end. An unclamped path would stand at x 320, so 300 shows that
        // the last position is held to the target.
        run(0.6f);
        EXPECT_EQ(1, mFinished);
        EXPECT_FLOAT_EQ(300, mArrivedAt.x);
        EXPECT_FLOAT_EQ(300, mArrivedAt.y);
        EXPECT_FALSE(alive(serial)) << "removed at the end";
        run(0.5f);
        EXPECT_EQ(1, mFinished);
    }

    TEST_F(cArcMoveTest, TheCallbackRunsOnceWhenAFrameLandsExactlyOnTheFlightTime)
    {
        // 0.25 s frames add up to exactly the 1 s flight.
        new cArcMoveEffect(nullptr, mClock, flight(tez::cVector2(300, 300)));
        // 0.25 is a power of two, so the sum has no rounding error and the last frame really meets
        // the end time instead of passing it.
        frames(4, 0.25f);
        EXPECT_EQ(1, mFinished);
        EXPECT_FLOAT_EQ(300, mArrivedAt.x);
        // Another second of frames would show a second call, should the end count both as reached
        // and as passed.
        frames(4, 0.25f);
        EXPECT_EQ(1, mFinished);
    }

    TEST_F(cArcMoveTest, AFlightOfNoLengthArrivesOnItsFirstFrame)
    {
        // The target is the prototype's own place, so the distance and the flight time are both 0.
        // A share of the way taken as elapsed over flight time would divide by zero.
        cArcMoveEffect* effect = new cArcMoveEffect(nullptr, mClock, flight(tez::cVector2(100, 300)));
        EXPECT_FLOAT_EQ(0, effect->getFlightTime());
        frames(1, 1.0f / 60);
        EXPECT_EQ(1, mFinished);
        frames(3, 1.0f / 60);
        EXPECT_EQ(1, mFinished);
    }

    TEST_F(cArcMoveTest, ADelayHoldsTheElementStill)
    {
        cArcMoveEffect::sParams params = flight(tez::cVector2(300, 300));
        params.mDelay = 0.5f;
        cArcMoveEffect* effect = new cArcMoveEffect(nullptr, mClock, params);

        // Thirty frames of 1/60 s make up the 0.5 s of the delay. The elapsed time counts the
        // flight alone, so it still reads 0.
        frames(30, 1.0f / 60);
        EXPECT_FLOAT_EQ(100, effect->getPosition().x);
        EXPECT_FLOAT_EQ(0, effect->getElapsed());
        // Two frames put the clock clearly past the delay, whatever rounding the thirty additions
        // left behind.
        frames(2, 1.0f / 60);
        EXPECT_GT(effect->getPosition().x, 100);
    }

    TEST_F(cArcMoveTest, TheFadeRunsFromTransparentToOpaque)
    {
        cArcMoveEffect::sParams params = flight(tez::cVector2(300, 300));
        params.mFade = true;
        tez::cPicture* attached = new tez::cPicture(nullptr);
        params.mAttached = attached;
        params.mAttachedOffset = tez::cVector2(0, 20);
        cArcMoveEffect* effect = new cArcMoveEffect(nullptr, mClock, params);
        // The attached view becomes a child of the effect, so it goes when the effect goes.
        EXPECT_EQ(effect, attached->getParent());

        frames(1, 0.001f);
        EXPECT_NEAR(0, effect->getAlpha(), 0.01);
        // 0.001 + 0.499 is half of the 1 s flight, so the alpha is 0.5 for the effect and for the
        // view attached to it.
        frames(1, 0.499f);
        EXPECT_NEAR(0.5f, effect->getAlpha(), 0.01);
        EXPECT_NEAR(0.5f, attached->getAlpha(), 0.01);
        EXPECT_NEAR(effect->getPosition().y + 20, attached->getPosition().y, 0.01) << "it travels with the effect";
        cArcMoveEffect::sParams stays = flight(tez::cVector2(300, 300));
        stays.mFade = true;
        stays.mRemoveAtEnd = false;
        cArcMoveEffect* kept = new cArcMoveEffect(nullptr, mClock, stays);
        // Long enough for both flights to end. The first effect removes itself on the way, so
        // neither it nor its attached picture may be touched from here on.
        run(1.5f);
        EXPECT_FLOAT_EQ(1, kept->getAlpha());
        EXPECT_TRUE(alive(kept->getSerial())) << "told to stay";
    }

    TEST_F(cArcMoveTest, OrientTurnsAlongThePathAndSpinWins)
    {
        cArcMoveEffect::sParams turning = flight(tez::cVector2(100, 500));
        turning.mOrient = true;
        cArcMoveEffect* oriented = new cArcMoveEffect(nullptr, mClock, turning);
        // The copy keeps mOrient set, so both ways of turning compete: orientation would give 0
        // here, the spin gives 2 * 0.25 = 0.5.
        cArcMoveEffect::sParams both = turning;
        both.mSpin = true;
        both.mSpinSpeed = 2;
        cArcMoveEffect* spinning = new cArcMoveEffect(nullptr, mClock, both);

        run(0.25f);
        // Straight down +y: atan2(dx, dy) = 0.
        EXPECT_NEAR(0, oriented->getAngle(), 1e-4);
        EXPECT_NEAR(2 * 0.25f, spinning->getAngle(), 1e-4);
    }
}
