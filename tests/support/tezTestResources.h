// A resource manager for tests without a resource system. Every operation
// fails loudly; a test's fake overrides the few it serves, and finds them by
// name with find().
#pragma once

#include "resources/tezResourceManager.h"
#include <map>

namespace tez::test
{
    class cFakeResourceManager : public iResourceManager
    {
    public:
        Ogre::ResourcePtr getTexture(const String&) override { unused(); }
        Ogre::ResourcePtr getMask(const String&) override { unused(); }
        Ogre::ResourcePtr getFont(const String&) override { unused(); }
        Ogre::ResourcePtr getMesh(const String&) override { unused(); }
        Ogre::ResourcePtr getSkeleton(const String&) override { unused(); }
        Ogre::ResourcePtr getXmlResource(const String&) override { unused(); }
        Bool isResourceGroupExist(const String&) override { unused(); }
        Bool isResourceExist(const String&, const String&) override { unused(); }
        void loadResourceGroupFromXml(const String&) override { unused(); }
        Ogre::ResourceGroupManager& getResourceGroupManager(const String&) override { unused(); }
        void prepareResourceGroup(const String&) override { unused(); }
        void unloadResourceGroupIfLoaded(const String&) override { unused(); }
        void declareResource(const String&, eResourceType, const String&) override { unused(); }
        void declareResources(const ResourceDeclarationList&, const String&) override { unused(); }
        void loadResourceGroup(const String&) override { unused(); }
        void unloadResourceGroup(const String&) override { unused(); }
        Bool isResourceGroupLoaded(const String&) override { unused(); }
        Ogre::StringVectorPtr listResourceNames() override { unused(); }
        void unloadUnusedTextures() override { unused(); }
        void registerListener(const String&, cResourceGroupListener*) override { unused(); }
        void unregisterListener(cResourceGroupListener*) override { unused(); }
        void unregisterListener(const String&) override { unused(); }

    protected:
        // The resource of that name; an unknown name raises the resource
        // system's file-not-found error, naming _source.
        static Ogre::ResourcePtr find(const std::map<String, Ogre::ResourcePtr>& _items, const String& _name,
                                      const char* _source);

    private:
        // Throws std::logic_error: the test reached an operation its fake does not serve.
        [[noreturn]] static void unused();
    };
}
