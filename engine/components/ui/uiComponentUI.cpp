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

    cComponentUI::~cComponentUI()
    {
        delete mSpriteManager;
        delete mLogic;
    }

    Bool cComponentUI::initialize()
    {
        cEngine* engine = cEngine::getInstance();
        mLogic = new cLogicUI();
        iLogic::getInstance()->addSubLogic(mLogic);

        if (mPyroPlugin)
            mPyroPlugin->startRoot();

        mSpriteManager = new cSpriteManager();
        mSpriteManager->initialise(engine->getSceneManager(), engine->getViewport(),
                                   cSpriteManager::UI_RENDER_QUEUE);

        mNoPyro = false;
        if (iConstants* constants = iConstants::getInstance())
            constants->getPropertyT("ui", "no_pyro", mNoPyro);

        if (isDebugMode())
            new cDebugUI();
        return true;
    }

    void cComponentUI::shutdown()
    {
        cScavenger::freeAll();
        delete cDebugUI::getInstance();

        mSpriteManager->shutdown();
        delete mSpriteManager;
        mSpriteManager = nullptr;

        if (mPyroPlugin)
            mPyroPlugin->stopRoot();

        iLogic::getInstance()->removeSubLogic(mLogic);
        delete mLogic;
        mLogic = nullptr;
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
