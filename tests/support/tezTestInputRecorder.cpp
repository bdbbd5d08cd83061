/*
 * Turns input callbacks into text entries in a journal that belongs to the caller and must outlive
 * the recorder. Key and touch calls go straight to note(), while mouse calls pass through mouse(),
 * which also keeps the position, state and device and then runs the one-time hook.
 */
#include "tezTestInputRecorder.h"

#include <utility>

namespace tez::test
{
    cInputRecorder::cInputRecorder(std::string _name, std::vector<std::string>& _journal)
        : mName(std::move(_name)), mJournal(_journal)
    {
    }

    bool cInputRecorder::keyPressed(const OIS::KeyEvent& _event)
    {
        return note("keyPressed " + std::to_string(_event.key));
    }

    bool cInputRecorder::keyReleased(const OIS::KeyEvent& _event)
    {
        return note("keyReleased " + std::to_string(_event.key));
    }

    bool cInputRecorder::mouseMoved(const OIS::MouseEvent& _event)
    {
        return mouse("mouseMoved", _event);
    }

    bool cInputRecorder::mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button)
    {
        return mouse("mousePressed " + std::to_string(_button), _event);
    }

    bool cInputRecorder::mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button)
    {
        return mouse("mouseReleased " + std::to_string(_button), _event);
    }

    bool cInputRecorder::touchMoved(const OIS::MultiTouchEvent&)
    {
        return note("touchMoved");
    }

    bool cInputRecorder::touchPressed(const OIS::MultiTouchEvent&)
    {
        return note("touchPressed");
    }

    bool cInputRecorder::touchReleased(const OIS::MultiTouchEvent&)
    {
        return note("touchReleased");
    }

    bool cInputRecorder::touchCancelled(const OIS::MultiTouchEvent&)
    {
        return note("touchCancelled");
    }

    bool cInputRecorder::note(const std::string& _event)
    {
        // A recorder named "a" that gets key code 30 adds "a:keyPressed 30".
        mJournal.push_back(mName + ":" + _event);
        return false;
    }

    bool cInputRecorder::mouse(const std::string& _event, const OIS::MouseEvent& _mouse)
    {
        mMouseCalls.push_back({_event, _mouse.state.X.abs, _mouse.state.Y.abs, _mouse.state.width,
                               _mouse.state.height});
        // Copied, so the test can still read the state after the event is gone.
        mLastMouseState = _mouse.state;
        mLastDevice = _mouse.device;
        note(_event);
        // The member is emptied before the function runs, so the hook may set a new one or cause
        // another mouse call without running twice. This call is already in the journal by then,
        // so whatever the hook adds comes after it.
        if (mOnMouse)
            std::exchange(mOnMouse, nullptr)();
        return false;
    }
}
