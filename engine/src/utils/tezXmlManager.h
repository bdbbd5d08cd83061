// Creates the Xml resources (resource type "Xml") and loads XML documents of
// the game data by name.
#pragma once

#include "tezSingleton.h"
#include "tezTypes.h"
#include <OgreResourceManager.h>

namespace tez
{
    class cXmlManager : public Ogre::ResourceManager, public cSingleton<cXmlManager>
    {
    public:
        // Registers the manager with the resource group manager, which must exist.
        cXmlManager();
        ~cXmlManager() override;

        // The Xml resource of that name in the group "GameData", created when
        // missing and loaded. Raises the resource system's file-not-found
        // exception when no location holds the file.
        static Ogre::ResourcePtr getXmlResource(const String& _name);

    protected:
        Ogre::Resource* createImpl(const String& _name, Ogre::ResourceHandle _handle, const String& _group,
                                   bool _isManual, Ogre::ManualResourceLoader* _loader,
                                   const Ogre::NameValuePairList* _createParams) override;
    };
}
