/*
 * Builds the UI's parts in initialize and takes them down in shutdown. The logic comes first
 * because the sprite batcher receives it as its sprite source, and it goes last for the same
 * reason. The component owns the parts, while the engine's logic is handed only a raw pointer to
 * the UI logic.
 */
#include "uiComponentUI.h"

#include "core/tezApplication.h"
#include "core/tezEngine.h"
#include "input/uiDebugUI.h"
#include "uiLogicUI.h"
#include "uiPyroPlugin.h"
#include "uiScavenger.h"
#include "uiSpriteManager.h"
#include "utils/tezConstants.h"

namespace tez
{
    namespace
    {
        // The delegate asked for the engine's debug mode.
        Bool isDebugMode()
        {
            cApplication* application = cApplication::getInstance();
            return application && application->isDebug();
        }
    }

    cComponentUI::cComponentUI() = default;

    // Defined here because unique_ptr needs the complete types that the header only
    // forward-declares.
    cComponentUI::~cComponentUI() = default;

    Bool cComponentUI::initialize()
    {
        cEngine* engine = cEngine::getInstance();
        mLogic = std::make_unique<cLogicUI>();
        iLogic::getInstance()->addSubLogic(mLogic.get());

        if (mPyroPlugin)
            mPyroPlugin->startRoot();

        mSpriteManager = std::make_unique<cSpriteManager>();
        mSpriteManager->initialise(engine->getSceneManager(), engine->getViewport(),
                                   cSpriteManager::UI_RENDER_QUEUE);
        mSpriteManager->setSpriteSource(mLogic.get());

        // Set before the lookup so the flag is false when there are no constants.
        mNoPyro = false;
        if (iConstants* constants = iConstants::getInstance())
            constants->getPropertyT("ui", "no_pyro", mNoPyro);

        if (isDebugMode())
            mDebug = std::make_unique<cDebugUI>();
        return true;
    }

    void cComponentUI::shutdown()
    {
        cScavenger::freeAll();
        mDebug.reset();

        mSpriteManager->shutdown();
        mSpriteManager.reset();

        if (mPyroPlugin)
            mPyroPlugin->stopRoot();

        // Unregistered before the reset, so the engine's logic is not left with a pointer to a
        // destroyed object.
        iLogic::getInstance()->removeSubLogic(mLogic.get());
        mLogic.reset();
    }

    void cComponentUI::setPyroPlugin(std::unique_ptr<iPyroPlugin> _plugin)
    {
        mPyroPlugin = std::move(_plugin);
    }

    String cComponentUI::getName()
    {
        static const String name = "ui";
        return name;
    }
}
