/*
 * Prints one stdout line for each mouse or key event that the UI input router hands to the
 * handlers bound for one owner view. The constructor binds five free functions under that view and
 * the destructor takes the same five pairs out again, so events are printed for as long as the
 * object lives.
 */
#include "uiHarnessInputEcho.h"

#include "ui/input/uiInputManager.h"
#include "uiHarnessPrint.h"

namespace tez::harness
{
    namespace
    {
        // Absolute X and Y with one space between, so a pointer at X 12 and Y 40 gives "12 40".
        String position(const OIS::MouseEvent& _event)
        {
            return std::to_string(_event.state.X.abs) + " " + std::to_string(_event.state.Y.abs);
        }

        Bool onMouseMove(cView*, const OIS::MouseEvent& _event)
        {
            print("mouse move " + position(_event));
            return false;
        }

        Bool onMousePress(cView*, const OIS::MouseEvent& _event, OIS::MouseButtonID _button)
        {
            // The button is printed as its OIS number: a left press (MB_Left is 0) at 12, 40 gives
            // "mouse press 0 12 40".
            print("mouse press " + std::to_string(int(_button)) + " " + position(_event));
            return false;
        }

        Bool onMouseRelease(cView*, const OIS::MouseEvent& _event, OIS::MouseButtonID _button)
        {
            print("mouse release " + std::to_string(int(_button)) + " " + position(_event));
            return false;
        }

        Bool onKeyPress(cView*, const OIS::KeyEvent& _event)
        {
            // This is the OIS key code, not the typed character: the A key prints 30 whatever the
            // shift state.
            print("key press " + std::to_string(int(_event.key)));
            return false;
        }

        Bool onKeyRelease(cView*, const OIS::KeyEvent& _event)
        {
            print("key release " + std::to_string(int(_event.key)));
            return false;
        }
    }

    cHarnessInputEcho::cHarnessInputEcho(cView* _owner) : mOwner(_owner)
    {
        cInputManagerUI* router = cInputManagerUI::getInstance();
        router->bindMouseMove(mOwner, onMouseMove);
        router->bindMousePress(mOwner, onMousePress);
        router->bindMouseRelease(mOwner, onMouseRelease);
        router->bindKeyPress(mOwner, onKeyPress);
        router->bindKeyRelease(mOwner, onKeyRelease);
    }

    cHarnessInputEcho::~cHarnessInputEcho()
    {
        cInputManagerUI* router = cInputManagerUI::getInstance();
        // Each unbind repeats the owner and function of its bind. A handler added to the
        // constructor needs its counterpart here, or it stays bound after this object is gone.
        router->unbindMouseMove(mOwner, onMouseMove);
        router->unbindMousePress(mOwner, onMousePress);
        router->unbindMouseRelease(mOwner, onMouseRelease);
        router->unbindKeyPress(mOwner, onKeyPress);
        router->unbindKeyRelease(mOwner, onKeyRelease);
    }
}
