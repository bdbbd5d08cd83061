/*
 * Keeps the state of one group's load or unload as flags and counters that others can poll. The
 * resource manager drives it: a start call resets the state, per-resource calls move the counter,
 * a failure call sets mFailed, and the end call derives the result from mFailed. A failure must
 * therefore be reported before the end call. Loading and unloading share mCount and mFailed, so
 * these describe whichever operation started last.
 */
#include "tezResourceGroupListener.h"

#include "tezResourceManager.h"
#include "utils/tezLog.h"
#include <OgreException.h>
#include <OgreLogManager.h>

namespace tez
{
    namespace
    {
        iResourceManager& resourceManager()
        {
            // The manager is looked up at each call instead of being stored, so a listener holds
            // no pointer to a manager that may be gone.
            iResourceManager* manager = iResourceManager::getInstance();
            if (!manager)
                OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "The resource manager does not exist",
                            "cResourceGroupListener");
            return *manager;
        }
    }

    cResourceGroupListener::cResourceGroupListener()
        : mRegistered(false), mLoading(false), mLoaded(false), mUnloading(false), mUnloaded(false),
          mResourceCount(0), mCount(0), mFailed(false)
    {
    }

    cResourceGroupListener::~cResourceGroupListener()
    {
        // A listener that outlives the manager has nothing left to leave. An
        // error here must not escape a destructor, so it is only logged.
        if (!mRegistered || !iResourceManager::getInstance())
            return;
        try
        {
            // During destruction this virtual call runs this class's own version. It can throw,
            // for example when the manager has already dropped the listener by group name.
            unregister();
        }
        catch (const std::exception& _error)
        {
            log::error("Listener for group " + mGroupName +
                " could not unregister: " + _error.what());
        }
    }

    void cResourceGroupListener::registerGroup(const String& _group)
    {
        // Comes first because it throws when the group already has a listener; the state below
        // then stays unchanged.
        resourceManager().registerListener(_group, this);
        mRegistered = true;
        mLoading = false;
        mLoaded = false;
        mFailed = false;
        mResourceCount = 0;
        mCount = 0;
        mGroupName = _group;
    }

    void cResourceGroupListener::unregister()
    {
        // Cleared before the manager is called, so the flag is down even if that call throws, and
        // the destructor will not try again.
        mRegistered = false;
        resourceManager().unregisterListener(this);
    }

    void cResourceGroupListener::groupLoadStarted(const String&, Int _count)
    {
        mResourceCount = _count;
        mCount = 0;
        mLoading = true;
        mLoaded = false;
        mFailed = false;
    }

    void cResourceGroupListener::resourceLoaded()
    {
        ++mCount;
    }

    void cResourceGroupListener::groupLoadEnded(const String&)
    {
        mLoading = false;
        // Relies on groupFailed having come before this call, as the manager's handleResponse
        // ensures.
        mLoaded = !mFailed;
        log::info("<- Loaded " + std::to_string(mCount) + " of " +
            std::to_string(mResourceCount) + " in group " + mGroupName);
    }

    void cResourceGroupListener::groupUnloadStarted(const String&, Int _count)
    {
        // Counts down from here: with 3 resources and a failure on the last, two unloads leave the
        // count at 1.
        mCount = _count;
        mUnloading = true;
        mUnloaded = false;
        mFailed = false;
    }

    void cResourceGroupListener::resourceUnloaded()
    {
        --mCount;
    }

    void cResourceGroupListener::groupUnloadEnded(const String&)
    {
        mUnloading = false;
        mUnloaded = !mFailed;
    }

    void cResourceGroupListener::groupFailed(const String&, const String&)
    {
        // Only marks the failure; the loading or unloading flag stays up until the end call.
        mFailed = true;
    }

    Bool cResourceGroupListener::isRegistered() const
    {
        return mRegistered;
    }

    Bool cResourceGroupListener::isLoading() const
    {
        return mLoading;
    }

    Bool cResourceGroupListener::isLoaded() const
    {
        return mLoaded;
    }

    Bool cResourceGroupListener::isUnloading() const
    {
        return mUnloading;
    }

    Bool cResourceGroupListener::isUnloaded() const
    {
        return mUnloaded;
    }

    Bool cResourceGroupListener::isFailed() const
    {
        return mFailed;
    }

    Int cResourceGroupListener::getLoadedCount() const
    {
        return mCount;
    }

    Int cResourceGroupListener::getResourceCount() const
    {
        return mResourceCount;
    }

    const String& cResourceGroupListener::getGroupName() const
    {
        return mGroupName;
    }
}
