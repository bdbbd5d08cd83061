/*
 * Plugs XML documents into Ogre's resource system: a lookup by name goes through the base class's
 * load, which calls createImpl for a name it does not hold yet and then has the resource load
 * itself.
 */
#include "tezXmlManager.h"

#include "tezXmlResource.h"
#include <OgreResourceGroupManager.h>

namespace tez
{
    cXmlManager::cXmlManager()
    {
        mResourceType = "Xml";
        // Ogre keeps a plain pointer to this object, so the destructor has to take the
        // registration back under the same type string.
        Ogre::ResourceGroupManager::getSingleton()._registerResourceManager(mResourceType, this);
    }

    cXmlManager::~cXmlManager()
    {
        Ogre::ResourceGroupManager::getSingleton()._unregisterResourceManager(mResourceType);
    }

    Ogre::ResourcePtr cXmlManager::getXmlResource(const String& _name)
    {
        cXmlManager* manager = getInstance();
        if (!manager)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "The Xml manager does not exist",
                        "cXmlManager::getXmlResource");
        return manager->load(_name, "GameData");
    }

    Ogre::Resource* cXmlManager::createImpl(const String& _name, Ogre::ResourceHandle _handle, const String& _group,
                                            bool _isManual, Ogre::ManualResourceLoader* _loader,
                                            const Ogre::NameValuePairList*)
    {
        return new cXmlResource(this, _name, _handle, _group, _isManual, _loader);
    }
}
