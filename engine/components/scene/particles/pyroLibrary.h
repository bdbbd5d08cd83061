// The particle kit's library object: loads ".pyro" files into playable files
// and owns what every effect draws through: the graphics device it was
// initialised with, the one particle vertex buffer and the staging memory the
// quads are built in.
//
// Runs of quads are appended to the vertex buffer one after another, each in
// one upload, and drawn from where they lie in pieces of at most MAX_QUADS
// quads (the device's quad index buffer). The buffer is discarded when a new
// frame begins (its draws are done by then) and, within a frame, only when the
// next run does not fit behind the last one: a discard while draws still read
// the buffer makes the driver find fresh memory for it.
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
        static constexpr uint32_t MAX_QUADS = 512;
        // Quads the particle vertex buffer holds: a frame's worth.
        static constexpr uint32_t BUFFER_QUADS = 32768;
        // Quads the staging memory holds: the longest run uploaded at once.
        static constexpr uint32_t RUN_QUADS = 4096;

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
        // The next run starts the vertex buffer afresh. Called as each frame
        // begins.
        void beginFrame() { mNextQuad = 0; }
        // Room for RUN_QUADS quads of four vertices.
        PyroGraphics::sParticleVertex* getStaging() { return mStaging.data(); }
        // Uploads the first _quads quads of the staging memory (at most
        // RUN_QUADS) behind the last run and draws them with the bound
        // texture and blending. Throws "Can't copy data to particles vertex
        // buffer" when the upload fails.
        void drawStaged(uint32_t _quads);

    private:
        IBitmapDecoder& mDecoder;
        PyroGraphics::IDevice* mDevice = nullptr;
        std::unique_ptr<PyroGraphics::IVertexBuffer2> mVertexBuffer;
        std::vector<PyroGraphics::sParticleVertex> mStaging;
        // The first quad of the vertex buffer that no run of the current fill uses.
        uint32_t mNextQuad = 0;
    };
}
