/*
 * Ties the selection buffer to the scene host, the keyboard and the strategy's life cycle.
 * activate builds the buffer, update renders it and stores the record found, and getPickInfo hands
 * out that stored record without rendering again. update relies on activate having run, and
 * activate relies on the host and viewport that isSupported checks for.
 */
#include "pickStrategySelectionBuffer.h"

#include "input/tezInputManager.h"
#include "pickSelectionBuffer.h"
#include "scene/sceneHost.h"

#include <OgreRenderSystem.h>
#include <OgreRenderSystemCapabilities.h>
#include <OgreRoot.h>
#include <OgreViewport.h>

namespace tez
{
    cPickStrategySelectionBuffer::cPickStrategySelectionBuffer() = default;

    cPickStrategySelectionBuffer::~cPickStrategySelectionBuffer()
    {
        // The buffer exists while the strategy is active, so its pointer serves as the active
        // flag. Without this the input manager would keep a pointer to a deleted listener.
        if (mSelectionBuffer)
            deactivate();
    }

    Bool cPickStrategySelectionBuffer::isSupported()
    {
        Ogre::Root* root = Ogre::Root::getSingletonPtr();
        // Each step allows for the one before it being null, so the question can be asked before
        // the renderer has started.
        Ogre::RenderSystem* renderSystem = root ? root->getRenderSystem() : nullptr;
        const Ogre::RenderSystemCapabilities* capabilities =
            renderSystem ? renderSystem->getCapabilities() : nullptr;
        iSceneHost* host = iSceneHost::getInstance();
        // Every render system of the rendering library renders to textures
        // in hardware once it runs (it no longer reports it as a capability
        // of its own): what counts is a running one, and a window to follow.
        return capabilities && host && host->getViewport() != nullptr;
    }

    void cPickStrategySelectionBuffer::activate()
    {
        cPickStrategy::activate();
        iSceneHost* host = iSceneHost::getInstance();
        mSelectionBuffer = std::make_unique<cSelectionBuffer>();
        mSelectionBuffer->initialize(host->getCamera(), host->getSceneManager(), host->getViewport()->getTarget());
        mSelectionBuffer->setDebugVisible(false);
        iInputManager* input = iInputManager::getInstance();
        // The check keeps a second activate from registering the same listener twice.
        if (!input->hasKeyListener(this))
            input->registerKeyListener(this);
    }

    void cPickStrategySelectionBuffer::update(Float)
    {
        // The position is cut to whole pixels, and the buffer clamps values outside the window.
        const cVector2 mouse = iSceneHost::getInstance()->getMousePosition();
        mPickInfo = mSelectionBuffer->getPickInfo(Int(mouse.x), Int(mouse.y));
    }

    void cPickStrategySelectionBuffer::deactivate()
    {
        iInputManager* input = iInputManager::getInstance();
        // The input manager may already be gone at shutdown, so it is tested here although
        // activate takes it for granted.
        if (input && input->hasKeyListener(this))
            input->unregisterKeyListener(this);
        mSelectionBuffer.reset();
        // The record belongs to an actor that may not outlive the strategy's pause, so it is not
        // kept.
        mPickInfo = nullptr;
        cPickStrategy::deactivate();
    }

    sPickInfo* cPickStrategySelectionBuffer::getPickInfo()
    {
        return mPickInfo;
    }

    bool cPickStrategySelectionBuffer::keyPressed(const OIS::KeyEvent& _event)
    {
        if (_event.key == DEBUG_KEY && mSelectionBuffer)
            mSelectionBuffer->setDebugVisible(!mSelectionBuffer->isDebugVisible());
        return true;
    }

    bool cPickStrategySelectionBuffer::keyReleased(const OIS::KeyEvent&)
    {
        return true;
    }
}
