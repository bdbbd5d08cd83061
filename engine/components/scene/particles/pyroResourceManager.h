// The rendering library's resource manager of ".pyro" files, resource type
// "Pyro": a file is loaded once by name (in the calling thread) and shared by
// every effect control that names it.
#pragma once

#include "utils/tezSingleton.h"

#include <OgreResourceManager.h>

namespace tez
{
    class cPyroResourceManager : public cSingleton<cPyroResourceManager>, public Ogre::ResourceManager
    {
    public:
        // Registers the type "Pyro" with the resource group manager; a second
        // manager raises "Object already exist.".
        cPyroResourceManager();
        // Unloads every file and unregisters the type.
        ~cPyroResourceManager() override;

    protected:
        Ogre::Resource* createImpl(const Ogre::String& _name, Ogre::ResourceHandle _handle,
                                   const Ogre::String& _group, bool _isManual, Ogre::ManualResourceLoader* _loader,
                                   const Ogre::NameValuePairList* _params) override;
    };
}
