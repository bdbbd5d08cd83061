// The UI component the game installs into the engine at start-up: it creates
// the UI logic (the UI frame), starts the particle root through its particle
// plugin when it has one, creates the sprite batcher, reads the constant
// ui/no_pyro and, in debug mode, creates the UI's debug keys; at shut-down it
// frees the views still queued for deletion before the batcher, the particle
// root and the input router go away.
#pragma once

#include "core/tezComponent.h"
#include "utils/tezSingleton.h"
#include <memory>

#include <memory>

namespace tez
{
    class cDebugUI;
    class cLogicUI;
    class iPyroPlugin;
    class cSpriteManager;

    class cComponentUI : public iComponent, public cSingleton<cComponentUI>
    {
    public:
        cComponentUI();
        ~cComponentUI() override;

        // Always true.
        Bool initialize() override;
        void shutdown() override;
        // "ui".
        String getName() override;

        // The constant ui/no_pyro: particle effects do not play.
        Bool isNoPyro() const { return mNoPyro; }

        // The particle layer's plugin; set before the component is installed.
        void setPyroPlugin(std::unique_ptr<iPyroPlugin> _plugin);
        // Null when the component has none.
        iPyroPlugin* getPyroPlugin() const { return mPyroPlugin.get(); }

    private:
        std::unique_ptr<cLogicUI> mLogic;
        std::unique_ptr<cSpriteManager> mSpriteManager;
        std::unique_ptr<cDebugUI> mDebug;
        Bool mNoPyro = false;
        std::unique_ptr<iPyroPlugin> mPyroPlugin;
    };
}
