// The scene component the game installs into the engine right after the UI
// component: it publishes the engine as scene host and registers the scene
// logic, which processes the scenes every frame after the UI frame.
#pragma once

#include "core/tezComponent.h"
#include "utils/tezSingleton.h"
#include <memory>

namespace tez
{
    class cEngineSceneHost;
    class cSceneLogic;

    class cComponentScene : public iComponent, public cSingleton<cComponentScene>
    {
    public:
        cComponentScene();
        ~cComponentScene() override;

        // Adds the scene logic to the engine's sub-logics. Always true.
        Bool initialize() override;
        // Takes the scene logic out of the sub-logics (which shuts it down) and deletes it.
        void shutdown() override;
        // "ui", as the UI component: the engine tells components apart by
        // identity and uses the name only in its log lines.
        String getName() override;

        // Null outside initialize .. shutdown.
        cSceneLogic* getSceneLogic() const { return mSceneLogic.get(); }

    private:
        std::unique_ptr<cEngineSceneHost> mHost;
        std::unique_ptr<cSceneLogic> mSceneLogic;
    };
}
