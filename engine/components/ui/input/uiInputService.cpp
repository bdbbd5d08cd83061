/*
 * Turns a missing input manager into an exception, so callers receive a reference and need no null
 * test.
 */
#include "uiInputService.h"

#include "input/tezInputManager.h"

namespace tez
{
    iInputManager& uiInputService()
    {
        iInputManager* input = iInputManager::getInstance();
        if (!input)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "The input manager doesn't exist",
                        "iInputManager& uiInputService()");
        return *input;
    }
}
