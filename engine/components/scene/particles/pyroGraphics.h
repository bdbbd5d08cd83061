// The graphics device the particle kit draws through, and its device objects.
// The engine supplies the device (CGraphicsDevice_Ogre); tests supply fakes.
// Results: 0 success, -1 failure.
#pragma once

#include "pyroCurve.h"

#include <cstdint>
#include <memory>

namespace PyroParticles
{
    namespace PyroGraphics
    {
        // Blend codes of setBlendFunction.
        enum eBlend
        {
            BLEND_ZERO = 0,
            BLEND_ONE = 1,
            BLEND_DEST_COLOUR = 2,
            BLEND_ONE_MINUS_DEST_COLOUR = 3,
            BLEND_SOURCE_ALPHA = 4,
            BLEND_ONE_MINUS_SOURCE_ALPHA = 5,
            BLEND_DEST_ALPHA = 6,
            BLEND_ONE_MINUS_DEST_ALPHA = 7,
            BLEND_ZERO_TOO = 8,
            BLEND_LAST = 8
        };

        // Vertex layout flags: elements in this order at running offsets.
        enum eLayout : uint32_t
        {
            LAYOUT_POSITION = 0x1,          // 3 floats
            LAYOUT_DIFFUSE = 0x8,           // one packed colour
            LAYOUT_NORMAL = 0x10,           // 3 floats
            LAYOUT_TEXCOORD = 0x10000,      // 2 floats
            // Position, colour and texture coordinates: every buffer of this kit.
            LAYOUT_PARTICLE = 0x10009
        };

        // One vertex of LAYOUT_PARTICLE.
        struct sParticleVertex
        {
            float x, y, z;
            uint32_t colour;
            float u, v;
        };
        static_assert(sizeof(sParticleVertex) == 24, "particle vertices are 24 bytes");

        // Decoded pixels: width x height, A8R8G8B8, rows top to bottom. The
        // device only reads them while it makes a texture.
        struct CBitmap
        {
            const void* pixels = nullptr;
            uint32_t width = 0;
            uint32_t height = 0;
            uint32_t flags = 0;
        };

        class IDeviceObject
        {
        public:
            virtual ~IDeviceObject() = default;
        };

        class ITexture : public IDeviceObject
        {
        };

        class IVertexBuffer2 : public IDeviceObject
        {
        public:
            // Writes _size bytes of _data at byte _offset. With _discard the
            // buffer's old contents may be dropped (the caller no longer draws
            // them); without it the rest of the buffer is kept and the caller
            // promises not to overwrite what a pending draw reads. -1 when the
            // range leaves the buffer or the buffer cannot be locked.
            virtual int write(const void* _data, uint32_t _offset, uint32_t _size, bool _discard) = 0;
        };

        class IIndexBuffer : public IDeviceObject
        {
        public:
            virtual int lock() = 0;
            virtual int unlock() = 0;
            // The locked memory; null when not locked.
            virtual void* getLocked() = 0;
        };

        class IDevice
        {
        public:
            virtual ~IDevice() = default;

            // Blending for what follows: source and destination factors by
            // blend code; a code above BLEND_LAST changes nothing.
            virtual int setBlendFunction(int _source, int _dest) = 0;
            virtual int createVertexBuffer(std::unique_ptr<IVertexBuffer2>& _out, uint32_t _vertices,
                                           uint32_t _layout) = 0;
            // 16-bit indices.
            virtual int createIndexBuffer(std::unique_ptr<IIndexBuffer>& _out, uint32_t _indices) = 0;
            virtual int createTexture(std::unique_ptr<ITexture>& _out, const CBitmap& _bitmap) = 0;
            // Binds _texture (none when null) for the quads that follow.
            virtual int setTexture(uint32_t _stage, ITexture* _texture) = 0;
            // Draws _quads quads of _buffer from its quad _firstQuad, at most
            // getMaxQuads() (more, or quads beyond the buffer: -1, nothing
            // drawn); 0 draws nothing.
            virtual int drawQuads(IVertexBuffer2& _buffer, uint32_t _firstQuad, uint32_t _quads) = 0;
            // _colour packed as the vertices' colour.
            virtual uint32_t convertColour(const sColour& _colour) = 0;
            virtual uint32_t getMaxQuads() const = 0;
        };
    }
}
