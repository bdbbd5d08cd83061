/*
 * Connects a kind of sound to Ogre's resource system. The constructor registers the manager under
 * its type name, and Ogre then calls createImpl for each new resource; the stream flag given at
 * construction is passed on to them all.
 */
#include "tezSoundTypeManager.h"

#include "tezSound.h"
#include <OgreResourceGroupManager.h>

namespace tez
{
    cSoundTypeManager::cSoundTypeManager(const String& _type, Bool _stream)
        : mStream(_stream)
    {
        mResourceType = _type;
        Ogre::ResourceGroupManager::getSingleton()._registerResourceManager(mResourceType, this);
    }

    cSoundTypeManager::~cSoundTypeManager()
    {
        // The resource group manager must still exist here, so this manager has to be destroyed
        // before it.
        Ogre::ResourceGroupManager::getSingleton()._unregisterResourceManager(mResourceType);
    }

    Ogre::Resource* cSoundTypeManager::createImpl(const String& _name, Ogre::ResourceHandle _handle,
                                                  const String& _group, bool _isManual,
                                                  Ogre::ManualResourceLoader* _loader, const Ogre::NameValuePairList*)
    {
        // Only the handle is made here; its sound follows when Ogre loads the resource.
        return new cSound(this, _name, _handle, _group, _isManual, _loader, mStream);
    }
}
