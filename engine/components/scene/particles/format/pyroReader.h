// Reads a ".pyro" file from a file input, field by field, with every version
// rule of the format (0x24000 to 0x28000). Errors raise CPyroException with
// the kit's texts: "Invalid .pyro file ID", the old- and new-editor texts for
// a version out of range, "Invalid or corrupted .pyro file " for bytes after
// the last field or a record the format forbids, and CPyroArchiveException for
// a read that gets fewer bytes than asked. Every count and size read from the
// file is checked against the bytes that remain before anything is allocated
// for it, and emitters nest at most MAX_NESTING levels deep. Numbers the
// playback computes with are refused as a record the format forbids when they
// are not finite or out of their range: a shape's frame rate (0 to
// MAX_FRAME_RATE), a colour track's repeat count (at most MAX_COLOUR_REPEAT),
// a key's time (within MAX_KEY_TIME either side of 0), a curve key's value
// (finite) and a colour key's channels (0 to 1).
#pragma once

#include "pyroFileData.h"
#include "pyroFileIO.h"

namespace PyroParticles
{
    class cPyroReader
    {
    public:
        static const int MAX_NESTING = 16;
        static constexpr float MAX_FRAME_RATE = 1000;
        static const uint32_t MAX_COLOUR_REPEAT = 1000;
        static constexpr float MAX_KEY_TIME = 1e6f;

        // Reads from the input's current position to the end of the input.
        explicit cPyroReader(IPyroFileIO& _input);

        sPyroFileData read();

    private:
        uint32_t readU32();
        float readF32();
        uint8_t readU8();
        bool readBool32();
        void readBytes(void* _out, size_t _count);
        std::string readString();
        // A list count whose records take at least _recordSize bytes each.
        uint32_t readCount(size_t _recordSize, const char* _what);
        // A float that must lie within _low to _high; else corrupted.
        float readF32In(float _low, float _high, const char* _what);
        // Fails with "Invalid or corrupted .pyro file " + _detail.
        [[noreturn]] void corrupted(const std::string& _detail) const;
        size_t remaining() const;

        void readHeader();
        void readResources(sResources& _resources);
        sMeshMaterial readMaterial(const sResources& _resources);
        sBitmapReference readBitmapReference(const sResources& _resources);
        sMeshObject readMeshObject(const sResources& _resources);
        sShape readShape();
        sShapeFrame readFrame();
        sEmitter readEmitter(int _depth);
        sLayer readLayer(int _depth);
        cCurve readCurve();
        cColourTrack readColourTrack();
        std::vector<sMeshListEntry> readMeshList();
        void checkEnd();

        IPyroFileIO& mInput;
        size_t mSize = 0;
        size_t mPosition = 0;
        sPyroFileData mData;
    };
}
