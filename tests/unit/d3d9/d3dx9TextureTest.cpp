// Texture creation, pixel uploads, surface copies and mipmap rebuilding of the
// Direct3D 9 layer, run against the software device.
#include "d3d9/tezD3DX9Texture.h"
#include "softwareDevice.h"

#include <OgreException.h>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using namespace Ogre;
using tez::test::cSoftwareCubeTexture;
using tez::test::cSoftwareDevice;
using tez::test::cSoftwareSurface;
using tez::test::cSoftwareTexture;
using tez::test::cSoftwareVolumeTexture;

namespace
{
    // The values that CheckTextureRequirements both reads and adjusts, kept together so that a
    // test can compare them before and after a call.
    struct sRequest
    {
        UINT width;
        UINT height;
        UINT levels;
        D3DFORMAT format;
    };

    // Runs CheckTextureRequirements with every pointer given.
    HRESULT check(cSoftwareDevice& _device, sRequest& _request, DWORD _usage = 0, D3DPOOL _pool = D3DPOOL_MANAGED)
    {
        // The addresses of the request's own fields are passed, so the adjusted values land in the
        // caller's _request.
        return CheckTextureRequirements(&_device, &_request.width, &_request.height, &_request.levels, _usage,
                                        &_request.format, _pool);
    }

    // A 32-bit image whose blue channel rises by _step per column.
    std::vector<uint32_t> horizontalRamp(UINT _width, UINT _height, UINT _step)
    {
        // Widened before multiplying so the product cannot wrap at 32 bits. The highest column
        // times _step must stay below 256, or it runs into green; 63 * 4 = 252 still fits.
        std::vector<uint32_t> pixels(size_t(_width) * _height);
        for (UINT y = 0; y < _height; ++y)
            for (UINT x = 0; x < _width; ++x)
                pixels[y * _width + x] = 0xFF000000u | (x * _step);
        return pixels;
    }

    RECT wholeOf(UINT _width, UINT _height)
    {
        // Right and bottom are exclusive, so the rectangle's width is right - left.
        return {0, 0, LONG(_width), LONG(_height)};
    }

    // _call throws the library's exception of type E with that text and source.
    template <typename E>
    void expectThrows(const std::function<void()>& _call, const std::string& _description,
                      const std::string& _source)
    {
        // Only E is caught here. An exception of another type leaves the helper and fails the test
        // in the framework.
        try
        {
            _call();
            ADD_FAILURE() << _source << " returned";
        }
        catch (const E& error)
        {
            EXPECT_EQ(_description, error.getDescription()) << _source;
            EXPECT_EQ(_source, error.getSource());
        }
    }
}

TEST(D3DX9Texture, RequirementsFollowThePowerOfTwoDevice)
{
    cSoftwareDevice device;
    device.mCaps = {D3DPTEXTURECAPS_POW2, 2048, 2048};
    sRequest request = {300, 200, 0, D3DFMT_X8R8G8B8};
    EXPECT_EQ(S_OK, check(device, request));
    // The sizes round up to powers of two, 300 to 512 and 200 to 256. Zero levels asks for the
    // full chain, and 512 takes nine halvings to reach 1, which makes ten levels.
    EXPECT_EQ(512u, request.width);
    EXPECT_EQ(256u, request.height);
    EXPECT_EQ(10u, request.levels);
    EXPECT_EQ(D3DFMT_X8R8G8B8, request.format);

    // Clamped to the largest size; more levels than the chain has are cut.
    request = {4096, 100, 20, D3DFMT_A8R8G8B8};
    EXPECT_EQ(S_OK, check(device, request));
    // The width is cut from 4096 to 2048 and the height rises from 100 to 128. As 2048 is 2 to the
    // 11th, the chain has 12 levels and the 20 asked for shrink to that.
    EXPECT_EQ(2048u, request.width);
    EXPECT_EQ(128u, request.height);
    EXPECT_EQ(12u, request.levels);
    // Three levels are fewer than the seven of a full 64 x 64 chain, so the count is kept.
    request = {64, 64, 3, D3DFMT_A8R8G8B8};
    check(device, request);
    EXPECT_EQ(3u, request.levels);
}

TEST(D3DX9Texture, RequirementsTable)
{
    const DWORD noCaps = 0;
    const DWORD square = D3DPTEXTURECAPS_SQUAREONLY;
    struct sCase
    {
        const char* what;
        DWORD caps;
        DWORD usage;
        sRequest in;
        sRequest out;
    };
    // Each row gives a request and its expected adjustment. One default side copies the other, and
    // two become 256. Automatic mipmaps turn a level count other than 1 into 0. D3DX_DEFAULT as
    // usage has all bits set, yet it must count as no usage: the row expects the normal four
    // levels and no refusal.
    const sCase cases[] = {
        {"sizes kept without power-of-two needs", noCaps, 0, {300, 200, 1, D3DFMT_A8R8G8B8}, {300, 200, 1, D3DFMT_A8R8G8B8}},
        {"square device", square, 0, {300, 200, 1, D3DFMT_A8R8G8B8}, {300, 300, 1, D3DFMT_A8R8G8B8}},
        {"zero sizes", noCaps, 0, {0, 0, 0, D3DFMT_A8R8G8B8}, {1, 1, 1, D3DFMT_A8R8G8B8}},
        {"both default", noCaps, 0, {D3DX_DEFAULT, D3DX_DEFAULT, 0, D3DFMT_A8R8G8B8}, {256, 256, 9, D3DFMT_A8R8G8B8}},
        {"default width", noCaps, 0, {D3DX_DEFAULT, 64, 0, D3DFMT_A8R8G8B8}, {64, 64, 7, D3DFMT_A8R8G8B8}},
        {"default height", noCaps, 0, {32, D3DX_DEFAULT, 0, D3DFMT_A8R8G8B8}, {32, 32, 6, D3DFMT_A8R8G8B8}},
        {"automatic mipmaps", noCaps, D3DUSAGE_AUTOGENMIPMAP, {64, 64, 5, D3DFMT_A8R8G8B8}, {64, 64, 0, D3DFMT_A8R8G8B8}},
        {"automatic, one level", noCaps, D3DUSAGE_AUTOGENMIPMAP, {64, 64, 1, D3DFMT_A8R8G8B8}, {64, 64, 1, D3DFMT_A8R8G8B8}},
        {"default usage", noCaps, D3DX_DEFAULT, {8, 8, 0, D3DFMT_A8R8G8B8}, {8, 8, 4, D3DFMT_A8R8G8B8}},
        {"unknown format", noCaps, 0, {8, 8, 1, D3DFMT_UNKNOWN}, {8, 8, 1, D3DFMT_A8R8G8B8}},
        {"R8G8B8", noCaps, 0, {8, 8, 1, D3DFMT_R8G8B8}, {8, 8, 1, D3DFMT_A8R8G8B8}},
        {"X8R8G8B8", noCaps, 0, {8, 8, 1, D3DFMT_X8R8G8B8}, {8, 8, 1, D3DFMT_X8R8G8B8}},
        {"X8B8G8R8", noCaps, 0, {8, 8, 1, D3DFMT_X8B8G8R8}, {8, 8, 1, D3DFMT_X8B8G8R8}},
        {"G16R16", noCaps, 0, {8, 8, 1, D3DFMT_G16R16}, {8, 8, 1, D3DFMT_A8R8G8B8}},
        {"L8", noCaps, 0, {8, 8, 1, D3DFMT_L8}, {8, 8, 1, D3DFMT_A8R8G8B8}},
        {"DXT1", noCaps, 0, {8, 8, 1, D3DFMT_DXT1}, {8, 8, 1, D3DFMT_A8R8G8B8}},
    };
    for (const sCase& c : cases)
    {
        cSoftwareDevice device;
        // Replaces only the capability flags; the size limits stay as the device was built with
        // them.
        device.mCaps.TextureCaps = c.caps;
        // Works on a copy, since the call writes its results back and the table is constant.
        sRequest request = c.in;
        EXPECT_EQ(S_OK, check(device, request, c.usage)) << c.what;
        EXPECT_EQ(c.out.width, request.width) << c.what;
        EXPECT_EQ(c.out.height, request.height) << c.what;
        EXPECT_EQ(c.out.levels, request.levels) << c.what;
        EXPECT_EQ(c.out.format, request.format) << c.what;
    }
}

TEST(D3DX9Texture, RequirementsWithMissingPointers)
{
    cSoftwareDevice device;
    UINT levels = 0;
    EXPECT_EQ(S_OK, CheckTextureRequirements(&device, nullptr, nullptr, &levels, 0, nullptr, D3DPOOL_DEFAULT));
    // Without pointers to the sizes both count as 256, whose full chain has nine levels: 256, 128
    // and so on down to 1.
    EXPECT_EQ(9u, levels);
    // A default width without a height to follow is 256; the missing height counts as 1.
    UINT width = D3DX_DEFAULT;
    // The call above left 9 here. It has to be zero again to ask for the full chain.
    levels = 0;
    EXPECT_EQ(S_OK, CheckTextureRequirements(&device, &width, nullptr, &levels, 0, nullptr, D3DPOOL_DEFAULT));
    EXPECT_EQ(256u, width);
    // The longer side sets the chain: 256 x 1 still has nine levels.
    EXPECT_EQ(9u, levels);
}

TEST(D3DX9Texture, RequirementsRefuseBadRequestsWithoutChangingThem)
{
    struct sCase
    {
        const char* what;
        DWORD usage;
        D3DPOOL pool;
        bool noDevice;
        bool failCaps;
    };
    // Each row breaks one condition only, so a refusal can be traced to it. D3DPOOL(4) lies one
    // past D3DPOOL_SCRATCH, the last pool Direct3D 9 defines.
    const sCase cases[] = {
        {"no device", 0, D3DPOOL_MANAGED, true, false},
        {"write-only", D3DUSAGE_WRITEONLY, D3DPOOL_MANAGED, false, false},
        {"points", D3DUSAGE_POINTS, D3DPOOL_MANAGED, false, false},
        {"patches", D3DUSAGE_NPATCHES, D3DPOOL_MANAGED, false, false},
        {"pool", 0, D3DPOOL(4), false, false},
        {"capabilities", 0, D3DPOOL_SCRATCH, false, true},
    };
    for (const sCase& c : cases)
    {
        cSoftwareDevice device;
        device.mFailCaps = c.failCaps;
        // Zero levels and R8G8B8 are values that a successful call would replace, so an adjustment
        // written before the refusal would show.
        sRequest request = {300, 200, 0, D3DFMT_R8G8B8};
        EXPECT_EQ(D3DERR_INVALIDCALL,
                  CheckTextureRequirements(c.noDevice ? nullptr : &device, &request.width, &request.height,
                                           &request.levels, c.usage, &request.format, c.pool))
            << c.what;
        EXPECT_EQ(300u, request.width) << c.what;
        EXPECT_EQ(0u, request.levels) << c.what;
        EXPECT_EQ(D3DFMT_R8G8B8, request.format) << c.what;
    }
}

TEST(D3DX9Texture, CreateMakesOneLevelOfTheAdjustedTexture)
{
    cSoftwareDevice device;
    device.mCaps = {D3DPTEXTURECAPS_POW2, 2048, 2048};
    IDirect3DTexture9* texture = nullptr;
    EXPECT_EQ(S_OK, CreateTexture(&device, 300, 200, 5, 0, D3DFMT_R8G8B8, D3DPOOL_MANAGED, &texture));
    ASSERT_EQ(1u, device.mRequests.size());
    const cSoftwareDevice::sTextureRequest& made = device.mRequests[0];
    EXPECT_EQ(512u, made.width);
    EXPECT_EQ(256u, made.height);
    // Five levels were asked for, but the device is asked for just one.
    EXPECT_EQ(1u, made.levels);
    EXPECT_EQ(D3DFMT_A8R8G8B8, made.format);
    EXPECT_EQ(D3DPOOL_MANAGED, made.pool);
    ASSERT_NE(nullptr, texture);
    EXPECT_EQ(1u, texture->GetLevelCount());

    // Cleared so that the check below can tell that the refused call stored nothing.
    texture = nullptr;
    EXPECT_EQ(D3DERR_INVALIDCALL,
              CreateTexture(&device, 64, 64, 1, D3DUSAGE_WRITEONLY, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture));
    // Still the one request from before: the usage is refused before the device is asked.
    EXPECT_EQ(1u, device.mRequests.size());
    EXPECT_EQ(nullptr, texture);
}

TEST(D3DX9Surface, SmallerInBothDirectionsScalesBilinearly)
{
    cSoftwareSurface target(32, 32, D3DFMT_A8R8G8B8);
    const std::vector<uint32_t> ramp = horizontalRamp(64, 64, 4);
    const RECT source = wholeOf(64, 64);
    // The pitch is in bytes, 64 pixels of 4 bytes. Target column 5 covers source columns 10 and
    // 11, so its blue is the mean of 40 and 44, which is 42 = 8 * 5 + 2.
    EXPECT_EQ(S_OK, LoadSurfaceFromMemory(&target, nullptr, nullptr, ramp.data(), D3DFMT_A8R8G8B8, 64 * 4,
                                          nullptr, &source, D3DX_DEFAULT, 0));
    // Each target pixel is the mean of two source columns: 8x + 2, not 8x or 8x + 4.
    for (UINT x = 1; x < 31; ++x)
        EXPECT_NEAR(8.0 * x + 2, double(target.pixel32(x, 10) & 0xFF), 1.0) << "column " << x;
    // All source pixels are opaque, so scaling has to leave alpha at 0xFF.
    EXPECT_EQ(0xFFu, target.pixel32(5, 5) >> 24);
    EXPECT_FALSE(target.mLocked);
}

TEST(D3DX9Surface, ASourceThatDoesNotFitIsOutOfBoundsAndTheSurfaceIsUnlocked)
{
    // Only the height is smaller than the source's, so the scaling for both directions does not
    // apply, and 64 rows cannot be copied into 32.
    cSoftwareSurface target(64, 32, D3DFMT_A8R8G8B8);
    const std::vector<uint32_t> ramp = horizontalRamp(64, 64, 1);
    const RECT source = wholeOf(64, 64);
    EXPECT_THROW(LoadSurfaceFromMemory(&target, nullptr, nullptr, ramp.data(), D3DFMT_A8R8G8B8, 64 * 4, nullptr,
                                       &source, D3DX_DEFAULT, 0),
                 InvalidParametersException);
    EXPECT_FALSE(target.mLocked);
    // One lock was taken, so the exception comes after locking and the unlock has to happen while
    // it unwinds.
    EXPECT_EQ(1, target.mLockCount);
}

TEST(D3DX9Surface, ConvertsIntoTheDestinationRectangleHonouringBothPitches)
{
    // 24-bit source rows padded to 16 bytes, a 32-bit surface with padded rows.
    const UINT sourcePitch = 16;
    // Four pixels of 3 bytes use 12 of the 16 bytes in a row. The 0xEE filler would turn up in the
    // target if the pitch were ignored.
    std::vector<uint8_t> source(sourcePitch * 2, 0xEE);
    for (UINT y = 0; y < 2; ++y)
        for (UINT x = 0; x < 4; ++x)
        {
            // R8G8B8 is stored blue, green, red in memory.
            uint8_t* pixel = &source[y * sourcePitch + x * 3];
            // Blue carries the column and green the row, so a shifted or swapped pixel can be
            // recognised by its value.
            pixel[0] = uint8_t(x);
            pixel[1] = uint8_t(y);
            pixel[2] = 0x80;
        }
    cSoftwareSurface target(8, 4, D3DFMT_A8R8G8B8, 12);
    // A zero background makes any pixel written outside the rectangle visible.
    target.fill32(0);
    // Columns 2 to 5 and rows 1 to 2, the same 4 x 2 size as the source, so the pixels are
    // converted without scaling.
    const RECT into = {2, 1, 6, 3};
    const RECT from = wholeOf(4, 2);
    EXPECT_EQ(S_OK, LoadSurfaceFromMemory(&target, nullptr, &into, source.data(), D3DFMT_R8G8B8, sourcePitch,
                                          nullptr, &from, D3DX_DEFAULT, 0));
    for (UINT y = 0; y < 4; ++y)
        for (UINT x = 0; x < 8; ++x)
        {
            const bool inside = x >= 2 && x < 6 && y >= 1 && y < 3;
            // Target pixel (3, 2) comes from source pixel (1, 1) and must be 0xFF800101. The
            // source has no alpha, so the conversion has to fill in 0xFF.
            const uint32_t expected = inside ? 0xFF800000u | (y - 1) << 8 | (x - 2) : 0u;
            EXPECT_EQ(expected, target.pixel32(x, y)) << x << "," << y;
        }
    EXPECT_FALSE(target.mLocked);
}

TEST(D3DX9Surface, UploadErrors)
{
    const std::vector<uint32_t> pixels = horizontalRamp(4, 4, 1);
    const RECT whole = wholeOf(4, 4);
    // Top equals bottom, so the rectangle has no rows.
    const RECT flat = {0, 2, 4, 2};
    // Left lies to the right of right, so the width would be negative.
    const RECT reversed = {3, 0, 1, 4};
    // Reaches one column past a surface 4 pixels wide.
    const RECT outside = {0, 0, 5, 4};
    const RECT negative = {-1, 0, 2, 2};
    const RECT emptyTarget = {2, 2, 2, 4};
    struct sCase
    {
        const char* what;
        bool noSurface;
        const void* memory;
        D3DFORMAT format;
        D3DFORMAT surfaceFormat;
        const RECT* source;
        const RECT* target;
        bool failLock;
        HRESULT result;
    };
    // The result tells the kinds of failure apart: missing arguments and targets off the surface
    // are invalid calls, an unknown format or a source without area fails, and formats without a
    // matching pixel layout are not implemented. An empty target is no error, as there is nothing
    // to write. A failed lock comes back as D3DXERR_INVALIDDATA.
    const sCase cases[] = {
        {"no surface", true, pixels.data(), D3DFMT_A8R8G8B8, D3DFMT_A8R8G8B8, &whole, nullptr, false, D3DERR_INVALIDCALL},
        {"no memory", false, nullptr, D3DFMT_A8R8G8B8, D3DFMT_A8R8G8B8, &whole, nullptr, false, D3DERR_INVALIDCALL},
        {"no source rectangle", false, pixels.data(), D3DFMT_A8R8G8B8, D3DFMT_A8R8G8B8, nullptr, nullptr, false, D3DERR_INVALIDCALL},
        {"unknown format", false, pixels.data(), D3DFMT_UNKNOWN, D3DFMT_A8R8G8B8, &whole, nullptr, false, E_FAIL},
        {"empty source", false, pixels.data(), D3DFMT_A8R8G8B8, D3DFMT_A8R8G8B8, &flat, nullptr, false, E_FAIL},
        {"reversed source", false, pixels.data(), D3DFMT_A8R8G8B8, D3DFMT_A8R8G8B8, &reversed, nullptr, false, E_FAIL},
        {"target beyond the surface", false, pixels.data(), D3DFMT_A8R8G8B8, D3DFMT_A8R8G8B8, &whole, &outside, false, D3DERR_INVALIDCALL},
        {"target before the surface", false, pixels.data(), D3DFMT_A8R8G8B8, D3DFMT_A8R8G8B8, &whole, &negative, false, D3DERR_INVALIDCALL},
        {"empty target", false, pixels.data(), D3DFMT_A8R8G8B8, D3DFMT_A8R8G8B8, &whole, &emptyTarget, false, S_OK},
        {"source format without match", false, pixels.data(), D3DFMT_X1R5G5B5, D3DFMT_A8R8G8B8, &whole, nullptr, false, E_NOTIMPL},
        {"surface format without match", false, pixels.data(), D3DFMT_A8R8G8B8, D3DFMT_X1R5G5B5, &whole, nullptr, false, E_NOTIMPL},
        {"lock fails", false, pixels.data(), D3DFMT_A8R8G8B8, D3DFMT_A8R8G8B8, &whole, nullptr, true, D3DXERR_INVALIDDATA},
    };
    for (const sCase& c : cases)
    {
        cSoftwareSurface surface(4, 4, c.surfaceFormat);
        surface.mFailLock = c.failLock;
        // The pitch of 16 is four pixels of 4 bytes. A source with smaller pixels never reaches
        // the copy, so one value serves all rows.
        EXPECT_EQ(c.result, LoadSurfaceFromMemory(c.noSurface ? nullptr : &surface, nullptr, c.target, c.memory,
                                                  c.format, 16, nullptr, c.source, D3DX_DEFAULT, 0))
            << c.what;
        // Expected for each row, the empty target included: the arguments are checked before the
        // lock, and a lock that fails is not counted.
        EXPECT_EQ(0, surface.mLockCount) << c.what << ": nothing may be written";
    }
}

TEST(D3DX9Surface, CopiesBetweenSurfacesAndPassesFailuresOn)
{
    cSoftwareSurface source(16, 16, D3DFMT_A8R8G8B8);
    source.fill32(0xFF102030u);
    cSoftwareSurface target(16, 16, D3DFMT_X8R8G8B8);
    EXPECT_EQ(S_OK, LoadSurfaceFromSurface(&target, nullptr, nullptr, &source, nullptr, nullptr, D3DX_DEFAULT, 0));
    // The target's top byte has no meaning in X8R8G8B8, so only the three colour channels are
    // compared.
    EXPECT_EQ(0x102030u, target.pixel32(7, 9) & 0xFFFFFFu);
    // The source is only read, so its lock must say so.
    EXPECT_EQ(DWORD(D3DLOCK_READONLY), source.mLastLockFlags);
    EXPECT_FALSE(source.mLocked);
    EXPECT_FALSE(target.mLocked);

    const RECT outside = {0, 0, 17, 16};
    EXPECT_EQ(D3DERR_INVALIDCALL,
              LoadSurfaceFromSurface(&target, nullptr, &outside, &source, nullptr, nullptr, D3DX_DEFAULT, 0));
    // The source must end up unlocked even though the upload into the target was refused.
    EXPECT_FALSE(source.mLocked);
    EXPECT_EQ(D3DERR_INVALIDCALL,
              LoadSurfaceFromSurface(nullptr, nullptr, nullptr, &source, nullptr, nullptr, D3DX_DEFAULT, 0));
    EXPECT_EQ(D3DERR_INVALIDCALL,
              LoadSurfaceFromSurface(&target, nullptr, nullptr, nullptr, nullptr, nullptr, D3DX_DEFAULT, 0));
    // Stays set on the surface from here on, so this case has to come last.
    source.mFailLock = true;
    EXPECT_EQ(D3DXERR_INVALIDDATA,
              LoadSurfaceFromSurface(&target, nullptr, nullptr, &source, nullptr, nullptr, D3DX_DEFAULT, 0));
}

TEST(D3DX9Surface, SurfacesOfTexturesAndCubeFaces)
{
    cSoftwareTexture texture(8, 8, 3, D3DFMT_A8R8G8B8);
    IDirect3DSurface9* surface = nullptr;
    // The surface comes with a reference that belongs to the caller, hence the Release below.
    EXPECT_EQ(S_OK, get_surface(D3DRTYPE_TEXTURE, &texture, 0, 2, &surface));
    EXPECT_EQ(&texture.mLevels.level(2), surface);
    surface->Release();

    cSoftwareCubeTexture cube(8, 2, D3DFMT_A8R8G8B8);
    EXPECT_EQ(S_OK, get_surface(D3DRTYPE_CUBETEXTURE, &cube, 4, 1, &surface));
    EXPECT_EQ(&cube.face(4).level(1), surface);
    surface->Release();

    cSoftwareVolumeTexture volume(8, 1);
    // Volume levels are not surfaces, so this type is refused. Text and source are compared
    // character by character, including the newline at the end of the text.
    expectThrows<RenderingAPIException>([&] { get_surface(D3DRTYPE_VOLUMETEXTURE, &volume, 0, 0, &surface); },
                 "Unexpected texture type\n",
                 "HRESULT get_surface(D3DRESOURCETYPE type, struct IDirect3DBaseTexture9 *tex, int face, UINT level, "
                 "struct IDirect3DSurface9 **surf)");
}

TEST(D3DX9Mipmaps, EachLevelIsTheBilinearHalfOfTheOneAbove)
{
    cSoftwareTexture texture(16, 16, 0, D3DFMT_A8R8G8B8);
    // Zero levels built the full chain: 16, 8, 4, 2 and 1 pixels wide.
    ASSERT_EQ(5u, texture.GetLevelCount());
    cSoftwareSurface& top = texture.mLevels.level(0);
    for (UINT y = 0; y < 16; ++y)
        for (UINT x = 0; x < 16; ++x)
        {
            // The last column gives 15 * 16 = 240, so the ramp stays within the blue byte.
            const uint32_t value = 0xFF000000u | (x * 16);
            std::memcpy(top.pixelAt(x, y), &value, 4);
        }
    // The default source level stands for the top one, so levels 1 to 4 are all rebuilt, each from
    // the level just above it.
    EXPECT_EQ(S_OK, FilterTexture(&texture, nullptr, D3DX_DEFAULT, D3DX_DEFAULT));
    // Level 1 averages columns 2x and 2x + 1: 32x + 8; level 2 averages those: 64x + 24.
    for (UINT x = 0; x < 8; ++x)
        EXPECT_NEAR(32.0 * x + 8, double(texture.mLevels.level(1).pixel32(x, 3) & 0xFF), 1.0) << x;
    for (UINT x = 0; x < 4; ++x)
        EXPECT_NEAR(64.0 * x + 24, double(texture.mLevels.level(2).pixel32(x, 1) & 0xFF), 1.5) << x;
    // The single pixel of the last level is the mean of 0 to 240 in steps of 16, which is 120. The
    // tolerances grow down the chain because each level rounds values that were already rounded.
    EXPECT_NEAR(120.0, double(texture.mLevels.level(4).pixel32(0, 0) & 0xFF), 2.0);
    // The rebuild fetches level surfaces that carry references, and each must be released again.
    EXPECT_EQ(0, texture.mLevels.outstandingReferences());
}

TEST(D3DX9Mipmaps, StartingBelowTheTopLeavesTheLevelsAboveAlone)
{
    cSoftwareTexture texture(8, 8, 4, D3DFMT_A8R8G8B8);
    texture.mLevels.level(0).fill32(0xFF111111u);
    texture.mLevels.level(1).fill32(0xFF222222u);
    // Level 1 is the source here, so only levels 2 and 3 are written. Had the rebuild started at
    // the top, they would hold 0x11 in their channels instead of 0x22.
    EXPECT_EQ(S_OK, FilterTexture(&texture, nullptr, 1, D3DX_FILTER_BOX | D3DX_FILTER_DITHER));
    EXPECT_EQ(0xFF111111u, texture.mLevels.level(0).pixel32(0, 0));
    EXPECT_EQ(0xFF222222u, texture.mLevels.level(2).pixel32(1, 1));
    EXPECT_EQ(0xFF222222u, texture.mLevels.level(3).pixel32(0, 0));
}

TEST(D3DX9Mipmaps, EveryCubeFaceIsRebuilt)
{
    cSoftwareCubeTexture cube(4, 3, D3DFMT_A8R8G8B8);
    // The face number goes into blue, so pixels filtered from the wrong face would be noticed.
    for (UINT face = 0; face < 6; ++face)
        cube.face(face).level(0).fill32(0xFF000000u | face);
    EXPECT_EQ(S_OK, FilterTexture(&cube, nullptr, 0, D3DX_DEFAULT));
    for (UINT face = 0; face < 6; ++face)
    {
        // Level 2 is the last one, a single pixel, so the colour has passed through both copies of
        // its own face.
        EXPECT_EQ(0xFF000000u | face, cube.face(face).level(2).pixel32(0, 0)) << "face " << face;
        EXPECT_EQ(0, cube.face(face).outstandingReferences());
    }
}

TEST(D3DX9Mipmaps, Errors)
{
    cSoftwareTexture texture(8, 8, 2, D3DFMT_A8R8G8B8);
    EXPECT_EQ(D3DERR_INVALIDCALL, FilterTexture(nullptr, nullptr, 0, D3DX_DEFAULT));
    // The value 6 is not one of the filters D3DX defines, which end at 5, so it is refused.
    EXPECT_EQ(D3DERR_INVALIDCALL, FilterTexture(&texture, nullptr, 0, 6));
    // Two levels are numbered 0 and 1, so 2 is the first source level out of range.
    EXPECT_EQ(D3DERR_INVALIDCALL, FilterTexture(&texture, nullptr, 2, D3DX_DEFAULT));
    // Makes fetching a level fail. It has to be switched off again, or the next case would stop
    // here and never reach its lock.
    texture.mLevels.mFailLevels = true;
    EXPECT_EQ(D3DERR_INVALIDCALL, FilterTexture(&texture, nullptr, 0, D3DX_DEFAULT));
    texture.mLevels.mFailLevels = false;
    // The first failing copy ends the rebuild with its result.
    texture.mLevels.level(1).mFailLock = true;
    // Level 1 is the target of the first copy, so its lock result comes back unchanged.
    EXPECT_EQ(D3DXERR_INVALIDDATA, FilterTexture(&texture, nullptr, 0, D3DX_DEFAULT));
    EXPECT_EQ(0, texture.mLevels.outstandingReferences());
    // Level 0 was the source of the failed copy and must not stay locked.
    EXPECT_FALSE(texture.mLevels.level(0).mLocked);
}

TEST(D3DX9Mipmaps, VolumeTexturesCannotBeRebuilt)
{
    cSoftwareVolumeTexture single(8, 1);
    // One level leaves nothing to rebuild, so the call succeeds without copying a volume.
    EXPECT_EQ(S_OK, FilterTexture(&single, nullptr, 0, D3DX_DEFAULT));
    cSoftwareVolumeTexture chain(8, 3);
    // With more levels the rebuild has to copy between volumes. That function throws, and the
    // exception passes through FilterTexture with its own source name.
    expectThrows<UnimplementedException>([&] { FilterTexture(&chain, nullptr, 0, D3DX_DEFAULT); },
                                          "Not implemented", "Ogre::LoadVolumeFromVolume");
    // References taken before the exception must be given back while it unwinds.
    for (const tez::test::cSoftwareVolume& volume : chain.mVolumes)
        EXPECT_EQ(0, volume.mReferences.outstanding());
}

TEST(D3DX9Stubs, CubeVolumeAndFileEntryPointsThrow)
{
    cSoftwareDevice device;
    UINT size = 8, levels = 1, depth = 8;
    D3DFORMAT format = D3DFMT_A8R8G8B8;
    IDirect3DTexture9* texture = nullptr;
    IDirect3DCubeTexture9* cube = nullptr;
    IDirect3DVolumeTexture9* volume = nullptr;
    const char data[4] = {};
    // Pairs the source name each exception must carry with a call that provokes it. The calls
    // capture the locals above by reference, so they may run only within this test. The null
    // surfaces and boxes do no harm, since the functions throw before doing any work.
    const std::pair<const char*, std::function<void()>> stubs[] = {
        {"Ogre::LoadVolumeFromVolume",
         [&] { LoadVolumeFromVolume(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, D3DX_DEFAULT, 0); }},
        {"Ogre::LoadVolumeFromMemory",
         [&] { LoadVolumeFromMemory(nullptr, nullptr, nullptr, data, format, 4, 4, nullptr, nullptr, 0, 0); }},
        {"Ogre::CreateVolumeTexture",
         [&] { CreateVolumeTexture(&device, 8, 8, 8, 1, 0, format, D3DPOOL_MANAGED, &volume); }},
        {"Ogre::CreateCubeTexture", [&] { CreateCubeTexture(&device, 8, 1, 0, format, D3DPOOL_MANAGED, &cube); }},
        {"Ogre::CreateTextureFromFileInMemoryEx",
         [&] {
             CreateTextureFromFileInMemoryEx(&device, data, 4, 8, 8, 1, 0, format, D3DPOOL_MANAGED, 0, 0, 0, nullptr,
                                             nullptr, &texture);
         }},
        {"Ogre::CreateCubeTextureFromFileInMemoryEx",
         [&] {
             CreateCubeTextureFromFileInMemoryEx(&device, data, 4, 8, 1, 0, format, D3DPOOL_MANAGED, 0, 0, 0, nullptr,
                                                 nullptr, &cube);
         }},
        {"Ogre::CreateVolumeTextureFromFileInMemoryEx",
         [&] {
             CreateVolumeTextureFromFileInMemoryEx(&device, data, 4, 8, 8, 8, 1, 0, format, D3DPOOL_MANAGED, 0, 0, 0,
                                                   nullptr, nullptr, &volume);
         }},
        {"Ogre::CheckCubeTextureRequirements",
         [&] { CheckCubeTextureRequirements(&device, &size, &levels, 0, &format, D3DPOOL_MANAGED); }},
        {"Ogre::CheckVolumeTextureRequirements",
         [&] {
             CheckVolumeTextureRequirements(&device, &size, &size, &depth, &levels, 0, &format, D3DPOOL_MANAGED);
         }},
    };
    for (const auto& [name, call] : stubs)
        expectThrows<UnimplementedException>(call, "Not implemented", name);
    // No stub may have asked the device for a texture before throwing.
    EXPECT_TRUE(device.mRequests.empty());
}
