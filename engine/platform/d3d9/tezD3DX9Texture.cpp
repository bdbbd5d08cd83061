/*
 * Checks and adjusts texture parameters, creates 2D textures and copies pixels between surfaces,
 * with Ogre's image code doing the scaling and format conversion. FilterTexture picks a path by
 * resource type; for 2D and cube textures it walks the levels of each face, and each step goes
 * through LoadSurfaceFromSurface, which locks the source and hands its memory to
 * LoadSurfaceFromMemory. Small holder classes give back references and locks on every way out,
 * which matters because Ogre reports errors by exceptions while Direct3D returns result codes. The
 * volume, cube creation and file loading entry points throw Ogre's not-implemented exception.
 */
#include "d3d9/tezD3DX9Texture.h"

#include "d3d9/tezD3DX9Math.h"

#include <OgreException.h>
#include <OgreImage.h>
#include <OgrePixelFormat.h>
#include <algorithm>
#include <cstring>
#include <vector>

namespace Ogre
{
    namespace
    {
        // Usage bits a texture may not have: write-only, do-not-clip, points and patches.
        const DWORD INVALID_TEXTURE_USAGE =
            D3DUSAGE_WRITEONLY | D3DUSAGE_DONOTCLIP | D3DUSAGE_POINTS | D3DUSAGE_RTPATCHES | D3DUSAGE_NPATCHES;
        // Used by defaultSize when neither dimension gives a hint.
        const UINT DEFAULT_TEXTURE_SIZE = 256;

        // Holds one reference to a Direct3D object and gives it back when it goes.
        template <typename T>
        class tReference
        {
        public:
            tReference() = default;
            // Not copyable, because two holders of one reference would release it twice.
            tReference(const tReference&) = delete;
            tReference& operator=(const tReference&) = delete;
            ~tReference() { reset(); }

            T* get() const { return mObject; }
            // Where a call that hands out a reference stores it; drops the one held.
            T** receive()
            {
                // The stored pointer is about to be overwritten, so the reference held until now
                // has to be released first or it would leak.
                reset();
                return &mObject;
            }
            // Exchanges the pointers without touching the reference counts; each holder then
            // releases what it ended up with.
            void swap(tReference& _other) { std::swap(mObject, _other.mObject); }

        private:
            void reset()
            {
                if (mObject)
                    mObject->Release();
                // Cleared so that a later reset or the destructor does not release the same
                // reference again.
                mObject = nullptr;
            }

            T* mObject = nullptr;
        };

        // Unlocks a locked surface when it goes, also when an exception passes.
        class cSurfaceLock
        {
        public:
            // Make one only after LockRect has succeeded, since the destructor unlocks
            // unconditionally. It takes no reference of its own, so the surface must outlive it.
            explicit cSurfaceLock(IDirect3DSurface9* _surface) : mSurface(_surface) {}
            cSurfaceLock(const cSurfaceLock&) = delete;
            cSurfaceLock& operator=(const cSurfaceLock&) = delete;
            ~cSurfaceLock() { mSurface->UnlockRect(); }

        private:
            IDirect3DSurface9* mSurface;
        };

        // Gives the Ogre format with the same pixel layout. Formats without an entry, such as
        // D3DFMT_X1R5G5B5, D3DFMT_X4R4G4B4 or D3DFMT_A4L4, become PF_UNKNOWN, which
        // LoadSurfaceFromMemory answers with E_NOTIMPL.
        PixelFormat toPixelFormat(D3DFORMAT _format)
        {
            switch (_format)
            {
            case D3DFMT_R8G8B8: return PF_R8G8B8;
            case D3DFMT_A8R8G8B8: return PF_A8R8G8B8;
            case D3DFMT_X8R8G8B8: return PF_X8R8G8B8;
            case D3DFMT_A8B8G8R8: return PF_A8B8G8R8;
            case D3DFMT_X8B8G8R8: return PF_X8B8G8R8;
            case D3DFMT_R5G6B5: return PF_R5G6B5;
            case D3DFMT_A1R5G5B5: return PF_A1R5G5B5;
            case D3DFMT_A4R4G4B4: return PF_A4R4G4B4;
            case D3DFMT_R3G3B2: return PF_R3G3B2;
            case D3DFMT_A8: return PF_A8;
            case D3DFMT_A2B10G10R10: return PF_A2B10G10R10;
            case D3DFMT_A2R10G10B10: return PF_A2R10G10B10;
            case D3DFMT_G16R16: return PF_SHORT_GR;
            case D3DFMT_A16B16G16R16: return PF_SHORT_RGBA;
            case D3DFMT_L8: return PF_L8;
            case D3DFMT_A8L8: return PF_BYTE_LA;
            case D3DFMT_L16: return PF_L16;
            case D3DFMT_R16F: return PF_FLOAT16_R;
            case D3DFMT_G16R16F: return PF_FLOAT16_GR;
            case D3DFMT_A16B16G16R16F: return PF_FLOAT16_RGBA;
            case D3DFMT_R32F: return PF_FLOAT32_R;
            case D3DFMT_G32R32F: return PF_FLOAT32_GR;
            case D3DFMT_A32B32G32R32F: return PF_FLOAT32_RGBA;
            case D3DFMT_DXT1: return PF_DXT1;
            case D3DFMT_DXT2: return PF_DXT2;
            case D3DFMT_DXT3: return PF_DXT3;
            case D3DFMT_DXT4: return PF_DXT4;
            case D3DFMT_DXT5: return PF_DXT5;
            default: return PF_UNKNOWN;
            }
        }

        // _width x _height pixels at _data whose rows are _pitch bytes apart, as a
        // box of packed rows: the memory itself when its rows are packed (or the
        // pitch is shorter than a row, or the format compressed), else a packed
        // copy that writeBack() returns into the rows.
        class cPackedRows
        {
        public:
            cPackedRows(UINT _width, UINT _height, PixelFormat _format, void* _data, UINT _pitch)
                : mBox(_width, _height, 1, _format, _data),
                  mRowBytes(PixelUtil::getMemorySize(_width, 1, 1, _format)),
                  mPitch(_pitch)
            {
                // Compressed formats are stored in blocks, so copying them pixel row by pixel row
                // would make no sense.
                if (PixelUtil::isCompressed(_format) || mPitch <= mRowBytes)
                    return;
                // For 3 pixels of 3 bytes with a pitch of 12, a row has 9 bytes: the rows at 0, 12
                // and 24 move to 0, 9 and 18 in the copy, and the 3 padding bytes of each row are
                // left out.
                mCopy.resize(mRowBytes * _height);
                for (UINT row = 0; row < _height; ++row)
                    std::memcpy(&mCopy[row * mRowBytes], rowAt(row), mRowBytes);
                // From here the box points into this object's own buffer, so the box is valid only
                // while this object lives and the buffer keeps its size.
                mBox.data = mCopy.data();
            }

            const PixelBox& box() const { return mBox; }

            void writeBack()
            {
                // Without a copy the box was the memory itself, so the pixels are already in
                // place.
                if (mCopy.empty())
                    return;
                // Only the pixel bytes of each row are written; the padding between rows keeps its
                // content.
                for (UINT row = 0; row < mBox.getHeight(); ++row)
                    std::memcpy(rowAt(row), &mCopy[row * mRowBytes], mRowBytes);
            }

        private:
            // Widened to size_t before multiplying, so that the offset of a late row in a large
            // image does not wrap at 32 bits.
            uint8_t* rowAt(UINT _row) const { return static_cast<uint8_t*>(mData) + size_t(_row) * mPitch; }

            PixelBox mBox;
            // Keeps the caller's address after mBox.data has been turned to the copy. Members are
            // initialised in declaration order, so this one must stay below mBox and is set before
            // the constructor's body changes the box.
            void* mData = mBox.data;
            size_t mRowBytes;
            size_t mPitch;
            std::vector<uint8_t> mCopy;
        };

        // Right and bottom are exclusive edges and may equal the size: {0, 0, 256, 256} lies
        // inside a 256 x 256 surface. Empty rectangles pass as well; the caller deals with them.
        bool rectInside(const RECT& _rect, UINT _width, UINT _height)
        {
            return 0 <= _rect.left && _rect.left <= _rect.right && LONG(_width) >= _rect.right && 0 <= _rect.top &&
                   _rect.top <= _rect.bottom && LONG(_height) >= _rect.bottom;
        }

        // The size D3DX_DEFAULT stands for, given whether the other size was passed.
        UINT defaultSize(UINT _size, UINT _other, bool _otherGiven)
        {
            if (_size != D3DX_DEFAULT)
                return _size;
            // A default width beside a height of 300 becomes 300; with the height also default, or
            // not passed at all, it becomes 256.
            if (_other == D3DX_DEFAULT || !_otherGiven)
                return DEFAULT_TEXTURE_SIZE;
            return _other;
        }

        // Counts the levels down to 1 x 1 by halving the longer side and rounding down: 300 x 200
        // gives 300, 150, 75, 37, 18, 9, 4, 2, 1, which is 9 levels. A size of 0 or 1 gives one
        // level.
        UINT fullMipChain(UINT _width, UINT _height)
        {
            UINT levels = 1;
            for (UINT size = std::max(_width, _height); size > 1; size >>= 1)
                ++levels;
            return levels;
        }

        D3DFORMAT supportedFormat(D3DFORMAT _format)
        {
            // The last test compares the enum's numbers: whatever is numbered from D3DFMT_G16R16
            // (34) up is replaced, which takes in the luminance, floating-point and DXT formats.
            // What remains, such as D3DFMT_R5G6B5 or D3DFMT_X8R8G8B8, is returned unchanged.
            if (_format == D3DFMT_UNKNOWN || _format == D3DFMT_R8G8B8 || _format >= D3DFMT_G16R16)
                return D3DFMT_A8R8G8B8;
            return _format;
        }

        // Sizes that are not powers of two do not halve evenly on the way down; for them the
        // dither option is added to the box filter.
        DWORD defaultMipFilter(bool _powersOfTwo)
        {
            return _powersOfTwo ? D3DX_FILTER_BOX : D3DX_FILTER_BOX | D3DX_FILTER_DITHER;
        }

        // Fills each level of one face below _srcLevel from the level above it.
        HRESULT filterFace(D3DRESOURCETYPE _type, IDirect3DBaseTexture9* _texture, int _face,
                           const PALETTEENTRY* _palette, UINT _srcLevel, DWORD _filter)
        {
            // Declared outside the loop because it carries the level just filled into the next
            // step as its source.
            tReference<IDirect3DSurface9> source;
            if (FAILED(get_surface(_type, _texture, _face, _srcLevel, source.receive())))
                return D3DERR_INVALIDCALL;
            const UINT levels = _texture->GetLevelCount();
            for (UINT level = _srcLevel + 1; level < levels; ++level)
            {
                // A new holder for each level: after the swap it holds the old source, which is
                // released at the end of the pass.
                tReference<IDirect3DSurface9> target;
                if (FAILED(get_surface(_type, _texture, _face, level, target.receive())))
                    return D3DERR_INVALIDCALL;
                const HRESULT result =
                    LoadSurfaceFromSurface(target.get(), _palette, nullptr, source.get(), _palette, nullptr, _filter, 0);
                if (FAILED(result))
                    return result;
                // The level just written becomes the source of the next one, so level 2 is made
                // from level 1 and not from _srcLevel again.
                source.swap(target);
            }
            return S_OK;
        }

        HRESULT filterSurfaceTexture(IDirect3DBaseTexture9* _texture, D3DRESOURCETYPE _type,
                                     const PALETTEENTRY* _palette, UINT _srcLevel, DWORD _filter)
        {
            D3DSURFACE_DESC desc;
            // The two texture interfaces share no base with GetLevelDesc, so the cast has to
            // follow _type, which the caller took from the texture itself.
            const HRESULT described = _type == D3DRTYPE_TEXTURE
                                          ? static_cast<IDirect3DTexture9*>(_texture)->GetLevelDesc(_srcLevel, &desc)
                                          : static_cast<IDirect3DCubeTexture9*>(_texture)->GetLevelDesc(_srcLevel, &desc);
            if (FAILED(described))
                return D3DERR_INVALIDCALL;
            // Settled once from the size of the source level and then used for every face and
            // level.
            if (_filter == D3DX_DEFAULT)
                _filter = defaultMipFilter(IsPowerOfTwo(desc.Width) && IsPowerOfTwo(desc.Height));
            const int faces = _type == D3DRTYPE_TEXTURE ? 1 : int(D3D_CUBE_FACE_COUNT);
            // Stops at the first face that fails; the faces done before it keep their new levels.
            for (int face = 0; face < faces; ++face)
            {
                const HRESULT result = filterFace(_type, _texture, face, _palette, _srcLevel, _filter);
                if (FAILED(result))
                    return result;
            }
            return S_OK;
        }

        HRESULT filterVolumeTexture(IDirect3DVolumeTexture9* _texture, const PALETTEENTRY* _palette,
                                    UINT _srcLevel, DWORD _filter)
        {
            D3DVOLUME_DESC desc;
            if (FAILED(_texture->GetLevelDesc(_srcLevel, &desc)))
                return D3DERR_INVALIDCALL;
            if (_filter == D3DX_DEFAULT)
                _filter = defaultMipFilter(IsPowerOfTwo(desc.Width) && IsPowerOfTwo(desc.Height) &&
                                           IsPowerOfTwo(desc.Depth));
            // With no level below the source there is nothing to fill. Returning here also keeps
            // such a texture away from LoadVolumeFromVolume, which throws.
            if (_srcLevel + 1 >= _texture->GetLevelCount())
                return S_OK;
            // Both holders release their volumes even when the call below leaves by an exception.
            tReference<IDirect3DVolume9> source;
            tReference<IDirect3DVolume9> target;
            if (FAILED(_texture->GetVolumeLevel(_srcLevel, source.receive())) ||
                FAILED(_texture->GetVolumeLevel(_srcLevel + 1, target.receive())))
                return D3DERR_INVALIDCALL;
            return LoadVolumeFromVolume(target.get(), _palette, nullptr, source.get(), _palette, nullptr, _filter, 0);
        }

        // Marked noreturn so that the functions with a result can end in this call without a
        // return statement.
        [[noreturn]] void notImplemented(const char* _name)
        {
            OGRE_EXCEPT(Exception::ERR_NOT_IMPLEMENTED, "Not implemented", _name);
        }
    }

    // Checks the request against the device and changes the passed values to ones it can take.
    // Each pointer may be null, except the device. All checks that can fail come before the first
    // write, so on an error the caller's values are unchanged.
    HRESULT CheckTextureRequirements(IDirect3DDevice9* _device, UINT* _width, UINT* _height, UINT* _mipLevels,
                                     DWORD _usage, D3DFORMAT* _format, D3DPOOL _pool)
    {
        // A missing or zero size counts as 1; only D3DX_DEFAULT asks for a default size.
        UINT width = _width && *_width ? *_width : 1;
        UINT height = _height && *_height ? *_height : 1;
        if (!_device)
            return D3DERR_INVALIDCALL;
        // D3DX_DEFAULT has every bit set and would fail the mask test below, so it is turned into
        // no usage first.
        if (_usage == D3DX_DEFAULT)
            _usage = 0;
        if ((_usage & INVALID_TEXTURE_USAGE) != 0 || _pool > D3DPOOL_SCRATCH)
            return D3DERR_INVALIDCALL;
        D3DCAPS9 caps;
        if (FAILED(_device->GetDeviceCaps(&caps)))
            return D3DERR_INVALIDCALL;

        const UINT requestedWidth = width;
        // With D3DX_DEFAULT x 300 on a device that needs powers of two, both sides first become
        // 300 and then 512.
        width = defaultSize(width, height, _height != nullptr);
        height = defaultSize(height, requestedWidth, _width != nullptr);
        if (caps.TextureCaps & D3DPTEXTURECAPS_POW2)
        {
            width = NextPowerOfTwo(width);
            height = NextPowerOfTwo(height);
        }
        // The limits come after the rounding, because rounding up can pass them: 3000 rounds to
        // 4096 and is cut to 2048 on a device with that maximum.
        width = std::min<UINT>(width, caps.MaxTextureWidth);
        height = std::min<UINT>(height, caps.MaxTextureHeight);
        // The shorter side grows to the longer one, so 512 x 128 becomes 512 x 512.
        if (caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY)
            width = height = std::max(width, height);
        if (_width)
            *_width = width;
        if (_height)
            *_height = height;

        if (_mipLevels)
        {
            // The level count is worked out from the final size, so this has to follow the
            // adjustments above. A request of 0 means the full chain, and a longer request is cut
            // to it.
            if ((_usage & D3DUSAGE_AUTOGENMIPMAP) == 0)
            {
                // When neither size is passed, the chain is 9 levels, the same number fullMipChain
                // gives for 256 x 256.
                const UINT chain = _width || _height ? fullMipChain(width, height) : 9;
                if (*_mipLevels == 0 || *_mipLevels > chain)
                    *_mipLevels = chain;
            }
            else if (*_mipLevels > 1)
                *_mipLevels = 0;
        }
        if (_format)
            *_format = supportedFormat(*_format);
        return S_OK;
    }

    HRESULT CreateTexture(IDirect3DDevice9* _device, UINT _width, UINT _height, UINT _mipLevels, DWORD _usage,
                          D3DFORMAT _format, D3DPOOL _pool, IDirect3DTexture9** _texture)
    {
        // The arguments are this function's own copies, and the check adjusts them in place, so
        // the device is asked for the corrected size and format. When the check fails, the device
        // is not asked to create anything.
        const HRESULT checked =
            CheckTextureRequirements(_device, &_width, &_height, &_mipLevels, _usage, &_format, _pool);
        if (FAILED(checked))
            return checked;
        return _device->CreateTexture(_width, _height, 1, _usage, _format, _pool, _texture, nullptr);
    }

    HRESULT LoadSurfaceFromMemory(IDirect3DSurface9* _dstSurface, const PALETTEENTRY*, const RECT* _dstRect,
                                  const void* _srcMemory, D3DFORMAT _srcFormat, UINT _srcPitch,
                                  const PALETTEENTRY*, const RECT* _srcRect, DWORD, D3DCOLOR)
    {
        // Unlike the destination rectangle, the source rectangle is required, since plain memory
        // has no size of its own.
        if (!_dstSurface || !_srcMemory || !_srcRect)
            return D3DERR_INVALIDCALL;
        // An empty or reversed source is an error, while an empty destination further down counts
        // as success with nothing written.
        if (_srcFormat == D3DFMT_UNKNOWN || _srcRect->left >= _srcRect->right || _srcRect->top >= _srcRect->bottom)
            return E_FAIL;
        D3DSURFACE_DESC desc;
        if (FAILED(_dstSurface->GetDesc(&desc)))
            return D3DERR_INVALIDCALL;
        const UINT srcWidth = UINT(_srcRect->right - _srcRect->left);
        const UINT srcHeight = UINT(_srcRect->bottom - _srcRect->top);
        UINT dstWidth = desc.Width;
        UINT dstHeight = desc.Height;
        if (_dstRect)
        {
            // Checked before the subtraction below, which would wrap to a huge unsigned size for a
            // reversed rectangle.
            if (!rectInside(*_dstRect, desc.Width, desc.Height))
                return D3DERR_INVALIDCALL;
            if (_dstRect->left == _dstRect->right || _dstRect->top == _dstRect->bottom)
                return S_OK;
            dstWidth = UINT(_dstRect->right - _dstRect->left);
            dstHeight = UINT(_dstRect->bottom - _dstRect->top);
        }
        const PixelFormat srcFormat = toPixelFormat(_srcFormat);
        const PixelFormat dstFormat = toPixelFormat(desc.Format);
        // Decided before the lock, so an unsupported format never leaves a lock to undo.
        if (srcFormat == PF_UNKNOWN || dstFormat == PF_UNKNOWN)
            return E_NOTIMPL;

        D3DLOCKED_RECT locked;
        // Locking with the rectangle makes pBits point at its top left pixel, which is why the
        // target box starts there and has the rectangle's size.
        if (FAILED(_dstSurface->LockRect(&locked, _dstRect, 0)))
            return D3DXERR_INVALIDDATA;
        // Declared before the two row holders and so destroyed after them: the surface stays
        // locked while they refer to its memory, also when Ogre throws.
        const cSurfaceLock unlock(_dstSurface);
        // The box takes only a non-const pointer; the source is just read, and writeBack is never
        // called on it.
        const cPackedRows source(srcWidth, srcHeight, srcFormat, const_cast<void*>(_srcMemory), _srcPitch);
        cPackedRows target(dstWidth, dstHeight, dstFormat, locked.pBits, UINT(std::max(locked.Pitch, 0)));
        // The bilinear scaler is used only when both sides shrink, as from 256 x 256 to 128 x 128.
        if (dstWidth < srcWidth && dstHeight < srcHeight)
            Image::scale(source.box(), target.box(), Image::FILTER_BILINEAR);
        else
            PixelUtil::bulkPixelConversion(
                source.box(), target.box().getSubVolume(Box(uint32(_srcRect->left), uint32(_srcRect->top),
                                                             uint32(_srcRect->right), uint32(_srcRect->bottom))));
        // Must run while the surface is still locked. When the rows had padding, the result so far
        // exists only in the packed copy.
        target.writeBack();
        return S_OK;
    }

    HRESULT LoadSurfaceFromSurface(IDirect3DSurface9* _dstSurface, const PALETTEENTRY* _dstPalette,
                                   const RECT* _dstRect, IDirect3DSurface9* _srcSurface,
                                   const PALETTEENTRY* _srcPalette, const RECT* _srcRect, DWORD _filter,
                                   D3DCOLOR _colorKey)
    {
        // Reads the source through a lock and leaves the rest to LoadSurfaceFromMemory, whose
        // result it returns unchanged.
        if (!_dstSurface || !_srcSurface)
            return D3DERR_INVALIDCALL;
        D3DSURFACE_DESC desc;
        if (FAILED(_srcSurface->GetDesc(&desc)))
            return D3DERR_INVALIDCALL;
        // Stands in for a null source rectangle, which LoadSurfaceFromMemory would refuse.
        const RECT whole = {0, 0, LONG(desc.Width), LONG(desc.Height)};
        D3DLOCKED_RECT locked;
        if (FAILED(_srcSurface->LockRect(&locked, nullptr, D3DLOCK_READONLY)))
            return D3DXERR_INVALIDDATA;
        // Holds the lock until the load below has returned, because locked.pBits is valid only
        // that long.
        const cSurfaceLock unlock(_srcSurface);
        return LoadSurfaceFromMemory(_dstSurface, _dstPalette, _dstRect, locked.pBits, desc.Format,
                                     UINT(locked.Pitch), _srcPalette, _srcRect ? _srcRect : &whole, _filter,
                                     _colorKey);
    }

    // Hides the difference between 2D and cube textures from the filter loop. _face is used for
    // cube textures only, and the surface handed out carries a reference the caller has to
    // release. Any other type is an Ogre exception, not a result code.
    HRESULT get_surface(D3DRESOURCETYPE _type, IDirect3DBaseTexture9* _texture, int _face, UINT _level,
                        IDirect3DSurface9** _surface)
    {
        switch (_type)
        {
        case D3DRTYPE_TEXTURE:
            return static_cast<IDirect3DTexture9*>(_texture)->GetSurfaceLevel(_level, _surface);
        case D3DRTYPE_CUBETEXTURE:
            return static_cast<IDirect3DCubeTexture9*>(_texture)->GetCubeMapSurface(D3DCUBEMAP_FACES(_face), _level,
                                                                                     _surface);
        default:
            OGRE_EXCEPT(Exception::ERR_RENDERINGAPI_ERROR, "Unexpected texture type\n",
                        "HRESULT get_surface(D3DRESOURCETYPE type, struct IDirect3DBaseTexture9 *tex, int face, "
                        "UINT level, struct IDirect3DSurface9 **surf)");
        }
    }

    HRESULT FilterTexture(IDirect3DBaseTexture9* _texture, const PALETTEENTRY* _palette, UINT _srcLevel,
                          DWORD _mipFilter)
    {
        if (!_texture)
            return D3DERR_INVALIDCALL;
        // D3DX_DEFAULT is let through first, as its low 16 bits would fail the range test. Option
        // bits lie above those 16: D3DX_FILTER_BOX with D3DX_FILTER_DITHER is 0x80005, whose low
        // part is 5, and passes.
        if (_mipFilter != D3DX_DEFAULT && (_mipFilter & 0xFFFF) > D3DX_FILTER_BOX)
            return D3DERR_INVALIDCALL;
        if (_srcLevel == D3DX_DEFAULT)
            _srcLevel = 0;
        // Follows the replacement of D3DX_DEFAULT by 0, since the unreplaced value would be beyond
        // any level count.
        if (_srcLevel >= _texture->GetLevelCount())
            return D3DERR_INVALIDCALL;
        // The reported type decides which interface the base pointer is cast to, so the casts here
        // and in the helpers rely on GetType being right.
        switch (_texture->GetType())
        {
        case D3DRTYPE_TEXTURE:
        case D3DRTYPE_CUBETEXTURE:
            return filterSurfaceTexture(_texture, _texture->GetType(), _palette, _srcLevel, _mipFilter);
        case D3DRTYPE_VOLUMETEXTURE:
            return filterVolumeTexture(static_cast<IDirect3DVolumeTexture9*>(_texture), _palette, _srcLevel,
                                       _mipFilter);
        default:
            return D3DERR_INVALIDCALL;
        }
    }

    // Reached from filterVolumeTexture when a volume texture has a level below the source; the
    // exception then passes through FilterTexture to its caller.
    HRESULT LoadVolumeFromVolume(IDirect3DVolume9*, const PALETTEENTRY*, const D3DBOX*, IDirect3DVolume9*,
                                 const PALETTEENTRY*, const D3DBOX*, DWORD, D3DCOLOR)
    {
        notImplemented("Ogre::LoadVolumeFromVolume");
    }

    HRESULT LoadVolumeFromMemory(IDirect3DVolume9*, const PALETTEENTRY*, const D3DBOX*, const void*, D3DFORMAT,
                                 UINT, UINT, const PALETTEENTRY*, const D3DBOX*, DWORD, D3DCOLOR)
    {
        notImplemented("Ogre::LoadVolumeFromMemory");
    }

    HRESULT CreateVolumeTexture(IDirect3DDevice9*, UINT, UINT, UINT, UINT, DWORD, D3DFORMAT, D3DPOOL,
                                IDirect3DVolumeTexture9**)
    {
        notImplemented("Ogre::CreateVolumeTexture");
    }

    HRESULT CreateCubeTexture(IDirect3DDevice9*, UINT, UINT, DWORD, D3DFORMAT, D3DPOOL, IDirect3DCubeTexture9**)
    {
        notImplemented("Ogre::CreateCubeTexture");
    }

    HRESULT CreateTextureFromFileInMemoryEx(IDirect3DDevice9*, const void*, UINT, UINT, UINT, UINT, DWORD, D3DFORMAT,
                                            D3DPOOL, DWORD, DWORD, D3DCOLOR, D3DXIMAGE_INFO*, PALETTEENTRY*,
                                            IDirect3DTexture9**)
    {
        notImplemented("Ogre::CreateTextureFromFileInMemoryEx");
    }

    HRESULT CreateCubeTextureFromFileInMemoryEx(IDirect3DDevice9*, const void*, UINT, UINT, UINT, DWORD, D3DFORMAT,
                                                D3DPOOL, DWORD, DWORD, D3DCOLOR, D3DXIMAGE_INFO*, PALETTEENTRY*,
                                                IDirect3DCubeTexture9**)
    {
        notImplemented("Ogre::CreateCubeTextureFromFileInMemoryEx");
    }

    HRESULT CreateVolumeTextureFromFileInMemoryEx(IDirect3DDevice9*, const void*, UINT, UINT, UINT, UINT, UINT,
                                                  DWORD, D3DFORMAT, D3DPOOL, DWORD, DWORD, D3DCOLOR, D3DXIMAGE_INFO*,
                                                  PALETTEENTRY*, IDirect3DVolumeTexture9**)
    {
        notImplemented("Ogre::CreateVolumeTextureFromFileInMemoryEx");
    }

    // Like its neighbours it throws instead of returning a failure code, so a caller that tests
    // only the HRESULT does not catch it.
    HRESULT CheckCubeTextureRequirements(IDirect3DDevice9*, UINT*, UINT*, DWORD, D3DFORMAT*, D3DPOOL)
    {
        notImplemented("Ogre::CheckCubeTextureRequirements");
    }

    HRESULT CheckVolumeTextureRequirements(IDirect3DDevice9*, UINT*, UINT*, UINT*, UINT*, DWORD, D3DFORMAT*, D3DPOOL)
    {
        notImplemented("Ogre::CheckVolumeTextureRequirements");
    }
}
