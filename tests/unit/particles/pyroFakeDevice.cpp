/*
 * Stands in for a graphics device by recording calls in vectors, so that tests can check blends,
 * writes and draws without a renderer. Vertex data goes from write() into the buffer's own bytes,
 * and drawQuads() copies the drawn range out again, so a recorded draw keeps what the buffer held
 * at that moment. A texture is known by the number it got when made; setTexture() leaves it in
 * mBound for the next draw. Buffers and textures hold references into the device, which must
 * outlive them.
 */
#include "pyroFakeDevice.h"

#include <cstring>

namespace tez::test
{
    using namespace PyroParticles;
    using namespace PyroParticles::PyroGraphics;

    namespace
    {
        class cFakePyroTexture : public ITexture
        {
        public:
            cFakePyroTexture(int _number, int& _alive) : mNumber(_number), mAlive(_alive) { ++mAlive; }
            ~cFakePyroTexture() override { --mAlive; }
            const int mNumber;

        private:
            int& mAlive;
        };

        class cFakeVertexBuffer : public IVertexBuffer2
        {
        public:
            cFakeVertexBuffer(uint32_t _bytes, cFakeDevice& _device) : mContents(_bytes), mDevice(_device) {}
            int write(const void* _data, uint32_t _offset, uint32_t _size, bool _discard) override
            {
                // The sum is taken in 64 bits, so an offset near 2^32 cannot wrap round and pass.
                if (uint64_t(_offset) + _size > mContents.size())
                    return -1;
                std::memcpy(mContents.data() + _offset, _data, _size);
                mDevice.mWrites.push_back({_offset, _size, _discard});
                return 0;
            }
            std::vector<uint8_t> mContents;

        private:
            cFakeDevice& mDevice;
        };
    }

    int cFakeDevice::setBlendFunction(int _source, int _dest)
    {
        mBlends.emplace_back(_source, _dest);
        return 0;
    }

    int cFakeDevice::createVertexBuffer(std::unique_ptr<IVertexBuffer2>& _out, uint32_t _vertices, uint32_t _layout)
    {
        // Noted before the failure switch is looked at, so a refused request is recorded too.
        mBufferLayouts.push_back(_layout);
        if (mFailBuffers)
            return -1;
        // 24 bytes a vertex make 96 a quad, the factor in the tests' offsets.
        _out = std::make_unique<cFakeVertexBuffer>(_vertices * 24, *this);
        return 0;
    }

    int cFakeDevice::createIndexBuffer(std::unique_ptr<IIndexBuffer>&, uint32_t)
    {
        return -1;
    }

    int cFakeDevice::createTexture(std::unique_ptr<ITexture>& _out, const CBitmap&)
    {
        _out = std::make_unique<cFakePyroTexture>(mTexturesMade++, mTexturesAlive);
        return 0;
    }

    int cFakeDevice::setTexture(uint32_t, ITexture* _texture)
    {
        mBound = _texture ? static_cast<cFakePyroTexture*>(_texture)->mNumber : -1;
        return 0;
    }

    int cFakeDevice::drawQuads(IVertexBuffer2& _buffer, uint32_t _firstQuad, uint32_t _quads)
    {
        const std::vector<uint8_t>& contents = static_cast<cFakeVertexBuffer&>(_buffer).mContents;
        const size_t quadBytes = 4 * sizeof(sParticleVertex);
        if (_quads > getMaxQuads() || (size_t(_firstQuad) + _quads) * quadBytes > contents.size())
            return -1;
        // An empty draw succeeds but leaves no record.
        if (_quads == 0)
            return 0;
        sDraw draw{mBound, _firstQuad, _quads, {}};
        draw.vertices.resize(_quads * 4);
        std::memcpy(draw.vertices.data(), contents.data() + _firstQuad * quadBytes, _quads * quadBytes);
        mDraws.push_back(std::move(draw));
        return 0;
    }

    uint32_t cFakeDevice::convertColour(const sColour& _colour)
    {
        // Alpha goes in the top byte and red in the lowest; green and blue are left out. The cast
        // truncates: 0.5 gives 127.
        return uint32_t(_colour.a * 255) << 24 | uint32_t(_colour.r * 255);
    }

    void cFakeDecoder::decode(const uint8_t*, size_t, const sImageSize&, sDecodedBitmap& _out)
    {
        ++mDecoded;
        _out.width = 2;
        _out.height = 2;
        _out.pixels.assign(16, 0xFF);
    }
}
