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
// is known to lack it.
#pragma once

#include "benchParticleCopy.h"
#include "ui/uiSpriteManager.h"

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

    // The textures the UI's last frame drew, its particle effects' included.
    inline std::set<std::string> textures()
    {
        std::set<std::string> names;
        const tez::cSpriteManager* sprites = tez::cSpriteManager::getInstance();
        if (!sprites)
            return names;
        for (const tez::sSpriteBatch& batch : sprites->getBatches())
        {
            if (batch.texture && !batch.isSpecial())
                names.insert(textureName(batch.texture));
            if (batch.selfRenderable)
                for (const benchParticleCopy::sParticleDraw& draw : benchParticleCopy::record(*batch.selfRenderable))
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

    // Writes the UI's last frame in _viewport; the number of draw calls written.
    inline int write(std::ostream& _out, const Ogre::Viewport& _viewport)
    {
        const tez::cSpriteManager* sprites = tez::cSpriteManager::getInstance();
        if (!sprites || !sprites->getVertexBuffer())
            return 0;
        const float width = float(_viewport.getActualWidth()), height = float(_viewport.getActualHeight());
        const Ogre::Matrix4& world = sprites->getWorld();
        int written = 0;
        std::vector<std::string> pictures;
        for (const tez::sSpriteBatch& batch : sprites->getBatches())
        {
            if (batch.selfRenderable)
            {
                for (const benchParticleCopy::sParticleDraw& draw : benchParticleCopy::record(*batch.selfRenderable))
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
