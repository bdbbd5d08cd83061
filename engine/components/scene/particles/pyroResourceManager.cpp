/*
 * Ties particle files into the resource system: registration under the type name lets resource
 * groups find this manager, and createImpl supplies the object for each file, which loads itself
 * later.
 */
#include "pyroResourceManager.h"

#include "pyroResource.h"

#include <OgreResourceGroupManager.h>

namespace tez
{
    cPyroResourceManager::cPyroResourceManager()
    {
        mResourceType = "Pyro";
        mLoadOrder = 400;
        Ogre::ResourceGroupManager::getSingleton()._registerResourceManager(mResourceType, this);
    }

    cPyroResourceManager::~cPyroResourceManager()
    {
        // The files are dropped while the manager is still whole and registered, because a
        // resource reports its unloading to its creator.
        removeAll();
        Ogre::ResourceGroupManager::getSingleton()._unregisterResourceManager(mResourceType);
    }

    Ogre::Resource* cPyroResourceManager::createImpl(const Ogre::String& _name, Ogre::ResourceHandle _handle,
                                                     const Ogre::String& _group, bool _isManual,
                                                     Ogre::ManualResourceLoader* _loader,
                                                     const Ogre::NameValuePairList*)
    {
        return new cPyroResource(this, _name, _handle, _group, _isManual, _loader);
    }
}
