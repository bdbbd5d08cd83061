// A Direct3D 9 device in plain memory for testing the utility layer: surfaces
// are byte arrays (rows optionally padded), textures of the three kinds hold
// their levels, and surfaces and volumes count the references handed out so a
// test can see that all were given back. Failures can be switched on.
#pragma once

#include "d3d9/tezD3D9Interfaces.h"

#include <memory>
#include <vector>

namespace tez::test
{
    // Bytes per pixel of the formats the tests use; 0 for the others.
    UINT bytesPerPixel(D3DFORMAT _format);

    // Counts the references handed out and not yet given back.
    class cReferenceCount
    {
    public:
        void handOut() { ++mOutstanding; }
        ULONG giveBack() { return ULONG(--mOutstanding); }
        int outstanding() const { return mOutstanding; }

    private:
        int mOutstanding = 0;
    };

    class cSoftwareSurface : public IDirect3DSurface9
    {
    public:
        // _rowPadding extra bytes end every row.
        cSoftwareSurface(UINT _width, UINT _height, D3DFORMAT _format, UINT _rowPadding = 0);

        ULONG Release() override { return mReferences.giveBack(); }
        D3DRESOURCETYPE GetType() override { return D3DRTYPE_SURFACE; }
        HRESULT GetDesc(D3DSURFACE_DESC* _desc) override;
        // Fails with D3DERR_INVALIDCALL when locked already or when mFailLock is set.
        HRESULT LockRect(D3DLOCKED_RECT* _locked, const RECT* _rect, DWORD _flags) override;
        HRESULT UnlockRect() override;

        UINT pitch() const { return mPitch; }
        uint8_t* pixelAt(UINT _x, UINT _y) { return mBytes.data() + _y * mPitch + _x * mPixelSize; }
        // A 32-bit pixel.
        uint32_t pixel32(UINT _x, UINT _y);
        void fill32(uint32_t _value);

        cReferenceCount mReferences;
        bool mLocked = false;
        bool mFailLock = false;
        int mLockCount = 0;
        DWORD mLastLockFlags = 0;

    private:
        UINT mWidth;
        UINT mHeight;
        D3DFORMAT mFormat;
        UINT mPixelSize;
        UINT mPitch;
        std::vector<uint8_t> mBytes;
    };

    // Level sizes halve down to 1; a level count of 0 means the full chain.
    class cSurfaceLevels
    {
    public:
        cSurfaceLevels(UINT _width, UINT _height, UINT _levels, D3DFORMAT _format);

        UINT count() const { return UINT(mLevels.size()); }
        cSoftwareSurface& level(UINT _level) { return *mLevels[_level]; }
        HRESULT describe(UINT _level, D3DSURFACE_DESC* _desc);
        HRESULT handOut(UINT _level, IDirect3DSurface9** _surface);
        int outstandingReferences() const;

        bool mFailLevels = false;

    private:
        std::vector<std::unique_ptr<cSoftwareSurface>> mLevels;
    };

    class cSoftwareTexture : public IDirect3DTexture9
    {
    public:
        cSoftwareTexture(UINT _width, UINT _height, UINT _levels, D3DFORMAT _format)
            : mLevels(_width, _height, _levels, _format) {}

        ULONG Release() override { return 0; }
        D3DRESOURCETYPE GetType() override { return D3DRTYPE_TEXTURE; }
        DWORD GetLevelCount() override { return mLevels.count(); }
        HRESULT GetLevelDesc(UINT _level, D3DSURFACE_DESC* _desc) override { return mLevels.describe(_level, _desc); }
        HRESULT GetSurfaceLevel(UINT _level, IDirect3DSurface9** _surface) override
        {
            return mLevels.handOut(_level, _surface);
        }

        cSurfaceLevels mLevels;
    };

    class cSoftwareCubeTexture : public IDirect3DCubeTexture9
    {
    public:
        cSoftwareCubeTexture(UINT _size, UINT _levels, D3DFORMAT _format);

        ULONG Release() override { return 0; }
        D3DRESOURCETYPE GetType() override { return D3DRTYPE_CUBETEXTURE; }
        DWORD GetLevelCount() override { return mFaces[0]->count(); }
        HRESULT GetLevelDesc(UINT _level, D3DSURFACE_DESC* _desc) override
        {
            return mFaces[0]->describe(_level, _desc);
        }
        HRESULT GetCubeMapSurface(D3DCUBEMAP_FACES _face, UINT _level, IDirect3DSurface9** _surface) override;

        cSurfaceLevels& face(UINT _face) { return *mFaces[_face]; }

    private:
        std::vector<std::unique_ptr<cSurfaceLevels>> mFaces;
    };

    class cSoftwareVolume : public IDirect3DVolume9
    {
    public:
        ULONG Release() override { return mReferences.giveBack(); }
        cReferenceCount mReferences;
    };

    class cSoftwareVolumeTexture : public IDirect3DVolumeTexture9
    {
    public:
        cSoftwareVolumeTexture(UINT _size, UINT _levels);

        ULONG Release() override { return 0; }
        D3DRESOURCETYPE GetType() override { return D3DRTYPE_VOLUMETEXTURE; }
        DWORD GetLevelCount() override { return UINT(mVolumes.size()); }
        HRESULT GetLevelDesc(UINT _level, D3DVOLUME_DESC* _desc) override;
        HRESULT GetVolumeLevel(UINT _level, IDirect3DVolume9** _volume) override;

        std::vector<cSoftwareVolume> mVolumes;

    private:
        UINT mSize;
    };

    class cSoftwareDevice : public IDirect3DDevice9
    {
    public:
        ULONG Release() override { return 0; }
        // Fails when mFailCaps is set.
        HRESULT GetDeviceCaps(D3DCAPS9* _caps) override;
        // Records the request and makes a cSoftwareTexture kept in mTextures.
        HRESULT CreateTexture(UINT _width, UINT _height, UINT _levels, DWORD _usage, D3DFORMAT _format,
                              D3DPOOL _pool, IDirect3DTexture9** _texture, HANDLE* _shared) override;

        struct sTextureRequest
        {
            UINT width, height, levels;
            DWORD usage;
            D3DFORMAT format;
            D3DPOOL pool;
        };

        D3DCAPS9 mCaps = {0, 4096, 4096};
        bool mFailCaps = false;
        std::vector<sTextureRequest> mRequests;
        std::vector<std::unique_ptr<cSoftwareTexture>> mTextures;
    };
}
