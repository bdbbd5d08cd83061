/*
 * Loads and unloads named groups of resources a little per frame and reports progress to
 * listeners. Groups are first declared, by code or from XML. A load or unload then queues a
 * request with a copy of the declared list, and update works through the queue within a time
 * budget. Results collect in mEvents (one per finished resource) and mResponses (one per finished
 * request) and are delivered at the end of the same update. Serial numbers tie requests to
 * listeners, so a listener hears only of requests made after it registered. The get methods bypass
 * the queue and load at once.
 */
#include "tezResourceManager.h"

#include "tezMaskResourceManager.h"
#include "tezRAWImageCodec.h"
#include "tezResourceGroupListener.h"
#include "utils/tezGlobals.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreTextureManager.h>
#include <algorithm>
#include <chrono>

namespace tez
{
    namespace
    {
        Float secondsSince(std::chrono::steady_clock::time_point _start)
        {
            return std::chrono::duration<Float>(std::chrono::steady_clock::now() - _start).count();
        }
    }

    // Fills two maps that are each other's inverse. The names serve both as the type attribute in
    // group XML files and as the keys under which Ogre's resource managers are registered, so
    // changing one affects both lookups.
    cResourceManager::cResourceManager() : mFrameBudget(DEFAULT_FRAME_BUDGET)
    {
        const std::pair<eResourceType, const char*> types[] = {
            {RT_TEXTURE, "Texture"}, {RT_MASK, "Mask"},   {RT_XML, "Xml"},   {RT_FONT, "Font"},
            {RT_MUSIC, "Music"},     {RT_SOUND, "Sound"}, {RT_MESH, "Mesh"}, {RT_SKELETON, "Skeleton"}};
        for (const auto& type : types)
        {
            mTypeNames[type.first] = type.second;
            mTypeIds[type.second] = type.first;
        }
    }

    cResourceManager::~cResourceManager() = default;

    // Needs Ogre's resource group manager to exist, since the mask manager registers with it on
    // construction. Until this has run, masks have no manager and requireManager throws for them.
    void cResourceManager::initialize()
    {
        mMaskManager = std::make_unique<cMaskResourceManager>();
        cRAWImageCodec::registerRawImageCodec();
    }

    void cResourceManager::shutdown()
    {
        // Work still queued is dropped without any end call, so a listener waiting on it stays in
        // its loading or unloading state.
        mRequests.clear();
        mEvents.clear();
        mResponses.clear();
        for (const auto& entry : mListeners)
            log::error("Listener for group " + entry.first + " is still registered at shut-down");
        cRAWImageCodec::unregisterRawImageCodec();
        // Destroying the mask manager unregisters it from Ogre's resource group manager, so
        // shutdown must run while that still exists.
        mMaskManager.reset();
    }

    void cResourceManager::update(Float)
    {
        // Work comes before delivery, so listeners hear in this frame about what was finished in
        // this frame.
        processRequests();
        deliverNotifications();
    }

    void cResourceManager::setFrameBudget(Float _seconds)
    {
        // Negative budgets become 0. Even then the queue advances, because processRequests handles
        // at least one resource per call while any is waiting.
        mFrameBudget = std::max(0.0f, _seconds);
    }

    Float cResourceManager::getFrameBudget() const
    {
        return mFrameBudget;
    }

    Ogre::ResourcePtr cResourceManager::getTexture(const String& _name)
    {
        // No extra mipmaps, gamma 1.0, and PF_UNKNOWN, which keeps the pixel format of the source
        // image.
        return Ogre::TextureManager::getSingleton().load(_name, GAME_DATA_GROUP, Ogre::TEX_TYPE_2D, 0, 1.0f,
                                                         Ogre::PF_UNKNOWN, false);
    }

    Ogre::ResourcePtr cResourceManager::getMask(const String& _name)
    {
        return requireManager(RT_MASK).load(_name, GAME_DATA_GROUP);
    }

    Ogre::ResourcePtr cResourceManager::getFont(const String& _name)
    {
        return requireManager(RT_FONT).load(_name, GAME_DATA_GROUP);
    }

    Ogre::ResourcePtr cResourceManager::getMesh(const String& _name)
    {
        // Vertex and index buffers are static and write-only on the hardware side. The two true
        // flags ask for shadow copies in main memory, from which the geometry can still be read.
        return Ogre::MeshManager::getSingleton().load(_name, GAME_DATA_GROUP,
                                                      Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
                                                      Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
    }

    Ogre::ResourcePtr cResourceManager::getSkeleton(const String& _name)
    {
        return requireManager(RT_SKELETON).load(_name, GAME_DATA_GROUP);
    }

    Ogre::ResourcePtr cResourceManager::getXmlResource(const String& _name)
    {
        return cXmlManager::getXmlResource(_name);
    }

    Bool cResourceManager::isResourceGroupExist(const String& _group)
    {
        return Ogre::ResourceGroupManager::getSingleton().resourceGroupExists(_group);
    }

    Bool cResourceManager::isResourceExist(const String& _name, const String& _group)
    {
        const Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        // The group is checked first, because asking Ogre about a resource in an unknown group
        // throws.
        return groups.resourceGroupExists(_group) && groups.resourceExists(_group, _name);
    }

    // Only declares what the XML lists; loading needs a separate loadResourceGroup call. An
    // unknown type, a duplicate name or a group already marked as loaded throws partway, and the
    // entries declared before that point stay declared.
    void cResourceManager::loadResourceGroupFromXml(const String& _xmlPath)
    {
        XmlResourcePtr document(getXmlResource(_xmlPath));
        XmlList groups;
        document->getXml()->getChildren("Group", groups);
        for (iXml* group : groups)
        {
            const String& groupName = group->getAttribute("name");
            XmlList resources;
            group->getChildren("Resource", resources);
            for (iXml* resource : resources)
            {
                const String& type = resource->getAttribute("type");
                auto typeId = mTypeIds.find(type);
                if (typeId == mTypeIds.end())
                    OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Unknown resource type: " + type,
                                "void cResourceManager::loadResourceGroupFromXml(const String &xmlPath)");
                declareResource(resource->getAttribute("path"), typeId->second, groupName);
            }
        }
    }

    Ogre::ResourceGroupManager& cResourceManager::getResourceGroupManager(const String&)
    {
        return Ogre::ResourceGroupManager::getSingleton();
    }

    void cResourceManager::prepareResourceGroup(const String&)
    {
        // Groups are read when their load runs; there is nothing to do ahead.
    }

    void cResourceManager::unloadResourceGroupIfLoaded(const String& _group)
    {
        // The flag is already true while a load is waiting or running. The unload is then queued
        // behind that load and runs after it.
        if (isResourceGroupLoaded(_group))
            unloadResourceGroup(_group);
    }

    void cResourceManager::declareResource(const String& _resName, eResourceType _resType, const String& _groupName)
    {
        static const char* const signature =
            "void cResourceManager::declareResource(const String &resName, eResourceType resType, const String "
            "&groupName)";
        // A request works on a copy of the declared list, so a resource added after the load was
        // requested would miss that load. Declaring becomes possible again once an unload has been
        // requested.
        if (isResourceGroupLoaded(_groupName))
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE,
                        "You are trying to declare resources in loaded resource group " + _groupName, signature);
        // The name alone is the key within a group, so the same name under a second type is also a
        // duplicate. The first declaration stays as it was.
        if (!mDeclared[_groupName].emplace(_resName, _resType).second)
            OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM,
                        "Resource '" + _resName + "' already exist in group '" + _groupName + "'", signature);
    }

    void cResourceManager::declareResources(const ResourceDeclarationList& _list, const String& _group)
    {
        for (const auto& resource : _list)
            declareResource(resource.first, resource.second, _group);
    }

    void cResourceManager::loadResourceGroup(const String& _group)
    {
        postRequest(REQUEST_LOAD, _group, "Load: ");
    }

    void cResourceManager::unloadResourceGroup(const String& _group)
    {
        postRequest(REQUEST_UNLOAD, _group, "Unload: ");
    }

    // Tells what was last requested, not what is finished: true as soon as a load is queued, false
    // as soon as an unload is. Use a listener to learn when the work is done. The lookup uses
    // find, so asking about an unknown group adds no entry.
    Bool cResourceManager::isResourceGroupLoaded(const String& _group)
    {
        auto loaded = mLoaded.find(_group);
        return loaded != mLoaded.end() && loaded->second;
    }

    Ogre::StringVectorPtr cResourceManager::listResourceNames()
    {
        return Ogre::ResourceGroupManager::getSingleton().listResourceNames(GAME_DATA_GROUP, false);
    }

    void cResourceManager::unloadUnusedTextures()
    {
        // Unloads textures that nothing outside the resource system refers to; the flag limits
        // this to those that can be loaded again.
        Ogre::TextureManager::getSingleton().unloadUnreferencedResources(true);
    }

    void cResourceManager::registerListener(const String& _groupName, cResourceGroupListener* _listener)
    {
        // A group has at most one listener. It is stored with the serial the next request will
        // get: if request 5 is already queued, the listener gets 6 and hears nothing of request 5.
        if (!mListeners.emplace(_groupName, sRegisteredListener{_listener, mNextSerial}).second)
            OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM,
                        "Listener for group " + _groupName + "already registered",
                        "void cResourceManager::registerListener(const String &groupName, cResourceGroupListener "
                        "*listener)");
    }

    void cResourceManager::unregisterListener(cResourceGroupListener* _listener)
    {
        // The map is keyed by group, so finding a listener by pointer takes a linear search. Only
        // the first matching entry is removed.
        auto entry = std::find_if(mListeners.begin(), mListeners.end(),
                                  [_listener](const auto& _entry) { return _entry.second.listener == _listener; });
        if (entry == mListeners.end())
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "There are no registered listener",
                        "void cResourceManager::unregisterListener(cResourceGroupListener *listener)");
        mListeners.erase(entry);
    }

    void cResourceManager::unregisterListener(const String& _groupName)
    {
        if (mListeners.erase(_groupName) == 0)
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                        "There are no registered listener for group " + _groupName,
                        "void cResourceManager::unregisterListener(const String &groupName)");
    }

    // Common path of load and unload. The listener's start call happens here, inside the caller's
    // request; the resource and end calls come later from update.
    void cResourceManager::postRequest(eRequestType _type, const String& _group, const String& _logText)
    {
        log::info(_logText + "Resource group " + _group);
        sResourceRequest request;
        request.type = _type;
        request.groupName = _group;
        request.serial = mNextSerial++;
        // A copy, so later declarations do not disturb a running request. An undeclared group
        // gives an empty list, and its request finishes at the next update without touching any
        // resource.
        request.resources = mDeclared[_group];
        if (cResourceGroupListener* listener = findListener(_group, request.serial))
        {
            const Int count = Int(request.resources.size());
            if (_type == REQUEST_LOAD)
                listener->groupLoadStarted(_group, count);
            else
                listener->groupUnloadStarted(_group, count);
        }
        mRequests.push_back({std::move(request), {}});
        sPendingRequest& pending = mRequests.back();
        // Set only now because the iterator must point into the queued request's own list. One
        // taken before the move could be left referring to the old object, notably the end
        // position of an empty list.
        pending.next = pending.request.resources.begin();
        // Marks the group at request time. isResourceGroupLoaded and the check in declareResource
        // depend on this, and a later failure does not change it.
        mLoaded[_group] = _type == REQUEST_LOAD;
    }

    // Requests run strictly in the order they were made, and a long one can spread over many
    // frames. The time is checked between resources, so one slow resource can overrun the budget.
    // With a budget of 0.005 s and 0.002 s per resource, three are handled: the checks see 0.002
    // and 0.004, then stop at 0.006.
    void cResourceManager::processRequests()
    {
        const auto start = std::chrono::steady_clock::now();
        Bool worked = false;
        while (!mRequests.empty())
        {
            sPendingRequest& pending = mRequests.front();
            // A failed request ends here with the rest of its resources skipped. Closing a request
            // is not held to the budget, so a finished one is reported without waiting another
            // frame.
            if (pending.request.failed || pending.next == pending.request.resources.end())
            {
                mResponses.push_back({std::move(pending.request)});
                mRequests.pop_front();
                continue;
            }
            // The worked flag lets the first resource through whatever the budget, so the queue
            // cannot stall.
            if (worked && secondsSince(start) >= mFrameBudget)
                break;
            handleRequest(pending);
            worked = true;
        }
    }

    void cResourceManager::handleRequest(sPendingRequest& _pending)
    {
        sResourceRequest& request = _pending.request;
        const String& name = _pending.next->first;
        const String error = processResource(request.type, name, _pending.next->second);
        // Moves on whether or not the resource succeeded. The name above stays valid, as it refers
        // to the key inside the request's list and not to the iterator.
        ++_pending.next;
        if (error.empty())
        {
            mEvents.push_back({request.type, request.groupName, request.serial});
            return;
        }
        // Makes processRequests close this request on its next pass. No event is queued for the
        // failed resource, so the listener's count covers only those that succeeded.
        request.failed = true;
        request.error = String(request.type == REQUEST_LOAD ? "Can't load" : "Can't unload") + " resource '" +
                        name + "' of group '" + request.groupName + "': " + error;
        log::error(request.error);
    }

    // Turns each outcome into text, where an empty string means success. Exceptions thrown by
    // loading or unloading stop here, so one bad resource fails its own request and the update
    // loop carries on with the next.
    String cResourceManager::processResource(Int _requestType, const String& _name, eResourceType _type)
    {
        Ogre::ResourceManager* manager = findManager(_type);
        if (!manager)
            return missingManagerText(_type);
        try
        {
            if (_requestType == REQUEST_LOAD)
                manager->load(_name, GAME_DATA_GROUP);
            else
                manager->unload(_name, GAME_DATA_GROUP);
            return String();
        }
        catch (const std::exception& _exception)
        {
            return _exception.what();
        }
        catch (const String& _trace)
        {
            // Strings are caught as well as standard exceptions, so that the text of a thrown
            // string reaches the log.
            return _trace;
        }
        catch (...)
        {
            return "unknown error";
        }
    }

    void cResourceManager::handleResponse(const sResourceResponse& _response)
    {
        const sResourceRequest& request = _response.request;
        cResourceGroupListener* listener = findListener(request.groupName, request.serial);
        if (!listener)
            return;
        // Sent before the end call, because the listener derives its loaded or unloaded flag from
        // the failure at that moment.
        if (request.failed)
            listener->groupFailed(request.groupName, request.error);
        if (request.type == REQUEST_LOAD)
            listener->groupLoadEnded(request.groupName);
        else
            listener->groupUnloadEnded(request.groupName);
    }

    void cResourceManager::deliverNotifications()
    {
        // Listeners may register, unregister or request groups while they are
        // told, so they are told from copies.
        std::vector<sResourceEvent> events;
        // Swapping leaves the members empty, so nothing is delivered twice.
        events.swap(mEvents);
        std::vector<sResourceResponse> responses;
        responses.swap(mResponses);

        for (const sResourceEvent& event : events)
        {
            // Looked up afresh for each event, since an earlier call may have removed or replaced
            // the listener. A stored pointer could dangle by now.
            cResourceGroupListener* listener = findListener(event.groupName, event.serial);
            if (!listener)
                continue;
            if (event.type == REQUEST_LOAD)
                listener->resourceLoaded();
            else
                listener->resourceUnloaded();
        }
        // Responses follow all the events, so a listener has had its per-resource calls before the
        // end call.
        for (const sResourceResponse& response : responses)
            handleResponse(response);
    }

    cResourceGroupListener* cResourceManager::findListener(const String& _group, UInt _serial) const
    {
        auto entry = mListeners.find(_group);
        // A listener registered after the request was made is passed over; it never got the start
        // call, and late events would upset its counts.
        if (entry == mListeners.end() || _serial < entry->second.firstSerial)
            return nullptr;
        return entry->second.listener;
    }

    Ogre::ResourceManager* cResourceManager::findManager(eResourceType _type) const
    {
        // Asks Ogre each time instead of caching, because managers such as the one for masks are
        // registered and removed at run time.
        const Ogre::ResourceGroupManager::ResourceManagerMap& managers =
            Ogre::ResourceGroupManager::getSingleton().getResourceManagers();
        auto manager = managers.find(mTypeNames.at(_type));
        return manager == managers.end() ? nullptr : manager->second;
    }

    // For the direct get methods, which have no request to mark as failed, so a missing manager
    // becomes an exception. Queued work uses findManager and turns the same text into a request
    // error.
    Ogre::ResourceManager& cResourceManager::requireManager(eResourceType _type) const
    {
        Ogre::ResourceManager* manager = findManager(_type);
        if (!manager)
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, missingManagerText(_type),
                        "cResourceManager::requireManager");
        return *manager;
    }

    String cResourceManager::missingManagerText(eResourceType _type) const
    {
        return "There is no resource manager for resource type '" + mTypeNames.at(_type) + "'";
    }
}
