// The resource manager of one kind of sound: its resources are cSound
// handles named by their file, effects for the type "Sound" and streamed
// music for "Music".
#pragma once

#include "utils/tezTypes.h"
#include <OgreResourceManager.h>

namespace tez
{
    class cSoundTypeManager : public Ogre::ResourceManager
    {
    protected:
        // Registers the manager for _type with the resource group manager, which must exist.
        cSoundTypeManager(const String& _type, Bool _stream);
        // Unregisters it.
        ~cSoundTypeManager() override;

        Ogre::Resource* createImpl(const String& _name, Ogre::ResourceHandle _handle, const String& _group,
                                   bool _isManual, Ogre::ManualResourceLoader* _loader,
                                   const Ogre::NameValuePairList* _createParams) override;

    private:
        Bool mStream;
    };
}
