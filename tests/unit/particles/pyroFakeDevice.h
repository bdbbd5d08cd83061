// A graphics device and an image decoder for the particle kit's tests: the
// device records what it is asked to do and draws from what its vertex
// buffers hold; the decoder turns any bytes into a
// 2 x 2 picture.
#pragma once

#include "pyroBitmapDecoder.h"
#include "scene/particles/pyroGraphics.h"

#include <string>
#include <vector>

namespace tez::test
{
    class cFakeDevice : public PyroParticles::PyroGraphics::IDevice
    {
    public:
        struct sDraw
        {
            int texture;                   // the number of the bound texture, -1 for none
            uint32_t firstQuad;
            uint32_t quads;
            std::vector<PyroParticles::PyroGraphics::sParticleVertex> vertices;
        };

        int setBlendFunction(int _source, int _dest) override;
        int createVertexBuffer(std::unique_ptr<PyroParticles::PyroGraphics::IVertexBuffer2>& _out,
                               uint32_t _vertices, uint32_t _layout) override;
        int createIndexBuffer(std::unique_ptr<PyroParticles::PyroGraphics::IIndexBuffer>& _out,
                              uint32_t _indices) override;
        int createTexture(std::unique_ptr<PyroParticles::PyroGraphics::ITexture>& _out,
                          const PyroParticles::PyroGraphics::CBitmap& _bitmap) override;
        int setTexture(uint32_t _stage, PyroParticles::PyroGraphics::ITexture* _texture) override;
        int drawQuads(PyroParticles::PyroGraphics::IVertexBuffer2& _buffer, uint32_t _firstQuad,
                      uint32_t _quads) override;
        uint32_t convertColour(const PyroParticles::sColour& _colour) override;
        uint32_t getMaxQuads() const override { return 512; }

        bool mFailBuffers = false;
        std::vector<std::pair<int, int>> mBlends;
        std::vector<sDraw> mDraws;
        std::vector<uint32_t> mBufferLayouts;
        int mTexturesMade = 0;
        int mTexturesAlive = 0;
        int mBound = -1;
        struct sWrite
        {
            uint32_t offset, size;
            bool discard;
        };
        // Every vertex-buffer write, in order.
        std::vector<sWrite> mWrites;
    };

    class cFakeDecoder : public PyroParticles::IBitmapDecoder
    {
    public:
        using IBitmapDecoder::decode;
        void decode(const uint8_t* _data, size_t _size, const PyroParticles::sImageSize& _declared,
                    PyroParticles::sDecodedBitmap& _out) override;
        int mDecoded = 0;
    };
}
