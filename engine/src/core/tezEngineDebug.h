// The developer's frame statistics and debug keys. Two overlays from the
// engine's overlay scripts show the render window's frame rates: a full panel
// ("Core/DebugOverlay") and a small text panel ("Core/DebugOverlayMin"). Keys:
//   F2                 off -> small panel -> small panel with separator -> full panel -> off
//   Alt+F2             next text colour of the small panel (eight colours, from blue)
//   left Alt+T         camera polygon mode: solid -> wireframe -> points -> solid
//   F3                 screenshot "screen<time stamp>.png" in the working folder
//   Alt+comma/period   slower/faster game time (0.5, 1 and 2 times)
// The engine creates it only when the application runs in debug mode.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"
#include <OISKeyboard.h>
#include <OISMouse.h>
#include <vector>

namespace Ogre
{
    class Overlay;
}

namespace tez
{
    class cEngineDebug : public cSingleton<cEngineDebug>, public OIS::KeyListener, public OIS::MouseListener
    {
    public:
        cEngineDebug();
        ~cEngineDebug() override;

        // Finds the two overlays (a missing one stays null), listens to keys and
        // the mouse of the input service, and gives the small panel's text the
        // first colour.
        void initialize();
        // Destroys both overlays and stops listening.
        void shutdown();
        // Once a frame, last: writes the render window's statistics into the
        // visible panel.
        void update();

        // Shows or hides the small (_small) or the full panel; nothing when that
        // overlay does not exist.
        void setOverlayVisible(Bool _show, Bool _small);

        // Always true: the event counts as handled.
        bool keyPressed(const OIS::KeyEvent& _event) override;
        bool keyReleased(const OIS::KeyEvent& _event) override;
        bool mouseMoved(const OIS::MouseEvent& _event) override;
        bool mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _id) override;
        bool mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _id) override;

    private:
        void stepDisplayCycle();
        void nextTextColour();
        void applyTextColour();
        void cyclePolygonMode();
        void writeScreenshot();
        void slowDown();
        void speedUp();
        void updateFullPanel();
        void updateSmallPanel();

        Ogre::Overlay* mFullOverlay = nullptr;
        Ogre::Overlay* mSmallOverlay = nullptr;
        Bool mExtraLine = false;
        std::vector<Color> mTextColours;
        UInt mColourIndex = 0;
    };
}
