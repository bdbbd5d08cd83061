// Switches the material switcher on only while the selection texture
// renders: every material lookup of that render goes through it, none of the
// window's. The interface, which draws itself in its own render queue of the
// scene manager, stays out of the selection texture.
#pragma once

#include <OgreRenderTargetListener.h>
#include <OgreSceneManager.h>

namespace tez
{
    class cMaterialSwitcher;

    class cSelectionRenderListener : public Ogre::RenderTargetListener
    {
    public:
        // _sceneManager: the one the selection viewport renders.
        cSelectionRenderListener(cMaterialSwitcher& _switcher, Ogre::SceneManager& _sceneManager);

        // The switcher joins the material manager's listeners (all schemes);
        // the interface's render queue is left out.
        void preRenderTargetUpdate(const Ogre::RenderTargetEvent& _event) override;
        // The switcher leaves them; the render queues are as before.
        void postRenderTargetUpdate(const Ogre::RenderTargetEvent& _event) override;

    private:
        // Puts the interface's render queue on the scene manager's special
        // case list, or takes it off.
        void listInterfaceQueue(bool _listed);

        cMaterialSwitcher& mSwitcher;
        Ogre::SceneManager& mSceneManager;
        // Whether the interface's queue was on the special case list before the render.
        bool mInterfaceWasListed = false;
    };
}
