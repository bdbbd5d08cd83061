/*
 * Turns the particle kit's device calls into Ogre render system calls. The constructor writes one
 * index pattern for quads and wires it into a render operation that is kept for the device's whole
 * life; drawQuads then only points that operation at a vertex buffer and a range, so no indices
 * are written while drawing. Blending and texture are state set on the render system beforehand,
 * and a draw uses whatever was set last. With a null render system the state and draw calls still
 * return their codes but reach no hardware. Buffers and textures passed in are downcast, so they
 * must be the Ogre classes this device creates.
 */
#include "pyroGraphicsDeviceOgre.h"

#include "pyroException.h"
#include "pyroTextureOgre.h"
#include "pyroVertexBufferOgre.h"
#include "utils/tezGlobals.h"
#include "utils/tezLog.h"

#include <OgreImage.h>
#include <OgreRenderSystem.h>
#include <OgreTextureManager.h>
#include <algorithm>

namespace PyroParticles
{
    namespace
    {
        bool isPowerOfTwo(uint32_t _value)
        {
            // A power of two has a single bit set, and subtracting one clears it and sets all
            // lower bits: 64 & 63 is 0, while 96 & 95 is 64. Zero would pass that test too, so it
            // is ruled out first.
            return _value != 0 && (_value & (_value - 1)) == 0;
        }
    }

    CGraphicsDevice_Ogre::CGraphicsDevice_Ogre(Ogre::RenderSystem* _renderSystem, uint32_t _maxQuads)
        : mRenderSystem(_renderSystem), mMaxQuads(_maxQuads), mIndexData(std::make_unique<Ogre::IndexData>())
    {
        mOperation.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
        mOperation.useIndexes = true;
        mOperation.numberOfInstances = 1;
        mOperation.srcRenderable = nullptr;
        // The operation keeps a raw pointer, so mIndexData must live as long as mOperation is
        // used; later changes to the index data show up in the operation by themselves.
        mOperation.indexData = mIndexData.get();

        mColourBlend.blendType = Ogre::LBT_COLOUR;
        mColourBlend.operation = Ogre::LBX_MODULATE;
        mColourBlend.source1 = Ogre::LBS_TEXTURE;
        mColourBlend.source2 = Ogre::LBS_DIFFUSE;
        mColourBlend.colourArg1 = Ogre::ColourValue::White;
        mColourBlend.colourArg2 = Ogre::ColourValue::White;

        std::unique_ptr<PyroGraphics::IIndexBuffer> indices;
        // The lock is tried only once creation has succeeded, since indices is still null
        // otherwise.
        if (createIndexBuffer(indices, 6 * _maxQuads) != 0 || indices->lock() != 0)
            throw CPyroException("Can't create quad index buffer");
        auto* index = static_cast<uint16_t*>(indices->getLocked());
        for (uint32_t q = 0; q < _maxQuads; ++q)
        {
            // Quad 1 gets first = 4 and writes 4, 6, 7, 4, 5, 6 to places 6 to 11. Indices are 16
            // bits wide and the highest is 4 * _maxQuads - 1, so the pattern holds for up to 16384
            // quads.
            const uint16_t first = uint16_t(4 * q);
            const uint16_t pattern[6] = {first, uint16_t(first + 2), uint16_t(first + 3),
                                         first, uint16_t(first + 1), uint16_t(first + 2)};
            std::copy(pattern, pattern + 6, index + 6 * q);
        }
        indices->unlock();
        // Inside the constructor the virtual call above resolves to this class's own
        // createIndexBuffer, which makes a CIndexBuffer_Ogre, so the downcast holds.
        mQuadIndices.reset(static_cast<CIndexBuffer_Ogre*>(indices.release()));
        mIndexData->indexBuffer = mQuadIndices->getBuffer();
        mIndexData->indexStart = 0;
    }

    CGraphicsDevice_Ogre::~CGraphicsDevice_Ogre()
    {
        mIndexData->indexBuffer.reset();
    }

    bool CGraphicsDevice_Ogre::blendFactor(int _code, Ogre::SceneBlendFactor& _factor)
    {
        static const Ogre::SceneBlendFactor table[] = {
            Ogre::SBF_ZERO,         Ogre::SBF_ONE,                      Ogre::SBF_DEST_COLOUR,
            Ogre::SBF_ONE_MINUS_DEST_COLOUR, Ogre::SBF_SOURCE_ALPHA,    Ogre::SBF_ONE_MINUS_SOURCE_ALPHA,
            Ogre::SBF_DEST_ALPHA,   Ogre::SBF_ONE_MINUS_DEST_ALPHA,     Ogre::SBF_ZERO};
        // The code indexes the table directly, so BLEND_LAST has to stay below the table's length,
        // and the entries must keep the order of the kit's blend codes.
        if (_code < 0 || _code > PyroGraphics::BLEND_LAST)
            return false;
        _factor = table[_code];
        return true;
    }

    int CGraphicsDevice_Ogre::setBlendFunction(int _source, int _dest)
    {
        Ogre::ColourBlendState state;
        // Both codes are translated into a local state first, so one unknown code leaves the
        // blending in force untouched, and the caller still gets 0.
        if (!blendFactor(_source, state.sourceFactor) || !blendFactor(_dest, state.destFactor))
            return 0;
        state.sourceFactorAlpha = state.sourceFactor;
        state.destFactorAlpha = state.destFactor;
        state.operation = state.alphaOperation = Ogre::SBO_ADD;
        // The interface never writes the window's alpha.
        state.writeA = false;
        if (mRenderSystem)
            mRenderSystem->setColourBlendState(state);
        return 0;
    }

    int CGraphicsDevice_Ogre::createVertexBuffer(std::unique_ptr<PyroGraphics::IVertexBuffer2>& _out,
                                                 uint32_t _vertices, uint32_t _layout)
    {
        // The kit expects return codes, so Ogre's exceptions are logged and become -1, with _out
        // left as it was. Exceptions of other types pass through.
        try
        {
            _out = std::make_unique<CVertexBuffer_Ogre>(_vertices, _layout);
            return 0;
        }
        catch (const Ogre::Exception& _error)
        {
            tez::log::error(_error.getFullDescription());
            return -1;
        }
    }

    int CGraphicsDevice_Ogre::createIndexBuffer(std::unique_ptr<PyroGraphics::IIndexBuffer>& _out, uint32_t _indices)
    {
        try
        {
            _out = std::make_unique<CIndexBuffer_Ogre>(_indices);
            return 0;
        }
        catch (const Ogre::Exception& _error)
        {
            tez::log::error(_error.getFullDescription());
            return -1;
        }
    }

    int CGraphicsDevice_Ogre::createTexture(std::unique_ptr<PyroGraphics::ITexture>& _out,
                                            const PyroGraphics::CBitmap& _bitmap)
    {
        if (!isPowerOfTwo(_bitmap.width) || !isPowerOfTwo(_bitmap.height))
            tez::log::error("Texture in pyro file has none power of two size. Texture size is: " +
                            std::to_string(_bitmap.width) + "x" + std::to_string(_bitmap.height));
        Ogre::Image image;
        // The image borrows the bitmap's pixels without copying or freeing them, so they must stay
        // valid until loadImage below has used them. The const_cast is there only because Ogre
        // takes a non-const pointer.
        image.loadDynamicImage(static_cast<Ogre::uchar*>(const_cast<void*>(_bitmap.pixels)), _bitmap.width,
                               _bitmap.height, 1, Ogre::PF_A8R8G8B8, false, 1, 0);
        const Ogre::String name = tez::nameGenerator(tez::NG_PYRO_TEXTURE).generate();
        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().loadImage(
            name, tez::GAME_DATA_GROUP, image, Ogre::TEX_TYPE_2D, 0, 1.0f, false, Ogre::PF_UNKNOWN, false);
        _out = std::make_unique<CTexture_Ogre>(texture);
        return 0;
    }

    int CGraphicsDevice_Ogre::setTexture(uint32_t, PyroGraphics::ITexture* _texture)
    {
        if (!mRenderSystem)
            return 0;
        // A null texture becomes an empty pointer, which also switches the unit off in the call
        // below.
        const Ogre::TexturePtr texture =
            _texture ? static_cast<CTexture_Ogre*>(_texture)->getTexture() : Ogre::TexturePtr();
        mRenderSystem->_setTexture(0, bool(texture), texture);
        // The sampler is made on the first call that has a render system and then reused, so a
        // device that only makes buffers never asks the texture manager for one.
        if (!mSampler)
        {
            mSampler = Ogre::TextureManager::getSingleton().createSampler();
            mSampler->setFiltering(Ogre::FO_LINEAR, Ogre::FO_LINEAR, Ogre::FO_NONE);
            mSampler->setAddressingMode(Ogre::TAM_CLAMP);
        }
        mRenderSystem->_setSampler(0, *mSampler);
        mRenderSystem->_setTextureBlendMode(0, mColourBlend);
        return 0;
    }

    int CGraphicsDevice_Ogre::drawQuads(PyroGraphics::IVertexBuffer2& _buffer, uint32_t _firstQuad, uint32_t _quads)
    {
        if (_quads == 0)
            return 0;
        auto& buffer = static_cast<CVertexBuffer_Ogre&>(_buffer);
        // The index pattern covers mMaxQuads quads and no more. The sum is taken in 64 bits so
        // that a large _firstQuad can't wrap round and pass the check. Quads 100 to 127 need 4 *
        // 128 = 512 vertices in the buffer.
        if (_quads > mMaxQuads || 4 * (uint64_t(_firstQuad) + _quads) > buffer.getNumVertices())
            return -1;
        Ogre::VertexData* vertices = buffer.getVertexData();
        // The indices count from vertex 0 of the range, so moving vertexStart lets the same
        // pattern draw quads anywhere in the buffer. With _firstQuad 10 and _quads 3, drawing
        // starts at vertex 40 and uses 12 vertices and 18 indices.
        vertices->vertexStart = 4 * size_t(_firstQuad);
        vertices->vertexCount = 4 * _quads;
        mOperation.vertexData = vertices;
        mIndexData->indexStart = 0;
        mIndexData->indexCount = 6 * _quads;
        if (mRenderSystem)
            mRenderSystem->_render(mOperation);
        return 0;
    }

    uint32_t CGraphicsDevice_Ogre::convertColour(const sColour& _colour)
    {
        return Ogre::ColourValue(_colour.r, _colour.g, _colour.b, _colour.a).getAsBYTE();
    }
}
