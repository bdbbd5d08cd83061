/*
 * Checks the float rectangle and the plane geometry helpers with hand-computed values. The
 * rectangle stores four edges and does not order them, and the intersection tests build on that: a
 * result whose edges cross is how "nothing shared" is expressed. The rotation tests tie the
 * helpers together, as the matrix from makeRotationMatrix is used once with column vectors and
 * once, through transformPoint, with row vectors, which turn in opposite directions.
 */
#include "utils/tezMath2d.h"
#include "utils/tezRect.h"

#include <OgreCommon.h>
#include <OgreMath.h>
#include <cmath>
#include <gtest/gtest.h>

namespace
{
    using namespace tez;

    void expectEdges(const cRect& _r, Float _left, Float _top, Float _right, Float _bottom)
    {
        EXPECT_EQ(_r.left, _left);
        EXPECT_EQ(_r.top, _top);
        EXPECT_EQ(_r.right, _right);
        EXPECT_EQ(_r.bottom, _bottom);
    }

    TEST(Rect, Construction)
    {
        expectEdges(cRect(), 0, 0, 0, 0);
        expectEdges(cRect(cVector2(1, 2), cVector2(3, 4)), 1, 2, 3, 4);
        // Four numbers mean position and size, so the far edges are 10 + 30 = 40 and 20 + 40 = 60,
        // while the two vectors above and the FloatRect below give the edges directly.
        expectEdges(cRect(10, 20, 30, 40), 10, 20, 40, 60);
        expectEdges(cRect(Ogre::FloatRect(5, 6, 7, 8)), 5, 6, 7, 8);
    }

    TEST(Rect, SizeAndCentre)
    {
        const cRect r(cVector2(10, 20), cVector2(40, 60));
        EXPECT_EQ(r.getSize(), cVector2(30, 40));
        // The centre is the mean of opposite edges: (10 + 40) / 2 = 25 and (20 + 60) / 2 = 40.
        EXPECT_EQ(r.getCenter(), cVector2(25, 40));
        // Nothing keeps the edges ordered.
        EXPECT_EQ(cRect(cVector2(4, 4), cVector2(1, 2)).getSize(), cVector2(-3, -2));
    }

    TEST(Rect, InflateMovesEveryEdgeOut)
    {
        cRect r(cVector2(10, 20), cVector2(30, 40));
        r.inflate(cVector2(1, 2));
        expectEdges(r, 9, 18, 31, 42);

        // Despite its name, inflated changes the rectangle itself and returns a reference to it.
        // The negative amount undoes the step above, so the edges are back at 10, 20, 30 and 40.
        cRect& same = r.inflated(cVector2(-1, -2));
        EXPECT_EQ(&same, &r);
        expectEdges(r, 10, 20, 30, 40);
    }

    TEST(Rect, IsInsideIsStrict)
    {
        const cRect outer(cVector2(0, 0), cVector2(10, 10));
        // An edge that coincides counts as outside, so a rectangle is not inside itself. The four
        // false cases further down each touch just one edge, which shows that every edge is
        // compared.
        EXPECT_FALSE(outer.isInside(outer));
        EXPECT_TRUE(outer.isInside(cRect(cVector2(1, 1), cVector2(9, 9))));
        EXPECT_FALSE(outer.isInside(cRect(cVector2(0, 1), cVector2(9, 9))));
        EXPECT_FALSE(outer.isInside(cRect(cVector2(1, 0), cVector2(9, 9))));
        EXPECT_FALSE(outer.isInside(cRect(cVector2(1, 1), cVector2(10, 9))));
        EXPECT_FALSE(outer.isInside(cRect(cVector2(1, 1), cVector2(9, 10))));
        EXPECT_FALSE(cRect(cVector2(1, 1), cVector2(9, 9)).isInside(outer));
    }

    TEST(Rect, ComparesEveryEdge)
    {
        const cRect r(cVector2(1, 2), cVector2(3, 4));
        EXPECT_TRUE(r == cRect(cVector2(1, 2), cVector2(3, 4)));
        EXPECT_FALSE(r != cRect(cVector2(1, 2), cVector2(3, 4)));
        // Each of these differs in a single edge, so leaving any edge out of the comparison would
        // fail one line.
        EXPECT_TRUE(r != cRect(cVector2(0, 2), cVector2(3, 4)));
        EXPECT_TRUE(r != cRect(cVector2(1, 0), cVector2(3, 4)));
        EXPECT_TRUE(r != cRect(cVector2(1, 2), cVector2(0, 4)));
        EXPECT_TRUE(r != cRect(cVector2(1, 2), cVector2(3, 0)));
    }

    TEST(Rect, IntersectionKeepsTheSharedPart)
    {
        const cRect window(cVector2(0, 0), cVector2(100, 50));
        // The shared part takes the larger left and top and the smaller right and bottom. For
        // "below" that gives top 60 and bottom 50: the crossed edges are kept as they are and
        // isEmpty reports them. Touching edges leave a width of 100 - 100 = 0, which is empty as
        // well.
        const struct
        {
            const char* what;
            cRect other;
            cRect shared;
            bool empty;
        } cases[] = {
            {"inside", cRect(cVector2(10, 10), cVector2(20, 20)), cRect(cVector2(10, 10), cVector2(20, 20)), false},
            {"over the top-left corner", cRect(cVector2(-10, -5), cVector2(30, 20)),
             cRect(cVector2(0, 0), cVector2(30, 20)), false},
            {"over the right edge", cRect(cVector2(90, 10), cVector2(120, 40)), cRect(cVector2(90, 10), cVector2(100, 40)),
             false},
            {"touching the right edge", cRect(cVector2(100, 10), cVector2(120, 40)),
             cRect(cVector2(100, 10), cVector2(100, 40)), true},
            {"below", cRect(cVector2(10, 60), cVector2(20, 70)), cRect(cVector2(10, 60), cVector2(20, 50)), true},
        };
        for (const auto& c : cases)
        {
            const cRect shared = intersectRect(window, c.other);
            EXPECT_EQ(c.shared, shared) << c.what;
            EXPECT_EQ(c.shared, intersectRect(c.other, window)) << c.what << ", either way round";
            EXPECT_EQ(c.empty, shared.isEmpty()) << c.what;
        }
        EXPECT_FALSE(window.isEmpty());
        EXPECT_TRUE(cRect().isEmpty());
    }

    TEST(Rect, ToIntRectTruncatesTowardsZero)
    {
        // Rounding down would give -2 for the top and -1 for the bottom; cutting off the fraction
        // gives -1 and 0.
        const sIntRect i = cRect(cVector2(1.9f, -1.9f), cVector2(2.5f, -0.5f)).toIntRect();
        EXPECT_EQ(i.left, 1);
        EXPECT_EQ(i.top, -1);
        EXPECT_EQ(i.right, 2);
        EXPECT_EQ(i.bottom, 0);
    }

    TEST(Math2d, RotationMatrixTurnsThePlaneByTheAngle)
    {
        Ogre::Matrix3 m;
        makeRotationMatrix(m, Ogre::Math::HALF_PI / 3);  // 30 degrees
        // cos 30 = sqrt(3) / 2, sin 30 = 1 / 2.
        const Float halfRoot3 = 0.8660254f;
        // For the last row, x is 2 cos 30 - 2 sin 30 = 2 * 0.866 - 1 and y is 2 sin 30 + 2 cos 30
        // = 1 + 2 * 0.866, while z passes through unchanged.
        const struct
        {
            Ogre::Vector3 from, to;
        } cases[] = {
            {{1, 0, 0}, {halfRoot3, 0.5f, 0}},   // x turns towards y
            {{0, 1, 0}, {-0.5f, halfRoot3, 0}},  // y turns towards -x
            {{0, 0, 1}, {0, 0, 1}},              // the plane's normal stays
            {{2, 2, 3}, {2 * halfRoot3 - 1, 1 + 2 * halfRoot3, 3}},
        };
        for (const auto& c : cases)
        {
            const Ogre::Vector3 turned = m * c.from;
            EXPECT_NEAR(c.to.x, turned.x, 1e-5) << c.from;
            EXPECT_NEAR(c.to.y, turned.y, 1e-5) << c.from;
            EXPECT_NEAR(c.to.z, turned.z, 1e-5) << c.from;
        }
        // Three turns of 30 degrees make a quarter turn.
        const Ogre::Vector3 quarter = m * (m * (m * Ogre::Vector3(1, 0, 0)));
        EXPECT_NEAR(0, quarter.x, 1e-5);
        EXPECT_NEAR(1, quarter.y, 1e-5);
    }

    TEST(Math2d, RotateVectorQuarterTurn)
    {
        // A positive angle takes the x axis to -y here, the opposite of the matrix applied to a
        // column vector in the test above.
        const cVector2 v = rotateVector(cVector2(1, 0), Ogre::Math::HALF_PI);
        EXPECT_NEAR(v.x, 0, 1e-6);
        EXPECT_NEAR(v.y, -1, 1e-6);
    }

    TEST(Math2d, RotateVectorMatchesTheRotationMatrix)
    {
        // The angles include zero, which must change nothing, and -4, which is negative and more
        // than half a turn.
        for (Float angle : {0.0f, 0.3f, 1.0f, 2.5f, -4.0f})
        {
            Ogre::Matrix3 m;
            makeRotationMatrix(m, angle);
            for (const cVector2& p : {cVector2(1, 0), cVector2(0, 1), cVector2(-3, 2.5f)})
            {
                const cVector2 rotated = rotateVector(p, angle);
                // transformPoint multiplies the point from the left, which acts like the
                // transposed matrix and so turns the other way. That is why it agrees with
                // rotateVector; m * p would not.
                const cVector2 transformed = transformPoint(p, m);
                EXPECT_NEAR(rotated.x, transformed.x, 1e-5);
                EXPECT_NEAR(rotated.y, transformed.y, 1e-5);
            }
        }
    }

    TEST(Math2d, TransformUsesRowVectorsAndTranslation)
    {
        // The third row is the translation: (1, 1) gives x = 1 + 3 + 5 = 9 and y = 2 + 4 + 6 = 12,
        // and (2, 0) gives 2 + 5 = 7 and 4 + 6 = 10.
        const Ogre::Matrix3 m(1, 2, 0, 3, 4, 0, 5, 6, 1);
        EXPECT_EQ(transformPoint(cVector2(1, 1), m), cVector2(9, 12));
        EXPECT_EQ(transformPoint(cVector2(2, 0), m), cVector2(7, 10));
    }

    TEST(Math2d, TransformInPlaceReadsTheOldPointForBothCoordinates)
    {
        const Ogre::Matrix3 m(1, 2, 0, 3, 4, 0, 5, 6, 1);
        cVector2 p(1, 1);
        // Both results depend on both old coordinates. If x were stored first, y would come out as
        // 9 * 2 + 1 * 4 + 6.
        transformPointInPlace(p, m);
        EXPECT_EQ(p, cVector2(9, 12));  // y from the new x would be 28
    }
}
