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
        expectEdges(cRect(10, 20, 30, 40), 10, 20, 40, 60);
        expectEdges(cRect(Ogre::FloatRect(5, 6, 7, 8)), 5, 6, 7, 8);
    }

    TEST(Rect, SizeAndCentre)
    {
        const cRect r(cVector2(10, 20), cVector2(40, 60));
        EXPECT_EQ(r.getSize(), cVector2(30, 40));
        EXPECT_EQ(r.getCenter(), cVector2(25, 40));
        // Nothing keeps the edges ordered.
        EXPECT_EQ(cRect(cVector2(4, 4), cVector2(1, 2)).getSize(), cVector2(-3, -2));
    }

    TEST(Rect, InflateMovesEveryEdgeOut)
    {
        cRect r(cVector2(10, 20), cVector2(30, 40));
        r.inflate(cVector2(1, 2));
        expectEdges(r, 9, 18, 31, 42);

        cRect& same = r.inflated(cVector2(-1, -2));
        EXPECT_EQ(&same, &r);
        expectEdges(r, 10, 20, 30, 40);
    }

    TEST(Rect, IsInsideIsStrict)
    {
        const cRect outer(cVector2(0, 0), cVector2(10, 10));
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
        EXPECT_TRUE(r != cRect(cVector2(0, 2), cVector2(3, 4)));
        EXPECT_TRUE(r != cRect(cVector2(1, 0), cVector2(3, 4)));
        EXPECT_TRUE(r != cRect(cVector2(1, 2), cVector2(0, 4)));
        EXPECT_TRUE(r != cRect(cVector2(1, 2), cVector2(3, 0)));
    }

    TEST(Rect, ToIntRectTruncatesTowardsZero)
    {
        const sIntRect i = cRect(cVector2(1.9f, -1.9f), cVector2(2.5f, -0.5f)).toIntRect();
        EXPECT_EQ(i.left, 1);
        EXPECT_EQ(i.top, -1);
        EXPECT_EQ(i.right, 2);
        EXPECT_EQ(i.bottom, 0);
    }

    TEST(Math2d, RotationMatrixRows)
    {
        Ogre::Matrix3 m;
        makeRotationMatrix(m, Ogre::Math::HALF_PI / 3);  // 30 degrees
        const Float c = std::cos(Ogre::Math::HALF_PI / 3), s = std::sin(Ogre::Math::HALF_PI / 3);
        EXPECT_FLOAT_EQ(m[0][0], c);
        EXPECT_FLOAT_EQ(m[0][1], -s);
        EXPECT_FLOAT_EQ(m[1][0], s);
        EXPECT_FLOAT_EQ(m[1][1], c);
        EXPECT_EQ(m[0][2], 0);
        EXPECT_EQ(m[1][2], 0);
        EXPECT_EQ(m[2][0], 0);
        EXPECT_EQ(m[2][1], 0);
        EXPECT_EQ(m[2][2], 1);
    }

    TEST(Math2d, RotateVectorQuarterTurn)
    {
        const cVector2 v = rotateVector(cVector2(1, 0), Ogre::Math::HALF_PI);
        EXPECT_NEAR(v.x, 0, 1e-6);
        EXPECT_NEAR(v.y, -1, 1e-6);
    }

    TEST(Math2d, RotateVectorMatchesTheRotationMatrix)
    {
        for (Float angle : {0.0f, 0.3f, 1.0f, 2.5f, -4.0f})
        {
            Ogre::Matrix3 m;
            makeRotationMatrix(m, angle);
            for (const cVector2& p : {cVector2(1, 0), cVector2(0, 1), cVector2(-3, 2.5f)})
            {
                const cVector2 rotated = rotateVector(p, angle);
                const cVector2 transformed = transformPoint(p, m);
                EXPECT_NEAR(rotated.x, transformed.x, 1e-5);
                EXPECT_NEAR(rotated.y, transformed.y, 1e-5);
            }
        }
    }

    TEST(Math2d, TransformUsesRowVectorsAndTranslation)
    {
        const Ogre::Matrix3 m(1, 2, 0, 3, 4, 0, 5, 6, 1);
        EXPECT_EQ(transformPoint(cVector2(1, 1), m), cVector2(9, 12));
        EXPECT_EQ(transformPoint(cVector2(2, 0), m), cVector2(7, 10));
    }

    TEST(Math2d, TransformInPlaceReadsTheOldPointForBothCoordinates)
    {
        const Ogre::Matrix3 m(1, 2, 0, 3, 4, 0, 5, 6, 1);
        cVector2 p(1, 1);
        transformPointInPlace(p, m);
        EXPECT_EQ(p, cVector2(9, 12));  // y from the new x would be 28
    }
}
