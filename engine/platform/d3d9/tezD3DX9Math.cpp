/*
 * Does Direct3D-style matrix, plane and colour arithmetic with Ogre's matrix class. Matrix
 * arguments pass through toOgre, which transposes them, the work is done in column-vector form,
 * and fromOgre transposes matrix results back. Results are complete before they are stored, so an
 * output may be the same object as an input.
 */
#include "d3d9/tezD3DX9Math.h"

#include <OgreException.h>
#include <OgreMatrix4.h>

namespace Ogre
{
    namespace
    {
        // Direct3D's row-vector matrix as Ogre's column-vector one, and back.
        Matrix4 toOgre(const D3DXMATRIX& _m)
        {
            Matrix4 result;
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 4; ++column)
                    result[column][row] = _m.m[row][column];
            return result;
        }

        D3DXMATRIX fromOgre(const Matrix4& _m)
        {
            D3DXMATRIX result;
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 4; ++column)
                    result.m[row][column] = _m[column][row];
            return result;
        }

        uint32_t channelByte(float _value)
        {
            // Truncates rather than rounds: 1.0 gives 255 and 0.5 gives 127 (from 127.5).
            return uint32_t(int(_value * 255.0f));
        }
    }

    bool _PLANE::operator==(const _PLANE&) const
    {
        OGRE_EXCEPT(Exception::ERR_NOT_IMPLEMENTED, "Not implemented", "Ogre::_PLANE::operator ==");
    }

    bool _PLANE::operator!=(const _PLANE&) const
    {
        OGRE_EXCEPT(Exception::ERR_NOT_IMPLEMENTED, "Not implemented", "Ogre::_PLANE::operator !=");
    }

    _COLOR::_COLOR(DWORD _argb)
        : r(float((_argb >> 16) & 0xFF) / 255.0f),
          g(float((_argb >> 8) & 0xFF) / 255.0f),
          b(float(_argb & 0xFF) / 255.0f),
          a(float((_argb >> 24) & 0xFF) / 255.0f)
    {
    }

    _COLOR::operator const D3DCOLORVALUE&()
    {
        // The returned reference points into this object, so it lives no longer than the colour
        // and shows later changes to r, g, b or a only after another conversion.
        colorValue = {r, g, b, a};
        return colorValue;
    }

    _COLOR::operator DWORD()
    {
        // Alpha needs no mask, because the shift by 24 pushes its higher bits out of the 32-bit
        // value.
        argb = channelByte(a) << 24 | (channelByte(r) & 0xFF) << 16 | (channelByte(g) & 0xFF) << 8 |
               (channelByte(b) & 0xFF);
        return argb;
    }

    bool MatrixIsIdentity(const D3DXMATRIX* _m)
    {
        // The comparison has no tolerance, so a matrix that is off by a rounding error is not an
        // identity.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                if (_m->m[row][column] != (row == column ? 1.0f : 0.0f))
                    return false;
        return true;
    }

    D3DXMATRIX* MatrixMultiply(D3DXMATRIX* _out, const D3DXMATRIX* _a, const D3DXMATRIX* _b)
    {
        // For row vectors p x A x B; in Ogre's column terms that is B' x A' applied to p'.
        *_out = fromOgre(toOgre(*_b) * toOgre(*_a));
        return _out;
    }

    D3DXMATRIX* MatrixInverse(D3DXMATRIX* _out, float* _determinant, const D3DXMATRIX* _m)
    {
        const Matrix4 m = toOgre(*_m);
        const Real determinant = m.determinant();
        // Stored before the zero test, so the caller gets the determinant of a singular matrix
        // too.
        if (_determinant)
            *_determinant = determinant;
        if (determinant == 0)
            return nullptr;
        *_out = fromOgre(m.inverse());
        return _out;
    }

    // Three transpositions, one in each conversion and one between them, add up to a single one.
    D3DXMATRIX* MatrixTranspose(D3DXMATRIX* _out, const D3DXMATRIX* _m)
    {
        *_out = fromOgre(toOgre(*_m).transpose());
        return _out;
    }

    _PLANE* PlaneTransform(_PLANE* _out, const _PLANE* _plane, const D3DXMATRIX* _m)
    {
        // The matrix is applied as given, without inverting it; to follow points moved by a
        // matrix, a plane needs that matrix's inverse transpose.
        const Vector4 result = toOgre(*_m) * Vector4(_plane->a, _plane->b, _plane->c, _plane->d);
        *_out = _PLANE(result.x, result.y, result.z, result.w);
        return _out;
    }

    bool IsPowerOfTwo(UINT _n)
    {
        // Clearing the lowest set bit leaves 0 only for a single bit: 8 & 7 is 0, but 12 & 11 is
        // 8.
        return _n != 0 && (_n & (_n - 1)) == 0;
    }

    UINT NextPowerOfTwo(UINT _n)
    {
        // Without this exit the loop would never end for values above 0x80000000, since the shift
        // would turn power into 0. Below the limit, 300 gives 512 and 0 gives 1.
        if (_n > 0x7FFFFFFFu)
            return 0x80000000u;
        UINT power = 1;
        while (power < _n)
            power <<= 1;
        return power;
    }
}
