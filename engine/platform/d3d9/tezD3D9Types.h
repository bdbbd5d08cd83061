// The Direct3D 9 vocabulary the utility layer speaks: scalar types, result
// codes, formats, pools, resource types, capability and usage bits, and the
// plain records passed between the layer and a device. Only what the layer
// uses is here; the values are Direct3D's, so the layer can stand beside a
// Direct3D 9 render system. The names live in the global namespace, where
// such a render system expects them.
#pragma once

#include <cstdint>

typedef int32_t HRESULT;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef uint8_t BYTE;
typedef uint32_t D3DCOLOR;
typedef void* HANDLE;

// Result codes.
const HRESULT S_OK = 0;
const HRESULT E_NOTIMPL = HRESULT(0x80004001u);
const HRESULT E_FAIL = HRESULT(0x80004005u);
const HRESULT D3DERR_INVALIDCALL = HRESULT(0x8876086Cu);
const HRESULT D3DXERR_INVALIDDATA = HRESULT(0x88760B59u);

inline bool SUCCEEDED(HRESULT _result)
{
    return _result >= 0;
}

inline bool FAILED(HRESULT _result)
{
    return _result < 0;
}

// "Pick the default" for sizes, level counts, usages and filters.
const UINT D3DX_DEFAULT = 0xFFFFFFFFu;

constexpr DWORD makeFourCC(char _a, char _b, char _c, char _d)
{
    return DWORD(uint8_t(_a)) | DWORD(uint8_t(_b)) << 8 | DWORD(uint8_t(_c)) << 16 | DWORD(uint8_t(_d)) << 24;
}

// Pixel formats; packed formats name their channels from the most significant bit.
enum D3DFORMAT : DWORD
{
    D3DFMT_UNKNOWN = 0,
    D3DFMT_R8G8B8 = 20,
    D3DFMT_A8R8G8B8 = 21,
    D3DFMT_X8R8G8B8 = 22,
    D3DFMT_R5G6B5 = 23,
    D3DFMT_X1R5G5B5 = 24,
    D3DFMT_A1R5G5B5 = 25,
    D3DFMT_A4R4G4B4 = 26,
    D3DFMT_R3G3B2 = 27,
    D3DFMT_A8 = 28,
    D3DFMT_A8R3G3B2 = 29,
    D3DFMT_X4R4G4B4 = 30,
    D3DFMT_A2B10G10R10 = 31,
    D3DFMT_A8B8G8R8 = 32,
    D3DFMT_X8B8G8R8 = 33,
    D3DFMT_G16R16 = 34,
    D3DFMT_A2R10G10B10 = 35,
    D3DFMT_A16B16G16R16 = 36,
    D3DFMT_L8 = 50,
    D3DFMT_A8L8 = 51,
    D3DFMT_A4L4 = 52,
    D3DFMT_L16 = 81,
    D3DFMT_R16F = 111,
    D3DFMT_G16R16F = 112,
    D3DFMT_A16B16G16R16F = 113,
    D3DFMT_R32F = 114,
    D3DFMT_G32R32F = 115,
    D3DFMT_A32B32G32R32F = 116,
    D3DFMT_DXT1 = makeFourCC('D', 'X', 'T', '1'),
    D3DFMT_DXT2 = makeFourCC('D', 'X', 'T', '2'),
    D3DFMT_DXT3 = makeFourCC('D', 'X', 'T', '3'),
    D3DFMT_DXT4 = makeFourCC('D', 'X', 'T', '4'),
    D3DFMT_DXT5 = makeFourCC('D', 'X', 'T', '5')
};

// Where a resource's memory lives.
enum D3DPOOL : DWORD
{
    D3DPOOL_DEFAULT = 0,
    D3DPOOL_MANAGED = 1,
    D3DPOOL_SYSTEMMEM = 2,
    D3DPOOL_SCRATCH = 3
};

enum D3DRESOURCETYPE : DWORD
{
    D3DRTYPE_SURFACE = 1,
    D3DRTYPE_VOLUME = 2,
    D3DRTYPE_TEXTURE = 3,
    D3DRTYPE_VOLUMETEXTURE = 4,
    D3DRTYPE_CUBETEXTURE = 5
};

enum D3DCUBEMAP_FACES : DWORD
{
    D3DCUBEMAP_FACE_POSITIVE_X = 0,
    D3DCUBEMAP_FACE_NEGATIVE_X = 1,
    D3DCUBEMAP_FACE_POSITIVE_Y = 2,
    D3DCUBEMAP_FACE_NEGATIVE_Y = 3,
    D3DCUBEMAP_FACE_POSITIVE_Z = 4,
    D3DCUBEMAP_FACE_NEGATIVE_Z = 5
};
const UINT D3D_CUBE_FACE_COUNT = 6;

// Usage bits of a resource.
const DWORD D3DUSAGE_WRITEONLY = 0x8;
const DWORD D3DUSAGE_DONOTCLIP = 0x20;
const DWORD D3DUSAGE_POINTS = 0x40;
const DWORD D3DUSAGE_RTPATCHES = 0x80;
const DWORD D3DUSAGE_NPATCHES = 0x100;
const DWORD D3DUSAGE_AUTOGENMIPMAP = 0x400;

// Texture capability bits.
const DWORD D3DPTEXTURECAPS_POW2 = 0x2;
const DWORD D3DPTEXTURECAPS_SQUAREONLY = 0x20;

// Lock flags.
const DWORD D3DLOCK_READONLY = 0x10;

// Filters of the utility functions: the low 16 bits name the filter (none 1,
// point 2, linear 3, triangle 4, box 5), higher bits add options.
const DWORD D3DX_FILTER_BOX = 5;
const DWORD D3DX_FILTER_DITHER = 0x80000;

struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

struct D3DBOX
{
    UINT Left;
    UINT Top;
    UINT Right;
    UINT Bottom;
    UINT Front;
    UINT Back;
};

struct PALETTEENTRY
{
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

struct D3DCOLORVALUE
{
    float r;
    float g;
    float b;
    float a;
};

// A Direct3D matrix: row-major, for row vectors (a point p becomes p x M).
struct D3DXMATRIX
{
    float m[4][4];
};

struct D3DSURFACE_DESC
{
    D3DFORMAT Format;
    D3DRESOURCETYPE Type;
    DWORD Usage;
    D3DPOOL Pool;
    UINT Width;
    UINT Height;
};

struct D3DVOLUME_DESC
{
    D3DFORMAT Format;
    D3DRESOURCETYPE Type;
    DWORD Usage;
    D3DPOOL Pool;
    UINT Width;
    UINT Height;
    UINT Depth;
};

// A locked surface: Pitch bytes from one row to the next, starting at pBits.
struct D3DLOCKED_RECT
{
    int Pitch;
    void* pBits;
};

// The device capabilities the layer reads.
struct D3DCAPS9
{
    DWORD TextureCaps;
    DWORD MaxTextureWidth;
    DWORD MaxTextureHeight;
};

// What an image file holds; the layer only passes pointers to it on.
struct D3DXIMAGE_INFO;
