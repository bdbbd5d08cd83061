// The particle kit's library object: loads ".pyro" files into playable files
// and owns what every effect draws through: the graphics device it was
// initialised with, the one particle vertex buffer (MAX_QUADS quads) and the
// staging memory the quads are built in.
#pragma once

#include "pyroBitmapDecoder.h"
#include "pyroGraphics.h"

#include <memory>
#include <vector>

namespace PyroParticles
{
    class cPyroFile;

    class cPyroLibrary
    {
    public:
        // Most quads one draw takes.
        static const uint32_t MAX_QUADS = 512;

        // Embedded images are decoded through _decoder, which outlives the library.
        explicit cPyroLibrary(IBitmapDecoder& _decoder);
        ~cPyroLibrary();

        uint32_t getMaxQuads() const { return MAX_QUADS; }
        // Creates the particle vertex buffer through _device, which outlives
        // the library's use of it (until done). Throws "Can't create particles
        // vertex buffer".
        void init(PyroGraphics::IDevice& _device);
        // Releases the vertex buffer and the staging memory.
        void done();
        bool isInitialised() const { return mDevice != nullptr; }

        // Reads a whole ".pyro" file from _input (errors: see cPyroReader).
        std::unique_ptr<cPyroFile> loadFile(IPyroFileIO& _input);

        IBitmapDecoder& getDecoder() { return mDecoder; }
        // Null before init and after done.
        PyroGraphics::IDevice* getDevice() { return mDevice; }
        // Room for MAX_QUADS quads of four vertices.
        PyroGraphics::sParticleVertex* getStaging() { return mStaging.data(); }
        // Uploads the first _quads quads of the staging memory and draws them.
        // Throws "Can't copy data to particles vertex buffer".
        void drawStaged(uint32_t _quads);

    private:
        IBitmapDecoder& mDecoder;
        PyroGraphics::IDevice* mDevice = nullptr;
        std::unique_ptr<PyroGraphics::IVertexBuffer2> mVertexBuffer;
        std::vector<PyroGraphics::sParticleVertex> mStaging;
    };
}
