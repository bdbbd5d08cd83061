// The engine kernel: builds the rendering root, the per-user folder and the
// log, mounts the resource locations, reads constants, settings and strings,
// opens the render window and starts every engine service in a fixed order;
// advances them each frame and stops them in reverse order at the end.
#pragma once

#include "tezComponent.h"
#include "tezEngineListener.h"
#include "utils/tezSingleton.h"
#include "utils/tezVector2.h"
#include <OgreCommon.h>
#include <list>
#include <memory>

namespace Ogre
{
    class Camera;
    class OverlaySystem;
    class RenderWindow;
    class Root;
    class SceneManager;
    class Viewport;
}

namespace tez
{
    class cEngineDebug;
    class cRenderGridFactory;
    class cStaticPluginLoader;
    class cWindowPump;
    class cXmlManager;
    class cFileManager;
    class cInputManager;
    class cResourceManager;
    class cSoundManager;
    class cLogic;
    class cTime;
    class iSettings;
    class iStringManager;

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
        void shutdown();

        // Throws "Component '<name>' already installed" for an installed one.
        Bool installComponent(iComponent* _component);
        // Throws "There are no insyalled component '<name>'" for one that is not installed.
        void uninstallComponent(iComponent* _component);
        // Throw "Listener already registered" / "Listener doesn't registered".
        void registerListener(iEngineListener* _listener);
        void unregisterListener(iEngineListener* _listener);

        // Switches the window; a windowed request that would not fit the desktop
        // is ignored. The resulting mode is stored as graph/full_screen and every
        // listener is told.
        void setFullScreen(Bool _fullScreen);
        void toggleFullScreen();
        Bool isFullScreen() const;
        // True when a captioned window of the configured resolution fits the desktop.
        Bool windowFitsDesktop() const;

        cVector2 getViewportSize() const;
        // The divisor the UI input router applies to pointer coordinates.
        static Float getScreenScale();
        // "Zip" for a location ending in ".pack" (any case) or matching
        // "*.pack/*", else "FileSystem".
        static String getLocationType(const String& _location);

        Ogre::Root* getRoot() const { return mRoot; }
        Ogre::RenderWindow* getRenderWindow() const { return mRenderWindow; }
        Ogre::Viewport* getViewport() const { return mViewport; }
        Ogre::SceneManager* getSceneManager() const { return mSceneManager; }
        Ogre::Camera* getCamera() const { return mCamera; }
        // Null unless the application runs in debug mode.
        cEngineDebug* getDebug() const { return mDebug; }
        const cVector2& getResolution() const { return mResolution; }
        // The folder that holds the log, the saved settings and the profiles; ends with "/".
        const String& getUserFolder() const { return mUserFolder; }
        cWindowPump* getWindowPump() const { return mWindowPump.get(); }

        // The render window re-reads its size.
        void onWindowResized();

    private:
        void createUserFolder(const Ogre::NameValuePairList& _params);
        void addResourceLocations(const Ogre::NameValuePairList& _params);
        void loadConfiguration();
        void createRenderWindow(const Ogre::NameValuePairList& _params);
        void createScene();
        void createDebug();
        void resizeWindow(Bool _fullScreen);
        // Saves the settings; a failure is logged with its cause.
        void saveSettings();

        Ogre::Root* mRoot = nullptr;
        Ogre::RenderWindow* mRenderWindow = nullptr;
        Ogre::Viewport* mViewport = nullptr;
        Ogre::SceneManager* mSceneManager = nullptr;
        Ogre::Camera* mCamera = nullptr;
        cLogic* mLogic = nullptr;
        cXmlManager* mXmlManager = nullptr;
        cTime* mTime = nullptr;
        cResourceManager* mResourceManager = nullptr;
        iStringManager* mStringManager = nullptr;
        cInputManager* mInputManager = nullptr;
        cSoundManager* mSoundManager = nullptr;
        cFileManager* mFileManager = nullptr;
        iSettings* mSettings = nullptr;
        std::list<iComponent*> mComponents;
        String mDataFolder;
        String mUserFolder;
        cVector2 mResolution;
        std::list<iEngineListener*> mListeners;
        cEngineDebug* mDebug = nullptr;
        cRenderGridFactory* mRenderGridFactory = nullptr;

        Ogre::OverlaySystem* mOverlaySystem = nullptr;
        cStaticPluginLoader* mPluginLoader = nullptr;
        std::unique_ptr<cWindowPump> mWindowPump;
    };
}
