// The matrix, plane, colour and power-of-two helpers of the Direct3D 9 layer,
// checked against products and values worked out by hand in Direct3D's
// row-vector convention.
#include "d3d9/tezD3DX9Math.h"

#include <OgreException.h>
#include <functional>
#include <gtest/gtest.h>

using namespace Ogre;

namespace
{
    D3DXMATRIX identity()
    {
        D3DXMATRIX m = {};
        for (int i = 0; i < 4; ++i)
            m.m[i][i] = 1;
        return m;
    }

    // Moves a row vector by (x, y, z): the offset sits in the fourth row.
    D3DXMATRIX translation(float _x, float _y, float _z)
    {
        D3DXMATRIX m = identity();
        m.m[3][0] = _x;
        m.m[3][1] = _y;
        m.m[3][2] = _z;
        return m;
    }

    D3DXMATRIX scaling(float _s)
    {
        // The corner entry stays 1. Scaling it as well would cancel out in originTimes, which
        // divides by it.
        D3DXMATRIX m = identity();
        for (int i = 0; i < 3; ++i)
            m.m[i][i] = _s;
        return m;
    }

    // A matrix with sixteen different entries and an inverse.
    D3DXMATRIX sample()
    {
        return {{{2, 1, 0, 3}, {0, 1, 4, 1}, {5, 0, 1, 0}, {1, 2, 0, 1}}};
    }

    // The textbook product a x b.
    D3DXMATRIX product(const D3DXMATRIX& _a, const D3DXMATRIX& _b)
    {
        // Has to start at zero, because the loops add four products into each entry.
        D3DXMATRIX m = {};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                for (int k = 0; k < 4; ++k)
                    m.m[r][c] += _a.m[r][k] * _b.m[k][c];
        return m;
    }

    // Compares within 1e-5, as products and inverses carry float rounding, and names the entry
    // that differs.
    void expectMatrixNear(const D3DXMATRIX& _expected, const D3DXMATRIX& _actual)
    {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_NEAR(_expected.m[r][c], _actual.m[r][c], 1e-5) << "row " << r << " column " << c;
    }

    // The point (0, 0, 0) as a row vector, times m.
    Vector3 originTimes(const D3DXMATRIX& _m)
    {
        // With w = 1 the origin picks out just the fourth row, so that row divided by its last
        // entry is the image of the point.
        return Vector3(_m.m[3][0], _m.m[3][1], _m.m[3][2]) / _m.m[3][3];
    }
}

TEST(D3DX9Matrix, IdentityIsExact)
{
    const D3DXMATRIX exact = identity();
    EXPECT_TRUE(MatrixIsIdentity(&exact));
    D3DXMATRIX almost = identity();
    // Floats just below 1 lie about 6e-8 apart, so this constant does not round to 1 and the check
    // has to be exact.
    almost.m[2][2] = 0.9999999f;
    EXPECT_FALSE(MatrixIsIdentity(&almost));
    D3DXMATRIX offDiagonal = identity();
    // Far below any usual tolerance yet not zero, so a comparison with an epsilon would wrongly
    // accept it.
    offDiagonal.m[0][3] = 1e-30f;
    EXPECT_FALSE(MatrixIsIdentity(&offDiagonal));
}

TEST(D3DX9Matrix, MultiplyAppliesTheFirstMatrixFirst)
{
    const D3DXMATRIX move = translation(1, 2, 3);
    const D3DXMATRIX grow = scaling(2);
    D3DXMATRIX out;
    EXPECT_EQ(&out, MatrixMultiply(&out, &move, &grow));
    // Moved to (1, 2, 3), then doubled.
    EXPECT_EQ(Vector3(2, 4, 6), originTimes(out));
    // Scaling first leaves the origin at zero and the move then adds (1, 2, 3), so swapping the
    // arguments shows in the result.
    MatrixMultiply(&out, &grow, &move);
    EXPECT_EQ(Vector3(1, 2, 3), originTimes(out));

    const D3DXMATRIX a = sample();
    const D3DXMATRIX b = translation(-1, 5, 0.5f);
    MatrixMultiply(&out, &a, &b);
    expectMatrixNear(product(a, b), out);
    // The result may overwrite an argument.
    D3DXMATRIX inPlace = a;
    // Output and first argument are the same matrix, so entries written early must not be read
    // again as input.
    MatrixMultiply(&inPlace, &inPlace, &b);
    expectMatrixNear(product(a, b), inPlace);
}

TEST(D3DX9Matrix, InverseUndoesTheMatrixAndReportsTheDeterminant)
{
    const D3DXMATRIX m = sample();
    D3DXMATRIX inverse;
    float determinant = 0;
    EXPECT_EQ(&inverse, MatrixInverse(&inverse, &determinant, &m));
    expectMatrixNear(identity(), product(m, inverse));
    // Expanded along the third column: -4 * 25 + 1 * -4 = -104.
    EXPECT_NEAR(-104.0f, determinant, 1e-3);
    // The determinant is optional; a null pointer skips it and the inverse is still returned.
    EXPECT_EQ(&inverse, MatrixInverse(&inverse, nullptr, &m));

    // The fourth row becomes twice the first, (4, 2, 0, 6), so the rows are dependent and no
    // inverse exists.
    D3DXMATRIX flat = sample();
    for (int c = 0; c < 4; ++c)
        flat.m[3][c] = 2 * flat.m[0][c];
    D3DXMATRIX untouched = identity();
    // A singular matrix gives null and leaves the output as it was. The determinant is still
    // written: it held about -104 from the call above and must now be 0.
    EXPECT_EQ(nullptr, MatrixInverse(&untouched, &determinant, &flat));
    EXPECT_FLOAT_EQ(0, determinant);
    EXPECT_TRUE(MatrixIsIdentity(&untouched));
}

TEST(D3DX9Matrix, TransposeSwapsRowsAndColumns)
{
    const D3DXMATRIX m = sample();
    D3DXMATRIX out;
    EXPECT_EQ(&out, MatrixTranspose(&out, &m));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(m.m[c][r], out.m[r][c]);
}

TEST(D3DX9Plane, TransformIsTheRowVectorTimesTheMatrix)
{
    const _PLANE plane(1, -2, 3, 0.5f);
    const D3DXMATRIX m = sample();
    _PLANE out;
    EXPECT_EQ(&out, PlaneTransform(&out, &plane, &m));
    const float in[4] = {plane.a, plane.b, plane.c, plane.d};
    // The plane converts to a pointer to its coefficients in the order a, b, c, d.
    const float* result = out;
    for (int c = 0; c < 4; ++c)
    {
        // For column 0 the sum is 1 * 2 + -2 * 0 + 3 * 5 + 0.5 * 1 = 17.5.
        float expected = 0;
        for (int k = 0; k < 4; ++k)
            expected += in[k] * m.m[k][c];
        EXPECT_NEAR(expected, result[c], 1e-5) << "component " << c;
    }

    // The plane y = 1 moved up by 2 becomes y = 3 through the inverse transpose.
    const D3DXMATRIX up = translation(0, 2, 0);
    D3DXMATRIX inverseTranspose;
    MatrixInverse(&inverseTranspose, nullptr, &up);
    // Output and input are the same matrix here, so the transpose has to work in place too.
    MatrixTranspose(&inverseTranspose, &inverseTranspose);
    const _PLANE floor(0, 1, 0, -1);
    // The inverse moves by -2, and transposing puts that -2 in row 1, column 3. So d = 1 * -2 + -1
    // * 1 = -3 while b stays 1.
    PlaneTransform(&out, &floor, &inverseTranspose);
    // A plane's coefficients may share any nonzero factor, so only the ratio d / b tells its
    // height.
    EXPECT_FLOAT_EQ(-3.0f, out.d / out.b);
}

TEST(D3DX9Plane, ComparisonIsNotAvailable)
{
    const _PLANE a(1, 2, 3, 4);
    const struct
    {
        const char* source;
        std::function<bool()> compare;
    } cases[] = {{"Ogre::_PLANE::operator ==", [&] { return a == a; }},
                 {"Ogre::_PLANE::operator !=", [&] { return a != a; }}};
    for (const auto& c : cases)
    {
        try
        {
            c.compare();
            ADD_FAILURE() << c.source << " returned";
        }
        catch (const UnimplementedException& error)
        {
            EXPECT_EQ("Not implemented", error.getDescription());
            EXPECT_EQ(c.source, error.getSource());
        }
    }
}

TEST(D3DX9Colour, PackedArgbConvertsBothWays)
{
    // The bytes from the top are alpha 0x80 = 128, red 0xFF = 255, green 0x40 = 64 and blue 0.
    const _COLOR unpacked(0x80FF4000u);
    EXPECT_FLOAT_EQ(1.0f, unpacked.r);
    EXPECT_FLOAT_EQ(64 / 255.0f, unpacked.g);
    EXPECT_FLOAT_EQ(0.0f, unpacked.b);
    EXPECT_FLOAT_EQ(128 / 255.0f, unpacked.a);

    struct sCase
    {
        _COLOR colour;
        DWORD packed;
    };
    // 0.5 * 255 = 127.5 becomes 0x7F and 0.25 * 255 = 63.75 becomes 0x3F. A red of 2 gives 510 =
    // 0x1FE, of which 0xFE remains and nothing spills into alpha.
    const sCase cases[] = {
        {_COLOR(0.5f, 0.25f, 1, 1), 0xFF7F3FFFu},          // x 255, truncated
        {_COLOR(1, 1, 1, 0), 0x00FFFFFFu},
        {_COLOR(2, 0, 0, 1), 0xFFFE0000u},                  // red cut to 8 bits
        {_COLOR(0x80FF4000u), 0x80FF4000u},                 // round trip
    };
    for (sCase c : cases)
    {
        EXPECT_EQ(c.packed, DWORD(c.colour)) << std::hex << c.packed;
        EXPECT_EQ(c.packed, c.colour.argb);
    }
}

TEST(D3DX9Colour, ColourValueCopiesTheFourChannels)
{
    _COLOR colour(0.1f, 0.2f, 0.3f, 0.4f);
    const D3DCOLORVALUE& value = colour;
    // The equal addresses prove that the reference is bound to the member itself and not to a
    // temporary copy.
    EXPECT_EQ(&colour.colorValue, &value);
    EXPECT_FLOAT_EQ(0.1f, value.r);
    EXPECT_FLOAT_EQ(0.2f, value.g);
    EXPECT_FLOAT_EQ(0.3f, value.b);
    EXPECT_FLOAT_EQ(0.4f, value.a);
}

TEST(D3DX9Sizes, PowersOfTwo)
{
    // Zero counts up to 1 and exact powers stay. Above 0x80000000 no larger power fits 32 bits, so
    // the result stops there and is smaller than the input.
    const std::pair<UINT, UINT> next[] = {{0, 1},       {1, 1},       {2, 2},           {3, 4},
                                          {300, 512},   {512, 512},   {0x7FFFFFFF, 0x80000000},
                                          {0x80000001, 0x80000000}, {0xFFFFFFFF, 0x80000000}};
    for (const auto& [n, power] : next)
        EXPECT_EQ(power, NextPowerOfTwo(n)) << n;
    // Zero needs its own check: the usual test n & (n - 1) would accept it.
    const std::pair<UINT, bool> powers[] = {{0, false}, {1, true}, {6, false}, {64, true}, {0x80000000, true}};
    for (const auto& [n, isPower] : powers)
        EXPECT_EQ(isPower, IsPowerOfTwo(n)) << n;
}
