/*
 * Loads two OGRE plugins, a render system and an image codec, from the folder TEZ_OGRE_PLUGIN_DIR.
 */
#include "tezStaticPluginLoader.h"

#include <OgreRoot.h>

namespace tez
{
    void cStaticPluginLoader::install(Ogre::Root* _root)
    {
        const Ogre::String folder = TEZ_OGRE_PLUGIN_DIR;
        _root->loadPlugin(folder + "/RenderSystem_GL");
        _root->loadPlugin(folder + "/Codec_STBI");
    }
}
