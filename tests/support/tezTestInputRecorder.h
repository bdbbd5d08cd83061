// An input listener that records every call it gets as "<name>:<event>" into
// a journal it shares with other recorders, so the order across listeners
// shows; mouse calls also keep where they happened.
#pragma once

#include "input/tezInputManager.h"

#include <functional>
#include <string>
#include <vector>

namespace tez::test
{
    // One mouse call: its event and the pointer state it carried.
    struct sMouseCall
    {
        std::string what;
        int x, y, width, height;
    };

    class cInputRecorder : public OIS::KeyListener,
                           public OIS::MouseListener,
                           public OIS::MultiTouchListener,
                           public ZoomListener
    {
    public:
        cInputRecorder(std::string _name, std::vector<std::string>& _journal);

        // Events: "keyPressed <code>", "keyReleased <code>", "mouseMoved",
        // "mousePressed <button>", "mouseReleased <button>", "touchMoved",
        // "touchPressed", "touchReleased", "touchCancelled".
        bool keyPressed(const OIS::KeyEvent& _event) override;
        bool keyReleased(const OIS::KeyEvent& _event) override;
        bool mouseMoved(const OIS::MouseEvent& _event) override;
        bool mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button) override;
        bool mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button) override;
        bool touchMoved(const OIS::MultiTouchEvent& _event) override;
        bool touchPressed(const OIS::MultiTouchEvent& _event) override;
        bool touchReleased(const OIS::MultiTouchEvent& _event) override;
        bool touchCancelled(const OIS::MultiTouchEvent& _event) override;

        // Every mouse call in order.
        std::vector<sMouseCall> mMouseCalls;
        // The state and device of the last mouse call.
        OIS::MouseState mLastMouseState;
        const OIS::Object* mLastDevice = reinterpret_cast<const OIS::Object*>(1);
        // Run inside the next mouse call, once.
        std::function<void()> mOnMouse;

    private:
        // Each call returns false: the input manager ignores the results.
        bool note(const std::string& _event);
        bool mouse(const std::string& _event, const OIS::MouseEvent& _mouse);

        std::string mName;
        std::vector<std::string>& mJournal;
    };
}
