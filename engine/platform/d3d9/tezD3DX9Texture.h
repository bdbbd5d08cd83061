// The texture creation, pixel upload, surface copy and mipmap helpers a
// Direct3D 9 render system needs from the Direct3D extension library, written
// on the rendering library's pixel conversion and scaling. Arguments and result
// codes are those of the functions they stand in for. Cube and volume textures
// and loading encoded image files are not supported: those entry points throw
// the not-implemented exception ("Not implemented", with their name as source).
#pragma once

#include "d3d9/tezD3D9Interfaces.h"

namespace Ogre
{
    // Adjusts a requested texture to what _device accepts. Null or zero sizes
    // count as 1; D3DX_DEFAULT sizes become 256 (or the other size when that one
    // is given); sizes are raised to powers of two when the device needs them,
    // clamped to its maximum and made square when it needs that. Without
    // automatic mipmaps a level count of 0 or above the full chain becomes the
    // full chain; with them a count above 1 becomes 0. D3DFMT_UNKNOWN,
    // D3DFMT_R8G8B8 and every format from D3DFMT_G16R16 up become
    // D3DFMT_A8R8G8B8. D3DERR_INVALIDCALL without a device, for a usage with
    // write-only, do-not-clip, points or patch bits, a pool above
    // D3DPOOL_SCRATCH or unreadable capabilities.
    HRESULT CheckTextureRequirements(IDirect3DDevice9* _device, UINT* _width, UINT* _height, UINT* _mipLevels,
                                     DWORD _usage, D3DFORMAT* _format, D3DPOOL _pool);

    // Checks the request as above, then has the device create a texture of the
    // adjusted size, usage, format and pool with exactly one level.
    HRESULT CreateTexture(IDirect3DDevice9* _device, UINT _width, UINT _height, UINT _mipLevels, DWORD _usage,
                          D3DFORMAT _format, D3DPOOL _pool, IDirect3DTexture9** _texture);

    // Writes a source of _srcRect's size, read from the start of _srcMemory, into
    // _dstRect of _dstSurface (the whole surface when null), converting the
    // format. Rows are _srcPitch bytes apart in the source and the lock's pitch
    // apart in the surface; a pitch shorter than a row (0, say) means packed
    // rows, as do compressed formats. A destination smaller than the source
    // in both directions gets the source scaled bilinearly; otherwise the source
    // is converted into the part of the destination that _srcRect's coordinates
    // select, and one that does not fit there makes the rendering library throw
    // its invalid-parameters exception. Palettes, filter and colour key are not
    // used. D3DERR_INVALIDCALL for a missing surface, memory or source rectangle
    // or a destination rectangle outside the surface; E_FAIL for an unknown
    // source format or an empty source rectangle; E_NOTIMPL for formats the
    // rendering library lacks; D3DXERR_INVALIDDATA when the surface cannot be
    // locked. An empty destination rectangle writes nothing.
    HRESULT LoadSurfaceFromMemory(IDirect3DSurface9* _dstSurface, const PALETTEENTRY* _dstPalette,
                                  const RECT* _dstRect, const void* _srcMemory, D3DFORMAT _srcFormat, UINT _srcPitch,
                                  const PALETTEENTRY* _srcPalette, const RECT* _srcRect, DWORD _filter,
                                  D3DCOLOR _colorKey);

    // Copies _srcRect of _srcSurface (all of it when null) through
    // LoadSurfaceFromMemory and returns its result. D3DERR_INVALIDCALL without
    // either surface, D3DXERR_INVALIDDATA when the source cannot be locked.
    HRESULT LoadSurfaceFromSurface(IDirect3DSurface9* _dstSurface, const PALETTEENTRY* _dstPalette,
                                   const RECT* _dstRect, IDirect3DSurface9* _srcSurface,
                                   const PALETTEENTRY* _srcPalette, const RECT* _srcRect, DWORD _filter,
                                   D3DCOLOR _colorKey);

    // The surface of _level of a 2D texture, or of _face's _level of a cube
    // texture. Any other type throws the rendering-API exception "Unexpected texture type\n".
    HRESULT get_surface(D3DRESOURCETYPE _type, IDirect3DBaseTexture9* _texture, int _face, UINT _level,
                        IDirect3DSurface9** _surface);

    // Rebuilds every level below _srcLevel (0 for D3DX_DEFAULT) from it, each
    // from the one above, scaled down bilinearly; every face of a cube texture.
    // The filter defaults to the box filter, with dithering unless the source
    // level's sizes are powers of two. D3DERR_INVALIDCALL without a texture, for
    // a filter above the box filter, a level beyond the texture or another
    // resource type; the first failing copy's result otherwise. A volume texture
    // with levels to rebuild throws the not-implemented exception.
    HRESULT FilterTexture(IDirect3DBaseTexture9* _texture, const PALETTEENTRY* _palette, UINT _srcLevel,
                          DWORD _mipFilter);

    // Not implemented: each throws.
    HRESULT LoadVolumeFromVolume(IDirect3DVolume9* _dstVolume, const PALETTEENTRY* _dstPalette,
                                 const D3DBOX* _dstBox, IDirect3DVolume9* _srcVolume,
                                 const PALETTEENTRY* _srcPalette, const D3DBOX* _srcBox, DWORD _filter,
                                 D3DCOLOR _colorKey);
    HRESULT LoadVolumeFromMemory(IDirect3DVolume9* _dstVolume, const PALETTEENTRY* _dstPalette,
                                 const D3DBOX* _dstBox, const void* _srcMemory, D3DFORMAT _srcFormat,
                                 UINT _srcRowPitch, UINT _srcSlicePitch, const PALETTEENTRY* _srcPalette,
                                 const D3DBOX* _srcBox, DWORD _filter, D3DCOLOR _colorKey);
    HRESULT CreateVolumeTexture(IDirect3DDevice9* _device, UINT _width, UINT _height, UINT _depth,
                                UINT _mipLevels, DWORD _usage, D3DFORMAT _format, D3DPOOL _pool,
                                IDirect3DVolumeTexture9** _texture);
    HRESULT CreateCubeTexture(IDirect3DDevice9* _device, UINT _size, UINT _mipLevels, DWORD _usage,
                              D3DFORMAT _format, D3DPOOL _pool, IDirect3DCubeTexture9** _texture);
    HRESULT CreateTextureFromFileInMemoryEx(IDirect3DDevice9* _device, const void* _data, UINT _dataSize,
                                            UINT _width, UINT _height, UINT _mipLevels, DWORD _usage,
                                            D3DFORMAT _format, D3DPOOL _pool, DWORD _filter, DWORD _mipFilter,
                                            D3DCOLOR _colorKey, D3DXIMAGE_INFO* _info, PALETTEENTRY* _palette,
                                            IDirect3DTexture9** _texture);
    HRESULT CreateCubeTextureFromFileInMemoryEx(IDirect3DDevice9* _device, const void* _data, UINT _dataSize,
                                                UINT _size, UINT _mipLevels, DWORD _usage, D3DFORMAT _format,
                                                D3DPOOL _pool, DWORD _filter, DWORD _mipFilter, D3DCOLOR _colorKey,
                                                D3DXIMAGE_INFO* _info, PALETTEENTRY* _palette,
                                                IDirect3DCubeTexture9** _texture);
    HRESULT CreateVolumeTextureFromFileInMemoryEx(IDirect3DDevice9* _device, const void* _data, UINT _dataSize,
                                                  UINT _width, UINT _height, UINT _depth, UINT _mipLevels,
                                                  DWORD _usage, D3DFORMAT _format, D3DPOOL _pool, DWORD _filter,
                                                  DWORD _mipFilter, D3DCOLOR _colorKey, D3DXIMAGE_INFO* _info,
                                                  PALETTEENTRY* _palette, IDirect3DVolumeTexture9** _texture);
    HRESULT CheckCubeTextureRequirements(IDirect3DDevice9* _device, UINT* _size, UINT* _mipLevels, DWORD _usage,
                                         D3DFORMAT* _format, D3DPOOL _pool);
    HRESULT CheckVolumeTextureRequirements(IDirect3DDevice9* _device, UINT* _width, UINT* _height, UINT* _depth,
                                           UINT* _mipLevels, DWORD _usage, D3DFORMAT* _format, D3DPOOL _pool);
}
