// The program's shell: makes sure only one copy runs, creates and starts the
// engine, hands control to the game through its delegate, runs the main loop,
// reacts to the window (close, focus, Alt+Enter) and takes everything down.
#pragma once

#include "tezApplicationDelegate.h"
#include "tezEngineListener.h"
#include "utils/tezSingleton.h"
#include <OISKeyboard.h>
#include <OgreCommon.h>
#include <memory>
#include <OgreFrameListener.h>
#include <Bites/OgreWindowEventUtilities.h>

namespace tez
{
    class cEngine;

    class cApplication : public cSingleton<cApplication>,
                         public OgreBites::WindowEventListener,
                         public Ogre::FrameListener,
                         public OIS::KeyListener,
                         public iEngineListener
    {
    public:
        // The delegate is not owned and may be null.
        explicit cApplication(iApplicationDelegate* _delegate);
        ~cApplication() override;

        // Forward to the delegate; without one closing is allowed.
        virtual void onInitialize();
        virtual Bool onWindowClosing();
        virtual void onShutdown();

        // Start-up and, with _autoLoop, the main loop until the window closes.
        // _params may add to or replace "gameData" and "sharedDir".
        void run(const Ogre::NameValuePairList* _params, Bool _autoLoop);
        // One frame of _dt seconds for a host that drives frames itself after
        // run(.., false). Without _draw the frame's input and logic run, and
        // the window keeps the picture of the last frame drawn.
        Bool processFrame(Float _dt, Bool _draw = true);
        void shutdown();

        String getGameDataDir();
        String getSharedDir();
        StringListPtr getResourceLocations();
        Int getIconId();
        Bool isDebug();

        // The parameter map run() hands to the engine.
        Ogre::NameValuePairList buildParameters(const Ogre::NameValuePairList* _params);
        Bool isRunning() const { return mRunning; }
        // Clears the running flag: the main loop ends after the current
        // frame and the ordinary shut-down follows.
        void stop() { mRunning = false; }

        // Window events.
        void windowMoved(Ogre::RenderWindow* _window) override;
        void windowResized(Ogre::RenderWindow* _window) override;
        bool windowClosing(Ogre::RenderWindow* _window) override;
        void windowClosed(Ogre::RenderWindow* _window) override;
        void windowFocusChange(Ogre::RenderWindow* _window) override;

        // Frame events.
        bool frameStarted(const Ogre::FrameEvent& _event) override;
        bool frameRenderingQueued(const Ogre::FrameEvent& _event) override;
        bool frameEnded(const Ogre::FrameEvent& _event) override;

        // Makes the executable's own folder the working folder; false if it can't.
        static Bool enterProgramFolder();
        // Alt+Enter (either Alt, the main Enter) toggles full screen.
        static Bool isFullScreenToggle(const OIS::Keyboard* _keyboard, OIS::KeyCode _key);
        bool keyPressed(const OIS::KeyEvent& _event) override;
        bool keyReleased(const OIS::KeyEvent& _event) override;

        // After a switch back to a window the icon is set again.
        void onFullScreenChanged(Bool _fullScreen) override;

    private:
        void pumpMessages();

        Bool mRunning = false;
        Bool mAutoLoop = false;
        std::unique_ptr<cEngine> mEngine;
        iApplicationDelegate* mDelegate = nullptr;
    };
}
