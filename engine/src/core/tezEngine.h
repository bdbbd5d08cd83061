// The engine kernel: builds the rendering root, the per-user folder and the
// log, mounts the resource locations, reads constants, settings and strings,
// opens the render window and starts every engine service in a fixed order;
// advances them each frame and stops them in reverse order at the end.
#pragma once

#include "tezComponent.h"
#include "tezEngineListener.h"
#include "utils/tezListenerList.h"
#include "utils/tezSingleton.h"
#include "utils/tezVector2.h"
#include <OgreCommon.h>
#include <list>
#include <memory>

namespace Ogre
{
    class Camera;
    class LogManager;
    class OverlaySystem;
    class RenderWindow;
    class Root;
    class SceneManager;
    class Viewport;
}

namespace tez
{
    class cConstants;
    class cEngineDebug;
    class cFileManager;
    class cInputManager;
    class cLogic;
    class cPlayerProfile;
    class cMusicResourceManager;
    class cRenderGridFactory;
    class cResourceManager;
    class cSettings;
    class cSoundManager;
    class cSoundResourceManager;
    class cStaticPluginLoader;
    class cStringManager;
    class cTime;
    class cWindowPump;
    class cXmlManager;

    // The engine's version: major.minor.patch (codename) rev. revision.
    struct sEngineVersion
    {
        uint8_t patch;
        uint8_t minor;
        uint16_t major;
        Int revision;
        const char* codename;

        String toString() const;
    };

    class cEngine : public cSingleton<cEngine>
    {
    public:
        static const sEngineVersion VERSION;

        cEngine();
        ~cEngine() override;

        // Start-up. _params holds "gameData" and "sharedDir" and is passed on to
        // the render window.
        void initialize(Ogre::NameValuePairList* _params);
        // One frame of the engine services with the real seconds since the last frame.
        void update(Float _dt);
        // Saves the settings, then stops the services that exist in the reverse
        // of their start-up order; safe after a start-up that failed half-way.
        void shutdown();

        // Throws "Component '<name>' already installed" for an installed one.
        Bool installComponent(iComponent* _component);
        // Throws "There are no insyalled component '<name>'" for one that is not installed.
        void uninstallComponent(iComponent* _component);
        // Throw "Listener already registered" / "Listener doesn't registered".
        void registerListener(iEngineListener* _listener);
        void unregisterListener(iEngineListener* _listener);

        // Switches the window; a windowed request that would not fit the desktop
        // is ignored. Full screen covers the desktop from its top-left corner;
        // windowed mode gives the window the configured resolution again at the
        // place it had before it went full screen. Where no window manager
        // does it (a bare X server), the engine moves and sizes the window
        // itself. The resulting mode is stored as graph/full_screen and every
        // listener is told, after the viewport has taken its new size.
        void setFullScreen(Bool _fullScreen);
        void toggleFullScreen();
        // The mode the engine last put the window in (false before there is one).
        Bool isFullScreen() const;
        // True when a captioned window of the configured resolution fits the desktop.
        Bool windowFitsDesktop() const;
        // The mode a start opens the window in: the saved graph/full_screen
        // (false on a first start, without saved settings), or full screen
        // when a captioned window of _resolution does not fit _desktop.
        static Bool startsFullScreen(Bool _savedFullScreen, const cVector2& _resolution, const cVector2& _desktop);

        cVector2 getViewportSize() const;
        // Width and height of the desktop the window is on; (0, 0) without a display.
        cVector2 getDesktopSize() const;
        // The divisor the UI input router applies to pointer coordinates.
        static Float getScreenScale();
        // "Zip" for a location ending in ".pack" (any case) or matching
        // "*.pack/*", else "FileSystem".
        static String getLocationType(const String& _location);

        Ogre::Root* getRoot() const { return mRoot.get(); }
        Ogre::RenderWindow* getRenderWindow() const { return mRenderWindow; }
        Ogre::Viewport* getViewport() const { return mViewport; }
        Ogre::SceneManager* getSceneManager() const { return mSceneManager; }
        Ogre::Camera* getCamera() const { return mCamera; }
        // Null unless the application runs in debug mode.
        cEngineDebug* getDebug() const { return mDebug.get(); }
        const cVector2& getResolution() const { return mResolution; }
        // The folder that holds the log, the saved settings and the profiles; ends with "/".
        const String& getUserFolder() const { return mUserFolder; }
        cWindowPump* getWindowPump() const { return mWindowPump.get(); }
        // True while the render window has the keyboard focus.
        Bool hasFocus() const;
        // Shows the icon<_iconId>.png of the engine pack as the window's icon.
        void setWindowIcon(Int _iconId);

        // The render window re-reads its size.
        void onWindowResized();

    private:
        // Starts the services in order; an error leaves what started running.
        void startServices(Ogre::NameValuePairList* _params);
        void createUserFolder(const Ogre::NameValuePairList& _params);
        // The log "tez.log" in the per-user folder; the parameter "logDetail"
        // "verbose" writes the verbose lines as well.
        void createLog(const Ogre::NameValuePairList& _params);
        void addResourceLocations(const Ogre::NameValuePairList& _params);
        void loadConfiguration();
        void createRenderWindow(const Ogre::NameValuePairList& _params);
        void createScene();
        void createDebug();
        // Gives the window the size and place of the mode _fullScreen.
        void resizeWindow(Bool _fullScreen);
        // Saves the settings; a failure is logged with its cause.
        void saveSettings();
        void stopServices();

        // The services in start-up order: they are stopped and destroyed in
        // reverse. The log outlives the others until the engine is destroyed,
        // so that an error that stopped the start-up can still be written.
        std::unique_ptr<cFileManager> mFileManager;
        std::unique_ptr<Ogre::LogManager> mLogManager;
        std::unique_ptr<Ogre::Root> mRoot;
        std::unique_ptr<Ogre::OverlaySystem> mOverlaySystem;
        std::unique_ptr<cStaticPluginLoader> mPluginLoader;
        std::unique_ptr<cXmlManager> mXmlManager;
        std::unique_ptr<cResourceManager> mResourceManager;
        std::unique_ptr<cSoundResourceManager> mSoundResources;
        std::unique_ptr<cMusicResourceManager> mMusicResources;
        std::unique_ptr<cConstants> mConstants;
        std::unique_ptr<cSettings> mSettings;
        std::unique_ptr<cStringManager> mStringManager;
        std::unique_ptr<cWindowPump> mWindowPump;
        std::unique_ptr<cInputManager> mInputManager;
        std::unique_ptr<cTime> mTime;
        std::unique_ptr<cSoundManager> mSoundManager;
        std::unique_ptr<cLogic> mLogic;
        std::unique_ptr<cEngineDebug> mDebug;
        std::unique_ptr<cRenderGridFactory> mRenderGridFactory;
        // The current player's profile goes first, while every service it saves through is there.
        std::unique_ptr<cPlayerProfile> mPlayerProfile;

        // Owned by the root.
        Ogre::RenderWindow* mRenderWindow = nullptr;
        Ogre::Viewport* mViewport = nullptr;
        Ogre::SceneManager* mSceneManager = nullptr;
        Ogre::Camera* mCamera = nullptr;

        std::list<iComponent*> mComponents;
        tListenerList<iEngineListener> mListeners;
        String mDataFolder;
        String mUserFolder;
        cVector2 mResolution;
        // The window's mode, and the desktop position of its top-left inner
        // corner in windowed mode (kept while it is full screen).
        Bool mFullScreen = false;
        Int mWindowLeft = 0;
        Int mWindowTop = 0;
    };
}
