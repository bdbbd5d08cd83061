// The engine's side of copying a drawn UI: what the sprite batcher drew in
// its last frame, written as "ui" lines beside the scene's copy
// (benchSceneCopy reads them): each plain batch's texture ("-" without
// one), its drawing flags, its vertex count and, per vertex, its place in
// clip space, texture coordinates and packed colour. A special batch (a mesh
// or a particle effect drawn inside the UI) cannot be copied; it is written
// as a "ui_special" line so that the copy is known to lack it.
#pragma once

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

    // The textures the UI's last frame drew.
    inline std::set<std::string> textures()
    {
        std::set<std::string> names;
        const tez::cSpriteManager* sprites = tez::cSpriteManager::getInstance();
        if (!sprites)
            return names;
        for (const tez::sSpriteBatch& batch : sprites->getBatches())
            if (batch.texture && !batch.isSpecial())
                names.insert(textureName(batch.texture));
        return names;
    }

    // Writes the UI's last frame in _viewport; the number of batches written.
    inline int write(std::ostream& _out, const Ogre::Viewport& _viewport)
    {
        const tez::cSpriteManager* sprites = tez::cSpriteManager::getInstance();
        if (!sprites || !sprites->getVertexBuffer())
            return 0;
        const float width = float(_viewport.getActualWidth()), height = float(_viewport.getActualHeight());
        const Ogre::Matrix4& world = sprites->getWorld();
        int written = 0;
        for (const tez::sSpriteBatch& batch : sprites->getBatches())
        {
            if (batch.isSpecial())
            {
                _out << "ui_special\n";
                continue;
            }
            std::vector<tez::sSpriteVertex> vertices(batch.vertexCount);
            sprites->getVertexBuffer()->readData(size_t(batch.firstVertex) * sizeof(tez::sSpriteVertex),
                                                 vertices.size() * sizeof(tez::sSpriteVertex), vertices.data());
            _out << "ui " << textureName(batch.texture) << ' ' << batch.flags << ' ' << vertices.size();
            for (const tez::sSpriteVertex& vertex : vertices)
            {
                const Ogre::Vector3 pixel = world * Ogre::Vector3(vertex.x, vertex.y, 0);
                _out << ' ' << pixel.x * 2 / width - 1 << ' ' << 1 - pixel.y * 2 / height << ' ' << vertex.u << ' '
                     << vertex.v << ' ' << vertex.colour;
            }
            _out << '\n';
            ++written;
        }
        return written;
    }
}
