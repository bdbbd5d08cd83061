/*
 * Starts, advances and stops the engine's services around one Ogre root. The start-up steps hand
 * their results on through members: the user folder serves the log, the resource locations and the
 * settings, the constants and settings shape the render window, and the window carries the
 * viewport and the input. If a step throws, initialize stops what had started and throws the
 * recorded trace as a String. After a good start update runs once a frame, and shutdown saves the
 * settings before stopServices takes everything down. Switching between full screen and windowed
 * mode keeps the mode flag, the remembered window position, the stored setting and the listeners
 * in step.
 */
#include "tezEngine.h"

#include "core/tezApplication.h"
#include "core/tezEngineDebug.h"
#include "core/tezLogic.h"
#include "core/tezPlayerProfile.h"
#include "core/tezStaticPluginLoader.h"
#include "input/tezInputManager.h"
#include "resources/tezResourceManager.h"
#include "sound/tezMusicResourceManager.h"
#include "sound/tezSoundManager.h"
#include "sound/tezSoundResourceManager.h"
#include "shell/tezFileManager.h"
#include "shell/tezHeapTuning.h"
#include "shell/tezSafeFile.h"
#include "shell/tezShell.h"
#include "shell/tezWindowPump.h"
#include "utils/tezCallStack.h"
#include "utils/tezConstants.h"
#include "utils/tezFromString.h"
#include "utils/tezGlobals.h"
#include "utils/tezLog.h"
#include "utils/tezRenderGridFactory.h"
#include "utils/tezSettings.h"
#include "utils/tezStartupTimeline.h"
#include "utils/tezStringManager.h"
#include "utils/tezTime.h"
#include "utils/tezXmlManager.h"

#include <Ogre.h>
#include <OgreOverlayManager.h>
#include <OgreOverlaySystem.h>
#include <algorithm>
#include <cmath>
#include <ctime>

namespace tez
{
    // The values follow the order of the struct's fields, patch first: patch 0, minor 1, major 0,
    // revision 0. toString turns them round and gives "0.1.0 (cantoravelin) rev. 0".
    const sEngineVersion cEngine::VERSION = {0, 1, 0, 0, "cantoravelin"};

    String sEngineVersion::toString() const
    {
        return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch) +
               " (" + codename + ") rev. " + std::to_string(revision);
    }

    namespace
    {
        // Reads a start-up value; a missing key is logged and leaves the default.
        template <typename Store, typename T>
        void readStartupValue(Store& _store, const String& _section, const String& _key, T& _value)
        {
            // The caller puts the default into _value beforehand. The store is a template
            // parameter because constants and settings are both read through here.
            if (!_store.getPropertyT(_section, _key, _value))
                log::info("Can't get property '" + _key + "' from section '" + _section +
                          "' set it to default");
        }

        String boolText(Bool _value)
        {
            return _value ? "true" : "false";
        }

        // The window's size when no usable one is saved.
        const cVector2 DEFAULT_RESOLUTION(1024, 768);
        // The largest side a window may have: beyond what displays and the
        // rendering library's targets give.
        const Float MAX_WINDOW_SIDE = 16384;

        // Whole numbers of pixels from 1 to MAX_WINDOW_SIDE on both sides.
        Bool isUsableResolution(const cVector2& _size)
        {
            // The range test is written as a negation so that a NaN side, for which every
            // comparison is false, is refused too. 800 by 600 passes; 0, 800.5 and 20000 do not.
            // Sides that pass convert to unsigned without loss.
            for (Float side : {_size.x, _size.y})
                if (!(side >= 1 && side <= MAX_WINDOW_SIDE) || side != std::floor(side))
                    return false;
            return true;
        }
    }

    namespace
    {
        const sListenerListTexts LISTENER_TEXTS = {
            "Listener already registered", "Listener doesn't registered",
            "void cEngine::registerListener(iEngineListener *listener)",
            "void cEngine::unregisterListener(iEngineListener *listener)", __FILE__};
    }

    // Nothing starts here; initialize does that. The default resolution holds until
    // createRenderWindow finds a usable saved one.
    cEngine::cEngine() : mListeners(LISTENER_TEXTS), mResolution(DEFAULT_RESOLUTION)
    {
    }

    cEngine::~cEngine()
    {
        // An exception that left a destructor would end the program, so it is logged instead. The
        // log manager is still alive here, because stopServices leaves it alone. After a normal
        // shutdown the call finds nothing left to stop.
        try
        {
            stopServices();
        }
        catch (...)
        {
            log::error("The engine's services could not stop cleanly: " + callStack());
        }
    }

    void cEngine::initialize(Ogre::NameValuePairList* _params)
    {
        // The error is taken out of its handler before anything stops: the
        // exception object may come from a plugin whose code goes with it, so
        // it must be gone before the plugin is unloaded.
        String failure;
        try
        {
            // On success the method ends here; everything below the try block handles a failed
            // start.
            startServices(_params);
            return;
        }
        catch (...)
        {
            try
            {
                // rethrowTraced throws the trace as a String, which the inner handler copies into
                // failure. Leaving both handlers then releases the original exception object.
                rethrowTraced("void cEngine::initialize(NameValuePairList *params)");
            }
            catch (const String& _trace)
            {
                failure = _trace;
            }
        }
        // What started is stopped again, in reverse; the first error is the one reported.
        try
        {
            stopServices();
        }
        catch (...)
        {
        }
        // Stopping the services may have recorded errors of its own, so the trace of the first
        // failure is put back before it is thrown.
        callStack() = failure;
        throw failure;
    }

    void cEngine::startServices(Ogre::NameValuePairList* _params)
    {
        tuneHeap();
        // A null _params counts as an empty list. The steps below work on this copy, so the
        // caller's list stays as it was.
        const Ogre::NameValuePairList params = _params ? *_params : Ogre::NameValuePairList();

        mFileManager = std::make_unique<cFileManager>();
        mFileManager->setPaths(mDataFolder, mDataFolder);
        // The user folder has to exist before createLog, which puts its file there.
        createUserFolder(params);
        createLog(params);

        // The log manager already exists at this point; without one, Ogre's root would create its
        // own. The overlay system in turn needs the root.
        mRoot = std::make_unique<Ogre::Root>("", "", "");
        mOverlaySystem = std::make_unique<Ogre::OverlaySystem>();
        // The multiplication spreads the seeds: starts one second apart get seeds 123456789 apart,
        // modulo the range of unsigned.
        srand(static_cast<unsigned>(static_cast<uint64_t>(time(nullptr)) * 123456789ULL));
        log::info("-*- Initialize engine version: " + VERSION.toString() + " -*-");

        mPluginLoader = std::make_unique<cStaticPluginLoader>();
        // Must come before the renderers are listed below, since a render system becomes available
        // only once its plugin is installed in the root.
        mPluginLoader->install(mRoot.get());

        mXmlManager = std::make_unique<cXmlManager>();
        mResourceManager = std::make_unique<cResourceManager>();
        mResourceManager->initialize();
        mSoundResources = std::make_unique<cSoundResourceManager>();
        mMusicResources = std::make_unique<cMusicResourceManager>();
        addResourceLocations(params);
        startup::mark("packs indexed");
        loadConfiguration();
        startup::mark("configuration parsed");
        // The audio device opens on a worker while the window opens.
        mSoundManager = std::make_unique<cSoundManager>(String(), mUserFolder + "openal.log");
        mSoundManager->openDeviceAhead();

        // The first available renderer is taken; there is no choice by name or setting.
        const Ogre::RenderSystemList& renderers = mRoot->getAvailableRenderers();
        if (renderers.empty())
            OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "Can't find suitable render",
                        "cApplication::initialize()");
        mRoot->setRenderSystem(renderers.front());

        createRenderWindow(params);
        startup::mark("window open");
        // The input manager is given the window and its pump, so it can only follow
        // createRenderWindow. As a listener it hears of every later change of the full-screen
        // mode.
        mInputManager = std::make_unique<cInputManager>();
        mInputManager->initialize(mRenderWindow, mWindowPump.get());
        registerListener(mInputManager.get());
        createScene();

        // Ogre reads plain angle values in this unit, so it is set before the resource scripts are
        // parsed.
        Ogre::Math::setAngleUnit(Ogre::Math::AU_DEGREE);
        // Waits for the window, because Ogre can create textures and other graphics resources only
        // once a render window exists.
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
        startup::mark("resource scripts parsed");

        mTime = std::make_unique<cTime>();
        mSoundManager->initialize();
        startup::mark("sound ready");
        mLogic = std::make_unique<cLogic>();
        mLogic->initialize();
        mPlayerProfile = std::make_unique<cPlayerProfile>();
        if (cApplication::getInstance()->isDebug())
            createDebug();
        log::info("-*- Initialize Helpers -*-");
        mRenderGridFactory = std::make_unique<cRenderGridFactory>();
        mRoot->addMovableObjectFactory(mRenderGridFactory.get());

        // The same key that createRenderWindow reads; here a missing one leaves 0 without a line
        // in the log.
        UInt mipMaps = 0;
        static_cast<iConstants&>(*mConstants).getPropertyT("graph", "default_mip_maps", mipMaps);
        Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(mipMaps);
        // Ogre's own startRendering makes these two calls before its loop. Clearing the event
        // times drops any frame-time history gathered while loading.
        mRoot->getRenderSystem()->_initRenderTargets();
        mRoot->clearEventTimes();
        startup::mark("engine services started");
    }

    void cEngine::createLog(const Ogre::NameValuePairList& _params)
    {
        // The whole log goes to the file only: the game's console stays quiet.
        // The library opens its log following links: only a file of ours may be there.
        Bool logUsable = true;
        // Sets logUsable to tell whether the file may be opened, and returns a note that is empty
        // when there is nothing to report.
        const String logNote = makeWayForOwnFile(mUserFolder + "tez.log", logUsable);
        mLogManager = std::make_unique<Ogre::LogManager>();
        // The last argument suppresses the file. With an unusable path the log still exists and
        // accepts lines, so the rest of the engine can log as usual.
        Ogre::Log* engineLog =
            mLogManager->createLog(logUsable ? mUserFolder + "tez.log" : String(), true, false, !logUsable);
        auto detail = _params.find("logDetail");
        if (detail != _params.end() && detail->second == "verbose")
            engineLog->setLogDetail(Ogre::LL_BOREME);
        // The note can be written only now, as there was no log to take it earlier.
        if (!logNote.empty())
            log::warning(logNote);
    }

    void cEngine::createUserFolder(const Ogre::NameValuePairList& _params)
    {
        auto shared = _params.find("sharedDir");
        // The qualifier is needed: inside the class the plain name finds the member getUserFolder,
        // which takes no argument.
        mUserFolder = tez::getUserFolder(shared != _params.end() ? shared->second : "tezApplication");
        if (!mFileManager->isFileExist(mUserFolder))
            mFileManager->createDirectory(mUserFolder);
    }

    String cEngine::getLocationType(const String& _location)
    {
        // The two flags mean different things. endsWith ignores case with true, while match
        // respects case with true. So "maps.PACK" and "maps.pack/level" are "Zip", but
        // "maps.PACK/level" and "maps" are "FileSystem".
        if (Ogre::StringUtil::endsWith(_location, ".pack", true) ||
            Ogre::StringUtil::match(_location, "*.pack/*", true))
            return "Zip";
        return "FileSystem";
    }

    void cEngine::addResourceLocations(const Ogre::NameValuePairList& _params)
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        auto gameData = _params.find("gameData");
        // Without "gameData" the engine pack is not mounted and mDataFolder stays as it was.
        if (gameData != _params.end())
        {
            mDataFolder = "./" + gameData->second;
            groups.addResourceLocation(mDataFolder + "/engine.pack", "Zip", "Internal", true);
        }

        // The first location that holds a name wins, so the locations go in from
        // the most important: the per-user folder overrides the data folder's
        // plain files, which override the packs.
        std::vector<String> locations;
        locations.push_back(mUserFolder);
        StringListPtr listed = cApplication::getInstance()->getResourceLocations();
        // Walks the list backwards, so a location listed later ranks higher. For the list a.pack,
        // b.pack, textures the order becomes user folder, textures, b.pack, a.pack.
        for (auto it = listed->rbegin(); it != listed->rend(); ++it)
            locations.push_back(mDataFolder + "/" + *it);
        for (const String& location : locations)
        {
            const String type = location == mUserFolder ? "FileSystem" : getLocationType(location);
            groups.addResourceLocation(location, type, GAME_DATA_GROUP, true);
        }
    }

    void cEngine::loadConfiguration()
    {
        // createRenderWindow and createScene read these stores, so they are loaded before either
        // runs.
        mConstants = std::make_unique<cConstants>();
        mConstants->load("common/constants.xml");
        mSettings = std::make_unique<cSettings>("common/settings.xml", mUserFolder);
        mSettings->load();
        mStringManager = std::make_unique<cStringManager>();
        mStringManager->load();
    }

    void cEngine::createRenderWindow(const Ogre::NameValuePairList& _params)
    {
        iConstants& constants = *mConstants;
        // These initial values are the defaults that stay in force when a key is missing.
        UInt vsyncInterval = 1, colourDepth = 32, mipMaps = 0, fsaa = 0;
        Bool depthBuffer = true, outerDimension = false, vsync = true, fullScreen = false;
        readStartupValue(constants, "graph", "vsync_interval", vsyncInterval);
        readStartupValue(constants, "graph", "color_depth", colourDepth);
        readStartupValue(constants, "graph", "depth_buffer", depthBuffer);
        readStartupValue(constants, "graph", "outer_dimension", outerDimension);
        readStartupValue(constants, "graph", "default_mip_maps", mipMaps);
        readStartupValue(*mSettings, "graph", "vsync", vsync);
        readStartupValue(*mSettings, "graph", "fsaa", fsaa);
        String text;
        readStartupValue(*mSettings, "graph", "resolution", text);
        cVector2 saved(0, 0);   // text that is no resolution leaves it unusable
        fromString(saved, text);
        // Three cases: a usable saved size is taken; a saved but unusable one, such as 0 by 600,
        // is replaced by 1024 by 768 with a warning; with nothing saved, the constructor's default
        // stays.
        if (isUsableResolution(saved))
            mResolution = saved;
        else if (!text.empty())   // a resolution is saved, and no window can have it
        {
            log::warning("The saved resolution '" + text + "' is not one a window can have; the window opens at " +
                         std::to_string(Int(DEFAULT_RESOLUTION.x)) + " " + std::to_string(Int(DEFAULT_RESOLUTION.y)));
            mResolution = DEFAULT_RESOLUTION;
            // Stored as well, so that the next save replaces the unusable text.
            mSettings->setPropertyT("graph", "resolution", mResolution);
        }
        readStartupValue(*mSettings, "graph", "full_screen", fullScreen);

        // Starts from the caller's parameters; the assignments below overwrite entries of the same
        // name, so constants and settings win over them.
        Ogre::NameValuePairList windowParams = _params;
        windowParams["vsync"] = boolText(vsync);
        windowParams["vsyncInterval"] = std::to_string(vsyncInterval);
        windowParams["colourDepth"] = std::to_string(colourDepth);
        windowParams["depthBuffer"] = boolText(depthBuffer);
        windowParams["FSAA"] = std::to_string(fsaa);
        windowParams["outerDimensions"] = boolText(outerDimension);
        windowParams["border"] = "fixed";
        windowParams["iconId"] = std::to_string(cApplication::getInstance()->getIconId());
        windowParams["wndClassName"] = "Talvory_" + cApplication::getInstance()->getSharedDir();

        UTFString title = "TEZ: Engine";
        readStartupValue(constants, "game", "window_title", title);

        // With false Ogre opens no window of its own; the window is created below with the
        // parameters gathered here.
        mRoot->initialise(false, "OGRE Render Window");
        // From here on fullScreen is the mode actually used, which can be true although the
        // setting says false.
        fullScreen = startsFullScreen(fullScreen, mResolution, getDesktopSize());
        const cVector2 size = fullScreen ? getDesktopSize() : mResolution;
        mRenderWindow = mRoot->createRenderWindow(title.asUTF8(), unsigned(size.x), unsigned(size.y),
                                                  fullScreen, &windowParams);
        if (!mRenderWindow)
            OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, "Can't create render window",
                        "cApplication::initialize()");
        mFullScreen = fullScreen;
        // A window opened full screen goes back to the centre of the desktop,
        // where a new window opens.
        const cVector2 desktop = getDesktopSize();
        // On a 1920 by 1080 desktop a 1024 by 768 window gets left (1920 - 1024) / 2 = 448 and top
        // (1080 - 768) / 2 = 156. A window that opens windowed has these replaced by its real
        // position just below.
        mWindowLeft = Int(desktop.x - mResolution.x) / 2;
        mWindowTop = Int(desktop.y - mResolution.y) / 2;
        if (!fullScreen)
            getWindowPosition(mRenderWindow, mWindowLeft, mWindowTop);
        mWindowPump = std::make_unique<cWindowPump>(mRenderWindow);
        setWindowTitle(mRenderWindow, title);
        // Keeps Ogre from deactivating the window by itself when it loses the focus.
        mRenderWindow->setDeactivateOnFocusChange(false);
        Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(mipMaps);
    }

    void cEngine::createScene()
    {
        mSceneManager = mRoot->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME,
                                                  "Default");
        // Ogre draws overlays from the render queue events of a scene manager, so without this
        // listener none would appear.
        mSceneManager->addRenderQueueListener(mOverlaySystem.get());
        mCamera = mSceneManager->createCamera("Default");
        mSceneManager->getRootSceneNode()->attachObject(mCamera);

        Color back(0, 0, 0, 1);
        readStartupValue(*mConstants, "graph", "back_color", back);
        mViewport = mRenderWindow->addViewport(mCamera, 0);
        mViewport->setBackgroundColour(back);
        mCamera->setAutoAspectRatio(true);
        // The automatic ratio takes effect only when the viewport's dimensions are next updated,
        // so the first value is set by hand. The conversion to Float matters: 1024 / 768 gives
        // 1.33, but 1 in whole numbers.
        mCamera->setAspectRatio(Float(mViewport->getActualWidth()) / Float(mViewport->getActualHeight()));
        mCamera->setNearClipDistance(1);
        mCamera->setFarClipDistance(10000);
    }

    void cEngine::createDebug()
    {
        // Outside debug mode this method is not called and mDebug stays null, which update and
        // stopServices test for.
        mDebug = std::make_unique<cEngineDebug>();
        mDebug->initialize();
        Bool showFps = false;
        readStartupValue(*mConstants, "debug", "show_fps", showFps);
        mDebug->setOverlayVisible(showFps, true);
    }

    void cEngine::update(Float _dt)
    {
        try
        {
            // The clock goes first because the logic below takes its frame time from it, while the
            // resources and the sound get _dt directly. Input is captured before the logic, which
            // therefore runs on this frame's input.
            mTime->update(_dt);
            mResourceManager->update(_dt);
            mInputManager->capture();
            mSoundManager->update(_dt);
            mLogic->process(mTime->getFrameTime());
            if (mDebug)
                mDebug->update();
        }
        catch (...)
        {
            rethrowTraced("void cEngine::update(Float dt)");
        }
    }

    void cEngine::shutdown()
    {
        try
        {
            // Has to precede stopServices, which destroys the settings and clears the window
            // pointer; isFullScreen would then report false whatever the mode was.
            saveSettings();
            stopServices();
        }
        catch (...)
        {
            rethrowTraced("void cEngine::shutdown()");
        }
    }

    void cEngine::saveSettings()
    {
        // Saved before any service stops, so that no later problem can cost the
        // player their settings; a settings file that can't be written costs
        // the player the changes of this run, not the rest of the shut-down.
        if (!mSettings)
            return;
        // Stores the mode in use, which may differ from the saved one when the window opened full
        // screen only because it did not fit the desktop.
        mSettings->setPropertyT("graph", "full_screen", isFullScreen());
        try
        {
            mSettings->save();
        }
        catch (const String& _trace)
        {
            log::error("The settings are not saved: " + lastErrorCause() + _trace);
        }
    }

    // Works after a complete start, after a partial one and when called again: a service that was
    // never created or is already gone is a null pointer, which the tests and resets pass over.
    void cEngine::stopServices()
    {
        mPlayerProfile.reset();
        if (mRenderGridFactory)
        {
            log::info("-*- Shutdown Helpers -*-");
            // The root keeps a plain pointer to the factory, so it must forget the factory before
            // that is destroyed. The root is there whenever the factory is, having been created
            // long before it.
            mRoot->removeMovableObjectFactory(mRenderGridFactory.get());
        }
        mRenderGridFactory.reset();
        if (mDebug)
            mDebug->shutdown();
        mDebug.reset();
        // The overlay manager belongs to the overlay system, so its singleton is null if the start
        // failed before that was created. The overlays go while that system still exists.
        if (Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr())
            overlays->destroyAll();
        if (mLogic)
            mLogic->shutdown();
        mLogic.reset();
        if (mSoundManager)
            mSoundManager->shutdown();
        mSoundManager.reset();
        mTime.reset();
        if (mInputManager)
        {
            // The listener list holds a plain pointer, which must be out before the input manager
            // is destroyed.
            unregisterListener(mInputManager.get());
            mInputManager->shutdown();
        }
        mInputManager.reset();
        mWindowPump.reset();
        mStringManager.reset();
        mSettings.reset();
        mConstants.reset();
        mMusicResources.reset();
        mSoundResources.reset();
        if (mResourceManager)
            mResourceManager->shutdown();
        mResourceManager.reset();
        mXmlManager.reset();
        mOverlaySystem.reset();
        // Shut down while the plugins are still loaded, since the render system's code comes from
        // them. The root object itself is destroyed further below, after the loader that was given
        // its pointer.
        if (mRoot)
            mRoot->shutdown();
        mPluginLoader.reset();
        if (mFileManager)
            mFileManager->shutdown();
        mFileManager.reset();
        if (mRoot)
            log::info("-*- Shutdown engine -*-");
        mRoot.reset();
        // These objects went with the root, so the pointers are cleared. isFullScreen relies on a
        // null window to answer false.
        mRenderWindow = nullptr;
        mViewport = nullptr;
        mSceneManager = nullptr;
        mCamera = nullptr;
    }

    Bool cEngine::installComponent(iComponent* _component)
    {
        // A duplicate is reported by the exception, so a normal return is always true.
        if (std::find(mComponents.begin(), mComponents.end(), _component) != mComponents.end())
            OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM,
                        "Component '" + _component->getName() + "' already installed",
                        "bool cEngine::installComponent(iComponent *component)");
        // Entered before initialize runs, so a component that tries to install itself again from
        // there is refused. The engine keeps only the pointer and stopServices does not touch the
        // components: whoever installs one also uninstalls it and keeps it alive until then.
        mComponents.push_back(_component);
        log::info("Register: component '" + _component->getName() + "'");
        _component->initialize();
        return true;
    }

    void cEngine::uninstallComponent(iComponent* _component)
    {
        auto it = std::find(mComponents.begin(), mComponents.end(), _component);
        if (it == mComponents.end())
            OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM,
                        "There are no insyalled component '" + _component->getName() + "'",
                        "void cEngine::uninstallComponent(iComponent *component)");
        log::info("Unregister: component '" + _component->getName() + "'");
        // The component shuts down while it is still listed. remove then searches by value instead
        // of using the iterator, so it works even if shutdown has changed the list.
        _component->shutdown();
        mComponents.remove(_component);
    }

    void cEngine::registerListener(iEngineListener* _listener)
    {
        mListeners.add(_listener);
    }

    void cEngine::unregisterListener(iEngineListener* _listener)
    {
        mListeners.remove(_listener);
    }

    void cEngine::setFullScreen(Bool _fullScreen)
    {
        // Returns silently: the mode, the setting and the listeners stay untouched.
        if (!windowFitsDesktop() && !_fullScreen)
            return;
        // A request for the current mode ends here, so listeners hear only of real changes.
        if (isFullScreen() == _fullScreen)
            return;
        // Read while the window is still windowed; after resizeWindow it would give the
        // full-screen place instead.
        if (_fullScreen)
            getWindowPosition(mRenderWindow, mWindowLeft, mWindowTop);
        resizeWindow(_fullScreen);
        mFullScreen = _fullScreen;

        // Changes the settings in memory only; saveSettings writes them to the file at shutdown.
        mSettings->setPropertyT("graph", "full_screen", _fullScreen);
        mRenderWindow->setActive(true);
        // Makes Ogre re-read the window's size, so that a listener that asks for the viewport size
        // below gets the new one.
        mRenderWindow->windowMovedOrResized();
        mListeners.forEach([_fullScreen](iEngineListener& _listener) { _listener.onFullScreenChanged(_fullScreen); });
    }

    void cEngine::resizeWindow(Bool _fullScreen)
    {
        // With a 1920 by 1080 desktop and a 1024 by 768 window last seen at 448, 156, full screen
        // gives 1920 by 1080 at 0, 0, and the way back gives 1024 by 768 at 448, 156.
        const cVector2 size = _fullScreen ? getDesktopSize() : mResolution;
        mRenderWindow->setFullscreen(_fullScreen, unsigned(size.x), unsigned(size.y));
        // Without a window manager nobody else moves or sizes the window; with
        // one, this is the place it gives the window anyway.
        if (_fullScreen)
            placeWindow(mRenderWindow, 0, 0, UInt(size.x), UInt(size.y));
        else
            placeWindow(mRenderWindow, mWindowLeft, mWindowTop, UInt(size.x), UInt(size.y));
    }

    void cEngine::toggleFullScreen()
    {
        // A full-screen window whose windowed size does not fit the desktop stays as it is,
        // because setFullScreen ignores that request.
        setFullScreen(!isFullScreen());
    }

    Bool cEngine::isFullScreen() const
    {
        return mRenderWindow && mFullScreen;
    }

    Bool cEngine::startsFullScreen(Bool _savedFullScreen, const cVector2& _resolution, const cVector2& _desktop)
    {
        // A resolution of 1920 by 1200 on a 1920 by 1080 desktop opens full screen even when the
        // saved mode is windowed.
        return _savedFullScreen || !windowFitsScreen(_resolution, _desktop);
    }

    Bool cEngine::windowFitsDesktop() const
    {
        // The desktop size is asked for on each call, so a change of display mode during the run
        // counts.
        return windowFitsScreen(mResolution, tez::getDesktopSize());
    }

    cVector2 cEngine::getViewportSize() const
    {
        // Needs the viewport, so it may be called only between createScene and stopServices.
        return cVector2(Float(mViewport->getActualWidth()), Float(mViewport->getActualHeight()));
    }

    cVector2 cEngine::getDesktopSize() const
    {
        // Without the qualifier this would call itself without end.
        return tez::getDesktopSize();
    }

    Float cEngine::getScreenScale()
    {
        // Dividing by 1 leaves pointer coordinates as they are.
        return 1.0f;
    }

    Bool cEngine::hasFocus() const
    {
        // While there is no window pump, before the window opens or after the stop, the answer is
        // true.
        return !mWindowPump || mWindowPump->hasFocus();
    }

    void cEngine::setWindowIcon(Int _iconId)
    {
        tez::setWindowIcon(mRenderWindow, _iconId);
    }

    void cEngine::onWindowResized()
    {
        mRenderWindow->windowMovedOrResized();
    }
}
