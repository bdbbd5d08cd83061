// Creates the masks (resource type "Mask") of the resource system. It
// registers itself with the resource group manager under its type while it
// lives; masks are loaded by name through the ordinary resource manager calls.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"
#include <OgreResourceManager.h>

namespace tez
{
    class cMaskResourceManager : public Ogre::ResourceManager, public cSingleton<cMaskResourceManager>
    {
    public:
        // The resource group manager must exist.
        cMaskResourceManager();
        ~cMaskResourceManager() override;

    protected:
        // A new cMask; the manual flag is not supported and is dropped.
        Ogre::Resource* createImpl(const String& _name, Ogre::ResourceHandle _handle, const String& _group,
                                   bool _isManual, Ogre::ManualResourceLoader* _loader,
                                   const Ogre::NameValuePairList* _createParams) override;
    };
}
