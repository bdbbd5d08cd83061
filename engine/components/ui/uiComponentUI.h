// The UI component the game installs into the engine at start-up: it creates
// the UI logic (the UI frame) and the sprite batcher, reads the constant
// ui/no_pyro and, in debug mode, creates the UI's debug keys; at shut-down it
// frees the views still queued for deletion before the batcher and the input
// router go away.
#pragma once

#include "core/tezComponent.h"
#include "utils/tezSingleton.h"
#include <memory>

namespace tez
{
    class cDebugUI;
    class cLogicUI;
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

    private:
        std::unique_ptr<cLogicUI> mLogic;
        std::unique_ptr<cSpriteManager> mSpriteManager;
        std::unique_ptr<cDebugUI> mDebug;
        Bool mNoPyro = false;
    };
}
