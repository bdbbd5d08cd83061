// The game's hooks into the application. The engine asks the application,
// never the delegate directly, for folders, packs, icon and debug flag.
#pragma once

#include "utils/tezTypes.h"
#include <list>
#include <memory>

namespace tez
{
    typedef std::shared_ptr<std::list<String>> StringListPtr;

    class iApplicationDelegate
    {
    public:
        // The engine is up: install components, build the first screen.
        virtual void onInitialize() = 0;
        // True lets the window close.
        virtual Bool onWindowClosing() = 0;
        // Called before the engine shuts down.
        virtual void onShutdown() = 0;
        virtual void onFocusChanged(Bool _hasFocus) = 0;
        // Never called by the engine.
        virtual void onReserved1(Bool _flag) = 0;
        virtual void onReserved2() = 0;
        // The data folder, relative to the working folder.
        virtual String getGameDataDir() = 0;
        // Packs and folders inside the data folder.
        virtual StringListPtr getResourceLocations() = 0;
        // The per-user folder name below the user's data folder (may hold a "/").
        virtual String getSharedDir() = 0;
        virtual Int getIconId() = 0;
        // Whether the engine creates its debug overlay.
        virtual Bool isDebug() = 0;
        virtual ~iApplicationDelegate() = default;
    };
}
