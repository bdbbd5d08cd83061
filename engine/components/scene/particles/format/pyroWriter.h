// Writes a ".pyro" file in the layout the reader accepts, for the file's own
// version: fields that the version does not store (E14, value B and the third
// shape flag below 0x25000; L17 to L19 below 0x26000; L27 below 0x27000; the
// shape flags word below 0x28000) are left out. The build's asset tool writes
// the game's effects with it.
#pragma once

#include "pyroFileData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PyroParticles
{
    class cPyroWriter
    {
    public:
        // The whole file.
        static std::vector<uint8_t> write(const sPyroFileData& _data);

    private:
        explicit cPyroWriter(uint32_t _version) : mVersion(_version) {}

        void u32(uint32_t _value);
        void f32(float _value);
        void u8(uint8_t _value);
        void bytes(const std::vector<uint8_t>& _bytes);
        void string(const std::string& _text);
        void curve(const cCurve& _curve);
        void colourTrack(const cColourTrack& _track);
        void resources(const sResources& _resources);
        void bitmapReference(const sBitmapReference& _reference);
        void meshObject(const sMeshObject& _object);
        void shape(const sShape& _shape);
        void emitter(const sEmitter& _emitter);
        void layer(const sLayer& _layer);

        uint32_t mVersion;
        std::vector<uint8_t> mOut;
    };
}
