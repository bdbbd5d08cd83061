/*
 * Registers a key listener on construction and removes it on destruction, where a missing input
 * manager is tolerated because an exception leaving the destructor would end the program.
 */
#include "uiKeyEvents.h"

#include "input/tezInputManager.h"
#include "ui/input/uiInputService.h"

namespace tez
{
    cKeyEvents::cKeyEvents()
    {
        uiInputService().registerKeyListener(this);
    }

    cKeyEvents::~cKeyEvents()
    {
        iInputManager* input = iInputManager::getInstance();
        if (input && input->hasKeyListener(this))
            input->unregisterKeyListener(this);
    }

    bool cKeyEvents::keyPressed(const OIS::KeyEvent&)
    {
        return true;
    }

    bool cKeyEvents::keyReleased(const OIS::KeyEvent&)
    {
        return true;
    }
}
