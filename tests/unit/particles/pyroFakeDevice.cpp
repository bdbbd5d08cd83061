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
            cFakeVertexBuffer(uint32_t _bytes, std::vector<uint8_t>& _uploaded) : mBytes(_bytes), mUploaded(_uploaded) {}
            int write(const void* _data, uint32_t, uint32_t _size, bool) override
            {
                if (_size > mBytes)
                    return -1;
                mUploaded.assign(static_cast<const uint8_t*>(_data), static_cast<const uint8_t*>(_data) + _size);
                return 0;
            }

        private:
            uint32_t mBytes;
            std::vector<uint8_t>& mUploaded;
        };
    }

    int cFakeDevice::setBlendFunction(int _source, int _dest)
    {
        mBlends.emplace_back(_source, _dest);
        return 0;
    }

    int cFakeDevice::createVertexBuffer(std::unique_ptr<IVertexBuffer2>& _out, uint32_t _vertices, uint32_t _layout)
    {
        mBufferLayouts.push_back(_layout);
        if (mFailBuffers)
            return -1;
        _out = std::make_unique<cFakeVertexBuffer>(_vertices * 24, mUploaded);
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

    int cFakeDevice::drawQuads(IVertexBuffer2&, uint32_t, uint32_t _quads)
    {
        if (_quads > getMaxQuads())
            return -1;
        if (_quads == 0)
            return 0;
        sDraw draw{mBound, _quads, {}};
        draw.vertices.resize(_quads * 4);
        std::memcpy(draw.vertices.data(), mUploaded.data(), _quads * 4 * sizeof(sParticleVertex));
        mDraws.push_back(std::move(draw));
        return 0;
    }

    uint32_t cFakeDevice::convertColour(const sColour& _colour)
    {
        return uint32_t(_colour.a * 255) << 24 | uint32_t(_colour.r * 255);
    }

    void cFakeDecoder::decode(const uint8_t*, size_t, sDecodedBitmap& _out)
    {
        ++mDecoded;
        _out.width = 2;
        _out.height = 2;
        _out.pixels.assign(16, 0xFF);
    }
}
