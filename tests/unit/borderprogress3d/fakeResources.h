// A resource manager that hands out resources a test registered by name, so
// layouts can name pictures, meshes and skeletons without a resource system.
// A name nobody registered raises the rendering library's not-found error.
#pragma once

#include "resources/tezResourceManager.h"
#include <gmock/gmock.h>
#include <map>

namespace tez::test
{
    // The texture, mesh and skeleton lookups share one map and one find, so a name is unique
    // across all three kinds and no lookup checks the kind. A mesh added as "a" also comes back
    // from getTexture("a"). The rest of the interface is mocked, so a test has to give those calls
    // their behaviour itself.
    class cFakeResources : public iResourceManager
    {
    public:
        // Adding a name a second time replaces the earlier resource. The map holds a shared
        // pointer, which keeps the resource alive at least as long as its entry.
        void add(const String& _name, const Ogre::ResourcePtr& _resource) { mResources[_name] = _resource; }

        Ogre::ResourcePtr getTexture(const String& _name) override { return find(_name); }
        Ogre::ResourcePtr getMesh(const String& _name) override { return find(_name); }
        Ogre::ResourcePtr getSkeleton(const String& _name) override { return find(_name); }

        // Without an ON_CALL or EXPECT_CALL, gmock returns a default-constructed value here, which
        // is a null pointer. getResourceGroupManager returns a reference, for which gmock has no
        // built-in default, so it needs an action before it is called.
        MOCK_METHOD(Ogre::ResourcePtr, getMask, (const String&), (override));
        MOCK_METHOD(Ogre::ResourcePtr, getFont, (const String&), (override));
        MOCK_METHOD(Ogre::ResourcePtr, getXmlResource, (const String&), (override));
        MOCK_METHOD(Bool, isResourceGroupExist, (const String&), (override));
        MOCK_METHOD(Bool, isResourceExist, (const String&, const String&), (override));
        MOCK_METHOD(void, loadResourceGroupFromXml, (const String&), (override));
        MOCK_METHOD(Ogre::ResourceGroupManager&, getResourceGroupManager, (const String&), (override));
        MOCK_METHOD(void, prepareResourceGroup, (const String&), (override));
        MOCK_METHOD(void, unloadResourceGroupIfLoaded, (const String&), (override));
        MOCK_METHOD(void, declareResource, (const String&, eResourceType, const String&), (override));
        MOCK_METHOD(void, declareResources, (const ResourceDeclarationList&, const String&), (override));
        MOCK_METHOD(void, loadResourceGroup, (const String&), (override));
        MOCK_METHOD(void, unloadResourceGroup, (const String&), (override));
        MOCK_METHOD(Bool, isResourceGroupLoaded, (const String&), (override));
        MOCK_METHOD(Ogre::StringVectorPtr, listResourceNames, (), (override));
        MOCK_METHOD(void, unloadUnusedTextures, (), (override));
        MOCK_METHOD(void, registerListener, (const String&, cResourceGroupListener*), (override));
        MOCK_METHOD(void, unregisterListener, (cResourceGroupListener*), (override));
        MOCK_METHOD(void, unregisterListener, (const String&), (override));

    private:
        // Looks up with map::find, not operator[], so a miss adds no empty entry that a later
        // lookup would take for a registered resource.
        Ogre::ResourcePtr find(const String& _name)
        {
            std::map<String, Ogre::ResourcePtr>::const_iterator it = mResources.find(_name);
            // Only an absent name raises the error. A null pointer that was registered is returned
            // as it is.
            if (it == mResources.end())
                OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "Cannot locate resource " + _name,
                            "cFakeResources::find");
            return it->second;
        }

        std::map<String, Ogre::ResourcePtr> mResources;
    };
}
