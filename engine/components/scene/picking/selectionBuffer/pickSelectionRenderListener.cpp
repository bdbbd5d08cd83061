/*
 * Brackets one render of the selection texture: before it, the material switcher is hooked in and
 * the interface's queue is kept from drawing; after it, both are undone. The state found before
 * the render is kept in a member, so the two calls must come in pairs.
 */
#include "pickSelectionRenderListener.h"

#include "pickMaterialSwitcher.h"
#include "ui/uiSpriteManager.h"

namespace tez
{
    cSelectionRenderListener::cSelectionRenderListener(cMaterialSwitcher& _switcher,
                                                       Ogre::SceneManager& _sceneManager)
        : mSwitcher(_switcher), mSceneManager(_sceneManager)
    {
    }

    void cSelectionRenderListener::preRenderTargetUpdate(const Ogre::RenderTargetEvent&)
    {
        Ogre::MaterialManager::getSingleton().addListener(&mSwitcher);
        const bool excluding = mSceneManager.getSpecialCaseRenderQueueMode() == Ogre::SceneManager::SCRQM_EXCLUDE;
        const bool processed = mSceneManager.isRenderQueueToBeProcessed(cSpriteManager::UI_RENDER_QUEUE);
        // In exclude mode a listed queue is skipped, in include mode it is drawn, so the queue is
        // on the list when the two answers differ.
        mInterfaceWasListed = processed != excluding;
        // Listing hides the queue in exclude mode; in include mode taking it off the list does.
        listInterfaceQueue(excluding);
    }

    void cSelectionRenderListener::postRenderTargetUpdate(const Ogre::RenderTargetEvent&)
    {
        Ogre::MaterialManager::getSingleton().removeListener(&mSwitcher);
        listInterfaceQueue(mInterfaceWasListed);
    }

    void cSelectionRenderListener::listInterfaceQueue(bool _listed)
    {
        if (_listed)
            mSceneManager.addSpecialCaseRenderQueue(cSpriteManager::UI_RENDER_QUEUE);
        else
            mSceneManager.removeSpecialCaseRenderQueue(cSpriteManager::UI_RENDER_QUEUE);
    }
}
