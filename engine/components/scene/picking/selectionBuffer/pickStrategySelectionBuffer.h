// Exact picking: once per frame the selection buffer renders the objects on
// the mouse ray, each in its own colour, and the colour under the mouse
// names the actor. F8 shows or hides the buffer's debug view. Runs where a
// render system renders to textures in hardware, as every render system of
// the rendering library does once it runs.
#pragma once

#include "scene/picking/pickStrategy.h"
#include <OISKeyboard.h>
#include <memory>

namespace tez
{
    class cSelectionBuffer;

    class cPickStrategySelectionBuffer : public cPickStrategy, public OIS::KeyListener
    {
    public:
        // The key that shows and hides the debug view (F8).
        static constexpr OIS::KeyCode DEBUG_KEY = OIS::KC_F8;

        cPickStrategySelectionBuffer();
        // deactivate when still active.
        ~cPickStrategySelectionBuffer() override;

        // A running render system, and a window to follow.
        Bool isSupported() override;
        // Makes the selection buffer for the scene host's camera, scene
        // manager and window, debug view hidden, and listens to the keyboard.
        void activate() override;
        // The buffer's pick record under the last mouse position.
        void update(Float _seconds) override;
        // Stops listening to the keyboard and deletes the buffer.
        void deactivate() override;
        // The record found by the last update, or null.
        sPickInfo* getPickInfo() override;

        // DEBUG_KEY toggles the debug view. Both answer true.
        bool keyPressed(const OIS::KeyEvent& _event) override;
        bool keyReleased(const OIS::KeyEvent& _event) override;

    private:
        std::unique_ptr<cSelectionBuffer> mSelectionBuffer;
        sPickInfo* mPickInfo = nullptr;
    };
}
