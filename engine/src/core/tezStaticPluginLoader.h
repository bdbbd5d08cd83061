// Loads the render system (fixed-function GL) and the image codec from OGRE's
// plugin folder into the root.
#pragma once

namespace Ogre
{
    class Root;
}

namespace tez
{
    class cStaticPluginLoader
    {
    public:
        virtual ~cStaticPluginLoader() = default;
        // A plugin that cannot be loaded raises Ogre's exception.
        void install(Ogre::Root* _root);
    };
}
