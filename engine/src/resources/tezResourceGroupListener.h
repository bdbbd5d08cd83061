// Progress of one engine resource group, as the resource manager reports it.
// A screen module registers a listener for its group, asks for the group to be
// loaded and polls the listener's flags and counts every frame.
//
// A load reports, in this order: groupLoadStarted, one resourceLoaded per
// resource loaded, groupFailed when a resource could not be loaded (the
// resources after it are skipped), then groupLoadEnded. An unload reports the
// same with groupUnloadStarted, resourceUnloaded and groupUnloadEnded.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class iResourceGroupListener
    {
    public:
        virtual ~iResourceGroupListener() = default;

        // Registers this listener with the resource manager for _group.
        virtual void registerGroup(const String& _group) = 0;
        // Removes this listener from the resource manager.
        virtual void unregister() = 0;

        virtual void groupLoadStarted(const String& _group, Int _count) = 0;
        virtual void resourceLoaded() = 0;
        virtual void groupLoadEnded(const String& _group) = 0;
        virtual void groupUnloadStarted(const String& _group, Int _count) = 0;
        virtual void resourceUnloaded() = 0;
        virtual void groupUnloadEnded(const String& _group) = 0;
        // The running load or unload of _group stopped on _error; its end call follows.
        virtual void groupFailed(const String& _group, const String& _error) = 0;
    };

    class cResourceGroupListener : public iResourceGroupListener
    {
    public:
        // Not registered, no flag set, both counts 0, no group name.
        cResourceGroupListener();
        // Unregisters the listener when it is still registered.
        ~cResourceGroupListener() override;

        // Registers with the manager, then resets the load state: registered,
        // not loading, not loaded, not failed, both counts 0, the group name
        // set. The unload flags stay as they are.
        void registerGroup(const String& _group) override;
        void unregister() override;

        // Loading, not loaded and not failed, no resource loaded yet of _count.
        void groupLoadStarted(const String& _group, Int _count) override;
        void resourceLoaded() override;
        // Not loading; loaded unless the load failed. Logs
        // "<- Loaded <count> of <resource count> in group <group>".
        void groupLoadEnded(const String& _group) override;
        // Unloading, not unloaded and not failed; the count starts at _count
        // and goes down with every resource unloaded.
        void groupUnloadStarted(const String& _group, Int _count) override;
        void resourceUnloaded() override;
        // Not unloading; unloaded unless the unload failed.
        void groupUnloadEnded(const String& _group) override;
        void groupFailed(const String& _group, const String& _error) override;

        Bool isRegistered() const;
        Bool isLoading() const;
        // True once a load ended with every resource of the group loaded.
        Bool isLoaded() const;
        Bool isUnloading() const;
        // True once an unload ended with every resource of the group unloaded.
        Bool isUnloaded() const;
        // True when the latest load or unload stopped on an error.
        Bool isFailed() const;
        // Resources loaded so far; during an unload, resources not yet unloaded.
        Int getLoadedCount() const;
        // The group's resource count reported when its load started.
        Int getResourceCount() const;
        const String& getGroupName() const;

    private:
        Bool mRegistered;
        Bool mLoading;
        Bool mLoaded;
        Bool mUnloading;
        Bool mUnloaded;
        Int mResourceCount;
        Int mCount;
        String mGroupName;
        Bool mFailed;
    };
}
