// The UI's debug keys, alive while the UI component runs in debug mode: F9
// switches the sprite batcher's batch colouring on and off.
#pragma once

#include "uiKeyEvents.h"
#include "utils/tezSingleton.h"

namespace tez
{
    class cDebugUI : public cSingleton<cDebugUI>, public cKeyEvents
    {
    public:
        cDebugUI();
        ~cDebugUI() override;

        // Every key press and release returns false.
        bool keyPressed(const OIS::KeyEvent& _event) override;
        bool keyReleased(const OIS::KeyEvent& _event) override;
    };
}
