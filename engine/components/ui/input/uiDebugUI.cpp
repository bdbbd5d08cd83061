/*
 * Hears F9 through the registration its key-listener base makes, and ignores the key while there
 * is no sprite manager to switch.
 */
#include "uiDebugUI.h"

#include "ui/uiSpriteManager.h"

namespace tez
{
    cDebugUI::cDebugUI() = default;

    cDebugUI::~cDebugUI() = default;

    bool cDebugUI::keyPressed(const OIS::KeyEvent& _event)
    {
        cSpriteManager* sprites = cSpriteManager::getInstance();
        if (_event.key == OIS::KC_F9 && sprites)
            sprites->toggleDebugColours();
        return false;
    }

    bool cDebugUI::keyReleased(const OIS::KeyEvent&)
    {
        return false;
    }
}
