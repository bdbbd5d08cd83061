// The resources a drawn frame of the game needed, so that a bare OGRE
// program can load the same: the engine's side writes, beside the scene's
// copy, one "load <kind> <group> <name>" line for each resource loaded from
// the packs at the time (fonts, textures, meshes, skeletons and the game's
// XML documents; textures a font or the code made are left to what makes
// them); the bare side loads each the way the rendering library loads it,
// its XML documents parsed. Sound is not copied: the bare program plays none.
#pragma once

#include "utils/tezXmlManager.h"

#include <OgreFontManager.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSkeletonManager.h>
#include <OgreTextureManager.h>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <tinyxml.h>

namespace benchResourceCopy
{
    inline void writeLoaded(std::ostream& _out, const char* _kind, Ogre::ResourceManager& _manager)
    {
        for (const auto& each : _manager.getResourceIterator())
        {
            const Ogre::ResourcePtr& resource = each.second;
            if (resource->isLoaded() && !resource->isManuallyLoaded())
                _out << "load " << _kind << ' ' << resource->getGroup() << ' ' << resource->getName() << '\n';
        }
    }

    // Appends the resources loaded now to the file _path.
    inline void write(const std::string& _path)
    {
        std::ofstream out(_path, std::ios::app);
        writeLoaded(out, "font", Ogre::FontManager::getSingleton());
        writeLoaded(out, "texture", Ogre::TextureManager::getSingleton());
        writeLoaded(out, "skeleton", Ogre::SkeletonManager::getSingleton());
        writeLoaded(out, "mesh", Ogre::MeshManager::getSingleton());
        writeLoaded(out, "xml", *tez::cXmlManager::getInstance());
    }

    // Loads every resource the file _path lists; how many, or -1 when the
    // file cannot be read, a line is cut short or an XML document does not
    // parse. Fonts go first, as they make their own textures.
    inline int load(const std::string& _path)
    {
        std::ifstream in(_path);
        if (!in)
            return -1;
        int loaded = 0;
        std::string line;
        while (std::getline(in, line))
        {
            std::istringstream fields(line);
            std::string mark, kind, group, name;
            if (!(fields >> mark) || mark != "load")
                continue;
            if (!(fields >> kind >> group) || !std::getline(fields >> std::ws, name))
                return -1;
            if (kind == "font")
                Ogre::FontManager::getSingleton().load(name, group);
            else if (kind == "texture")
                Ogre::TextureManager::getSingleton().load(name, group);
            else if (kind == "skeleton")
                Ogre::SkeletonManager::getSingleton().load(name, group);
            else if (kind == "mesh")
                Ogre::MeshManager::getSingleton().load(name, group);
            else if (kind == "xml")
            {
                const std::string text = Ogre::ResourceGroupManager::getSingleton().openResource(name, group)->getAsString();
                TiXmlDocument document;
                document.Parse(text.c_str());
                if (document.Error())
                    return -1;
            }
            else
                continue;
            ++loaded;
        }
        return loaded;
    }
}
