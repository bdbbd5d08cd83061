// A base that makes any object a key listener of the engine input service for
// its whole life.
#pragma once

#include <OISKeyboard.h>

namespace tez
{
    class cKeyEvents : public OIS::KeyListener
    {
    public:
        // Registers with the engine input service (throws when there is none).
        cKeyEvents();
        // Unregisters.
        ~cKeyEvents() override;

        // Both return true unless overridden.
        bool keyPressed(const OIS::KeyEvent& _event) override;
        bool keyReleased(const OIS::KeyEvent& _event) override;

        cKeyEvents(const cKeyEvents&) = delete;
        cKeyEvents& operator=(const cKeyEvents&) = delete;
    };
}
