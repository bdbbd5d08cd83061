/*
 * Gives the three listener lists one set of error texts and sends made-up key presses to the key
 * listeners.
 */
#include "tezFakeInputService.h"

namespace tez::test
{
    namespace
    {
        const sListenerListTexts TEXTS = {"Listener already registered", "Listener doesn't registered",
                                          "register", "unregister", "tezFakeInputService"};
    }

    cFakeInputService::cFakeInputService() : mKeys(TEXTS), mMice(TEXTS), mTouches(TEXTS)
    {
    }

    void cFakeInputService::pressKey(OIS::KeyCode _key)
    {
        // The event has a null device, so listeners must not dereference it.
        const OIS::KeyEvent event(nullptr, _key, 0);
        mKeys.forEach([&](OIS::KeyListener& _listener) { _listener.keyPressed(event); });
    }
}
