/*
 * Keeps Direct3D 9 resources in ordinary memory so that calls made through the interfaces can be
 * inspected afterwards. The device owns the textures it creates, a texture owns its chain of
 * levels, and a surface lends out its byte vector through a lock that has to be released before
 * the next one is granted. Release on a surface or volume only lowers a counter, so a pointer
 * handed out stays valid as long as the owner lives, whatever its count. Failure switches are
 * tested before any state changes, so a refused call leaves counts and locks as they were.
 */
#include "softwareDevice.h"

#include <algorithm>
#include <cstring>

namespace tez::test
{
    UINT bytesPerPixel(D3DFORMAT _format)
    {
        switch (_format)
        {
        case D3DFMT_A8R8G8B8:
        case D3DFMT_X8R8G8B8:
        case D3DFMT_A8B8G8R8:
            return 4;
        case D3DFMT_R8G8B8:
            return 3;
        case D3DFMT_R5G6B5:
        case D3DFMT_X1R5G5B5:
            return 2;
        case D3DFMT_L8:
            return 1;
        default:
            return 0;
        }
    }

    // The members are initialised in their declared order, pixel size, then pitch, then bytes, and
    // each needs the one before. A row of 3 pixels at 4 bytes with 4 bytes of padding gives a
    // pitch of 16. The 0xCD fill lets a test tell bytes nobody wrote from zeros.
    cSoftwareSurface::cSoftwareSurface(UINT _width, UINT _height, D3DFORMAT _format, UINT _rowPadding)
        : mWidth(_width),
          mHeight(_height),
          mFormat(_format),
          mPixelSize(bytesPerPixel(_format)),
          mPitch(_width * mPixelSize + _rowPadding),
          mBytes(size_t(mPitch) * _height, 0xCD)
    {
    }

    HRESULT cSoftwareSurface::GetDesc(D3DSURFACE_DESC* _desc)
    {
        *_desc = {mFormat, D3DRTYPE_SURFACE, 0, D3DPOOL_MANAGED, mWidth, mHeight};
        return S_OK;
    }

    HRESULT cSoftwareSurface::LockRect(D3DLOCKED_RECT* _locked, const RECT* _rect, DWORD _flags)
    {
        // Refusing comes before the counter and the flags are touched, so mLockCount counts
        // granted locks only.
        if (mLocked || mFailLock)
            return D3DERR_INVALIDCALL;
        const RECT whole = {0, 0, LONG(mWidth), LONG(mHeight)};
        const RECT& rect = _rect ? *_rect : whole;
        mLocked = true;
        ++mLockCount;
        mLastLockFlags = _flags;
        _locked->Pitch = int(mPitch);
        // pBits points at the rectangle's top left pixel inside the whole surface, while Pitch
        // stays that of a full row. With 4-byte pixels and a pitch of 32, left 2 and top 1 give
        // byte 1 * 32 + 2 * 4 = 40.
        _locked->pBits = pixelAt(UINT(rect.left), UINT(rect.top));
        return S_OK;
    }

    HRESULT cSoftwareSurface::UnlockRect()
    {
        if (!mLocked)
            return D3DERR_INVALIDCALL;
        mLocked = false;
        return S_OK;
    }

    uint32_t cSoftwareSurface::pixel32(UINT _x, UINT _y)
    {
        uint32_t value;
        // Copied rather than cast, since padding can put a row at an address not aligned for
        // uint32_t. Four bytes are read whatever the format, so the format must have 4-byte
        // pixels.
        std::memcpy(&value, pixelAt(_x, _y), sizeof(value));
        return value;
    }

    // Goes pixel by pixel instead of filling the whole vector, so the row padding keeps its
    // initial bytes and a stray write there still shows.
    void cSoftwareSurface::fill32(uint32_t _value)
    {
        for (UINT y = 0; y < mHeight; ++y)
            for (UINT x = 0; x < mWidth; ++x)
                std::memcpy(pixelAt(x, y), &_value, sizeof(_value));
    }

    cSurfaceLevels::cSurfaceLevels(UINT _width, UINT _height, UINT _levels, D3DFORMAT _format)
    {
        // The chain ends at 1x1 even when more levels were asked for. An 8x2 surface with _levels
        // 0 gives 8x2, 4x1, 2x1 and 1x1.
        for (UINT level = 0; _levels == 0 || level < _levels; ++level)
        {
            mLevels.push_back(std::make_unique<cSoftwareSurface>(_width, _height, _format));
            if (_width == 1 && _height == 1)
                break;
            // The shorter side has to stay at 1 while the longer one goes on halving. If it fell
            // to 0, the 1x1 test would never be met and a request for the full chain would not
            // end.
            _width = std::max(1u, _width / 2);
            _height = std::max(1u, _height / 2);
        }
    }

    HRESULT cSurfaceLevels::describe(UINT _level, D3DSURFACE_DESC* _desc)
    {
        if (_level >= count())
            return D3DERR_INVALIDCALL;
        return mLevels[_level]->GetDesc(_desc);
    }

    HRESULT cSurfaceLevels::handOut(UINT _level, IDirect3DSurface9** _surface)
    {
        if (mFailLevels || _level >= count())
            return D3DERR_INVALIDCALL;
        // Handing out the same level twice counts twice, so each successful call needs its own
        // Release.
        mLevels[_level]->mReferences.handOut();
        *_surface = mLevels[_level].get();
        return S_OK;
    }

    int cSurfaceLevels::outstandingReferences() const
    {
        int outstanding = 0;
        for (const std::unique_ptr<cSoftwareSurface>& level : mLevels)
            outstanding += level->mReferences.outstanding();
        return outstanding;
    }

    cSoftwareCubeTexture::cSoftwareCubeTexture(UINT _size, UINT _levels, D3DFORMAT _format)
    {
        // Every face gets its own chain, so writing to one leaves the others alone. All are built
        // with the same arguments, which is why face 0 can answer for the level count and the
        // level sizes.
        for (UINT face = 0; face < D3D_CUBE_FACE_COUNT; ++face)
            mFaces.push_back(std::make_unique<cSurfaceLevels>(_size, _size, _levels, _format));
    }

    HRESULT cSoftwareCubeTexture::GetCubeMapSurface(D3DCUBEMAP_FACES _face, UINT _level,
                                                    IDirect3DSurface9** _surface)
    {
        if (_face >= D3D_CUBE_FACE_COUNT)
            return D3DERR_INVALIDCALL;
        return mFaces[_face]->handOut(_level, _surface);
    }

    cSoftwareVolumeTexture::cSoftwareVolumeTexture(UINT _size, UINT _levels) : mVolumes(_levels), mSize(_size)
    {
    }

    HRESULT cSoftwareVolumeTexture::GetLevelDesc(UINT _level, D3DVOLUME_DESC* _desc)
    {
        if (_level >= mVolumes.size())
            return D3DERR_INVALIDCALL;
        // The shift halves once per level and the clamp stops at 1: a size of 8 gives 2 at level 2
        // and, instead of 0, 1 at level 4.
        const UINT size = std::max(1u, mSize >> _level);
        *_desc = {D3DFMT_A8R8G8B8, D3DRTYPE_VOLUME, 0, D3DPOOL_MANAGED, size, size, size};
        return S_OK;
    }

    HRESULT cSoftwareVolumeTexture::GetVolumeLevel(UINT _level, IDirect3DVolume9** _volume)
    {
        if (_level >= mVolumes.size())
            return D3DERR_INVALIDCALL;
        // The pointer goes straight into the vector, so mVolumes must not be resized while a
        // volume is handed out.
        mVolumes[_level].mReferences.handOut();
        *_volume = &mVolumes[_level];
        return S_OK;
    }

    HRESULT cSoftwareDevice::GetDeviceCaps(D3DCAPS9* _caps)
    {
        if (mFailCaps)
            return D3DERR_INVALIDCALL;
        *_caps = mCaps;
        return S_OK;
    }

    HRESULT cSoftwareDevice::CreateTexture(UINT _width, UINT _height, UINT _levels, DWORD _usage, D3DFORMAT _format,
                                           D3DPOOL _pool, IDirect3DTexture9** _texture, HANDLE*)
    {
        // Stores the arguments as they came: a level count of 0 stays 0 here although the texture
        // gets a full chain. Usage and pool have no effect beyond this record.
        mRequests.push_back({_width, _height, _levels, _usage, _format, _pool});
        // Each texture is a separate allocation, so pointers returned earlier survive the growth
        // of mTextures.
        mTextures.push_back(std::make_unique<cSoftwareTexture>(_width, _height, _levels, _format));
        *_texture = mTextures.back().get();
        return S_OK;
    }
}
