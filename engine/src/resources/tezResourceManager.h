// The engine's single entry to resources. It hands out textures, masks, fonts,
// meshes, skeletons and XML documents of the resource group "GameData" by name,
// and keeps the engine's resource groups: named selections of those resources,
// declared one by one or from resource lists, that are loaded and unloaded as
// a whole. A group loads on the main thread a few resources per frame, within
// a time budget, so the main loop keeps rendering (a loading screen shows the
// progress). Progress goes to at most one cResourceGroupListener per group.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"
#include <OgreResource.h>
#include <OgreStringVector.h>
#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Ogre
{
    class ResourceGroupManager;
    class ResourceManager;
}

namespace tez
{
    class cMaskResourceManager;
    class cResourceGroupListener;

    // The kinds of resource a group can declare. The type name of each kind
    // ("Texture", "Mask", "Xml", "Font", "Music", "Sound", "Mesh", "Skeleton",
    // matched case-sensitively) is both the "type" attribute in resource lists
    // and the name its resource manager is registered under.
    enum eResourceType
    {
        RT_TEXTURE = 0,
        RT_MASK = 1,
        RT_XML = 2,
        RT_FONT = 3,
        RT_MUSIC = 4,
        RT_SOUND = 5,
        RT_MESH = 6,
        RT_SKELETON = 7
    };

    // (resource name, kind) pairs, as declareResources takes them.
    typedef std::vector<std::pair<String, eResourceType>> ResourceDeclarationList;

    class iResourceManager : public cSingleton<iResourceManager>
    {
    public:
        // The getters load the named resource of "GameData" on the calling
        // thread, or return it when it is loaded already. Errors of the
        // resource system (a missing file, say) pass to the caller unchanged.

        // A 2D texture without mipmaps, gamma 1, in the file's own pixel format.
        virtual Ogre::ResourcePtr getTexture(const String& _name) = 0;
        // Taken by callers as a MaskPtr.
        virtual Ogre::ResourcePtr getMask(const String& _name) = 0;
        virtual Ogre::ResourcePtr getFont(const String& _name) = 0;
        // With static, write-only, shadowed vertex and index buffers.
        virtual Ogre::ResourcePtr getMesh(const String& _name) = 0;
        virtual Ogre::ResourcePtr getSkeleton(const String& _name) = 0;
        // Taken by callers as an XmlResourcePtr; the way every configuration
        // and layout file is opened.
        virtual Ogre::ResourcePtr getXmlResource(const String& _name) = 0;

        // Whether the resource system knows a resource group of that name.
        virtual Bool isResourceGroupExist(const String& _group) = 0;
        // Whether the file _name exists in the resource system's group _group
        // (false when there is no such group).
        virtual Bool isResourceExist(const String& _name, const String& _group) = 0;
        // Declares the groups of a resource list: a root whose "Group" children
        // (attribute "name") hold "Resource" children (attributes "path" and
        // "type"). Nothing is loaded. A type outside eResourceType throws
        // "Unknown resource type: " + type; what was declared before stays.
        virtual void loadResourceGroupFromXml(const String& _xmlPath) = 0;
        // The resource system's group manager (whatever the group).
        virtual Ogre::ResourceGroupManager& getResourceGroupManager(const String& _group) = 0;
        // Nothing to prepare: groups load in steps once requested. Screen
        // modules call it before registering their listener.
        virtual void prepareResourceGroup(const String& _group) = 0;
        virtual void unloadResourceGroupIfLoaded(const String& _group) = 0;
        // Adds one resource to a group's declaration. Throws when the group is
        // loaded ("You are trying to declare resources in loaded resource
        // group ...") or already declares the name ("Resource '...' already
        // exist in group '...'"). The same name may be declared in two groups.
        virtual void declareResource(const String& _resName, eResourceType _resType, const String& _groupName) = 0;
        // declareResource for each pair, in list order.
        virtual void declareResources(const ResourceDeclarationList& _list, const String& _group) = 0;
        // Logs "Load: Resource group <group>", tells the group's listener the
        // number of declared resources (0 for an undeclared group) and queues
        // the load of a copy of the declaration; the group counts as loaded
        // from now until an unload is requested. A second load queues again.
        virtual void loadResourceGroup(const String& _group) = 0;
        // The same for an unload: "Unload: Resource group <group>"; the group
        // no longer counts as loaded.
        virtual void unloadResourceGroup(const String& _group) = 0;
        // Whether a load of the group was requested and no unload since.
        virtual Bool isResourceGroupLoaded(const String& _group) = 0;
        // Names of all files (not folders) of "GameData".
        virtual Ogre::StringVectorPtr listResourceNames() = 0;
        // Unloads every reloadable texture that nothing else references.
        virtual void unloadUnusedTextures() = 0;
        // At most one listener per group; listeners are not owned. A second
        // one throws "Listener for group <group>already registered". A
        // listener hears only of the requests made after it registered: the
        // late events of an earlier request of its group (made for a listener
        // since gone) are not its own and do not reach it.
        virtual void registerListener(const String& _groupName, cResourceGroupListener* _listener) = 0;
        // Removes the first registration (in group order) of _listener;
        // throws "There are no registered listener" when there is none.
        virtual void unregisterListener(cResourceGroupListener* _listener) = 0;
        // Throws "There are no registered listener for group <group>" when
        // the group has no listener.
        virtual void unregisterListener(const String& _groupName) = 0;
    };

    class cResourceManager : public iResourceManager
    {
    public:
        // resource name -> kind, in byte-wise name order
        typedef std::map<String, eResourceType> ResourceMap;

        enum eRequestType
        {
            REQUEST_LOAD = 0,
            REQUEST_UNLOAD = 1
        };

        // A queued load or unload of one group.
        struct sResourceRequest
        {
            Int type = REQUEST_LOAD;     // eRequestType
            String groupName;
            UInt serial = 0;             // the order of the request, from 1
            Bool failed = false;         // set when processing stopped on an error
            String error;                // what failed, when failed
            ResourceMap resources;       // the group's declaration when the request was made
        };

        // A request that has ended, on its way to the group's listener.
        struct sResourceResponse
        {
            sResourceRequest request;
        };

        // The share of a frame that group loading uses by default, in seconds.
        static constexpr Float DEFAULT_FRAME_BUDGET = 0.004f;

        cResourceManager();
        // Drops every declaration, request and listener registration, and the
        // mask resource manager when shutdown has not.
        ~cResourceManager() override;

        // Creates the mask resource manager and registers the raw image codec.
        // The "Sound" and "Music" managers are the sound service's; the kernel
        // creates them.
        void initialize();
        // Drops the queued requests, unregisters the raw image codec and
        // deletes the mask resource manager. Listeners still registered are
        // logged as errors and left in place.
        void shutdown();
        // Called once per frame. Processes queued requests, in order, one
        // resource after another until the frame budget is used up (at least
        // one resource per call), then tells the listeners: each resource
        // loaded or unloaded to its group's listener, then each request that
        // ended (groupFailed first when it failed). A resource that fails is
        // logged as "Error: ..." and ends its request; the rest are skipped.
        // A kind with no resource manager registered under its type name
        // fails the same way.
        void update(Float _frameTime);
        // Seconds of each frame that update may spend on resources.
        void setFrameBudget(Float _seconds);
        Float getFrameBudget() const;

        Ogre::ResourcePtr getTexture(const String& _name) override;
        Ogre::ResourcePtr getMask(const String& _name) override;
        Ogre::ResourcePtr getFont(const String& _name) override;
        Ogre::ResourcePtr getMesh(const String& _name) override;
        Ogre::ResourcePtr getSkeleton(const String& _name) override;
        Ogre::ResourcePtr getXmlResource(const String& _name) override;
        Bool isResourceGroupExist(const String& _group) override;
        Bool isResourceExist(const String& _name, const String& _group) override;
        void loadResourceGroupFromXml(const String& _xmlPath) override;
        Ogre::ResourceGroupManager& getResourceGroupManager(const String& _group) override;
        void prepareResourceGroup(const String& _group) override;
        void unloadResourceGroupIfLoaded(const String& _group) override;
        void declareResource(const String& _resName, eResourceType _resType, const String& _groupName) override;
        void declareResources(const ResourceDeclarationList& _list, const String& _group) override;
        void loadResourceGroup(const String& _group) override;
        void unloadResourceGroup(const String& _group) override;
        Bool isResourceGroupLoaded(const String& _group) override;
        Ogre::StringVectorPtr listResourceNames() override;
        void unloadUnusedTextures() override;
        void registerListener(const String& _groupName, cResourceGroupListener* _listener) override;
        void unregisterListener(cResourceGroupListener* _listener) override;
        void unregisterListener(const String& _groupName) override;

    private:
        // One resource loaded or unloaded, for the listener of its group.
        struct sResourceEvent
        {
            Int type;                    // eRequestType
            String groupName;
            UInt serial;                 // the request's
        };

        // A group's listener and the first request it hears of.
        struct sRegisteredListener
        {
            cResourceGroupListener* listener;
            UInt firstSerial;
        };

        // A queued request and the next of its resources to process.
        struct sPendingRequest
        {
            sResourceRequest request;
            ResourceMap::const_iterator next;
        };

        void postRequest(eRequestType _type, const String& _group, const String& _logText);
        // Spends the frame budget on the queued requests; ended ones become responses.
        void processRequests();
        // Loads or unloads the next resource of _pending; a failure ends the request.
        void handleRequest(sPendingRequest& _pending);
        // Loads or unloads one resource; returns what went wrong, or an empty text.
        String processResource(Int _requestType, const String& _name, eResourceType _type);
        void handleResponse(const sResourceResponse& _response);
        void deliverNotifications();
        // The group's listener when it registered before the request _serial was made.
        cResourceGroupListener* findListener(const String& _group, UInt _serial) const;
        // The resource manager registered under the kind's type name; null when none is.
        Ogre::ResourceManager* findManager(eResourceType _type) const;
        // The same, but a missing manager throws.
        Ogre::ResourceManager& requireManager(eResourceType _type) const;
        String missingManagerText(eResourceType _type) const;

        std::map<String, sRegisteredListener> mListeners;
        std::map<String, ResourceMap> mDeclared;
        std::map<String, Bool> mLoaded;
        std::list<sPendingRequest> mRequests;
        std::vector<sResourceEvent> mEvents;
        std::vector<sResourceResponse> mResponses;
        std::map<eResourceType, String> mTypeNames;
        std::map<String, eResourceType> mTypeIds;
        Float mFrameBudget;
        UInt mNextSerial = 1;
        std::unique_ptr<cMaskResourceManager> mMaskManager;
    };
}
