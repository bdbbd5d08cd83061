// The engine input service the UI's listeners register with.
#pragma once

namespace tez
{
    class iInputManager;

    // Throws the rendering library's invalid-state error when no input service exists.
    iInputManager& uiInputService();
}
