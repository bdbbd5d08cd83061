/*
 * Keeps a mouse listener registered for the object's lifetime, asking the input service at both
 * ends whether it already holds this listener.
 */
#include "uiMouseEvents.h"

#include "input/tezInputManager.h"
#include "ui/input/uiInputService.h"

namespace tez
{
    cMouseEvents::cMouseEvents()
    {
        iInputManager& input = uiInputService();
        if (!input.hasMouseListener(this))
            input.registerMouseListener(this);
    }

    cMouseEvents::~cMouseEvents()
    {
        // Avoids uiInputService, which throws when the service is gone; a destructor must not
        // throw.
        iInputManager* input = iInputManager::getInstance();
        if (input && input->hasMouseListener(this))
            input->unregisterMouseListener(this);
    }

    bool cMouseEvents::mouseMoved(const OIS::MouseEvent&)
    {
        return true;
    }

    bool cMouseEvents::mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID)
    {
        return true;
    }

    bool cMouseEvents::mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID)
    {
        return true;
    }
}
