/*
 * Ties the scene host and the scene logic to the engine's component cycle. Initializing makes the
 * host before the logic and shutting down drops them in reverse, so the host outlives the logic.
 * This component owns both; the sub-logic registry gets a plain pointer.
 */
#include "sceneComponentScene.h"

#include "core/tezEngine.h"
#include "core/tezLogic.h"
#include "sceneEngineHost.h"
#include "sceneSceneLogic.h"
#include "utils/tezCallStack.h"

namespace tez
{
    cComponentScene::cComponentScene() = default;

    cComponentScene::~cComponentScene() = default;

    Bool cComponentScene::initialize()
    {
        try
        {
            mHost = std::make_unique<cEngineSceneHost>(*cEngine::getInstance());
            mSceneLogic = std::make_unique<cSceneLogic>();
            iLogic::getInstance()->addSubLogic(mSceneLogic.get());
            return true;
        }
        catch (...)
        {
            rethrowTraced("bool cComponentScene::initialize()");
        }
    }

    void cComponentScene::shutdown()
    {
        try
        {
            OgreAssert(mSceneLogic, "mSceneLogic != 0");
            // Must precede the reset, or the registry would be left with a pointer to a deleted
            // logic.
            iLogic::getInstance()->removeSubLogic(mSceneLogic.get());
            mSceneLogic.reset();
            mHost.reset();
        }
        catch (...)
        {
            rethrowTraced("void cComponentScene::shutdown()");
        }
    }

    String cComponentScene::getName()
    {
        return "ui";
    }
}
