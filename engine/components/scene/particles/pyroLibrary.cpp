/*
 * Streams particle quads to the device: an emitter fills the staging memory, and drawStaged copies
 * it into the vertex buffer and draws it from there. init must come before staging is used, and
 * done undoes it.
 */
#include "pyroLibrary.h"

#include "pyroException.h"
#include "pyroFile.h"
#include "pyroReader.h"

#include <algorithm>

namespace PyroParticles
{
    cPyroLibrary::cPyroLibrary(IBitmapDecoder& _decoder) : mDecoder(_decoder)
    {
    }

    cPyroLibrary::~cPyroLibrary() = default;

    void cPyroLibrary::init(PyroGraphics::IDevice& _device)
    {
        std::unique_ptr<PyroGraphics::IVertexBuffer2> buffer;
        if (_device.createVertexBuffer(buffer, BUFFER_QUADS * 4, PyroGraphics::LAYOUT_PARTICLE) != 0 || !buffer)
            throw CPyroException("Can't create particles vertex buffer");
        // Members change only once the buffer exists, so a failed creation leaves the library as
        // it was.
        mVertexBuffer = std::move(buffer);
        mStaging.resize(RUN_QUADS * 4);
        mNextQuad = 0;
        mDevice = &_device;
    }

    void cPyroLibrary::done()
    {
        mVertexBuffer.reset();
        mStaging.clear();
        mStaging.shrink_to_fit();
        mNextQuad = 0;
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
        const uint32_t quadBytes = 4 * sizeof(PyroGraphics::sParticleVertex);
        if (_quads > RUN_QUADS)
            throw CPyroException("Can't copy data to particles vertex buffer");
        // A run that does not fit behind the last one starts a new fill.
        if (mNextQuad + _quads > BUFFER_QUADS)
            mNextQuad = 0;
        const uint32_t first = mNextQuad;
        if (mVertexBuffer->write(mStaging.data(), first * quadBytes, _quads * quadBytes, first == 0) != 0)
            throw CPyroException("Can't copy data to particles vertex buffer");
        mNextQuad += _quads;
        // Pieces the quad index buffer covers.
        const uint32_t piece = std::max(1u, std::min(MAX_QUADS, mDevice->getMaxQuads()));
        for (uint32_t done = 0; done < _quads; done += piece)
            mDevice->drawQuads(*mVertexBuffer, first + done, std::min(piece, _quads - done));
    }
}
