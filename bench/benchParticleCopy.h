// The engine's side of copying the particle effects its UI drew: an effect
// (a self-drawn UI record) draws once more through a device that records,
// in place of drawing, each call the particle kit makes: the blending, the
// texture and the quads' vertices, one entry per draw call as the kit's own
// device would have made it. The kit's library takes the recorder for those
// draws and its own device back afterwards. Its textures are written as
// their pixels, so that a bare program can make the same textures.
#pragma once

#include "scene/particles/pyroLibrary.h"
#include "scene/particles/pyroRoot.h"
#include "scene/particles/pyroTextureOgre.h"
#include "ui/uiRenderable.h"

#include <OgreColourValue.h>
#include <OgreImage.h>
#include <OgrePixelFormat.h>
#include <OgreTexture.h>
#include <OgreTextureManager.h>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace benchParticleCopy
{
    // One draw call of the kit: its blend codes (PyroGraphics::eBlend), its
    // texture (null for none) and four vertices a quad.
    struct sParticleDraw
    {
        int source = PyroParticles::PyroGraphics::BLEND_SOURCE_ALPHA;
        int dest = PyroParticles::PyroGraphics::BLEND_ONE_MINUS_SOURCE_ALPHA;
        Ogre::TexturePtr texture;
        std::vector<PyroParticles::PyroGraphics::sParticleVertex> vertices;
    };

    // Vertices kept in memory, as the recorder reads them back.
    class cMemoryVertexBuffer : public PyroParticles::PyroGraphics::IVertexBuffer2
    {
    public:
        explicit cMemoryVertexBuffer(uint32_t _vertices) : mVertices(_vertices) {}
        int write(const void* _data, uint32_t _offset, uint32_t _size, bool) override
        {
            if (uint64_t(_offset) + _size > mVertices.size() * sizeof(mVertices[0]))
                return -1;
            std::memcpy(reinterpret_cast<uint8_t*>(mVertices.data()) + _offset, _data, _size);
            return 0;
        }
        const std::vector<PyroParticles::PyroGraphics::sParticleVertex>& vertices() const { return mVertices; }

    private:
        std::vector<PyroParticles::PyroGraphics::sParticleVertex> mVertices;
    };

    // Records the draws of the kit, cut into pieces of the size its own
    // device takes; makes no textures or index buffers.
    class cRecordingDevice : public PyroParticles::PyroGraphics::IDevice
    {
    public:
        explicit cRecordingDevice(uint32_t _maxQuads) : mMaxQuads(_maxQuads) {}

        int setBlendFunction(int _source, int _dest) override
        {
            if (_source > PyroParticles::PyroGraphics::BLEND_LAST || _dest > PyroParticles::PyroGraphics::BLEND_LAST)
                return 0;
            mSource = _source;
            mDest = _dest;
            return 0;
        }
        int createVertexBuffer(std::unique_ptr<PyroParticles::PyroGraphics::IVertexBuffer2>& _out,
                               uint32_t _vertices, uint32_t) override
        {
            _out = std::make_unique<cMemoryVertexBuffer>(_vertices);
            return 0;
        }
        int createIndexBuffer(std::unique_ptr<PyroParticles::PyroGraphics::IIndexBuffer>&, uint32_t) override
        {
            return -1;
        }
        int createTexture(std::unique_ptr<PyroParticles::PyroGraphics::ITexture>&,
                          const PyroParticles::PyroGraphics::CBitmap&) override
        {
            return -1;
        }
        int setTexture(uint32_t, PyroParticles::PyroGraphics::ITexture* _texture) override
        {
            mTexture = _texture ? static_cast<PyroParticles::CTexture_Ogre*>(_texture)->getTexture()
                                : Ogre::TexturePtr();
            return 0;
        }
        int drawQuads(PyroParticles::PyroGraphics::IVertexBuffer2& _buffer, uint32_t _firstQuad,
                      uint32_t _quads) override
        {
            const auto& vertices = static_cast<cMemoryVertexBuffer&>(_buffer).vertices();
            if (_quads > mMaxQuads || 4 * (uint64_t(_firstQuad) + _quads) > vertices.size())
                return -1;
            if (_quads == 0)
                return 0;
            sParticleDraw draw;
            draw.source = mSource;
            draw.dest = mDest;
            draw.texture = mTexture;
            draw.vertices.assign(vertices.begin() + 4 * _firstQuad, vertices.begin() + 4 * (_firstQuad + _quads));
            mDraws.push_back(std::move(draw));
            return 0;
        }
        uint32_t convertColour(const PyroParticles::sColour& _colour) override
        {
            return Ogre::ColourValue(_colour.r, _colour.g, _colour.b, _colour.a).getAsBYTE();
        }
        uint32_t getMaxQuads() const override { return mMaxQuads; }

        // The draws recorded since the last call.
        std::vector<sParticleDraw> takeDraws()
        {
            std::vector<sParticleDraw> taken;
            taken.swap(mDraws);
            return taken;
        }

    private:
        uint32_t mMaxQuads;
        int mSource = PyroParticles::PyroGraphics::BLEND_SOURCE_ALPHA;
        int mDest = PyroParticles::PyroGraphics::BLEND_ONE_MINUS_SOURCE_ALPHA;
        Ogre::TexturePtr mTexture;
        std::vector<sParticleDraw> mDraws;
    };

    // While it lives, the kit draws through a recorder in place of its own
    // device, which it takes back afterwards (one swap for all the effects
    // of a frame: the swap makes the kit's vertex buffer again).
    class cRecording
    {
    public:
        cRecording()
        {
            tez::cPyroRoot* root = tez::cPyroRoot::getInstance();
            mLibrary = root ? root->getLibrary() : nullptr;
            mOwn = mLibrary ? mLibrary->getDevice() : nullptr;
            if (!mOwn)
                return;
            mRecorder = std::make_unique<cRecordingDevice>(mOwn->getMaxQuads());
            mLibrary->done();
            mLibrary->init(*mRecorder);
        }
        ~cRecording()
        {
            if (!mOwn)
                return;
            mLibrary->done();
            mLibrary->init(*mOwn);
        }
        cRecording(const cRecording&) = delete;
        cRecording& operator=(const cRecording&) = delete;

        // The draws _effect makes when it draws now; none without the kit.
        std::vector<sParticleDraw> record(tez::iSelfRenderable& _effect)
        {
            if (!mRecorder)
                return {};
            _effect.render();
            return mRecorder->takeDraws();
        }

    private:
        PyroParticles::cPyroLibrary* mLibrary = nullptr;
        PyroParticles::PyroGraphics::IDevice* mOwn = nullptr;
        std::unique_ptr<cRecordingDevice> mRecorder;
    };

    // Writes _texture as "picture <name> <width> <height> <pixels>", its
    // pixels A8R8G8B8 in hexadecimal, row by row, unless _written names it
    // already; then adds it there.
    inline void writePicture(std::ostream& _out, const Ogre::TexturePtr& _texture, std::vector<std::string>& _written)
    {
        if (!_texture)
            return;
        for (const std::string& name : _written)
            if (name == _texture->getName())
                return;
        _written.push_back(_texture->getName());
        Ogre::Image image;
        _texture->convertToImage(image);
        std::vector<uint32_t> pixels(image.getWidth() * image.getHeight());
        Ogre::PixelBox target(image.getWidth(), image.getHeight(), 1, Ogre::PF_A8R8G8B8, pixels.data());
        Ogre::PixelUtil::bulkPixelConversion(image.getPixelBox(), target);
        _out << "picture " << _texture->getName() << ' ' << image.getWidth() << ' ' << image.getHeight() << std::hex
             << std::setfill('0');
        for (uint32_t pixel : pixels)
            _out << ' ' << std::setw(8) << pixel;
        _out << std::dec << std::setfill(' ') << '\n';
    }

    // Makes the texture a "picture" line (after its mark) describes, as the
    // kit's device makes its textures: 2D, no mipmaps, gamma 1; false when
    // the fields are cut short.
    inline bool readPicture(std::istream& _fields, const std::string& _group)
    {
        std::string name;
        uint32_t width = 0, height = 0;
        if (!(_fields >> name >> width >> height) || width == 0 || height == 0 || width > 4096 || height > 4096)
            return false;
        std::vector<uint32_t> pixels(size_t(width) * height);
        _fields >> std::hex;
        for (uint32_t& pixel : pixels)
            if (!(_fields >> pixel))
                return false;
        Ogre::Image image;
        image.loadDynamicImage(reinterpret_cast<Ogre::uchar*>(pixels.data()), width, height, 1, Ogre::PF_A8R8G8B8);
        Ogre::TextureManager::getSingleton().loadImage(name, _group, image, Ogre::TEX_TYPE_2D, 0, 1.0f, false,
                                                       Ogre::PF_UNKNOWN, false);
        return true;
    }
}
