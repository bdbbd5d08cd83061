// The engine's side of copying a drawn UI: what the sprite batcher drew in
// its last frame, written as "ui" lines beside the scene's copy
// (benchSceneCopy reads them): each plain batch's texture ("-" without
// one), its drawing flags, its vertex count and, per vertex, its place in
// clip space, texture coordinates and packed colour. A particle effect drawn
// inside the UI is written as its draw calls (benchParticleCopy records
// them): a "picture" line for each texture the first time it is used, then
// one "ui_particles" line a call, with the call's texture, its blend codes,
// its vertex count and its vertices as above. A mesh drawn inside the UI
// cannot be copied; it is written as a "ui_special" line so that the copy
// is known to lack it. The copy is of the UI as the window drew it, taken
// as the window's draw ends (cDrawnUi), before the engine's update moves
// the effects on.
#pragma once

#include "benchParticleCopy.h"
#include "ui/uiSpriteManager.h"

#include <OgreRenderTarget.h>
#include <OgreRenderTargetListener.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace benchUiCopy
{
    // The name of the texture of that handle, "-" for none.
    inline std::string textureName(uint64_t _handle)
    {
        const Ogre::ResourcePtr texture =
            _handle ? Ogre::TextureManager::getSingleton().getByHandle(Ogre::ResourceHandle(_handle)) : nullptr;
        return texture ? texture->getName() : "-";
    }

    // The UI as the window drew it: the batches of its draw and, beside
    // each, the draws of its particle effect (none for other batches).
    struct sDrawnUi
    {
        tez::tSpriteBatchVector batches;
        std::vector<std::vector<benchParticleCopy::sParticleDraw>> particles;
    };

    // The UI's last draw as it stands now. Taken right after the window drew
    // it (cDrawnUi), it is what the window shows: the engine's update, which
    // follows the draw, moves the effects on and may let one go.
    inline sDrawnUi take()
    {
        sDrawnUi drawn;
        const tez::cSpriteManager* sprites = tez::cSpriteManager::getInstance();
        if (!sprites)
            return drawn;
        drawn.batches = sprites->getBatches();
        benchParticleCopy::cRecording recording;
        for (const tez::sSpriteBatch& batch : drawn.batches)
            drawn.particles.push_back(batch.selfRenderable ? recording.record(*batch.selfRenderable)
                                                           : std::vector<benchParticleCopy::sParticleDraw>());
        return drawn;
    }

    // Takes the UI each time _window has drawn, for as long as it lives.
    class cDrawnUi : public Ogre::RenderTargetListener
    {
    public:
        explicit cDrawnUi(Ogre::RenderTarget& _window) : mWindow(_window) { mWindow.addListener(this); }
        ~cDrawnUi() override { mWindow.removeListener(this); }
        cDrawnUi(const cDrawnUi&) = delete;
        cDrawnUi& operator=(const cDrawnUi&) = delete;

        void postRenderTargetUpdate(const Ogre::RenderTargetEvent&) override { mDrawn = take(); }
        // The UI of the window's last draw since this began to listen.
        const sDrawnUi& drawn() const { return mDrawn; }

    private:
        Ogre::RenderTarget& mWindow;
        sDrawnUi mDrawn;
    };

    // The textures _drawn drew, its particle effects' included.
    inline std::set<std::string> textures(const sDrawnUi& _drawn)
    {
        std::set<std::string> names;
        for (size_t i = 0; i < _drawn.batches.size(); ++i)
        {
            const tez::sSpriteBatch& batch = _drawn.batches[i];
            if (batch.texture && !batch.isSpecial())
                names.insert(textureName(batch.texture));
            for (const benchParticleCopy::sParticleDraw& draw : _drawn.particles[i])
                if (draw.texture)
                    names.insert(draw.texture->getName());
        }
        return names;
    }

    // Writes _count vertices of _vertices (any type with x, y, u, v and
    // colour), each placed in clip space through the UI's _world.
    template <typename tVertex>
    void writeVertices(std::ostream& _out, const tVertex* _vertices, size_t _count, const Ogre::Matrix4& _world,
                       float _width, float _height)
    {
        _out << ' ' << _count;
        for (size_t i = 0; i < _count; ++i)
        {
            const tVertex& vertex = _vertices[i];
            const Ogre::Vector3 pixel = _world * Ogre::Vector3(vertex.x, vertex.y, 0);
            _out << ' ' << pixel.x * 2 / _width - 1 << ' ' << 1 - pixel.y * 2 / _height << ' ' << vertex.u << ' '
                 << vertex.v << ' ' << vertex.colour;
        }
        _out << '\n';
    }

    // Writes _drawn, the UI's last draw, in _viewport; the number of draw
    // calls written.
    inline int write(std::ostream& _out, const Ogre::Viewport& _viewport, const sDrawnUi& _drawn)
    {
        const tez::cSpriteManager* sprites = tez::cSpriteManager::getInstance();
        if (!sprites || !sprites->getVertexBuffer())
            return 0;
        const float width = float(_viewport.getActualWidth()), height = float(_viewport.getActualHeight());
        const Ogre::Matrix4& world = sprites->getWorld();
        int written = 0;
        std::vector<std::string> pictures;
        for (size_t i = 0; i < _drawn.batches.size(); ++i)
        {
            const tez::sSpriteBatch& batch = _drawn.batches[i];
            if (batch.selfRenderable)
            {
                for (const benchParticleCopy::sParticleDraw& draw : _drawn.particles[i])
                {
                    benchParticleCopy::writePicture(_out, draw.texture, pictures);
                    _out << "ui_particles " << (draw.texture ? draw.texture->getName() : "-") << ' ' << draw.source
                         << ' ' << draw.dest;
                    writeVertices(_out, draw.vertices.data(), draw.vertices.size(), world, width, height);
                    ++written;
                }
                continue;
            }
            if (batch.renderable)
            {
                _out << "ui_special\n";
                continue;
            }
            // The batcher writes its buffer only as it draws: until the next
            // draw it holds the vertices of _drawn.
            std::vector<tez::sSpriteVertex> vertices(batch.vertexCount);
            sprites->getVertexBuffer()->readData(size_t(batch.firstVertex) * sizeof(tez::sSpriteVertex),
                                                 vertices.size() * sizeof(tez::sSpriteVertex), vertices.data());
            _out << "ui " << textureName(batch.texture) << ' ' << batch.flags;
            writeVertices(_out, vertices.data(), vertices.size(), world, width, height);
            ++written;
        }
        return written;
    }
}
