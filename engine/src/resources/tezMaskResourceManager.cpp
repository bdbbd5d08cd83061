/*
 * Plugs cMask into Ogre's resource system. The constructor registers the manager under its type
 * name and the destructor removes it, so the resource group manager must outlive this object; in
 * between, Ogre calls createImpl whenever it needs a new mask.
 */
#include "tezMaskResourceManager.h"

#include "tezMask.h"
#include <OgreResourceGroupManager.h>

namespace tez
{
    cMaskResourceManager::cMaskResourceManager()
    {
        // Must be set before the registration, which uses it as the key.
        mResourceType = "Mask";
        Ogre::ResourceGroupManager::getSingleton()._registerResourceManager(mResourceType, this);
    }

    cMaskResourceManager::~cMaskResourceManager()
    {
        Ogre::ResourceGroupManager::getSingleton()._unregisterResourceManager(mResourceType);
    }

    Ogre::Resource* cMaskResourceManager::createImpl(const String& _name, Ogre::ResourceHandle _handle,
                                                     const String& _group, bool _isManual,
                                                     Ogre::ManualResourceLoader* _loader,
                                                     const Ogre::NameValuePairList*)
    {
        return new cMask(this, _name, _handle, _group, _isManual, _loader);
    }
}
