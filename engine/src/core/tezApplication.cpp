/*
 * Runs the program from the single-instance check to shut-down. run() creates the engine, attaches
 * this object as listener to the engine, keyboard, window pump and Ogre root, and then either
 * loops or leaves the frames to processFrame(). In both cases a frame first pumps window events
 * and then renders, and the engine's update runs from frameRenderingQueued during rendering.
 * mRunning ties the ways of ending together: a closed window, a stop signal and stop() clear it.
 * The loop does not shut down by itself; shutdown() or the destructor does.
 */
#include "tezApplication.h"

#include "core/tezEngine.h"
#include "input/tezInputManager.h"
#include "shell/tezShell.h"
#include "shell/tezStopSignals.h"
#include "shell/tezWindowPump.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <OgreLogManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <filesystem>

namespace tez
{
    cApplication::cApplication(iApplicationDelegate* _delegate) : mDelegate(_delegate)
    {
    }

    cApplication::~cApplication()
    {
        // A run that ended by an error still stops what it started.
        if (!mEngine)
            return;
        // An exception must not leave a destructor, as that would end the process, so a failed
        // shut-down is only logged.
        try
        {
            shutdown();
        }
        catch (...)
        {
            log::error("The application could not shut down cleanly: " + callStack());
        }
    }

    void cApplication::onInitialize()
    {
        if (mDelegate)
            mDelegate->onInitialize();
    }

    Bool cApplication::onWindowClosing()
    {
        return mDelegate ? mDelegate->onWindowClosing() : true;
    }

    void cApplication::onShutdown()
    {
        if (mDelegate)
            mDelegate->onShutdown();
    }

    Ogre::NameValuePairList cApplication::buildParameters(const Ogre::NameValuePairList* _params)
    {
        Ogre::NameValuePairList params;
        params["gameData"] = getGameDataDir();
        params["sharedDir"] = getSharedDir();
        // The caller's entries are copied last and win: _params holding only "sharedDir" replaces
        // that value and keeps the delegate's "gameData".
        if (_params)
            for (const auto& pair : *_params)
                params[pair.first] = pair.second;
        return params;
    }

    void cApplication::run(const Ogre::NameValuePairList* _params, Bool _autoLoop)
    {
        try
        {
            // A logout, a shutdown or Ctrl+C ends the program as closing its
            // window does, through the ordinary shut-down.
            catchStopSignals();
            // The check uses the delegate's folder even when a caller passes another one.
            if (isAnotherInstanceRunning(getSharedDir()))
                return;
            Ogre::NameValuePairList params = buildParameters(_params);

            // When another instance runs, this point is not reached: mEngine stays null and a
            // later shutdown() returns at once.
            mEngine = std::make_unique<cEngine>();
            mEngine->initialize(&params);
            unsigned long window = 0;
            mEngine->getRenderWindow()->getCustomAttribute("WINDOW", &window);
            publishInstanceWindow(window);

            // Attached only once the engine is initialized, because the pump and the root are
            // reached through it, and before onInitialize() hands control to the delegate.
            mEngine->registerListener(this);
            iInputManager::getInstance()->registerKeyListener(this);
            mEngine->getWindowPump()->addListener(this);
            mEngine->getRoot()->addFrameListener(this);

            onInitialize();
            log::info("-*- Initialize main loop -*-");
            // Must be set before the first frame: frameRenderingQueued returns this flag, and
            // false would end the loop straight away. A stop signal caught during start-up is
            // still recorded and is acted on in that first frame.
            mRunning = true;
            mAutoLoop = _autoLoop;
            if (!mAutoLoop)
                return;
            do
            {
                pumpMessages();
            } while (mEngine->getRoot()->renderOneFrame() && mRunning);
        }
        catch (...)
        {
            rethrowTraced("void cApplication::run(NameValuePairList *params, bool autoLoop)");
        }
    }

    Bool cApplication::processFrame(Float _dt, Bool _draw)
    {
        // The flag keeps the value run() gave it, so after a run with _autoLoop this call is
        // refused even once the loop has ended. Otherwise run(.., false) must have created the
        // engine first.
        if (mAutoLoop)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE,
                        "You can't call this function if engine started with autoLoop=true flag",
                        "void cApplication::processFrame(Float dt)");
        pumpMessages();
        // A window that is not updated is neither drawn nor swapped; the
        // frame's events (and with them the engine's update) still come.
        Ogre::RenderWindow* window = mEngine->getRenderWindow();
        window->setAutoUpdated(_draw);
        // Ogre passes _dt on as the event's frame time, so the engine's update advances by exactly
        // this step and not by measured time.
        const Bool running = mEngine->getRoot()->renderOneFrame(_dt);
        // Restored after the frame, so a skipped picture affects this call alone.
        window->setAutoUpdated(true);
        return running;
    }

    void cApplication::pumpMessages()
    {
        mEngine->getWindowPump()->pump();
    }

    void cApplication::shutdown()
    {
        if (!mEngine)
            return;
        try
        {
            // The listeners come off while the engine still exists, since the pump and the root
            // belong to it. The delegate's onShutdown() follows, also with a live engine, and only
            // then is the engine taken down.
            mEngine->unregisterListener(this);
            iInputManager::getInstance()->unregisterKeyListener(this);
            log::info("-*- Shutdown main loop -*-");
            mEngine->getRoot()->removeFrameListener(this);
            mEngine->getWindowPump()->removeListener(this);
            onShutdown();
            mEngine->shutdown();
            // Marks the shut-down as done: further calls, the destructor's included, find no
            // engine. An exception before this line leaves mEngine set, so the destructor tries
            // again.
            mEngine.reset();
        }
        catch (...)
        {
            rethrowTraced("void cApplication::shutdown()");
        }
    }

    Bool cApplication::enterProgramFolder()
    {
        std::error_code error;
        // An unknown executable path gives an empty folder, which cannot be entered; the error
        // code then turns into false instead of an exception.
        std::filesystem::current_path(std::filesystem::path(getExecutablePath()).parent_path(), error);
        return !error;
    }

    String cApplication::getGameDataDir()
    {
        return mDelegate ? mDelegate->getGameDataDir() : String();
    }

    String cApplication::getSharedDir()
    {
        return mDelegate ? mDelegate->getSharedDir() : String("tezApplication");
    }

    StringListPtr cApplication::getResourceLocations()
    {
        // Without a delegate the list is empty but not null, so callers can walk it unchecked.
        return mDelegate ? mDelegate->getResourceLocations() : std::make_shared<std::list<String>>();
    }

    Int cApplication::getIconId()
    {
        return mDelegate ? mDelegate->getIconId() : -1;
    }

    Bool cApplication::isDebug()
    {
        return mDelegate ? mDelegate->isDebug() : true;
    }

    void cApplication::windowMoved(Ogre::RenderWindow*)
    {
    }

    void cApplication::windowResized(Ogre::RenderWindow*)
    {
        mEngine->onWindowResized();
    }

    bool cApplication::windowClosing(Ogre::RenderWindow*)
    {
        return onWindowClosing();
    }

    void cApplication::windowClosed(Ogre::RenderWindow*)
    {
        // Reached from the pump, ahead of rendering, so the current frame still runs its update
        // before the loop ends.
        mRunning = false;
    }

    void cApplication::windowFocusChange(Ogre::RenderWindow*)
    {
        // The pump has already stored the new state when it calls this, so hasFocus() gives the
        // state after the change.
        if (mDelegate)
            mDelegate->onFocusChanged(mEngine->getWindowPump()->hasFocus());
    }

    bool cApplication::frameStarted(const Ogre::FrameEvent&)
    {
        return true;
    }

    bool cApplication::frameRenderingQueued(const Ogre::FrameEvent& _event)
    {
        // Testing mRunning as well keeps the line from being logged again if the host asks for
        // more frames after the signal.
        if (mRunning && getStopSignal() != 0)
        {
            log::info("Signal " + std::to_string(getStopSignal()) + " received: the program ends");
            mRunning = false;
        }
        mEngine->update(_event.timeSinceLastFrame);
        if (!mEngine->getWindowPump()->hasFocus())
        {
            // Ogre's record of past frame times is dropped so that the pause below does not reach
            // the next measured step as one long jump. With the pause, a program without focus
            // runs at most ten frames a second.
            mEngine->getRoot()->clearEventTimes();
            tez::sleep(100);
        }
        return mRunning;
    }

    bool cApplication::frameEnded(const Ogre::FrameEvent&)
    {
        return true;
    }

    Bool cApplication::isFullScreenToggle(const OIS::Keyboard* _keyboard, OIS::KeyCode _key)
    {
        // A null keyboard counts as no Alt held, so the answer is then false.
        const bool alt = _keyboard && (_keyboard->isKeyDown(OIS::KC_LMENU) || _keyboard->isKeyDown(OIS::KC_RMENU));
        return alt && _key == OIS::KC_RETURN;
    }

    bool cApplication::keyPressed(const OIS::KeyEvent& _event)
    {
        if (isFullScreenToggle(static_cast<const OIS::Keyboard*>(_event.device), _event.key))
        {
            mEngine->toggleFullScreen();
            return true;
        }
        return false;
    }

    bool cApplication::keyReleased(const OIS::KeyEvent&)
    {
        return false;
    }

    void cApplication::onFullScreenChanged(Bool _fullScreen)
    {
        // Without a delegate getIconId() would give -1, so the icon is left alone.
        if (!_fullScreen && mDelegate)
            mEngine->setWindowIcon(getIconId());
    }
}
