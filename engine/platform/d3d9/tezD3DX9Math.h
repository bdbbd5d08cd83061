// The matrix, plane, colour and vector helpers a Direct3D 9 render system
// needs from the Direct3D extension library, written on the rendering
// library's own math. Matrices are Direct3D's (row-major, row vectors); to
// compute, they are transposed into Ogre::Matrix4 and back.
#pragma once

#include "d3d9/tezD3D9Types.h"

namespace Ogre
{
    struct _VECTOR3
    {
        float x = 0;
        float y = 0;
        float z = 0;

        _VECTOR3() = default;
        _VECTOR3(float _x, float _y, float _z) : x(_x), y(_y), z(_z) {}
    };

    // The plane a x + b y + c z + d = 0.
    struct _PLANE
    {
        float a = 0;
        float b = 0;
        float c = 0;
        float d = 0;

        _PLANE() = default;
        _PLANE(float _a, float _b, float _c, float _d) : a(_a), b(_b), c(_c), d(_d) {}

        // The four floats a, b, c, d.
        operator float*() { return &a; }
        operator const float*() const { return &a; }

        // Not available: throw the not-implemented exception.
        bool operator==(const _PLANE& _other) const;
        bool operator!=(const _PLANE& _other) const;
    };

    // A colour of four floats with its two Direct3D forms, filled on request.
    struct _COLOR
    {
        float r = 0;
        float g = 0;
        float b = 0;
        float a = 0;
        D3DCOLORVALUE colorValue = {0, 0, 0, 0};
        DWORD argb = 0;

        _COLOR() = default;
        _COLOR(float _r, float _g, float _b, float _a) : r(_r), g(_g), b(_b), a(_a) {}
        // From a packed ARGB value, 8 bits a channel.
        _COLOR(DWORD _argb);

        // Copies r, g, b, a into colorValue and returns it.
        operator const D3DCOLORVALUE&();
        // Packs each channel x 255 (truncated) as ARGB into argb and returns it;
        // red, green and blue are cut to 8 bits.
        operator DWORD();
    };

    typedef _VECTOR3 D3DXVECTOR3;
    typedef _PLANE D3DXPLANE;
    typedef _COLOR D3DXCOLOR;

    // True only for the exact identity.
    bool MatrixIsIdentity(const D3DXMATRIX* _m);
    // _out = _a x _b, Direct3D's product order (first _a, then _b for row vectors). Returns _out.
    D3DXMATRIX* MatrixMultiply(D3DXMATRIX* _out, const D3DXMATRIX* _a, const D3DXMATRIX* _b);
    // The inverse of _m in _out, and its determinant in *_determinant when that
    // is given. A matrix without an inverse leaves _out alone and returns null;
    // otherwise returns _out.
    D3DXMATRIX* MatrixInverse(D3DXMATRIX* _out, float* _determinant, const D3DXMATRIX* _m);
    D3DXMATRIX* MatrixTranspose(D3DXMATRIX* _out, const D3DXMATRIX* _m);
    // The plane as a row vector (a, b, c, d) times _m. Returns _out.
    _PLANE* PlaneTransform(_PLANE* _out, const _PLANE* _plane, const D3DXMATRIX* _m);

    bool IsPowerOfTwo(UINT _n);
    // The smallest power of two >= _n, from 1; 0x80000000 for _n above 0x7FFFFFFF.
    UINT NextPowerOfTwo(UINT _n);
}
