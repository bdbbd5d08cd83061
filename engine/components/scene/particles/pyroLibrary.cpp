#include "pyroLibrary.h"

#include "pyroException.h"
#include "pyroFile.h"
#include "pyroReader.h"

namespace PyroParticles
{
    cPyroLibrary::cPyroLibrary(IBitmapDecoder& _decoder) : mDecoder(_decoder)
    {
    }

    cPyroLibrary::~cPyroLibrary() = default;

    void cPyroLibrary::init(PyroGraphics::IDevice& _device)
    {
        std::unique_ptr<PyroGraphics::IVertexBuffer2> buffer;
        if (_device.createVertexBuffer(buffer, MAX_QUADS * 4, PyroGraphics::LAYOUT_PARTICLE) != 0 || !buffer)
            throw CPyroException("Can't create particles vertex buffer");
        mVertexBuffer = std::move(buffer);
        mStaging.resize(MAX_QUADS * 4);
        mDevice = &_device;
    }

    void cPyroLibrary::done()
    {
        mVertexBuffer.reset();
        mStaging.clear();
        mStaging.shrink_to_fit();
        mDevice = nullptr;
    }

    std::unique_ptr<cPyroFile> cPyroLibrary::loadFile(IPyroFileIO& _input)
    {
        return std::make_unique<cPyroFile>(*this, cPyroReader(_input).read());
    }

    void cPyroLibrary::drawStaged(uint32_t _quads)
    {
        if (_quads == 0 || !mDevice)
            return;
        const uint32_t bytes = _quads * 4 * sizeof(PyroGraphics::sParticleVertex);
        if (mVertexBuffer->write(mStaging.data(), 0, bytes, true) != 0)
            throw CPyroException("Can't copy data to particles vertex buffer");
        mDevice->drawQuads(*mVertexBuffer, 0, _quads);
    }
}
