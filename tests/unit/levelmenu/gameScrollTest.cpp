// The camera scroll: the glide's ease, the drag's dead zone and the clamp to
// the café's bounds, and the cases where no move can be made (a café that
// does not scroll, a view along the floor, a glide without duration).
#include "levelMenuFixture.h"

#include "Data/sCafeLevelInfo.h"
#include "Hud/cCameraAxes.h"
#include "Hud/cGameScroll.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>
#include <cmath>

namespace levelmenu::test
{
    namespace
    {
        // Camera-axis coordinates of the floor point the camera looks at.
        Ogre::Vector3 viewCentre(const Ogre::Camera& _camera)
        {
            // Follows the view from the camera's node down to the floor and expresses that point
            // along the camera's axes, where x and y are what the bounds limit. If the view never
            // meets the floor, the check inside fails the calling test.
            const cCameraAxes axes(_camera);
            Ogre::Vector3 floor = _camera.getParentSceneNode()->getPosition();
            EXPECT_TRUE(axes.projectOntoFloor(floor));
            return axes.toAxes(floor);
        }

        // False for NaN and infinity, which a division by a zero duration or by a view direction
        // without a vertical part would produce.
        bool isFinite(const Ogre::Vector3& _v)
        {
            return std::isfinite(_v.x) && std::isfinite(_v.y) && std::isfinite(_v.z);
        }

        // A plain function is handed over as the callback and has no object to count in, hence the
        // global. Each test that reads it sets it to zero before running frames.
        int gGlideEnds = 0;
        void countGlideEnd()
        {
            ++gGlideEnds;
        }
    }

    TEST(GameScrollEase, CubicInAndOut)
    {
        // The values fit 4e³ up to the middle and 1 - 4(1 - e)³ after it: 4 × 0.25³ = 0.0625, and
        // 1 - 4 × 0.25³ = 0.9375.
        const struct
        {
            tez::Float e;
            tez::Float h;
        } cases[] = {{0, 0}, {0.25f, 0.0625f}, {0.5f, 0.5f}, {0.75f, 0.9375f}, {1, 1}};
        for (const auto& c : cases)
            EXPECT_FLOAT_EQ(c.h, cGameScroll::glideEase(c.e)) << "e = " << c.e;
    }

    TEST(GameScrollDeadZone, ADragBeginsAtTheDistanceFactor)
    {
        // The length of the offset times the scale is held against 5, and reaching it counts as
        // beyond. (3, 4) has length 5 and passes, (3, 3.9) has about 4.92 and does not. At scale 2
        // an offset of 2.5 is enough.
        const struct
        {
            tez::cVector2 offset;
            tez::Float scale;
            bool beyond;
        } cases[] = {
            {{4, 0}, 1, false}, {{5, 0}, 1, true},   {{0, -5}, 1, true}, {{3, 3.9f}, 1, false},
            {{3, 4}, 1, true},  {{2.4f, 0}, 2, false}, {{2.5f, 0}, 2, true},
        };
        for (const auto& c : cases)
            EXPECT_EQ(c.beyond, cGameScroll::isBeyondDeadZone(c.offset, c.scale, 5))
                << c.offset.x << ", " << c.offset.y << " at scale " << c.scale;
    }

    TEST(GameScrollBounds, CameraAxisCoordinatesAreClampedToTheExpansion)
    {
        // Left-up holds the smallest x and the largest y, right-down the reverse. So x runs from
        // -4 to 4 and y from -3 to 3, while z, the depth along the view, must come through
        // unchanged. The last case sits on a corner and stays where it is.
        sCafeLevelInfo expansion;
        expansion.mLeftUp = tez::cVector2(-4, 3);
        expansion.mRightDown = tez::cVector2(4, -3);
        const struct
        {
            Ogre::Vector3 in;
            Ogre::Vector3 out;
        } cases[] = {
            {{0, 0, 7}, {0, 0, 7}},   {{5, 0, 7}, {4, 0, 7}},   {{-9, 0, 7}, {-4, 0, 7}},
            {{0, 4, 7}, {0, 3, 7}},   {{0, -3.5f, 7}, {0, -3, 7}}, {{4, -3, 7}, {4, -3, 7}},
        };
        for (const auto& c : cases)
        {
            Ogre::Vector3 axes = c.in;
            cGameScroll::clampToBounds(axes, expansion);
            EXPECT_EQ(c.out, axes) << c.in;
        }
    }

    TEST(CameraAxes, ProjectionAlongTheViewMeetsTheFloorOrIsRefused)
    {
        // The direction falls one unit for each unit it goes towards -z. From height 10 it
        // therefore meets the floor after 10 steps: (2, 10, 5) becomes (2, 0, -5).
        const cCameraAxes down(Ogre::Vector3::UNIT_X, Ogre::Vector3(0, 1, -1), Ogre::Vector3(0, -1, -1));
        Ogre::Vector3 point(2, 10, 5);
        ASSERT_TRUE(down.projectOntoFloor(point));
        EXPECT_TRUE(point.positionEquals(Ogre::Vector3(2, 0, -5), 1e-5f));
        // Converting to the camera's axes and back must give the same point, although two of the
        // vectors passed in are not of unit length.
        EXPECT_TRUE(down.toWorld(down.toAxes(point)).positionEquals(point, 1e-5f));

        // The direction has no vertical part, so no step along it reaches the floor. The call must
        // say so and leave the point as it was.
        const cCameraAxes level(Ogre::Vector3::UNIT_X, Ogre::Vector3::UNIT_Y, Ogre::Vector3::NEGATIVE_UNIT_Z);
        Ogre::Vector3 untouched(1, 4, 2);
        EXPECT_FALSE(level.projectOntoFloor(untouched)) << "a view along the floor never meets it";
        EXPECT_EQ(Ogre::Vector3(1, 4, 2), untouched);
    }

    class GameScroll : public cLevelMenuTest
    {
    protected:
        GameScroll()
        {
            // The expansion and the camera's place are set before the scroll is created, so it
            // starts with the view centred on (0, 0), inside the bounds.
            setExpansion(1);
            mCameraNode->setPosition(viewPosition(0, 0));
            mScroll = new cGameScroll(mCamera);
        }

        // The camera position that centres the view on camera-axis (x, y).
        Ogre::Vector3 viewPosition(tez::Float _x, tez::Float _y) const
        {
            // Sliding a point along the view changes only its depth, not its x and y on the
            // camera's axes. So the point can be dropped to the floor and then moved back by
            // kDistance and still be centred on (_x, _y).
            const cCameraAxes axes(*mCamera);
            Ogre::Vector3 floor = axes.toWorld(Ogre::Vector3(_x, _y, 0));
            EXPECT_TRUE(axes.projectOntoFloor(floor));
            return floor - kDistance * axes.getDirection();
        }

        // How far back from the floor the test's camera stands.
        static constexpr tez::Float kDistance = 10;
        cGameScroll* mScroll = nullptr;
    };

    TEST_F(GameScroll, ReadsItsLayout)
    {
        EXPECT_FLOAT_EQ(5, mScroll->getDistanceFactor());
        EXPECT_GT(mScroll->getMouseCoef().x, 0);
        EXPECT_GT(mScroll->getMouseCoef().y, 0);
        EXPECT_TRUE(mScroll->isVisible() && mScroll->isEnabledInChain()) << "the scroll works from the start";
    }

    TEST_F(GameScroll, TheViewFollowsTheMouseOnlyOnceTheDeadZoneIsLeft)
    {
        const Ogre::Vector3 start = mCameraNode->getPosition();
        const tez::Float coefX = mScroll->getMouseCoef().x;
        // Only notes the press point. Nothing moves until the dead zone is left.
        mScroll->startDrag(tez::cVector2(300, 300));
        mScroll->updateDrag(tez::cVector2(304, 300));
        EXPECT_EQ(start, mCameraNode->getPosition()) << "4 pixels stay inside the dead zone of 5";
        EXPECT_FALSE(mScroll->isDragStarted());

        mScroll->updateDrag(tez::cVector2(305, 300));
        EXPECT_TRUE(mScroll->isDragStarted());
        // Once the drag begins, the full 5 pixels count, not just the part beyond the dead zone.
        // The sign is negative because the view moves against the mouse.
        EXPECT_NEAR(-5 * coefX, viewCentre(*mCamera).x, 1e-4f) << "the scene follows the mouse to the right";

        // The dead zone guards only the start of a drag. Coming back inside it neither stops the
        // drag nor freezes the view.
        mScroll->updateDrag(tez::cVector2(300, 300));
        EXPECT_TRUE(mCameraNode->getPosition().positionEquals(start, 1e-4f))
            << "back at the press point the view is back where it was, still following";
        EXPECT_TRUE(mScroll->isDragStarted());

        mScroll->endDrag();
        mScroll->updateDrag(tez::cVector2(400, 300));
        EXPECT_TRUE(mCameraNode->getPosition().positionEquals(start, 1e-4f)) << "released: nothing follows";
    }

    TEST_F(GameScroll, ADragStopsAtTheBoundsOfTheExpansion)
    {
        const tez::cVector2 coef = mScroll->getMouseCoef();
        mScroll->startDrag(tez::cVector2(500, 400));
        // Far enough to leave the rectangle on every side.
        const tez::Float far = 100 / std::min(coef.x, coef.y);
        const struct
        {
            tez::cVector2 mouse;
            tez::Float x;
            tez::Float y;
        } cases[] = {
            // The scene follows the mouse: the view moves the other way.
            {{500 - far, 400}, 4, 0}, {{500 + far, 400}, -4, 0}, {{500, 400 - far}, 0, -3}, {{500, 400 + far}, 0, 3},
            {{500 - far, 400 + far}, 4, 3},
        };
        // All cases belong to one drag. Each position is measured from the press point, not from
        // the previous one, which is why an axis returns to 0 when the mouse is level with that
        // point again.
        for (const auto& c : cases)
        {
            mScroll->updateDrag(c.mouse);
            const Ogre::Vector3 centre = viewCentre(*mCamera);
            EXPECT_NEAR(c.x, centre.x, 1e-3f) << c.mouse.x << ", " << c.mouse.y;
            EXPECT_NEAR(c.y, centre.y, 1e-3f) << c.mouse.x << ", " << c.mouse.y;
        }
    }

    TEST_F(GameScroll, ACafeThatDoesNotScrollStartsNoDragAndGlidesNowhere)
    {
        // Changed after the scroll was created, so the scroll has to look at the current expansion
        // when a drag or glide is asked for.
        setExpansion(0);
        const Ogre::Vector3 start = mCameraNode->getPosition();
        mScroll->startDrag(tez::cVector2(300, 300));
        EXPECT_FALSE(mScroll->isDragging());

        mScroll->moveCameraTo(Ogre::Vector3(3, 0, 3), 2);
        // Set after the glide is requested but before the first frame, so the end is counted even
        // if it comes in that frame.
        mScroll->setOnGlideEnd(countGlideEnd);
        gGlideEnds = 0;
        frames(1, 0.5f);
        EXPECT_FALSE(mScroll->isGliding()) << "the glide ends in its first step";
        EXPECT_EQ(start, mCameraNode->getPosition());
        // A glide that cannot move still has to report its end, once, or whoever waits for it
        // would wait forever.
        EXPECT_EQ(1, gGlideEnds);
    }

    TEST_F(GameScroll, AGlideOfTwoSecondsEasesInAndOut)
    {
        const Ogre::Vector3 start = mCameraNode->getPosition();
        // The argument is a camera position, not a floor point, but it lies on the same line of
        // sight, so it leads to the same floor point. The centre becomes (2 - 1, -1 + 1) = (1, 0).
        mScroll->moveCameraTo(viewPosition(2, -1), 2);
        mScroll->setOnGlideEnd(countGlideEnd);
        gGlideEnds = 0;
        const Ogre::Vector3 target = mScroll->getGlideTarget();
        EXPECT_TRUE(target.positionEquals(viewPosition(1, 0), 1e-4f))
            << "the view centres one unit left and one unit up of the point";
        // Four frames of half a second are 25, 50, 75 and 100 % of two seconds. These are the
        // eased shares of the way at those times.
        const tez::Float expected[] = {0.0625f, 0.5f, 0.9375f, 1};
        for (tez::Float share : expected)
        {
            frames(1, 0.5f);
            EXPECT_TRUE(mCameraNode->getPosition().positionEquals(start + (target - start) * share, 1e-4f))
                << "at " << share * 100 << " %";
        }
        EXPECT_FALSE(mScroll->isGliding());
        EXPECT_EQ(1, gGlideEnds);
    }

    TEST_F(GameScroll, AGlideTargetStaysWithinTheBounds)
    {
        Ogre::Vector3 point = viewPosition(20, -20);
        // Replaces the point with the camera position to glide to. Even after the shift by one
        // unit, (19, -19) is far outside, so the centre must end at the corner (4, -3).
        ASSERT_TRUE(mScroll->computeCameraTarget(point));
        const cCameraAxes axes(*mCamera);
        Ogre::Vector3 floor = point;
        ASSERT_TRUE(axes.projectOntoFloor(floor));
        EXPECT_NEAR(4, axes.toAxes(floor).x, 1e-4f);
        EXPECT_NEAR(-3, axes.toAxes(floor).y, 1e-4f);
    }

    TEST_F(GameScroll, AGlideWithoutDurationArrivesInItsFirstStep)
    {
        mScroll->moveCameraTo(viewPosition(2, -1), 0);
        mScroll->setOnGlideEnd(countGlideEnd);
        gGlideEnds = 0;
        // A short but non-zero step. With a duration of 0 the elapsed share cannot be found by
        // dividing, and the camera must still land exactly on the target.
        frames(1, 1.0f / 64);
        EXPECT_FALSE(mScroll->isGliding());
        EXPECT_TRUE(isFinite(mCameraNode->getPosition()));
        EXPECT_TRUE(mCameraNode->getPosition().positionEquals(mScroll->getGlideTarget(), 1e-4f));
        EXPECT_EQ(1, gGlideEnds);
    }

    TEST_F(GameScroll, TheCameraKeepsTheDistanceTheSceneGaveIt)
    {
        const cCameraAxes axes(*mCamera);
        // Moves the camera 27 further back along its view, 10 + 27 = 37 from the floor point, so a
        // scroll that assumed the fixture's distance of 10 would be caught.
        mCameraNode->setPosition(viewPosition(0, 0) - 27 * axes.getDirection());
        // Measures along the line of sight, from the camera to the floor point it looks at, not
        // the height above the floor.
        const auto distance = [&] {
            Ogre::Vector3 floor = mCameraNode->getPosition();
            EXPECT_TRUE(axes.projectOntoFloor(floor));
            return (floor - mCameraNode->getPosition()).length();
        };
        ASSERT_NEAR(37, distance(), 1e-3f);
        mScroll->startDrag(tez::cVector2(300, 300));
        // An offset of (40, 30) is 50 pixels long, well past the dead zone, so the camera really
        // moves before the distance is measured.
        mScroll->updateDrag(tez::cVector2(340, 330));
        EXPECT_NEAR(37, distance(), 1e-3f) << "after a drag";
        mScroll->endDrag();
        mScroll->moveCameraTo(Ogre::Vector3(2, 0, -3), 1);
        run(1);
        EXPECT_FALSE(mScroll->isGliding());
        EXPECT_NEAR(37, distance(), 1e-3f) << "after a glide";
    }

    TEST_F(GameScroll, AViewAlongTheFloorIsNeverMoved)
    {
        lookAlong(Ogre::Vector3::NEGATIVE_UNIT_Z);
        const Ogre::Vector3 start = mCameraNode->getPosition();
        mScroll->moveCameraTo(Ogre::Vector3(1, 0, 1), 2);
        // Refused at once, with no frame run. This differs from the café that does not scroll,
        // where the glide ends in its first step.
        EXPECT_FALSE(mScroll->isGliding());
        mScroll->startDrag(tez::cVector2(300, 300));
        mScroll->updateDrag(tez::cVector2(400, 380));
        // Compared exactly: the drag is long enough to leave the dead zone, yet without a floor
        // point the camera must not shift even by a rounding error.
        EXPECT_EQ(start, mCameraNode->getPosition());
        EXPECT_TRUE(isFinite(mCameraNode->getPosition()));
    }
}
