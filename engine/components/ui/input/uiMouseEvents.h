// A base that makes any object a mouse listener of the engine input service for
// its whole life.
#pragma once

#include <OISMouse.h>

namespace tez
{
    class cMouseEvents : public OIS::MouseListener
    {
    public:
        // Registers with the engine input service unless it has this listener
        // (throws when there is no input service).
        cMouseEvents();
        // Unregisters when the input service has this listener.
        ~cMouseEvents() override;

        // All return true unless overridden.
        bool mouseMoved(const OIS::MouseEvent& _event) override;
        bool mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button) override;
        bool mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button) override;

        cMouseEvents(const cMouseEvents&) = delete;
        cMouseEvents& operator=(const cMouseEvents&) = delete;
    };
}
