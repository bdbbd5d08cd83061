// The graphics device the engine lends the particle kit: textures from decoded
// bitmaps, dynamic vertex buffers, a shared index buffer of quads, blending,
// one texture stage and indexed drawing of quads, all straight through the
// rendering library's render system (fixed function). It draws with whatever
// transforms, culling and depth state are in force (the UI sprite pass sets
// them) and sets none of its own.
#pragma once

#include "pyroGraphics.h"
#include "pyroIndexBufferOgre.h"

#include <OgreBlendMode.h>
#include <OgreRenderOperation.h>
#include <OgreTexture.h>
#include <OgreTextureUnitState.h>
#include <OgreVertexIndexData.h>
#include <memory>

namespace Ogre
{
    class RenderSystem;
}

namespace PyroParticles
{
    class CGraphicsDevice_Ogre : public PyroGraphics::IDevice
    {
    public:
        // Builds the index pattern of _maxQuads quads: quad q is the triangles
        // (4q, 4q+2, 4q+3) and (4q, 4q+1, 4q+2). _renderSystem may be null for
        // a device that only makes buffers. Throws CPyroException "Can't create
        // quad index buffer" when the index buffer cannot be made or filled.
        CGraphicsDevice_Ogre(Ogre::RenderSystem* _renderSystem, uint32_t _maxQuads);
        ~CGraphicsDevice_Ogre() override;

        // Scene blending _source, _dest with operation add; nothing when
        // either code is above BLEND_LAST.
        int setBlendFunction(int _source, int _dest) override;
        // -1 when the rendering library makes no buffer.
        int createVertexBuffer(std::unique_ptr<PyroParticles::PyroGraphics::IVertexBuffer2>& _out, uint32_t _vertices,
                               uint32_t _layout) override;
        int createIndexBuffer(std::unique_ptr<PyroGraphics::IIndexBuffer>& _out, uint32_t _indices) override;
        // A texture named "PyroTexture_" + a running number in "GameData", no
        // mipmaps; a size that is not a power of two is logged as an error and
        // used all the same.
        int createTexture(std::unique_ptr<PyroGraphics::ITexture>& _out, const PyroGraphics::CBitmap& _bitmap) override;
        // Always unit 0: the texture, linear filtering without mipmaps, colour
        // = texture x vertex colour.
        int setTexture(uint32_t _stage, PyroGraphics::ITexture* _texture) override;
        // Quads _firstQuad onwards of _buffer, through the quad index buffer.
        int drawQuads(PyroGraphics::IVertexBuffer2& _buffer, uint32_t _firstQuad, uint32_t _quads) override;
        // VET_UBYTE4_NORM: red, green, blue, alpha bytes in memory.
        uint32_t convertColour(const sColour& _colour) override;
        uint32_t getMaxQuads() const override { return mMaxQuads; }

        // The scene blend factor of a kit blend code; false above BLEND_LAST.
        static bool blendFactor(int _code, Ogre::SceneBlendFactor& _factor);
        const CIndexBuffer_Ogre& getQuadIndexBuffer() const { return *mQuadIndices; }

    private:
        std::unique_ptr<CIndexBuffer_Ogre> mQuadIndices;
        Ogre::RenderSystem* mRenderSystem;
        uint32_t mMaxQuads;
        // Reused for every draw; vertex data comes from the buffer drawn.
        Ogre::RenderOperation mOperation;
        std::unique_ptr<Ogre::IndexData> mIndexData;
        Ogre::LayerBlendModeEx mColourBlend;
        Ogre::SamplerPtr mSampler;
    };
}
