// An engine input service that only keeps its listener lists, with the real
// service's misuse errors, so UI listeners can register without devices.
#pragma once

#include "input/tezInputManager.h"
#include "utils/tezListenerList.h"

namespace tez::test
{
    // Keys, mice and touches have separate lists, so an object that listens to two kinds must be
    // registered for both and unregistered from both.
    class cFakeInputService : public iInputManager
    {
    public:
        cFakeInputService();

        // This stays false even while pressKey runs; a listener has to take the key from the
        // event, not from the service.
        Bool isKeyDown(OIS::KeyCode) const override { return false; }
        void registerKeyListener(OIS::KeyListener* _l) override { mKeys.add(_l); }
        void unregisterKeyListener(OIS::KeyListener* _l) override { mKeys.remove(_l); }
        Bool hasKeyListener(OIS::KeyListener* _l) const override { return mKeys.contains(_l); }
        void registerMouseListener(OIS::MouseListener* _l) override { mMice.add(_l); }
        void unregisterMouseListener(OIS::MouseListener* _l) override { mMice.remove(_l); }
        Bool hasMouseListener(OIS::MouseListener* _l) const override { return mMice.contains(_l); }
        void registerMultiTouchListener(OIS::MultiTouchListener* _l) override { mTouches.add(_l); }
        void unregisterMultiTouchListener(OIS::MultiTouchListener* _l) override { mTouches.remove(_l); }
        Bool hasMultiTouchListener(OIS::MultiTouchListener* _l) const override { return mTouches.contains(_l); }
        // Zoom listeners are dropped: hasZoomListener stays false after a registration, and
        // neither a double registration nor an unknown listener raises an error.
        void registerZoomListener(ZoomListener*) override {}
        void unregisterZoomListener(ZoomListener*) override {}
        Bool hasZoomListener(ZoomListener*) const override { return false; }
        // Hiding the cursor has no effect, and isCursorVisible still returns true afterwards.
        void setCursorVisible(Bool) override {}
        Bool isCursorVisible() const override { return true; }

        // Hands a key press to every registered key listener.
        void pressKey(OIS::KeyCode _key);

    private:
        tListenerList<OIS::KeyListener> mKeys;
        tListenerList<OIS::MouseListener> mMice;
        tListenerList<OIS::MultiTouchListener> mTouches;
    };
}
