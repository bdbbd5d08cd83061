// The Direct3D 9 objects the utility layer works on, reduced to the calls it
// makes: a device that reports its capabilities and creates textures, textures
// of three kinds that hand out their levels, and surfaces that can be locked.
// Objects are reference counted: every object a call hands out carries a
// reference the receiver gives back with Release.
#pragma once

#include "d3d9/tezD3D9Types.h"

struct IUnknown
{
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

struct IDirect3DResource9 : IUnknown
{
    virtual D3DRESOURCETYPE GetType() = 0;

protected:
    ~IDirect3DResource9() = default;
};

// A 2D image: one level of a texture or one face of a cube texture level.
struct IDirect3DSurface9 : IDirect3DResource9
{
    virtual HRESULT GetDesc(D3DSURFACE_DESC* _desc) = 0;
    // Locks _rect (the whole surface when null); _flags may hold D3DLOCK_READONLY.
    virtual HRESULT LockRect(D3DLOCKED_RECT* _locked, const RECT* _rect, DWORD _flags) = 0;
    virtual HRESULT UnlockRect() = 0;

protected:
    ~IDirect3DSurface9() = default;
};

// A 3D image: one level of a volume texture.
struct IDirect3DVolume9 : IUnknown
{
protected:
    ~IDirect3DVolume9() = default;
};

struct IDirect3DBaseTexture9 : IDirect3DResource9
{
    virtual DWORD GetLevelCount() = 0;

protected:
    ~IDirect3DBaseTexture9() = default;
};

struct IDirect3DTexture9 : IDirect3DBaseTexture9
{
    virtual HRESULT GetLevelDesc(UINT _level, D3DSURFACE_DESC* _desc) = 0;
    virtual HRESULT GetSurfaceLevel(UINT _level, IDirect3DSurface9** _surface) = 0;

protected:
    ~IDirect3DTexture9() = default;
};

struct IDirect3DCubeTexture9 : IDirect3DBaseTexture9
{
    virtual HRESULT GetLevelDesc(UINT _level, D3DSURFACE_DESC* _desc) = 0;
    virtual HRESULT GetCubeMapSurface(D3DCUBEMAP_FACES _face, UINT _level, IDirect3DSurface9** _surface) = 0;

protected:
    ~IDirect3DCubeTexture9() = default;
};

struct IDirect3DVolumeTexture9 : IDirect3DBaseTexture9
{
    virtual HRESULT GetLevelDesc(UINT _level, D3DVOLUME_DESC* _desc) = 0;
    virtual HRESULT GetVolumeLevel(UINT _level, IDirect3DVolume9** _volume) = 0;

protected:
    ~IDirect3DVolumeTexture9() = default;
};

struct IDirect3DDevice9 : IUnknown
{
    virtual HRESULT GetDeviceCaps(D3DCAPS9* _caps) = 0;
    // _shared must be null.
    virtual HRESULT CreateTexture(UINT _width, UINT _height, UINT _levels, DWORD _usage, D3DFORMAT _format,
                                  D3DPOOL _pool, IDirect3DTexture9** _texture, HANDLE* _shared) = 0;

protected:
    ~IDirect3DDevice9() = default;
};
