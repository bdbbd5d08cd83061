#include "ui/tween/uiEasingBack.h"
#include "ui/tween/uiEasingBounce.h"
#include "ui/tween/uiEasingCirc.h"
#include "ui/tween/uiEasingCubic.h"
#include "ui/tween/uiEasingElastic.h"
#include "ui/tween/uiEasingExpo.h"
#include "ui/tween/uiEasingLinear.h"
#include "ui/tween/uiEasingMyTest.h"
#include "ui/tween/uiEasingQuad.h"
#include "ui/tween/uiEasingQuart.h"
#include "ui/tween/uiEasingQuint.h"
#include "ui/tween/uiEasingSine.h"
#include "ui/tween/uiEasingTable.h"
#include <OgreException.h>
#include <gtest/gtest.h>
#include <climits>
#include <cmath>

using namespace tween;

namespace
{
    const Float kB = 10;
    const Float kC = 20;
    const Float kD = 2;

    // A curve's value as a fraction of the change, at t = 0, d/2 and d.
    struct sPoints
    {
        double start, half, end;
    };

    struct sCurve
    {
        const char* name;
        sPoints in, out, inOut;
    };

    const double kPi = 3.14159265358979323846;
    // The bounce's second hop at u = 1/2, and the flatter hops of MyTest.
    const double kBounceHalf = 7.5625 / 484 + 0.75;
    const double kMyTestHalf = 5.5625 / 484 + 0.75;
    const double kMyTestEnd = 5.5625 / 484 + 0.984375;
    const sPoints kSymmetric = {0, 0.5, 1};

    // Indexed by transition number.
    const sCurve kCurves[kEasingCount] = {
        {"Linear", kSymmetric, kSymmetric, kSymmetric},
        {"Sine", {0, 1 - std::cos(kPi / 4), 1}, {0, std::sin(kPi / 4), 1}, kSymmetric},
        {"Quint", {0, 1.0 / 32, 1}, {0, 31.0 / 32, 1}, kSymmetric},
        {"Quart", {0, 1.0 / 16, 1}, {0, 15.0 / 16, 1}, kSymmetric},
        {"Quad", {0, 0.25, 1}, {0, 0.75, 1}, kSymmetric},
        {"Expo", {0, 1.0 / 32, 1}, {0, 31.0 / 32, 1}, kSymmetric},
        {"Elastic", {0, -1.0 / 64, 1}, {0, 1 + 1.0 / 64, 1}, kSymmetric},
        {"Cubic", {0, 0.125, 1}, {0, 0.875, 1}, kSymmetric},
        {"Circ", {0, 1 - std::sqrt(0.75), 1}, {0, std::sqrt(0.75), 1}, kSymmetric},
        {"Bounce", {0, 1 - kBounceHalf, 1}, {0, kBounceHalf, 1}, kSymmetric},
        {"Back", {0, 0.25 * (2.70158 * 0.5 - 1.70158), 1}, {0, 1 + 0.25 * (1.70158 - 2.70158 * 0.5), 1}, kSymmetric},
        {"MyTest", {1 - kMyTestEnd, 1 - kMyTestHalf, 1}, {0, kMyTestHalf, kMyTestEnd},
         {(1 - kMyTestEnd) / 2, 0.5, kMyTestEnd / 2 + 0.5}},
    };

    const Linear kLinear;
    const Sine kSine;
    const Quint kQuint;
    const Quart kQuart;
    const Quad kQuad;
    const Expo kExpo;
    const Elastic kElastic;
    const Cubic kCubic;
    const Circ kCirc;
    const Bounce kBounce;
    const Back kBack;
    const MyTest kMyTest;
    const Easing* const kClasses[kEasingCount] = {&kLinear,  &kSine,  &kQuint, &kQuart,  &kQuad, &kExpo,
                                                  &kElastic, &kCubic, &kCirc,  &kBounce, &kBack, &kMyTest};

    Float direct(const Easing& _easing, Int _equation, Float _t, Float _b, Float _c, Float _d)
    {
        switch (_equation)
        {
        case EQ_EASE_IN:
            return _easing.easeIn(_t, _b, _c, _d);
        case EQ_EASE_OUT:
            return _easing.easeOut(_t, _b, _c, _d);
        default:
            return _easing.easeInOut(_t, _b, _c, _d);
        }
    }
}

TEST(EasingTable, EveryCurveAtStartHalfAndEnd)
{
    const char* kinds[kEquationCount] = {"in", "out", "inOut"};
    for (Int transition = 0; transition < kEasingCount; ++transition)
    {
        const sCurve& curve = kCurves[transition];
        const sPoints* points[kEquationCount] = {&curve.in, &curve.out, &curve.inOut};
        for (Int equation = 0; equation < kEquationCount; ++equation)
        {
            SCOPED_TRACE(std::string(curve.name) + " " + kinds[equation]);
            const sPoints& p = *points[equation];
            EXPECT_NEAR(kB + kC * p.start, ease(transition, equation, 0, kB, kC, kD), 1e-4);
            EXPECT_NEAR(kB + kC * p.half, ease(transition, equation, kD / 2, kB, kC, kD), 1e-4);
            EXPECT_NEAR(kB + kC * p.end, ease(transition, equation, kD, kB, kC, kD), 1e-4);
        }
    }
}

TEST(EasingTable, IndicesNameTheCurvesInTableOrder)
{
    // Points where no two families agree.
    const Float times[] = {0.3f, 0.7f, 1.45f};
    for (Int transition = 0; transition < kEasingCount; ++transition)
        for (Int equation = 0; equation < kEquationCount; ++equation)
            for (Float t : times)
            {
                SCOPED_TRACE(std::string(kCurves[transition].name) + " kind " + std::to_string(equation));
                EXPECT_EQ(direct(*kClasses[transition], equation, t, kB, kC, kD),
                          ease(transition, equation, t, kB, kC, kD));
            }
}

TEST(EasingTable, CurvesStartAndEndExactly)
{
    // Every curve but MyTest, the last of the table, ends exactly on b + c.
    for (Int transition = 0; transition < kEasingCount - 1; ++transition)
        for (Int equation = 0; equation < kEquationCount; ++equation)
        {
            SCOPED_TRACE(std::string(kCurves[transition].name) + " kind " + std::to_string(equation));
            EXPECT_EQ(kB + kC, ease(transition, equation, kD, kB, kC, kD));
            EXPECT_NEAR(kB, ease(transition, equation, 0, kB, kC, kD), 1e-5);
        }
    EXPECT_EQ(kB, kExpo.easeIn(0, kB, kC, kD));
    EXPECT_EQ(kB, kElastic.easeIn(0, kB, kC, kD));
    EXPECT_EQ(kB + kC, kElastic.easeOut(kD, kB, kC, kD));
    EXPECT_EQ(kB + kC, kElastic.easeInOut(kD, kB, kC, kD));
    EXPECT_EQ(kB + kC, kBounce.easeOut(kD, kB, kC, kD));
}

TEST(EasingTable, OutOfTableIndicesAreRefused)
{
    const struct
    {
        Int transition, equation;
        const char* message;
    } cases[] = {
        {-1, 0, "Tween transition -1 is outside 0..11"}, {12, 0, "Tween transition 12 is outside 0..11"},
        {INT_MAX, 2, "transition 2147483647"},          {0, -1, "Tween equation -1 is outside 0..2"},
        {11, 3, "Tween equation 3 is outside 0..2"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.message);
        try
        {
            ease(c.transition, c.equation, 1, kB, kC, kD);
            ADD_FAILURE() << "no exception";
        }
        catch (const Ogre::InvalidParametersException& _e)
        {
            EXPECT_NE(std::string::npos, _e.getDescription().find(c.message)) << _e.getDescription();
        }
    }
    EXPECT_NO_THROW(checkEasing(11, 2));
    EXPECT_NO_THROW(checkEasing(0, 0));
}

TEST(Easing, BounceHopsMeetAndMyTestJumps)
{
    const Float below = 1 / 2.75f - 1e-4f;
    const Float above = 1 / 2.75f + 1e-4f;
    // The bounce is continuous at its first threshold: both sides touch c.
    EXPECT_NEAR(1.0, kBounce.easeOut(below, 0, 1, 1), 1e-3);
    EXPECT_NEAR(1.0, kBounce.easeOut(above, 0, 1, 1), 1e-3);
    // MyTest's flatter hops leave a gap.
    EXPECT_NEAR(0.7355, kMyTest.easeOut(below, 0, 1, 1), 1e-3);
    EXPECT_NEAR(0.9339, kMyTest.easeOut(above, 0, 1, 1), 1e-3);
    EXPECT_NEAR(kB + 0.99587 * kC, kMyTest.easeOut(kD, kB, kC, kD), 1e-4);
    // Its in and in-out curves bounce on its own out curve.
    EXPECT_GT(kMyTest.easeIn(0, kB, kC, kD), kB);
    EXPECT_NEAR(kC - kMyTest.easeOut(kD - 0.5f, 0, kC, kD) + kB, kMyTest.easeIn(0.5f, kB, kC, kD), 1e-5);
    EXPECT_NE(kBounce.easeInOut(0.5f, kB, kC, kD), kMyTest.easeInOut(0.5f, kB, kC, kD));
}

TEST(Easing, BounceHopsTouchTheEndAndDipLessEachTime)
{
    // The bounce out falls onto the end value at u = 1/2.75, then makes
    // three hops, each touching the end value at both of its edges and
    // dipping a quarter as deep as the one before at its middle: 1/4, 1/16,
    // 1/64 of the change.
    const struct
    {
        double u, value;
    } points[] = {
        {0, 0},
        {1 / 2.75, 1},
        {1.5 / 2.75, 0.75},
        {2 / 2.75, 1},
        {2.25 / 2.75, 0.9375},
        {2.5 / 2.75, 1},
        {2.625 / 2.75, 0.984375},
        {1, 1},
    };
    for (const auto& point : points)
    {
        SCOPED_TRACE("u = " + std::to_string(point.u));
        EXPECT_NEAR(point.value, kBounce.easeOut(Float(point.u), 0, 1, 1), 1e-5);
    }
    // The fall before the first touch accelerates: a quarter of the way down
    // at half its time.
    EXPECT_NEAR(0.25, kBounce.easeOut(Float(0.5 / 2.75), 0, 1, 1), 1e-5);
    // Each hop's two halves mirror each other.
    for (const double middle : {1.5 / 2.75, 2.25 / 2.75, 2.625 / 2.75})
        EXPECT_NEAR(kBounce.easeOut(Float(middle - 0.03), 0, 1, 1), kBounce.easeOut(Float(middle + 0.03), 0, 1, 1),
                    1e-5)
            << "hop around " << middle;
}

TEST(Easing, OvershootingCurvesLeaveTheirRange)
{
    // Back dips below the start early on and passes the end late.
    EXPECT_LT(kBack.easeIn(0.2f, 0, 1, 1), 0);
    EXPECT_GT(kBack.easeOut(0.8f, 0, 1, 1), 1);
    EXPECT_LT(kBack.easeInOut(0.1f, 0, 1, 1), 0);
    EXPECT_GT(kBack.easeInOut(0.9f, 0, 1, 1), 1);
    // Elastic out swings past the end before settling on it.
    EXPECT_GT(kElastic.easeOut(0.1f, 0, 1, 1), 1);
    // A negative change mirrors the curve.
    EXPECT_FLOAT_EQ(-kQuad.easeOut(0.3f, 0, 1, 1), kQuad.easeOut(0.3f, 0, -1, 1));
}
